#pragma once
// Numbers as the user types and sees them: the one reader of every typed or
// pasted number (dialogs, grid cells, clipboard), and the one form of a
// shown price. Qt Core only, beside the clipboard's text format.

#include "core/currency.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace ovira {

// What a text read as: the number (to four decimals, halves to even) or,
// when refused, why, in the user's words and saying how the text was read.
// An empty text is neither: no value and no reason (each caller decides
// what an empty entry means).
struct TLecturaNumero {
    std::optional<Currency> valor;
    QString motivo;
    bool Vacia() const { return !valor && motivo.isEmpty(); }
};

// Reads a number typed under the locale. The locale's own form is taken,
// its thousands separators included where they group by three ("1.250,5"
// in Spanish, "1,250.5" in English). The other mark ("." for a comma
// locale, "," for a point locale) is also taken as the decimal separator
// where it cannot be a thousands separator ("20.5", "0.055", "1.2345" in
// Spanish; "20,5" in English). One mark followed by exactly three digits
// after one to three digits ("5.000", "1.250") could be either and is
// refused, naming both readings. Exponents, spaces and letters are refused.
TLecturaNumero LeerNumero(const QString& texto, const QLocale& locale = QLocale());

// A price as stored: up to four decimals, at least two, no trailing zeros
// beyond the second (0.055 "0,055", 0.1 "0,10", 1.2345 "1,2345"), with the
// locale's grouping when miles (grids) and without it (edit texts).
QString TextoPrecio(Currency precio, const QLocale& locale = QLocale(), bool miles = true);

// The C-form numbers of an engine message ("Bajo en ENl 0.0636") written
// in the locale's form: only a number that ends a line is rewritten, so the
// names before it stay as they are.
QString NumerosDelMensaje(const QString& mensaje, const QLocale& locale = QLocale());

}  // namespace ovira
