// The user guide: F1 opens the topic of the window in use, in the language
// the program speaks; "Contenido" its first page, "Buscar tópico" its index;
// and every page and anchor the program opens is there in the three languages,
// with every link between the pages leading somewhere.
#include "tests/app/escritorio.h"

#include "app/ayuda.h"
#include "core/idioma.h"
#include "ui/formula/for_dm.h"
#include "ui/library/grid.h"
#include "ui/mix/fmm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

namespace ovira::test {
namespace {

const QString kGuia = QStringLiteral(OVIRA_AYUDA_DIR);
const QStringList kIdiomas{"es", "en", "pt_BR"};

QUrl Pagina(const QString& idioma, const QString& tema)
{
    const qsizetype marca = tema.indexOf('#');
    QUrl u = QUrl::fromLocalFile(kGuia + "/" + idioma + "/" + (marca < 0 ? tema : tema.left(marca)));
    if (marca >= 0) u.setFragment(tema.mid(marca + 1));
    return u;
}

// The program's windows over a copy of the sample database, its language
// installed as at start; the guide's pages are seen, not opened.
class AyudaEnEscritorio : public Escritorio {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        if (principal) Escritorio::TearDown();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(localeAntes_);
        setenv("LANGUAGE", "es", 1);
        InstalarIdioma(*QCoreApplication::instance(), QStringLiteral(OVIRA_QM_DIR), dir.ruta().string());
    }
    void Iniciar(const char* idioma)
    {
        localeAntes_ = QLocale();
        setenv("LANGUAGE", idioma, 1);
        InstalarIdioma(*QCoreApplication::instance(), QStringLiteral(OVIRA_QM_DIR), dir.ruta().string());
        Escritorio::SetUp();
        comandos->RegistrarVentana(TdmDM::vFormula, [](TdmOVD& d) { return new TfForDM(d); });
        comandos->RegistrarVentana(TdmDM::vMezcla, [](TdmOVD& d) { return new TfMM(d); });
        comandos->Ayuda().Carpeta = kGuia;
        comandos->Ayuda().Abridor = [this](const QUrl& u) {
            pedidas << u;
            return true;
        };
        const QString base = carpeta + "OVIRADM.OVD";
        ASSERT_TRUE(QFile::copy(QStringLiteral(OVIRA_DEMO_DB), base));
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
        Listo(base);
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    }
    TfForDM* AbrirFormula()
    {
        // As the group window asks for it: the formula and its group.
        TMezclaData formula;
        formula.IdM = dm->Escalar("SELECT Id FROM Formulas WHERE Nombre = 'Vaca en lactancia 35 L'").toInt();
        formula.IdG = dm->Escalar("SELECT IdG FROM Formulas WHERE Id = ?", {formula.IdM}).toInt();
        auto* editor = qobject_cast<TfForDM*>(comandos->ShowForm(TdmDM::vFormula, formula.IdM, formula));
        Procesar();
        return editor;
    }
    // F1 on the widget that has the focus in the active window.
    void F1()
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : principal.get(), Qt::Key_F1);
        Procesar();
    }
    QAction* ItemAyuda(const QString& texto)
    {
        for (QAction* m : principal->menuBar()->actions())
            if (m->menu() && m->text() == QStringLiteral("&Ayuda"))
                for (QAction* a : m->menu()->actions())
                    if (a->text() == texto) return a;
        return nullptr;
    }

    QList<QUrl> pedidas;
    QLocale localeAntes_;
};

class F1EnIdioma : public AyudaEnEscritorio, public ::testing::WithParamInterface<const char*> {};

TEST_P(F1EnIdioma, OpensTheFormulaEditorsTopicInTheProgramsLanguage)
{
    Iniciar(GetParam());
    TfForDM* editor = AbrirFormula();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(principal->Area()->activeSubWindow()->widget(), editor);
    editor->GridRI()->setFocus();
    F1();
    EXPECT_EQ(pedidas, QList<QUrl>{Pagina(GetParam(), "formula.html")});
    EXPECT_TRUE(preguntas.avisos.isEmpty()) << preguntas.avisos.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, F1EnIdioma, ::testing::Values("es", "en", "pt_BR"));

