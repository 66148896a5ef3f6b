// ovira solve FILE FORMULA [--weight KG] [--save] [--json]
#include "cli/comandos.h"
#include "cli/json_cifras.h"
#include "cli/notificador_consola.h"
#include "cli/resolver.h"
#include "cli/salida.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ovira {

namespace {

// A limit as the editor shows it: no maximum is a blank.
std::optional<Currency> Maximo(const TNutriente& n, bool insumo)
{
    if (insumo) return n.Restric.Max >= Currency::FromInt(100) || n.Restric.Max == Currency() ? std::nullopt : std::optional(n.Restric.Max);
    return n.Usado.Max || n.EsEq ? std::optional(n.Restric.Max) : std::nullopt;
}

QJsonObject Json(const TFormulaResuelta& f)
{
    TJson j;
    const TMixDM& m = *f.mix;
    QJsonObject o;
    o["formula"] = QJsonObject{{"id", f.id}, {"name", f.nombre}, {"group", f.grupo}};
    o["optimal"] = m.SolOpt;
    o["message"] = QString::fromStdString(m.ErrorStr);
    o["cost"] = j.Numero(m.Sol);
    o["cost_dm"] = j.Numero(m.SolMS);
    o["dry_matter"] = j.Numero(m.MSRacion);
    o["previous_cost"] = j.Numero(f.valorPrev);
    o["base"] = m.D.Base;
    o["weight"] = j.Numero(Currency::FromDoubleOr(m.D.Peso, Currency()));
    o["weight_as_fed"] = j.Numero(Currency::FromDoubleOr(m.D.PesoAF, Currency()));
    o["totals"] = QJsonObject{{"forage_dm", j.Numero(m.SumFDM)}, {"concentrate_dm", j.Numero(m.SumCDM)},
                              {"forage_af", j.Numero(m.SumFAF)}, {"concentrate_af", j.Numero(m.SumCAF)}};
    QJsonArray ins;
    for (const TInsumo& i : *m.InsCol) {
        ins.append(QJsonObject{{"id", i.Codigo}, {"name", QString::fromStdString(i.NombreLargo())}, {"kind", i.Tipo},
                               {"price", j.Numero(i.Precio)}, {"dm", j.Numero(i.MS)}, {"min", j.Numero(i.Restric.Min)},
                               {"max", j.NumeroONulo(Maximo(i, true))}, {"result", j.Numero(i.Solucion)}, {"as_fed", j.Numero(i.SolAF)},
                               {"share_in_kind", j.Numero(i.SolPerT)}, {"state", i.Est}, {"error", i.Error},
                               {"shadow_price", j.Numero(i.PrecSomb)}, {"price_low", j.Numero(i.SensPrecio.Min)},
                               {"price_high", j.Numero(i.SensPrecio.Max)}});
    }
    o["ingredients"] = ins;
    QJsonArray nut;
    for (const TNutriente& n : *m.NutCol) {
        nut.append(QJsonObject{{"id", n.Codigo}, {"name", QString::fromStdString(n.NombreLargo())}, {"unit", QString::fromStdString(n.Unidad.str())},
                               {"min", j.Numero(n.Restric.Min)}, {"max", j.NumeroONulo(Maximo(n, false))}, {"result", j.Numero(n.Solucion)},
                               {"state", n.Est}, {"error", n.Error}, {"shadow_price", j.Numero(n.PrecSomb)}});
    }
    o["nutrients"] = nut;
    Salida(j.Texto(o));
    return o;
}

QString Cifra(Currency c) { return QString::fromStdString(c.ToString()); }
QString Columna(const QString& t, int ancho) { return t.leftJustified(ancho, ' ', true); }
QString Numero(Currency c, int ancho) { return Cifra(c).rightJustified(ancho); }

const char* const kEstados[] = {"no usado", "usado",     "fuera",  "libre",     "bajo el mínimo",
                                "sobre el máximo", "igualdad rota", "en mínimo", "en máximo", "igualdad"};
QString Estado(int est) { return est >= 0 && est <= 9 ? QString::fromUtf8(kEstados[est]) : QString::number(est); }

void Texto(const TFormulaResuelta& f)
{
    const TMixDM& m = *f.mix;
    Salida(QStringLiteral("Fórmula %1 (%2) — grupo %3").arg(f.nombre).arg(f.id).arg(f.nombreGrupo));
    const QString unidad = m.PxUni.empty() ? QString() : QStringLiteral(" %1").arg(QString::fromStdString(m.PxUni));
    Salida(QStringLiteral("Costo: %1%2 por unidad en base fresca (anterior: %3)").arg(Cifra(m.Sol), unidad, Cifra(f.valorPrev)));
    Salida(QStringLiteral("Costo por unidad de materia seca: %1; materia seca de la ración: %2 %").arg(Cifra(m.SolMS), Cifra(m.MSRacion)));
    if (m.D.Base == 1)
        Salida(QStringLiteral("Peso: %1 kg de materia seca, %2 kg en base fresca")
                   .arg(Cifra(Currency::FromDoubleOr(m.D.Peso, Currency())), Cifra(Currency::FromDoubleOr(m.D.PesoAF, Currency()))));
    if (!m.ErrorStr.empty()) Salida(QString::fromStdString(m.ErrorStr));
    Salida(QString());
    Salida(Columna(QStringLiteral("Insumo"), 26) + QStringLiteral("      Precio        Mín        Máx  Resultado B. Fresca%  Estado"));
    for (const TInsumo& i : *m.InsCol) {
        const auto max = Maximo(i, true);
        Salida(Columna(QString::fromStdString(i.NombreLargo()), 26) + Numero(i.Precio, 12) + Numero(i.Restric.Min, 11) +
               (max ? Numero(*max, 11) : QString(11, ' ')) + Numero(i.Solucion, 11) + Numero(i.SolAF, 11) + QStringLiteral("  ") + Estado(i.Est));
    }
    Salida(QStringLiteral("Forrajes %1 % de la materia seca, %2 % en base fresca; concentrados %3 % y %4 %.")
               .arg(Cifra(m.SumFDM), Cifra(m.SumFAF), Cifra(m.SumCDM), Cifra(m.SumCAF)));
    Salida(QString());
    Salida(Columna(QStringLiteral("Nutriente"), 26) + Columna(QStringLiteral("Unidad"), 10) + QStringLiteral("       Mín        Máx  Resultado  Estado"));
    for (const TNutriente& n : *m.NutCol) {
        const auto max = Maximo(n, false);
        Salida(Columna(QString::fromStdString(n.NombreLargo()), 26) + Columna(QString::fromStdString(n.Unidad.str()), 10) +
               Numero(n.Restric.Min, 10) + (max ? Numero(*max, 11) : QString(11, ' ')) + Numero(n.Solucion, 11) + QStringLiteral("  ") +
               Estado(n.Est));
    }
}

}  // namespace

