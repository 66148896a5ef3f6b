// Relation limits on hand-worked formulations. The expected rations were
// worked out apart from the engine (the same programs written for glpsol,
// GLPK's stand-alone solver) and rounded to four decimals as the engine
// reports them (largest remainders to a whole of 100).
#include "engine/reparacion.h"
#include "tests/engine/mix_fixture.h"

#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

namespace {

enum : std::int32_t { kPC = 1, kENl = 2, kFDN = 3, kAlmidon = 4, kCa = 5, kP = 6 };
enum : std::int32_t { kMaiz = 1, kSoja = 2, kHeno = 3, kSilo = 4, kCaliza = 5 };

LineaInsumo Alimento(std::int32_t id, const char* nombre, double precio, double ms, std::uint8_t tipo)
{
    LineaInsumo x = Ins(id, nombre, precio);
    x.MS = F(ms);
    x.Tipo = tipo;
    return x;
}

LineaRelacion Relacion(std::int32_t id, const char* nombre, std::int32_t tipo, double min, double max)
{
    LineaRelacion r;
    r.Codigo = id;
    r.Nombre = nombre;
    r.Tipo = tipo;
    r.Min = F(min);
    r.Max = F(max);
    return r;
}

// Ground maize, soybean meal and limestone with protein and Ca:P limits.
Formula TresAlimentos(bool conCaliza)
{
    Formula f;
    f.ins = {Alimento(kMaiz, "Maíz", 0.20, 88, 2), Alimento(kSoja, "Harina de soja", 0.45, 89, 2)};
    if (conCaliza) f.ins.push_back(Alimento(kCaliza, "Carbonato de calcio", 0.30, 99, 2));
    f.nut = {Nut(kPC, "Proteína cruda", 16)};
    f.val = {{kMaiz, kPC, 9}, {kSoja, kPC, 48}, {kMaiz, kCa, 0.03}, {kSoja, kCa, 0.35}, {kCaliza, kCa, 38},
             {kMaiz, kP, 0.28}, {kSoja, kP, 0.70}};
    return f;
}

// A cheap high-starch grain beside two forages (dry-matter basis).
Formula GranoYForrajes()
{
    Formula f;
    f.ins = {Alimento(kMaiz, "Maíz grano", 0.10, 88, 2), Alimento(kSoja, "Harina de soja", 0.45, 89, 2),
             Alimento(kHeno, "Heno de alfalfa", 0.20, 89, 1), Alimento(kSilo, "Ensilaje de maíz", 0.12, 35, 1)};
    f.nut = {Nut(kPC, "Proteína cruda", 16), Nut(kENl, "ENl", 1.6)};
    f.val = {{kMaiz, kPC, 9},   {kSoja, kPC, 49},   {kHeno, kPC, 19},      {kSilo, kPC, 8},
             {kMaiz, kENl, 2},  {kSoja, kENl, 2},   {kHeno, kENl, 1.3},    {kSilo, kENl, 1.45},
             {kMaiz, kFDN, 9},  {kSoja, kFDN, 14},  {kHeno, kFDN, 42},     {kSilo, kFDN, 45},
             {kMaiz, kAlmidon, 72}, {kSilo, kAlmidon, 30}};
    return f;
}

struct Caso {
    const char* nombre;
    Formula formula;
    std::vector<LineaRelacion> relaciones;
    bool enMS;
    std::vector<double> racion;      // expected amounts, per cent of the (dry) ration
    std::vector<std::int32_t> estados;  // expected state of each relation
    std::vector<double> resultados;  // expected result of each relation
};

std::vector<Caso> Casos()
{
    LineaRelacion caP = Relacion(1, "Ca:P", trelCociente, 1.6, 2.2);
    caP.N1 = kCa, caP.N2 = kP;
    LineaRelacion fdnForrajes = Relacion(2, "FDN de forrajes", trelAporte, 19, 0);
    fdnForrajes.N1 = kFDN, fdnForrajes.Clase = ccForrajes;
    LineaRelacion forrajes = Relacion(3, "Forrajes", trelParte, 40, 0);
    forrajes.Clase = ccForrajes;
    LineaRelacion lista = Relacion(4, "Soja y heno", trelParte, 50, 0);
    lista.Insumos = {kSoja, kHeno};
    LineaRelacion almFdn = Relacion(5, "Almidón:FDN", trelCociente, 0, 1.2);
    almFdn.N1 = kAlmidon, almFdn.N2 = kFDN;
    return {
        // Limestone enters only to lift the ratio to its minimum.
        {"Ca:P 1,6-2,2", TresAlimentos(true), {caP}, false, {80.5065, 18.2384, 1.2551}, {esEnMinimo}, {1.6}},
        // Without the limit the grain takes the whole ration.
        {"FDN de forrajes sin límite", GranoYForrajes(), {}, true, {82.5, 17.5, 0, 0}, {}, {}},
        {"FDN de forrajes >= 19", GranoYForrajes(), {fdnForrajes}, true, {48.5714, 6.1905, 45.2381, 0}, {esEnMinimo}, {19.0}},
        {"Forrajes >= 40", GranoYForrajes(), {forrajes}, true, {52.5, 7.5, 40, 0}, {esEnMinimo}, {40.0}},
        // A list share left free and a starch:NDF ratio at its maximum.
        {"Lista y almidón:FDN", GranoYForrajes(), {lista, almFdn}, true, {43.7785, 4.5928, 51.6287, 0}, {esLibre, esEnMaximo},
         {56.2215, 1.2}},
    };
}

}  // namespace

