// The formula editor's "Cómo hacerla posible": after a solve that cannot
// meet the formula, the repairs beside the designed warning; "Aplicar"
// writes the new limit into the working copy and solves again.
#include "tests/ui/formula/base_formula.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace ovira;
using namespace ovira::test;
using L = TLimitesFormula;

TEST_F(BaseFormula, AnImpossibleFormulaOffersRepairsAndAplicarMeetsIt)
{
    LimiteI(pasto, 0, 100);
    LimiteI(grano, 0, 100);
    LimiteN(proteina, 30, 0);  // the grain alone has 20
    Abrir();
    w->acMCExecute();
    ASSERT_FALSE(w->Mix()->SolOpt);
    ASSERT_EQ(resp.avisos.size(), 1);  // the designed warning stays
    QDialog* d = w->Reparacion();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Cómo hacerla posible"));
    auto* tabla = d->findChild<QTableWidget*>(QStringLiteral("tablaReparaciones"));
    ASSERT_TRUE(tabla);
    ASSERT_EQ(tabla->rowCount(), 2);  // the single repair and the combined one
    EXPECT_TRUE(tabla->item(0, 0)->text().startsWith(QStringLiteral("Bajar la mínima de Proteína de 30")))
        << tabla->item(0, 0)->text().toStdString();
    EXPECT_TRUE(tabla->item(0, 0)->text().contains(QStringLiteral(" a 20")));

    auto* aplicar = d->findChild<QPushButton*>(QStringLiteral("aplicar0"));
    ASSERT_TRUE(aplicar);
    EXPECT_EQ(aplicar->text(), QStringLiteral("Aplicar"));
    aplicar->click();
    ASSERT_TRUE(w->Mix());
    EXPECT_TRUE(w->Mix()->SolOpt) << w->Mix()->ErrorStr;
    EXPECT_EQ(resp.avisos.size(), 1);  // no new warning
    EXPECT_FALSE(w->Reparacion());
    EXPECT_EQ(Dinero("SELECT \"Min\" FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}), 20.0);
    // The stored formula is untouched until the working copy is saved.
    EXPECT_EQ(Dinero("SELECT \"Min\" FROM RNut WHERE IdF = ? AND IdN = ?", {f, proteina}), 30.0);
}

TEST_F(BaseFormula, AFirmLineIsNeverOfferedForRepair)
{
    LimiteI(pasto, 0, 100);
    LimiteI(grano, 0, 100);
    LimiteN(proteina, 30, 0);
    Abrir();
    // "Línea firme" in the line's pop-up menu: a lock before its name.
    Ir(1, "Proteína");
    QAction* firme = w->Accion("acFirmeRN");
    ASSERT_TRUE(firme);
    EXPECT_FALSE(firme->isChecked());
    firme->trigger();
    EXPECT_EQ(Entero("SELECT Firme FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}), 1);
    EXPECT_EQ(Columna(1, L::cNombre), QStringList{QStringLiteral("\U0001F512 Proteína")});
    Ir(1, "\U0001F512 Proteína");
    EXPECT_TRUE(firme->isChecked());
    w->acMCExecute();
    ASSERT_FALSE(w->Mix()->SolOpt);
    ASSERT_TRUE(w->Reparacion());
    auto* tabla = w->Reparacion()->findChild<QTableWidget*>(QStringLiteral("tablaReparaciones"));
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->rowCount(), 0);
    // Unmarked, it is offered again.
    firme->trigger();
    EXPECT_EQ(Entero("SELECT Firme FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}), 0);
    w->acMCExecute();
    ASSERT_TRUE(w->Reparacion());
    EXPECT_EQ(w->Reparacion()->findChild<QTableWidget*>(QStringLiteral("tablaReparaciones"))->rowCount(), 2);
}

// The limit dialog shows whether the line is firm and changes it with its
// limits, in one write; the dialog of a new line has no such box.
TEST_F(BaseFormula, TheLimitDialogMarksALineFirm)
{
    LimiteN(proteina, 10, 20);
    Abrir();
    Ir(1, "Proteína");
    bool visible = false, marcada = true;
    resp.manejadores = {[&](QDialog& d) {
        auto* firme = d.findChild<QCheckBox*>("chFirme");
        visible = firme && !firme->isHidden();
        marcada = firme && firme->isChecked();
        if (firme) firme->setChecked(true);
        d.findChild<QLineEdit*>("edMin")->setText("12");
        return true;
    }};
    w->EditarRN();
    EXPECT_TRUE(visible);
    EXPECT_FALSE(marcada);
    EXPECT_EQ(Filas("SELECT \"Min\", Firme FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}),
              (QList<QVariantList>{{120000, 1}}));
    EXPECT_EQ(Columna(1, L::cNombre), QStringList{QStringLiteral("\U0001F512 Proteína")});
    // Opened again it shows the mark; cleared, the line gives way again.
    Ir(1, "\U0001F512 Proteína");
    resp.manejadores = {[&](QDialog& d) {
        auto* firme = d.findChild<QCheckBox*>("chFirme");
        marcada = firme && firme->isChecked();
        if (firme) firme->setChecked(false);
        return true;
    }};
    w->EditarRN();
    EXPECT_TRUE(marcada);
    EXPECT_EQ(Entero("SELECT Firme FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}), 0);
    // Cancelled, nothing changes.
    Ir(1, "Proteína");
    resp.manejadores = {[&](QDialog& d) {
        if (auto* firme = d.findChild<QCheckBox*>("chFirme")) firme->setChecked(true);
        return false;
    }};
    w->EditarRN();
    EXPECT_EQ(Entero("SELECT Firme FROM TRN WHERE IdF = ? AND IdN = ?", {w->R.tIdM, proteina}), 0);
}
