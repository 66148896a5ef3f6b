#include "mix_fixture.h"

#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

TEST(Simplex, MostNegativeReducedCostEntersLowestColumnOnTies)
{
    // First phase: every ingredient column prices at minus the number of
    // artificial rows it appears in.
    Formula empate{{Ins(1, "A", 1), Ins(2, "B", 1)}, {}, {}};
    auto m = empate.Motor();
    Construir(*m);
    EXPECT_EQ(m->Estado().SimplexC(), 1);
    EXPECT_DOUBLE_EQ(m->Estado().Zt[1], -1.0);
    EXPECT_DOUBLE_EQ(m->Estado().Zt[2], -1.0);
    EXPECT_DOUBLE_EQ(m->Estado().Zt[m->Estado().Colsb], 100.0);

    // B also sits in a nutrient minimum row (scaled to a coefficient of 1): -1 - 1.
    Formula masNegativo{{Ins(1, "A", 1), Ins(2, "B", 1)}, {Nut(9, "N", 10)}, {{2, 9, 50}}};
    m = masNegativo.Motor();
    Construir(*m);
    EXPECT_EQ(m->Estado().SimplexC(), 2);
    EXPECT_DOUBLE_EQ(m->Estado().Zt[2], -2.0);
}

TEST(Simplex, RatioTestTiesGoToTheLowestRow)
{
    // Column A: 100 % row ratio 100, its maximum row 50, nutrient maximum row
    // 5 / 0.1 = 50: the ingredient row (lower) leaves.
    Formula f{{Ins(1, "A", 1, 0, 50), Ins(2, "B", 1)}, {Nut(9, "N", 0, 5)}, {{1, 9, 10}}};
    auto m = f.Motor();
    Construir(*m);
    ASSERT_EQ(m->Estado().Fils, 3);
    EXPECT_EQ(m->Estado().SimplexF(1), 2);
    // A zero right-hand side with a positive coefficient limits the step
    // (ratio 0) instead of being skipped, so no basic amount goes negative.
    m->Estado().M(m->Estado().Colsb, 3) = 0.0;
    EXPECT_EQ(m->Estado().SimplexF(1), 3);
    // A negative coefficient never limits, whatever the right-hand side.
    m->Estado().M(1, 3) = -0.1;
    m->Estado().M(m->Estado().Colsb, 3) = -5.0;
    EXPECT_EQ(m->Estado().SimplexF(1), 2);
    // No positive coefficient: no leaving row.
    EXPECT_EQ(m->Estado().SimplexF(2 + m->Estado().Kx + 1), 1);
}

TEST(Simplex, PivotMakesAUnitColumn)
{
    Formula f{{Ins(1, "A", 1, 0, 50), Ins(2, "B", 3)}, {Nut(9, "N", 4)}, {{1, 9, 10}, {2, 9, 2}}};
    auto m = f.Motor();
    Construir(*m);
    m->Estado().ProcMatriz(1, 2);  // A enters on its maximum row
    for (int r = 1; r <= m->Estado().Fils; ++r) EXPECT_DOUBLE_EQ(m->Estado().M(1, r), r == 2 ? 1.0 : 0.0);
    EXPECT_EQ(m->Estado().V[2], 1);
    EXPECT_DOUBLE_EQ(m->Estado().M(m->Estado().Colsb, 1), 50.0);        // 100 - 50
    // Nutrient row, scaled by 1 / 0.1: (4 - 0.1 x 50) x 10.
    EXPECT_DOUBLE_EQ(m->Estado().M(m->Estado().Colsb, 3), (4.0 - 0.1 * 50) * 10.0);
}

