#pragma once
// Currency values to and from the database's integer columns.

#include "core/currency.h"

#include <QLocale>
#include <QVariant>
#include <optional>

namespace ovira {

inline QVariant Moneda(Currency c) { return QVariant(static_cast<qlonglong>(c.Raw())); }
inline QVariant Moneda(std::optional<Currency> c) { return c ? Moneda(*c) : QVariant(QMetaType(QMetaType::LongLong)); }
// A NULL of the integer type, for a parameter.
inline QVariant NuloEntero() { return QVariant(QMetaType(QMetaType::LongLong)); }

// A stored currency column; NULL reads as 0.
inline Currency LeerMoneda(const QVariant& v) { return v.isNull() ? Currency() : Currency::FromRaw(v.toLongLong()); }
inline std::optional<Currency> LeerMonedaONulo(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return Currency::FromRaw(v.toLongLong());
}

// Date and time of the working tables, local time: 'YYYY-MM-DD HH:MM:SS'.
inline constexpr const char* kFormatoFecha = "yyyy-MM-dd HH:mm:ss";

// Dates are shown in the program's language: the default locale when it is
// English or Portuguese (the language chosen at start sets it), else Spanish
// with the user's region where Spanish has one.
inline QLocale LocaleFechas()
{
    const QLocale l;
    if (l.language() == QLocale::English || l.language() == QLocale::Portuguese) return l;
    return l.language() == QLocale::Spanish ? l : QLocale(QLocale::Spanish, l.territory());
}

}  // namespace ovira
