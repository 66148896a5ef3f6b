#include "tests/core/entorno.h"
#include "core/ini_file.h"
#include "core/settings.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

using namespace ovira;

using ovira::test::Entorno;

TEST(IniFile, ReadsSectionsAndKeys)
{
    TIniFile ini;
    ini.Analizar("\xEF\xBB\xBF; comentario\r\n[Otra]\r\nInicio=no\r\n[archivos]\r\n inicio = C:\\datos\\base.ovd \r\n"
                 "Folder=\"/home/ana/DM/ \"\r\nsin igual\r\n=vacío\r\nInicio=segundo\r\n");
    EXPECT_EQ(ini.Leer("Archivos", "Inicio"), "C:\\datos\\base.ovd");  // first wins, backslashes kept
    EXPECT_EQ(ini.Leer("ARCHIVOS", "folder"), "/home/ana/DM/ ");
    EXPECT_EQ(ini.Leer("Otra", "Inicio"), "no");
    EXPECT_FALSE(ini.Leer("Archivos", "Reportes"));
    EXPECT_EQ(ini.LeerTexto("Archivos", "Reportes", "x"), "x");
}

TEST(IniFile, KeysBeforeAnySectionAreIgnored)
{
    TIniFile ini;
    ini.Analizar("Inicio=a\n[Archivos\nInicio=b\n");
    EXPECT_FALSE(ini.Leer("Archivos", "Inicio"));
}

TEST(Settings, BaseFolderRule)
{
    struct Caso { std::string prog; std::map<std::string, std::string> env; std::string base; };
    const Caso casos[] = {
        {"/home/ana/ovira", {}, "/home/ana/ovira/"},
        {"/home/ana/ovira/", {{"HOME", "/home/ana"}}, "/home/ana/ovira/"},
        {"/usr/bin", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/Ovira DM iT/"},
        {"/opt/ovira-dm", {{"XDG_DATA_HOME", "/datos"}}, "/datos/Ovira DM iT/"},
        {"/srv/prog/ovira", {{"PROGRAMFILES", "/srv/prog"}, {"HOME", "/h"}}, "/h/.local/share/Ovira DM iT/"},
        {"/srv/Prog/ovira", {{"PROGRAMFILES", "/srv/prog"}, {"HOME", "/h"}}, "/srv/Prog/ovira/"},  // case-sensitive
        {"/usrx/bin", {{"HOME", "/h"}}, "/usrx/bin/"},
    };
    for (const Caso& c : casos) EXPECT_EQ(CarpetaBase(c.prog, Entorno(c.env)), c.base) << c.prog;
}

TEST(Settings, DefaultsWithoutTheFile)
{
    test::CarpetaTemporal t;
    const std::string prog = t.ruta().string() + "/";
    const TConfiguracion c = CargarConfiguracion(prog, Entorno({}));
    EXPECT_FALSE(c.existe);
    EXPECT_EQ(c.IniInicio, prog + "OVIRADM.OVD");
    EXPECT_EQ(c.IniFolder, prog + "DM/");
    EXPECT_EQ(c.IniReportes, prog + "Reportes/");
    EXPECT_EQ(c.Formulador, "") << "no formulator: the caller puts the account's name";

    const TConfiguracion u = CargarConfiguracion("/usr/lib/ovira", Entorno({{"HOME", "/home/ana"}}));
    EXPECT_EQ(u.IniInicio, "/home/ana/.local/share/Ovira DM iT/OVIRADM.OVD");
    EXPECT_EQ(u.IniReportes, "/home/ana/.local/share/Ovira DM iT/Reportes/");
}

TEST(Settings, FileOverridesSomeKeys)
{
    test::CarpetaTemporal t;
    std::ofstream(t / "OVIRADM.INI") << "[Archivos]\nInicio=/datos/mi base.ovd\n";
    const TConfiguracion c = CargarConfiguracion(t.ruta().string(), Entorno({}));
    EXPECT_TRUE(c.existe);
    EXPECT_EQ(c.IniInicio, "/datos/mi base.ovd");
    EXPECT_EQ(c.IniFolder, t.ruta().string() + "/DM/");
    EXPECT_EQ(c.Formulador, "");
}

TEST(Settings, FormulatorOfTheReports)
{
    test::CarpetaTemporal t;
    std::ofstream(t / "OVIRADM.INI") << "[Archivos]\nFormulador=no aquí\n[reportes]\nFORMULADOR=Ing. Zoé Núñez\n";
    EXPECT_EQ(CargarConfiguracion(t.ruta().string(), Entorno({})).Formulador, "Ing. Zoé Núñez");
}

// A TMPDIR that names no folder falls back to the system's folder with a
// note, never to the current folder (where a relative or empty path would
// put the reports).
TEST(Settings, TemporaryFolderFallsBackToTheSystemsWithANote)
{
    test::CarpetaTemporal t;
    std::ofstream(t / "archivo") << "x";
    const std::string sistema = t / "sistema";
    struct Caso { std::map<std::string, std::string> env; std::string carpeta; bool nota; };
    const Caso casos[] = {
        {{{"TMPDIR", t.ruta().string()}}, t.ruta().string(), false},
        {{}, sistema, false},
        {{{"TMPDIR", t / "no-existe"}}, sistema, true},
        {{{"TMPDIR", t / "archivo"}}, sistema, true},
        {{{"TMPDIR", "."}}, sistema, true},
    };
    for (const Caso& c : casos) {
        std::string nota;
        EXPECT_EQ(CarpetaParaTemporales(Entorno(c.env), sistema, &nota), c.carpeta);
        EXPECT_EQ(!nota.empty(), c.nota) << nota;
        if (c.nota) {
            EXPECT_NE(nota.find(c.env.at("TMPDIR")), std::string::npos) << nota;
            EXPECT_NE(nota.find(sistema), std::string::npos) << nota;
        }
    }
}
