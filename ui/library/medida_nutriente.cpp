#include "ui/library/medida_nutriente.h"

#include "core/medidas.h"
#include "ui/library/portapapeles.h"

#include <QComboBox>
#include <algorithm>

namespace ovira {

TModeloNutrientes::TModeloNutrientes(TdmOV4& dm, QStringList campos, QMap<int, int> largos, int cMedida, QObject* parent)
    : TModeloTabla(dm, QStringLiteral("Nut"), std::move(campos), std::move(largos), parent), cMedida_(cMedida)
{
}

QVariant TModeloNutrientes::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || i.column() != cMedida_) return TModeloTabla::data(i, role);
    const QString codigo = TModeloTabla::data(i, Qt::EditRole).toString();
    const TMedida* m = BuscarMedida(codigo.toStdString());
    switch (role) {
    case Qt::EditRole: return m ? codigo : QString();
    case Qt::DisplayRole: return m ? QString::fromStdString(NombreMedida(*m)) : QString();
    case Qt::ToolTipRole: return m ? QString::fromStdString(NombreLargoMedida(*m)) : QVariant();
    default: return {};
    }
}

bool TModeloNutrientes::setData(const QModelIndex& i, const QVariant& v, int role)
{
    if (i.column() != cMedida_) return TModeloTabla::setData(i, v, role);
    const QString codigo = v.toString();
    if (!codigo.isEmpty() && !BuscarMedida(codigo.toStdString())) return false;
    // An empty code is a null text: the column holds NULL for "unsaid".
    return TModeloTabla::setData(i, codigo.isEmpty() ? QVariant(QString()) : QVariant(codigo), role);
}

QVariant TModeloNutrientes::headerData(int s, Qt::Orientation o, int role) const
{
    // The clipboard's nutrient rows are names and units only.
    if (o == Qt::Horizontal && s == cMedida_ && role == kRolCopia) return false;
    return TModeloTabla::headerData(s, o, role);
}

QWidget* TDelegadoMedida::createEditor(QWidget* parent, const QStyleOptionViewItem& op, const QModelIndex& i) const
{
    if (i.column() != cMedida_) return TDelegadoGrid::createEditor(parent, op, i);
    auto* c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("cbMedida"));
    c->addItem(tr("(sin medida)"), QString());
    for (const TMedida& m : Medidas())
        c->addItem(QString::fromStdString(NombreLargoMedida(m)), QString::fromLatin1(m.codigo));
    return c;
}

void TDelegadoMedida::setEditorData(QWidget* e, const QModelIndex& i) const
{
    if (auto* c = qobject_cast<QComboBox*>(e); c && i.column() == cMedida_)
        c->setCurrentIndex(std::max(c->findData(i.data(Qt::EditRole).toString()), 0));
    else
        TDelegadoGrid::setEditorData(e, i);
}

void TDelegadoMedida::setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const
{
    if (auto* c = qobject_cast<QComboBox*>(e); c && i.column() == cMedida_)
        m->setData(i, c->currentData());
    else
        TDelegadoGrid::setModelData(e, m, i);
}

}  // namespace ovira
