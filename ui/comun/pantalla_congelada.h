#pragma once
// Screen updates of a grid stopped for the life of a scope: many rows change
// at once and the grid repaints once, after the last, whatever way the scope
// is left. Works on any grid with Suspender/Reanudar (they nest).

namespace ovira {

template <class TGrid>
class [[nodiscard]] TPantallaCongelada {
public:
    // A null grid freezes nothing.
    [[nodiscard]] explicit TPantallaCongelada(TGrid* g) : g_(g)
    {
        if (g_) g_->Suspender();
    }
    [[nodiscard]] explicit TPantallaCongelada(TGrid& g) : TPantallaCongelada(&g) {}
    ~TPantallaCongelada()
    {
        if (g_) g_->Reanudar();
    }
    TPantallaCongelada(const TPantallaCongelada&) = delete;
    TPantallaCongelada& operator=(const TPantallaCongelada&) = delete;

private:
    TGrid* g_;
};

}  // namespace ovira
