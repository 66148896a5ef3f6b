#pragma once
// The group list of the group window: the table Grupos with its price item
// shown by name, browsed, and edited one row at a time after Edit or New
// (posting writes the row, cancelling restores it).

#include "ui/library/modelo_filas.h"

#include <QString>
#include <QVector>
#include <utility>

namespace ovira {

class TModeloGrupos : public TModeloFilas {
    Q_OBJECT
public:
    enum Columna { cNombre = 0, cPrecio = 1, cEspecie = 2 };

    explicit TModeloGrupos(TdmOV4& dm, QObject* parent = nullptr);

    void Abrir();   // re-reads the price items and the groups; ends any edit
    void Cerrar() override;

    int Precio(int fila) const;
    QString Nombre(int fila) const;

    // The price items (Id, name) offered in the pick list, by name.
    const QVector<std::pair<int, QString>>& Precios() const { return precios_; }
    QString NombrePrecio(int id) const;

    // Starts a new row at the end with "Nuevo grupo" and the first price
    // item; answers its row.
    int Insertar();
    // Deletes the group and everything it owns, in one transaction.
    void Eliminar(int fila);

    // The kinds of animal a group may say it is for: (code, name in the shown language).
    static QVector<std::pair<int, QString>> Especies();

    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int s, Qt::Orientation o, int role = Qt::DisplayRole) const override;

protected:
    // A new row gets its members through the store.
    void Escribir(QVariantList& f, bool nueva) override;

private:
    // A row's fields: the key, then one per column.
    enum Campo { fId = 0, fNombre = 1, fPrecio = 2, fEspecie = 3 };
    QVector<std::pair<int, QString>> precios_;
};

}  // namespace ovira
