#include "cli/salida.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace ovira {

QString TextoJson(const QJsonValue& v)
{
    const QJsonDocument d = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    return QString::fromUtf8(d.toJson(QJsonDocument::Indented)).trimmed();
}

void Salida(const QString& linea)
{
    const QByteArray b = linea.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
    std::fputc('\n', stdout);
}

QString Visible(const QString& texto, bool conSaltos)
{
    QString v;
    v.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == '\n' && conSaltos) v += c;
        else if (u == '\t') v += QStringLiteral("\\t");
        else if (u == '\n') v += QStringLiteral("\\n");
        else if (u == '\r') v += QStringLiteral("\\r");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0)) v += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029 || u == 0xfeff || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069))
            v += QStringLiteral("\\u{%1}").arg(int(u), 4, 16, QLatin1Char('0'));  // line breaks and direction marks
        else v += c;
    }
    return v;
}

void Error(const QString& texto)
{
    std::fflush(stdout);
    const QByteArray b = Visible(texto, /*conSaltos=*/true).toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fputc('\n', stderr);
}

}  // namespace ovira
