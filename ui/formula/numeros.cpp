#include "ui/formula/numeros.h"

#include "ui/library/portapapeles.h"

#include <QLocale>

namespace ovira {

std::optional<double> LeerNumeroUsuario(const QString& texto)
{
    const std::optional<Currency> v = LecturaEscrita(texto, QLocale());
    if (!v) return std::nullopt;
    return v->ToDouble();
}

Currency LeerMonedaUsuario(const QString& texto)
{
    return LecturaEscrita(texto, QLocale()).value_or(Currency());
}

QString Fijo4(double v) { return QLocale().toString(v, 'f', 4).remove(QLocale().groupSeparator()); }

}  // namespace ovira
