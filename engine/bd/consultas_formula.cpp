#include "engine/bd/consultas_formula.h"

#include "store/error_bd.h"
#include "store/funciones_sql.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

namespace ovira {

TConsultasFormula::TConsultasFormula(TdmOVD& dm, int tIdM, int precio) : dm_(dm), tIdM_(tIdM), precio_(precio) {}

bool TConsultasFormula::OrdenValido(const QString& orden, bool insumos)
{
    // The sort line is built into the statement: only column names of the
    // list, each with an optional direction.
    static const QRegularExpression ri(QStringLiteral(R"(^\s*(NOMBRE|VALOR|MIN|MAX|RESUL|USAR|AF)(\s+(ASC|DESC))?\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rn(QStringLiteral(R"(^\s*(NOMBRE|UNIDAD|MIN|MAX|RESUL|USAR)(\s+(ASC|DESC))?\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& parte : orden.split(','))
        if (!(insumos ? ri : rn).match(parte).hasMatch()) return false;
    return true;
}

void TConsultasFormula::SetOrdenRI(const QString& orden)
{
    if (!OrdenValido(orden, true)) throw EErrorBD(QCoreApplication::translate("Mezcla", "Orden no válido: %1").arg(orden));
    ordenRI_ = orden;
}

void TConsultasFormula::SetOrdenRN(const QString& orden)
{
    if (!OrdenValido(orden, false)) throw EErrorBD(QCoreApplication::translate("Mezcla", "Orden no válido: %1").arg(orden));
    ordenRN_ = orden;
}

QString TConsultasFormula::SqlQue() const { return QStringLiteral("SELECT * FROM TF WHERE Id = ?"); }

QString TConsultasFormula::SqlRI() const
{
    // Names in Spanish order, as every list shows them.
    return OrdenEspanol(QStringLiteral(
               "SELECT TRI.IdF AS IdF, TRI.IdI AS IdI, I.Nombre AS NOMBRE, V.Valor AS VALOR, TRI.\"Min\" AS MIN, TRI.\"Max\" AS MAX, "
               "TRI.Resul AS RESUL, TRI.Usar AS USAR, TRI.AF AS AF, I.IdT AS IdT, TRI.Firme AS FIRME "
               "FROM Ins I JOIN TRI ON I.Id = TRI.IdI LEFT JOIN Vals V ON V.IdI = TRI.IdI AND V.IdN = ? "
               "WHERE TRI.IdF = ? ORDER BY %1, TRI.IdI")
        .arg(ordenRI_));
}

QString TConsultasFormula::SqlRN() const
{
    return OrdenEspanol(QStringLiteral(
               "SELECT TRN.IdF AS IdF, TRN.IdN AS IdN, N.Nombre AS Nombre, N.Unidad AS Unidad, TRN.\"Min\" AS MIN, TRN.\"Max\" AS MAX, "
               "TRN.Resul AS Resul, TRN.Usar AS Usar, TRN.Firme AS FIRME "
               "FROM TRN JOIN Nut N ON N.Id = TRN.IdN WHERE TRN.IdF = ? ORDER BY %1, TRN.IdN")
        .arg(ordenRN_));
}

namespace {
std::vector<QSqlRecord> Todas(QSqlQuery q)
{
    std::vector<QSqlRecord> filas;
    while (q.next()) filas.push_back(q.record());
    return filas;
}
}  // namespace

QSqlRecord TConsultasFormula::que() const
{
    QSqlQuery q = dm_.Sql(SqlQue(), ParametrosQue());
    if (!q.next()) throw EErrorBD(QCoreApplication::translate("Mezcla", "No existe la copia de trabajo %1.").arg(tIdM_));
    return q.record();
}

std::vector<QSqlRecord> TConsultasFormula::qRI() const { return Todas(dm_.Sql(SqlRI(), ParametrosRI())); }

std::vector<QSqlRecord> TConsultasFormula::qRN() const { return Todas(dm_.Sql(SqlRN(), ParametrosRN())); }

}  // namespace ovira
