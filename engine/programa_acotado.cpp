#include "engine/programa_acotado.h"

#include <algorithm>

namespace ovira {

namespace {

// Dantzig's choice first; after this many pivots per variable Bland's rule,
// which cannot cycle on a degenerate vertex.
constexpr int kVueltasDantzig = 4;
constexpr int kVueltasTope = 60;

}  // namespace

void TProgramaAcotado::Crear(int n, int m)
{
    n_ = n;
    m_ = m;
    const std::size_t ancho = static_cast<std::size_t>(n + m);
    T_.assign(static_cast<std::size_t>(m) * ancho, 0.0);
    lo_.assign(ancho, -kInf);
    hi_.assign(ancho, kInf);
    val_.assign(ancho, 0.0);
    base_.resize(static_cast<std::size_t>(m));
    filaDe_.assign(ancho, -1);
    for (int i = 0; i < m; ++i) {
        base_[static_cast<std::size_t>(i)] = n + i;
        filaDe_[static_cast<std::size_t>(n + i)] = i;
        T_[Pos(i, n + i)] = 1.0;
    }
    pivotes_ = 0;
}

void TProgramaAcotado::Cotas(int k, double lo, double hi)
{
    const std::size_t kk = static_cast<std::size_t>(k);
    const double antesLo = lo_[kk], antesHi = hi_[kk], v = val_[kk];
    lo_[kk] = lo;
    hi_[kk] = hi;
    if (filaDe_[kk] >= 0) return;
    // A nonbasic variable stays on the bound it sat on, and inside its bounds.
    double nuevo = v;
    if (v == antesLo && std::isfinite(lo)) nuevo = lo;
    else if (v == antesHi && std::isfinite(hi)) nuevo = hi;
    nuevo = std::clamp(nuevo, lo, std::max(lo, hi));
    if (nuevo == v) return;
    const double delta = nuevo - v;
    for (int i = 0; i < m_; ++i) val_[static_cast<std::size_t>(base_[static_cast<std::size_t>(i)])] -= T_[Pos(i, k)] * delta;
    val_[kk] = nuevo;
}

double TProgramaAcotado::Viola(int k) const
{
    const std::size_t kk = static_cast<std::size_t>(k);
    const double v = val_[kk];
    const double tol = kTolFact * std::max(1.0, std::fabs(v));
    if (v < lo_[kk] - tol) return v - lo_[kk];
    if (v > hi_[kk] + tol) return v - hi_[kk];
    return 0.0;
}

double TProgramaAcotado::Objetivo(const std::vector<double>& c) const
{
    double z = 0.0;
    for (std::size_t k = 0; k < c.size() && k < val_.size(); ++k) z += c[k] * val_[k];
    return z;
}

int TProgramaAcotado::Entrante(const std::vector<double>& d, int& dir) const
{
    const bool bland = pivotes_ - desde_ > static_cast<long>(kVueltasDantzig) * (n_ + m_);
    int mejor = -1;
    double mayor = 0.0;
    for (int k = 0; k < n_ + m_; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        if (filaDe_[kk] >= 0) continue;
        const double dk = d[kk];
        int sentido = 0;
        if (dk < -kTolCosto && val_[kk] < hi_[kk]) sentido = 1;
        else if (dk > kTolCosto && val_[kk] > lo_[kk]) sentido = -1;
        if (!sentido) continue;
        if (bland) {
            dir = sentido;
            return k;
        }
        if (std::fabs(dk) > mayor) {
            mayor = std::fabs(dk);
            mejor = k;
            dir = sentido;
        }
    }
    return mejor;
}

int TProgramaAcotado::Razon(int k, int dir, bool fase1, double& paso) const
{
    const std::size_t kk = static_cast<std::size_t>(k);
    paso = dir > 0 ? hi_[kk] - val_[kk] : val_[kk] - lo_[kk];
    int sale = std::isfinite(paso) ? -1 : -2;
    // A bound flip wins ties: it needs no pivot.
    double pivote = sale == -1 ? kInf : 0.0;
    for (int i = 0; i < m_; ++i) {
        const double g = -T_[Pos(i, k)] * dir;  // rate of the basic variable
        if (std::fabs(g) <= kTolPivote) continue;
        const std::size_t b = static_cast<std::size_t>(base_[static_cast<std::size_t>(i)]);
        const double x = val_[b];
        const double tol = kTolFact * std::max(1.0, std::fabs(x));
        double limite = kInf;
        if (g > 0) {
            if (fase1 && x < lo_[b] - tol) limite = (lo_[b] - x) / g;
            else if (!fase1 || x <= hi_[b] + tol) limite = std::max(0.0, hi_[b] - x) / g;
        } else {
            if (fase1 && x > hi_[b] + tol) limite = (x - hi_[b]) / -g;
            else if (!fase1 || x >= lo_[b] - tol) limite = std::max(0.0, x - lo_[b]) / -g;
        }
        if (!std::isfinite(limite)) continue;
        // Of equal steps the larger pivot, for stability.
        if (limite < paso - 1e-12 || (limite <= paso + 1e-12 && std::fabs(g) > pivote)) {
            paso = limite;
            sale = i;
            pivote = std::fabs(g);
        }
    }
    return sale;
}

void TProgramaAcotado::Mover(int k, int dir, double paso)
{
    if (paso == 0.0) return;
    for (int i = 0; i < m_; ++i) val_[static_cast<std::size_t>(base_[static_cast<std::size_t>(i)])] -= T_[Pos(i, k)] * dir * paso;
    val_[static_cast<std::size_t>(k)] += dir * paso;
}

void TProgramaAcotado::Pivotear(int fila, int k)
{
    const std::size_t ancho = static_cast<std::size_t>(n_ + m_);
    double* r = &T_[Pos(fila, 0)];
    const double p = r[k];
    for (std::size_t c = 0; c < ancho; ++c) r[c] /= p;
    r[k] = 1.0;
    for (int i = 0; i < m_; ++i) {
        if (i == fila) continue;
        double* f = &T_[Pos(i, 0)];
        const double factor = f[k];
        if (factor == 0.0) continue;
        for (std::size_t c = 0; c < ancho; ++c) f[c] -= factor * r[c];
        f[k] = 0.0;
    }
    const std::size_t sale = static_cast<std::size_t>(base_[static_cast<std::size_t>(fila)]);
    filaDe_[sale] = -1;
    base_[static_cast<std::size_t>(fila)] = k;
    filaDe_[static_cast<std::size_t>(k)] = fila;
    ++pivotes_;
}

void TProgramaAcotado::Recalcular()
{
    for (int i = 0; i < m_; ++i) {
        const double* f = &T_[Pos(i, 0)];
        double x = 0.0;
        for (int k = 0; k < n_ + m_; ++k)
            if (filaDe_[static_cast<std::size_t>(k)] < 0) x -= f[k] * val_[static_cast<std::size_t>(k)];
        val_[static_cast<std::size_t>(base_[static_cast<std::size_t>(i)])] = x;
    }
}

bool TProgramaAcotado::Factible()
{
    const int ancho = n_ + m_;
    std::vector<double> d(static_cast<std::size_t>(ancho));
    const long tope = pivotes_ + static_cast<long>(kVueltasTope) * ancho;
    desde_ = pivotes_;
    // The basic values from the nonbasic ones: bounds may have been set
    // before the coefficients.
    Recalcular();
    std::vector<double> signo(static_cast<std::size_t>(m_));
    while (pivotes_ < tope) {
        std::fill(signo.begin(), signo.end(), 0.0);
        bool alguna = false;
        for (int i = 0; i < m_; ++i) {
            const double v = Viola(base_[static_cast<std::size_t>(i)]);
            if (v != 0.0) signo[static_cast<std::size_t>(i)] = v < 0 ? 1.0 : -1.0, alguna = true;
        }
        if (!alguna) return true;
        std::fill(d.begin(), d.end(), 0.0);
        for (int i = 0; i < m_; ++i) {
            const double s = signo[static_cast<std::size_t>(i)];
            if (s == 0.0) continue;
            const double* f = &T_[Pos(i, 0)];
            for (int k = 0; k < ancho; ++k) d[static_cast<std::size_t>(k)] += s * f[k];
        }
        int dir = 0;
        const int k = Entrante(d, dir);
        if (k < 0) return false;
        double paso = 0.0;
        const int sale = Razon(k, dir, true, paso);
        if (sale == -2) return false;
        Mover(k, dir, paso);
        if (sale == -1) {
            val_[static_cast<std::size_t>(k)] = dir > 0 ? hi_[static_cast<std::size_t>(k)] : lo_[static_cast<std::size_t>(k)];
            ++pivotes_;
            continue;
        }
        const int b = base_[static_cast<std::size_t>(sale)];
        const double x = val_[static_cast<std::size_t>(b)];
        const std::size_t bb = static_cast<std::size_t>(b);
        val_[bb] = std::fabs(x - lo_[bb]) <= std::fabs(x - hi_[bb]) ? lo_[bb] : hi_[bb];
        Pivotear(sale, k);
    }
    Recalcular();
    return false;
}

TProgramaAcotado::Fin TProgramaAcotado::Minimizar(const std::vector<double>& c)
{
    const int ancho = n_ + m_;
    std::vector<double> costo(static_cast<std::size_t>(ancho), 0.0);
    std::copy_n(c.begin(), std::min(c.size(), costo.size()), costo.begin());
    std::vector<double> d(static_cast<std::size_t>(ancho));
    const long tope = pivotes_ + static_cast<long>(kVueltasTope) * ancho;
    desde_ = pivotes_;
    while (pivotes_ < tope) {
        d = costo;
        for (int i = 0; i < m_; ++i) {
            const double cb = costo[static_cast<std::size_t>(base_[static_cast<std::size_t>(i)])];
            if (cb == 0.0) continue;
            const double* f = &T_[Pos(i, 0)];
            for (int k = 0; k < ancho; ++k) d[static_cast<std::size_t>(k)] -= cb * f[k];
        }
        int dir = 0;
        const int k = Entrante(d, dir);
        if (k < 0) {
            Recalcular();
            return Fin::Optimo;
        }
        double paso = 0.0;
        const int sale = Razon(k, dir, false, paso);
        if (sale == -2) return Fin::NoAcotado;
        Mover(k, dir, paso);
        if (sale == -1) {
            val_[static_cast<std::size_t>(k)] = dir > 0 ? hi_[static_cast<std::size_t>(k)] : lo_[static_cast<std::size_t>(k)];
            ++pivotes_;
            continue;
        }
        const std::size_t bb = static_cast<std::size_t>(base_[static_cast<std::size_t>(sale)]);
        const double x = val_[bb];
        val_[bb] = std::fabs(x - lo_[bb]) <= std::fabs(x - hi_[bb]) ? lo_[bb] : hi_[bb];
        Pivotear(sale, k);
    }
    Recalcular();
    return Fin::Limite;
}

}  // namespace ovira
