#pragma once
// Four-decimal numbers in the JSON text through the one JSON writer: a
// number is the double nearest its fixed-point value (printed with at most
// four decimals by TextoJson), never a marker put back into the text, so no
// name can turn into a number.

#include "cli/salida.h"
#include "core/currency.h"

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace ovira {

class TJson {
public:
    QJsonValue Numero(Currency c) const { return NumeroJson(c); }
    QJsonValue NumeroONulo(std::optional<Currency> c) const { return c ? Numero(*c) : QJsonValue(); }
    QString Texto(const QJsonObject& o) const { return TextoJson(o); }
};

}  // namespace ovira
