// Results checked against hand calculations: the true optimum with negative
// prices, trace contents that keep their rows, levels and states read from
// the reported ration, "no maximum" stored as 0, the diagnosis texts, whole
// rations in every case, and the dry-matter and price items as as-fed
// figures of the ration.
#include "tests/engine/mix_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ovira;
using namespace ovira::test;

namespace {

const TInsumo& Linea(const TMixObject& m, std::int32_t id) { return (*m.InsCol)[m.InsCol->CheckItem(id)]; }
const TNutriente& LineaN(const TMixObject& m, std::int32_t id) { return (*m.NutCol)[m.NutCol->CheckItem(id)]; }

Currency Suma(const TMixObject& m, bool fresca = false)
{
    Currency s;
    for (const TInsumo& x : *m.InsCol) s += fresca ? x.SolAF : x.Solucion;
    return s;
}

LineaInsumo ConMS(LineaInsumo x, double ms, std::uint8_t tipo = 2)
{
    x.MS = F(ms);
    x.Tipo = tipo;
    return x;
}

}  // namespace

// A by-product one is paid to take: the second phase runs to the optimum
// instead of stopping once the cost is at or under 0.0001.
TEST(Resultados, NegativePriceReachesTheTrueOptimum)
{
    Formula f;
    f.ins = {Ins(1, "Maíz", 0.10, 0, 26), Ins(2, "Suero", -0.14, 18, 100), Ins(3, "Soja", 0.22, 0, 7)};
    const auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt) << m->ErrorStr;
    EXPECT_EQ(Linea(*m, 2).Solucion, F(100));
    EXPECT_EQ(Linea(*m, 1).Solucion, F(0));
    EXPECT_EQ(m->Sol, F(-0.14));
    EXPECT_EQ(Linea(*m, 1).Est, esCero);
}

// Contents enter the program unrounded: what used to vanish at the fourth
// decimal of content / 100 keeps its row.
TEST(Resultados, TraceContentsKeepTheirRows)
{
    struct Caso {
        const char* nombre;
        double cuA, cuB, min, max;
        bool optima;
        double a;           // per cent of A, when optimal
        double nivel;       // reported level
        std::int32_t est;   // state of the nutrient
    };
    const Caso casos[] = {
        // 0.0040 % and 0.0010 %: a Cu minimum of 0.0020 is met at one third of A.
        {"cobre al mínimo", 0.0040, 0.0010, 0.0020, 0, true, 33.3333, 0.0020, esEnMinimo},
        // Maíz alone with P 0.285 % cannot meet a P maximum of 0.28.
        {"fósforo sobre el máximo", 0.285, 0.285, 0, 0.28, false, 0, 0.2850, esSobreMaximo},
        {"traza bajo el mínimo", 0.0005, 0.0005, 0.0006, 0, false, 0, 0.0005, esBajoMinimo},
    };
    for (const Caso& c : casos) {
        Formula f;
        f.ins = {Ins(1, "A", 2.0), Ins(2, "B", 1.0)};
        f.nut = {Nut(10, "Cu", c.min, c.max)};
        f.val = {{1, 10, c.cuA}, {2, 10, c.cuB}};
        const auto m = f.Resolver();
        EXPECT_EQ(m->SolOpt, c.optima) << c.nombre << ": " << m->ErrorStr;
        if (c.optima) {
            EXPECT_EQ(Linea(*m, 1).Solucion, F(c.a)) << c.nombre;
        }
        EXPECT_EQ(Suma(*m), F(100)) << c.nombre;
        const TNutriente& n = LineaN(*m, 10);
        EXPECT_EQ(n.Solucion, F(c.nivel)) << c.nombre;
        EXPECT_EQ(n.Est, c.est) << c.nombre;
        EXPECT_EQ(n.Error, !c.optima) << c.nombre;
    }
}

