#pragma once
// The spreadsheet reports of a solved formula. Each takes the engine object
// of the last solve and the query bundle it was solved on (never widgets),
// writes its workbook into the reports folder (AbrirXLS), hands it to the
// desktop when one is installed, and answers the path written. Errors
// (database, a part without ingredients, a file that cannot be saved) raise
// an exception whose text is for the user; no file is written then.

#include "engine/bd/consultas_formula.h"
#include "engine/bd/mix_dm.h"
#include "xls/workbook.h"

#include <QString>

namespace ovira {

// "&Aporte nutricional": sheet "Aporte", file "Aporte-<now>.xls".
QString PrintAporteNutricional(TMixDM& Mix);

// "&Ver Solución": sheets "Sol_Opt" and "Contenido", file "Sol-<formula date>.xls".
QString PrintSolXLS(TMixDM& Mix, const TConsultasFormula& q);
// Adds the sheet "Contenido": the group's nutrients in the ration (Comp 0),
// its forage (1) or concentrate (2) part, against the formula's limits.
void PrintContenidoXLS(TMixDM& Mix, const TConsultasFormula& q, IXLSWorkbook& Workbook, int Comp);
// The sheet "Reparación" of a formula that could not be met (none when its
// exact program can be met).
void PrintReparacionXLS(TMixDM& Mix, IXLSWorkbook& libro);

// "&Sensibilidades": sheet "Sensibilidades", file "Sens-<now>.xls".
QString PrintSensXLS(TMixDM& Mix);

// "Hacer &Lote": Parte 0 whole ration, 1 forage only, 2 concentrate only;
// Monto the batch size in kilograms (as fed, or of dry matter for the MS
// report). Sheets "Lote" and "Contenido", file "Batch-<now>.xls".
QString PrintLoteXLS(TMixDM& Mix, const TConsultasFormula& q, int Parte, float Monto);
QString PrintLoteMSXLS(TMixDM& Mix, const TConsultasFormula& q, int Parte, float Monto);
// Adds the sheet "Contenido" with the nutrient levels inside part Comp.
void PrintContenidoFracXLS(TMixDM& Mix, const TConsultasFormula& q, IXLSWorkbook& Workbook, int Comp);

// "Solución &fraccionada": percentage basis (PrintSolFracXLS) or weight basis
// (PrintSolFracPesoXLS, when the formula's Base is 1); file "SolFrac-<formula date>.xls".
QString PrintSolFracXLS(TMixDM& Mix, const TConsultasFormula& q);
QString PrintSolFracPesoXLS(TMixDM& Mix, const TConsultasFormula& q);
// The one the formula editor's action calls for this formula.
QString PrintSolFrac(TMixDM& Mix, const TConsultasFormula& q);

}  // namespace ovira
