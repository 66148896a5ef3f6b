// Opening an older (or damaged older) database file: the upgrade converts it
// whole, or refuses and leaves the file byte for byte as it was; looking
// only never writes.
#include "store/dmovd.h"
#include "tests/fuzz/fuzz_qt.h"

#include <algorithm>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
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

namespace {

// Reads the file through a read-only connection of its own, apart from the
// store: DEF's DMver, else its Version, else -1; a table's columns.
template <class F>
auto Leer(const QString& archivo, F&& fn)
{
    const QString nombre = QStringLiteral("fuzz_crudo");
    decltype(fn(std::declval<QSqlDatabase&>())) r {};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(archivo);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) r = fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return r;
}

int Version(const QString& archivo)
{
    return Leer(archivo, [](QSqlDatabase& db) {
        for (const char* clave : {"DMver", "Version"}) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT Valor FROM DEF WHERE Nombre = '%1'").arg(QLatin1String(clave))) && q.next()) {
                bool ok = false;
                const int v = q.value(0).toString().trimmed().toInt(&ok);
                return ok ? v : -1;
            }
        }
        return -1;
    });
}

QStringList Columnas(const QString& archivo, const char* tabla)
{
    return Leer(archivo, [tabla](QSqlDatabase& db) {
        QStringList c;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(QLatin1String(tabla))))
            while (q.next()) c << q.value(0).toString();
        return c;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    const auto ruta = test::Carpeta() / "actualizar.ovd";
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
    dm.SetCarpetaPrograma(QString::fromStdString(test::Carpeta().string()));
    // Looking first never writes.
    if (dm.AbrirParaLeer(archivo)) dm.CerrarOV4();
    if (bytes() != antes) std::abort();
    // A file without a readable version is read as version 0, as the
    // program reads it, and upgraded from there.
    const int version = std::max(0, Version(archivo));

    const bool abierto = dm.AbrirOV4(archivo);
    if (abierto != dm.Conectado()) std::abort();
    dm.CerrarOV4();
    if (bytes() == antes) return 0;
    // A current file is written only to gain the animal-requirement tables
    // it lacks.
    if (version == kVersionActual) {
        if (Columnas(archivo, "Animal").isEmpty() || Columnas(archivo, "ReqNut").isEmpty()) std::abort();
        return 0;
    }
    // Written: then converted whole, what each step of the file's version
    // adds is there (also when the open then failed for another reason).
    if (version < 0 || version >= kVersionActual || Version(archivo) != kVersionActual) std::abort();
    const QStringList rins = Columnas(archivo, "RIns"), mins = Columnas(archivo, "MIns"), mezclas = Columnas(archivo, "Mezclas");
    if (version < 201011 && (!rins.contains("AF") || !mins.contains("ValorMS") || !mins.contains("PercMS") || !mezclas.contains("SumaMS")))
        std::abort();
    if (version < 210308 && !mezclas.contains("Costo")) std::abort();
    if (Columnas(archivo, "Rels").isEmpty()) std::abort();
    return 0;
}
