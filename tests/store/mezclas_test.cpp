#include "tests/store/archivo_abierto.h"

using namespace ovira;
using namespace ovira::test;

namespace {
class Mezclas : public ArchivoAbierto {
protected:
    void SetUp() override
    {
        ArchivoAbierto::SetUp();
        LlenarBiblioteca();
        m = dm.NuevaMezcla("Mezcla", grupo);
    }
    void Recalcular()
    {
        dm.CalcularSumaMS(m);
        dm.CalcularPercMS(m);
    }
    QVariantList Linea(int idI) { return Filas("SELECT Valor, ValorMS, Costo, Perc, PercMS, Usar FROM MIns WHERE IdM = ? AND IdI = ?", {m, idI}).value(0); }
    QVariantList Cabecera() { return Filas("SELECT Valor, SumaMS, Costo FROM Mezclas WHERE Id = ?", {m}).value(0); }
    int m = 0;
};
}  // namespace

TEST_F(Mezclas, WorkedExample)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    dm.NuevaMIMS(m, heno, 1, C(40));
    EXPECT_EQ(Linea(maiz), (QVariantList{600000, 540000, 1200000, QVariant(), 0, 1}));
    EXPECT_EQ(Linea(heno), (QVariantList{400000, 120000, 400000, QVariant(), 0, 1}));
    Recalcular();
    EXPECT_EQ(Cabecera(), (QVariantList{1000000, 660000, 1600000}));
    EXPECT_EQ(Linea(maiz).mid(3, 2), (QVariantList{600000, 818182}));
    EXPECT_EQ(Linea(heno).mid(3, 2), (QVariantList{400000, 181818}));
    dm.AddNutsATabla(m, grupo);
    dm.CalculaCNMezclaMS(m, proteina);
    EXPECT_EQ(Filas("SELECT Nombre, Unidad, Valor FROM DET WHERE IdM = ? AND IdN = ?", {m, proteina}),
              (QList<QVariantList>{{"Proteína", "%", 118182}}));
}

TEST_F(Mezclas, DryMatterUsesTheAmountRoundedToTwoDecimals)
{
    dm.NuevaMIMS(m, maiz, 1, C(12.3456));
    EXPECT_EQ(Linea(maiz).mid(0, 3), (QVariantList{123456, 1235 * 90, 246912}));  // 0.1235 x 90; 12.3456 x 2
    dm.EditarMIMS(m, maiz, C(12.3456), C(3));
    EXPECT_EQ(Linea(maiz).mid(0, 3), (QVariantList{123456, 1235 * 90, 370368}));
}

TEST_F(Mezclas, MissingPriceOrDryMatterGivesNull)
{
    const int sinNada = dm.NuevoInsumo("Sal");
    dm.NuevaMIMS(m, sinNada, 1, C(1));
    EXPECT_EQ(Linea(sinNada).mid(0, 3), (QVariantList{10000, QVariant(), QVariant()}));
    dm.ActualizarMezcla(m, 1);
    EXPECT_EQ(Linea(sinNada).mid(0, 3), (QVariantList{10000, QVariant(), QVariant()}));
    dm.EditarMIMS(m, sinNada, C(2), C(5));
    EXPECT_EQ(Linea(sinNada).mid(0, 3), (QVariantList{20000, QVariant(), 100000}));
}

TEST_F(Mezclas, RefreshFollowsTheLibrary)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    dm.CambiarValor(maiz, 1, C(2.5));
    dm.CambiarValor(maiz, dm.MS, C(88));
    dm.SeleccionarMI(m, maiz);  // unselected lines are refreshed too
    dm.ActualizarMezcla(m, 1);
    EXPECT_EQ(Linea(maiz).mid(0, 3), (QVariantList{600000, 528000, 1500000}));
}

TEST_F(Mezclas, UnselectingEveryLineGivesNullTotalsAndKeepsPerCents)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    dm.NuevaMIMS(m, heno, 1, C(40));
    Recalcular();
    dm.SeleccionarMI(m, maiz);
    dm.SeleccionarMI(m, heno);
    Recalcular();
    EXPECT_EQ(Cabecera(), (QVariantList{QVariant(), QVariant(), QVariant()}));
    EXPECT_EQ(Linea(maiz).mid(3, 3), (QVariantList{600000, 818182, 0}));
    dm.SeleccionarMI(m, maiz);
    EXPECT_EQ(Linea(maiz)[5], 1);
}

TEST_F(Mezclas, ZeroTotalsGiveNullPerCents)
{
    dm.NuevaMIMS(m, maiz, 1, C(0));
    EXPECT_NO_THROW(Recalcular());
    EXPECT_EQ(Linea(maiz).mid(3, 2), (QVariantList{QVariant(), QVariant()}));
}

TEST_F(Mezclas, ScalingTouchesSelectedLinesOnly)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    dm.NuevaMIMS(m, heno, 1, C(40));
    dm.SeleccionarMI(m, heno);
    dm.LlevarATotalMS(m, 2.0f);
    EXPECT_EQ(Linea(maiz).mid(0, 3), (QVariantList{1200000, 1080000, 2400000}));
    EXPECT_EQ(Linea(heno).mid(0, 3), (QVariantList{400000, 120000, 400000}));
}

