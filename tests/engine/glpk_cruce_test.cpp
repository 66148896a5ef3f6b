// Cross-check of the engine against GLPK's simplex on the exact program
// (contents unrounded) of random formulations with a fixed seed: the same
// verdict; for an optimum the same cost within what the four-decimal
// rounding of the amounts explains; every limit met by the reported ration
// on the exact contents; every reported level the exact level of the
// reported ration; every ration, optimal or alternative, whole. The same
// with relation limits (ratios, a set's nutrient, a set's share) drawn in.
#include "tests/support/formulas_azar.h"
#include "tests/support/glpk_ref.h"
#include "tests/support/rasgos_azar.h"
#include "tests/support/relaciones_azar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace ovira;
using namespace ovira::test;

namespace {

struct Nivel {
    double valor = 0, tolerancia = 0;
};

// The exact level of a nutrient in the reported ration (amounts Solucion),
// and how far rounding the amounts to four decimals can move it.
Nivel NivelExacto(const TMixObject& m, const FormulaAzar& f, const TNutriente& y, bool enMS)
{
    std::map<std::int32_t, double> c;
    for (const auto& v : f.val)
        if (v.IdN == y.Codigo) c[v.IdI] = v.Valor;
    Nivel r;
    if (enMS && y.TipoItem == tiMateriaSeca) {
        double den = 0;
        for (const TInsumo& x : *m.InsCol) den += x.Solucion.ToDouble() * 100.0 / x.MS.ToDouble();
        r.valor = 1e4 / den;
        for (const TInsumo& x : *m.InsCol)
            if (x.Solucion > Currency()) r.tolerancia += 1e-4 * 100.0 / x.MS.ToDouble() * std::fabs(x.MS.ToDouble() - r.valor) / den;
    } else {
        for (const TInsumo& x : *m.InsCol) {
            const double k = c.count(x.Codigo) ? c[x.Codigo] : 0.0;
            r.valor += x.Solucion.ToDouble() * k / 100.0;
            if (x.Solucion > Currency()) r.tolerancia += 1e-4 * std::fabs(k) / 100.0;
        }
    }
    r.tolerancia += 1e-7 * std::max(1.0, std::fabs(r.valor));
    return r;
}

void Revisar(const TMixObject& m, const FormulaAzar& f, const ResultadoGlpk& ref, bool enMS, const std::string& caso)
{
    EXPECT_EQ(m.SolOpt, ref.optimo) << caso << ": " << m.ErrorStr;
    Currency suma, sumaAF;
    for (const TInsumo& x : *m.InsCol) suma += x.Solucion, sumaAF += x.SolAF;
    EXPECT_EQ(suma, Currency::FromInt(100)) << caso;
    if (enMS) {
        EXPECT_EQ(sumaAF, Currency::FromInt(100)) << caso;
    }
    for (const TNutriente& y : *m.NutCol) {
        const Nivel l = NivelExacto(m, f, y, enMS);
        EXPECT_NEAR(y.Solucion.ToDouble(), l.valor, 0.00005 + 1e-9 * std::max(1.0, l.valor)) << caso << " " << y.Nombre.str();
        if (!m.SolOpt) continue;
        const double mn = y.Restric.Min.ToDouble(), mx = y.Restric.Max.ToDouble();
        if (mn > 0) {
            EXPECT_GE(l.valor, mn - l.tolerancia) << caso << " " << y.Nombre.str() << " min";
        }
        if (mx > 0) {
            EXPECT_LE(l.valor, mx + l.tolerancia) << caso << " " << y.Nombre.str() << " max";
        }
    }
    if (!m.SolOpt) {
        EXPECT_EQ(m.ErrorStr.rfind("Solución Alterna:", 0), 0u) << caso;
        return;
    }
    EXPECT_TRUE(m.ErrorStr.empty()) << caso;
    double costo = 0, tolerancia = 0;
    for (const TInsumo& x : *m.InsCol) {
        const double p = enMS ? x.Precio.ToDouble() * 100.0 / x.MS.ToDouble() : x.Precio.ToDouble();
        costo += x.Solucion.ToDouble() * p;
        tolerancia += 1e-4 * std::fabs(p);
        EXPECT_NE(x.Est, esSobreMaximo) << caso;
        EXPECT_NE(x.Est, esBajoMinimo) << caso;
        if (x.Restric.Min > Currency()) {
            EXPECT_GE(x.Solucion, x.Restric.Min) << caso << " " << x.Nombre.str();
        }
        if (x.Restric.Max > Currency() && x.Restric.Max < Currency::FromInt(100)) {
            EXPECT_LE(x.Solucion, x.Restric.Max) << caso << " " << x.Nombre.str();
        }
    }
    if (ref.optimo) {
        EXPECT_NEAR(costo, ref.costo, tolerancia + 1e-7 * std::max(1.0, std::fabs(ref.costo))) << caso;
    }
    EXPECT_EQ(enMS ? m.SolMS : m.Sol, Currency::FromDouble(costo / 100.0)) << caso;
}

// Relations: each result is the exact level of the reported ration; on an
// optimum every relation is met within what rounding the amounts explains,
// and a state at a limit sits on it.
void RevisarRelaciones(const TMixObject& m, const FormulaAzar& f, const std::string& caso)
{
    std::vector<double> x;
    for (const TInsumo& y : *m.InsCol) x.push_back(y.Solucion.ToDouble());
    ASSERT_EQ(m.RelCol->Count(), static_cast<int>(f.rel.size())) << caso;
    for (int k = 0; k < m.RelCol->Count(); ++k) {
        const TRelacion& r = (*m.RelCol)[k];
        const LineaRelacion& l = f.rel[static_cast<std::size_t>(k)];
        double den = 0;
        const double nivel = NivelRelacionExacto(f, l, x, &den);
        const std::string que = caso + " " + l.Nombre + " tipo " + std::to_string(l.Tipo);
        if (l.Tipo == trelCociente && std::fabs(den) < 1e-9) {
            EXPECT_TRUE(r.SinCociente) << que;
            continue;
        }
        EXPECT_NEAR(r.Solucion.ToDouble(), nivel, 0.00005 + 1e-9 * std::max(1.0, std::fabs(nivel))) << que;
        if (!m.SolOpt) continue;
        const double tol = ToleranciaRelacion(f, l, x);
        const double mn = l.Min.ToDouble(), mx = l.Max.ToDouble();
        EXPECT_FALSE(r.Error) << que;
        if (mn > 0) {
            EXPECT_GE(nivel, mn - tol) << que << " min";
        }
        if (mx > 0) {
            EXPECT_LE(nivel, mx + tol) << que << " max";
        }
        if (r.Est == esEnMinimo) {
            EXPECT_NEAR(nivel, mn, tol) << que;
        }
        if (r.Est == esEnMaximo) {
            EXPECT_NEAR(nivel, mx, tol) << que;
        }
    }
    // A relation the alternative ration misses is named in the message.
    for (const TRelacion& r : *m.RelCol) {
        if (!r.Error) continue;
        EXPECT_FALSE(m.SolOpt) << caso;
        EXPECT_NE(m.ErrorStr.find(r.Nombre.str()), std::string::npos) << caso << ": " << m.ErrorStr;
    }
}

FormulaAzar Generar(Azar& az, int k, std::string& caso, std::map<std::string, int>& porTipo)
{
    const int nIns = az.Entero(5, 60);
    const int nNut = az.Entero(3, 40);
    const double u = az.Uniforme(0, 1);
    const ClaseFormula clase = u < 0.6 ? ClaseFormula::Normal : u < 0.8 ? ClaseFormula::Degenerada : ClaseFormula::Inalcanzable;
    const double densidad = az.Prob(0.3) ? 1.0 : az.Uniforme(0.2, 0.9);
    FormulaAzar f = GenerarFormula(az, nIns, nNut, clase, densidad);
    caso = "formula " + std::to_string(k) + " (" + f.tipo + ", " + std::to_string(nIns) + "x" + std::to_string(nNut) + ")";
    ++porTipo[f.tipo];
    return f;
}

}  // namespace

