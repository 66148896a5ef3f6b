#include "ui/comun/mosaico.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ovira {

void Mosaico(QMdiArea& area)
{
    QList<QMdiSubWindow*> ventanas;
    for (QMdiSubWindow* s : area.subWindowList(QMdiArea::CreationOrder))
        if (!s->isHidden() && !s->isMinimized()) ventanas << s;
    if (ventanas.isEmpty()) return;
    // From the area's origin, so that the tiles start at its top left.
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    QSize minimo(0, 0);
    for (QMdiSubWindow* s : ventanas) {
        if (s->isMaximized()) s->showNormal();
        minimo = minimo.expandedTo(s->minimumSize().expandedTo(s->minimumSizeHint()));
    }
    const QSize sitio = area.viewport()->size();
    const int n = static_cast<int>(ventanas.size());
    // A square-ish grid, with no more columns than fit side by side.
    int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    while (columnas > 1 && columnas * minimo.width() > sitio.width()) --columnas;
    const int filas = (n + columnas - 1) / columnas;
    const int ancho = std::max(sitio.width() / columnas, minimo.width());
    const int alto = std::max(sitio.height() / filas, minimo.height());
    for (int i = 0; i < n; ++i) ventanas[i]->setGeometry((i % columnas) * ancho, (i / columnas) * alto, ancho, alto);
}

}  // namespace ovira
