#pragma once
// Reads a translation source (.ts) as the tests need it.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace ovira::test {

struct TMensaje {
    QString contexto;
    QString fuente;
    QStringList traducciones;  // one per plural form
    bool terminado = false;
};

// The text of the element just started, with the control characters lupdate
// writes as <byte value="xd"/> put back.
inline QString LeerTexto(QXmlStreamReader& xml)
{
    QString t;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isCharacters()) {
            t += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            t += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return t;
}

// The live messages of a .ts file (vanished and obsolete ones left out).
inline std::vector<TMensaje> LeerTs(const QString& ruta, QString* idioma)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << ruta.toStdString();
        return {};
    }
    std::vector<TMensaje> mensajes;
    QXmlStreamReader xml(&f);
    QString contexto;
    TMensaje m;
    bool vivo = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && vivo) mensajes.push_back(m);
            continue;
        }
        const auto nombre = xml.name();
        if (nombre == QLatin1String("TS")) {
            *idioma = xml.attributes().value(QLatin1String("language")).toString();
        } else if (nombre == QLatin1String("name")) {
            contexto = xml.readElementText();
        } else if (nombre == QLatin1String("message")) {
            m = TMensaje {contexto, {}, {}, false};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            vivo = true;
        } else if (nombre == QLatin1String("source")) {
            m.fuente = LeerTexto(xml);
        } else if (nombre == QLatin1String("translation")) {
            const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
            vivo = tipo != QLatin1String("vanished") && tipo != QLatin1String("obsolete");
            m.terminado = tipo.isEmpty();
            m.traducciones.clear();
            if (!numerus) m.traducciones << LeerTexto(xml);  // plural forms follow as elements
        } else if (nombre == QLatin1String("numerusform")) {
            m.traducciones << LeerTexto(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << ruta.toStdString() << ": " << xml.errorString().toStdString();
    return mensajes;
}

// %1..%99, %n and %Ln in a text, sorted (a translation may reorder them).
inline QStringList Marcadores(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("%(L?n|[1-9][0-9]?)"));
    QStringList r;
    for (auto it = re.globalMatch(texto); it.hasNext();) r << it.next().captured();
    r.sort();
    return r;
}

// A menu mnemonic ("&Archivo"), not "&&" or a spaced ampersand.
inline bool TieneMnemonico(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("(^|[^&])&[^&\\s]"));
    return re.match(texto).hasMatch();
}

}  // namespace ovira::test
