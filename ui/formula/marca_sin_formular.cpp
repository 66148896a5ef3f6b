#include "ui/formula/marca_sin_formular.h"

#include "ui/formula/limites_formula.h"

#include <QLabel>

namespace ovira {

TMarcaSinFormular::TMarcaSinFormular(QLabel* nota, QObject* parent) : QObject(parent), nota_(nota)
{
    if (nota_) {
        nota_->setText(tr("Sin formular"));
        nota_->setToolTip(tr("Los límites cambiaron después de formular: los resultados no les corresponden hasta «Formular»."));
        QPalette p = nota_->palette();
        p.setColor(QPalette::WindowText, QColor(200, 0, 0));
        nota_->setPalette(p);
        QFont f = nota_->font();
        f.setBold(true);
        nota_->setFont(f);
    }
    Aplicar();
}

QColor TMarcaSinFormular::Color() { return QColor(150, 150, 150); }

void TMarcaSinFormular::Vigilar(TLimitesFormula* lista)
{
    listas_.emplace_back(lista);
    Aplicar();
}

void TMarcaSinFormular::Vigilar(QLabel* cifra)
{
    cifras_.emplace_back(cifra);
    Aplicar();
}

void TMarcaSinFormular::Marcar()
{
    if (marcada_) return;
    marcada_ = true;
    Aplicar();
    emit cambiada(true);
}

void TMarcaSinFormular::Limpiar()
{
    if (!marcada_) return;
    marcada_ = false;
    Aplicar();
    emit cambiada(false);
}

void TMarcaSinFormular::Aplicar()
{
    if (nota_) nota_->setVisible(marcada_);
    for (const auto& l : listas_)
        if (l) l->SetResultadoVigente(!marcada_);
    // A disabled label is drawn in the grey of its palette, whatever colour
    // the figure carries (the difference is red or blue).
    for (const auto& c : cifras_) {
        if (!c) continue;
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, Color());
        c->setPalette(p);
        c->setEnabled(!marcada_);
    }
}

}  // namespace ovira
