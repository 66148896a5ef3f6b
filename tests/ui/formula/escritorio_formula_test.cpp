// The road of a formula in the running program on the sample database: the
// start-up opens the file and the group window, a double click on a formula
// opens its editor, F9 solves it, a report is written and read back, and
// closing with "No Guardar" leaves the stored formula as it was.
#include "tests/app/escritorio.h"

#include "reports/marco.h"
#include "tests/xls/lector.h"
#include "ui/formula/for_dm.h"
#include "ui/formula/limites_formula.h"
#include "store/valores_sql.h"
#include "ui/formula/marca_sin_formular.h"
#include "ui/formula/reportes_formula.h"
#include "ui/library/consulta.h"
#include "ui/library/fgrupo.h"
#include "ui/library/grid.h"
#include "ui/library/modelo_grupos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QSqlRecord>
#include <QTest>

namespace ovira::test {
namespace {

const QString kFormula = QStringLiteral("Vaca en lactancia 35 L");

class FormulaEnEscritorio : public Escritorio {
protected:
    void SetUp() override
    {
        qputenv("OVIRA_NO_OPEN", "1");
        Escritorio::SetUp();
        comandos->RegistrarVentana(TdmDM::vFormula, [](TdmOVD& d) { return new TfForDM(d); });
        InstalarReportesFormula();
        base = carpeta + "OVIRADM.OVD";
        ASSERT_TRUE(QFile::copy(QStringLiteral(OVIRA_DEMO_DB), base));
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
        reportes = carpeta + "reportes";
        QDir().mkpath(reportes);
        SetCarpetaReportes(reportes);
    }
    void TearDown() override
    {
        SetCarpetaReportes({});
        Escritorio::TearDown();
    }
    // The stored formula: its row and its limit lines.
    QList<QVariantList> Guardada(int f)
    {
        QList<QVariantList> filas;
        for (const char* sql : {"SELECT Nombre, IdG, Consumo, Fecha, Valor, UseCons, ValorPrev FROM Formulas WHERE Id = ?",
                                "SELECT IdI, \"Min\", \"Max\", Resul, Usar FROM RIns WHERE IdF = ? ORDER BY IdI",
                                "SELECT IdN, \"Min\", \"Max\", Resul, Usar FROM RNut WHERE IdF = ? ORDER BY IdN"}) {
            QSqlQuery q = dm->Sql(QString::fromLatin1(sql), {f});
            while (q.next()) {
                QVariantList fila;
                for (int c = 0; c < q.record().count(); ++c) fila << q.value(c);
                filas << fila;
            }
        }
        return filas;
    }
    QStringList Menus() const
    {
        QStringList m;
        for (QAction* a : principal->menuBar()->actions()) m << a->text();
        return m;
    }

