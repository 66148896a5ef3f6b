#pragma once
// Random formulations with a fixed seed for the engine's cross-check and
// benchmarks: ingredient and nutrient limits (minimums, maximums,
// equalities), dense or sparse contents with two decimals (so that
// content / 100 is exact at four decimals, as the tableau holds it), and
// deliberately degenerate or unattainable cases.

#include "engine/mix_memoria.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ovira::test {

// SplitMix64: the same stream on every platform and library.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : s_(semilla) {}
    std::uint64_t Siguiente()
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniforme(double a, double b) { return a + (b - a) * static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }
    int Entero(int a, int b) { return a + static_cast<int>(Siguiente() % static_cast<std::uint64_t>(b - a + 1)); }
    bool Prob(double p) { return Uniforme(0, 1) < p; }

private:
    std::uint64_t s_;
};

enum class ClaseFormula { Normal, Degenerada, Inalcanzable };

struct FormulaAzar {
    std::vector<LineaInsumo> ins;
    std::vector<LineaNutriente> nut;
    std::vector<TContMemoria::Valor> val;
    std::vector<LineaRelacion> rel;  // relation limits (none unless drawn)
    std::string tipo;  // what kind of case it is, for messages
};

namespace detalle {

inline Currency Cuatro(double v) { return Currency::FromDouble(std::round(v * 10000.0) / 10000.0); }
inline Currency Dos(double v) { return Currency::FromDouble(std::round(v * 100.0) / 100.0); }

// A ration that meets the ingredient limits: minimums and equalities, then
// the rest spread at random over the room left under the maximums.
inline std::vector<double> RacionDeReferencia(Azar& az, const std::vector<LineaInsumo>& ins)
{
    const std::size_t n = ins.size();
    std::vector<double> x(n), tope(n);
    double resto = 100.0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = ins[i].Min.ToDouble();
        const bool eq = ins[i].Min == ins[i].Max && ins[i].Min != Currency();
        const double mx = ins[i].Max.ToDouble();
        tope[i] = eq ? x[i] : (mx > 0 && mx < 100 ? mx : 100.0);
        resto -= x[i];
    }
    for (int vuelta = 0; vuelta < 50 && resto > 1e-9; ++vuelta) {
        std::vector<double> w(n, 0.0);
        double sw = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (tope[i] - x[i] > 1e-9) sw += (w[i] = az.Uniforme(0.05, 1.0));
        if (sw == 0) break;
        double usado = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (w[i] == 0) continue;
            const double d = std::min(resto * w[i] / sw, tope[i] - x[i]);
            x[i] += d;
            usado += d;
        }
        resto -= usado;
    }
    return x;
}

}  // namespace detalle