// The as-fed engine: the program of the random formulations as they are.
TEST(CruceGlpk, RandomFormulationsAgreeWithGlpk)
{
    Azar az(20261214);
    std::map<std::string, int> porTipo;
    int optimas = 0, inalcanzables = 0;
    for (int k = 0; k < 1000; ++k) {
        std::string caso;
        const FormulaAzar f = Generar(az, k, caso, porTipo);
        const ResultadoGlpk ref = ResolverGlpk(f);
        TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
        ASSERT_NO_THROW(m.MezclarMinimoCosto()) << caso;
        Revisar(m, f, ref, false, caso);
        (m.SolOpt ? optimas : inalcanzables)++;
    }
    EXPECT_GT(optimas, 500);
    EXPECT_GT(inalcanzables, 100);
    for (const char* t : {"normal", "fijo al 100", "fila repetida", "mínimo inalcanzable", "máximo inalcanzable",
                          "mínimos sobre 100"})
        EXPECT_GT(porTipo[t], 3) << t;
}

// On dry-matter basis, with negative prices, trace nutrients, limits on the
// ration's dry matter and maximums stored as 0.
TEST(CruceGlpk, DryMatterFormulationsWithEveryFeatureAgreeWithGlpk)
{
    Azar az(20261215);
    std::map<std::string, int> porTipo;
    int optimas = 0, inalcanzables = 0, negativos = 0, trazas = 0, secas = 0, ceros = 0;
    for (int k = 0; k < 1000; ++k) {
        std::string caso;
        FormulaAzar f = Generar(az, k, caso, porTipo);
        const RasgosFormula r = AgregarRasgos(az, f);
        negativos += r.negativos, trazas += r.trazas, secas += r.materiaSeca, ceros += r.maximoCero;
        const ResultadoGlpk ref = ResolverGlpk(f, true);
        TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
        m.EnMS = true;
        ASSERT_NO_THROW(m.MezclarMinimoCosto()) << caso;
        Revisar(m, f, ref, true, caso);
        (m.SolOpt ? optimas : inalcanzables)++;
    }
    EXPECT_GT(optimas, 400);
    EXPECT_GT(inalcanzables, 100);
    EXPECT_GT(negativos, 50);
    EXPECT_GT(trazas, 200);
    EXPECT_GT(secas, 200);
    EXPECT_GT(ceros, 100);
}

