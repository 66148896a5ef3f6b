// Opening an older (or damaged older) database file: the upgrade converts it
// whole, or refuses and leaves the file byte for byte as it was.
#include "store/dmovd.h"
#include "store/esquema.h"
#include "tests/fuzz/fuzz_qt.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ovira;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::IniciarQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    const auto ruta = fuzz::Carpeta() / "actualizar.ovd";
    const QString archivo = QString::fromStdString(ruta.string());
    std::error_code ec;
    for (const char* resto : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(ruta.string() + resto, ec);
    const QByteArray antes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    {
        std::ofstream f(ruta, std::ios::binary);
        f.write(antes.constData(), antes.size());
    }
    auto bytes = [&] {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    TdmOVD dm;
    dm.SetCarpetaPrograma(QString::fromStdString(fuzz::Carpeta().string()));
    // Looking first never writes.
    int version = -1;
    if (dm.AbrirParaLeer(archivo)) {
        version = InfoBase.Version;
        dm.CerrarOV4();
    }
    if (bytes() != antes) std::abort();

    const bool abierto = dm.AbrirOV4(archivo);
    if (abierto != dm.Conectado()) std::abort();
    if (!abierto) {
        if (bytes() != antes) std::abort();  // refused: untouched
        return 0;
    }
    if (version >= 0 && version < kVersionActual) {
        // Converted whole: every column and table the upgrade adds is there.
        const QSqlDatabase db = dm.Base();
        if (!ColumnasDe(db, "RIns").contains("AF") || !ColumnasDe(db, "MIns").contains("ValorMS") ||
            !ColumnasDe(db, "MIns").contains("PercMS") || !ColumnasDe(db, "Mezclas").contains("SumaMS") ||
            !ColumnasDe(db, "Mezclas").contains("Costo") || ColumnasDe(db, "Rels").isEmpty())
            std::abort();
        if (dm.Escalar(QStringLiteral("SELECT Valor FROM DEF WHERE Nombre = 'DMver'")).toString() != QString::number(kVersionActual))
            std::abort();
    }
    dm.CerrarOV4();
    return 0;
}
