// The engine on arbitrary formulations: a random formulation from the test
// generator (seed, size and kind from the input), then the rest of the input
// rewrites limits, prices and contents with values a database file can hold.
// The engine solves or refuses with its own exceptions, stops at its
// iteration cap, and a ration it calls optimal meets every limit.
#include "tests/support/formulas_azar.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace ovira;
using namespace ovira::test;

namespace {

// Contents keep two decimals, as the tableau holds content / 100 at four.
double Contenido(FuzzedDataProvider& fd)
{
    return static_cast<double>(fd.ConsumeIntegralInRange<std::int64_t>(-100000, 10000000)) / 100.0;
}
Currency Limite(FuzzedDataProvider& fd, std::int64_t desde, std::int64_t hasta)
{
    return Currency::FromRaw(fd.ConsumeIntegralInRange<std::int64_t>(desde, hasta));
}

bool Dentro(double valor, double limite, double escala) { return valor <= limite + 1e-6 * std::max(1.0, std::fabs(escala)); }

[[noreturn]] void Falla(const char* que, double a, double b)
{
    std::fprintf(stderr, "Ración óptima fuera de límite: %s (%.12g frente a %.12g)\n", que, a, b);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    FuzzedDataProvider fd(datos, largo);
    Azar az(fd.ConsumeIntegral<std::uint64_t>());
    const int nIns = fd.ConsumeIntegralInRange(1, 30);
    const int nNut = fd.ConsumeIntegralInRange(1, 20);
    const auto clase = static_cast<ClaseFormula>(fd.ConsumeIntegralInRange(0, 2));
    const double densidad = fd.ConsumeIntegralInRange(0, 10) / 10.0;
    FormulaAzar f = GenerarFormula(az, nIns, nNut, clase, densidad);
    const bool enMS = fd.ConsumeBool();

    while (fd.remaining_bytes() > 0) {
        const int op = fd.ConsumeIntegralInRange(0, 6);
        if (op == 0 || op == 1) {
            auto& x = f.ins[fd.ConsumeIntegralInRange<std::size_t>(0, f.ins.size() - 1)];
            (op == 0 ? x.Min : x.Max) = Limite(fd, op == 0 ? -1500000 : 0, 1500000);
            if (fd.ConsumeBool()) x.Min = x.Max;
        } else if (op == 2 || op == 3) {
            auto& y = f.nut[fd.ConsumeIntegralInRange<std::size_t>(0, f.nut.size() - 1)];
            (op == 2 ? y.Min : y.Max) = Limite(fd, 0, 100000000);
            if (fd.ConsumeBool()) y.Min = y.Max;
        } else if (op == 4) {
            f.ins[fd.ConsumeIntegralInRange<std::size_t>(0, f.ins.size() - 1)].Precio = Limite(fd, -10000000, 100000000);
        } else if (op == 5) {
            const std::int32_t i = 100 + fd.ConsumeIntegralInRange(0, nIns - 1);
            const std::int32_t n = 1000 + fd.ConsumeIntegralInRange(0, nNut - 1);
            f.val.push_back({i, n, Contenido(fd)});
        } else {
            f.ins[fd.ConsumeIntegralInRange<std::size_t>(0, f.ins.size() - 1)].MS = Limite(fd, 0, 1000000);
        }
    }
    // A later content of the same pair replaces the earlier one, as in the library.
    std::map<std::pair<int, int>, double> cont;
    for (const auto& v : f.val) cont[{v.IdI, v.IdN}] = v.Valor;
    f.val.clear();
    for (const auto& [k, v] : cont) f.val.push_back({k.first, k.second, v});

    TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
    m.EnMS = enMS;
    try {
        m.MezclarMinimoCosto();
    } catch (const EMezclaRango&) {
        return 0;
    } catch (const EMezclaSimplex&) {
        return 0;
    }
    if (!m.SolOpt) return 0;

    double suma = 0;
    std::map<std::int32_t, double> nivel;
    for (const TInsumo& x : *m.InsCol) {
        suma += x.SolReal;
        if (x.SolReal < -1e-6) Falla("cantidad negativa", x.SolReal, 0);
        const double mn = x.Restric.Min.ToDouble(), mx = x.Restric.Max.ToDouble();
        if (x.Restric.Min != Currency() && !Dentro(mn, x.SolReal, mn)) Falla("mínimo de insumo", x.SolReal, mn);
        if (mx > 0 && mx < 100 && !Dentro(x.SolReal, mx, mx)) Falla("máximo de insumo", x.SolReal, mx);
    }
    if (std::fabs(suma - 100.0) > 1e-6 * 100) Falla("suma", suma, 100);
    for (const auto& v : f.val) {
        const int i = m.InsCol->CheckItem(v.IdI);
        nivel[v.IdN] += std::round(v.Valor * 100.0) / 10000.0 * (*m.InsCol)[i].SolReal;
    }
    for (const TNutriente& y : *m.NutCol) {
        const double mn = y.Restric.Min.ToDouble(), mx = y.Restric.Max.ToDouble(), l = nivel[y.Codigo];
        if (mn > 0 && !Dentro(mn, l, mn)) Falla("mínimo de nutriente", l, mn);
        if (mx > 0 && !Dentro(l, mx, mx)) Falla("máximo de nutriente", l, mx);
    }
    return 0;
}
