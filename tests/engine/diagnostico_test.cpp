#include "mix_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ovira;
using namespace ovira::test;

TEST(Diagnostico, UnreachableNutrientMinimumIsRelaxed)
{
    // At most 20 of N (all B) against a minimum of 30.
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "Proteína", 30)}, {{1, 9, 10}, {2, 9, 20}}};
    auto m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    EXPECT_TRUE(m->SolAlt2);
    ASSERT_EQ(m->RecCol->Count(), 1);
    const TRecom& rec = (*m->RecCol)[0];
    EXPECT_EQ(rec.tr, tlNutriente);
    EXPECT_EQ(rec.Item, 0);
    EXPECT_EQ(rec.Linea, 2);
    EXPECT_EQ(rec.Falta, F(10));
    const TNutriente& n = (*m->NutCol)[0];
    EXPECT_TRUE(n.Error);
    EXPECT_EQ(n.Est, esBajoMinimo);
    EXPECT_EQ(n.Solucion, F(20));
    EXPECT_EQ((*m->InsCol)[1].Solucion, F(100));
    EXPECT_EQ(m->ErrorStr, "Solución Alterna:\nBajo en Proteína 10.0000");
    EXPECT_EQ(m->NutSolError, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(m->InsSolError, (std::vector<std::int32_t>{0, 0}));
}

TEST(Diagnostico, UnreachableEqualityIsABrokenEquality)
{
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 30, 30)}, {{1, 9, 10}, {2, 9, 20}}};
    auto m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    EXPECT_EQ((*m->NutCol)[0].Est, esIgualRota);
    EXPECT_TRUE((*m->NutCol)[0].Error);
    EXPECT_EQ(m->ErrorStr, "Solución Alterna:\nBajo en N 10.0000");
}

TEST(Diagnostico, ShortHundredPercentRowRunsTheGreedyHeuristic)
{
    // Both ingredients hold 10 of a nutrient whose maximum is 5.
    Formula f{{Ins(1, "A", 5), Ins(2, "B", 3)}, {Nut(9, "Fibra", 0, 5)}, {{1, 9, 10}, {2, 9, 10}}};
    auto m = f.Motor();
    Construir(*m);
    Arreglo1D<float> cuenta(2);
    m->Estado().ContarIncumplimientos(cuenta);
    EXPECT_EQ(cuenta[1], 1.0f);
    EXPECT_EQ(cuenta[2], 1.0f);
    EXPECT_DOUBLE_EQ(m->Estado().PuntajeColumna(1), 0.5);
    EXPECT_DOUBLE_EQ(m->Estado().PuntajeColumna(2), 0.5);

    m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    EXPECT_FALSE(m->SolAlt2);
    EXPECT_EQ(m->RecCol->Count(), 0);
    // The heuristic pushed A in at 100 %; the second phase moved to cheaper B.
    EXPECT_EQ((*m->InsCol)[0].Solucion, Currency());
    EXPECT_EQ((*m->InsCol)[1].Solucion, F(100));
    const TNutriente& n = (*m->NutCol)[0];
    EXPECT_EQ(n.Solucion, F(10));
    EXPECT_TRUE(n.Error);
    EXPECT_EQ(n.Est, esSobreMaximo);
    // The excess over the maximum: 10 - 5.
    EXPECT_EQ(m->ErrorStr, "Solución Alterna:\nAlto en Fibra 5.0000");
    EXPECT_EQ(m->NutSolError, (std::vector<std::int32_t>{9}));
}

TEST(Diagnostico, RelaxedEqualityWithAnIngredientMinimum)
{
    // Only B carries N and the equality needs all of it, while A asks for 5 %:
    // the equality is the row left short, lowered by 0.5.
    Formula f{{Ins(1, "A", 1, 5), Ins(2, "B", 1)}, {Nut(9, "N", 10, 10)}, {{2, 9, 10}}};
    auto m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    EXPECT_TRUE(m->SolAlt2);
    EXPECT_EQ((*m->InsCol)[0].Solucion, F(5));
    EXPECT_EQ((*m->InsCol)[1].Solucion, F(95));
    EXPECT_EQ((*m->NutCol)[0].Solucion, F(9.5));
    EXPECT_EQ((*m->NutCol)[0].Est, esIgualRota);
    EXPECT_EQ(m->ErrorStr, "Solución Alterna:\nBajo en N 0.5000");
}

TEST(Diagnostico, IngredientMinimumLeftOutOfTheAlternative)
{
    // A fixed at 100 % leaves no room for B's 5 %. The first phase ends with
    // A's equality met at level zero and B's minimum 5 short: both are named
    // (A with nothing missing), B's minimum is relaxed away.
    Formula f{{Ins(1, "A", 1, 100, 100), Ins(2, "B", 1, 5), Ins(3, "C", 9)}, {}, {}};
    auto m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    EXPECT_TRUE(m->SolAlt2);
    ASSERT_EQ(m->RecCol->Count(), 2);
    EXPECT_EQ((*m->RecCol)[0].Falta, Currency());
    EXPECT_EQ((*m->RecCol)[1].Falta, F(5));
    const TInsumo& a = (*m->InsCol)[0];
    const TInsumo& b = (*m->InsCol)[1];
    const TInsumo& c = (*m->InsCol)[2];
    EXPECT_EQ(a.Solucion, F(100));
    EXPECT_EQ(a.Est, esIgualCumplida);
    EXPECT_EQ(b.Solucion, Currency());
    EXPECT_EQ(b.Est, esBajoMinimo);  // left out with a minimum
    EXPECT_EQ(c.Est, esCero);         // left out without one
    // Only the limit the ration breaks is listed: A's equality holds.
    EXPECT_FALSE(a.Error);
    EXPECT_EQ(m->ErrorStr, "Solución Alterna:\nBajo en B 5.0000");
    EXPECT_EQ(m->InsSolError, (std::vector<std::int32_t>{2, 0, 0}));
}

TEST(Diagnostico, FormulasBeyond255RowsAndLines)
{
    // 300 ingredients with a minimum and a maximum each (600 rows) and 300
    // nutrients, the last of which cannot be met.
    Formula f;
    for (int k = 1; k <= 300; ++k) f.ins.push_back(Ins(k, "I", 1 + k % 7, 0.1, 50));
    for (int k = 1; k <= 300; ++k) {
        f.nut.push_back(Nut(1000 + k, "N", k == 300 ? 99 : 0));
        f.val.push_back({k, 1000 + k, 50});
    }
    auto m = f.Resolver();
    EXPECT_FALSE(m->SolOpt);
    ASSERT_EQ(m->RecCol->Count(), 1);
    const TRecom& rec = (*m->RecCol)[0];
    EXPECT_EQ(rec.tr, tlNutriente);
    EXPECT_EQ(rec.Item, 299);
    EXPECT_EQ(rec.Linea, 602);  // 100 % row, 600 ingredient rows, this one
    EXPECT_TRUE((*m->NutCol)[299].Error);
    EXPECT_EQ((*m->NutCol)[299].Est, esBajoMinimo);
    int errores = 0;
    for (const TNutriente& x : *m->NutCol) errores += x.Error;
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(m->NutSolError[0], 1300);
}

TEST(Diagnostico, NothingForAnOptimalSolution)
{
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "N", 15)}, {{1, 9, 10}, {2, 9, 20}}};
    auto m = f.Resolver();
    EXPECT_TRUE(m->SolOpt);
    EXPECT_TRUE(m->ErrorStr.empty());
    EXPECT_TRUE(m->NutSolError.empty());
    EXPECT_EQ(m->RecCol->Count(), 0);
}