    QString base, reportes;
};

TEST_F(FormulaEnEscritorio, AbrirFormularReportarYCerrarSinGuardar)
{
    // Start-up with the sample database as the start file.
    EscribirIni(("[Archivos]\nInicio=" + base + "\n").toStdString());
    Arrancar();
    Procesar();
    ASSERT_TRUE(dm->Conectado());
    EXPECT_EQ(principal->Panel(1)->text(), base);
    auto* grupos = qobject_cast<TfGrupo*>(comandos->Ventanas[TdmDM::vGrupos].data());
    ASSERT_NE(grupos, nullptr);
    EXPECT_TRUE(preguntas.avisos.isEmpty()) << preguntas.avisos.join("\n").toStdString();

    const int f = dm->Escalar("SELECT Id FROM Formulas WHERE Nombre = ?", {kFormula}).toInt();
    const int g = dm->Escalar("SELECT IdG FROM Formulas WHERE Id = ?", {f}).toInt();
    ASSERT_GT(f, 0);
    const QList<QVariantList> antes = Guardada(f);

    // Its group, then a double click on its row.
    int filaG = -1;
    for (int r = 0; r < grupos->tab->rowCount(); ++r)
        if (grupos->tab->Id(r) == g) filaG = r;
    ASSERT_GE(filaG, 0);
    grupos->dbg->IrA(filaG, 1);
    Procesar();
    grupos->pc->setCurrentIndex(0);
    Procesar();
    grupos->queF->LeerTodo();
    const int cNombre = grupos->queF->record().indexOf("Nombre");
    int filaF = -1;
    for (int r = 0; r < grupos->queF->rowCount(); ++r)
        if (grupos->queF->index(r, cNombre).data().toString() == kFormula) filaF = r;
    ASSERT_GE(filaF, 0);
    const QModelIndex celda = grupos->queF->index(filaF, cNombre);
    grupos->dbgF->scrollTo(celda);
    const QPoint punto = grupos->dbgF->visualRect(celda).center();
    QTest::mouseClick(grupos->dbgF->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(grupos->dbgF->viewport(), Qt::LeftButton, {}, punto);
    Procesar();

    QMdiSubWindow* sub = principal->Area()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* editor = qobject_cast<TfForDM*>(sub->widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(editor->windowTitle(), "Fórmula " + kFormula);
    EXPECT_EQ(editor->R.IdM, f);
    EXPECT_EQ(editor->R.IdG, g);
    EXPECT_EQ(Menus(), (QStringList{"&Sistema", "Edición", "&Fórmula", "&Ventana", "&Ayuda"}));
    EXPECT_GT(editor->ListaRI()->rowCount(), 1);
    EXPECT_GT(editor->ListaRN()->rowCount(), 1);

    // F9 solves: an optimum beeps and warns nothing.
    editor->GridRI()->setFocus();
    QTest::keyClick(editor->GridRI(), Qt::Key_F9);
    Procesar();
    ASSERT_NE(editor->Mix(), nullptr);
    EXPECT_TRUE(editor->Mix()->SolOpt);
    EXPECT_TRUE(preguntas.avisos.isEmpty()) << preguntas.avisos.join("\n").toStdString();
    EXPECT_FALSE(editor->GridRI()->isColumnHidden(TLimitesFormula::cResul));
    EXPECT_FALSE(editor->GridRI()->isColumnHidden(TLimitesFormula::cAF));
    EXPECT_FALSE(editor->GridRN()->isColumnHidden(TLimitesFormula::cResul));
    // Dry-matter results add up to 100, shown largest first.
    EXPECT_EQ(dm->Escalar("SELECT SUM(Resul) FROM TRI WHERE IdF = ? AND Usar > 0", {editor->R.tIdM}).toLongLong(), 1000000);
    double anterior = 1e9;
    for (int r = 0; r < editor->ListaRI()->rowCount(); ++r) {
        const double v = QLocale::c().toDouble(editor->ListaRI()->index(r, TLimitesFormula::cResul).data().toString());
        EXPECT_LE(v, anterior) << r;
        anterior = v;
    }
    // Every used limit is met: no line is below its minimum, above its
    // maximum or off its equality, and every used line has a state.
    for (const char* t : {"TRI", "TRN"}) {
        EXPECT_EQ(dm->Escalar(QString("SELECT COUNT(*) FROM %1 WHERE IdF = ? AND Usar BETWEEN 4 AND 6").arg(t), {editor->R.tIdM}).toInt(), 0) << t;
        EXPECT_EQ(dm->Escalar(QString("SELECT COUNT(*) FROM %1 WHERE IdF = ? AND Usar = 1").arg(t), {editor->R.tIdM}).toInt(), 0) << t;
    }
    // The sample file keeps this formula's solution: the same cost again.
    EXPECT_EQ(editor->Etiqueta("lbCosto")->text(), editor->Etiqueta("lbAnterior")->text());
    EXPECT_TRUE(editor->Etiqueta("lbDif")->isVisible());
    EXPECT_TRUE(editor->Etiqueta("lbDif")->text().startsWith("0.0000")) << editor->Etiqueta("lbDif")->text().toStdString();

    // "&Ver Solución" writes its workbook, which names the formula and its
    // ingredients.
    editor->Accion("acSol")->trigger();
    Procesar();
    const QStringList escritos = QDir(reportes).entryList({"Sol-*.xls"}, QDir::Files);
    ASSERT_EQ(escritos.size(), 1) << preguntas.avisos.join("; ").toStdString();
    std::vector<std::string> otras;
    const auto celdas = ValoresConXlrd((reportes + "/" + escritos[0]).toStdString(), &otras);
    ASSERT_FALSE(celdas.empty());
    QStringList textos;
    for (const auto& [clave, valor] : celdas) textos << QString::fromStdString(valor);
    const QString todo = textos.join("\n");
    EXPECT_TRUE(todo.contains(kFormula)) << todo.toStdString();
    QSqlQuery q = dm->Sql("SELECT Nombre FROM Ins, TRI WHERE TRI.IdI = Ins.Id AND IdF = ? AND Resul > 0", {editor->R.tIdM});
    int usados = 0;
    while (q.next()) {
        ++usados;
        EXPECT_TRUE(todo.contains(q.value(0).toString())) << q.value(0).toString().toStdString();
    }
    EXPECT_GT(usados, 1);

    // "No Guardar", then close: the stored formula is as it was and the group
    // window is asked to refresh.
    editor->Accion("acGuardar")->trigger();
    EXPECT_EQ(editor->Accion("acGuardar")->text(), "No Guardar");
    sub->close();
    Procesar();
    EXPECT_EQ(Hijas(), 1);
    EXPECT_EQ(Guardada(f), antes);
    EXPECT_EQ(Menus(), (QStringList{"&Sistema", "Edición", "&Ventana", "&Ayuda"}));
    EXPECT_TRUE(preguntas.avisos.isEmpty()) << preguntas.avisos.join("\n").toStdString();
}

// "Sistema" › "Salir" with an editor whose changes are not formulated asks
// as closing the editor does: "Cancelar" keeps the program, the file and
// the editor open; "Sí" formulates, saves limits and result together, and
// closes.
TEST_F(FormulaEnEscritorio, SalirAsksAboutAnEditorWithChangesNotFormulated)
{
    EscribirIni(("[Archivos]\nInicio=" + base + "\n").toStdString());
    Arrancar();
    Procesar();
    ASSERT_TRUE(dm->Conectado());
    const int f = dm->Escalar("SELECT Id FROM Formulas WHERE Nombre = ?", {kFormula}).toInt();
    TMezclaData m;
    m.IdM = f;
    m.IdG = dm->Escalar("SELECT IdG FROM Formulas WHERE Id = ?", {f}).toInt();
    m.Precio = dm->Escalar("SELECT Precio FROM Grupos WHERE Id = ?", {m.IdG}).toInt();
    auto* editor = qobject_cast<TfForDM*>(comandos->ShowForm(TdmDM::vFormula, f, m));
    ASSERT_NE(editor, nullptr);
    Procesar();
    const QList<QVariantList> antes = Guardada(f);
    const long long costo = dm->Escalar("SELECT Valor FROM Formulas WHERE Id = ?", {f}).toLongLong();
    editor->acMCExecute();
    // The largest ingredient out of the ration.
    editor->GridRI()->IrA(0, TLimitesFormula::cNombre);
    const int quitado = editor->ListaRI()->Clave(editor->GridRI()->FilaActual());
    ASSERT_GT(LeerMoneda(editor->ListaRI()->Crudo(editor->GridRI()->FilaActual(), TLimitesFormula::cResul)), Currency());
    editor->CeldaClic(0, 0);
    ASSERT_TRUE(editor->SinFormular());

    preguntas.decisiones = {TDecision::Cancelar};
    comandos->Accion("FileExit1")->trigger();
    Procesar();
    EXPECT_EQ(preguntas.preguntas.size(), 1);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(dm->Conectado());
    EXPECT_EQ(Hijas(), 2);
    EXPECT_EQ(Guardada(f), antes);

    preguntas.decisiones = {TDecision::Si};
    principal->close();
    Procesar();
    EXPECT_FALSE(dm->Conectado());
    EXPECT_EQ(preguntas.preguntas.size(), 2);
    ASSERT_TRUE(dm->AbrirOV4(base));
    EXPECT_EQ(dm->Escalar("SELECT Usar FROM RIns WHERE IdF = ? AND IdI = ?", {f, quitado}).toInt(), 0);
    EXPECT_EQ(dm->Escalar("SELECT SUM(Resul) FROM RIns WHERE IdF = ? AND Usar > 0", {f}).toLongLong(), 1000000);
    EXPECT_GT(dm->Escalar("SELECT Valor FROM Formulas WHERE Id = ?", {f}).toLongLong(), costo) << "solved without it";
}

}  // namespace
}  // namespace ovira::test