TEST(Relaciones, HandWorkedRationsToFourDecimals)
{
    for (const Caso& c : Casos()) {
        auto m = c.formula.Motor(c.enMS);
        m->Relaciones = c.relaciones;
        ASSERT_NO_THROW(m->MezclarMinimoCosto()) << c.nombre;
        EXPECT_TRUE(m->SolOpt) << c.nombre << ": " << m->ErrorStr;
        ASSERT_EQ(m->InsCol->Count(), static_cast<int>(c.racion.size())) << c.nombre;
        for (int i = 0; i < m->InsCol->Count(); ++i)
            EXPECT_EQ((*m->InsCol)[i].Solucion, F(c.racion[static_cast<std::size_t>(i)])) << c.nombre << " " << (*m->InsCol)[i].Nombre.str();
        ASSERT_EQ(m->RelCol->Count(), static_cast<int>(c.estados.size())) << c.nombre;
        for (int r = 0; r < m->RelCol->Count(); ++r) {
            const TRelacion& rel = (*m->RelCol)[r];
            EXPECT_EQ(rel.Est, c.estados[static_cast<std::size_t>(r)]) << c.nombre << " " << rel.Nombre.str();
            EXPECT_NEAR(rel.Solucion.ToDouble(), c.resultados[static_cast<std::size_t>(r)], 0.0001) << c.nombre << " " << rel.Nombre.str();
            // A binding limit costs money; a free one does not.
            if (rel.Est == esLibre) EXPECT_EQ(rel.PrecSomb, Currency()) << c.nombre;
            else EXPECT_GT(rel.PrecSomb, Currency()) << c.nombre;
        }
    }
}

TEST(Relaciones, ImpossibleRatioIsNamedInTheDiagnosis)
{
    // Maize and soybean meal alone never reach Ca:P 1.6 (soybean meal alone is 0.5).
    Formula f = TresAlimentos(false);
    auto m = f.Motor();
    LineaRelacion caP = Relacion(1, "Ca:P", trelCociente, 1.6, 2.2);
    caP.N1 = kCa, caP.N2 = kP;
    m->Relaciones = {caP};
    ASSERT_NO_THROW(m->MezclarMinimoCosto());
    EXPECT_FALSE(m->SolOpt);
    const TRelacion& rel = (*m->RelCol)[0];
    EXPECT_EQ(rel.Est, esBajoMinimo);
    EXPECT_TRUE(rel.Error);
    EXPECT_LE(rel.Solucion, F(0.5));
    const std::string esperado = "Solución Alterna:\nBajo en Ca:P " + (F(1.6) - rel.Solucion).ToString();
    EXPECT_EQ(m->ErrorStr, esperado);
    ASSERT_FALSE(m->RelSolError.empty());
    EXPECT_EQ(m->RelSolError[0], 1);
    Currency suma;
    for (const TInsumo& x : *m->InsCol) suma += x.Solucion;
    EXPECT_EQ(suma, F(100));
}

TEST(Relaciones, RatioWithoutDenominatorHasNoResult)
{
    // Phosphorus only in soybean meal, which a maximum of 0 keeps out: Ca:P
    // has no denominator. Its minimum row (Ca >= r P) still holds.
    Formula f = TresAlimentos(true);
    f.nut = {};
    f.ins[1].Max = F(0.0001);
    f.ins[1].Min = F(0);
    f.val = {{kMaiz, kCa, 0.03}, {kSoja, kCa, 0.35}, {kCaliza, kCa, 38}, {kSoja, kP, 0.70}};
    auto m = f.Motor();
    LineaRelacion caP = Relacion(1, "Ca:P", trelCociente, 1.6, 0);
    caP.N1 = kCa, caP.N2 = kP;
    m->Relaciones = {caP};
    m->MezclarMinimoCosto();
    EXPECT_TRUE(m->SolOpt) << m->ErrorStr;
    const TRelacion& rel = (*m->RelCol)[0];
    EXPECT_TRUE(rel.SinCociente);
    EXPECT_EQ(rel.Solucion, Currency());
    EXPECT_FALSE(rel.Error);
}

