#include "mix_fixture.h"

#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

TEST(Lectura, LargestRemainderRoundingAddsUpTo100)
{
    struct Caso { std::vector<double> real; std::vector<double> redondeado; };
    const Caso casos[] = {
        {{100.0 / 3, 100.0 / 3, 100.0 / 3}, {33.3333, 33.3333, 33.3334}},
        {{12.34567, 87.65433}, {12.3457, 87.6543}},
        {{50, 50, 0}, {50, 50, 0}},
        {{0, 0}, {0, 0}},  // nothing to round
    };
    for (const Caso& c : casos) {
        TInsCol l;
        for (double x : c.real) l.Add().SolReal = x;
        TMixObject::RedondearSolucion(l);
        for (std::size_t k = 0; k < c.real.size(); ++k)
            EXPECT_EQ(l[static_cast<int>(k)].Solucion, F(c.redondeado[k])) << c.real[k];
    }
}

TEST(Lectura, ThreeEqualIngredientsThroughASolve)
{
    // Three ingredients held at a third each by a nutrient in only one of
    // them and a maximum on another.
    Formula f{{Ins(1, "A", 1), Ins(2, "B", 2, 0, 100.0), Ins(3, "C", 3)},
              {Nut(8, "N8", 100.0 / 3, 100.0 / 3), Nut(9, "N9", 100.0 / 3, 100.0 / 3)},
              {{2, 8, 100}, {3, 9, 100}}};
    auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt);
    Currency suma;
    for (const TInsumo& x : *m->InsCol) suma += x.Solucion;
    EXPECT_EQ(suma, F(100));
    EXPECT_EQ((*m->InsCol)[1].Solucion, F(33.3333));
    EXPECT_EQ((*m->InsCol)[2].Solucion, F(33.3333));
    EXPECT_EQ((*m->InsCol)[0].Solucion, F(33.3334));
    EXPECT_EQ(m->NInsSol, 3);
    EXPECT_EQ((*m->OrdCol)[0].Codigo, 0);
}

// States of the lines after optimal solves.
TEST(Lectura, StatesOfAnOptimalSolution)
{
    Formula ing{{Ins(1, "Libre", 10), Ins(2, "Caro", 50), Ins(3, "EnMin", 30, 10), Ins(4, "EnMax", 5, 0, 20),
                 Ins(5, "Fijo", 40, 15, 15)},
                {Nut(9, "N", 20)},
                {{1, 9, 40}, {2, 9, 10}, {4, 9, 10}}};
    auto m = ing.Resolver();
    ASSERT_TRUE(m->SolOpt);
    EXPECT_EQ(m->Sol, F(15.5));
    struct Esperado { double pct; int est; };
    const Esperado ei[] = {{55, esLibre}, {0, esCero}, {10, esEnMinimo}, {20, esEnMaximo}, {15, esIgualCumplida}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ((*m->InsCol)[k].Solucion, F(ei[k].pct)) << k;
        EXPECT_EQ((*m->InsCol)[k].Est, ei[k].est) << k;
        EXPECT_FALSE((*m->InsCol)[k].Error);
    }
    EXPECT_EQ((*m->InsCol)[2].PrecSomb, F(20));  // one more point of EnMin displaces Libre
    EXPECT_EQ((*m->InsCol)[3].PrecSomb, F(5));
    EXPECT_EQ((*m->NutCol)[0].Solucion, F(24));
    EXPECT_EQ((*m->NutCol)[0].Est, esLibre);

    Formula nut{{Ins(1, "A", 10), Ins(2, "B", 20)},
                {Nut(1, "AlMin", 15), Nut(2, "Dentro", 0, 18), Nut(3, "Igual", 5, 5), Nut(4, "Cero")},
                {{1, 1, 10}, {2, 1, 30}, {1, 2, 20}, {1, 3, 5}, {2, 3, 5}}};
    m = nut.Resolver();
    ASSERT_TRUE(m->SolOpt);
    const Esperado en[] = {{15, esEnMinimo}, {15, esLibre}, {5, esIgualCumplida}, {0, esCero}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((*m->NutCol)[k].Solucion, F(en[k].pct)) << k;
        EXPECT_EQ((*m->NutCol)[k].Est, en[k].est) << k;
    }
    EXPECT_EQ((*m->NutCol)[2].PrecSomb, Currency());  // an equality has no shadow price

    // Minimum 10 and maximum 12; the cheap ingredient is rich: the maximum binds.
    Formula tope{{Ins(1, "Rico", 10), Ins(2, "Pobre", 20)}, {Nut(1, "N", 10, 12)}, {{1, 1, 20}}};
    m = tope.Resolver();
    ASSERT_TRUE(m->SolOpt);
    EXPECT_EQ((*m->NutCol)[0].Solucion, F(12));
    EXPECT_EQ((*m->NutCol)[0].Est, esEnMaximo);
    EXPECT_GT((*m->NutCol)[0].PrecSomb, Currency());
}

TEST(Lectura, AnOptimumMeetsTheMinimumOnTheExactContents)
{
    // 0.135 enters unrounded: 0.1 / 0.00135 = 74.0741 % of A, whose level is
    // the minimum itself (rounded to 0.0014 it used to be 71.4286 %, a true
    // level of 0.0964 shown as 0.1).
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 1)}, {Nut(1, "N", 0.1)}, {{1, 1, 0.135}}};
    auto m = f.Resolver();
    ASSERT_TRUE(m->SolOpt);
    EXPECT_EQ((*m->InsCol)[0].Solucion, F(74.0741));
    const TNutriente& n = (*m->NutCol)[0];
    EXPECT_NEAR(n.SolReal, 0.135 * 74.0741 / 100, 1e-12);
    EXPECT_EQ(n.Solucion, F(0.1));
    EXPECT_EQ(n.Est, esEnMinimo);
    EXPECT_FALSE(n.Error);
}

TEST(Lectura, IngredientWithMaximumZeroIsFreeToEnter)
{
    // Maximum 0 is "no maximum": the cheap ingredient takes everything and
    // the ration is optimal.
    Formula f{{Ins(1, "A", 1, 0, 0), Ins(2, "B", 5)}, {}, {}};
    auto m = f.Resolver();
    EXPECT_TRUE(m->SolOpt);
    const TInsumo& a = (*m->InsCol)[0];
    EXPECT_EQ(a.Solucion, F(100));
    EXPECT_EQ(a.Est, esLibre);
    EXPECT_FALSE(a.Error);
    EXPECT_TRUE(m->ErrorStr.empty());
}

TEST(Lectura, GetValueBaseOfThePlainEngineIsTheArgument)
{
    Formula f{{Ins(1, "A", 1)}, {}, {}};
    auto m = f.Motor();
    EXPECT_EQ(m->GetValueBase(20.0), 20.0);
}
