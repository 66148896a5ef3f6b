// Opening arbitrary bytes as a database file: AbrirOV4 answers true with the
// file connected or false with it closed, and never crashes.
#include "store/dmovd.h"
#include "tests/fuzz/fuzz_qt.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ovira;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    test::IniciarQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    const auto ruta = test::Carpeta() / "abrir.ovd";
    std::error_code ec;
    for (const char* resto : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(ruta.string() + resto, ec);
    {
        std::ofstream f(ruta, std::ios::binary);
        f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
    }
    TdmOVD dm;
    // The settings file is not what this target reads.
    dm.SetCarpetaPrograma(QString::fromStdString(test::Carpeta().string()));
    const bool abierto = dm.AbrirOV4(QString::fromStdString(ruta.string()));
    if (abierto != dm.Conectado()) std::abort();
    if (abierto) {
        // What the main window reads right after an open.
        try {
            dm.Escalar(QStringLiteral("SELECT count(*) FROM Formulas"));
            dm.Escalar(QStringLiteral("SELECT count(*) FROM TF"));
        } catch (const std::exception&) {
        }
        dm.CerrarOV4();
    }
    if (dm.Conectado()) std::abort();
    return 0;
}