namespace {

// Relations drawn around the optimum without them (or a ration meeting the
// ingredient limits when there is none), then solved by both.
void CruzarRelaciones(std::uint64_t semilla, bool enMS)
{
    Azar az(semilla);
    std::map<std::string, int> porTipo;
    std::array<int, 4> porRelacion{};
    int optimas = 0, inalcanzables = 0;
    for (int k = 0; k < 700; ++k) {
        std::string caso;
        FormulaAzar f = Generar(az, k, caso, porTipo);
        if (enMS) AgregarRasgos(az, f);
        const ResultadoGlpk sin = ResolverGlpk(f, enMS);
        const std::vector<double> ref = sin.optimo ? sin.x : detalle::RacionDeReferencia(az, f.ins);
        const std::array<int, 4> c = AgregarRelaciones(az, f, ref, !enMS);
        for (std::size_t t = 1; t < 4; ++t) porRelacion[t] += c[t];
        const ResultadoGlpk ref2 = ResolverGlpk(f, enMS);
        TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
        m.Relaciones = f.rel;
        m.EnMS = enMS;
        ASSERT_NO_THROW(m.MezclarMinimoCosto()) << caso;
        Revisar(m, f, ref2, enMS, caso);
        RevisarRelaciones(m, f, caso);
        (m.SolOpt ? optimas : inalcanzables)++;
    }
    EXPECT_GT(optimas, 250);
    EXPECT_GT(inalcanzables, 100);
    for (std::size_t t = 1; t < 4; ++t) EXPECT_GT(porRelacion[t], 150) << "tipo " << t;
}

}  // namespace

TEST(CruceGlpk, RelationLimitsAsFedAgreeWithGlpk) { CruzarRelaciones(20261216, false); }

TEST(CruceGlpk, RelationLimitsOnDryMatterAgreeWithGlpk) { CruzarRelaciones(20261217, true); }
