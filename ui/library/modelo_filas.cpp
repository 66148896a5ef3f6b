#include "ui/library/modelo_filas.h"

namespace ovira {

TModeloFilas::TModeloFilas(TdmOV4& dm, QObject* parent) : QAbstractTableModel(parent), dm_(dm) {}

void TModeloFilas::PonerFilas(QVector<QVariantList> filas)
{
    beginResetModel();
    filas_ = std::move(filas);
    estado_ = eConsulta;
    filaEditada_ = -1;
    abierta_ = true;
    endResetModel();
}

void TModeloFilas::Cerrar()
{
    beginResetModel();
    filas_.clear();
    estado_ = eConsulta;
    filaEditada_ = -1;
    abierta_ = false;
    endResetModel();
}

int TModeloFilas::Id(int fila) const { return fila >= 0 && fila < filas_.size() ? filas_[fila][0].toInt() : 0; }

int TModeloFilas::FilaDeId(int id) const
{
    for (int f = 0; f < filas_.size(); ++f)
        if (filas_[f][0].toInt() == id) return f;
    return -1;
}

int TModeloFilas::AgregarNueva(QVariantList f)
{
    if (estado_ != eConsulta) Publicar();
    const int fila = filas_.size();
    beginInsertRows({}, fila, fila);
    filas_.push_back(std::move(f));
    endInsertRows();
    estado_ = eInsercion;
    filaEditada_ = fila;
    return fila;
}

void TModeloFilas::Editar(int fila)
{
    if (fila < 0 || fila >= filas_.size()) return;
    if (estado_ != eConsulta) {
        if (fila == filaEditada_) return;
        Publicar();
    }
    copia_ = filas_[fila];
    estado_ = eEdicion;
    filaEditada_ = fila;
    FilaCambiada(fila);
}

int TModeloFilas::Publicar()
{
    if (estado_ == eConsulta) return 0;
    QVariantList& f = filas_[filaEditada_];
    Escribir(f, estado_ == eInsercion);
    const int id = f[0].toInt();
    const int fila = filaEditada_;
    estado_ = eConsulta;
    filaEditada_ = -1;
    FilaCambiada(fila);
    return id;
}

void TModeloFilas::Cancelar()
{
    const int fila = filaEditada_;
    if (estado_ == eInsercion) {
        estado_ = eConsulta;
        filaEditada_ = -1;
        beginRemoveRows({}, fila, fila);
        filas_.removeAt(fila);
        endRemoveRows();
    } else if (estado_ == eEdicion) {
        filas_[fila] = copia_;
        estado_ = eConsulta;
        filaEditada_ = -1;
        FilaCambiada(fila);
    }
}

void TModeloFilas::QuitarFila(int fila)
{
    beginRemoveRows({}, fila, fila);
    filas_.removeAt(fila);
    endRemoveRows();
}

void TModeloFilas::FilaCambiada(int fila) { emit dataChanged(index(fila, 0), index(fila, columnCount() - 1)); }

}  // namespace ovira
