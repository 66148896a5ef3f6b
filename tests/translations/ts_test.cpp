// The translation sources: every message finished (at least 95 % of each
// file) and every translation keeping its source's placeholders.
#include "tests/translations/ts_lector.h"

#include <gtest/gtest.h>

namespace {

using ovira::test::LeerTs;
using ovira::test::Marcadores;
using ovira::test::TieneMnemonico;
using ovira::test::TMensaje;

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
