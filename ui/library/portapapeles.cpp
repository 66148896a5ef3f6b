#include "ui/library/portapapeles.h"

#include "ui/comun/pantalla_congelada.h"
#include "ui/comun/preguntas.h"
#include "ui/library/grid.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <algorithm>

namespace ovira {

// The text format and the readers are in portapapeles_texto.cpp.

// ---- Widget glue ----

namespace {
void LeerTodo(QAbstractItemModel& m)
{
    while (m.canFetchMore({})) m.fetchMore({});
}

QString TextoCelda(const QModelIndex& i)
{
    const QVariant copia = i.data(kRolCopia);
    if (copia.isValid()) return copia.toString();
    const QVariant v = i.data(Qt::DisplayRole);
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return TextoNumero(v.toDouble(), QLocale());
    case QMetaType::Bool: return {};
    default: return v.toString();
    }
}
}  // namespace

QString TextoGrid(QTableView& g)
{
    QAbstractItemModel* m = g.model();
    if (!m) return {};
    const TPantallaCongelada congelada(qobject_cast<TGridOV*>(&g));
    LeerTodo(*m);
    QList<int> columnas;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g.isColumnHidden(c)) columnas << c;
    QStringList titulos;
    for (int c : columnas) titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();

    QSet<int> marcadas;
    if (g.selectionModel())
        for (const QModelIndex& i : g.selectionModel()->selectedIndexes()) marcadas.insert(i.row());
    QList<int> orden(marcadas.begin(), marcadas.end());
    std::sort(orden.begin(), orden.end());
    QList<QStringList> filas;
    for (int f : orden) {
        QStringList campos;
        for (int c : columnas) campos << TextoCelda(m->index(f, c));
        filas << campos;
    }
    return TextoTabla(titulos, filas);
}

void CopyGridToClip(QTableView& g)
{
    if (!g.model()) return;
    const QString texto = TextoGrid(g);
    QGuiApplication::clipboard()->setText(texto);
}

void SelectAllGrid(QTableView& g)
{
    QAbstractItemModel* m = g.model();
    if (!m || !g.selectionModel()) return;
    const TPantallaCongelada congelada(qobject_cast<TGridOV*>(&g));
    LeerTodo(*m);
    const QModelIndex actual = g.currentIndex();
    g.selectionModel()->clearSelection();
    if (m->rowCount() > 0 && m->columnCount() > 0)
        g.selectionModel()->select(QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                   QItemSelectionModel::Select);
    if (actual.isValid()) g.selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
}

QString TextoPortapapeles() { return QGuiApplication::clipboard()->text(); }

void AvisarRechazos(QWidget* padre, const QList<TRechazo>& rechazos)
{
    if (rechazos.isEmpty()) return;
    QString texto = QCoreApplication::translate("Portapapeles", "No se pegaron estas líneas:");
    for (const TRechazo& r : rechazos)
        // %1 the line (from 1), %2 its name, %3 why its number was refused.
        texto += QLatin1Char('\n') + QCoreApplication::translate("Portapapeles", "Línea %1 (%2): %3")
                                         .arg(r.linea + 1)
                                         .arg(r.nombre, QString(r.motivo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    Preguntas().Avisar(padre, texto, TIcono::Advertencia);
}

}  // namespace ovira
