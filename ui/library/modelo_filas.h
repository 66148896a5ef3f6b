#pragma once
// The editable lists of the library windows: a table read whole into rows
// of fields (field 0 the key Id), browsed, and edited one row at a time
// after Edit or New; posting writes the row through the store, cancelling
// restores it.

#include <QAbstractTableModel>
#include <QVariantList>
#include <QVector>

namespace ovira {

class TdmOV4;

class TModeloFilas : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Estado { eConsulta, eEdicion, eInsercion };

    virtual void Cerrar();  // forgets the rows; ends any edit
    bool Abierta() const { return abierta_; }
    bool Vacia() const { return filas_.isEmpty(); }

    int Id(int fila) const;  // 0 for no row
    int FilaDeId(int id) const;

    Estado EstadoActual() const { return estado_; }
    int FilaEditada() const { return filaEditada_; }
    void Editar(int fila);
    // Writes the edited row and answers its Id. Throws on a database error;
    // the edit then stays.
    int Publicar();
    void Cancelar();

    int rowCount(const QModelIndex& = {}) const override { return filas_.size(); }

protected:
    TModeloFilas(TdmOV4& dm, QObject* parent);

    // Takes the rows just read; ends any edit.
    void PonerFilas(QVector<QVariantList> filas);
    // Posts any edit, then starts f as a new row at the end; answers its row.
    int AgregarNueva(QVariantList f);
    // Takes a row out of the list (the store already deleted it).
    void QuitarFila(int fila);
    void FilaCambiada(int fila);
    // Writes row f through the store: a new row when nueva, whose key (and
    // any field the table fills in) it sets.
    virtual void Escribir(QVariantList& f, bool nueva) = 0;

    TdmOV4& dm_;
    QVector<QVariantList> filas_;

private:
    QVariantList copia_;
    Estado estado_ = eConsulta;
    int filaEditada_ = -1;
    bool abierta_ = false;
};

}  // namespace ovira
