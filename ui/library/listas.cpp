#include "ui/library/listas.h"

#include "ui/comun/pantalla_congelada.h"
#include "ui/library/consulta.h"
#include "ui/library/grid.h"

#include <algorithm>

namespace ovira {

void ToggleOrden(int c, int& codigo) { codigo = (codigo == 2 * c) ? 2 * c + 1 : 2 * c; }

namespace {
bool SoloLectura(const TGridOV& g, int fila, int columnaGrid)
{
    const QModelIndex i = g.model()->index(std::max(fila, 0), g.ColumnaModelo(columnaGrid));
    return !(g.model()->flags(i) & Qt::ItemIsEditable);
}

void IrAColumna(TGridOV& g, int fila, int columnaGrid)
{
    const QModelIndex i = g.model()->index(fila, g.ColumnaModelo(columnaGrid));
    g.selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
}  // namespace

void GridEnterKey(TGridOV& g, bool shift)
{
    if (!g.model() || g.model()->rowCount() == 0) return;
    int fila = std::max(g.FilaActual(), 0);
    const int actual = g.currentIndex().isValid() ? g.ColumnaGrid(g.currentIndex().column()) : 0;
    const int ultima = g.ColumnasGrid() - 1;
    if (shift) {
        IrAColumna(g, fila, std::max(actual - 1, 0));
        return;
    }
    if (actual < ultima) {
        int c = actual + 1;
        while (c < ultima && SoloLectura(g, fila, c)) ++c;
        IrAColumna(g, fila, c);
        return;
    }
    if (g.Editando && g.Editando()) {
        if (g.Publicar) g.Publicar();
    } else if (fila < g.model()->rowCount() - 1) {
        ++fila;
    }
    int c = 0;
    while (c < ultima && SoloLectura(g, fila, c)) ++c;
    if (SoloLectura(g, fila, c)) c = 0;
    IrAColumna(g, fila, c);
}

namespace {
TConsulta& Lista(TGridOV& g) { return *static_cast<TConsulta*>(g.model()); }

// Reopens the list and puts the cursor on row `fila` (clamped) or on key.
void Posicionar(TGridOV& g, int fila, int columna)
{
    TConsulta& q = Lista(g);
    // Reads only as far as the row wanted; the grid fetches the rest as it shows.
    while (fila >= q.rowCount() && q.canFetchMore()) q.fetchMore();
    if (q.rowCount() == 0) return;
    g.IrA(std::clamp(fila, 0, q.rowCount() - 1), columna);
}
}  // namespace

void Refrescar(TGridOV& g, int Item)
{
    TConsulta& q = Lista(g);
    const TPantallaCongelada congelada(g.Suspendida() ? nullptr : &g);

    const int fila = g.FilaActual();
    const int columna = g.currentIndex().isValid() ? g.currentIndex().column() : -1;
    if (Item == 0) Item = q.Clave(fila);
    q.Abrir();
    if (Item == -1) {
        Posicionar(g, 0, columna);
        return;
    }
    const int hallada = Item > 0 ? q.BuscarFila(Item) : -1;
    Posicionar(g, hallada >= 0 ? hallada : fila, columna);
}

void ReAbrir(TGridOV& g, int Item)
{
    TConsulta& q = Lista(g);
    const int columna = g.currentIndex().isValid() ? g.currentIndex().column() : -1;
    q.Abrir();
    // -1 names no row: nothing to look for, so the list is not read whole
    // (a nutrient's values are thousands of rows; the grid fetches as it shows).
    const int hallada = Item == -1 ? -1 : q.BuscarFila(Item);
    Posicionar(g, hallada >= 0 ? hallada : 0, columna);
    if (g.Suspendida()) g.Reanudar();
}

namespace {
// The letters without their accents, case folded: how a search compares.
QString Plegado(const QString& s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar ch : d)
        if (ch.category() != QChar::Mark_NonSpacing) r += ch;
    return r.toCaseFolded();
}
}  // namespace

bool CoincideNombre(const QString& nombre, const QString& texto, bool mayusculas, bool entera)
{
    if (mayusculas) return entera ? nombre == texto : nombre.startsWith(texto);
    const QString n = Plegado(nombre), t = Plegado(texto);
    return entera ? n == t : n.startsWith(t);
}

bool BuscarEnGrid(TGridOV& g, int c, const QString& texto, bool mayusculas, bool entera)
{
    QAbstractItemModel* m = g.model();
    if (!m) return false;
    while (m->canFetchMore({})) m->fetchMore({});
    for (int f = 0; f < m->rowCount(); ++f) {
        if (CoincideNombre(m->index(f, c).data().toString(), texto, mayusculas, entera)) {
            g.IrA(f, c);
            g.scrollTo(g.currentIndex());
            return true;
        }
    }
    return false;
}

}  // namespace ovira
