// Diagnosis of a formula whose restrictions cannot all be met: the short
// rows and the relaxed or greedy alternative solution.
#include "engine/estado_simplex.h"

#include "core/numeric.h"

namespace ovira {

namespace {
// A double through fixed-point and back (0 when it does not fit).
double AFijo(double x) { return Currency::FromDoubleOr(x, Currency()).ToDouble(); }
}  // namespace

TNutriente& TEstadoSimplex::LineaDe(std::int32_t tr, std::int32_t item)
{
    if (tr == tlInsumo) return (*mod_.InsCol)[item];
    if (tr == tlRelacion) return (*mod_.RelCol)[item];
    return (*mod_.NutCol)[item];
}

bool TEstadoSimplex::Recomendaciones()
{
    res_.RecCol->Clear();
    bool resultado = true;
    for (int b = 1; b <= Fils; ++b) {
        const std::int32_t a = V[b];
        if (!EsArtificial(a)) continue;
        TRecom& rec = res_.RecCol->Add();
        rec.Linea = C1[a].Fila;
        rec.tr = C1[a].Lista;
        rec.Item = C1[a].Linea;
        // The shortfall in the restriction's own units (rows are kept scaled).
        rec.FaltaReal = M(Colsb, b);
        rec.Falta = Currency::FromDoubleOr(M(Colsb, b) / escala_[static_cast<std::size_t>(b)], Currency());
        if (rec.tr == tlInsumo || rec.tr == tlNutriente || rec.tr == tlRelacion) {
            LineaDe(rec.tr, rec.Item).Error = true;
        } else {
            // The 100 % row itself is short: no relaxation can help.
            res_.RecCol->Delete(res_.RecCol->Count() - 1);
            resultado = false;
        }
    }
    return resultado;
}

void TEstadoSimplex::SolucionAlterna2()
{
    for (TRecom& rec : *res_.RecCol) {
        // Unrounded: a shortfall of a trace mineral is smaller than the
        // fourth decimal.
        M(Colsb, rec.Linea) -= rec.FaltaReal;
        LineaDe(rec.tr, rec.Item).Error = true;
    }
}

void TEstadoSimplex::ContarIncumplimientos(Arreglo1D<float>& cuenta) const
{
    cuenta.Llenar(0.0f);
    for (int a = nrIns + 2; a <= Fils; ++a) {
        const double f = AFijo(DivSegura(M(Colsb, a), M(Colsb, 1)));
        if (!(f > 0.0)) continue;
        const double costo = C[V[a]];
        for (int i = 1; i <= Kv; ++i) {
            const double m = M(i, a);
            if (m == 0.0 && costo == 1.0) cuenta[i] += 1.0f;   // lacks what a minimum asks for
            if (m != 0.0 && f < m && costo == 0.0) cuenta[i] += 1.0f;  // alone would pass a maximum
        }
    }
}

double TEstadoSimplex::PuntajeColumna(std::int32_t i) const
{
    double s = 0.0;
    const double falta = M(Colsb, 1);
    for (int b = nrIns + 2; b <= Fils; ++b) {
        const double m = M(i, b);
        const double costo = C[V[b]];
        if (m == 0.0) {
            if (costo == 1.0) s += 1.0;
            continue;
        }
        const double r = AFijo(DivSegura(M(Colsb, b), m));
        if (r >= 0.0 && r < falta && costo == 0.0) s += AFijo(1.0 - r / falta);
    }
    return s;
}

void TEstadoSimplex::SolucionAlterna()
{
    Arreglo1D<float> cuenta(Kv);
    const double kMayorFijo = 922337203685477.5807;
    // Every round makes one more ingredient basic; a guard all the same.
    for (int ronda = 0; ronda <= Kv; ++ronda) {
        const double antes = M(Colsb, 1);
        if (antes <= 0.0001) break;
        ContarIncumplimientos(cuenta);

        std::int32_t col = 0;
        double mejorCuenta = kMayorFijo;
        double mejorPuntaje = 0.0;
        for (int i = 1; i <= Kv; ++i) {
            if (!(M(i, 1) > 0.0)) continue;
            if (cuenta[i] < mejorCuenta) {
                col = i;
                mejorCuenta = cuenta[i];
                mejorPuntaje = PuntajeColumna(i);
            } else if (cuenta[i] == mejorCuenta) {
                const double s = PuntajeColumna(i);
                if (s < mejorPuntaje) {
                    col = i;
                    mejorPuntaje = s;
                }
            }
        }
        if (col == 0) break;

        std::int32_t fil = 1;
        for (int j = 1; j <= nrIns + 1; ++j) {
            if (M(col, j) == 1.0 && M(Colsb, 1) > M(Colsb, j)) {
                fil = j;
                break;
            }
        }
        ProcMatriz(col, fil);
        ++iteraciones_;
        if (fil == 1 || M(Colsb, 1) == antes) break;
    }
}

}  // namespace ovira
