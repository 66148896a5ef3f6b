// Start-up: settings file, start database, status bar, group window,
// the dialogs' first folder and the error lines of the splash.
#include "tests/app/escritorio.h"

#include "app/logo.h"
#include "app/version.h"

#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace ovira::test {
namespace {

TEST_F(Escritorio, StartDatabaseOpensGroupWindowAndStatusBar)
{
    const QString base = CrearBase("inicio.ovd");
    EscribirIni("[Archivos]\nInicio=" + base.toStdString() + "\nFolder=" + carpeta.toStdString() + "\n");
    Arrancar();
    EXPECT_TRUE(TSplash::ErroresMostrados.isEmpty());
    EXPECT_TRUE(dm->Conectado());
    EXPECT_EQ(principal->Panel(1)->text(), base);
    EXPECT_TRUE(principal->Panel(0)->text().isEmpty());
    ASSERT_EQ(Hijas(), 1);
    EXPECT_NE(comandos->Ventanas[TdmDM::vGrupos], nullptr);
    EXPECT_EQ(principal->Area()->subWindowList().front()->windowTitle(), "Grupos");
    EXPECT_TRUE(principal->Area()->subWindowList().front()->isMaximized());
    EXPECT_EQ(QDir(comandos->DialogoAbrir()->directory()).absolutePath(), QDir(carpeta).absolutePath());
    EXPECT_EQ(QDir(comandos->DialogoGuardar()->directory()).absolutePath(), QDir(carpeta).absolutePath());
    EXPECT_TRUE(comandos->Accion("fs")->isEnabled());
    EXPECT_GE(dm->MS, 1);  // the dry-matter item was looked up
}

TEST_F(Escritorio, MissingSettingsFileWarnsAndUsesTheDefaultStartDatabase)
{
    // Without a settings file the start database is OVIRADM.OVD of the base folder.
    CrearBase("OVIRADM.OVD");
    Arrancar();
    EXPECT_EQ(TSplash::ErroresMostrados, QStringList{"Archivo .INI no encontrado."});
    EXPECT_TRUE(dm->Conectado());
    EXPECT_EQ(Hijas(), 1);
}

TEST_F(Escritorio, EmptyInicioOpensNothingAndWarnsNothing)
{
    EscribirIni("[Archivos]\nInicio=\n");
    Arrancar();
    EXPECT_TRUE(TSplash::ErroresMostrados.isEmpty());
    EXPECT_FALSE(dm->Conectado());
    EXPECT_EQ(Hijas(), 0);
    EXPECT_TRUE(principal->Panel(1)->text().isEmpty());
}

TEST_F(Escritorio, StartDatabaseThatDoesNotOpenLeavesAUsableProgram)
{
    EscribirIni("[Archivos]\nInicio=" + carpeta.toStdString() + "no_existe.ovd\n");
    Arrancar();
    EXPECT_EQ(TSplash::ErroresMostrados, QStringList{"Advertencia: No se encontró la base de datos..."});
    EXPECT_FALSE(dm->Conectado());
    EXPECT_EQ(Hijas(), 0);
    EXPECT_TRUE(principal->Panel(1)->text().isEmpty());
    for (const char* n : {"fs", "acNut", "acIns", "acGr"}) EXPECT_FALSE(comandos->Accion(n)->isEnabled()) << n;
    EXPECT_FALSE(terminado);
}

TEST_F(Escritorio, MenusHoldTheCommandsInOrder)
{
    QStringList menus;
    for (QAction* a : principal->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Sistema", "Edición", "&Ventana", "&Ayuda"}));
    QStringList sistema;
    for (QAction* a : principal->menuBar()->actions().front()->menu()->actions())
        sistema << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(sistema, (QStringList{"fo", "fs", "fn", "-", "FileExit1"}));
    EXPECT_EQ(principal->windowTitle(), "Ovira DM");
    EXPECT_EQ(principal->Panel(0)->width(), 300);
    EXPECT_EQ(principal->Panel(1)->width(), 400);
}

TEST_F(Escritorio, ActiveChildMenuIsMergedBeforeTheWindowMenu)
{
    class ConMenu : public TVentanaPrueba {
    public:
        ConMenu() : TVentanaPrueba(3) { menu.setTitle("&Insumo"); }
        QMenu* MenuPropio() override { return &menu; }
        QMenu menu;
    };
    CrearBase("m.ovd");
    ASSERT_TRUE(dm->AbrirOV4(carpeta + "m.ovd"));
    comandos->RegistrarVentana(3, [](TdmOVD&) { return new ConMenu; });
    principal->show();
    comandos->ShowForm(3, 0);
    Procesar();
    QStringList menus;
    for (QAction* a : principal->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Sistema", "Edición", "&Insumo", "&Ventana", "&Ayuda"}));
    principal->Area()->closeAllSubWindows();
    Procesar();
    menus.clear();
    for (QAction* a : principal->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Sistema", "Edición", "&Ventana", "&Ayuda"}));
}

TEST(Version, TextIsMajorMinorRelease)
{
    EXPECT_EQ(TextoVersion(TVersionArchivo{4, 0, 12, 0}), "4.0.12");
    EXPECT_EQ(TextoVersion(std::nullopt), "");
    EXPECT_EQ(VersionPrograma(), "1.0.0");
}

TEST_F(Escritorio, AboutBoxShowsVersionDatabaseAndEntries)
{
    QString version, base, memo;
    preguntas.alEjecutar = [&](QDialog& d) {
        version = d.findChild<QLabel*>("Version")->text();
        base = d.findChild<QLabel*>("BaseDatos")->text();
        memo = d.findChild<QPlainTextEdit*>()->toPlainText();
        EXPECT_EQ(d.size(), QSize(403, 270));
    };
    comandos->Accion("acAcerca")->trigger();
    EXPECT_EQ(preguntas.dialogos, QStringList{"Acerca de Ovira DM"});
    EXPECT_EQ(version, "Versión: 1.0.0");
    EXPECT_TRUE(base.startsWith("Base de datos: "));
    EXPECT_TRUE(memo.startsWith("Diseñado por  = "));
    EXPECT_TRUE(memo.contains("\nNombre original = OviraDMW"));
}

}  // namespace
}  // namespace ovira::test

namespace ovira::test {
namespace {

// The drawn logo shows its texts whole at every size: no pure white text
// pixel on its left or right edge.
TEST(Logo, TextsAreWholeAtEverySize)
{
    for (int lado : {48, 64, 120, 256}) {
        const QImage img = Logo(QSize(lado, lado)).toImage();
        int blancos = 0;
        for (int y = 0; y < lado; ++y)
            for (int x : {0, 1, lado - 2, lado - 1})
                if (img.pixelColor(x, y) == QColor(Qt::white)) ++blancos;
        EXPECT_EQ(blancos, 0) << lado;
    }
}

}  // namespace
}  // namespace ovira::test
