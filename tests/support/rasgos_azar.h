#pragma once
// Features drawn into a random formulation for the cross-checks on the
// dry-matter basis: dry matter and kind of every ingredient, negative prices
// (a by-product one is paid to take), trace nutrients (0.0005–0.01 %), a
// limit on the ration's dry matter as fed, and ingredient maximums stored as
// 0 ("no maximum").

#include "tests/support/formulas_azar.h"

namespace ovira::test {

struct RasgosFormula {
    bool negativos = false;
    bool trazas = false;
    bool materiaSeca = false;
    bool maximoCero = false;
};

constexpr std::int32_t kIdMateriaSeca = 2;

inline RasgosFormula AgregarRasgos(Azar& az, FormulaAzar& f)
{
    using detalle::Cuatro;
    using detalle::Dos;
    RasgosFormula r;
    for (auto& x : f.ins) {
        x.MS = Dos(az.Uniforme(15, 95));
        x.Tipo = az.Prob(0.4) ? 1 : 2;
        // Prices per kg as fed, in a nutritionist's range.
        x.Precio = Cuatro(x.Precio.ToDouble() / 1000.0);
    }
    if (az.Prob(0.15)) {
        r.negativos = true;
        const int n = az.Entero(1, 2);
        for (int k = 0; k < n; ++k) f.ins[static_cast<std::size_t>(az.Entero(0, static_cast<int>(f.ins.size()) - 1))].Precio =
            Cuatro(-az.Uniforme(0.01, 0.3));
    }
    if (az.Prob(0.3)) {
        r.maximoCero = true;
        for (auto& x : f.ins)
            if (x.Max == Currency::FromInt(100) && !(x.Min == x.Max) && az.Prob(0.5)) x.Max = Currency();
    }
    if (az.Prob(0.4)) {
        r.trazas = true;
        const int n = az.Entero(1, 2);
        for (int k = 0; k < n; ++k) {
            LineaNutriente y;
            y.Codigo = 5000 + k;
            y.Nombre = "Traza " + std::to_string(k);
            y.Unidad = "%";
            double suma = 0;
            int cuantos = 0;
            for (const auto& x : f.ins) {
                if (!az.Prob(0.8)) continue;
                const double c = Cuatro(az.Uniforme(0.0005, 0.01)).ToDouble();
                f.val.push_back({x.Codigo, y.Codigo, c});
                suma += c;
                ++cuantos;
            }
            const double media = cuantos ? suma / static_cast<double>(f.ins.size()) : 0.001;
            const double u = az.Uniforme(0, 1);
            if (u < 0.5) y.Min = Cuatro(media * az.Uniforme(0.3, 1.3));
            else if (u < 0.8) y.Max = Cuatro(media * az.Uniforme(0.8, 2.0));
            else y.Min = y.Max = Cuatro(media);
            if (y.Min == Currency() && y.Max == Currency()) y.Min = Currency::FromRaw(5);
            f.nut.push_back(y);
        }
    }
    if (az.Prob(0.35)) {
        r.materiaSeca = true;
        LineaNutriente y;
        y.Codigo = kIdMateriaSeca;
        y.Nombre = "Materia seca";
        y.Unidad = "%";
        y.TipoItem = tiMateriaSeca;
        const double u = az.Uniforme(0, 1);
        const double nivel = az.Uniforme(30, 85);
        if (u < 0.45) y.Min = Dos(nivel);
        else if (u < 0.85) y.Max = Dos(nivel);
        else y.Min = y.Max = Dos(nivel);
        f.nut.push_back(y);
        for (const auto& x : f.ins) f.val.push_back({x.Codigo, y.Codigo, x.MS.ToDouble()});
    }
    return r;
}

}  // namespace ovira::test
