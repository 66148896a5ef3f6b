#pragma once
// The three queries of a formula's working copy, as the formula editor shows
// them: `que` (the TF row), `qRI` (ingredient restrictions with their price)
// and `qRN` (nutrient restrictions). The editor, the ovira command and the
// tests solve through this one bundle, so every caller reads the lines in
// the same order, with the same columns, as the window does.

#include "store/dmovd.h"

#include <QSqlRecord>
#include <QString>
#include <vector>

namespace ovira {

class TConsultasFormula {
public:
    // tIdM: the working copy; precio: the price item whose values are the prices.
    TConsultasFormula(TdmOVD& dm, int tIdM, int precio);

    TdmOVD& dm() const { return dm_; }
    int tIdM() const { return tIdM_; }
    int Precio() const { return precio_; }

    // The sort lines of the two lists, as the title clicks set them; only
    // known columns and ASC/DESC are accepted.
    static bool OrdenValido(const QString& orden, bool insumos);
    void SetOrdenRI(const QString& orden);
    void SetOrdenRN(const QString& orden);
    const QString& OrdenRI() const { return ordenRI_; }
    const QString& OrdenRN() const { return ordenRN_; }

    // The statements and their parameters (for grids built on them).
    QString SqlQue() const;
    QString SqlRI() const;
    QString SqlRN() const;
    // The relations of the working copy in the order they were made.
    QString SqlRR() const;
    QVariantList ParametrosQue() const { return {tIdM_}; }
    QVariantList ParametrosRI() const { return {precio_, tIdM_}; }
    QVariantList ParametrosRN() const { return {tIdM_}; }
    QVariantList ParametrosRR() const { return {tIdM_}; }

    // The current rows, read afresh. que: Id, Nombre, IdG, Consumo, Fecha,
    // Valor, ValorPrev, UseCons, RIdF. qRI: IdF, IdI, NOMBRE, VALOR, MIN,
    // MAX, RESUL, USAR, AF, IdT. qRN: IdF, IdN, Nombre, Unidad, MIN, MAX,
    // Resul, Usar.
    QSqlRecord que() const;
    std::vector<QSqlRecord> qRI() const;
    std::vector<QSqlRecord> qRN() const;
    // qRR: Id, IdF, Tipo, N1, N2, Clase, MIN, MAX, Resul, Usar, Nombre.
    std::vector<QSqlRecord> qRR() const;
    // The explicit set of relation r.
    std::vector<int> InsumosRelacion(int r) const;

private:
    TdmOVD& dm_;
    int tIdM_;
    int precio_;
    QString ordenRI_ = QStringLiteral("NOMBRE ASC");
    QString ordenRN_ = QStringLiteral("NOMBRE ASC");
};

}  // namespace ovira
