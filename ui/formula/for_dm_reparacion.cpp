// The formula editor's repairs of a formula that could not be met: the
// panel "Cómo hacerla posible" beside the designed warning, and its
// "Aplicar", which writes the new limits into the working copy and solves
// again.

#include "ui/formula/for_dm.h"

#include "store/dmovd.h"
#include "ui/comun/preguntas.h"
#include "ui/formula/limites_formula.h"
#include "ui/formula/reparacion_dlg.h"

namespace ovira {

void TfForDM::FijarFirme(int k, bool firme)
{
    const int id = ClaveActual(k);
    if (id < 0) return;
    dm_.FijarFirme(R.tIdM, k == 0, id, firme);
    Refrescar(k, id);
}

void TfForDM::LeerFirmes(int k)
{
    const QList<int> ids = dm_.LineasFirmes(R.tIdM, k == 0);
    listas_[k]->Firmes = QSet<int>(ids.begin(), ids.end());
}

QDialog* TfForDM::Reparacion() const { return reparacion_.data(); }

void TfForDM::MostrarReparaciones()
{
    if (reparacion_) reparacion_->deleteLater();
    reparacion_.clear();
    if (!mix_ || mix_->SolOpt) return;
    const TReparaciones r = CalcularReparaciones(*mix_);
    // The exact program can be met (the engine's rounding of the amounts
    // broke a limit): there is nothing to change.
    if (r.Posible) return;
    auto* d = new TfReparacion(r, PxUnidad, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &TfReparacion::Aplicar, this, [this](const std::vector<TCambioLimite>& c) { AplicarReparacion(c); });
    reparacion_ = d;
    d->show();
}

void TfForDM::AplicarReparacion(const std::vector<TCambioLimite>& cambios)
{
    if (!mix_) return;
    Proteger(this, [&] {
        for (const TCambioLimite& c : cambios) {
            // The line's limits as the solve read them; only the bound that
            // gives way changes (an equality keeps its other side).
            const bool insumo = c.Lista == tlInsumo;
            const TNutriente& l = insumo ? static_cast<const TNutriente&>((*mix_->InsCol)[c.Linea]) : (*mix_->NutCol)[c.Linea];
            Currency mn = l.Restric.Min, mx = l.Restric.Max;
            (c.EsMaximo() ? mx : mn) = c.Hasta;
            if (insumo) dm_.EditarRI(R.tIdM, c.Codigo, mn, mx);
            else if (c.Lista == tlNutriente) dm_.EditarRN(R.tIdM, c.Codigo, mn, mx);
        }
        Refrescar(0);
        Refrescar(1);
        acMCExecute();
    });
}

}  // namespace ovira
