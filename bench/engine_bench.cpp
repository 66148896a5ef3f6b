// TMixObject against GLPK's simplex on the same dense formulations of about
// 20x15, 60x40 and 150x100 ingredients x nutrients. Each iteration builds and
// solves one formulation (round robin over a fixed set). After the run the
// time ratio per size is printed (below 1: the engine is faster).
#include "engine/estado_simplex.h"
#include "support/formulas_azar.h"
#include "support/glpk_ref.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ovira;
using namespace ovira::test;

namespace {

struct Tamano { int ins, nut; };
const Tamano kTamanos[] = {{20, 15}, {60, 40}, {150, 100}};
constexpr int kPorTamano = 8;

const std::vector<FormulaAzar>& Formulas(int t)
{
    static std::map<int, std::vector<FormulaAzar>> cache;
    auto& v = cache[t];
    if (v.empty()) {
        Azar az(777 + static_cast<std::uint64_t>(t));
        for (int k = 0; k < kPorTamano; ++k)
            v.push_back(GenerarFormula(az, kTamanos[t].ins, kTamanos[t].nut, ClaseFormula::Normal, 1.0));
    }
    return v;
}

void BM_TMixObject(benchmark::State& st)
{
    const auto& fs = Formulas(static_cast<int>(st.range(0)));
    std::size_t k = 0;
    long pivotes = 0, soluciones = 0;
    for (auto _ : st) {
        const FormulaAzar& f = fs[k++ % fs.size()];
        TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
        m.MezclarMinimoCosto();
        benchmark::DoNotOptimize(m.Sol);
        pivotes += m.Iteraciones();
        ++soluciones;
    }
    st.counters["pivotes"] = static_cast<double>(pivotes) / static_cast<double>(soluciones);
}

void BM_GLPK(benchmark::State& st)
{
    const auto& fs = Formulas(static_cast<int>(st.range(0)));
    std::size_t k = 0;
    for (auto _ : st) {
        const ResultadoGlpk r = ResolverGlpk(fs[k++ % fs.size()]);
        benchmark::DoNotOptimize(r.costo);
    }
}


// Keeps the time per iteration of every run for the closing table.
class Reporte : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median, else the single run.
        for (const Run& r : runs) {
            const std::string nombre = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Iteration && !medianas.count(nombre)) tiempos[nombre] = r.GetAdjustedCPUTime();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                tiempos[nombre] = r.GetAdjustedCPUTime();
                medianas.insert(nombre);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;
    std::set<std::string> medianas;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The same optimum first: a benchmark of a wrong answer is worthless.
    for (int t = 0; t < 3; ++t)
        for (const FormulaAzar& f : Formulas(t)) {
            TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
            m.MezclarMinimoCosto();
            const ResultadoGlpk r = ResolverGlpk(f);
            double costo = 0;
            const TEstadoSimplex& s = m.Estado();
            for (int j = 1; j <= s.Kv; ++j) costo += s.P[j] * (*m.InsCol)[j - 1].SolReal;
            if (m.SolOpt != r.optimo || (r.optimo && std::fabs(costo - r.costo) > 1e-6 * std::max(1.0, r.costo))) {
                std::fprintf(stderr, "engine and GLPK disagree on a %dx%d formulation\n", kTamanos[t].ins, kTamanos[t].nut);
                return 1;
            }
        }
    // Both solvers on one size after the other, so that a change in the
    // machine's load hits the pair alike; the ratio is of CPU times.
    for (int t = 0; t < 3; ++t) {
        benchmark::RegisterBenchmark("BM_TMixObject", BM_TMixObject)->Arg(t)->Unit(benchmark::kMicrosecond)->Repetitions(5);
        benchmark::RegisterBenchmark("BM_GLPK", BM_GLPK)->Arg(t)->Unit(benchmark::kMicrosecond)->Repetitions(5);
    }
    Reporte rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("\n%-10s %14s %14s %8s\n", "size", "TMixObject us", "GLPK us", "ratio");  // CPU time per solve
    for (int t = 0; t < 3; ++t) {
        const std::string a = "BM_TMixObject/" + std::to_string(t), b = "BM_GLPK/" + std::to_string(t);
        if (!rep.tiempos.count(a) || !rep.tiempos.count(b)) continue;
        std::printf("%4dx%-5d %14.1f %14.1f %8.2f\n", kTamanos[t].ins, kTamanos[t].nut, rep.tiempos[a], rep.tiempos[b],
                    rep.tiempos[a] / rep.tiempos[b]);
    }
    benchmark::Shutdown();
    return 0;
}
