// The command line's output of arbitrary names and values: the JSON text
// reads back to exactly the names and numbers written, and the plain-text
// escape leaves no control character for a terminal to act on.
#include "cli/salida.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace ovira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    // The first bytes are fixed-point values, the rest names split at NUL.
    std::vector<Currency> numeros;
    while (largo >= 9 && datos[0] == 0xff) {
        std::int64_t raw = 0;
        std::memcpy(&raw, datos + 1, 8);
        // Stored values stay within ±1e9 (ten-thousandths of 1e13), where a
        // double holds every count exactly.
        numeros.push_back(Currency::FromRaw(raw % 10000000000000LL));
        datos += 9;
        largo -= 9;
    }
    const QStringList nombres = QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo)).split(QChar(0));

    QJsonArray filas;
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const Currency c = numeros.empty() ? Currency() : numeros[static_cast<std::size_t>(i) % numeros.size()];
        filas.append(QJsonObject{{"name", nombres[i]}, {"value", NumeroJson(c)}});
    }
    const QJsonObject o{{"formula", QJsonObject{{"name", nombres.value(0)}}}, {"rows", filas}};

    QJsonParseError e;
    const QJsonObject leido = QJsonDocument::fromJson(TextoJson(o).toUtf8(), &e).object();
    if (e.error != QJsonParseError::NoError) std::abort();
    if (leido["formula"].toObject()["name"].toString() != nombres.value(0)) std::abort();
    const QJsonArray otra = leido["rows"].toArray();
    if (otra.size() != filas.size()) std::abort();
    for (qsizetype i = 0; i < otra.size(); ++i) {
        const QJsonObject f = otra[i].toObject();
        if (f["name"].toString() != nombres[i]) std::abort();
        const Currency c = numeros.empty() ? Currency() : numeros[static_cast<std::size_t>(i) % numeros.size()];
        if (std::llround(f["value"].toDouble() * 10000) != c.Raw()) std::abort();
    }

    for (const QString& n : nombres)
        for (const QChar ch : Visible(n)) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || (u >= 0x7f && u < 0xa0)) std::abort();
        }
    return 0;
}
