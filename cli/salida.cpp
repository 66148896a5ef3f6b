#include "cli/salida.h"

#include "core/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <vector>

namespace ovira {

QString TextoJson(const QJsonValue& v)
{
    const QJsonDocument d = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    return QString::fromUtf8(d.toJson(QJsonDocument::Indented)).trimmed();
}

namespace {

struct TNombreReal {
    QString enlace;
    QByteArray real;
};
std::vector<TNombreReal>& NombresReales()
{
    static std::vector<TNombreReal> n;
    return n;
}

// A line with every link's path replaced by the real path (bytes that are
// not UTF-8 shown as U+FFFD).
QString ConNombresReales(QString linea)
{
    // The latest first: a name made inside a linked folder before the folder.
    const std::vector<TNombreReal>& nombres = NombresReales();
    for (auto n = nombres.rbegin(); n != nombres.rend(); ++n) linea.replace(n->enlace, QString::fromUtf8(n->real));
    return linea;
}

}  // namespace

void RegistrarNombreReal(const QString& enlace, const QByteArray& real) { NombresReales().push_back({enlace, real}); }

QByteArray RutaReal(const QString& ruta)
{
    const std::vector<TNombreReal>& nombres = NombresReales();
    for (auto n = nombres.rbegin(); n != nombres.rend(); ++n)
        if (ruta == n->enlace || ruta.startsWith(n->enlace + QLatin1Char('/'))) return n->real + ruta.mid(n->enlace.size()).toUtf8();
    return ruta.toUtf8();
}

void SalidaRuta(const QString& ruta)
{
    const QByteArray real = RutaReal(ruta);
    if (real == ruta.toUtf8()) return Salida(Visible(ruta));
    QByteArray b;
    for (const char c : real) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) b += "\\x" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else b += c;
    }
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
    std::fputc('\n', stdout);
}

QString CarpetaTemporalCli()
{
    std::string nota;
    const QString carpeta = QString::fromStdString(CarpetaParaTemporales(EntornoDelProceso, "/tmp", &nota));
    static bool dicha = false;
    if (!nota.empty() && !dicha) {
        dicha = true;
        Error(QString::fromStdString(nota));
    }
    return carpeta;
}

void Salida(const QString& texto)
{
    const QByteArray b = ConNombresReales(texto).toUtf8();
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
    const QByteArray b = Visible(ConNombresReales(texto), /*conSaltos=*/true).toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fputc('\n', stderr);
}

}  // namespace ovira
