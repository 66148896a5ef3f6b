// The sensitivity report: shadow prices of ingredient and nutrient limits
// and the price ranges of the ingredients.
#include "reports/reportes.h"
#include "tests/reports/racion.h"

#include <QFileInfo>
#include <cmath>

using namespace ovira;
using namespace ovira::test;

using Sensibilidades = Racion;

TEST_F(Sensibilidades, ThreeTablesOnOneSheet)
{
    Limites();
    const auto mix = Resolver();
    // Shadow prices that the report must show as unbounded or as none.
    TInsumo& m = (*mix->InsCol)[mix->InsCol->CheckItem(maiz)];
    m.PrecSombReal = 1000;
    TInsumo& s = (*mix->InsCol)[mix->InsCol->CheckItem(soja)];
    s.PrecSombReal = -1;
    const QString ruta = PrintSensXLS(*mix);
    EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("Sens-")));
    const LibroLeido l = Leer(ruta);
    ASSERT_EQ(l.hojas, std::vector<std::string>{"Sensibilidades"});
    EXPECT_EQ(Texto(l, 1, "B3"), "SENSIBILIDAD DE INSUMOS");
    // The split information block.
    EXPECT_EQ(Texto(l, 1, "B5"), "Fórmula");
    EXPECT_EQ(Texto(l, 1, "B6"), "Fecha y hora");
    EXPECT_EQ(l.Celda(1, "B6").alto, 220);
    EXPECT_EQ(Texto(l, 1, "B8"), "Base de datos");
    EXPECT_EQ(l.Celda(1, "B10").alto, 200);
    EXPECT_EQ(Texto(l, 1, "C10"), "Ing. Zoé Núñez");
    EXPECT_EQ(l.Celda(1, "C10").alto, 200);
    EXPECT_EQ(l.Celda(1, "F6").relleno, "#DDEBF7");
    EXPECT_EQ(l.celdas.count("1!B7"), 0u);
    EXPECT_EQ(Texto(l, 1, "F12"), "Ahorro /Gasto  x TM");

    // Table 1: every ingredient line, Urea too.
    const char* nombres[] = {"Heno", "Maíz", "Pasto", "Soja", "Urea"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Texto(l, 1, "B" + std::to_string(13 + k)), nombres[k]);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E13"), 10);
    // Heno at its maximum: per tonne of dry matter (checked against a
    // re-solve below), a number at four decimals shown with two.
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F13"), CuatroDecimales(Linea(*mix, heno).PrecSombReal * 1000));
    EXPECT_GT(Numero(l, 1, "F13"), 1);
    EXPECT_EQ(l.Celda(1, "F13").formato, "#,##0.00");
    EXPECT_EQ(Texto(l, 1, "F14"), "infinito");
    EXPECT_EQ(Texto(l, 1, "F16"), "");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C15"), 50);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D17"), 0);
    // The ration's one cost: the as-fed amounts as stored x their prices.
    double costo = 0;
    for (const TInsumo& x : *mix->InsCol) costo += x.SolAF.ToDouble() * x.Precio.ToDouble() / 100.0;
    EXPECT_NEAR(mix->CostoReal, costo, 1e-12);
    EXPECT_EQ(mix->Sol, Currency::FromDouble(costo));
    EXPECT_EQ(Texto(l, 1, "B19"), "El costo de la ración por TM es 87.29");

    // Table 2 from n + 4 (n = 18, the row after the last ingredient).
    EXPECT_EQ(Texto(l, 1, "B22"), "SENSIBILIDAD DE NUTRIENTES");
    EXPECT_TRUE(Combinada(l, "1!B22:F22"));
    EXPECT_EQ(Texto(l, 1, "B20").rfind("Ahorro /Gasto: cambio del costo de una TM de materia seca", 0), 0u) << Texto(l, 1, "B20");
    EXPECT_EQ(Texto(l, 1, "B24"), "Nutriente");
    EXPECT_EQ(Texto(l, 1, "B25"), "Energía");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C25"), 2.2);
    EXPECT_EQ(l.Celda(1, "E25").tipo, "vacia") << "no maximum";
    EXPECT_EQ(Texto(l, 1, "B26"), "Proteína");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E26"), 18);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F26"), CuatroDecimales((*mix->NutCol)[mix->NutCol->CheckItem(proteina)].PrecSombReal * 1000));

    // Table 3 from m + 2 (m = 27).
    EXPECT_EQ(Texto(l, 1, "B29"), "SENSIBILIDAD DE PRECIOS");
    EXPECT_TRUE(Combinada(l, "1!B29:E29"));
    EXPECT_EQ(Texto(l, 1, "D31"), "Precio actual");
    EXPECT_EQ(l.Celda(1, "D31").relleno, "#2F75B5");
    EXPECT_EQ(Texto(l, 1, "B32"), "Heno");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C32"), 0.1);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D32"), 0.1);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E32"), 0.2346);
    EXPECT_EQ(Texto(l, 1, "B34"), "Pasto");
    EXPECT_EQ(l.Celda(1, "E34").tipo, "vacia") << "an unbounded upper price";
    EXPECT_EQ(Texto(l, 1, "B36"), "Urea");
    EXPECT_EQ(l.Celda(1, "E36").tipo, "vacia");
}