TEST_F(Mezclas, MixFromASolvedWorkingCopy)
{
    const int f = dm.NuevaFormula("F", grupo);
    const int t = dm.GeneraFormulaTemporal(f);
    const int soya = dm.NuevoInsumo("Soya");
    for (int i : {maiz, heno, soya}) dm.NuevaRI(t, i, C(0), C(100));
    dm.EditarRISolDM(t, maiz, 3, C(75), C(50));
    dm.EditarRISolDM(t, heno, 3, C(25), C(50));
    dm.EditarRISolDM(t, soya, 2, C(0), C(0));
    const int nueva = dm.CrearMezcla(t, grupo, 1, "Desde fórmula");
    EXPECT_EQ(Filas("SELECT Nombre, IdG FROM Mezclas WHERE Id = ?", {nueva}), (QList<QVariantList>{{"Desde fórmula", grupo}}));
    // The mix's amounts are as fed: the formula's as-fed percentages.
    EXPECT_EQ(Filas("SELECT IdI, Valor, Usar, Perc FROM MIns WHERE IdM = ? ORDER BY IdI", {nueva}),
              (QList<QVariantList>{{maiz, 500000, 1, QVariant()}, {heno, 500000, 1, QVariant()}}));
}

TEST_F(Mezclas, CopyAndDelete)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    Recalcular();
    const int c = dm.CopiarMezcla(m);
    EXPECT_EQ(Filas("SELECT Nombre, IdG, Valor FROM Mezclas WHERE Id = ?", {c}), (QList<QVariantList>{{"Mezcla", grupo, 600000}}));
    EXPECT_EQ(Filas("SELECT Valor, Perc, ValorMS, PercMS FROM MIns WHERE IdM = ?", {c}), (QList<QVariantList>{{600000, 1000000, 0, 0}}));
    EXPECT_THROW(dm.NuevaMIMS(c, maiz, 1, C(1)), EErrorBD) << "one line per ingredient";
    dm.EliminarMI(c, maiz);
    EXPECT_EQ(Entero("SELECT count(*) FROM MIns WHERE IdM = ?", {c}), 0);
    dm.EliminaMezcla(m);
    EXPECT_EQ(Entero("SELECT count(*) FROM Mezclas WHERE Id = ?", {m}) + Entero("SELECT count(*) FROM MIns WHERE IdM = ?", {m}), 0);
}

TEST_F(Mezclas, TwoWindowsShareTheNutrientTable)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    Recalcular();
    dm.CambiarEN(grupo, 1);  // hidden items are not listed
    dm.AddNutsATabla(m, grupo);
    EXPECT_NO_THROW(dm.AddNutsATabla(m, grupo));
    EXPECT_EQ(Filas("SELECT IdN FROM DET WHERE IdM = ? ORDER BY IdN", {m}), (QList<QVariantList>{{2}, {proteina}}));
    dm.QuitarNutsDeTabla(m);
    EXPECT_EQ(Entero("SELECT count(*) FROM DET WHERE IdM = ?", {m}), 2) << "the other window still shows them";
    dm.QuitarNutsDeTabla(m);
    EXPECT_EQ(Entero("SELECT count(*) FROM DET WHERE IdM = ?", {m}), 0);
    dm.AddNutsATabla(m, grupo);
    EXPECT_EQ(Entero("SELECT count(*) FROM DET WHERE IdM = ?", {m}), 2);
}

TEST_F(Mezclas, ContentIsNullWhenNoSelectedLineHasAValue)
{
    const int fibra = dm.NuevoNutriente("Fibra", "%", 0);
    dm.NuevaMIMS(m, maiz, 1, C(60));
    Recalcular();
    dm.AddNutsATabla(m, grupo);
    dm.CalculaCNMezclaMS(m, fibra);
    EXPECT_TRUE(Valor("SELECT Valor FROM DET WHERE IdM = ? AND IdN = ?", {m, fibra}).isNull());
}

// The dry-matter and price rows of a mix are its own as-fed figures: 66 of
// 100 fresh is dry, and 160 for 100 is 1.6 a unit. Weighting the ingredients'
// 90 % and 30 % (2 and 1) by dry share would give 79.09 % (1.8182).
TEST_F(Mezclas, DryMatterAndPriceRowsAreTheMixsOwn)
{
    dm.NuevaMIMS(m, maiz, 1, C(60));
    dm.NuevaMIMS(m, heno, 1, C(40));
    Recalcular();
    dm.AddNutsATabla(m, grupo);
    for (int n : {dm.MS, 1, proteina}) dm.CalculaCNMezclaMS(m, n);
    const auto valor = [&](int n) { return Filas("SELECT Valor FROM DET WHERE IdM = ? AND IdN = ?", {m, n}).value(0).value(0); };
    EXPECT_EQ(valor(dm.MS), QVariant(660000));
    EXPECT_EQ(valor(1), QVariant(16000));
    EXPECT_EQ(valor(proteina), QVariant(118182));

    // An empty mix has neither.
    dm.SeleccionarMI(m, maiz);
    dm.SeleccionarMI(m, heno);
    Recalcular();
    for (int n : {dm.MS, 1}) dm.CalculaCNMezclaMS(m, n);
    EXPECT_TRUE(valor(dm.MS).isNull());
    EXPECT_TRUE(valor(1).isNull());
}
