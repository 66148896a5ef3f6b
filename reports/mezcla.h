#pragma once
// The mix report: the mix's ingredients as fed and in dry matter with their
// prices and costs, and the nutrient content of the mix.

#include "core/currency.h"
#include "engine/mezcla_data.h"
#include "reports/marco.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace ovira {

class TdmOVD;

// What the mix window hands to the report: its record (`que`), its lines
// (`qMMI`) in the window's order, its nutrient rows (`det`) and its copy of
// TMezclaData with the totals Suma, Peso and Costo.
struct TMezclaReporte {
    struct Linea {
        std::string Nombre;
        bool Usar = true;
        double Valor = 0, Perc = 0, ValorMS = 0, PercMS = 0, Costo = 0;
        double Precio = 0;  // 0 when the ingredient has no price
    };
    struct Nutriente {
        std::string Nombre;
        std::string Unidad;
        double Valor = 0;
    };
    std::string Nombre;
    QDateTime Fecha;     // invalid when the mix was never stamped
    std::vector<Linea> qMMI;
    std::vector<Nutriente> det;
    TMezclaData R;
    // The stored dry-matter total (R.Peso is its single-precision copy).
    std::optional<Currency> PesoMS;
    TInfoArchivo Archivo;  // the open file and the formulator
};

// Reads mix R.IdM as the window shows it after "&Ver reporte": its record,
// its lines by amount (largest first), its rows of DET (in code order) and
// R with Suma, Peso and Costo from the mix record. The window (or the
// command line) fills DET and recalculates the mix first.
TMezclaReporte LeerMezclaReporte(TdmOVD& dm, const TMezclaData& R);

// Sheets "Lote" and "Contenido", file "Mezcla-<mix date>.xls"; answers the path.
QString PrintMezclaXLS(const TMezclaReporte& Mezcla);

}  // namespace ovira