TEST_F(AyudaEnEscritorio, ContentsOpensTheFirstPageAndTopicSearchTheIndex)
{
    Iniciar("es");
    // Enabled from the start, before any window: the guide needs no file.
    QAction* contenido = ItemAyuda("&Contenido");
    QAction* buscar = ItemAyuda("&Buscar tópico");
    ASSERT_NE(contenido, nullptr);
    ASSERT_NE(buscar, nullptr);
    EXPECT_TRUE(contenido->isEnabled());
    EXPECT_TRUE(buscar->isEnabled());
    AbrirFormula();
    contenido->trigger();
    buscar->trigger();
    EXPECT_EQ(pedidas, (QList<QUrl>{Pagina("es", "index.html"), Pagina("es", "indice.html")}));
}

// Each window's topic: F1 with the window active (MDI windows) or with the
// dialog in front (modal dialogs, which the main window's shortcut misses).
TEST_F(AyudaEnEscritorio, EachWindowOpensItsOwnTopic)
{
    Iniciar("en");
    comandos->CerrarVentanas();
    Procesar();
    F1();  // no window: the first page
    comandos->ShowForm(TdmDM::vGrupos, 0);
    Procesar();
    F1();
    comandos->Accion("acIns")->trigger();
    Procesar();
    F1();
    comandos->Accion("acNut")->trigger();
    Procesar();
    F1();
    QSqlQuery m = dm->Sql("SELECT Id, IdG FROM Mezclas ORDER BY Id LIMIT 1");
    ASSERT_TRUE(m.next());
    TMezclaData mezcla;
    mezcla.IdM = m.value(0).toInt();
    mezcla.IdG = m.value(1).toInt();
    m.finish();
    ASSERT_NE(comandos->MostrarMezcla(mezcla.IdM, mezcla), nullptr);
    Procesar();
    F1();

    TfForDM* editor = AbrirFormula();
    ASSERT_NE(editor, nullptr);
    // The requirements dialog is modal: F1 reaches it, not the main window.
    preguntas.manejadores.push_back([](QDialog& d) {
        d.setModal(true);
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F1);
        d.hide();
        return false;
    });
    editor->Accion("acRequerimientos")->trigger();
    // A short price sweep of the first ingredient opens its window in the frame.
    preguntas.manejadores.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>("edDesde")->setText("0.1");
        d.findChild<QLineEdit*>("edHasta")->setText("1");
        d.findChild<QSpinBox*>("spPasos")->setValue(3);
        return true;
    });
    editor->Accion("acBarrido")->trigger();
    Procesar();
    ASSERT_EQ(principal->Area()->activeSubWindow()->widget()->objectName(), "fBarrido")
        << preguntas.avisos.join('|').toStdString();
    F1();

    const QStringList temas{"index.html",      "grupos.html",         "insumos.html", "nutrientes.html",
                            "mezclas.html",    "requerimientos.html", "barridos.html"};
    QStringList esperadas, vistas;
    for (const QString& t : temas) esperadas << Pagina("en", t).toString();
    for (const QUrl& u : pedidas) vistas << u.toString();
    EXPECT_EQ(vistas.join('\n').toStdString(), esperadas.join('\n').toStdString());
}