// Every level is the sum of amount x content / 100 of the reported ration,
// equalities included, and its state comes from comparing it with the limits.
TEST(Resultados, LevelsAndStatesComeFromTheReportedRation)
{
    struct Caso {
        const char* nombre;
        double min, max;
        double nivel;
        std::int32_t est;
    };
    // A (content 1, price 1) and B (content 3, price 2).
    const Caso casos[] = {
        {"igualdad", 2.5, 2.5, 2.5, esIgualCumplida},
        {"mínimo que ata", 2.0, 0, 2.0, esEnMinimo},
        {"máximo que no ata", 0, 2.0, 1.0, esLibre},
        {"rango con mínimo que ata", 1.5, 2.5, 1.5, esEnMinimo},
        {"sin límites", 0, 0, 1.0, esLibre},
    };
    for (const Caso& c : casos) {
        Formula f;
        f.ins = {Ins(1, "A", 1.0), Ins(2, "B", 2.0)};
        f.nut = {Nut(10, "N", c.min, c.max)};
        f.val = {{1, 10, 1.0}, {2, 10, 3.0}};
        const auto m = f.Resolver();
        ASSERT_TRUE(m->SolOpt) << c.nombre << ": " << m->ErrorStr;
        const TNutriente& n = LineaN(*m, 10);
        double nivel = 0;
        for (const TInsumo& x : *m->InsCol) nivel += x.Solucion.ToDouble() * (x.Codigo == 1 ? 1.0 : 3.0) / 100.0;
        EXPECT_NEAR(n.SolReal, nivel, 1e-12) << c.nombre;
        EXPECT_EQ(n.Solucion, F(c.nivel)) << c.nombre;
        EXPECT_EQ(n.Est, c.est) << c.nombre;
    }
}

// An ingredient maximum stored as 0 is "no maximum": no row, no flag, and
// the sum of maximums counts it as 100.
TEST(Resultados, MaximumZeroMeansNoMaximum)
{
    Formula f;
    f.ins = {Ins(1, "Barato", 1.0, 0, 0), Ins(2, "Caro", 2.0, 10, 30)};
    const auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt) << m->ErrorStr;
    EXPECT_EQ(Linea(*m, 1).Solucion, F(90));
    EXPECT_EQ(Linea(*m, 1).Est, esLibre);
    EXPECT_FALSE(Linea(*m, 1).Error);
    EXPECT_EQ(Linea(*m, 2).Est, esEnMinimo);
    EXPECT_TRUE(m->ErrorStr.empty());
}

// The diagnosis texts: "Alto en" is the excess over the maximum, "Bajo en"
// the shortfall under the minimum; and the alternative ration is whole.
TEST(Resultados, DiagnosisTextsAndWholeAlternatives)
{
    struct Caso {
        const char* nombre;
        Formula f;
        const char* texto;
    };
    Formula sal;
    sal.ins = {Ins(1, "Uno", 1.0), Ins(2, "Dos", 2.0)};
    sal.nut = {Nut(10, "Sal", 0, 5)};
    sal.val = {{1, 10, 10}, {2, 10, 10}};
    Formula rango = sal;
    rango.nut = {Nut(10, "Sal", 2, 5)};
    Formula bajo;
    bajo.ins = {Ins(1, "Uno", 1.0, 0, 60), Ins(2, "Dos", 2.0)};
    bajo.nut = {Nut(10, "PC", 20, 0)};
    bajo.val = {{1, 10, 10}, {2, 10, 15}};
    Formula maximos;
    maximos.ins = {Ins(1, "Uno", 1.0, 0, 50), Ins(2, "Dos", 2.0, 0, 70)};
    maximos.nut = {Nut(10, "Sal", 0, 3)};
    maximos.val = {{1, 10, 4}, {2, 10, 10}};
    const Caso casos[] = {
        {"dos insumos sobre el máximo", sal, "Alto en Sal 5.0000"},
        {"con mínimo", rango, "Alto en Sal 5.0000"},
        {"mínimo inalcanzable", bajo, "Bajo en PC 5.0000"},
        {"máximos que no llenan el 100 %", maximos, "Alto en Sal"},
    };
    for (const Caso& c : casos) {
        const auto m = c.f.Resolver();
        EXPECT_FALSE(m->SolOpt) << c.nombre;
        EXPECT_EQ(m->ErrorStr.rfind("Solución Alterna:", 0), 0u) << c.nombre;
        EXPECT_NE(m->ErrorStr.find(c.texto), std::string::npos) << c.nombre << ": " << m->ErrorStr;
        EXPECT_EQ(Suma(*m), F(100)) << c.nombre;
        // Every line said to be in error breaks a limit in the reported ration.
        for (const TNutriente& n : *m->NutCol) {
            if (!n.Error) continue;
            const bool rompe = n.Solucion < n.Restric.Min || (n.Restric.Max > Currency() && n.Solucion > n.Restric.Max);
            EXPECT_TRUE(rompe) << c.nombre << " " << n.Nombre.str();
        }
    }
}

