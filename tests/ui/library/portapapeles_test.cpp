// The clipboard text format and the readers, without widgets.
#include "ui/library/portapapeles.h"

#include <gtest/gtest.h>

namespace ovira::test {
namespace {

const QLocale kIngles(QLocale::English, QLocale::UnitedStates);
const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);

TEST(Portapapeles, LineasSeCortanEnCrLfOElPar)
{
    struct Caso {
        QString texto;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\r", {"a", ""}},  // LF then CR are two breaks
    };
    for (const Caso& c : casos) EXPECT_EQ(LineasTexto(c.texto), c.lineas) << c.texto.toStdString();
}

TEST(Portapapeles, CamposEnCadaTabulador)
{
    struct Caso {
        QString linea;
        QStringList campos;
    };
    const Caso casos[] = {
        {"", {}},
        {"Maíz", {"Maíz"}},
        {"Maíz\t", {"Maíz", ""}},
        {"a\t\tb", {"a", "", "b"}},
        {"\t", {"", ""}},
        {"\"con\ttab\"\tx", {"con\ttab", "x"}},
        {"\"di \"\"eso\"\"\"\t1", {"di \"eso\"", "1"}},
        {"\"abierta", {"abierta"}},
        {"a\"b\tc", {"a\"b", "c"}},  // a quote inside a field is text
    };
    for (const Caso& c : casos) EXPECT_EQ(CamposLinea(c.linea), c.campos) << c.linea.toStdString();
}

TEST(Portapapeles, LecturaSimpleConElSeparadorDelLocale)
{
    struct Caso {
        QString texto;
        const QLocale* locale;
        std::optional<qint64> raw;
    };
    const Caso casos[] = {
        {"0.5", &kIngles, 5000},
        {"0,5", &kEspanol, 5000},
        {"0,5", &kIngles, std::nullopt},
        {"0.5", &kEspanol, std::nullopt},
        {"1,000.5", &kIngles, std::nullopt},  // no thousands separator
        {" 12 ", &kIngles, 120000},
        {"-3.25", &kIngles, -32500},
        {"12.34565", &kIngles, 123456},  // half to even
        {"12.34575", &kIngles, 123458},
        {"1.2.3", &kIngles, std::nullopt},
        {"Valor", &kIngles, std::nullopt},
        {"", &kIngles, std::nullopt},
        {"-", &kIngles, std::nullopt},
        {"99999999999999999999", &kIngles, std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<Currency> v = LecturaSimple(c.texto, *c.locale);
        ASSERT_EQ(v.has_value(), c.raw.has_value()) << c.texto.toStdString();
        if (v) EXPECT_EQ(v->Raw(), *c.raw) << c.texto.toStdString();
    }
}

// What a dialog reads: the locale's separator or a plain point, never a
// thousands separator.
TEST(Portapapeles, LecturaEscritaConElSeparadorDelLocaleOUnPunto)
{
    const QLocale c = QLocale::c();
    struct Caso {
        QString texto;
        const QLocale* locale;
        std::optional<qint64> raw;
    };
    const Caso casos[] = {
        {"0,24", &kEspanol, 2400},
        {"0.24", &kEspanol, 2400},            // a plain point too
        {"0.24", &kIngles, 2400},
        {"0,24", &kIngles, std::nullopt},     // the English thousands separator
        {"0,24", &c, std::nullopt},
        {"1.234,5", &kEspanol, std::nullopt}, // two separators
        {"1,234.5", &kIngles, std::nullopt},
        {"1.5.", &kEspanol, std::nullopt},
        {"abc", &kEspanol, std::nullopt},
        {"1e3", &kIngles, std::nullopt},
        {"", &kEspanol, std::nullopt},
        {" -2,5 ", &kEspanol, -25000},
        {",5", &kEspanol, 5000},
    };
    for (const Caso& x : casos) {
        const std::optional<Currency> v = LecturaEscrita(x.texto, *x.locale);
        ASSERT_EQ(v.has_value(), x.raw.has_value()) << x.texto.toStdString() << " " << x.locale->name().toStdString();
        if (v) EXPECT_EQ(v->Raw(), *x.raw) << x.texto.toStdString();
    }
}

TEST(Portapapeles, LecturaLocalAceptaMilesYCaeEnLaSimple)
{
    struct Caso {
        QString texto;
        const QLocale* locale;
        std::optional<qint64> raw;
    };
    const Caso casos[] = {
        {"0.5", &kIngles, 5000},
        {"0,5", &kEspanol, 5000},
        {"1,000.5", &kIngles, 10005000},
        {"12.000,5", &kEspanol, 120005000},
        {"1000,5", &kEspanol, 10005000},  // Spanish groups only from five digits
        {"2.5", &kIngles, 25000},
        {"Valor", &kEspanol, std::nullopt},
        {"", &kEspanol, std::nullopt},
        {"1e400", &kIngles, std::nullopt},  // no currency value
        // Plain text reads exactly: halves to even, the ends of the range.
        {"12.34565", &kIngles, 123456},
        {"2,00005", &kEspanol, 20000},
        {"922337203685477.5807", &kIngles, INT64_MAX},
        {"-922337203685477.5808", &kIngles, INT64_MIN},
    };
    for (const Caso& c : casos) {
        const std::optional<Currency> v = LecturaLocal(c.texto, *c.locale);
        ASSERT_EQ(v.has_value(), c.raw.has_value()) << c.texto.toStdString();
        if (v) EXPECT_EQ(v->Raw(), *c.raw) << c.texto.toStdString();
    }
}

TEST(Portapapeles, NumerosCopiadosSinFormatoNiMiles)
{
    EXPECT_EQ(TextoNumero(0.5, kIngles), "0.5");
    EXPECT_EQ(TextoNumero(0.5, kEspanol), "0,5");
    EXPECT_EQ(TextoNumero(12.5, kIngles), "12.5");
    EXPECT_EQ(TextoNumero(3, kEspanol), "3");
    EXPECT_EQ(TextoNumero(1234567.25, kEspanol), "1234567,25");
    EXPECT_EQ(TextoNumero(-0.0001, kIngles), "-0.0001");
    // What copy writes reads back to the same value under the same locale.
    for (const QLocale* l : {&kIngles, &kEspanol})
        for (qint64 raw : {5000LL, 123456LL, -1LL, 9223372036854LL})
            EXPECT_EQ(LecturaLocal(TextoNumero(Currency::FromRaw(raw).ToDouble(), *l), *l)->Raw(), raw);
}

TEST(Portapapeles, TextoTablaTerminaCadaCampoYLinea)
{
    EXPECT_EQ(TextoTabla({"Nombre"}, {}), "Nombre\t\r\n");
    EXPECT_EQ(TextoTabla({"Nutrientes", "Valor"}, {{"Proteína", "9"}, {"Fibra", ""}}),
              "Nutrientes\tValor\t\r\nProteína\t9\t\r\nFibra\t\t\r\n");
}

TEST(Portapapeles, LectoresDeNombres)
{
    // The copied title line is skipped only as the first line.
    const QString copiado = "Nombre\t\r\nMaíz\t\r\nNombre\t\r\n";
    EXPECT_EQ(LeerNombresInsumos(copiado), (QList<TFilaNombre>{{1, "Maíz", ""}, {2, "Nombre", ""}}));
    // A single column without tabs creates nothing; further fields are ignored.
    EXPECT_TRUE(LeerNombresInsumos("Maíz\r\nSoya\r\n").isEmpty());
    EXPECT_EQ(LeerNombresInsumos("Avena\tx\ty\r\n"), (QList<TFilaNombre>{{0, "Avena", ""}}));

    EXPECT_EQ(LeerNombresNutrientes("Nombre\tUnidad\t\r\nCalcio\t%\t\r\nEnergía\tMcal/kg\t\r\n"),
              (QList<TFilaNombre>{{1, "Calcio", "%"}, {2, "Energía", "Mcal/kg"}}));
    // "Nombre" with another unit is a nutrient of that name.
    EXPECT_EQ(LeerNombresNutrientes("Nombre\tg\r\n"), (QList<TFilaNombre>{{0, "Nombre", "g"}}));
}

TEST(Portapapeles, LectorDeValoresSaltaTituloYNoNumeros)
{
    const QString texto =
        "Nutrientes\tValor\t\r\nProteína\t0,5\t\r\nFibra\tmucho\t\r\nSolo\r\nCalcio\t12.000,25\t\r\nSodio\t12,000.5\t\r\n";
    EXPECT_EQ(LeerValores(texto, kEspanol),
              (QList<TFilaValor>{{1, "Proteína", Currency::FromRaw(5000)}, {4, "Calcio", Currency::FromRaw(120002500)}}));
    EXPECT_EQ(LeerValores(texto, kIngles), (QList<TFilaValor>{{5, "Sodio", Currency::FromRaw(120005000)}}));
}

TEST(Portapapeles, LimitesDeFormula)
{
    struct Caso {
        QString texto;
        bool insumos;
        const QLocale* locale;
        QList<TFilaLimite> filas;
    };
    auto C = [](qint64 raw) { return Currency::FromRaw(raw); };
    const Caso casos[] = {
        // The copied title: minimum in 1, maximum in 2.
        {"Insumo\tR. Mínima\tR. Máxima\t\r\nPasto\t12.5\t60\t\r\n", true, &kIngles, {{1, "Pasto", C(125000), C(600000)}}},
        // With the result column the maximum is field 3.
        {"Insumo\tR. Mínima\tResultado\tR. Máxima\t\r\nPasto\t5\t33\t50\t\r\n", true, &kIngles, {{1, "Pasto", C(50000), C(500000)}}},
        // No title: line 0 is data; the Spanish separator.
        {"Pasto\t5,5\t50\r\n", true, &kEspanol, {{0, "Pasto", C(55000), C(500000)}}},
        {"Pasto\t5.5\t50\r\n", true, &kEspanol, {}},
        // An empty ingredient maximum leaves the line out; a nutrient's reads as 0.
        {"Harina\t1\t\t\r\n", true, &kIngles, {}},
        {"Nutriente\tR. Mínima\tR. Máxima\t\r\nProteína\t12\t\t\r\n", false, &kIngles, {{1, "Proteína", C(120000), C(0)}}},
        // A nutrient maximum that is not a number still leaves the line out.
        {"Energía\t2\tx\t\r\nEnergía\t2.5\t3\r\n", false, &kIngles, {{1, "Energía", C(25000), C(30000)}}},
        // The grid copied as shown: the price (ingredients) or the unit
        // (nutrients) beside the name moves the limits one field right.
        {"Insumo\tPrecio\tR. Mínima\tR. Máxima\t\r\nPasto\t0.03\t12.5\t60\t\r\n", true, &kIngles, {{1, "Pasto", C(125000), C(600000)}}},
        {"Insumo\tPrecio\tR. Mínima\tResultado\tR. Máxima\tB. Fresca%\t\r\nPasto\t0.03\t5\t33\t50\t70\t\r\n", true, &kIngles,
         {{1, "Pasto", C(50000), C(500000)}}},
        {"Nutriente\tUnidad\tR. Mínima\tResultado\tR. Máxima\t\r\nProteína\t%\t12\t13\t\t\r\n", false, &kIngles,
         {{1, "Proteína", C(120000), C(0)}}},
        // A unit beside an ingredient is not the price: read as without it
        // (the minimum in field 1, the maximum under its title).
        {"Insumo\tUnidad\tR. Mínima\tR. Máxima\t\r\nPasto\t5\t50\t60\t\r\n", true, &kIngles, {{1, "Pasto", C(50000), C(600000)}}},
        // The other list's title is data (and its numbers do not read).
        {"Nutriente\tR. Mínima\tR. Máxima\t\r\n", true, &kIngles, {}},
        // Too few fields: nothing.
        {"Pasto\r\nGrano\t1\r\n", true, &kIngles, {}},
        {"", false, &kIngles, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.insumos ? LeerLimitesInsumos(c.texto, *c.locale) : LeerLimitesNutrientes(c.texto, *c.locale), c.filas)
            << c.texto.toStdString();
}

}  // namespace
}  // namespace ovira::test
