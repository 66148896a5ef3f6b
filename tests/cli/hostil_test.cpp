// The command line under damaged files, odd names and hostile input.
#include "tests/cli/proceso.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes the text in binary mode, so bytes such as Latin-1 letters or a block of 'Z' reach the
// file unchanged; the temporary stream is closed, and so flushed, at the end of the statement.
void Escribir(const std::string& ruta, const std::string& texto)
{
    std::ofstream(ruta, std::ios::binary) << texto;
}

// Each test gets its own temporary folder holding a fresh demo database; ruta is the plain path
// and db is the same path in single quotes, ready for shell command lines.
class Hostil : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta = dir / "demo.ovd";
        db = "'" + ruta + "'";
        // The ASSERT in SetUp stops the test before its body if the demo database could not be
        // made, so no test runs against a missing file.
        const Resultado r = Ovira("demo " + db);
        ASSERT_EQ(r.codigo, 0) << r.salida;
    }
    // Runs SQL on the file with the sqlite3 program.
    void Sql(const std::string& sql)
    {
        // The SQL goes to sqlite3's standard input rather than onto its command line, so several
        // statements and their quotes need no shell escaping; a nonzero exit from pclose fails the
        // test and shows the SQL.
        FILE* p = popen(("sqlite3 " + db).c_str(), "w");
        ASSERT_NE(p, nullptr);
        fputs(sql.c_str(), p);
        ASSERT_EQ(pclose(p), 0) << sql;
    }
    ovira::test::CarpetaTemporal dir;
    std::string ruta, db;
};

}  // namespace

// A file of 4096 'Z' bytes exists but is no database, while the second path does not exist: both
// exit with 1 but must get different messages.
TEST_F(Hostil, OpeningTellsADamagedFileFromAMissingOne)
{
    Escribir(dir / "basura.ovd", std::string(4096, 'Z'));
    const Resultado danado = Ovira("info '" + (dir / "basura.ovd") + "'");
    EXPECT_EQ(danado.codigo, 1);
    EXPECT_NE(danado.salida.find("El archivo no es una base de datos de Ovira DM o está dañado."), std::string::npos) << danado.salida;
    const Resultado falta = Ovira("info '" + (dir / "no-existe.ovd") + "'");
    EXPECT_EQ(falta.codigo, 1);
    EXPECT_NE(falta.salida.find("No se encontró el archivo"), std::string::npos) << falta.salida;
    // Neither message may carry the English word "database", which shows up only if the underlying
    // library's text leaks through.
    for (const Resultado* r : {&danado, &falta}) EXPECT_EQ(r->salida.find("database"), std::string::npos) << r->salida;
}

TEST_F(Hostil, InfoAndListOfAnOlderFileLeaveItAsItIs)
{
    // Setting the version to 210308 and dropping Rels makes the file look like one from an older
    // version that still needs the upgrade.
    Sql("UPDATE DEF SET Valor = '210308' WHERE Nombre = 'DMver'; DROP TABLE Rels;");
    const std::string antes = Leer(ruta);
    const Resultado info = Ovira("info " + db);
    EXPECT_EQ(info.codigo, 0) << info.salida;
    EXPECT_NE(info.salida.find("Versión: 210308 (necesita actualización a 210801)"), std::string::npos) << info.salida;
    EXPECT_NE(info.salida.find("se actualizará la próxima vez que se abra para escribir"), std::string::npos) << info.salida;
    const Resultado lista = Ovira("list " + db + " formulas");
    EXPECT_EQ(lista.codigo, 0) << lista.salida;
    EXPECT_NE(lista.salida.find("Vaca en lactancia 35 L"), std::string::npos);
    // info and list only read, so the old file must stay byte for byte as it was even though it
    // needs upgrading.
    EXPECT_EQ(Leer(ruta), antes);
    // A writing command upgrades as designed.
    ASSERT_EQ(Ovira("solve " + db + " 1 --save").codigo, 0);
    EXPECT_NE(Ovira("info " + db).salida.find("Versión: 210801\n"), std::string::npos);
}