// On dry-matter basis the dry-matter item is the ration's as-fed dry
// matter, 100 / sum(x / DM), and a limit on it is one linear row over the
// as-fed weight; the price item is the as-fed cost.
TEST(Resultados, DryMatterAndPriceItemsAreAsFedFigures)
{
    LineaNutriente ms = Nut(2, "Materia seca", 0, 0);
    ms.TipoItem = tiMateriaSeca;
    LineaNutriente precio = Nut(1, "Precio", 0, 0);
    precio.TipoItem = tiPrecio;
    struct Caso {
        const char* nombre;
        double forrajeMin, forrajeMax;  // per cent of the dry matter
        double msMin;                   // dry-matter minimum of the ration
        double forraje;                 // expected forage
        double msRacion;                // expected dry matter as fed
        std::int32_t est;
    };
    const Caso casos[] = {
        // 60 % of a forage with 30 % DM and 40 % of a concentrate with 90 %.
        {"sesenta y cuarenta", 60, 60, 0, 60, 40.9091, esCero},
        // A minimum of 50 % DM as fed holds the cheaper forage to 40 % of the
        // dry matter (an average of the percentages would allow 66.67 %).
        {"mínimo de materia seca", 0, 100, 50, 40, 50.0, esEnMinimo},
    };
    for (const Caso& c : casos) {
        Formula f;
        f.ins = {ConMS(Ins(1, "Forraje", 0.03, c.forrajeMin, c.forrajeMax), 30, 1), ConMS(Ins(2, "Concentrado", 0.27), 90)};
        LineaNutriente l = ms;
        l.Min = F(c.msMin);
        f.nut = {l, precio};
        f.val = {{1, 2, 30}, {2, 2, 90}, {1, 1, 0.03}, {2, 1, 0.27}};
        auto m = f.Motor(true);
        m->MezclarMinimoCosto();
        ASSERT_TRUE(m->SolOpt) << c.nombre << ": " << m->ErrorStr;
        EXPECT_EQ(Linea(*m, 1).Solucion, F(c.forraje)) << c.nombre;
        const TNutriente& n = LineaN(*m, 2);
        EXPECT_EQ(n.Solucion, F(c.msRacion)) << c.nombre;
        EXPECT_EQ(m->MSRacion, F(c.msRacion)) << c.nombre;
        if (c.est != esCero) {
            EXPECT_EQ(n.Est, c.est) << c.nombre;
        }
        // The price item is the one cost of the ration, as fed.
        EXPECT_EQ(LineaN(*m, 1).Solucion, m->Sol) << c.nombre;
        EXPECT_EQ(Suma(*m), F(100)) << c.nombre;
        EXPECT_EQ(Suma(*m, true), F(100)) << c.nombre;
        double costo = 0;
        for (const TInsumo& x : *m->InsCol) costo += x.SolAF.ToDouble() * x.Precio.ToDouble() / 100.0;
        EXPECT_EQ(m->Sol, F(costo)) << c.nombre;
        EXPECT_NEAR(m->CostoReal, costo, 1e-12) << c.nombre;
    }
}

// As-fed percentages of a ration whose shares round awkwardly still add up
// to exactly 100.
TEST(Resultados, AsFedPercentagesAddUpToAHundred)
{
    Formula f;
    f.ins = {ConMS(Ins(1, "A", 0.1, 33.3333, 33.3333), 31, 1), ConMS(Ins(2, "B", 0.2, 33.3333, 33.3333), 87),
             ConMS(Ins(3, "C", 0.3), 93)};
    auto m = f.Motor(true);
    m->MezclarMinimoCosto();
    ASSERT_TRUE(m->SolOpt) << m->ErrorStr;
    EXPECT_EQ(Suma(*m), F(100));
    EXPECT_EQ(Suma(*m, true), F(100));
    EXPECT_EQ(m->SumFAF + m->SumCAF, F(100));
    EXPECT_EQ(m->SumFDM + m->SumCDM, F(100));
}
