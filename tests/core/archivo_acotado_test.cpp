// Every file the programs read has a maximum size and must be a regular
// file: a device, a pipe or a folder is refused before a byte is read.
#include "core/archivo_acotado.h"
#include "core/csv.h"
#include "core/ini_file.h"
#include "core/settings.h"
#include "tests/core/entorno.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ovira;
namespace fs = std::filesystem;

namespace {

// A file of `bytes` bytes that takes no room on disk.
void Disperso(const std::string& ruta, std::uintmax_t bytes)
{
    std::ofstream(ruta) << "";
    fs::resize_file(ruta, bytes);
}

}  // namespace

// The folder's own FIFO, links and files: nothing outside it is ever opened
// for writing. The link to the null device is only read.
TEST(ArchivoAcotado, OnlyRegularFilesUpToTheirMaximumAreRead)
{
    test::CarpetaTemporal t;
    std::ofstream(t / "chico.txt") << "hola";
    Disperso(t / "justo.bin", kMiB);
    Disperso(t / "grande.bin", kMiB + 1);
    ASSERT_EQ(mkfifo((t / "tuberia").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", t / "a-nulo");
    fs::create_symlink(t / "tuberia", t / "a-tuberia");
    fs::create_symlink(t / "chico.txt", t / "a-chico");
    fs::create_directory(t / "carpeta");

    struct Caso { std::string nombre; TEstadoLectura estado; std::size_t largo; };
    const Caso casos[] = {
        {"chico.txt", TEstadoLectura::Leido, 4},
        {"a-chico", TEstadoLectura::Leido, 4},
        {"justo.bin", TEstadoLectura::Leido, kMiB},
        {"grande.bin", TEstadoLectura::Grande, 0},
        {"tuberia", TEstadoLectura::NoEsArchivo, 0},
        {"a-tuberia", TEstadoLectura::NoEsArchivo, 0},
        {"a-nulo", TEstadoLectura::NoEsArchivo, 0},
        {"carpeta", TEstadoLectura::NoEsArchivo, 0},
        {"no-existe", TEstadoLectura::NoExiste, 0},
    };
    for (const Caso& c : casos) {
        const TLectura l = LeerArchivoAcotado(t / c.nombre, kMiB);
        EXPECT_EQ(l.estado, c.estado) << c.nombre;
        EXPECT_EQ(l.datos.size(), c.largo) << c.nombre;
        const std::string problema = ProblemaDeLectura(l.estado, c.nombre, kMiB);
        EXPECT_EQ(problema.empty(), c.estado == TEstadoLectura::Leido) << c.nombre;
        if (c.estado == TEstadoLectura::Grande) {
            EXPECT_NE(problema.find("(1 MiB)"), std::string::npos) << problema;
        }
    }
    EXPECT_TRUE(EsArchivoComunOFalta(t / "chico.txt"));
    EXPECT_TRUE(EsArchivoComunOFalta(t / "no-existe"));
    for (const char* n : {"a-nulo", "tuberia", "a-tuberia", "carpeta"}) EXPECT_FALSE(EsArchivoComunOFalta(t / n)) << n;
    fs::create_symlink(t / "no-existe", t / "a-nada");
    EXPECT_FALSE(EsArchivoComunOFalta(t / "a-nada")) << "a dangling link would be written through";
}

TEST(ArchivoAcotado, SettingsFileThatIsADeviceOrTooLargeKeepsTheDefaultsAndSaysWhy)
{
    const char* casos[] = {"tuberia", "nulo", "grande"};
    for (const char* caso : casos) {
        test::CarpetaTemporal t;
        const std::string ini = t / kArchivoIni;
        const std::string que = caso;
        if (que == "tuberia") {
            ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0);
        } else if (que == "nulo") {
            fs::create_symlink("/dev/null", ini);
        } else {
            Disperso(ini, kMaximoAjustes + 1);
        }
        const TConfiguracion c = CargarConfiguracion(t.ruta().string(), test::Entorno({}));
        EXPECT_FALSE(c.existe) << caso;
        EXPECT_EQ(c.IniInicio, t / "OVIRADM.OVD") << caso;
        EXPECT_NE(c.problema.find(ini), std::string::npos) << caso << ": " << c.problema;
    }
    test::CarpetaTemporal t;
    EXPECT_EQ(CargarConfiguracion(t.ruta().string(), test::Entorno({})).problema, "") << "a missing file is no problem";
}

TEST(ArchivoAcotado, EchoedValuesAreCutWithAnEllipsis)
{
    EXPECT_EQ(Recortado("corto", 60), "corto");
    EXPECT_EQ(Recortado(std::string(61, 'x'), 60), std::string(60, 'x') + "…");
    // Characters, not bytes: an accented letter is never split.
    EXPECT_EQ(Recortado("ñandú ñandú", 5), "ñandú…");
    EXPECT_EQ(Recortado(std::string(200 * 1000, 'k')).size(), 60 + std::string("…").size());
}

TEST(Csv, ARecordLongerThanItsMaximumIsRefusedWithItsLine)
{
    std::string texto = "Nombre,Tipo\nCorta,x\n";
    texto += std::string(kMaximoLinea + 1, 'a') + ",b\n";
    try {
        LeerCsv(texto);
        ADD_FAILURE() << "a line beyond 1 MiB was read";
    } catch (const ECsv& e) {
        EXPECT_EQ(e.Linea(), 3);
        EXPECT_NE(std::string(e.what()).find("1 MiB"), std::string::npos) << e.what();
    }
    // A record of exactly the maximum is read; the reader goes record by record.
    TLectorCsv lector("ab\ncd\n", 2);
    TFilaCsv fila;
    ASSERT_TRUE(lector.Siguiente(fila));
    EXPECT_EQ(fila.campos, std::vector<std::string>{"ab"});
    ASSERT_TRUE(lector.Siguiente(fila));
    EXPECT_EQ(fila.linea, 2);
    EXPECT_FALSE(lector.Siguiente(fila));
}