int ComandoSolve(const QStringList& args)
{
    QStringList pos;
    TOpcionesSolve opciones;
    bool json = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--json")) json = true;
        else if (args[i] == QLatin1String("--save")) opciones.guardar = true;
        else if (args[i] == QLatin1String("--weight")) {
            bool ok = false;
            const double kg = i + 1 < args.size() ? args[i + 1].toDouble(&ok) : 0.0;
            if (!ok || !(kg > 0) || kg > 1e9) return Uso(QStringLiteral("--weight espera un peso en kilogramos mayor que 0"));
            opciones.peso = kg;
            ++i;
        } else if (args[i].startsWith(QLatin1String("--"))) return Uso(QStringLiteral("Opción desconocida: %1").arg(args[i]));
        else pos << args[i];
    }
    if (pos.size() != 2) return Uso(QStringLiteral("solve espera un archivo y una fórmula"));
    TNotificadorConsola consola;
    TdmOVD dm(&consola);
    if (!AbrirArchivo(dm, pos[0])) return kSalidaError;
    QString problema;
    const int formula = BuscarFormula(dm, pos[1], problema);
    if (!formula) {
        Error(problema);
        return kSalidaError;
    }
    const TFormulaResuelta f = ResolverFormula(dm, formula, opciones);
    if (json) Json(f);
    else Texto(f);
    dm.CerrarOV4();
    return kSalidaOk;
}

}  // namespace ovira
