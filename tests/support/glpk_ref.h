#pragma once
// The same formulation solved by GLPK's simplex, as the reference of the
// engine's cross-check and benchmark. Test-only: never linked into programs.

#include "tests/support/formulas_azar.h"

#include <glpk.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace ovira::test {

struct ResultadoGlpk {
    bool optimo = false;
    double costo = 0;  // cost of 100 units of mix
    std::vector<double> x;
};

// Coefficient of a nutrient row of the exact program: content / 100.
inline double CoefGlpk(double contenido) { return contenido / 100.0; }

// enMS: the amounts are dry-matter percentages, each price is per unit of
// dry matter (price x 100 / MS), and the dry-matter item is the ration's dry
// matter as fed, 100 x 100 / sum(x x 100 / MS): a limit on it is one row
// over the as-fed weight.
inline ResultadoGlpk ResolverGlpk(const FormulaAzar& f, bool enMS = false)
{
    const int n = static_cast<int>(f.ins.size());
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    glp_add_cols(lp, n);
    std::map<int, int> colDe;
    for (int i = 0; i < n; ++i) {
        const LineaInsumo& x = f.ins[static_cast<std::size_t>(i)];
        colDe.emplace(x.Codigo, i + 1);
        const double mn = x.Min.ToDouble(), mx = x.Max.ToDouble();
        const bool eq = x.Min == x.Max && x.Min != Currency();
        const bool tieneMax = mx > 0 && mx < 100;
        if (eq) glp_set_col_bnds(lp, i + 1, GLP_FX, mn, mn);
        else if (mn != 0 && tieneMax) glp_set_col_bnds(lp, i + 1, GLP_DB, mn, mx);
        else if (mn != 0) glp_set_col_bnds(lp, i + 1, GLP_LO, mn, 0);
        else if (tieneMax) glp_set_col_bnds(lp, i + 1, GLP_DB, 0, mx);
        else glp_set_col_bnds(lp, i + 1, GLP_LO, 0, 0);
        glp_set_obj_coef(lp, i + 1, enMS ? x.Precio.ToDouble() * 100.0 / x.MS.ToDouble() : x.Precio.ToDouble());
    }
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    glp_add_rows(lp, 1);
    glp_set_row_bnds(lp, 1, GLP_FX, 100, 100);
    for (int i = 1; i <= n; ++i) ia.push_back(1), ja.push_back(i), ar.push_back(1.0);
    // Contents by nutrient, gathered once.
    std::map<int, std::vector<std::pair<int, double>>> porNutriente;
    for (const auto& v : f.val) {
        auto it = colDe.find(v.IdI);
        if (it != colDe.end()) porNutriente[v.IdN].emplace_back(it->second, CoefGlpk(v.Valor));
    }
    int fila = 1;
    for (const LineaNutriente& y : f.nut) {
        const double mn = y.Min.ToDouble(), mx = y.Max.ToDouble();
        const bool eq = y.Min == y.Max && y.Min != Currency();
        int tipo;
        if (eq && mn > 0) tipo = GLP_FX;
        else if (mn > 0 && mx > 0) tipo = GLP_DB;
        else if (mn > 0) tipo = GLP_LO;
        else if (mx > 0) tipo = GLP_UP;
        else continue;
        glp_add_rows(lp, 1);
        ++fila;
        if (enMS && y.TipoItem == tiMateriaSeca) {
            // At least L as fed: sum(x 100 / MS) <= 100 x 100 / L; at most H: >=.
            const double lo = mx > 0 ? 1e4 / mx : 0, hi = mn > 0 ? 1e4 / mn : 0;
            const int t = tipo == GLP_FX ? GLP_FX : tipo == GLP_DB ? GLP_DB : tipo == GLP_LO ? GLP_UP : GLP_LO;
            glp_set_row_bnds(lp, fila, t, t == GLP_FX ? hi : lo, hi);
            for (int i = 0; i < n; ++i)
                ia.push_back(fila), ja.push_back(i + 1), ar.push_back(100.0 / f.ins[static_cast<std::size_t>(i)].MS.ToDouble());
            continue;
        }
        glp_set_row_bnds(lp, fila, tipo, mn, mx);
        for (const auto& [col, coef] : porNutriente[y.Codigo])
            ia.push_back(fila), ja.push_back(col), ar.push_back(coef);
    }
    // Relations: a ratio N1 / N2 of r is sum(x (a - r b)) / 100 compared
    // with 0, one row per bound; a set's nutrient and a set's share are one
    // ranged row over the set.
    for (const LineaRelacion& r : f.rel) {
        std::map<int, double> a, b;
        for (const auto& v : f.val) {
            if (v.IdN == r.N1) a[v.IdI] = v.Valor;
            if (v.IdN == r.N2) b[v.IdI] = v.Valor;
        }
        auto enSet = [&](const LineaInsumo& y) {
            if (r.Clase == ccForrajes) return y.Tipo == 1;
            if (r.Clase == ccConcentrados) return y.Tipo != 1;
            return std::find(r.Insumos.begin(), r.Insumos.end(), y.Codigo) != r.Insumos.end();
        };
        const double mn = r.Min.ToDouble(), mx = r.Max.ToDouble();
        const bool eq = r.Min == r.Max && r.Min > Currency();
        auto agregar = [&](int tipo, double lo, double hi, double limite) {
            glp_add_rows(lp, 1);
            ++fila;
            glp_set_row_bnds(lp, fila, tipo, lo, hi);
            for (int i = 0; i < n; ++i) {
                const LineaInsumo& y = f.ins[static_cast<std::size_t>(i)];
                double c = 0;
                if (r.Tipo == trelCociente) c = (a[y.Codigo] - limite * b[y.Codigo]) / 100.0;
                else if (enSet(y)) c = r.Tipo == trelAporte ? a[y.Codigo] / 100.0 : 1.0;
                if (c != 0) ia.push_back(fila), ja.push_back(i + 1), ar.push_back(c);
            }
        };
        if (r.Tipo == trelCociente) {
            if (eq) agregar(GLP_FX, 0, 0, mn);
            else {
                if (mn > 0) agregar(GLP_LO, 0, 0, mn);
                if (mx > 0) agregar(GLP_UP, 0, 0, mx);
            }
        } else if (eq) agregar(GLP_FX, mn, mn, 0);
        else if (mn > 0 && mx > 0) agregar(GLP_DB, mn, mx, 0);
        else if (mn > 0) agregar(GLP_LO, mn, 0, 0);
        else if (mx > 0) agregar(GLP_UP, 0, mx, 0);
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    ResultadoGlpk r;
    glp_scale_prob(lp, GLP_SF_AUTO);
    const int ret = glp_simplex(lp, &parm);
    r.optimo = ret == 0 && glp_get_status(lp) == GLP_OPT;
    if (r.optimo) {
        r.costo = glp_get_obj_val(lp);
        for (int i = 1; i <= n; ++i) r.x.push_back(glp_get_col_prim(lp, i));
    }
    glp_delete_prob(lp);
    return r;
}

}  // namespace ovira::test
