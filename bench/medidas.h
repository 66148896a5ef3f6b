#pragma once
// What the large-library benchmark's steps share: the generated file, the
// peak resident memory of a step and the spread of per-move times.

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace ovira::bench {

// The generated library and the items the steps work on.
struct TBiblioteca {
    QString archivo;
    int grupoCopia = 0;  // the group of 200 formulas
    int grupo = 0;       // the group of the formula below
    int formula = 0;     // a formula of 60 ingredients x 40 nutrients
};
const TBiblioteca& Biblioteca();

// The kernel's peak resident set, reset so that each step measures its own.
inline void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }
inline double PicoMB()
{
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
    return 0;
}

// Wall times of single moves or openings: median and worst in milliseconds
// as counters of the step (Google Benchmark reports the mean).
class TTiempos {
public:
    template <class F>
    void Medir(F&& paso)
    {
        const auto t0 = std::chrono::steady_clock::now();
        paso();
        ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    void Informar(benchmark::State& st)
    {
        if (ms_.empty()) return;
        std::vector<double> v = ms_;
        std::sort(v.begin(), v.end());
        st.counters["mediana_ms"] = v[v.size() / 2];
        st.counters["peor_ms"] = v.back();
        st.counters["MB_pico"] = PicoMB();
    }

private:
    std::vector<double> ms_;
};

// Registers the desktop steps (windows, formula editor, reports).
void RegistrarPasosEscritorio();
// Closes their windows and database before the application ends.
void TerminarPasosEscritorio();

}  // namespace ovira::bench
