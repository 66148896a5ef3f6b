#pragma once
// The "Medida" column of the nutrient list: what each nutrient measures,
// shown by its name, stored as its code, chosen from a pick list while the
// row is edited. It stays out of the names copied to the clipboard.

#include "ui/library/grid.h"
#include "ui/library/modelo_tabla.h"

namespace ovira {

class TModeloNutrientes : public TModeloTabla {
    Q_OBJECT
public:
    // cMedida: the column of the field "Medida" among campos.
    TModeloNutrientes(TdmOV4& dm, QStringList campos, QMap<int, int> largos, int cMedida, QObject* parent = nullptr);

    // Display: the measure's name ("" when unsaid); edit: its code.
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    // Takes a code of the list, or "" for unsaid (stored as NULL).
    bool setData(const QModelIndex& i, const QVariant& v, int role = Qt::EditRole) override;
    QVariant headerData(int s, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    int cMedida_;
};

// Edits the measure column with the list of measures; the other columns as
// the grid always does.
class TDelegadoMedida : public TDelegadoGrid {
    Q_OBJECT
public:
    TDelegadoMedida(int cMedida, QObject* parent) : TDelegadoGrid(parent), cMedida_(cMedida) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& op, const QModelIndex& i) const override;
    void setEditorData(QWidget* e, const QModelIndex& i) const override;
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override;

private:
    int cMedida_;
};

}  // namespace ovira
