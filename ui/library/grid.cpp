#include "ui/library/grid.h"

#include "ui/library/listas.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace ovira {

const char* const TGridOV::kMimeFilas = "application/x-ovira-filas";

QColor ColorFilaAlterna() { return QColor(185, 209, 234); }

QString TDelegadoGrid::TextoDeAyuda(const QStyleOptionViewItem& op, const QModelIndex& i, int ancho) const
{
    const QString propio = i.data(Qt::ToolTipRole).toString();
    if (!propio.isEmpty()) return propio;
    const QString texto = i.data(Qt::DisplayRole).toString();
    // The cell's text margins on both sides.
    const int margen = 2 * (QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, op.widget) + 1);
    return op.fontMetrics.horizontalAdvance(texto) + margen > ancho ? texto : QString();
}

bool TDelegadoGrid::helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& op, const QModelIndex& i)
{
    if (e->type() != QEvent::ToolTip || !i.isValid()) return QStyledItemDelegate::helpEvent(e, v, op, i);
    const QString t = TextoDeAyuda(op, i, op.rect.width());
    if (t.isEmpty()) {
        QToolTip::hideText();
        e->ignore();
        return false;
    }
    QToolTip::showText(e->globalPos(), t, v->viewport(), op.rect);
    return true;
}

void TDelegadoGrid::paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const
{
    const auto* vista = qobject_cast<const QAbstractItemView*>(op.widget);
    const bool actual = vista && vista->currentIndex().row() == i.row();
    const bool seleccionada = op.state & QStyle::State_Selected;
    // Record numbers count from 1: odd records are rows 0, 2, 4...
    if (Alternar && i.row() % 2 == 0 && !actual && !seleccionada) p->fillRect(op.rect, ColorFilaAlterna());
    if (!ColumnasCasilla.contains(i.column())) {
        QStyledItemDelegate::paint(p, op, i);
        return;
    }
    QStyleOptionViewItem fondo = op;
    initStyleOption(&fondo, i);
    fondo.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    fondo.text.clear();
    const QWidget* w = op.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, p, w);
    QStyleOptionButton casilla;
    const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    casilla.rect = QRect(op.rect.center().x() - lado / 2, op.rect.center().y() - lado / 2, lado, lado);
    casilla.state = QStyle::State_Enabled |
                    (i.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, p, w);
}

TGridOV::TGridOV(const QString& nombre, QWidget* parent) : QTableView(parent), delegado_(new TDelegadoGrid(this))
{
    setObjectName(nombre);
    setItemDelegate(delegado_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { emit tituloClic(ColumnaGrid(c)); });
}

void TGridOV::setModel(QAbstractItemModel* m)
{
    QTableView::setModel(m);
    if (m) connect(m, &QAbstractItemModel::modelReset, this, &TGridOV::Reaplicar);
    Reaplicar();
}

void TGridOV::OcultarColumna(int columnaModelo)
{
    ocultas_.insert(columnaModelo);
    Reaplicar();
}

void TGridOV::EstirarColumna(int columnaModelo, int minimo)
{
    estiradas_.insert(columnaModelo);
    if (minimo > 0) minimos_[columnaModelo] = minimo;
    Reaplicar();
}

void TGridOV::AnchoColumna(int columnaModelo, int ancho)
{
    anchos_[columnaModelo] = ancho;
    Reaplicar();
}

void TGridOV::Reaplicar()
{
    if (!model()) return;
    for (int c = 0; c < model()->columnCount(); ++c) {
        setColumnHidden(c, ocultas_.contains(c));
        if (anchos_.contains(c)) setColumnWidth(c, anchos_.value(c));
        if (estiradas_.contains(c) && !minimos_.contains(c)) horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    AjustarEstiradas();
}

void TGridOV::updateGeometries()
{
    // Called on every resize and every change of the columns' widths or
    // visibility (the result columns come and go).
    AjustarEstiradas();
    QTableView::updateGeometries();
}

void TGridOV::AjustarEstiradas()
{
    if (!model() || minimos_.isEmpty() || ajustando_) return;
    ajustando_ = true;
    int otras = 0, n = 0;
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        if (minimos_.contains(c))
            ++n;
        else
            otras += columnWidth(c);
    }
    const int libre = n > 0 ? (viewport()->width() - otras) / n : 0;
    for (auto it = minimos_.cbegin(); it != minimos_.cend(); ++it)
        if (!isColumnHidden(it.key()) && it.key() < model()->columnCount()) {
            const int ancho = std::max(it.value(), libre);
            if (columnWidth(it.key()) != ancho) setColumnWidth(it.key(), ancho);
        }
    ajustando_ = false;
}