TEST_F(Hostil, NewerFileIsOnlyReadAndItsMixReportStillWritten)
{
    // Version 300101 is newer than the program, so the file may only be read: the mix report is
    // still written, but its date is not stored.
    Sql("UPDATE DEF SET Valor = '300101' WHERE Nombre = 'DMver';");
    const std::string antes = Leer(ruta);
    ovira::test::CarpetaTemporal out;
    const Resultado r = Ovira("report " + db + " --mezcla 1 --out '" + out.ruta().string() + "'");
    EXPECT_EQ(r.codigo, 0) << r.salida;
    EXPECT_NE(r.salida.find("La base de datos es de una versión más nueva del programa; se abre sólo para lectura."), std::string::npos)
        << r.salida;
    EXPECT_NE(r.salida.find("sólo lectura: la fecha de la mezcla no se guarda"), std::string::npos) << r.salida;
    int reportes = 0;
    for (const auto& e : std::filesystem::directory_iterator(out.ruta()))
        reportes += e.path().filename().string().rfind("Mezcla-", 0) == 0 && std::filesystem::file_size(e.path()) > 0;
    EXPECT_EQ(reportes, 1);

    const Resultado guardar = Ovira("solve " + db + " 1 --save");
    EXPECT_EQ(guardar.codigo, 1) << guardar.salida;
    EXPECT_NE(guardar.salida.find("No se puede escribir en la base de datos"), std::string::npos) << guardar.salida;
    // The refused --save must leave every byte alone: no upgrade, no saved solution and no date
    // stamp.
    EXPECT_EQ(Leer(ruta), antes) << "no upgrade, no solve saved, no stamp";
}

TEST_F(Hostil, ReportsOfOneSecondKeepTheirOwnFiles)
{
    // Three programs at once, so that they stamp the same second (tried
    // again in the rare case that a second ends between them).
    bool mismoSegundo = false;
    // Up to five tries, stopping as soon as one lands all three runs in one second.
    for (int intento = 0; intento < 5 && !mismoSegundo; ++intento) {
        ovira::test::CarpetaTemporal out;
        const std::string una = "'" + std::string(OVIRA_BIN) + "' report " + db + " 1 --kind aporte --out '" + out.ruta().string() + "'";
        // Each run prints its report's path on a line of its own; gathering them in a set drops
        // repeats, so three entries prove three different files.
        const Resultado r = Shell("(" + una + " & " + una + " & " + una + " & wait)", false);
        std::set<std::string> rutas;
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);) rutas.insert(l);
        ASSERT_EQ(rutas.size(), 3u) << r.salida;
        for (const std::string& ruta : rutas) EXPECT_GT(std::filesystem::file_size(ruta), 0u) << ruta;
        // The shortest path is the one with no number suffix; with ties the first in set order
        // wins.
        std::string primera = *rutas.begin();
        for (const std::string& ruta : rutas)
            if (ruta.size() < primera.size()) primera = ruta;
        // Dropping the last four characters removes ".xls": for ".../Aporte-X.xls" the base is
        // ".../Aporte-X", and the set must then be exactly that base plus ".xls", "-2.xls" and
        // "-3.xls".
        const std::string base = primera.substr(0, primera.size() - 4);
        mismoSegundo = rutas == std::set<std::string>{base + ".xls", base + "-2.xls", base + "-3.xls"};
    }
    EXPECT_TRUE(mismoSegundo);
}

