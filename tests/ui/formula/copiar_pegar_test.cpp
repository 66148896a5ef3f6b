// Copy and paste of the limit grids of the formula editor.
#include "tests/ui/formula/base_formula.h"

#include "ui/library/portapapeles.h"

#include <QApplication>
#include <QClipboard>

using namespace ovira;
using namespace ovira::test;

TEST_F(BaseFormula, CopyWritesTheShownLimitColumns)
{
    LimiteI(pasto, 12.5, 60);
    LimiteI(grano, 0, 100);
    LimiteN(proteina, 14, 0);
    Abrir();
    w->GridRI()->clearSelection();
    w->RInsCopy();  // nothing marked: the title line only
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Insumo\tPrecio\tR. Mínima\tR. Máxima\t\r\n");
    SelectAllGrid(*w->GridRI());
    w->RInsCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Insumo\tPrecio\tR. Mínima\tR. Máxima\t\r\nGrano\t0.27\t0\t100\t\r\nPasto\t0.03\t12.5\t60\t\r\n");
    EXPECT_FALSE(w->GridRI()->isColumnHidden(TLimitesFormula::cUsar));  // shown again

    w->acMCExecute();
    SelectAllGrid(*w->GridRN());
    w->RNutCopy();
    const QString rn = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(rn.startsWith("Nutriente\tUnidad\tR. Mínima\tResultado\tR. Máxima\t\r\nProteína\t%\t14\t")) << rn.toStdString();
    SelectAllGrid(*w->GridRI());
    w->RInsCopy();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Insumo\tPrecio\tR. Mínima\tResultado\tR. Máxima\tB. Fresca%\t\r\n"))
        << QGuiApplication::clipboard()->text().toStdString();
    // Pasted back, the limits are as they were.
    const auto antes = Filas("SELECT IdI, \"Min\", \"Max\" FROM TRI WHERE IdF = ? ORDER BY IdI", {w->R.tIdM});
    w->RInsPaste();
    EXPECT_EQ(Filas("SELECT IdI, \"Min\", \"Max\" FROM TRI WHERE IdF = ? ORDER BY IdI", {w->R.tIdM}), antes);
    SelectAllGrid(*w->GridRN());
    w->RNutCopy();
    w->RNutPaste();
    EXPECT_EQ(Filas("SELECT IdN, \"Min\", \"Max\" FROM TRN WHERE IdF = ?", {w->R.tIdM}), (QList<QVariantList>{{proteina, 140000, QVariant()}}));
}

// In weight mode the grid shows kilograms of the amount formulated: copy
// writes them, with the price, as shown; paste takes them back as weights.
TEST_F(BaseFormula, WeightModeCopiesWhatIsShown)
{
    LimiteI(pasto, 12.5, 60);
    LimiteI(grano, 0, 100);
    dm.Sql("UPDATE Formulas SET UseCons = 1, Consumo = ? WHERE Id = ?", {Moneda(C(20)), f});
    Abrir();
    w->acMCExecute();
    SelectAllGrid(*w->GridRI());
    w->RInsCopy();
    const QString t = QGuiApplication::clipboard()->text();
    const QStringList lineas = t.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 3) << t.toStdString();
    EXPECT_EQ(lineas[0], "Insumo\tPrecio\tR. Mínima\tResultado\tR. Máxima\tB. Fresca%\t");
    // Shown as the grid shows it, field by field (kilograms; as fed in per cent).
    for (int r = 0; r < 2; ++r) {
        const QStringList campos = lineas[r + 1].split('\t');
        const QString nombre = w->ListaRI()->index(r, TLimitesFormula::cNombre).data().toString();
        EXPECT_EQ(campos[0], nombre);
        for (int c = TLimitesFormula::cValor; c <= TLimitesFormula::cAF; ++c)
            EXPECT_DOUBLE_EQ(campos[c - 2].toDouble(), w->ListaRI()->index(r, c).data().toString().toDouble())
                << nombre.toStdString() << " " << c;
    }
    EXPECT_TRUE(lineas.filter("Pasto\t0.03\t2.5\t").size() == 1) << t.toStdString();  // 12.5 % of 20 kg
    // Pasted into the same grid, the limits stay as they were.
    const auto antes = Filas("SELECT IdI, \"Min\", \"Max\" FROM TRI WHERE IdF = ? ORDER BY IdI", {w->R.tIdM});
    w->RInsPaste();
    EXPECT_EQ(Filas("SELECT IdI, \"Min\", \"Max\" FROM TRI WHERE IdF = ? ORDER BY IdI", {w->R.tIdM}), antes);
    // A weight typed elsewhere: 4 kg of 20 is 20 %.
    QGuiApplication::clipboard()->setText("Insumo\tPrecio\tR. Mínima\tR. Máxima\r\nGrano\t0.27\t4\t10\r\n");
    w->RInsPaste();
    EXPECT_EQ(Filas("SELECT \"Min\", \"Max\" FROM TRI WHERE IdF = ? AND IdI = ?", {w->R.tIdM, grano}),
              (QList<QVariantList>{{200000, 500000}}));
}

