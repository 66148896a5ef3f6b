#pragma once
// Relation limits drawn into a random formulation: ratios of two nutrients,
// a nutrient supplied by a set of ingredients and the share of a set (the
// forages, the concentrates or a random list), with limits around their
// levels in a reference ration: some loose, some tight, some out of reach.

#include "tests/support/formulas_azar.h"

#include <array>
#include <map>

namespace ovira::test {

// The exact level of relation r in ration x (amounts in the order of f.ins):
// the ratio (den answers its denominator), the set's nutrient or share.
inline double NivelRelacionExacto(const FormulaAzar& f, const LineaRelacion& r, const std::vector<double>& x, double* den = nullptr)
{
    std::map<std::int32_t, double> a, b;
    for (const auto& v : f.val) {
        if (v.IdN == r.N1) a[v.IdI] = v.Valor;
        if (v.IdN == r.N2) b[v.IdI] = v.Valor;
    }
    double num = 0, d = 0;
    for (std::size_t i = 0; i < f.ins.size(); ++i) {
        const LineaInsumo& y = f.ins[i];
        const bool enSet = r.Clase == ccForrajes      ? y.Tipo == 1
                           : r.Clase == ccConcentrados ? y.Tipo != 1
                                                       : std::find(r.Insumos.begin(), r.Insumos.end(), y.Codigo) != r.Insumos.end();
        if (r.Tipo == trelCociente) {
            num += x[i] * a[y.Codigo] / 100.0;
            d += x[i] * b[y.Codigo] / 100.0;
        } else if (enSet) {
            num += r.Tipo == trelAporte ? x[i] * a[y.Codigo] / 100.0 : x[i];
        }
    }
    if (den) *den = d;
    return r.Tipo == trelCociente ? (d != 0 ? num / d : 0.0) : num;
}

// How far rounding the amounts of ration x to four decimals can move the
// level of r: 0.0001 x the sum over the ingredients in it of |d level / d x|
// (for a ratio q of denominator den: (a - q b) / 100 / den), plus the
// solver's own floating error.
inline double ToleranciaRelacion(const FormulaAzar& f, const LineaRelacion& r, const std::vector<double>& x)
{
    double den = 0;
    const double nivel = NivelRelacionExacto(f, r, x, &den);
    double s = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == 0) continue;
        double a = 0, b = 0;
        for (const auto& v : f.val) {
            if (v.IdI != f.ins[i].Codigo) continue;
            if (v.IdN == r.N1) a = v.Valor;
            if (v.IdN == r.N2) b = v.Valor;
        }
        if (r.Tipo == trelCociente) {
            s += std::fabs(a - nivel * b) / 100.0 / std::fabs(den);
        } else {
            std::vector<double> e(x.size(), 0.0);
            e[i] = 1.0;
            s += std::fabs(NivelRelacionExacto(f, r, e));
        }
    }
    return 1e-4 * s + 1e-7 * std::max(1.0, std::fabs(nivel));
}

// Adds one to four relations to f.rel around the levels of ration ref; with
// clases, the ingredients get a random kind first (forage or concentrate).
// Answers how many of each kind were drawn ([1..3]).
inline std::array<int, 4> AgregarRelaciones(Azar& az, FormulaAzar& f, const std::vector<double>& ref, bool clases)
{
    using detalle::Cuatro;
    std::array<int, 4> cuenta{};
    if (clases)
        for (auto& x : f.ins) x.Tipo = az.Prob(0.4) ? 1 : 2;
    std::vector<std::int32_t> nutrientes;
    for (const auto& y : f.nut)
        if (y.TipoItem == tiNutriente && y.Codigo >= 1000 && y.Codigo < 5000) nutrientes.push_back(y.Codigo);
    if (nutrientes.size() < 2) return cuenta;
    auto nutriente = [&] { return nutrientes[static_cast<std::size_t>(az.Entero(0, static_cast<int>(nutrientes.size()) - 1))]; };
    const int n = az.Entero(1, 4);
    for (int k = 0; k < n; ++k) {
        LineaRelacion r;
        r.Codigo = 7000 + k;
        r.Nombre = "Relación " + std::to_string(k);
        r.Tipo = az.Entero(1, 3);
        if (r.Tipo == trelCociente) {
            r.N1 = nutriente();
            do r.N2 = nutriente(); while (r.N2 == r.N1);
        } else {
            if (r.Tipo == trelAporte) r.N1 = nutriente();
            const double u = az.Uniforme(0, 1);
            if (u < 0.35) r.Clase = ccForrajes;
            else if (u < 0.6) r.Clase = ccConcentrados;
            else
                for (const auto& x : f.ins)
                    if (az.Prob(0.3)) r.Insumos.push_back(x.Codigo);
        }
        const double nivel = NivelRelacionExacto(f, r, ref);
        if (!(nivel > 1e-3)) continue;
        const double tope = r.Tipo == trelParte ? 100.0 : 1e9;
        const double u = az.Uniforme(0, 1);
        if (u < 0.3) {
            r.Min = Cuatro(nivel * az.Uniforme(0.6, 0.99));
        } else if (u < 0.55) {
            r.Max = Cuatro(std::min(tope, nivel * az.Uniforme(1.01, 1.5)));
        } else if (u < 0.8) {
            r.Min = Cuatro(nivel * az.Uniforme(0.6, 0.99));
            r.Max = Cuatro(std::min(tope, nivel * az.Uniforme(1.01, 1.5)));
        } else if (u < 0.88) {
            r.Min = r.Max = Cuatro(nivel);  // tight: equality
        } else {
            r.Min = Cuatro(std::min(tope, nivel * az.Uniforme(1.5, 4)));  // often out of reach
        }
        ++cuenta[static_cast<std::size_t>(r.Tipo)];
        f.rel.push_back(r);
    }
    return cuenta;
}

}  // namespace ovira::test
