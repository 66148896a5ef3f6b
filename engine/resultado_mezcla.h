#pragma once
// TResultadoMezcla: what one solve answers beside the lines' own figures.
// Whether the ration is optimal, its cost and as-fed figures, the ordering
// of the ingredients in it, the diagnosis of a formula that cannot be met
// (ErrorStr and the lines it names) and the sensitivity ranges.

#include "core/currency.h"
#include "engine/arreglos.h"
#include "engine/lineas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ovira {

class TResultadoMezcla {
public:
    TResultadoMezcla();
    TResultadoMezcla(const TResultadoMezcla&) = delete;
    TResultadoMezcla& operator=(const TResultadoMezcla&) = delete;
    ~TResultadoMezcla();

    std::int32_t NInsSol = 0;  // ingredients in the solution
    bool SolOpt = false;       // optimal and meeting every restriction
    bool SolAlt2 = false;      // the diagnosis relaxed the short rows
    Currency Sol;              // cost of one unit of the mix
    std::unique_ptr<TOrdenCol> OrdCol;
    std::unique_ptr<TRecomCol> RecCol;
    std::vector<std::int32_t> NutSolError;
    std::vector<std::int32_t> InsSolError;
    std::string ErrorStr;

    // Sensitivity: price range of each ingredient column ([1..2, 1..Kv], low
    // and high) and shadow price of each row ([1..Fils]).
    Arreglo2D<float> SP;
    Arreglo1D<float> SNI;

    // On dry-matter basis (EnMS), filled by the read-out. Per 100 of dry
    // matter: the as-fed total; the forage and concentrate shares of it (per
    // cent) and of the dry matter.
    Currency SumAF, SumFAF, SumCAF, SumFDM, SumCDM;
    // Cost of one unit of dry matter of the reported ration (EnMS), or of one
    // unit of the ration (as-fed engine).
    Currency SolMS;
    // Dry matter of the ration as fed, per cent (EnMS; 0 otherwise).
    Currency MSRacion;
    // The ration's cost per unit of its weight as fed, unrounded: Sol is this
    // at four decimals; reports multiply this one by their weights.
    double CostoReal = 0.0;

    // Shadow price of row k as fixed-point (nutrient scale: / 100).
    Currency PrecioFila(std::int32_t k, bool escalaNutriente) const;
    // Shadow price of row k per unit of the ration: SNI / 100, unrounded.
    double SombraFila(std::int32_t k) const;
};

}  // namespace ovira
