#include "tests/core/entorno.h"
#include "core/idioma.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using namespace ovira;

using ovira::test::Entorno;

TEST(Idioma, FromALocaleName)
{
    const std::map<QString, QString> casos = {
        {"en_US.UTF-8", "en"}, {"en_GB", "en"}, {"EN", "en"},
        {"pt_BR.UTF-8", "pt_BR"}, {"pt_PT@euro", "pt_BR"}, {"pt-br", "pt_BR"}, {"pt", "pt_BR"},
        {"es_AR.UTF-8", "es"}, {"es", "es"},
        {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"fr_FR.UTF-8", ""}, {"", ""}, {"esperanto", ""},
    };
    for (const auto& [nombre, idioma] : casos) EXPECT_EQ(IdiomaDeLocale(nombre), idioma) << nombre.toStdString();
}

TEST(Idioma, SettingThenEnvironmentThenSpanish)
{
    struct Caso { QString ajuste; std::map<std::string, std::string> env; QString idioma; };
    const Caso casos[] = {
        {"", {}, "es"},
        {"", {{"LANG", "C.UTF-8"}}, "es"},
        {"", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "es"},
        {"", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}, "pt_BR"},
        {"", {{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, "en"},
        {"", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "es"},  // LC_ALL rules over LANG
        {"", {{"LANGUAGE", "pt_BR:en"}, {"LANG", "es_AR.UTF-8"}}, "pt_BR"},
        {"", {{"LANGUAGE", "fr:en_US"}, {"LANG", "es_AR.UTF-8"}}, "en"},  // first of ours in the list
        {"", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "en"},
        {"en", {{"LANGUAGE", "pt_BR"}, {"LANG", "pt_BR.UTF-8"}}, "en"},
        {"pt_BR", {{"LANG", "en_US.UTF-8"}}, "pt_BR"},
        {"es", {{"LANG", "en_US.UTF-8"}}, "es"},
        {"klingon", {{"LANG", "en_US.UTF-8"}}, "en"},  // an unknown setting is ignored
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ElegirIdioma(c.ajuste, Entorno(c.env)), c.idioma) << c.ajuste.toStdString();
}

TEST(Idioma, TheSettingIsReadFromItsOwnSection)
{
    test::CarpetaTemporal t;
    std::ofstream(t / "OVIRADM.INI") << "[Archivos]\nIdioma=en\n[Interfaz]\nidioma = pt_BR\n[Reportes]\nFormulador=Ana\n";
    const TConfiguracion c = CargarConfiguracion(t.ruta().string(), Entorno({}));
    EXPECT_EQ(c.Idioma, "pt_BR");
    EXPECT_EQ(c.Formulador, "Ana");
    EXPECT_EQ(c.IniInicio, t.ruta().string() + "/OVIRADM.OVD") << "the designed keys keep their defaults";
    EXPECT_EQ(ElegirIdioma(QString::fromStdString(c.Idioma), Entorno({{"LANG", "en_US.UTF-8"}})), "pt_BR");
}

TEST(Idioma, LocaleOfNumbersAndDates)
{
    struct Caso { QString idioma; QString sistema; QString locale; };
    const Caso casos[] = {
        {"es", "es_AR", "es_AR"},  // the system's country stays
        {"es", "C", "C"},          // headless runs keep plain numbers
        {"es", "de_DE", "es_ES"},
        {"en", "en_GB", "en_GB"},
        {"en", "C", "en_US"},
        {"en", "es_AR", "en_US"},
        {"pt_BR", "pt_PT", "pt_PT"},
        {"pt_BR", "es_AR", "pt_BR"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LocaleDelIdioma(c.idioma, QLocale(c.sistema)).name(), c.locale)
            << c.idioma.toStdString() << " " << c.sistema.toStdString();
}

TEST(Idioma, TheSettingIsWrittenKeepingEveryOtherLine)
{
    struct Caso {
        std::string antes, despues;
    };
    const Caso casos[] = {
        {"", "[Interfaz]\nIdioma=en\n"},
        {"[Archivos]\nInicio=C:\\DM\\A.OVD", "[Archivos]\nInicio=C:\\DM\\A.OVD\n[Interfaz]\nIdioma=en\n"},
        {"[interfaz]\n; elegido\nidioma = pt_BR\nOtra=1\n", "[interfaz]\n; elegido\nIdioma=en\nOtra=1\n"},
        {"[Interfaz]\nOtra=1\n[Reportes]\nFormulador=Ana\n", "[Interfaz]\nIdioma=en\nOtra=1\n[Reportes]\nFormulador=Ana\n"},
        {"[Archivos]\r\nIdioma=es\r\n[Interfaz]\r\n", "[Archivos]\r\nIdioma=es\r\n[Interfaz]\r\nIdioma=en\r\n"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ConIdioma(c.antes, "en"), c.despues) << c.antes;
}

// The user's own file stands in the configuration folder; a program folder
// that cannot be written (here: one that is not there) sends the choice to it.
TEST(Idioma, TheChoiceGoesWhereTheProgramCanWriteAndTheUsersFileIsReadFirst)
{
    test::CarpetaTemporal t;
    const std::string config = t / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string programa = t / "programa";
    std::filesystem::create_directories(programa);
    std::ofstream(programa + "/OVIRADM.INI") << "[Archivos]\nInicio=/datos/A.OVD\n";
    EXPECT_EQ(IdiomaGuardado(programa), "");

    // A writable program folder: its settings file, the other keys kept.
    EXPECT_EQ(GuardarIdioma("pt_BR", programa).toStdString(), programa + "/OVIRADM.INI");
    EXPECT_EQ(IdiomaGuardado(programa), "pt_BR");
    const TConfiguracion c = CargarConfiguracion(programa);
    EXPECT_EQ(c.IniInicio, "/datos/A.OVD");
    EXPECT_FALSE(std::filesystem::exists(config + "/Ovira DM iT/OVIRADM.INI"));

    // A folder the program cannot write: the user's file, which then wins.
    const std::string instalado = t / "opt/no-existe";
    EXPECT_EQ(GuardarIdioma("en", instalado), ArchivoIniUsuario());
    EXPECT_EQ(ArchivoIniUsuario().toStdString(), config + "/Ovira DM iT/OVIRADM.INI");
    EXPECT_EQ(IdiomaGuardado(instalado), "en");
    EXPECT_EQ(IdiomaGuardado(programa), "en");
    // Once the user's file holds the language, later choices go there too.
    EXPECT_EQ(GuardarIdioma("es", programa), ArchivoIniUsuario());
    EXPECT_EQ(IdiomaGuardado(programa), "es");
    EXPECT_EQ(CargarConfiguracion(programa).Idioma, "pt_BR");
    unsetenv("XDG_CONFIG_HOME");
}

// A settings file that is a pipe or links to one (the test's own, in its
// folder) is neither read nor replaced: the choice goes to the user's file.
TEST(Idioma, ASettingsFileThatIsNotARegularFileIsNeverReplaced)
{
    for (const bool enlace : {false, true}) {
        test::CarpetaTemporal t;
        const std::string config = t / "config";
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const std::string programa = t / "programa";
        std::filesystem::create_directories(programa);
        const std::string tuberia = enlace ? t / "tuberia" : programa + "/OVIRADM.INI";
        ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
        if (enlace) std::filesystem::create_symlink(tuberia, programa + "/OVIRADM.INI");
        EXPECT_EQ(IdiomaGuardado(programa), "");
        EXPECT_EQ(GuardarIdioma("en", programa), ArchivoIniUsuario()) << enlace;
        EXPECT_TRUE(std::filesystem::is_fifo(tuberia)) << enlace;
        EXPECT_EQ(std::filesystem::is_symlink(programa + "/OVIRADM.INI"), enlace);
        EXPECT_EQ(IdiomaGuardado(programa), "en");
        unsetenv("XDG_CONFIG_HOME");
    }
}