// A missing page in the language falls back to Spanish; no guide at all is
// said in a box, and nothing is opened.
TEST_F(AyudaEnEscritorio, MissingPagesFallBackToSpanishOrAreSaid)
{
    CarpetaTemporal guia;
    const QString g = QString::fromStdString(guia.ruta().string());
    QDir(g).mkpath("es");
    QDir(g).mkpath("en");
    for (const char* p : {"es/index.html", "es/formula.html", "en/index.html"}) {
        QFile f(g + "/" + p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TPreguntasPrueba respuestas;
    TAyuda ayuda;
    ayuda.Carpeta = g;
    ayuda.Idioma = "en";
    QList<QUrl> abiertas;
    ayuda.Abridor = [&](const QUrl& u) {
        abiertas << u;
        return true;
    };
    EXPECT_EQ(ayuda.Url("index.html"), QUrl::fromLocalFile(g + "/en/index.html"));
    QUrl conAncla = QUrl::fromLocalFile(g + "/es/formula.html");
    conAncla.setFragment("agregar");
    EXPECT_EQ(ayuda.Url("formula.html#agregar"), conAncla);
    EXPECT_TRUE(ayuda.Url("mezclas.html").isEmpty());
    ayuda.Abrir("mezclas.html");
    EXPECT_TRUE(abiertas.isEmpty());
    ASSERT_EQ(respuestas.avisos.size(), 1);
    EXPECT_TRUE(respuestas.avisos[0].startsWith("No se encontró la ayuda del programa en ")) << respuestas.avisos[0].toStdString();
    // A browser that cannot be started is said too.
    ayuda.Abridor = [](const QUrl&) { return false; };
    ayuda.Abrir("index.html");
    ASSERT_EQ(respuestas.avisos.size(), 2);
    EXPECT_TRUE(respuestas.avisos[1].startsWith("No se pudo abrir la ayuda en el navegador: ")) << respuestas.avisos[1].toStdString();
}

// The ids and the local links of a page.
struct PaginaLeida {
    QStringList ids;
    QStringList enlaces;  // href and src that are not absolute URLs
};
PaginaLeida Leer(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QString html = QString::fromUtf8(f.readAll());
    PaginaLeida p;
    static const QRegularExpression id(QStringLiteral("\\sid=\"([^\"]+)\""));
    static const QRegularExpression enlace(QStringLiteral("\\s(?:href|src)=\"([^\"]+)\""));
    for (auto m = id.globalMatch(html); m.hasNext();) p.ids << m.next().captured(1);
    for (auto m = enlace.globalMatch(html); m.hasNext();) {
        const QString e = m.next().captured(1);
        if (!e.contains(QStringLiteral("://")) && !e.startsWith(QStringLiteral("mailto:"))) p.enlaces << e;
    }
    return p;
}

TEST(GuiaDelUsuario, EveryTopicTheProgramOpensIsThereInTheThreeLanguages)
{
    ASSERT_GE(TemasAyuda().size(), 10);
    for (const QString& idioma : kIdiomas)
        for (const QString& tema : TemasAyuda()) {
            const QString pagina = tema.section('#', 0, 0), ancla = tema.section('#', 1);
            const QString ruta = kGuia + "/" + idioma + "/" + pagina;
            ASSERT_TRUE(QFileInfo(ruta).isFile()) << ruta.toStdString();
            if (!ancla.isEmpty()) {
                EXPECT_TRUE(Leer(ruta).ids.contains(ancla)) << ruta.toStdString() << "#" << ancla.toStdString();
            }
        }
}

TEST(GuiaDelUsuario, TheLanguagesHoldTheSamePagesAndEveryLinkLeadsSomewhere)
{
    QStringList paginasEs;
    for (const QString& idioma : kIdiomas) {
        const QDir d(kGuia + "/" + idioma);
        const QStringList paginas = d.entryList({"*.html"}, QDir::Files, QDir::Name);
        if (idioma == "es") paginasEs = paginas;
        EXPECT_EQ(paginas, paginasEs) << idioma.toStdString();
        for (const QString& p : paginas) {
            const PaginaLeida leida = Leer(d.filePath(p));
            EXPECT_EQ(leida.ids.size(), QSet<QString>(leida.ids.begin(), leida.ids.end()).size()) << p.toStdString();
            for (const QString& e : leida.enlaces) {
                const QString archivo = e.section('#', 0, 0), ancla = e.section('#', 1);
                const QString destino = archivo.isEmpty() ? d.filePath(p) : QDir::cleanPath(d.filePath(archivo));
                EXPECT_TRUE(destino.startsWith(kGuia + "/")) << p.toStdString() << ": " << e.toStdString();
                ASSERT_TRUE(QFileInfo(destino).isFile()) << idioma.toStdString() << "/" << p.toStdString() << ": " << e.toStdString();
                if (!ancla.isEmpty()) {
                    EXPECT_TRUE(Leer(destino).ids.contains(ancla))
                        << idioma.toStdString() << "/" << p.toStdString() << ": " << e.toStdString();
                }
            }
        }
    }
    EXPECT_GE(paginasEs.size(), 10);
}

}  // namespace
}  // namespace ovira::test
