/*
 * Prints the repairs that would make an impossible formula possible, either as console text or as
 * one JSON value. SalidaReparaciones writes a heading, then the numbered single-limit repairs with
 * their costs, then the combined repair with its cost and each of its changed limits.
 * JsonReparaciones builds the same content as an object with "single" and "combined" keys. Both
 * paths turn each limit change into output through shared helpers, and they only read the
 * TReparaciones they are given.
 */
#include "cli/solve_reparacion.h"

#include "cli/salida.h"
#include "engine/reparacion_texto.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ovira {

namespace {

QString Linea(const std::string& t) { return Visible(QString::fromStdString(t)); }
std::string Cifra(Currency c) { return c.ToString(); }

const char* NombreLista(std::int32_t lista)
{
    // Any list value other than tlInsumo or tlNutriente is reported as "relation".
    return lista == tlInsumo ? "ingredient" : lista == tlNutriente ? "nutrient" : "relation";
}

QJsonObject JsonCambio(const TCambioLimite& c)
{
    // "bound" is "max" when EsMaximo holds and "min" otherwise; both limit values go through
    // NumeroJson, the same as the costs.
    return QJsonObject{{"line", QLatin1String(NombreLista(c.Lista))}, {"id", c.Codigo}, {"name", QString::fromStdString(c.Nombre)},
                       {"bound", c.EsMaximo() ? QStringLiteral("max") : QStringLiteral("min")}, {"from", NumeroJson(c.Desde)},
                       {"to", NumeroJson(c.Hasta)}};
}

}  // namespace

void SalidaReparaciones(const TReparaciones& r, const std::string& unidad)
{
    Salida(QString());
    Salida(Cli::tr("Cómo hacerla posible:"));
    // With neither single repairs nor a combined one, only this line follows the heading.
    if (r.Simples.empty() && !r.Conjunta) {
        Salida(Cli::tr("  Ningún cambio de los límites que no son firmes la hace posible."));
        return;
    }
    // Single repairs can be absent while a combined one exists; this line then comes before the
    // combined block.
    if (r.Simples.empty()) Salida(Cli::tr("  Ningún límite por sí solo la hace posible."));
    int k = 0;
    // k numbers the repairs from 1, in the order r.Simples holds them.
    for (const TReparacionSimple& s : r.Simples)
        Salida(QStringLiteral("  %1. ").arg(++k) + Linea(TextoCambio(s.Cambio, Cifra) + TextoCosto(s.Costo, unidad, Cifra)));
    if (!r.Conjunta) return;
    // %1 receives the cost text, so the combined cost is printed inside this heading, before the
    // colon.
    Salida(Cli::tr("  Todos juntos, con la menor suma de cambios relativos%1:").arg(Linea(TextoCosto(r.Conjunta->Costo, unidad, Cifra))));
    for (const TCambioLimite& c : r.Conjunta->Cambios) Salida(QStringLiteral("     ") + Linea(TextoCambio(c, Cifra)));
}

QJsonValue JsonReparaciones(const TReparaciones& r)
{
    QJsonArray simples;
    for (const TReparacionSimple& s : r.Simples) {
        QJsonObject o = JsonCambio(s.Cambio);
        o["cost"] = NumeroJson(s.Costo);
        o["cost_dm"] = NumeroJson(s.CostoMS);
        simples.append(o);
    }
    // Left as a default QJsonValue, which is null, so "combined" is null when there is no combined
    // repair.
    QJsonValue conjunta;
    if (r.Conjunta) {
        QJsonArray cambios, racion;
        for (const TCambioLimite& c : r.Conjunta->Cambios) cambios.append(JsonCambio(c));
        for (const TInsumoReparado& i : r.Conjunta->Racion)
            racion.append(QJsonObject{{"id", i.Codigo}, {"name", QString::fromStdString(i.Nombre)}, {"result", NumeroJson(i.Resultado)}});
        conjunta = QJsonObject{{"changes", cambios}, {"cost", NumeroJson(r.Conjunta->Costo)}, {"cost_dm", NumeroJson(r.Conjunta->CostoMS)},
                               {"ingredients", racion}};
    }
    return QJsonObject{{"single", simples}, {"combined", conjunta}};
}

}  // namespace ovira
