#pragma once
// Numbers with four decimals in the JSON text: the JSON writer prints doubles
// with up to 17 digits, so the value is written through a marker and put back.

#include "core/currency.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <optional>

namespace ovira {

class TJson {
public:
    QJsonValue Numero(Currency c)
    {
        const QString marca = QStringLiteral("@@%1@@").arg(valores_.size());
        valores_ << QString::fromStdString(c.ToString());
        return marca;
    }
    QJsonValue NumeroONulo(std::optional<Currency> c) { return c ? Numero(*c) : QJsonValue(); }
    QString Texto(const QJsonObject& o) const
    {
        QString t = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed();
        for (int i = valores_.size() - 1; i >= 0; --i) t.replace(QStringLiteral("\"@@%1@@\"").arg(i), valores_[i]);
        return t;
    }

private:
    QStringList valores_;
};

}  // namespace ovira
