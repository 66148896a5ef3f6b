// All the repairs of impossible 60 x 40 formulations (dense contents, as fed
// and on dry-matter basis): every single repair with its cost, and the
// combined one. The goal is below 50 ms per formulation for the single
// repairs; the counters give the number of single repairs and pivots.
#include "engine/reparacion.h"
#include "support/formulas_azar.h"
#include "support/rasgos_azar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace ovira;
using namespace ovira::test;

namespace {

constexpr int kFormulas = 8;

struct Caso {
    FormulaAzar f;
    std::unique_ptr<TMixMemoria> m;
};

// Impossible formulations, each solved once by the engine (as a formula
// editor has it when the repairs are asked for).
std::vector<Caso>& Casos(bool enMS)
{
    static std::vector<Caso> casos[2];
    auto& v = casos[enMS ? 1 : 0];
    if (!v.empty()) return v;
    Azar az(enMS ? 9091 : 9090);
    while (static_cast<int>(v.size()) < kFormulas) {
        Caso c;
        c.f = GenerarFormula(az, 60, 40, ClaseFormula::Inalcanzable, 1.0);
        if (enMS) AgregarRasgos(az, c.f);
        for (auto& x : c.f.ins) x.Firme = az.Prob(0.1);
        c.m = std::make_unique<TMixMemoria>(TMezclaData{}, c.f.ins, c.f.nut, c.f.val);
        c.m->EnMS = enMS;
        c.m->MezclarMinimoCosto();
        if (!c.m->SolOpt && !CalcularReparaciones(*c.m).Posible) v.push_back(std::move(c));
    }
    return v;
}

void BM_Reparaciones(benchmark::State& st)
{
    auto& casos = Casos(st.range(0) != 0);
    std::size_t k = 0;
    double simples = 0, pivotes = 0, n = 0;
    for (auto _ : st) {
        const TReparaciones r = CalcularReparaciones(*casos[k++ % casos.size()].m);
        benchmark::DoNotOptimize(r.Simples.data());
        simples += static_cast<double>(r.Simples.size());
        pivotes += static_cast<double>(r.Pivotes);
        ++n;
    }
    st.counters["simples"] = simples / n;
    st.counters["pivotes"] = pivotes / n;
}

}  // namespace

BENCHMARK(BM_Reparaciones)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