TEST(Simplex, SolvesSmallFormulas)
{
    struct Caso { const char* nombre; Formula f; bool opt; double sol; std::vector<double> pct; };
    const Caso casos[] = {
        {"one free ingredient costs its price", {{Ins(1, "A", 12.5)}, {}, {}}, true, 12.5, {100}},
        {"all prices zero", {{Ins(1, "A", 0), Ins(2, "B", 0, 10)}, {}, {}}, true, 0, {90, 10}},
        {"cheapest fills up to its maximum",
         {{Ins(1, "A", 10, 0, 30), Ins(2, "B", 20)}, {}, {}}, true, 17, {30, 70}},
        {"nutrient minimum",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 5)}, {{2, 9, 10}}}, true, 15, {50, 50}},
        {"nutrient maximum",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 0, 4)}, {{1, 9, 10}}}, true, 16, {40, 60}},
        {"nutrient equality",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 6, 6)}, {{2, 9, 10}}}, true, 16, {40, 60}},
        // The first phase leaves these artificials basic at level zero; they
        // must not make the formula unattainable.
        {"one ingredient fixed at 100 %", {{Ins(1, "A", 7, 100, 100), Ins(2, "B", 1)}, {}, {}}, true, 7, {100, 0}},
        {"an equality that repeats another",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 6, 6), Nut(9, "N bis", 6, 6)}, {{2, 9, 10}}},
         true, 16, {40, 60}},
        {"artificial at level zero on a row that is not redundant",
         {{Ins(1, "A", 1, 99.9999), Ins(2, "B", 2), Ins(3, "C", 3)}, {Nut(9, "N", 0.0001)}, {{3, 9, 100}}},
         true, 1, {99.9999, 0, 0.0001}},
        {"equality equal to the 100 % row",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 3, 3)}, {{1, 9, 3}, {2, 9, 3}}}, true, 10, {100, 0}},
        {"minimum unattainable",
         {{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 30)}, {{1, 9, 10}, {2, 9, 20}}}, false, -1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto m = c.f.Resolver();
        EXPECT_EQ(m->SolOpt, c.opt);
        if (!c.opt) continue;
        EXPECT_TRUE(m->ErrorStr.empty()) << m->ErrorStr;
        EXPECT_EQ(m->Sol, F(c.sol));
        for (std::size_t k = 0; k < c.pct.size(); ++k)
            EXPECT_EQ((*m->InsCol)[static_cast<int>(k)].Solucion, F(c.pct[k])) << k;
    }
}

TEST(Simplex, DegenerateCyclingEndsThroughBlandsRule)
{
    // Beale's example, which cycles under the most-negative-cost rule with
    // lowest-index ties. A fixed basic column of cost 1 keeps the objective
    // above the early stop while the cycle runs.
    //   columns 1-4: x4..x7, 5-7: slacks, 8: the fixed column, 9: rhs.
    struct Prueba : TMixMemoria {
        using TMixMemoria::TMixMemoria;
    };
    Prueba m(TMezclaData{}, {}, {}, {});
    TEstadoSimplex& s = m.Estado();
    s.Kv = 4;
    s.Kx = 4;
    s.Ka = 0;
    s.Cols = 8;
    s.Colsb = 9;
    s.Fils = 4;
    s.CrearMatrices();
    const double filas[4][10] = {
        {0, 0.25, -8, -1, 9, 1, 0, 0, 0, 0},
        {0, 0.5, -12, -0.5, 3, 0, 1, 0, 0, 0},
        {0, 0, 0, 1, 0, 0, 0, 1, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 9; ++c) s.M(c, r) = filas[r - 1][c];
    const double costo[] = {0, -0.75, 20, -0.5, 6, 0, 0, 0, 1};
    for (int c = 1; c <= 8; ++c) s.C[c] = costo[c];
    s.V[1] = 5;
    s.V[2] = 6;
    s.V[3] = 7;
    s.V[4] = 8;
    s.ProcLeastCost();
    // The cycle ran (a plain solve takes a handful of pivots) and ended.
    EXPECT_GT(m.Iteraciones(), 50);
    for (int r = 1; r <= 4; ++r) EXPECT_GE(s.M(9, r), -1e-12) << r;
    EXPECT_LT(s.Z[9], 1.0);
}
