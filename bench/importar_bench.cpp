// Importing a library as wide as a user may make it: 20 ingredients by N
// item columns, each column a new item, into a new file. The time must grow
// linearly with the columns (the "por_columna" counter, the time per column, stays flat).
#include "store/dmovd.h"
#include "store/importar_biblioteca.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <string>

using namespace ovira;

namespace {

std::string Biblioteca(int columnas)
{
    std::string s = "Nombre;Tipo;Materia Seca [%]";
    for (int c = 1; c <= columnas; ++c) s += ";Item " + std::to_string(c) + " [%]";
    s += '\n';
    for (int i = 1; i <= 20; ++i) {
        s += "Insumo " + std::to_string(i) + ";Forraje;90";
        for (int c = 1; c <= columnas; ++c) s += ";" + std::to_string((i * c) % 100) + ",5";
        s += '\n';
    }
    return s;
}

void BM_ImportarColumnas(benchmark::State& st)
{
    const int columnas = static_cast<int>(st.range(0));
    const std::string texto = Biblioteca(columnas);
    test::CarpetaTemporal dir;
    int n = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QString archivo = QString::fromStdString(dir / ("b" + std::to_string(++n) + ".ovd"));
        TdmOVD dm;
        if (!dm.CrearNuevo(archivo) || !dm.AbrirOV4(archivo)) st.SkipWithError("no se pudo crear la base");
        st.ResumeTiming();
        ImportarBiblioteca(dm, texto);
        st.PauseTiming();
        dm.CerrarOV4();
        st.ResumeTiming();
    }
    st.counters["por_columna"] =
        benchmark::Counter(static_cast<double>(columnas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ImportarColumnas)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
