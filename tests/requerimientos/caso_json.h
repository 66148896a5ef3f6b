#pragma once
// Reading the reference files of the requirement model: the single-equation
// vectors and the end-to-end scenarios.

#include "requerimientos/modelo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ovira::test {

using namespace ovira::req;

inline QJsonObject LeerReferencia(const char* archivo)
{
    QFile f(QStringLiteral(OVIRA_REQ_DATOS "/") + QString::fromUtf8(archivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The inputs of one vector: {"name": {"value": v, "unit": u}}.
class Caso {
public:
    explicit Caso(QJsonObject inputs) : in_(std::move(inputs)) {}
    QJsonValue Crudo(const char* k) const { return in_.value(QLatin1String(k)).toObject().value("value"); }
    double N(const char* k) const
    {
        const QJsonValue v = Crudo(k);
        if (v.isString() && v.toString() == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
        return v.toDouble();
    }
    std::optional<double> Opt(const char* k) const
    {
        const QJsonValue v = Crudo(k);
        if (v.isNull() || v.isUndefined()) return std::nullopt;
        return v.toDouble();
    }
    std::string S(const char* k) const { return Crudo(k).toString().toStdString(); }
    std::vector<double> V(const char* k) const
    {
        std::vector<double> v;
        for (const QJsonValue& x : Crudo(k).toArray()) v.push_back(x.toDouble());
        return v;
    }

private:
    QJsonObject in_;
};

// Adds every {"name": {"value": v}} of obj to the entries.
inline void AgregarEntradas(Entradas& e, const QJsonObject& obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QJsonValue v = it->isObject() ? it->toObject().value("value") : *it;
        if (v.isString()) e[it.key().toStdString()] = v.toString().toStdString();
        else e[it.key().toStdString()] = v.toDouble();
    }
}

}  // namespace ovira::test
