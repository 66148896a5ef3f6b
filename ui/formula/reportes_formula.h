#pragma once
// The report commands of the formula editor reach the reports through these
// hooks (the reports library's functions unless replaced); an empty hook
// makes the command say that the report is not available.

#include <QString>
#include <functional>

namespace ovira {

class TMixDM;
class TConsultasFormula;

struct TReportesFormula {
    std::function<QString(TMixDM&, const TConsultasFormula&)> Solucion;     // "&Ver Solución"
    std::function<QString(TMixDM&, const TConsultasFormula&)> Fraccionada;  // "S&olución fraccionada"
    std::function<QString(TMixDM&)> Sensibilidades;                         // "&Sensibilidades"
    std::function<QString(TMixDM&)> Aporte;                                 // "&Aporte nutricional"
    // "Hacer &Lote": Parte 0 whole ration, 1 forage, 2 concentrate.
    std::function<QString(TMixDM&, const TConsultasFormula&, int Parte, float Monto)> Lote;    // as fed
    std::function<QString(TMixDM&, const TConsultasFormula&, int Parte, float Monto)> LoteMS;  // dry matter
};

TReportesFormula& ReportesFormula();
// The desktop program's set-up: finished reports open with the desktop, and
// one that cannot be opened is told with its full path and an offer to open
// its folder.
void InstalarReportesFormula();
// That message (Yes opens the folder).
void AvisarReporteNoAbierto(const QString& ruta);

}  // namespace ovira