// The cost of one kg of the ration's dry matter, from the unrounded amounts.
double CostoPorKgMS(const TMixDM& m)
{
    double c = 0;
    for (const TInsumo& x : *m.InsCol)
        if (x.MS > Currency()) c += x.SolReal * x.Precio.ToDouble() / x.MS.ToDouble();
    return c;
}

// "Ahorro /Gasto x TM" is what a tonne of the ration's dry matter gains or
// loses when the limit moves by one unit of the report (per cent, or kg in
// weight mode): a binding limit raised by a small step and solved again
// changes the cost per kg by the shown figure x step / 1000.
TEST_F(Sensibilidades, ShadowPricesPerTonneAgreeWithASolveAgain)
{
    struct Caso {
        const char* nombre;
        bool insumo;        // an ingredient line (else a nutrient line)
        const char* campo;  // the binding limit
        double consumo;     // kg of dry matter in weight mode, 0 on percentage basis
        const char* celda;  // where the report shows its shadow price
    };
    const Caso casos[] = {{"Proteína", false, "Min", 0, "F26"},
                          {"Heno", true, "Max", 0, "F13"},
                          {"Proteína", false, "Min", 20, "F26"},
                          {"Heno", true, "Max", 20, "F13"}};  // weight mode last: it stays on
    constexpr double kPaso = 0.01;  // per cent of the dry matter, or of the level
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + (c.consumo > 0 ? " en peso" : " en porcentaje"));
        dm.Sql("DELETE FROM TRI WHERE IdF = ?", {R.tIdM});
        dm.Sql("DELETE FROM TRN WHERE IdF = ?", {R.tIdM});
        Limites();
        if (c.consumo > 0) EnPeso(c.consumo);
        const auto base = Resolver();
        ASSERT_TRUE(base->SolOpt);
        const LibroLeido l = Leer(PrintSensXLS(*base));
        ASSERT_EQ(Texto(l, 1, "B" + std::string(c.celda).substr(1)), c.nombre);
        const double mostrado = Numero(l, 1, c.celda);

        const int id = c.insumo ? heno : proteina;
        const QString tabla = c.insumo ? QStringLiteral("TRI") : QStringLiteral("TRN");
        const QString clave = c.insumo ? QStringLiteral("IdI") : QStringLiteral("IdN");
        const QString sql = QStringLiteral("UPDATE %1 SET \"%2\" = \"%2\" + ? WHERE IdF = ? AND %3 = ?").arg(tabla, c.campo, clave);
        dm.Sql(sql, {Moneda(C(kPaso)), R.tIdM, id});
        const auto otra = Resolver();
        ASSERT_TRUE(otra->SolOpt);
        // The step in the report's unit: kg of the consumption for an ingredient in weight mode.
        const double paso = c.insumo && c.consumo > 0 ? kPaso * c.consumo / 100 : kPaso;
        const double porTonelada = std::fabs(CostoPorKgMS(*otra) - CostoPorKgMS(*base)) / paso * 1000;
        EXPECT_GT(porTonelada, 0.1);
        EXPECT_NEAR(mostrado, porTonelada, 0.0002 + 1e-6 * porTonelada);
    }
}

TEST_F(Sensibilidades, WeightModeScalesIngredientsOnly)
{
    Limites();
    EnPeso(500);
    const auto mix = Resolver();
    ASSERT_TRUE(mix->SolOpt) << mix->ErrorStr;
    const LibroLeido l = Leer(PrintSensXLS(*mix));
    EXPECT_EQ(Texto(l, 1, "B15"), "Pasto");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C15"), 250);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E15"), 250);
    EXPECT_EQ(Texto(l, 1, "B25"), "Energía");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C25"), 2.2) << "nutrient limits are not scaled";
}

// Shadow prices of a program that cannot be met mean nothing: the report of
// an alternative ration is refused with a message, and no file is written.
TEST_F(Sensibilidades, AnAlternativeRationHasNoSensitivityReport)
{
    Limites(30);
    const auto mix = Resolver();
    ASSERT_FALSE(mix->SolOpt);
    try {
        PrintSensXLS(*mix);
        FAIL() << "the report was written";
    } catch (const EReporte& e) {
        EXPECT_NE(std::string(e.what()).find("sólo se hace sobre una solución óptima"), std::string::npos) << e.what();
    }
}
