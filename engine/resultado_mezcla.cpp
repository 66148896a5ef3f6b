#include "engine/resultado_mezcla.h"

namespace ovira {

TResultadoMezcla::TResultadoMezcla() : OrdCol(std::make_unique<TOrdenCol>()), RecCol(std::make_unique<TRecomCol>()) {}

TResultadoMezcla::~TResultadoMezcla() = default;

Currency TResultadoMezcla::PrecioFila(std::int32_t k, bool escalaNutriente) const
{
    if (k <= 0 || k > SNI.N()) return Currency();
    double v = SNI[k];
    if (escalaNutriente) v /= 100.0;
    return Currency::FromDoubleOr(v, Currency());
}

double TResultadoMezcla::SombraFila(std::int32_t k) const
{
    if (k <= 0 || k > SNI.N()) return 0.0;
    return static_cast<double>(SNI[k]) / 100.0;
}

}  // namespace ovira
