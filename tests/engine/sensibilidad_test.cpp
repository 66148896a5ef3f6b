#include "mix_fixture.h"

#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

TEST(Sensibilidad, PriceRangesInAndOutOfTheSolution)
{
    struct Caso { double pa, pb; double aMin, aMax, bMin; };
    const Caso casos[] = {
        // B out with reduced cost 3: it would enter at 7; A may fall freely
        // (lower end its price) and rise up to B's price.
        {7, 10, 7, 10, 7},
        {7, 19, 7, 19, 7},
    };
    for (const Caso& c : casos) {
        Formula f{{Ins(1, "A", c.pa), Ins(2, "B", c.pb)}, {}, {}};
        auto m = f.Resolver();
        ASSERT_TRUE(m->SolOpt);
        const TInsumo& a = (*m->InsCol)[0];
        const TInsumo& b = (*m->InsCol)[1];
        EXPECT_EQ(a.Solucion, F(100));
        EXPECT_EQ(a.SensPrecio.Min, F(c.aMin));
        EXPECT_EQ(a.SensPrecio.Max, F(c.aMax));
        EXPECT_EQ(b.SensPrecio.Min, F(c.bMin));
        EXPECT_EQ(b.SensPrecio.Max, Currency());
        EXPECT_EQ(b.Est, esCero);
    }
}

TEST(Sensibilidad, OutOfSolutionLowerEndIsNeverNegative)
{
    // Reduced cost 12 on a price of 10 (B is held out by a nutrient maximum
    // whose row carries a shadow price): the lower end stops at 0.
    struct Prueba : TMixMemoria {
        using TMixMemoria::TMixMemoria;
    };
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 10)}, {}, {}};
    auto m = f.Resolver();
    m->Estado().Z[2] = 12.0;
    m->Estado().SensibilidadPrecios();
    EXPECT_EQ(m->SP(1, 2), 0.0f);
    m->Estado().Z[2] = 3.0;
    m->Estado().SensibilidadPrecios();
    EXPECT_EQ(m->SP(1, 2), 7.0f);
    EXPECT_EQ(m->SP(2, 2), 0.0f);
}

TEST(Sensibilidad, OpenUpperEnd)
{
    Formula f{{Ins(1, "A", 7)}, {}, {}};
    auto m = f.Resolver();
    const TInsumo& a = (*m->InsCol)[0];
    EXPECT_EQ(a.SensPrecio.Min, F(7));
    EXPECT_NEAR(a.SensPrecio.Max.ToDouble(), 7 + 99999.9999, 0.01);  // single precision
}

TEST(Sensibilidad, ShadowPriceOfABindingNutrientMinimum)
{
    // One more unit of N needs 10 more points of B over A: (35 - 10) x 10 = 250
    // on the cost of 100 units, 2.5 per unit of mix.
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 35)}, {Nut(9, "N", 5)}, {{2, 9, 10}}};
    auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt);
    const TNutriente& n = (*m->NutCol)[0];
    EXPECT_NEAR(m->SNI[n.Filas.Min], 250.0, 1e-3);
    EXPECT_EQ(n.PrecSomb, F(2.5));
    EXPECT_NEAR(n.PrecSombReal, 2.5, 1e-5) << "unrounded, per unit of mix";
    EXPECT_EQ(n.Est, esEnMinimo);
    EXPECT_EQ(n.Solucion, F(5));
}

TEST(Sensibilidad, EqualityRowsHaveNoShadowPrice)
{
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 35)}, {Nut(9, "N", 5, 5)}, {{2, 9, 10}}};
    auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt);
    const TNutriente& n = (*m->NutCol)[0];
    EXPECT_EQ(m->SNI[n.Filas.Min], 0.0f);
    EXPECT_EQ(n.PrecSomb, Currency());
    EXPECT_EQ(n.Est, esIgualCumplida);
}

TEST(Sensibilidad, DryMatterScalesIngredientValues)
{
    // Prices per unit of dry matter: A 10 / 50 % = 20, B 30 / 100 % = 30.
    Formula f{{Ins(1, "A", 10, 0, 40), Ins(2, "B", 30)}, {}, {}};
    f.ins[0].MS = F(50);
    f.ins[1].MS = F(100);
    auto m = f.Motor(true);
    m->MezclarMinimoCosto();
    ASSERT_TRUE(m->SolOpt);
    const TInsumo& a = (*m->InsCol)[0];
    EXPECT_EQ(a.Solucion, F(40));
    EXPECT_EQ(a.Est, esEnMaximo);
    // Shadow price of A's maximum on the dry-matter basis is 10, as fed 5.
    EXPECT_EQ(a.PrecSomb, F(5));
    // Unrounded and per unit of dry matter of the mix: 10 / 100 a point.
    EXPECT_NEAR(a.PrecSombReal, 0.1, 1e-7);
    // Lower end: its own price; upper: B's 30 per unit of dry matter, 15 as fed.
    EXPECT_EQ(a.SensPrecio.Min, F(10));
    EXPECT_EQ(a.SensPrecio.Max, F(15));
    // B could rise without limit: the open end is not scaled.
    EXPECT_GT((*m->InsCol)[1].SensPrecio.Max, F(99999));
}
