#include "store/medida_nutriente.h"

#include "core/medidas.h"
#include "store/dmov4.h"
#include "store/error_bd.h"

#include <QCoreApplication>

namespace ovira {

QString MedidaNutriente(TdmOV4& dm, int N)
{
    const QVariant m = dm.Escalar("SELECT Medida FROM Nut WHERE Id = ?", {N});
    return m.isNull() ? QString() : m.toString();
}

void CambiarMedida(TdmOV4& dm, int N, const QString& codigo)
{
    if (!codigo.isEmpty() && !BuscarMedida(codigo.toStdString()))
        throw EErrorBD(QCoreApplication::translate("BaseDatos", "«%1» no es una medida de nutriente.").arg(codigo));
    dm.Sql("UPDATE Nut SET Medida = ? WHERE Id = ?",
           {codigo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codigo), N});
}

}  // namespace ovira
