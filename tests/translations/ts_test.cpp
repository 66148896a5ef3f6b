// The translation sources: every message finished (at least 95 % of each
// file) and every translation keeping its source's placeholders.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct TMensaje {
    QString contexto;
    QString fuente;
    QStringList traducciones;  // one per plural form
    bool terminado = false;
};

// The live messages of a .ts file (vanished and obsolete ones left out).
std::vector<TMensaje> LeerTs(const QString& ruta, QString* idioma)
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
            m.fuente = xml.readElementText();
        } else if (nombre == QLatin1String("translation")) {
            const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
            vivo = tipo != QLatin1String("vanished") && tipo != QLatin1String("obsolete");
            m.terminado = tipo.isEmpty();
            m.traducciones.clear();
            if (!numerus) m.traducciones << xml.readElementText();  // plural forms follow as elements
        } else if (nombre == QLatin1String("numerusform")) {
            m.traducciones << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << ruta.toStdString() << ": " << xml.errorString().toStdString();
    return mensajes;
}

// %1..%99, %n and %Ln in a text, sorted (a translation may reorder them).
QStringList Marcadores(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("%(L?n|[1-9][0-9]?)"));
    QStringList r;
    for (auto it = re.globalMatch(texto); it.hasNext();) r << it.next().captured();
    r.sort();
    return r;
}

// A menu mnemonic ("&Archivo"), not "&&" or a spaced ampersand.
bool TieneMnemonico(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("(^|[^&])&[^&\\s]"));
    return re.match(texto).hasMatch();
}

class Ts : public ::testing::TestWithParam<const char*> {};

TEST_P(Ts, AtLeast95PercentFinished)
{
    QString idioma;
    const std::vector<TMensaje> mensajes = LeerTs(QString::fromUtf8(GetParam()), &idioma);
    ASSERT_FALSE(mensajes.empty());
    std::size_t terminados = 0;
    QStringList faltan;
    for (const TMensaje& m : mensajes) {
        if (m.terminado && !m.traducciones.join(QString()).isEmpty())
            ++terminados;
        else if (faltan.size() < 20)
            faltan << m.contexto + QStringLiteral(": ") + m.fuente;
    }
    EXPECT_GE(terminados * 100, mensajes.size() * 95)
        << terminados << " of " << mensajes.size() << " finished; unfinished, first ones:\n"
        << faltan.join(QLatin1Char('\n')).toStdString();
}

TEST_P(Ts, TranslationsKeepPlaceholdersAndMnemonics)
{
    QString idioma;
    for (const TMensaje& m : LeerTs(QString::fromUtf8(GetParam()), &idioma)) {
        if (!m.terminado) continue;
        for (const QString& t : m.traducciones) {
            EXPECT_EQ(Marcadores(t), Marcadores(m.fuente)) << m.fuente.toStdString() << " -> " << t.toStdString();
            EXPECT_EQ(TieneMnemonico(t), TieneMnemonico(m.fuente)) << m.fuente.toStdString() << " -> " << t.toStdString();
            EXPECT_EQ(t.endsWith(QLatin1String("...")), m.fuente.endsWith(QLatin1String("...")))
                << m.fuente.toStdString() << " -> " << t.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ts, ::testing::Values(OVIRA_TS_EN, OVIRA_TS_PT_BR),
                         [](const auto& info) { return std::string(info.index == 0 ? "en" : "pt_BR"); });

}  // namespace
