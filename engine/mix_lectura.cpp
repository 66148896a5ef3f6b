// Reading the final tableau back onto the lines: amounts rounded to add up
// to 100, the as-fed ration and its cost, nutrient levels, states, shadow
// prices and price ranges.
//
// Everything the user reads is worked out from the ration as reported (the
// amounts at four decimals), never from the tableau's own arithmetic: a
// level is the sum of amount x content / 100 of that ration, and its state
// comes from comparing that level with the limits.
#include "engine/mix_object.h"

#include "core/numeric.h"
#include "core/traduccion.h"
#include "engine/estado_simplex.h"

#include <algorithm>
#include <cmath>

namespace ovira {

namespace {

constexpr Currency kTope = Currency::FromRaw(999999999);  // 99999.9999: an open upper end
constexpr Currency kUnDiezmilesimo = Currency::FromRaw(1);

Currency AFijo(double x) { return Currency::FromDoubleOr(x, Currency()); }

Currency PorMS(Currency v, const TInsumo& ins) { return AFijo(v.ToDouble() * ins.MS.ToDouble() / 100.0); }

// A level the simplex leaves a rounding error away from a four-decimal
// value (a limit, usually) is that value: 19.99999999999 stays 20.0000 when
// the amounts are rounded, and does not break a maximum of 20 by 0.0001.
double Limpiar(double x)
{
    if (std::fabs(x) < 1e-9) return 0.0;
    const double a = x * 10000.0;
    const double r = std::nearbyint(a);
    return std::fabs(a - r) < 1e-5 * std::max(1.0, std::fabs(a) * 1e-6) ? r / 10000.0 : x;
}

}  // namespace

std::vector<std::int64_t> TMixObject::RedondearCien(const std::vector<double>& valores)
{
    // Largest remainders: truncate to ten-thousandths, then give the units
    // missing to the whole to the largest fractions (of equal fractions the
    // later line first).
    const std::size_t n = valores.size();
    std::vector<std::int64_t> t(n);
    std::vector<double> f(n);
    std::int64_t total = 0;
    for (std::size_t r = 0; r < n; ++r) {
        const double a = valores[r] * 10000.0;
        const double tr = std::trunc(a);
        t[r] = static_cast<std::int64_t>(tr);
        f[r] = a - tr;
        total += t[r];
    }
    if (total == 0) return t;
    std::vector<std::size_t> orden;
    orden.reserve(n);
    for (std::size_t r = 0; r < n; ++r) {
        std::size_t pos = orden.size();
        for (std::size_t k = 0; k < orden.size(); ++k) {
            if (f[orden[k]] <= f[r]) {
                pos = k;
                break;
            }
        }
        orden.insert(orden.begin() + static_cast<std::ptrdiff_t>(pos), r);
    }
    const std::int64_t faltan = std::min<std::int64_t>(static_cast<std::int64_t>(n), 1000000 - total);
    for (std::int64_t k = 0; k < faltan; ++k) ++t[orden[static_cast<std::size_t>(k)]];
    return t;
}

void TMixObject::RedondearSolucion(TInsCol& lista)
{
    std::vector<double> v;
    for (const TInsumo& x : lista) v.push_back(x.SolReal);
    const std::vector<std::int64_t> t = RedondearCien(v);
    std::int64_t total = 0;
    for (std::int64_t x : t) total += x;
    if (total == 0) return;
    for (int r = 0; r < lista.Count(); ++r) lista[r].Solucion = Currency::FromRaw(t[static_cast<std::size_t>(r)]);
}

void TMixObject::LeerInsumosBase()
{
    for (TInsumo& ins : *InsCol) {
        ins.SolReal = 0.0;
        ins.Solucion = Currency();
        ins.Error = false;
        ins.PrecSomb = Currency();
        ins.PrecSombReal = 0.0;
        ins.SensPrecio = DosSingle{};
    }
    // Ingredients in the basis.
    const TEstadoSimplex& s = *estado_;
    for (int b = 1; b <= s.Fils; ++b) {
        const std::int32_t col = s.V[b];
        if (col < 1 || col > s.Kv) continue;
        TInsumo& ins = (*InsCol)[col - 1];
        const double nivel = Limpiar(s.M(s.Colsb, b));
        if (!(nivel > 0.0)) continue;
        ins.SolReal = nivel;
        ins.Solucion = AFijo(nivel);

        Currency bajo = AFijo(SP(1, col));
        if (bajo < Currency()) bajo = Currency();
        if (EnMS) bajo = PorMS(bajo, ins);
        ins.SensPrecio.Min = bajo;
        Currency alto = AFijo(SP(2, col));
        if (alto < Currency()) alto = Currency();
        if (EnMS && alto < kTope) alto = PorMS(alto, ins);
        ins.SensPrecio.Max = alto;

        ins.PrecSomb = PrecioFila(ins.Filas.Min, false);
        const Currency x = PrecioFila(ins.Filas.Max, false);
        if (x > ins.PrecSomb) ins.PrecSomb = x;
        if (EnMS && ins.PrecSomb < kTope) ins.PrecSomb = PorMS(ins.PrecSomb, ins);
        ins.PrecSombReal = std::max(SombraFila(ins.Filas.Min), SombraFila(ins.Filas.Max));
    }
    // Out of the solution: the price at which the ingredient would enter.
    for (int r = 0; r < InsCol->Count(); ++r) {
        TInsumo& ins = (*InsCol)[r];
        if (ins.SolReal != 0.0) continue;
        if (auto v = Currency::TryFromDouble(SP(1, r + 1))) ins.SensPrecio.Min = EnMS ? PorMS(*v, ins) : *v;
    }
}

void TMixObject::CompletarCien()
{
    // An alternative ration whose 100 % row could not be met is brought to
    // the whole, in proportion: every ration shown adds up to 100.
    double total = 0.0;
    for (const TInsumo& ins : *InsCol) total += ins.SolReal;
    if (std::fabs(total - 100.0) <= 1e-7) return;
    if (total > 0.0) {
        for (TInsumo& ins : *InsCol) ins.SolReal = ins.SolReal * 100.0 / total;
        return;
    }
    // Nothing entered at all: the cheapest ingredient makes the ration.
    const TEstadoSimplex& s = *estado_;
    int mejor = 0;
    for (int j = 2; j <= s.Kv; ++j)
        if (s.P[j] < s.P[mejor + 1]) mejor = j - 1;
    if (InsCol->Count() > 0) (*InsCol)[mejor].SolReal = 100.0;
}

void TMixObject::EstadosInsumos()
{
    for (TInsumo& ins : *InsCol) {
        const Currency sol = ins.Solucion, min = ins.Restric.Min, max = ins.Restric.Max;
        const bool bajo = min - sol >= kUnDiezmilesimo;
        const bool alto = ins.EsEq ? sol - min >= kUnDiezmilesimo : ins.TieneMaximo() && sol - max >= kUnDiezmilesimo;
        if (bajo || alto) {
            ins.Error = true;
            SolOpt = false;
            ins.Est = bajo ? esBajoMinimo : esSobreMaximo;
        } else if (ins.EsEq) {
            ins.Est = esIgualCumplida;
        } else if (sol == Currency()) {
            ins.Est = esCero;
        } else if (min > Currency() && sol == min) {
            ins.Est = esEnMinimo;
        } else if (ins.TieneMaximo() && sol == max) {
            ins.Est = esEnMaximo;
        } else {
            ins.Est = esLibre;
        }
    }
}

void TMixObject::ConvertirBaseFresca()
{
    SumAF = SumFAF = SumCAF = SumFDM = SumCDM = Currency();
    MSRacion = Currency();
    if (!EnMS) {
        // As-fed engine: the amounts are as fed already.
        CostoReal = 0.0;
        for (const TInsumo& ins : *InsCol) CostoReal += ins.Solucion.ToDouble() * ins.Precio.ToDouble() / 100.0;
        Sol = SolMS = AFijo(CostoReal);
        return;
    }
    // Per 100 of dry matter, ingredient i weighs Solucion x 100 / MS as fed.
    const int n = InsCol->Count();
    std::vector<double> af(static_cast<std::size_t>(n), 0.0);
    double total = 0.0, totalF = 0.0, totalC = 0.0, costoMS = 0.0;
    for (int r = 0; r < n; ++r) {
        const TInsumo& ins = (*InsCol)[r];
        const double ms = ins.MS.ToDouble(), x = ins.Solucion.ToDouble();
        if (!(ms > 0.0) || !(x > 0.0)) continue;
        const double a = x * 100.0 / ms;
        af[static_cast<std::size_t>(r)] = a;
        total += a;
        (ins.Tipo == 1 ? totalF : totalC) += a;
        costoMS += x * ins.Precio.ToDouble() / ms;
    }
    if (!(total > 0.0))
        throw EMezclaRango(Traducir("Mezcla", QT_TRANSLATE_NOOP("Mezcla", "No existe información de Materia Seca")));
    SumAF = AFijo(total);
    D.PesoAF = static_cast<float>(total * D.Peso / 100.0);
    MSRacion = AFijo(100.0 * 100.0 / total);
    SolMS = AFijo(costoMS);
    std::vector<double> pct(af.size());
    for (std::size_t r = 0; r < af.size(); ++r) pct[r] = af[r] / total * 100.0;
    const std::vector<std::int64_t> t = RedondearCien(pct);
    for (int r = 0; r < n; ++r) {
        TInsumo& ins = (*InsCol)[r];
        ins.SolAF = Currency::FromRaw(t[static_cast<std::size_t>(r)]);
        const double parte = ins.Tipo == 1 ? totalF : totalC;
        ins.SolPerT = parte > 0.0 ? AFijo(af[static_cast<std::size_t>(r)] / parte * 100.0) : Currency();
        if (ins.Tipo == 1) {
            SumFDM += ins.Solucion;
            SumFAF += ins.SolAF;
        } else {
            SumCDM += ins.Solucion;
            SumCAF += ins.SolAF;
        }
    }
    // The one cost of the ration, from the as-fed amounts as stored: per
    // unit of its weight as fed. Reports multiply CostoReal; the editor,
    // the formula's stamp and a saved ingredient show Sol.
    CostoReal = 0.0;
    for (const TInsumo& ins : *InsCol) CostoReal += ins.SolAF.ToDouble() * ins.Precio.ToDouble() / 100.0;
    Sol = AFijo(CostoReal);
}

TMixObject::TNivel TMixObject::NivelNutriente(const TNutriente& n) const
{
    // Rounding each amount moves it by less than 0.0001; the level moves by
    // at most 0.0001 x the sum of |d level / d amount| over the ingredients
    // in the ration. That is the tolerance of the states, plus the simplex's
    // own floating error.
    TNivel r;
    double sensibilidad = 0.0;
    const int fila = CN ? CN->GetNutItem(n.Codigo) : 0;
    if (EsItemBaseFresca(n)) {
        // With w = 100 / MS the as-fed weight of one unit of dry matter, the
        // dry matter as fed is 100 x 100 / sum(x w); a price item is the sum
        // of the as-fed amounts x their values / 100, as the cost is.
        double den = 0.0;
        for (const TInsumo& ins : *InsCol) {
            const double x = ins.Solucion.ToDouble(), ms = ins.MS.ToDouble();
            if (x > 0.0 && ms > 0.0) den += x * 100.0 / ms;
        }
        if (!(den > 0.0)) return r;
        if (n.TipoItem == tiMateriaSeca) {
            r.valor = 100.0 * 100.0 / den;
            for (const TInsumo& ins : *InsCol) {
                const double ms = ins.MS.ToDouble();
                if ((ins.Solucion == Currency() && ins.SolReal == 0.0) || !(ms > 0.0)) continue;
                sensibilidad += 100.0 / ms * std::fabs(ms - r.valor) / den;
            }
        } else {
            double s = 0.0;
            for (const TInsumo& ins : *InsCol) {
                const double ms = ins.MS.ToDouble();
                if ((ins.Solucion == Currency() && ins.SolReal == 0.0) || !(ms > 0.0)) continue;
                const double v = estado_->Contenido(ins, fila);
                s += ins.SolAF.ToDouble() * v;
                // The as-fed amounts are rounded, and so are the dry-matter ones they come from.
                sensibilidad += std::fabs(v) / 100.0 + 100.0 / ms * std::fabs(v) / den;
            }
            r.valor = s / 100.0;
        }
    } else {
        double s = 0.0;
        for (const TInsumo& ins : *InsCol) {
            if (ins.Solucion == Currency() && ins.SolReal == 0.0) continue;
            const double c = estado_->Contenido(ins, fila);
            s += ins.Solucion.ToDouble() * c;
            sensibilidad += std::fabs(c) / 100.0;
        }
        r.valor = s / 100.0;
    }
    r.tolerancia = 1e-4 * sensibilidad + 1e-9 * std::max(1.0, std::fabs(r.valor));
    return r;
}

void TMixObject::LeerNutrientes()
{
    double totalAF = 0.0;  // as-fed weight per 100 of dry matter (shadow prices of price items)
    for (const TInsumo& ins : *InsCol)
        if (ins.MS > Currency()) totalAF += ins.Solucion.ToDouble() * 100.0 / ins.MS.ToDouble();

    for (TNutriente& nut : *NutCol) {
        const TNivel nivel = NivelNutriente(nut);
        nut.SolReal = nivel.valor;
        nut.Solucion = AFijo(nivel.valor);
        nut.Error = false;

        const double l = nivel.valor, tol = nivel.tolerancia;
        const double min = nut.Restric.Min.ToDouble(), max = nut.Restric.Max.ToDouble();
        const bool conMin = min > 0.0, conMax = max > 0.0;
        const bool bajo = conMin && l < min - tol;
        const bool alto = conMax && l > max + tol;

        // Shadow prices, per unit of the nutrient's level. The dry-matter row
        // is written over the as-fed weight (limit L: 100 x 100 / L), a price
        // row over sum(x w) (v - L): both are brought back to the level.
        auto factor = [&](double limite) {
            if (!EsItemBaseFresca(nut) || !(limite > 0.0)) return 1.0;
            return nut.TipoItem == tiMateriaSeca ? 100.0 * 100.0 / (limite * limite) : totalAF;
        };
        auto precio = [&](std::int32_t fila, double limite) {
            const Currency p = PrecioFila(fila, true);
            return p != Currency() ? AFijo(p.ToDouble() * factor(limite)) : p;
        };
        nut.PrecSomb = precio(nut.Filas.Min, min);
        const Currency x = precio(nut.Filas.Max, max);
        const bool ganaMax = x > nut.PrecSomb;
        if (ganaMax) nut.PrecSomb = x;
        nut.PrecSombReal = std::max(SombraFila(nut.Filas.Min) * factor(min), SombraFila(nut.Filas.Max) * factor(max));

        if (nut.EsEq && conMin) {
            nut.Error = bajo || alto;
            nut.Est = nut.Error ? esIgualRota : esIgualCumplida;
        } else if (bajo || alto) {
            nut.Error = true;
            nut.Est = bajo ? esBajoMinimo : esSobreMaximo;
        } else {
            const bool enMin = conMin && l <= min + tol;
            const bool enMax = conMax && l >= max - tol;
            if (enMin && enMax) nut.Est = ganaMax ? esEnMaximo : esEnMinimo;
            else if (enMin) nut.Est = esEnMinimo;
            else if (enMax) nut.Est = esEnMaximo;
            else nut.Est = nut.Solucion != Currency() ? esLibre : esCero;
        }
        if (nut.Error) SolOpt = false;
    }
}

void TMixObject::GetSolucion()
{
    LeerInsumosBase();
    CompletarCien();
    RedondearSolucion(*InsCol);
    EstadosInsumos();
    OrdCol = OrdenarSolucion(*InsCol, false);
    NInsSol = OrdCol->Count();
    ConvertirBaseFresca();
    LeerNutrientes();
}

}  // namespace ovira
