// The desktop program in English and Portuguese: the language is picked as
// the program does at start (setting, then LANGUAGE; the built .qm files),
// then the main window and the formula editor are built and read back.
#include "tests/app/escritorio.h"

#include "core/idioma.h"
#include "ui/formula/for_dm.h"
#include "ui/formula/numeros.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

namespace ovira::test {
namespace {

class VentanasEnIdioma : public Escritorio {
protected:
    // The fixture's windows are built once the language is installed.
    void SetUp() override { localeAntes_ = QLocale(); }
    void TearDown() override
    {
        if (principal) Escritorio::TearDown();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(localeAntes_);
        unsetenv("XDG_CONFIG_HOME");
        setenv("LANGUAGE", "es", 1);
    }
    // Starts the program's windows under LANGUAGE=`idioma`, with the given
    // settings file in the program's folder.
    void Iniciar(const char* idioma, const std::string& ini = {})
    {
        setenv("LANGUAGE", idioma, 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        if (!ini.empty()) EscribirIni(ini);
        InstalarIdioma(*QCoreApplication::instance(), QStringLiteral(OVIRA_QM_DIR), dir.ruta().string());
        Escritorio::SetUp();
    }
    QStringList Menus() const
    {
        QStringList m;
        for (QAction* a : principal->menuBar()->actions()) m << a->text();
        return m;
    }
    QStringList Idiomas() const
    {
        QStringList m;
        for (QAction* a : principal->MenuIdioma()->actions())
            if (a->isChecked()) m << a->objectName();
        return m;
    }
    // The formula editor's captions: its menu, first action, pages and halves.
    static QStringList Editor(TfForDM& f)
    {
        QStringList t{f.MenuPropio()->title(), f.findChild<QAction*>(QStringLiteral("acMC"))->text()};
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Properties") || b->text() == QLatin1String("Propriedades") ||
                b->text() == QLatin1String("Propiedades"))
                t << b->text();
        for (QGroupBox* g : f.findChildren<QGroupBox*>())
            if (g->title().contains(QLatin1String("Nutri"))) t << g->title();
        return t;
    }
    QLocale localeAntes_;
};

TEST_F(VentanasEnIdioma, EnglishMenusEditorAndNumbers)
{
    Iniciar("en");
    EXPECT_EQ(Menus(), (QStringList{"&System", "Edit", "&Window", "&Help"}));
    EXPECT_EQ(principal->MenuIdioma()->title(), "&Language");
    EXPECT_EQ(Idiomas(), QStringList{"acIdioma_en"});
    EXPECT_EQ(comandos->Accion("fo")->text(), "&Open database");
    TfForDM f(*dm);
    EXPECT_EQ(Editor(f), (QStringList{"&Formula", "&Formulate", "Properties", "Nutrient Constraints"}));
    EXPECT_EQ(Fijo4(1234.5), "1234.5000");
    EXPECT_EQ(LeerNumeroUsuario("2.25"), 2.25);
}

TEST_F(VentanasEnIdioma, PortugueseFromTheSettingOverTheEnvironment)
{
    Iniciar("en", "[Interfaz]\nIdioma=pt_BR\n");
    EXPECT_EQ(Menus(), (QStringList{"&Sistema", "Edição", "&Janela", "Aj&uda"}));
    EXPECT_EQ(principal->MenuIdioma()->title(), "&Idioma");
    EXPECT_EQ(Idiomas(), QStringList{"acIdioma_pt_BR"});
    TfForDM f(*dm);
    EXPECT_EQ(Editor(f), (QStringList{"&Fórmula", "&Formular", "Propriedades", "Restrições de Nutrientes"}));
    // Numbers are shown and read with the decimal comma.
    EXPECT_EQ(Fijo4(1234.5), "1234,5000");
    EXPECT_EQ(LeerNumeroUsuario("2,25"), 2.25);
}

TEST_F(VentanasEnIdioma, SpanishStaysTheDefault)
{
    Iniciar("es");
    EXPECT_EQ(Menus(), (QStringList{"&Sistema", "Edición", "&Ventana", "&Ayuda"}));
    EXPECT_EQ(principal->MenuIdioma()->title(), "&Idioma");
    EXPECT_EQ(Idiomas(), QStringList{"acIdioma_es"});
    TfForDM f(*dm);
    EXPECT_EQ(Editor(f), (QStringList{"&Fórmula", "&Formular", "Propiedades", "Restricciones de Nutrientes"}));
}

TEST_F(VentanasEnIdioma, TheChosenLanguageIsSavedForTheNextStart)
{
    Iniciar("es", "[Archivos]\nInicio=\n");
    QAction* ingles = principal->MenuIdioma()->findChild<QAction*>(QStringLiteral("acIdioma_en"));
    ASSERT_NE(ingles, nullptr);
    ingles->trigger();
    EXPECT_TRUE(ingles->isChecked());
    EXPECT_EQ(Idiomas(), QStringList{"acIdioma_en"});
    EXPECT_EQ(preguntas.avisos, QStringList{"El idioma se aplicará la próxima vez que inicie el programa."});
    const TConfiguracion c = CargarConfiguracion(dir.ruta().string());
    EXPECT_EQ(c.Idioma, "en");
    EXPECT_EQ(c.IniInicio, "");
    EXPECT_EQ(IdiomaGuardado(dir.ruta().string()), "en");
}

}  // namespace
}  // namespace ovira::test