TEST_F(Hostil, AnyNameRoundTripsThroughJsonAndIsEscapedInText)
{
    // A formula named like the old number markers; two ingredients that
    // differ only after the 25th character; a name with quotes, a tab, a line
    // break, a terminal escape and an astral character.
    const std::string raro = "'\"a\"' || char(9) || 'b' || char(10) || 'c' || char(27) || '[31m' || char(128046) || '\\'";
    // The two renamed ingredients are formula 1's first two by IdI, and their names differ only in
    // the last letter.
    Sql("UPDATE Formulas SET Nombre = '@@0@@' WHERE Id = 1;"
        "UPDATE Ins SET Nombre = 'Concentrado proteico de alta A' WHERE Id = (SELECT IdI FROM RIns WHERE IdF = 1 ORDER BY IdI LIMIT 1);"
        "UPDATE Ins SET Nombre = 'Concentrado proteico de alta B' WHERE Id = (SELECT IdI FROM RIns WHERE IdF = 1 ORDER BY IdI LIMIT 1 OFFSET 1);"
        "UPDATE Nut SET Nombre = " + raro + " WHERE Id = (SELECT IdN FROM RNut WHERE IdF = 1 ORDER BY IdN LIMIT 1);");
    const Resultado json = OviraSalida("solve " + db + " 1 --json");
    ASSERT_EQ(json.codigo, 0) << json.salida;
    QJsonParseError e;
    // The JSON output must parse cleanly and hand every name back exactly as stored, marker-like
    // formula name and control characters included.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.salida), &e).object();
    ASSERT_EQ(e.error, QJsonParseError::NoError) << json.salida;
    EXPECT_EQ(o["formula"].toObject()["name"].toString(), "@@0@@");
    EXPECT_TRUE(o["cost"].isDouble());
    QStringList insumos, nutrientes;
    for (const QJsonValue& v : o["ingredients"].toArray()) insumos << v.toObject()["name"].toString();
    for (const QJsonValue& v : o["nutrients"].toArray()) nutrientes << v.toObject()["name"].toString();
    EXPECT_TRUE(insumos.contains("Concentrado proteico de alta A")) << insumos.join('|').toStdString();
    EXPECT_TRUE(insumos.contains("Concentrado proteico de alta B"));
    // The odd nutrient name must come back through JSON with its tab, line break, escape and
    // backslash intact.
    EXPECT_TRUE(nutrientes.contains(QString::fromUtf8("\"a\"\tb\nc\x1b[31m\xF0\x9F\x90\xAE\\"))) << nutrientes.join('|').toStdString();

    const Resultado texto = Ovira("solve " + db + " 1");
    ASSERT_EQ(texto.codigo, 0) << texto.salida;
    EXPECT_NE(texto.salida.find("Fórmula @@0@@ (1)"), std::string::npos) << texto.salida;
    EXPECT_NE(texto.salida.find("Concentrado proteico de alta A "), std::string::npos) << texto.salida;
    EXPECT_NE(texto.salida.find("Concentrado proteico de alta B "), std::string::npos);
    // In plain text no raw ESC byte may appear: the tab, line break and escape are printed as \t,
    // \n and \x1B, while the astral character and the single backslash pass unchanged.
    EXPECT_EQ(texto.salida.find('\x1b'), std::string::npos) << "no raw terminal escape";
    EXPECT_NE(texto.salida.find("\"a\"\\tb\\nc\\x1B[31m\xF0\x9F\x90\xAE\\"), std::string::npos) << texto.salida;
}

