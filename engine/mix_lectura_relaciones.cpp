// Reading the relations back from the reported ration (the amounts at four
// decimals), as the nutrient levels are: the ratio, the set's nutrient or the
// set's share, the state from comparing them with the limits, and the shadow
// price per unit of the limit.
#include "engine/mix_object.h"

#include <algorithm>
#include <cmath>

namespace ovira {

namespace {

Currency AFijo(double x) { return Currency::FromDoubleOr(x, Currency()); }

// The simplex's own floating error on a value of size v.
double Holgura(double v) { return 1e-9 * std::max(1.0, std::fabs(v)); }

}  // namespace

TMixObject::TNivelRelacion TMixObject::NivelRelacion(const TRelacion& r) const
{
    TNivelRelacion n;
    const double min = r.Restric.Min.ToDouble(), max = r.Restric.Max.ToDouble();
    // Rounding each amount moves it by less than 0.0001: a row moves by at
    // most 0.0001 x the sum of its coefficients' sizes.
    double num = 0.0, den = 0.0, sensMin = 0.0, sensMax = 0.0;
    for (const TInsumo& ins : *InsCol) {
        if (ins.Solucion == Currency() && ins.SolReal == 0.0) continue;
        const double x = ins.Solucion.ToDouble();
        if (r.Tipo == trelCociente) {
            num += x * r.ValorA(ins.Codigo) / 100.0;
            den += x * r.ValorB(ins.Codigo) / 100.0;
        } else {
            num += x * r.Coeficiente(ins, 0.0);
        }
        sensMin += std::fabs(r.Coeficiente(ins, min));
        sensMax += std::fabs(r.Coeficiente(ins, max));
    }
    if (r.Tipo == trelCociente) {
        n.filaMin = {num - min * den, 1e-4 * sensMin + Holgura(num)};
        n.filaMax = {num - max * den, 1e-4 * sensMax + Holgura(num)};
        n.sinCociente = !(std::fabs(den) > 1e-12);
        if (!n.sinCociente) {
            const double q = num / den;
            double sens = 0.0;
            for (const TInsumo& ins : *InsCol)
                if (ins.Solucion != Currency() || ins.SolReal != 0.0) sens += std::fabs(r.Coeficiente(ins, q));
            n.nivel = {q, 1e-4 * sens / std::fabs(den) + Holgura(q)};
        }
        return n;
    }
    n.nivel = {num, 1e-4 * sensMin + Holgura(num)};
    n.filaMin = {num - min, n.nivel.tolerancia};
    n.filaMax = {num - max, n.nivel.tolerancia};
    return n;
}

void TMixObject::LeerRelaciones()
{
    for (TRelacion& rel : *RelCol) {
        const TNivelRelacion n = NivelRelacion(rel);
        rel.SinCociente = n.sinCociente;
        rel.SolReal = n.nivel.valor;
        rel.Solucion = AFijo(n.nivel.valor);
        rel.Error = false;

        const bool conMin = rel.Restric.Min > Currency(), conMax = rel.Restric.Max > Currency();
        const bool bajo = conMin && n.filaMin.valor < -n.filaMin.tolerancia;
        const bool alto = conMax && n.filaMax.valor > n.filaMax.tolerancia;

        // Per unit of the limit. A ratio's row moves by the level of its
        // denominator when the ratio moves by one.
        double factor = 1.0;
        if (rel.Tipo == trelCociente) {
            factor = 0.0;
            for (const TInsumo& ins : *InsCol) factor += ins.Solucion.ToDouble() * rel.ValorB(ins.Codigo) / 100.0;
        }
        auto precio = [&](std::int32_t fila) { return AFijo(PrecioFila(fila, true).ToDouble() * factor); };
        rel.PrecSomb = precio(rel.Filas.Min);
        const Currency x = precio(rel.Filas.Max);
        const bool ganaMax = x > rel.PrecSomb;
        if (ganaMax) rel.PrecSomb = x;
        rel.PrecSombReal = std::max(SombraFila(rel.Filas.Min), SombraFila(rel.Filas.Max)) * factor;

        if (rel.EsEq) {
            rel.Error = bajo || alto;
            rel.Est = rel.Error ? esIgualRota : esIgualCumplida;
        } else if (bajo || alto) {
            rel.Error = true;
            rel.Est = bajo ? esBajoMinimo : esSobreMaximo;
        } else {
            const bool enMin = conMin && n.filaMin.valor <= n.filaMin.tolerancia;
            const bool enMax = conMax && n.filaMax.valor >= -n.filaMax.tolerancia;
            if (enMin && enMax) rel.Est = ganaMax ? esEnMaximo : esEnMinimo;
            else if (enMin) rel.Est = esEnMinimo;
            else if (enMax) rel.Est = esEnMaximo;
            else rel.Est = rel.Solucion != Currency() ? esLibre : esCero;
        }
        if (rel.Error) SolOpt = false;
    }
}

}  // namespace ovira
