#include "ui/library/buscar.h"

#include "ui/library/consulta.h"
#include "ui/library/grid.h"
#include "ui/library/listas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace ovira {

bool BuscarNombre(TGridOV& g, const QString& texto, bool mayusculas, bool enteraPalabra)
{
    auto* q = qobject_cast<TConsulta*>(g.model());
    if (!q || !q->Abierta()) return false;
    q->LeerTodo();
    const int campo = q->record().indexOf(QStringLiteral("Nombre"));
    if (campo < 0) return false;
    for (int f = 0; f < q->rowCount(); ++f) {
        if (CoincideNombre(q->record(f).value(campo).toString(), texto, mayusculas, enteraPalabra)) {
            g.IrA(f);
            g.scrollTo(g.currentIndex());
            return true;
        }
    }
    return false;
}

TBuscar::TBuscar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fd"));
    setWindowTitle(tr("Buscar"));
    setModal(false);
    texto_ = new QLineEdit(this);
    mayusculas_ = new QCheckBox(tr("&Mayúsculas y minúsculas"), this);
    entera_ = new QCheckBox(tr("Sólo palabras &completas"), this);
    auto* botones = new QDialogButtonBox(this);
    QPushButton* buscar = botones->addButton(tr("&Buscar siguiente"), QDialogButtonBox::ActionRole);
    buscar->setDefault(true);
    botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buscar, &QPushButton::clicked, this, &TBuscar::Buscar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(tr("&Buscar:"), this));
    fila->addWidget(texto_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(fila);
    l->addWidget(entera_);
    l->addWidget(mayusculas_);
    l->addWidget(botones);
}

void TBuscar::Buscar()
{
    if (lista_ && BuscarNombre(*lista_, texto_->text(), mayusculas_->isChecked(), entera_->isChecked())) close();
}

TBuscar& DialogoBuscar()
{
    static QPointer<TBuscar> d;
    if (!d) d = new TBuscar(QApplication::activeWindow());
    return *d;
}

}  // namespace ovira
