#include "ui/formula/numeros.h"

#include "ui/library/cifras.h"

#include <QLocale>

namespace ovira {

std::optional<double> LeerNumeroUsuario(const QString& texto)
{
    const std::optional<Currency> v = LeerNumero(texto, QLocale()).valor;
    if (!v) return std::nullopt;
    return v->ToDouble();
}

Currency LeerMonedaUsuario(const QString& texto) { return LeerNumero(texto, QLocale()).valor.value_or(Currency()); }

QString Fijo4(double v) { return QLocale().toString(v, 'f', 4).remove(QLocale().groupSeparator()); }

}  // namespace ovira