// One formulation of nIns ingredients and nNut nutrients. densidad is the
// share of non-zero contents.
inline FormulaAzar GenerarFormula(Azar& az, int nIns, int nNut, ClaseFormula clase, double densidad = 0.7)
{
    using namespace detalle;
    FormulaAzar f;
    // Contents, two decimals.
    std::vector<std::vector<double>> cont(static_cast<std::size_t>(nIns), std::vector<double>(static_cast<std::size_t>(nNut), 0.0));
    for (int i = 0; i < nIns; ++i)
        for (int n = 0; n < nNut; ++n)
            if (az.Prob(densidad)) cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)] = Dos(az.Uniforme(0, 100)).ToDouble();

    // Ingredients.
    double fijo = 0;
    for (int i = 0; i < nIns; ++i) {
        LineaInsumo x;
        x.Codigo = 100 + i;
        x.Nombre = "Insumo " + std::to_string(i);
        x.Precio = az.Prob(0.05) ? Currency() : Dos(az.Uniforme(1, 500));
        const double u = az.Uniforme(0, 1);
        if (u < 0.05 && fijo < 40) {
            x.Min = x.Max = Dos(az.Uniforme(0.5, 6));
            fijo += x.Min.ToDouble();
        } else if (u < 0.30 && fijo < 40) {
            x.Min = Dos(az.Uniforme(0.5, 6));
            fijo += x.Min.ToDouble();
            if (az.Prob(0.5)) x.Max = Dos(az.Uniforme(x.Min.ToDouble() + 1, 60));
        } else if (u < 0.55) {
            x.Max = Dos(az.Uniforme(3, 60));
        }
        f.ins.push_back(x);
    }
    f.tipo = "normal";
    if (clase == ClaseFormula::Degenerada && az.Prob(0.3)) {
        // One ingredient fixed at 100 %: every other stays out.
        const int k = az.Entero(0, nIns - 1);
        for (auto& x : f.ins) x.Min = Currency(), x.Max = Currency::FromInt(100);
        f.ins[static_cast<std::size_t>(k)].Min = f.ins[static_cast<std::size_t>(k)].Max = Currency::FromInt(100);
        f.tipo = "fijo al 100";
    }
    // Maximums must reach 100 (the engine refuses less).
    double sumaMax = 0;
    for (const auto& x : f.ins) sumaMax += x.Max.ToDouble();
    if (sumaMax < 100)
        for (auto& x : f.ins)
            if (!(x.Min == x.Max && x.Min != Currency())) { x.Max = Currency::FromInt(100); break; }

    const std::vector<double> ref = RacionDeReferencia(az, f.ins);

    // Nutrients: limits around the reference ration's levels.
    for (int n = 0; n < nNut; ++n) {
        LineaNutriente y;
        y.Codigo = 1000 + n;
        y.Nombre = "Nutriente " + std::to_string(n);
        y.Unidad = "%";
        double nivel = 0;
        for (int i = 0; i < nIns; ++i) nivel += cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)] / 100.0 * ref[static_cast<std::size_t>(i)];
        const bool justo = clase == ClaseFormula::Degenerada && az.Prob(0.5);
        const double u = az.Uniforme(0, 1);
        if (nivel > 1e-3) {
            if (u < 0.3) {
                y.Min = Cuatro(nivel * (justo ? 1.0 : az.Uniforme(0.5, 0.99)));
            } else if (u < 0.55) {
                y.Max = Cuatro(nivel * (justo ? 1.0 : az.Uniforme(1.01, 1.6)));
            } else if (u < 0.8) {
                y.Min = Cuatro(nivel * az.Uniforme(0.5, 0.99));
                y.Max = Cuatro(nivel * az.Uniforme(1.01, 1.6));
            } else if (u < 0.9 || justo) {
                y.Min = y.Max = Cuatro(nivel);  // equality
            }
        }
        f.nut.push_back(y);
    }
    if (clase == ClaseFormula::Degenerada) {
        // Repeat a restricted nutrient line: its rows repeat other rows.
        for (int n = 0; n < nNut; ++n) {
            const LineaNutriente& y = f.nut[static_cast<std::size_t>(n)];
            if (y.Min > Currency() || y.Max > Currency()) {
                f.nut.push_back(y);
                if (f.tipo == "normal") f.tipo = "fila repetida";
                break;
            }
        }
    }
    if (clase == ClaseFormula::Inalcanzable) {
        const int n = az.Entero(0, nNut - 1);
        LineaNutriente& y = f.nut[static_cast<std::size_t>(n)];
        double mayor = 0, menor = 1e300;
        for (int i = 0; i < nIns; ++i) {
            mayor = std::max(mayor, cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]);
            menor = std::min(menor, cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]);
        }
        const double u = az.Uniforme(0, 1);
        if (u >= 0.4 && u < 0.7 && menor <= 0.5) {
            // Every ingredient carries this nutrient, so a low maximum bites.
            for (int i = 0; i < nIns; ++i) {
                double& c = cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)];
                if (c <= 0.5) c = Dos(az.Uniforme(1, 100)).ToDouble();
            }
            menor = 1e300;
            for (int i = 0; i < nIns; ++i) menor = std::min(menor, cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]);
        }
        if (u < 0.4) {
            y.Min = Cuatro(mayor * az.Uniforme(1.05, 1.5) + 0.01);  // above any ration
            y.Max = Currency();
            f.tipo = "mínimo inalcanzable";
        } else if (u < 0.7) {
            y.Min = Currency();
            y.Max = Cuatro(menor * az.Uniforme(0.3, 0.95));  // below any ration
            f.tipo = "máximo inalcanzable";
        } else {
            // Ingredient minimums over 100 %.
            for (int i = 0; i < std::min(nIns, 3); ++i) {
                auto& x = f.ins[static_cast<std::size_t>(i)];
                x.Min = Currency::FromInt(40);
                x.Max = Currency::FromInt(100);
            }
            f.tipo = "mínimos sobre 100";
        }
    }
    for (int i = 0; i < nIns; ++i)
        for (int n = 0; n < nNut; ++n) {
            const double c = cont[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)];
            if (c != 0) f.val.push_back({100 + i, 1000 + n, c});
        }
    return f;
}

}  // namespace ovira::test
