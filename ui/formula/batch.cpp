#include "ui/formula/batch.h"

#include "ui/comun/preguntas.h"
#include "ui/formula/numeros.h"
#include "ui/library/pedir_numero.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ovira {

TfBatch::TfBatch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fBatch"));
    setWindowTitle(tr("Preparar lote..."));
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(tr("&Cantidad a preparar"), this);
    ed = new QLineEdit(this);
    ed->setObjectName(QStringLiteral("ed"));
    l->setBuddy(ed);
    v->addWidget(l);
    v->addWidget(ed);

    auto* caja = new QGroupBox(tr("Generar reporte para:"), this);
    auto* cv = new QVBoxLayout(caja);
    rg = new QButtonGroup(this);
    rg->setObjectName(QStringLiteral("rg"));
    int i = 0;
    for (const QString& t : {tr("Forraje y Concentrado"), tr("Sólo Forraje"), tr("Sólo Concentrado")}) {
        auto* b = new QRadioButton(t, caja);
        rg->addButton(b, i++);
        cv->addWidget(b);
    }
    rg->button(2)->setChecked(true);
    v->addWidget(caja);

    auto* base = new QGroupBox(tr("Peso en base"), this);
    auto* bh = new QGridLayout(base);
    rgBase = new QButtonGroup(this);
    rgBase->setObjectName(QStringLiteral("rgBase"));
    auto* fresca = new QRadioButton(tr("Fresca"), base);
    auto* seca = new QRadioButton(tr("Seca"), base);
    rgBase->addButton(fresca, 0);
    rgBase->addButton(seca, 1);
    bh->addWidget(fresca, 0, 0);
    bh->addWidget(seca, 0, 1);
    fresca->setChecked(true);
    v->addWidget(base);

    auto* botones = new QDialogButtonBox(this);
    auto* ok = botones->addButton(tr("&Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
}

void TfBatch::accept()
{
    if (NumerosLegibles(this, {ed}, false)) QDialog::accept();
}

bool PedirLote(float& Monto, int& Tipo, int& Base, QWidget* padre)
{
    TfBatch d(padre);
    d.ed->setText(Fijo4(1000));
    if (Preguntas().Ejecutar(d) != QDialog::Accepted) return false;
    Tipo = d.rg->checkedId();
    Base = d.rgBase->checkedId();
    const auto v = LeerNumeroUsuario(d.ed->text());
    if (!v) {
        Preguntas().Avisar(padre, TfBatch::tr("El dato ingresado no es un valor numérico."), TIcono::Error);
        return false;
    }
    Monto = static_cast<float>(*v);
    return true;
}

}  // namespace ovira
