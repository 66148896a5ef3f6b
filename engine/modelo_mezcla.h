#pragma once
// TModeloMezcla: the formulation handed to the engine. The ingredient and
// nutrient lines with their limits and prices, the content matrix and the
// options of the solve. The loaders fill it; the solver reads it and writes
// each line's own results (amount, state, shadow price) back onto it.

#include "core/currency.h"
#include "engine/contenido.h"
#include "engine/lineas.h"
#include "engine/mezcla_data.h"
#include "engine/relaciones.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace ovira {

// Bad input to the engine (no ingredients, maximums under 100 %, an
// ingredient without dry matter). The text is shown to the user as is.
class EMezclaRango : public std::range_error {
public:
    using std::range_error::range_error;
};

class TModeloMezcla {
public:
    explicit TModeloMezcla(const TMezclaData& Data);
    TModeloMezcla(const TModeloMezcla&) = delete;
    TModeloMezcla& operator=(const TModeloMezcla&) = delete;
    ~TModeloMezcla();

    TMezclaData D;
    bool EnMS = false;     // prices per unit of dry matter
    Currency Maximizar;    // right-hand side of the 100 % row
    std::unique_ptr<TNutCol> NutCol;
    std::unique_ptr<TInsCol> InsCol;
    std::unique_ptr<TRelCol> RelCol;  // ration-level relations (may be empty)
    std::unique_ptr<TContenido> CN;

    // Whether line n is an as-fed figure of the ration (price or dry-matter
    // item formulated on dry-matter basis).
    bool EsItemBaseFresca(const TNutriente& n) const { return EnMS && (n.TipoItem == tiPrecio || n.TipoItem == tiMateriaSeca); }

    // An ingredient in use without dry matter would be priced at 0 when
    // prices are per unit of dry matter: refuse before building anything.
    void VerificarMateriaSeca() const;
    // A relation over the price or dry-matter item has no meaning as a
    // content of the ration: refuse it before building anything.
    // tipoItem: the item kind of each nutrient id the file (or memory) knows.
    static void VerificarRelaciones(const TRelCol& relaciones, const std::map<std::int32_t, std::int32_t>& tipoItem);
};

}  // namespace ovira
