// The repairs of random impossible formulations (as fed and on dry-matter
// basis, some lines firm) checked against GLPK's simplex on the exact
// program: every single repair's value makes the formula possible, a value
// 0.0001 less relaxed does not, and its cost is GLPK's optimum at that
// value; no limit whose lone lifting GLPK finds sufficient is left out;
// the combined repair's weighted total is GLPK's elastic optimum and its
// ration meets every new limit.
#include "engine/reparacion.h"
#include "tests/support/formulas_azar.h"
#include "tests/support/glpk_ref.h"
#include "tests/support/rasgos_azar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

using namespace ovira;
using namespace ovira::test;

namespace {

constexpr Currency kCien = Currency::FromInt(100);

// The formulation with limit c at `valor`: its minimum, or its maximum (an
// equality keeps its other side). Nothing: the line's limits lifted.
FormulaAzar Con(const FormulaAzar& f, const TCambioLimite& c, std::optional<Currency> valor)
{
    FormulaAzar g = f;
    const bool min = !valor || !c.EsMaximo(), max = !valor || c.EsMaximo();
    if (c.Lista == tlInsumo) {
        LineaInsumo& x = g.ins[static_cast<std::size_t>(c.Linea)];
        if (min) x.Min = valor.value_or(Currency());
        if (max) x.Max = valor.value_or(kCien);
    } else {
        LineaNutriente& y = g.nut[static_cast<std::size_t>(c.Linea)];
        if (min) y.Min = valor.value_or(Currency());
        if (max) y.Max = valor.value_or(Currency());
    }
    return g;
}

bool Firme(const FormulaAzar& f, const TCambioLimite& c)
{
    return c.Lista == tlInsumo ? f.ins[static_cast<std::size_t>(c.Linea)].Firme : f.nut[static_cast<std::size_t>(c.Linea)].Firme;
}

// GLPK's elastic optimum: every bound of a line that is not firm may give
// way at 1 / |limit| per unit. Nothing when a dry-matter limit (a ratio on
// dry-matter basis) may give way: that program is not linear.
std::optional<double> ElasticoGlpk(const FormulaAzar& f, bool enMS)
{
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    const int n = static_cast<int>(f.ins.size());
    glp_add_cols(lp, n);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    auto fila = [&](double lo, double hi) {
        const int r = glp_add_rows(lp, 1);
        const bool l = std::isfinite(lo), h = std::isfinite(hi);
        glp_set_row_bnds(lp, r, l && h ? (lo == hi ? GLP_FX : GLP_DB) : l ? GLP_LO : h ? GLP_UP : GLP_FR, l ? lo : 0, h ? hi : 0);
        return r;
    };
    auto elastico = [&](int r, double signo, double peso) {
        const int c = glp_add_cols(lp, 1);
        glp_set_col_bnds(lp, c, GLP_LO, 0, 0);
        glp_set_obj_coef(lp, c, 1.0 / peso);
        ia.push_back(r), ja.push_back(c), ar.push_back(signo);
    };
    const double inf = HUGE_VAL;
    const int cien = fila(100, 100);
    std::map<int, int> col;
    for (int j = 0; j < n; ++j) {
        const LineaInsumo& x = f.ins[static_cast<std::size_t>(j)];
        col[x.Codigo] = j + 1;
        ia.push_back(cien), ja.push_back(j + 1), ar.push_back(1.0);
        const bool eq = x.Min == x.Max && x.Min != Currency();
        const double mn = x.Min.ToDouble(), mx = x.Max.ToDouble();
        const double lo = eq ? mn : std::max(0.0, mn), hi = eq ? mn : (mx > 0 && mx < 100 ? mx : inf);
        if (x.Firme || (lo <= 0 && !std::isfinite(hi))) {
            glp_set_col_bnds(lp, j + 1, std::isfinite(hi) ? (lo == hi ? GLP_FX : GLP_DB) : GLP_LO, lo, std::isfinite(hi) ? hi : 0);
            continue;
        }
        glp_set_col_bnds(lp, j + 1, GLP_LO, 0, 0);
        const int r = fila(lo > 0 ? lo : -inf, hi);
        ia.push_back(r), ja.push_back(j + 1), ar.push_back(1.0);
        if (lo > 0) elastico(r, 1.0, lo);
        if (std::isfinite(hi)) elastico(r, -1.0, hi);
    }
    for (const LineaNutriente& y : f.nut) {
        const double mn = y.Min.ToDouble(), mx = y.Max.ToDouble();
        const bool eq = y.Min == y.Max && mn > 0;
        const double lo = mn > 0 ? mn : -inf, hi = eq ? mn : (mx > 0 ? mx : inf);
        if (!std::isfinite(lo) && !std::isfinite(hi)) continue;
        if (enMS && y.TipoItem == tiMateriaSeca) {
            if (!y.Firme) {
                glp_delete_prob(lp);
                return std::nullopt;
            }
            const int r = fila(std::isfinite(hi) ? 1e4 / hi : -inf, std::isfinite(lo) ? 1e4 / lo : inf);
            for (int j = 0; j < n; ++j) ia.push_back(r), ja.push_back(j + 1), ar.push_back(100.0 / f.ins[static_cast<std::size_t>(j)].MS.ToDouble());
            continue;
        }
        const int r = fila(lo, hi);
        for (const auto& v : f.val)
            if (v.IdN == y.Codigo && col.count(v.IdI)) ia.push_back(r), ja.push_back(col[v.IdI]), ar.push_back(v.Valor / 100.0);
        if (y.Firme) continue;
        if (std::isfinite(lo)) elastico(r, 1.0, lo);
        if (std::isfinite(hi)) elastico(r, -1.0, hi);
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    glp_scale_prob(lp, GLP_SF_AUTO);
    std::optional<double> r;
    if (glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT) r = glp_get_obj_val(lp);
    glp_delete_prob(lp);
    return r;
}

// Whether the ration meets limit c at its new value (amounts rounded to four
// decimals: a level may miss by what that rounding explains).
void RevisarRacion(const FormulaAzar& f, const TReparacionConjunta& c, bool enMS, const std::string& caso)
{
    std::map<std::int32_t, double> x;
    for (const auto& i : c.Racion) x[i.Codigo] = i.Resultado.ToDouble();
    for (const TCambioLimite& k : c.Cambios) {
        double nivel = 0, tol = 1e-7;
        if (k.Lista == tlInsumo) nivel = x[f.ins[static_cast<std::size_t>(k.Linea)].Codigo];
        else if (enMS && f.nut[static_cast<std::size_t>(k.Linea)].TipoItem == tiMateriaSeca) {
            double af = 0;
            for (const auto& i : f.ins) af += x[i.Codigo] * 100.0 / i.MS.ToDouble();
            nivel = 1e4 / af;
            tol += 1e-4 * nivel;
        } else {
            for (const auto& v : f.val)
                if (v.IdN == k.Codigo) nivel += x[v.IdI] * v.Valor / 100.0, tol += 1e-4 * std::fabs(v.Valor) / 100.0;
        }
        if (k.Sube) {
            EXPECT_LE(nivel, k.Hasta.ToDouble() + tol) << caso << " " << k.Nombre;
        } else {
            EXPECT_GE(nivel, k.Hasta.ToDouble() - tol) << caso << " " << k.Nombre;
        }
    }
}

struct Cuenta {
    int formulas = 0, simples = 0, conjuntas = 0, razones = 0, firmes = 0;
};

void Revisar(const FormulaAzar& f, bool enMS, const std::string& caso, Cuenta& cuenta)
{
    TMixMemoria m(TMezclaData{}, f.ins, f.nut, f.val);
    m.EnMS = enMS;
    ASSERT_NO_THROW(m.MezclarMinimoCosto()) << caso;
    const TReparaciones r = CalcularReparaciones(m);
    ASSERT_FALSE(r.Posible) << caso;
    ++cuenta.formulas;
    std::map<std::pair<int, int>, bool> listadas;  // (line, bound relaxed)
    double mejor = HUGE_VAL;
    for (const TReparacionSimple& s : r.Simples) {
        const TCambioLimite& c = s.Cambio;
        EXPECT_FALSE(Firme(f, c)) << caso;
        listadas[{c.Lista * 100000 + c.Linea, c.EsMaximo() ? trMaximo : trMinimo}] = true;
        const ResultadoGlpk en = ResolverGlpk(Con(f, c, c.Hasta), enMS);
        ASSERT_TRUE(en.optimo) << caso << " " << c.Nombre << " to " << c.Hasta.ToString();
        const Currency menos = c.Hasta + (c.Sube ? Currency::FromRaw(-1) : Currency::FromRaw(1));
        EXPECT_FALSE(ResolverGlpk(Con(f, c, menos), enMS).optimo) << caso << " " << c.Nombre << " " << menos.ToString();
        EXPECT_NEAR(s.CostoMS.ToDouble(), en.costo / 100.0, 0.00006 + 1e-7 * std::fabs(en.costo)) << caso << " " << c.Nombre;
        if (!enMS) {
            EXPECT_EQ(s.Costo, s.CostoMS) << caso;
        }
        mejor = std::min(mejor, c.Relativo);
        if (c.Lista == tlNutriente && f.nut[static_cast<std::size_t>(c.Linea)].TipoItem == tiMateriaSeca) ++cuenta.razones;
        ++cuenta.simples;
    }
    for (std::size_t k = 1; k < r.Simples.size(); ++k) {
        EXPECT_LE(r.Simples[k - 1].Cambio.Relativo, r.Simples[k].Cambio.Relativo) << caso;
    }
    // Every limit left out: lifting it alone does not help, or it is firm.
    // (An equality gives way on one side: when neither is listed, lifting
    // both must not help either.)
    auto fuera = [&](std::int32_t lista, int linea, std::int32_t tipo, bool firme) {
        const int clave = lista * 100000 + linea;
        if (tipo == trIgual ? listadas.count({clave, trMinimo}) || listadas.count({clave, trMaximo}) : listadas.count({clave, tipo})) return;
        TCambioLimite c;
        c.Lista = lista, c.Linea = linea, c.Restriccion = tipo;
        if (firme) {
            ++cuenta.firmes;
            return;
        }
        EXPECT_FALSE(ResolverGlpk(Con(f, c, std::nullopt), enMS).optimo) << caso << " left out: list " << lista << " line " << linea << " kind " << tipo;
    };
    for (int j = 0; j < static_cast<int>(f.ins.size()); ++j) {
        const LineaInsumo& x = f.ins[static_cast<std::size_t>(j)];
        if (x.Min == x.Max && x.Min != Currency()) fuera(tlInsumo, j, trIgual, x.Firme);
        else {
            if (x.Min > Currency()) fuera(tlInsumo, j, trMinimo, x.Firme);
            if (x.Max > Currency() && x.Max < kCien) fuera(tlInsumo, j, trMaximo, x.Firme);
        }
    }
    for (int j = 0; j < static_cast<int>(f.nut.size()); ++j) {
        const LineaNutriente& y = f.nut[static_cast<std::size_t>(j)];
        if (y.Min == y.Max && y.Min > Currency()) fuera(tlNutriente, j, trIgual, y.Firme);
        else {
            if (y.Min > Currency()) fuera(tlNutriente, j, trMinimo, y.Firme);
            if (y.Max > Currency()) fuera(tlNutriente, j, trMaximo, y.Firme);
        }
    }
    // The combined repair.
    const std::optional<double> elastico = ElasticoGlpk(f, enMS);
    if (!r.Conjunta) {
        if (elastico) {
            EXPECT_NEAR(*elastico, 0.0, 1e-9) << caso << " no combined repair";
        }
        return;
    }
    ++cuenta.conjuntas;
    const TReparacionConjunta& c = *r.Conjunta;
    EXPECT_LE(c.Total, mejor + 1e-6 * std::max(1.0, mejor)) << caso;
    if (elastico) {
        EXPECT_NEAR(c.Total, *elastico, 1e-6 * std::max(1.0, *elastico)) << caso;
    }
    RevisarRacion(f, c, enMS, caso);
    FormulaAzar g = f;
    for (const TCambioLimite& k : c.Cambios) g = Con(g, k, k.Hasta);
    const ResultadoGlpk en = ResolverGlpk(g, enMS);
    std::string cambios;
    for (const TCambioLimite& k : c.Cambios) cambios += " " + k.Nombre + " " + std::to_string(k.Restriccion) + " " + k.Desde.ToString() + "->" + k.Hasta.ToString();
    ASSERT_TRUE(en.optimo) << caso << " combined:" << cambios;
    EXPECT_NEAR(c.CostoMS.ToDouble(), en.costo / 100.0, 0.00006 + 1e-7 * std::fabs(en.costo)) << caso << " combined";
    Currency suma;
    for (const auto& i : c.Racion) suma += i.Resultado;
    EXPECT_EQ(suma, kCien) << caso;
}

// Random formulations until `cuantas` impossible ones, with some lines firm.
Cuenta Cruzar(std::uint64_t semilla, bool enMS, int cuantas)
{
    glp_term_out(GLP_OFF);
    Azar az(semilla);
    Cuenta cuenta;
    for (int k = 0; cuenta.formulas < cuantas && k < 20 * cuantas; ++k) {
        const int nIns = az.Entero(4, 30), nNut = az.Entero(3, 20);
        const ClaseFormula clase = az.Prob(0.8) ? ClaseFormula::Inalcanzable : ClaseFormula::Degenerada;
        FormulaAzar f = GenerarFormula(az, nIns, nNut, clase, az.Prob(0.3) ? 1.0 : az.Uniforme(0.3, 0.9));
        if (enMS) AgregarRasgos(az, f);
        const double firmes = az.Uniforme(0, 0.5);
        for (auto& x : f.ins) x.Firme = az.Prob(firmes);
        for (auto& y : f.nut) y.Firme = az.Prob(firmes);
        if (ResolverGlpk(f, enMS).optimo) continue;
        Revisar(f, enMS, "formula " + std::to_string(k) + " (" + f.tipo + ", " + std::to_string(nIns) + "x" + std::to_string(nNut) + ")",
                cuenta);
        if (::testing::Test::HasFatalFailure()) break;
    }
    return cuenta;
}

}  // namespace

TEST(ReparacionGlpk, AsFedRepairsAgreeWithGlpk)
{
    const Cuenta c = Cruzar(20261220, false, 300);
    EXPECT_EQ(c.formulas, 300);
    EXPECT_GT(c.simples, 120);
    EXPECT_GT(c.conjuntas, 200);
    EXPECT_GT(c.firmes, 100);
}

TEST(ReparacionGlpk, DryMatterRepairsAgreeWithGlpk)
{
    const Cuenta c = Cruzar(20261221, true, 300);
    EXPECT_EQ(c.formulas, 300);
    EXPECT_GT(c.simples, 120);
    EXPECT_GT(c.conjuntas, 200);
    EXPECT_GT(c.razones, 2);
}
