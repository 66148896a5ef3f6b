#include "ui/library/ventana_valores.h"

#include "ui/comun/mensajes.h"
#include "ui/comun/preguntas.h"
#include "store/dmovd.h"
#include "ui/library/biblioteca_comun.h"
#include "ui/library/buscar.h"
#include "ui/library/grid.h"
#include "ui/library/listas.h"
#include "ui/library/modelo_tabla.h"
#include "ui/library/portapapeles.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>

namespace ovira {

namespace {
// The item lists keep their name in model column 1.
constexpr int kNombre = 1;
}  // namespace

TVentanaValores::TVentanaValores(int codigo, int mensaje, TdmOVD& dm, QStringList ordenesM, QStringList ordenesD, QWidget* parent)
    : TVentanaMDI(codigo, parent), dm_(dm), mensaje_(mensaje), ordenesM_(std::move(ordenesM)), ordenesD_(std::move(ordenesD))
{
}

int TVentanaValores::ItemActual() const { return tab->Id(lista_->FilaActual()); }

void TVentanaValores::Seleccionar(int fila)
{
    cambiando_ = true;
    lista_->IrA(fila, kNombre);
    cambiando_ = false;
}

void TVentanaValores::showEvent(QShowEvent* e)
{
    TVentanaMDI::showEvent(e);
    if (activada_) return;
    Proteger(this, [this] { Activar(); });
}

bool TVentanaValores::event(QEvent* e)
{
    if (e->type() != static_cast<QEvent::Type>(mensaje_)) return TVentanaMDI::event(e);
    const auto* m = static_cast<TMensaje*>(e);
    Proteger(this, [&] {
        switch (m->Peticion<EPeticionValores>()) {
        case EPeticionValores::EditarValor: EditVal(); break;
        case EPeticionValores::OrdenarValores:
            if (que->Vacia()) break;
            ToggleOrden(m->lParam, OrdenD);
            if (OrdenD >= ordenesD_.size()) OrdenD = 0;
            RecargarValores(que->Clave(dbgDet->FilaActual()));
            break;
        case EPeticionValores::MostrarValores: RecargarValores(m->lParam); break;
        case EPeticionValores::OrdenarLista:  // not while a row is edited
            if (tab->Vacia() || tab->EstadoActual() != TModeloTabla::eConsulta) break;
            ToggleOrden(m->lParam, OrdenM);
            if (OrdenM >= ordenesM_.size()) OrdenM = 0;
            RecargarLista();
            break;
        }
    });
    return true;
}

bool TVentanaValores::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the value list edits the current value, after the key's event.
    if (EsEnter(o, e, dbgDet)) {
        if (dbgDet->FilaActual() >= 0) Publicar(this, mensaje_, EPeticionValores::EditarValor, 0);
        return true;
    }
    return TVentanaMDI::eventFilter(o, e);
}

void TVentanaValores::RecargarValores(int clave)
{
    que->SetNegrita(dbgDet->ColumnaModelo(OrdenD / 2));
    dbgDet->Suspender();
    que->Cerrar();
    PrepararValores();
    que->SQL.last() = ordenesD_[OrdenD];
    que->SetParametro(QStringLiteral(":Id"), ItemActual());
    try {
        ReAbrir(*dbgDet, clave);
    } catch (...) {
        dbgDet->Reanudar();
        throw;
    }
    ActualizarAcciones();
}

void TVentanaValores::RecargarLista()
{
    const int id = ItemActual();
    lista_->Suspender();
    tab->Orden = ordenesM_[OrdenM];
    tab->SetNegrita(lista_->ColumnaModelo(OrdenM / 2));
    tab->Abrir();
    IrAItem(id);
    lista_->Reanudar();
}

void TVentanaValores::CancelarConEscape()
{
    connect(lista_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                // Cancelling closes the editor the same way: once is enough.
                static bool cancelando = false;
                if (h != QAbstractItemDelegate::RevertModelCache || cancelando || tab->EstadoActual() == TModeloTabla::eConsulta)
                    return;
                cancelando = true;
                CancelarFila();
                cancelando = false;
            });
}

void TVentanaValores::IrAItem(int id)
{
    const int fila = tab->FilaDeId(id);
    Seleccionar(fila >= 0 ? fila : 0);
    CambioDeItem();
}

void TVentanaValores::CambioDeItem()
{
    // Leaving a row being edited posts it, as a data grid does.
    if (tab->EstadoActual() != TModeloTabla::eConsulta && lista_->FilaActual() != tab->FilaEditada()) {
        // Posting re-reads the list; then on to the row that was chosen.
        const int destino = tab->Id(lista_->FilaActual());
        if (Proteger(this, [this] { PublicarFila(); })) IrAItem(destino);
        else CancelarFila();
        return;
    }
    que->SetParametro(QStringLiteral(":Id"), ItemActual());
    if (activada_) RecargarValores(-1);
    ActualizarAcciones();
}

void TVentanaValores::EditVal()
{
    const int fila = dbgDet->FilaActual();
    if (fila < 0 || ItemActual() <= 0) return;
    const auto [ins, nut] = ParDeFila(fila);
    EditarValorDeFila(dm_, *dbgDet, *que, fila, ins, nut);
}

void TVentanaValores::EliminarValor()
{
    const int fila = dbgDet->FilaActual();
    if (fila < 0 || ItemActual() <= 0) return;
    const auto [ins, nut] = ParDeFila(fila);
    dm_.DelValor(ins, nut);
    const int siguiente = que->Clave(fila + 1);
    Publicar(this, mensaje_, EPeticionValores::MostrarValores, siguiente > 0 ? siguiente : -1);
}

void TVentanaValores::PegarValores()
{
    if (ItemActual() <= 0 || !que->Abierta()) return;
    const QString texto = TextoPortapapeles();
    if (LineasTexto(texto).isEmpty()) return;
    PegarEnLista(this, *dbgDet, [&] {
        AplicarValores(
            dm_, *que, texto, [this](int fila) { return ParDeFila(fila); }, [this](const QString& n) { return IdDeNombre(n); },
            [this](int id) { return ParDeId(id); });
    }, [this] { Refrescar(*dbgDet, -2); });
}

void TVentanaValores::closeEvent(QCloseEvent* e)
{
    if (tab->EstadoActual() != TModeloTabla::eConsulta && !Proteger(this, [this] { PublicarFila(); })) tab->Cancelar();
    fd->close();
    que->Cerrar();
    tab->Cerrar();
    TVentanaMDI::closeEvent(e);
}

}  // namespace ovira
