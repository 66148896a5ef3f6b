#pragma once
// The formulation as the repairs see it: the ingredient columns, the rows
// the engine builds (the 100 % row, one row per nutrient line, one row per
// limit on a ratio) and every limit in use, each tied to the variable of the
// program whose bound it sets. Internal to the engine's repairs.

#include "engine/modelo_mezcla.h"
#include "engine/programa_acotado.h"
#include "engine/reparacion.h"

#include <vector>

namespace ovira::reparacion {

// How a limit enters the program.
enum class Forma {
    Columna,  // a bound on an ingredient's amount
    Fila,     // a bound on a row's level, linear in the amounts
    Razon,    // level = num.x / den.x; its own row (num - L den).x against 0
};

struct TLimite {
    TCambioLimite Id;     // the line, the bound and its stated value (Desde)
    double Valor = 0.0;   // the stated value
    double Peso = 1.0;    // the denominator of the relative change
    bool Firme = false;
    Forma Modo = Forma::Fila;
    int Fila = -1;        // row of the program (Fila, Razon), or column j (Columna)
    bool LadoMin = false, LadoMax = false;  // which bounds of the variable it sets
    std::vector<double> Num, Den;           // Razon
};

struct TFila {
    std::vector<double> A;  // coefficients on the ingredients (Fila rows)
    double Escala = 1.0;    // program row = Escala x level
    int LimMin = -1, LimMax = -1;  // limits setting its bounds
    int Razon = -1;               // the ratio limit owning the row
};

struct TFormulacion {
    int n = 0;                     // ingredients
    bool EnMS = false;
    std::vector<double> Precio;    // objective per amount (per unit of dry matter when EnMS)
    std::vector<double> PrecioAF;  // price as fed
    std::vector<double> PesoAF;    // as-fed weight of one unit (100 / MS when EnMS, else 1)
    std::vector<std::int32_t> CodigoIns;
    std::vector<std::string> NombreIns;
    std::vector<int> ColMin, ColMax;  // limits bounding each ingredient, -1 none
    std::vector<TFila> Filas;      // row 0 is the 100 % row
    std::vector<TLimite> Limites;

    // The program with every limit at valores[k] (NaN: that limit lifted).
    TProgramaAcotado Construir(const std::vector<double>& valores) const;
    std::vector<double> Valores() const;  // the stated values
    // Coefficients of ratio limit k's row at limit value l, and their scale.
    std::vector<double> CoefRazon(int k, double l, double& escala) const;
    double EscalaRazon(int k, double l) const { double s = 1.0; CoefRazon(k, l, s); return s; }
    // Level of limit k's item in the ration x (the n amounts).
    double Nivel(int k, const std::vector<double>& x) const;
    // Objective of the least cost over the program's variables.
    std::vector<double> Costos() const;
    // Cost of ration x per unit as fed and per unit of dry matter.
    void CostosDe(const std::vector<double>& x, Currency& costo, Currency& costoMS) const;
};

TFormulacion Formular(const TModeloMezcla& modelo);

// Round a new limit outward to four decimals: down when it was lowered.
Currency Redondear(double valor, bool hacia_arriba);

std::vector<double> Racion(const TProgramaAcotado& p, int n);

}  // namespace ovira::reparacion
