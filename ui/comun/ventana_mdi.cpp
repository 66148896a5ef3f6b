#include "ui/comun/ventana_mdi.h"

#include <QAction>
#include <QCloseEvent>

namespace ovira {

void TVentanaMDI::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted()) emit cerrando(this);
}

void PonerPista(QAction* a, const QString& pista)
{
    const qsizetype barra = pista.indexOf(QLatin1Char('|'));
    a->setToolTip(barra < 0 ? pista : pista.left(barra));
    a->setStatusTip(barra < 0 ? pista : pista.mid(barra + 1));
}

}  // namespace ovira
