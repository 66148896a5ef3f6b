#include "ui/library/modelo_tabla.h"

#include "store/funciones_sql.h"
#include "store/dmov4.h"

#include <QFont>
#include <QSqlQuery>

namespace ovira {

TModeloTabla::TModeloTabla(TdmOV4& dm, QString tabla, QStringList campos, QMap<int, int> largos, QObject* parent)
    : QAbstractTableModel(parent), dm_(dm), tabla_(std::move(tabla)), campos_(std::move(campos)), largos_(std::move(largos))
{
}

void TModeloTabla::Abrir()
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(campos_.join(QStringLiteral(", ")), tabla_);
    if (!Filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + Filtro;
    sql += QStringLiteral(" ORDER BY ") + Orden + QStringLiteral(", Id");
    QSqlQuery q = dm_.Sql(OrdenEspanol(sql));
    QVector<QVariantList> filas;
    while (q.next()) {
        QVariantList f;
        for (int c = 0; c < campos_.size(); ++c) f << q.value(c);
        filas.push_back(f);
    }
    beginResetModel();
    filas_ = std::move(filas);
    estado_ = eConsulta;
    filaEditada_ = -1;
    abierta_ = true;
    endResetModel();
}

void TModeloTabla::Cerrar()
{
    beginResetModel();
    filas_.clear();
    estado_ = eConsulta;
    filaEditada_ = -1;
    abierta_ = false;
    endResetModel();
}

int TModeloTabla::Id(int fila) const { return fila >= 0 && fila < filas_.size() ? filas_[fila][0].toInt() : 0; }

QVariant TModeloTabla::Valor(int fila, int columna) const
{
    return fila >= 0 && fila < filas_.size() && columna >= 0 && columna < campos_.size() ? filas_[fila][columna] : QVariant();
}

int TModeloTabla::FilaDeId(int id) const
{
    for (int f = 0; f < filas_.size(); ++f)
        if (filas_[f][0].toInt() == id) return f;
    return -1;
}

int TModeloTabla::FilaDeTexto(int columna, const QString& texto) const
{
    for (int f = 0; f < filas_.size(); ++f)
        if (filas_[f][columna].toString() == texto) return f;
    return -1;
}

int TModeloTabla::Insertar(const QMap<int, QVariant>& valores)
{
    if (estado_ != eConsulta) Publicar();
    QVariantList f;
    for (int c = 0; c < campos_.size(); ++c) f << valores.value(c);
    const int fila = filas_.size();
    beginInsertRows({}, fila, fila);
    filas_.push_back(f);
    endInsertRows();
    estado_ = eInsercion;
    filaEditada_ = fila;
    return fila;
}

void TModeloTabla::Editar(int fila)
{
    if (fila < 0 || fila >= filas_.size()) return;
    if (estado_ != eConsulta) {
        if (fila == filaEditada_) return;
        Publicar();
    }
    copia_ = filas_[fila];
    estado_ = eEdicion;
    filaEditada_ = fila;
    emit dataChanged(index(fila, 0), index(fila, campos_.size() - 1));
}

void TModeloTabla::SetValor(int fila, int columna, const QVariant& v)
{
    if (fila < 0 || fila >= filas_.size() || columna <= 0 || columna >= campos_.size()) return;
    QVariant valor = v;
    if (largos_.contains(columna)) valor = v.toString().left(largos_.value(columna));
    filas_[fila][columna] = valor;
    emit dataChanged(index(fila, columna), index(fila, columna));
}

int TModeloTabla::Publicar()
{
    if (estado_ == eConsulta) return 0;
    QVariantList& f = filas_[filaEditada_];
    QStringList nombres;
    QVariantList valores;
    for (int c = 1; c < campos_.size(); ++c) {
        if (estado_ == eInsercion && f[c].isNull()) continue;  // the column's default
        nombres << campos_[c];
        valores << f[c];
    }
    if (estado_ == eInsercion) {
        const QString marcas = QStringList(QList<QString>(nombres.size(), QStringLiteral("?"))).join(QStringLiteral(", "));
        f[0] = dm_.Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla_, nombres.join(QStringLiteral(", ")), marcas), valores)
                   .lastInsertId();
        // Read back the defaults the table filled in.
        QSqlQuery q = dm_.Sql(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(campos_.join(QStringLiteral(", ")), tabla_), {f[0]});
        if (q.next())
            for (int c = 0; c < campos_.size(); ++c) f[c] = q.value(c);
    } else {
        QStringList asignaciones;
        for (const QString& n : nombres) asignaciones << n + QStringLiteral(" = ?");
        valores << f[0];
        dm_.Sql(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(tabla_, asignaciones.join(QStringLiteral(", "))), valores);
    }
    const int fila = filaEditada_;
    estado_ = eConsulta;
    filaEditada_ = -1;
    emit dataChanged(index(fila, 0), index(fila, campos_.size() - 1));
    return f[0].toInt();
}

void TModeloTabla::Cancelar()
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
        emit dataChanged(index(fila, 0), index(fila, campos_.size() - 1));
    }
}

void TModeloTabla::Eliminar(int fila)
{
    if (fila < 0 || fila >= filas_.size()) return;
    if (estado_ != eConsulta) Cancelar();
    if (fila >= filas_.size()) return;
    dm_.Sql(QStringLiteral("DELETE FROM %1 WHERE Id = ?").arg(tabla_), {filas_[fila][0]});
    beginRemoveRows({}, fila, fila);
    filas_.removeAt(fila);
    endRemoveRows();
}

QVariant TModeloTabla::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || i.row() >= filas_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return filas_[i.row()][i.column()];
    return {};
}

bool TModeloTabla::setData(const QModelIndex& i, const QVariant& v, int role)
{
    if (role != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
    SetValor(i.row(), i.column(), v);
    return true;
}

Qt::ItemFlags TModeloTabla::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (estado_ != eConsulta && i.row() == filaEditada_ && largos_.contains(i.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant TModeloTabla::headerData(int s, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal) {
        if (role == Qt::DisplayRole) return titulos_.value(s, s < campos_.size() ? campos_[s] : QString());
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(s == negrita_);
            return f;
        }
    }
    return QAbstractTableModel::headerData(s, o, role);
}

void TModeloTabla::SetNegrita(int columna)
{
    negrita_ = columna;
    emit headerDataChanged(Qt::Horizontal, 0, campos_.size() - 1);
}

}  // namespace ovira