TEST_F(BaseFormula, PasteEditsAddsAndSkipsLimitLines)
{
    LimiteI(pasto, 10, 60);
    LimiteN(proteina, 10, 20);
    Abrir();
    // Ingredients: a title with the result column takes the maximum from column 3;
    // an empty maximum or an unknown name skips the line.
    QGuiApplication::clipboard()->setText(
        "Insumo\tR. Mínima\tResultado\tR. Máxima\t\r\nPasto\t5\t33\t50\t\r\nGrano\t1\t2\t90\t\r\nHarina\t1\t2\t\t\r\nNadie\t1\t2\t3\t\r\n");
    w->RInsPaste();
    EXPECT_EQ(Filas("SELECT IdI, \"Min\", \"Max\", Usar FROM TRI WHERE IdF = ? ORDER BY IdI", {w->R.tIdM}),
              (QList<QVariantList>{{pasto, 50000, 500000, 1}, {grano, 10000, 900000, 1}}));
    EXPECT_EQ(Columna(0, TLimitesFormula::cNombre).size(), 2);
    // Nutrients without a title: maximum in column 2; empty reads as 0.
    QGuiApplication::clipboard()->setText("Proteína\t12\t\t\r\nEnergía\t2\tx\t\r\nEnergía\t2.5\t3\r\n");
    w->RNutPaste();
    EXPECT_EQ(Filas("SELECT IdN, \"Min\", \"Max\" FROM TRN WHERE IdF = ? ORDER BY IdN", {w->R.tIdM}),
              (QList<QVariantList>{{proteina, 120000, QVariant()}, {energia, 25000, 30000}}));  // empty maximum: none
    // Text without tabs changes nothing.
    QGuiApplication::clipboard()->setText("Pasto\r\nGrano\r\n");
    w->RInsPaste();
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM TRI WHERE IdF = ?", {w->R.tIdM}), 2);
}

// A pasted limit that reads two ways ("1.000": a thousand, or one) is not
// stored either way: the other lines are, and the user is told which line
// was left out and how its number could be read.
TEST_F(BaseFormula, PastedLimitsThatReadTwoWaysAreLeftOutAndTold)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Abrir();
    QGuiApplication::clipboard()->setText("Insumo\tR. Mínima\tR. Máxima\t\r\nPasto\t1.000\t50\t\r\nGrano\t2,5\t1.000,5\t\r\n");
    w->RInsPaste();
    EXPECT_EQ(Filas("SELECT IdI, \"Min\", \"Max\" FROM TRI WHERE IdF = ?", {w->R.tIdM}),
              (QList<QVariantList>{{grano, 25000, 10005000}}));
    EXPECT_EQ(resp.avisos, QStringList{"No se pegaron estas líneas:\nLínea 2 (Pasto): «1.000» es ambiguo: puede ser 1000 (si «.» "
                                       "separa los miles) o 1 (si «.» separa los decimales). Escriba 1000 o 1."});
    w->close();
    QLocale::setDefault(antes);
}