TEST_F(Hostil, OutOfRangeValuesOfADamagedFileNameTheIngredient)
{
    // Each value goes into the price cell of formula 1's first ingredient (the nutrient named by
    // its group's Precio); every case, including text, must exit with 1 and name that ingredient.
    for (const char* valor : {"1e300", "9000000000000000000", "-50000000000000", "'texto'"}) {
        Sql(std::string("UPDATE Ins SET Nombre = 'Insumo dañado' WHERE Id = (SELECT IdI FROM RIns WHERE IdF = 1 ORDER BY IdI LIMIT 1);"
                        "UPDATE Vals SET Valor = ") + valor +
            " WHERE IdI = (SELECT IdI FROM RIns WHERE IdF = 1 ORDER BY IdI LIMIT 1)"
            " AND IdN = (SELECT G.Precio FROM Formulas F JOIN Grupos G ON G.Id = F.IdG WHERE F.Id = 1);");
        const Resultado r = Ovira("solve " + db + " 1 --json");
        EXPECT_EQ(r.codigo, 1) << valor << "\n" << r.salida;
        EXPECT_NE(r.salida.find("El insumo «Insumo dañado» tiene un valor fuera de rango en «"), std::string::npos) << valor << "\n"
                                                                                                               << r.salida;
    }
    // Dry matter beyond 100 %.
    Sql("UPDATE Vals SET Valor = 20000 WHERE IdN = (SELECT G.Precio FROM Formulas F JOIN Grupos G ON G.Id = F.IdG WHERE F.Id = 1);"
        "UPDATE Vals SET Valor = 1500000 WHERE IdI = (SELECT Id FROM Ins WHERE Nombre = 'Insumo dañado')"
        " AND IdN = (SELECT Id FROM Nut WHERE IdT = 2);");
    const Resultado ms = Ovira("solve " + db + " 1");
    EXPECT_EQ(ms.codigo, 1) << ms.salida;
    EXPECT_NE(ms.salida.find("El insumo «Insumo dañado» tiene una materia seca fuera de 0 a 100"), std::string::npos) << ms.salida;
}

TEST_F(Hostil, WeightBelowOneTenThousandthIsRefused)
{
    // 0.00009 is below the 0.0001 kg floor, so it is a usage error with code 2; report refuses
    // 0.00005 the same way.
    const Resultado chico = Ovira("solve " + db + " 1 --weight 0.00009");
    EXPECT_EQ(chico.codigo, 2) << chico.salida;
    EXPECT_NE(chico.salida.find("--weight espera un peso de al menos 0.0001 kg"), std::string::npos) << chico.salida;
    const Resultado reporte = Ovira("report " + db + " 1 --kind aporte --weight 0.00005");
    EXPECT_EQ(reporte.codigo, 2) << reporte.salida;
    // Exactly 0.0001 is accepted, and the JSON shows that weight with base 1.
    const Resultado minimo = OviraSalida("solve " + db + " 1 --weight 0.0001 --json");
    EXPECT_EQ(minimo.codigo, 0) << minimo.salida;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(minimo.salida)).object();
    EXPECT_EQ(o["base"].toInt(), 1);
    EXPECT_EQ(o["weight"].toDouble(), 0.0001);
}

TEST_F(Hostil, FileNamesThatAreNotUtf8)
{
    // Latin-1 bytes: "dieta\xF1a.ovd" and "biblioteca\xE9.csv".
    const std::string base = dir / "dieta\xF1" "a.ovd";
    // A copy of the demo database under a name holding a byte that is not UTF-8; info must open it
    // by that exact name.
    std::filesystem::copy_file(ruta, base);
    const Resultado info = Ovira("info '" + base + "'");
    EXPECT_EQ(info.codigo, 0) << info.salida;
    EXPECT_NE(info.salida.find("Versión: 210801"), std::string::npos) << info.salida;

    const std::string csv = dir / "biblioteca\xE9.csv";
    Escribir(csv, "Nombre;Tipo;Fósforo [%]\nAvena;Concentrado;0,3\n");
    const Resultado imp = Ovira("import '" + base + "' '" + csv + "'");
    EXPECT_EQ(imp.codigo, 0) << imp.salida;
    EXPECT_NE(imp.salida.find("Importados 1 insumos"), std::string::npos) << imp.salida;
    EXPECT_NE(Ovira("list '" + base + "' ingredients").salida.find("Avena"), std::string::npos);
    // The copy now differs from the untouched original, so the import wrote into the file with the
    // Latin-1 name and not into some look-alike.
    EXPECT_NE(Leer(base), Leer(ruta)) << "the import went into the file of that name";
}
