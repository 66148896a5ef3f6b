// Diagnosis of a formula whose restrictions cannot all be met: the short
// rows, the relaxed or greedy alternative solution and the user's text.
#include "engine/mix_object.h"

#include "core/numeric.h"

namespace ovira {

namespace {
// A double through fixed-point and back (0 when it does not fit).
double AFijo(double x) { return Currency::FromDoubleOr(x, Currency()).ToDouble(); }
}  // namespace

TNutriente& TMixObject::LineaDe(std::int32_t tr, std::int32_t item)
{
    if (tr == tlInsumo) return (*InsCol)[item];
    return (*NutCol)[item];
}

bool TMixObject::Recomendaciones()
{
    RecCol->Clear();
    bool resultado = true;
    for (int b = 1; b <= Fils; ++b) {
        const std::int32_t a = V[b];
        if (!EsArtificial(a)) continue;
        TRecom& rec = RecCol->Add();
        rec.Linea = C1(3, a);
        rec.tr = C1(1, a);
        rec.Item = C1(5, a);
        // The shortfall in the restriction's own units (rows are kept scaled).
        rec.FaltaReal = M(Colsb, b);
        rec.Falta = Currency::FromDoubleOr(M(Colsb, b) / escala_[static_cast<std::size_t>(b)], Currency());
        if (rec.tr == tlInsumo || rec.tr == tlNutriente) {
            LineaDe(rec.tr, rec.Item).Error = true;
        } else {
            // The 100 % row itself is short: no relaxation can help.
            RecCol->Delete(RecCol->Count() - 1);
            resultado = false;
        }
    }
    return resultado;
}

void TMixObject::SolucionAlterna2()
{
    for (TRecom& rec : *RecCol) {
        // Unrounded: a shortfall of a trace mineral is smaller than the
        // fourth decimal.
        M(Colsb, rec.Linea) -= rec.FaltaReal;
        LineaDe(rec.tr, rec.Item).Error = true;
    }
}

void TMixObject::ContarIncumplimientos(Arreglo1D<float>& cuenta) const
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

double TMixObject::PuntajeColumna(std::int32_t i) const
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

void TMixObject::SolucionAlterna()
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

void TMixObject::GetMatrizErrores()
{
    if (SolOpt) return;
    ErrorStr = "Solución Alterna:";
    auto linea = [this](const TNutriente& x) {
        ErrorStr += '\n';
        // Short of the minimum, or the excess over the maximum (an
        // equality's maximum is its value).
        if (x.Restric.Min > x.Solucion)
            ErrorStr += "Bajo en " + x.NombreLargo() + " " + (x.Restric.Min - x.Solucion).ToString();
        else
            ErrorStr += "Alto en " + x.NombreLargo() + " " + (x.Solucion - (x.EsEq ? x.Restric.Min : x.Restric.Max)).ToString();
    };
    NutSolError.assign(static_cast<std::size_t>(NutCol->Count()), 0);
    std::size_t k = 0;
    for (const TNutriente& n : *NutCol) {
        if (!n.Error) continue;
        NutSolError[k++] = n.Codigo;
        linea(n);
    }
    InsSolError.assign(static_cast<std::size_t>(InsCol->Count()), 0);
    k = 0;
    for (const TInsumo& x : *InsCol) {
        if (!x.Error) continue;
        InsSolError[k++] = x.Codigo;
        linea(x);
    }
}

}  // namespace ovira
