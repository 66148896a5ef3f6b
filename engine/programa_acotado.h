#pragma once
// TProgramaAcotado: a small dense linear program in bounded form, solved by
// a primal simplex whose state can be copied and resumed. The repairs of an
// impossible formula solve many programs that differ from one another in a
// bound or an objective only: each starts from a copy of the state in which
// the whole formula's first phase ended, so it needs few pivots.
//
// Variables 0..n-1 are the structural columns; variable n + i is the
// activity of row i, r_i = sum_j a(i, j) x_j. Every variable has a lower
// and an upper bound (either may be infinite). The tableau keeps
// T v = 0 over all n + m variables, with each basic variable's column a unit
// column; nonbasic variables hold a value of their own (at a bound, or
// anywhere between for one whose bound was lifted).

#include <cmath>
#include <vector>

namespace ovira {

class TProgramaAcotado {
public:
    static constexpr double kInf = HUGE_VAL;

    enum class Fin { Optimo, Infactible, NoAcotado, Limite };

    TProgramaAcotado() = default;
    TProgramaAcotado(int n, int m) { Crear(n, m); }

    // n structural columns and m rows, every coefficient 0, every variable
    // free; the basis is the rows' activities.
    void Crear(int n, int m);
    // Coefficient of column j in row i (before the first solve).
    void Coef(int i, int j, double v) { T_[Pos(i, j)] = -v; }
    // The coefficient as set (valid until the first pivot).
    double CoefOriginal(int i, int j) const { return -T_[Pos(i, j)]; }
    // Bounds of variable k; a nonbasic variable moves onto its new bound
    // when its value falls outside, or when it sat on the bound that moved.
    void Cotas(int k, double lo, double hi);
    double Lo(int k) const { return lo_[static_cast<std::size_t>(k)]; }
    double Hi(int k) const { return hi_[static_cast<std::size_t>(k)]; }

    // First phase from the current basis: minimises the sum of the bound
    // violations; true when every variable ends within its bounds.
    bool Factible();
    // Second phase from a feasible basis: minimises sum c[k] v_k over the
    // n + m variables (c may be shorter: the rest cost 0).
    Fin Minimizar(const std::vector<double>& c);

    double Valor(int k) const { return val_[static_cast<std::size_t>(k)]; }
    double Objetivo(const std::vector<double>& c) const;
    int N() const { return n_; }
    int M() const { return m_; }
    long Pivotes() const { return pivotes_; }

    static constexpr double kTolFact = 1e-9;    // bound violation that counts
    static constexpr double kTolCosto = 1e-10;  // reduced cost that counts
    static constexpr double kTolPivote = 1e-9;  // smallest usable pivot

private:
    std::size_t Pos(int i, int k) const { return static_cast<std::size_t>(i) * static_cast<std::size_t>(n_ + m_) + static_cast<std::size_t>(k); }
    double Viola(int k) const;  // below lo: negative; above hi: positive
    // Entering variable for the reduced costs d (0 when none) and its direction.
    int Entrante(const std::vector<double>& d, int& dir) const;
    // Ratio test for variable k moving in dir; fase1 lets infeasible basic
    // variables run up to the bound they violate. Returns the row leaving
    // (-1: the variable reaches its own bound; -2: no limit) and the step.
    int Razon(int k, int dir, bool fase1, double& paso) const;
    void Mover(int k, int dir, double paso);
    void Pivotear(int fila, int k);
    void Recalcular();

    int n_ = 0, m_ = 0;
    std::vector<double> T_;        // m x (n + m), row by row
    std::vector<double> lo_, hi_;  // bounds of every variable
    std::vector<double> val_;      // value of every variable
    std::vector<int> base_;        // basic variable of each row
    std::vector<int> filaDe_;      // row of a basic variable, -1 nonbasic
    long pivotes_ = 0;
    long desde_ = 0;  // pivots when the running phase began
};

}  // namespace ovira
