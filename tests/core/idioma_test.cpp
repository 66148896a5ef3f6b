#include "core/idioma.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

using namespace ovira;

namespace {
LeerEntorno Entorno(std::map<std::string, std::string> vars)
{
    return [vars](const char* n) {
        auto it = vars.find(n);
        return it == vars.end() ? std::string() : it->second;
    };
}
}  // namespace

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
