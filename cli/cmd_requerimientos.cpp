// ovira requerimientos ANIMAL.json [--json]
#include "cli/comandos.h"
#include "cli/salida.h"
#include "core/archivo_acotado.h"
#include "requerimientos/etiquetas.h"
#include "requerimientos/modelo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ovira {

namespace {

// The animal file: one JSON object of model names to numbers or texts.
bool LeerAnimal(const QString& archivo, req::Entradas& e, QString& problema)
{
    const std::string ruta = QFile::encodeName(archivo).toStdString();
    const TLectura l = LeerArchivoAcotado(ruta, kMaximoAnimal);
    if (l.estado != TEstadoLectura::Leido) {
        problema = QString::fromStdString(ProblemaDeLectura(l.estado, archivo.toStdString(), kMaximoAnimal));
        return false;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(l.datos), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        problema = Cli::tr("El archivo «%1» no es un objeto JSON.").arg(archivo);
        return false;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string clave = it.key().toStdString();
        if (it->isDouble()) e[clave] = it->toDouble();
        else if (it->isString()) e[clave] = it->toString().toStdString();
        else {
            problema = Cli::tr("\"%1\" debe ser un número o un texto.").arg(QString::fromStdString(Recortado(clave)));
            return false;
        }
    }
    return true;
}

QString Numero(double v) { return QString::number(v, 'f', 4); }

QJsonObject ComoJson(const req::Resultado& r)
{
    QJsonObject raiz;
    for (req::Area a : req::kAreas) {
        QJsonObject area;
        for (const req::Cantidad& c : r.cantidades)
            if (c.area == a) area[QString::fromStdString(c.nombre)] = c.valor;
        raiz[QString::fromUtf8(req::ClaveArea(a))] = area;
    }
    QJsonObject omisiones;
    for (const req::Omision& o : r.omisiones) omisiones[QString::fromStdString(o.nombre)] = o.valor;
    raiz[QStringLiteral("valores_por_omision")] = omisiones;
    QJsonArray avisos, sinUso;
    for (const std::string& a : r.avisos) avisos.append(QString::fromStdString(a));
    for (const std::string& s : r.sinUso) sinUso.append(QString::fromStdString(s));
    raiz[QStringLiteral("advertencias")] = avisos;
    raiz[QStringLiteral("no_usados")] = sinUso;
    return raiz;
}

void ComoTabla(const req::Resultado& r)
{
    Salida(Cli::tr("Consumo predicho: %1 kg MS/d (%2); consumo usado: %3 kg MS/d")
               .arg(Numero(r.consumoPredicho), QString::fromStdString(r.ecuacionConsumo), Numero(r.consumo)));
    for (req::Area a : req::kAreas) {
        Salida(QString());
        Salida(QString::fromUtf8(req::TituloArea(a)));
        for (const req::Cantidad& c : r.cantidades) {
            if (c.area != a) continue;
            QString linea = QStringLiteral("  %1 %2 %3")
                                .arg(QString::fromStdString(c.nombre), -26)
                                .arg(Numero(c.valor), 14)
                                .arg(QString::fromStdString(c.unidad), -12);
            if (const char* e = req::Etiqueta(c.nombre); *e) linea += QStringLiteral("  ") + QString::fromUtf8(e);
            while (linea.endsWith(QLatin1Char(' '))) linea.chop(1);
            Salida(linea);
        }
    }
    if (!r.omisiones.empty()) {
        Salida(QString());
        Salida(Cli::tr("Valores por omisión"));
        for (const req::Omision& o : r.omisiones)
            Salida(QStringLiteral("  %1 = %2 (%3)")
                       .arg(QString::fromStdString(o.nombre), QString::number(o.valor, 'g', 6),
                            QString::fromStdString(o.motivo)));
    }
    if (!r.avisos.empty()) {
        Salida(QString());
        Salida(Cli::tr("Advertencias"));
        for (const std::string& a : r.avisos) Salida(QStringLiteral("  ") + QString::fromStdString(a));
    }
    if (!r.sinUso.empty()) {
        QStringList claves;
        for (const std::string& s : r.sinUso) claves << QString::fromStdString(Recortado(s));
        Salida(QString());
        Salida(Cli::tr("Datos no usados: %1").arg(claves.join(QStringLiteral(", "))));
    }
}

}  // namespace

int ComandoRequerimientos(const QStringList& args)
{
    QStringList pos;
    bool json = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--json")) json = true;
        else if (a.startsWith(QLatin1String("--")))
            return Uso(Cli::tr("Opción desconocida: %1").arg(a));
        else pos << a;
    }
    if (pos.size() != 1) return Uso(Cli::tr("requerimientos espera un archivo ANIMAL.json"));
    req::Entradas entradas;
    QString problema;
    if (!LeerAnimal(pos[0], entradas, problema)) {
        Error(problema);
        return kSalidaError;
    }
    req::Resultado r;
    try {
        r = req::Calcular(entradas);
    } catch (const req::EEntrada& e) {
        Error(QString::fromUtf8(e.what()));
        return kSalidaError;
    }
    if (json) Salida(QString::fromUtf8(QJsonDocument(ComoJson(r)).toJson(QJsonDocument::Indented)).trimmed());
    else ComoTabla(r);
    return kSalidaOk;
}

}  // namespace ovira