int TGridOV::ColumnaGrid(int columnaModelo) const
{
    int g = 0;
    for (int c = 0; c < columnaModelo; ++c)
        if (!ocultas_.contains(c)) ++g;
    return g;
}

int TGridOV::ColumnaModelo(int columnaGrid) const
{
    if (!model()) return -1;
    int g = 0;
    const int n = std::max(model()->columnCount(), ocultas_.isEmpty() ? 0 : *std::max_element(ocultas_.begin(), ocultas_.end()) + 1);
    for (int c = 0; c < n; ++c) {
        if (ocultas_.contains(c)) continue;
        if (g++ == columnaGrid) return c;
    }
    return -1;
}

int TGridOV::ColumnasGrid() const { return model() ? ColumnaGrid(model()->columnCount()) : 0; }

void TGridOV::Suspender()
{
    if (suspension_++ == 0) setUpdatesEnabled(false);
}

void TGridOV::Reanudar()
{
    if (suspension_ > 0 && --suspension_ == 0) setUpdatesEnabled(true);
}

QList<int> TGridOV::FilasSeleccionadas() const
{
    QList<int> filas;
    if (!selectionModel()) return filas;
    for (const QModelIndex& i : selectionModel()->selectedRows()) filas << i.row();
    std::sort(filas.begin(), filas.end());
    return filas;
}

void TGridOV::IrA(int fila, int columnaModelo)
{
    if (!model() || fila < 0 || fila >= model()->rowCount()) return;
    if (columnaModelo < 0) columnaModelo = currentIndex().isValid() ? currentIndex().column() : ColumnaModelo(0);
    if (columnaModelo < 0) columnaModelo = 0;
    // A current cell on a hidden column (a list's key) is never scrolled into
    // view, so the keys would move the cursor off the screen: the first shown
    // column instead.
    if (isColumnHidden(columnaModelo))
        for (int c = 0; c < model()->columnCount(); ++c)
            if (!isColumnHidden(c)) {
                columnaModelo = c;
                break;
            }
    posicionando_ = true;
    selectionModel()->setCurrentIndex(model()->index(fila, columnaModelo),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    posicionando_ = false;
}

void TGridOV::keyPressEvent(QKeyEvent* e)
{
    if (EnterEntreColumnas && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        GridEnterKey(*this, e->modifiers() & Qt::ShiftModifier);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && state() != QAbstractItemView::EditingState) {
        emit teclaEspacio();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void TGridOV::startDrag(Qt::DropActions)
{
    if (FilasSeleccionadas().isEmpty()) return;
    auto* datos = new QMimeData;
    datos->setData(kMimeFilas, objectName().toUtf8());
    auto* arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::MoveAction);
}

void TGridOV::dragEnterEvent(QDragEnterEvent* e)
{
    if (AceptaSoltar && AceptaSoltar(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void TGridOV::dragMoveEvent(QDragMoveEvent* e)
{
    if (AceptaSoltar && AceptaSoltar(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void TGridOV::dropEvent(QDropEvent* e)
{
    if (!AceptaSoltar || !AceptaSoltar(e->mimeData()) || !AlSoltar) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    SoltarEn(e->position().toPoint(), e->mimeData());
}

void TGridOV::SoltarEn(const QPoint& punto, const QMimeData* datos)
{
    if (!AceptaSoltar || !AceptaSoltar(datos) || !AlSoltar) return;
    // Only a data row counts: the title row is outside the viewport.
    const QModelIndex i = indexAt(punto);
    if (i.isValid()) AlSoltar(i.row(), datos);
}

}  // namespace ovira
