// The command line under hostile files: devices, pipes and huge files given
// as input, text in other encodings, damaged and busy databases, names that
// are not UTF-8.
#include "tests/cli/proceso.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Escribir(const std::string& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

std::string Q(const std::string& s) { return "'" + s + "'"; }

class HostilArchivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta = dir / "demo.ovd";
        db = Q(ruta);
        const Resultado r = Ovira("demo " + db);
        ASSERT_EQ(r.codigo, 0) << r.salida;
    }
    void Sql(const std::string& sql)
    {
        FILE* p = popen(("sqlite3 " + db).c_str(), "w");
        ASSERT_NE(p, nullptr);
        fputs(sql.c_str(), p);
        ASSERT_EQ(pclose(p), 0) << sql;
    }
    std::string Escalar(const std::string& sql) { return Shell("sqlite3 " + db + " \"" + sql + "\"").salida; }
    ovira::test::CarpetaTemporal dir;
    std::string ruta, db;
};

}  // namespace

// Each file the command reads: a pipe (which would block a plain read), a
// link to the null device, a file past the command's maximum (sparse: it
// takes no room). All of them the test's own, in its own folder.
TEST_F(HostilArchivos, InputFilesAreBoundedAndOnlyRegularFilesAreRead)
{
    ASSERT_EQ(mkfifo((dir / "tuberia").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "nulo");
    for (const auto& [nombre, bytes] : {std::pair{"animal.json", 1024 * 1024 + 1}, std::pair{"biblioteca.csv", 256 * 1024 * 1024 + 1}}) {
        std::ofstream(dir / nombre) << "";
        fs::resize_file(dir / nombre, static_cast<std::uintmax_t>(bytes));
    }
    struct Caso { std::string comando, archivo, motivo; };
    const Caso casos[] = {
        {"requerimientos ", "tuberia", "no es un archivo común"},
        {"requerimientos ", "nulo", "no es un archivo común"},
        {"requerimientos ", "animal.json", "pasa del tamaño máximo que se lee (1 MiB)"},
        {"import " + db + " ", "tuberia", "no es un archivo común"},
        {"import " + db + " ", "nulo", "no es un archivo común"},
        {"import " + db + " ", "biblioteca.csv", "pasa del tamaño máximo que se lee (256 MiB)"},
    };
    const std::string antes = Leer(ruta);
    for (const Caso& c : casos) {
        const Resultado r = Ovira(c.comando + Q(dir / c.archivo));
        EXPECT_EQ(r.codigo, 1) << c.comando << c.archivo << "\n" << r.salida;
        EXPECT_NE(r.salida.find(c.motivo), std::string::npos) << c.comando << c.archivo << "\n" << r.salida;
    }
    EXPECT_EQ(Leer(ruta), antes);
    EXPECT_TRUE(fs::is_fifo(dir / "tuberia"));
}

TEST_F(HostilArchivos, AHugeKeyIsNotEchoedWhole)
{
    Escribir(dir / "animal.json", "{\"" + std::string(200000, 'k') + "\": 1}");
    const Resultado r = Ovira("requerimientos " + Q(dir / "animal.json"));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_LT(r.salida.size(), 1000u) << r.salida.substr(0, 300);
    EXPECT_NE(r.salida.find("kkk…"), std::string::npos) << r.salida.substr(0, 300);
}

// A library saved in Latin-1 named its items with bytes that are not UTF-8:
// refused at the first of them, or read as Latin-1 when told, updating the
// real items instead of making look-alikes.
TEST_F(HostilArchivos, ALatin1LibraryIsRefusedOrReadWhenItsEncodingIsNamed)
{
    const std::string csv = dir / "latin1.csv";
    Escribir(csv, "Nombre;Tipo;Prote\xEDna cruda [%]\nSal com\xFAn;;0\n");
    const std::string items = Escalar("SELECT count(*) FROM Nut") + Escalar("SELECT count(*) FROM Ins");
    const std::string antes = Leer(ruta);
    const Resultado r = Ovira("import " + db + " " + Q(csv));
    EXPECT_EQ(r.codigo, 1) << r.salida;
    EXPECT_NE(r.salida.find("Línea 1, columna 18: el byte 0xED no es UTF-8"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("--codificacion latin1"), std::string::npos) << r.salida;
    EXPECT_EQ(Leer(ruta), antes);

    const Resultado latin1 = Ovira("import " + db + " " + Q(csv) + " --codificacion latin1");
    EXPECT_EQ(latin1.codigo, 0) << latin1.salida;
    EXPECT_NE(latin1.salida.find("Importados 1 insumos (0 nuevos), 0 nutrientes nuevos, 1 valores."), std::string::npos) << latin1.salida;
    EXPECT_EQ(Escalar("SELECT count(*) FROM Nut") + Escalar("SELECT count(*) FROM Ins"), items);
    EXPECT_EQ(Escalar("SELECT count(*) FROM Ins WHERE Nombre LIKE '%' || char(65533) || '%'"), "0\n");

    EXPECT_EQ(Ovira("import " + db + " " + Q(csv) + " --codificacion utf-7").codigo, 2);
}

// Limits that no window could store, written by another program: refused
// before the solve, naming the line and the limit.
TEST_F(HostilArchivos, LimitsOutOfRangeAreRefusedNamingTheLine)
{
    Sql("UPDATE Ins SET Nombre = 'Insumo raro' WHERE Id = (SELECT IdI FROM RIns WHERE IdF = 1 ORDER BY IdI LIMIT 1);"
        "UPDATE Nut SET Nombre = 'Nutriente raro' WHERE Id = (SELECT IdN FROM RNut WHERE IdF = 1 ORDER BY IdN LIMIT 1);");
    struct Caso { const char* tabla; const char* linea; const char* campo; const char* valor; const char* texto; };
    const Caso casos[] = {
        {"RNut", "IdN", "Min", "1e300", "El nutriente «Nutriente raro» de la fórmula tiene un mínimo fuera de rango («1e+300»)"},
        {"RNut", "IdN", "Max", "'abc'", "El nutriente «Nutriente raro» de la fórmula tiene un máximo fuera de rango («abc»)"},
        {"RIns", "IdI", "Min", "'abc'", "El insumo «Insumo raro» de la fórmula tiene un mínimo fuera de rango («abc»)"},
        {"RIns", "IdI", "Max", "2.5", "El insumo «Insumo raro» de la fórmula tiene un máximo fuera de rango («2.5»)"},
        {"RIns", "IdI", "Max", "90000000000000", "El insumo «Insumo raro» de la fórmula tiene un máximo fuera de rango"},
    };
    for (const Caso& c : casos) {
        const std::string donde = std::string(" WHERE IdF = 1 AND ") + c.linea + " = (SELECT " + c.linea + " FROM " + c.tabla +
                                  " WHERE IdF = 1 ORDER BY " + c.linea + " LIMIT 1);";
        const std::string viejo = Escalar(std::string("SELECT quote(\\\"") + c.campo + "\\\") FROM " + c.tabla + donde);
        Sql(std::string("UPDATE ") + c.tabla + " SET \"" + c.campo + "\" = " + c.valor + donde);
        for (const char* comando : {"solve ", "report "}) {
            const Resultado r = Ovira(comando + db + " 1" + (std::string(comando) == "report " ? " --kind aporte --out " + Q(dir.ruta().string()) : ""));
            EXPECT_EQ(r.codigo, 1) << c.valor << "\n" << r.salida;
            EXPECT_NE(r.salida.find(c.texto), std::string::npos) << c.valor << "\n" << r.salida;
        }
        Sql(std::string("UPDATE ") + c.tabla + " SET \"" + c.campo + "\" = " + viejo + donde);
    }
    EXPECT_EQ(Ovira("solve " + db + " 1").codigo, 0);
}

// A mix report that fails half-way (here: the values' pages of the file are
// damaged) leaves the file byte for byte as it was: the mix's date stamp is
// kept only together with its report.
TEST_F(HostilArchivos, AFailingMixReportLeavesTheFileByteIdentical)
{
    const std::string pagina = Escalar("SELECT pageno FROM dbstat WHERE name = 'Vals' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1");
    const long tamano = std::stol(Escalar("PRAGMA page_size"));
    ASSERT_FALSE(pagina.empty());
    {
        std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp((std::stol(pagina) - 1) * tamano);
        f << std::string(static_cast<size_t>(tamano), '\xAB');
    }
    const std::string antes = Leer(ruta);
    const Resultado r = Ovira("report " + db + " --mezcla 1 --out " + Q(dir.ruta().string()));
    EXPECT_EQ(r.codigo, 1) << r.salida;
    EXPECT_NE(r.salida.find("está dañado"), std::string::npos) << r.salida;
    EXPECT_EQ(Leer(ruta), antes);
    for (const auto& e : fs::directory_iterator(dir.ruta()))
        EXPECT_NE(e.path().filename().string().rfind("Mezcla-", 0), 0u) << "no report of a failed command";
}

// Another program holds the write lock for a second: the import waits for it
// (up to 5 s) at the start of its transaction instead of failing at once
// when its first write meets the lock after its first reads.
TEST_F(HostilArchivos, AnImportWaitsForAnotherWriter)
{
    Escribir(dir / "b.csv", "Nombre;Tipo;Proteína cruda [%]\nSal común;;0\n");
    const std::string cerrojo = dir / "cerrojo";
    const Resultado r = Shell("(printf 'BEGIN IMMEDIATE; UPDATE DEF SET Valor = Valor;\\n.shell touch " + Q(cerrojo) +
                              "\\n'; sleep 1.5; printf 'COMMIT;\\n') | sqlite3 " + db + " & "
                              "while [ ! -e " + Q(cerrojo) + " ]; do sleep 0.05; done; '" + OVIRA_BIN + "' import " + db + " " +
                              Q(dir / "b.csv") + "; echo codigo=$?; wait");
    EXPECT_NE(r.salida.find("Importados 1 insumos"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("codigo=0"), std::string::npos) << r.salida;
}

TEST_F(HostilArchivos, CommandsSayWhyTheyCannotOpenOrCreate)
{
    const Resultado nuevo = Ovira("new " + db);
    EXPECT_EQ(nuevo.codigo, 1);
    EXPECT_NE(nuevo.salida.find("Ya existe «" + ruta + "»: new nunca reemplaza un archivo."), std::string::npos) << nuevo.salida;
    const Resultado sinCarpeta = Ovira("new " + Q(dir / "no/hay.ovd"));
    EXPECT_NE(sinCarpeta.salida.find("No existe la carpeta"), std::string::npos) << sinCarpeta.salida;

    Sql("UPDATE DEF SET Valor = '210308' WHERE Nombre = 'DMver';");
    const Resultado barrido = Ovira("barrido " + db + " 1 --precio 1 --desde 0.1 --hasta 0.2");
    EXPECT_EQ(barrido.codigo, 1);
    EXPECT_NE(barrido.salida.find("No se pudo abrir el archivo especificado. La base de datos es de una versión anterior"),
              std::string::npos)
        << barrido.salida;
}

// Names whose bytes are not UTF-8: a new file gets exactly the name given,
// and a report's printed path is its real path, not a link that is gone.
TEST_F(HostilArchivos, NamesThatAreNotUtf8AreCreatedAndPrintedAsGiven)
{
    const std::string nueva = dir / "dieta\xF1" "a.ovd";
    const Resultado r = Ovira("new " + Q(nueva));
    EXPECT_EQ(r.codigo, 0) << r.salida;
    EXPECT_TRUE(fs::is_regular_file(nueva));
    for (const auto& e : fs::directory_iterator(dir.ruta())) {
        const std::string n = e.path().filename().string();
        EXPECT_EQ(n.find("\xEF\xBF\xBD"), std::string::npos) << "no U+FFFD name: " << n;
        EXPECT_NE(n.rfind(".ovira-", 0), 0u) << "no provisional name left: " << n;
    }
    EXPECT_EQ(Ovira("new " + Q(nueva)).codigo, 1) << "never over the file just made";

    const std::string salida = dir / "sal\xED" "da";
    fs::create_directory(salida);
    const Resultado rep = OviraSalida("report " + db + " 1 --kind aporte --out " + Q(salida));
    ASSERT_EQ(rep.codigo, 0) << rep.salida;
    const std::string impresa = rep.salida.substr(0, rep.salida.find('\n'));
    EXPECT_EQ(impresa.rfind(salida + "/Aporte", 0), 0u) << impresa;
    EXPECT_TRUE(fs::is_regular_file(impresa)) << impresa;
}