TEST(Relaciones, PriceAndDryMatterItemsAreRefused)
{
    Formula f = TresAlimentos(true);
    LineaNutriente ms = Nut(90, "Materia seca");
    ms.TipoItem = tiMateriaSeca;
    f.nut.push_back(ms);
    auto m = f.Motor();
    LineaRelacion r = Relacion(1, "Ca:MS", trelCociente, 1, 0);
    r.N1 = kCa, r.N2 = 90;
    m->Relaciones = {r};
    try {
        m->MezclarMinimoCosto();
        FAIL() << "a relation over the dry-matter item was solved";
    } catch (const EMezclaRango& e) {
        EXPECT_NE(std::string(e.what()).find("Ca:MS"), std::string::npos) << e.what();
    }
}

// An impossible ratio is repaired like any limit: its minimum lowered to the
// best ratio the feeds reach (soybean meal alone: 0.35 / 0.70), at which the
// formula is met; a firm ratio is never offered, and a ratio repaired on a
// set's share or nutrient row is met at the stated value too.
TEST(Relaciones, AnImpossibleRatioIsRepairedAtTheBestRatioTheFeedsReach)
{
    Formula f = TresAlimentos(false);
    LineaRelacion caP = Relacion(1, "Ca:P", trelCociente, 1.6, 2.2);
    caP.N1 = kCa, caP.N2 = kP;
    for (bool enMS : {false, true}) {
        SCOPED_TRACE(enMS ? "materia seca" : "base fresca");
        auto m = f.Motor(enMS);
        m->Relaciones = {caP};
        ASSERT_NO_THROW(m->MezclarMinimoCosto());
        ASSERT_FALSE(m->SolOpt);
        const TReparaciones r = CalcularReparaciones(*m);
        EXPECT_FALSE(r.Posible);
        ASSERT_FALSE(r.Simples.empty());
        const TCambioLimite& c = r.Simples.front().Cambio;
        EXPECT_EQ(c.Lista, tlRelacion);
        EXPECT_EQ(c.Codigo, 1);
        EXPECT_FALSE(c.EsMaximo());
        EXPECT_EQ(c.Hasta, F(0.5));
        // At the stated value the formula is met, at the stated cost.
        auto otra = f.Motor(enMS);
        LineaRelacion nueva = caP;
        nueva.Min = c.Hasta;
        otra->Relaciones = {nueva};
        ASSERT_NO_THROW(otra->MezclarMinimoCosto());
        EXPECT_TRUE(otra->SolOpt) << otra->ErrorStr;
        EXPECT_EQ(otra->Sol, r.Simples.front().Costo);
        // The combined repair changes the ratio too, and its ration meets it.
        ASSERT_TRUE(r.Conjunta);
        bool relacion = false;
        for (const TCambioLimite& x : r.Conjunta->Cambios) relacion = relacion || x.Lista == tlRelacion;
        EXPECT_TRUE(relacion);
    }
}

TEST(Relaciones, SetShareRepairsAreMetAtTheStatedValue)
{
    // Forages at least 60 % with the forages capped at 20 % each: only the
    // share (or a forage maximum) can give way.
    Formula f = GranoYForrajes();
    f.ins[2].Max = F(20);
    f.ins[3].Max = F(20);
    LineaRelacion forrajes = Relacion(3, "Forrajes", trelParte, 60, 0);
    forrajes.Clase = ccForrajes;
    auto m = f.Motor(true);
    m->Relaciones = {forrajes};
    ASSERT_NO_THROW(m->MezclarMinimoCosto());
    ASSERT_FALSE(m->SolOpt);
    const TReparaciones r = CalcularReparaciones(*m);
    bool compartida = false;
    for (const TReparacionSimple& s : r.Simples) {
        if (s.Cambio.Lista != tlRelacion) continue;
        compartida = true;
        EXPECT_EQ(s.Cambio.Hasta, F(40));
        auto otra = f.Motor(true);
        LineaRelacion nueva = forrajes;
        nueva.Min = s.Cambio.Hasta;
        otra->Relaciones = {nueva};
        ASSERT_NO_THROW(otra->MezclarMinimoCosto());
        EXPECT_TRUE(otra->SolOpt) << otra->ErrorStr;
    }
    EXPECT_TRUE(compartida);
}
