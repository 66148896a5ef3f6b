#include "store/valores_formula.h"

#include "store/dmov4.h"
#include "store/error_bd.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace ovira {

void ComprobarValoresFormula(TdmOV4& dm, int F, int precio, int ms)
{
    // Bounds in stored counts; typeof catches reals and texts, which no
    // operation of the program writes into Vals.
    const qlonglong maximo = static_cast<qlonglong>(kValorMaximo) * 10000;
    QSqlQuery q = dm.Sql(
        "SELECT I.Nombre, N.Nombre, V.Valor, V.IdN = ? FROM Vals V JOIN TRI ON TRI.IdI = V.IdI AND TRI.IdF = ? "
        "JOIN Ins I ON I.Id = V.IdI JOIN Nut N ON N.Id = V.IdN "
        "WHERE (V.IdN IN (?, ?) OR V.IdN IN (SELECT IdN FROM TRN WHERE IdF = ?)) AND V.Valor IS NOT NULL "
        "AND (typeof(V.Valor) <> 'integer' OR V.Valor > ? OR V.Valor < ? OR (V.IdN = ? AND (V.Valor < 0 OR V.Valor > 1000000))) "
        "ORDER BY I.Nombre LIMIT 1",
        {ms, F, precio, ms, F, maximo, -maximo, ms});
    if (!q.next()) return;
    const QString insumo = q.value(0).toString(), item = q.value(1).toString(), valor = q.value(2).toString().left(40);
    const bool esMS = q.value(3).toInt() == 1;
    throw EErrorBD(
        esMS ? QCoreApplication::translate(
                   "BaseDatos", "El insumo «%1» tiene una materia seca fuera de 0 a 100 («%2»); corríjala antes de formular.")
                   .arg(insumo, valor)
             : QCoreApplication::translate(
                   "BaseDatos", "El insumo «%1» tiene un valor fuera de rango en «%2» («%3»); corríjalo antes de formular.")
                   .arg(insumo, item, valor));
}

}  // namespace ovira
