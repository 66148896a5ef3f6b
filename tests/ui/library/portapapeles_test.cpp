// The clipboard text format and the readers, without widgets.
#include "ui/library/portapapeles.h"

#include <gtest/gtest.h>

namespace ovira::test {
namespace {

const QLocale kIngles(QLocale::English, QLocale::UnitedStates);
const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);
const QLocale kPortugues(QLocale::Portuguese, QLocale::Brazil);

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

// The one reader of typed and pasted numbers, in each language's form.
TEST(Cifras, LeerNumeroEnEspanolInglesYPortugues)
{
    const QLocale c = QLocale::c();
    struct Caso {
        QString texto;
        const QLocale* locale;
        std::optional<qint64> raw;
        QStringList dice;  // what a refusal's reason says (how it was read)
    };
    const std::optional<qint64> no;
    const Caso casos[] = {
        // Spanish: "," decimal, "." thousands; a "." that cannot group is decimal.
        {"0,24", &kEspanol, 2400, {}},
        {"0.24", &kEspanol, 2400, {}},
        {"20.5", &kEspanol, 205000, {}},
        {"0.055", &kEspanol, 550, {}},     // a group never starts with 0
        {"1.2345", &kEspanol, 12345, {}},  // four digits cannot be a group
        {"1234.567", &kEspanol, 12345670, {}},
        {"5.000,00", &kEspanol, 50000000, {}},
        {"1.250,5", &kEspanol, 12505000, {}},
        {"1.250.000", &kEspanol, 12500000000, {}},
        {" -2,5 ", &kEspanol, -25000, {}},
        {",5", &kEspanol, 5000, {}},
        {"5.", &kEspanol, 50000, {}},
        {"2,00005", &kEspanol, 20000, {}},  // four decimals, half to even
        {"12.34575", &kEspanol, 123458, {}},
        {"922337203685477,5807", &kEspanol, INT64_MAX, {}},
        {"5.000", &kEspanol, no, {"«5.000» es ambiguo", "5000 (si «.» separa los miles)", "5 (si «.» separa los decimales)"}},
        {"1.250", &kEspanol, no, {"1250", "1,25"}},
        {"-5.000", &kEspanol, no, {"-5000", "-5 "}},
        {"1,250.5", &kEspanol, no, {"no es un valor numérico", "«.» después del separador decimal «,»"}},
        {"1.25.000", &kEspanol, no, {"«.» se leyó como separador de miles"}},
        {"1,2,3", &kEspanol, no, {"más de un separador decimal «,»"}},
        {"1e3", &kEspanol, no, {"«1e3» tiene «e»"}},
        {"abc", &kEspanol, no, {"no es un valor numérico", "«abc» no tiene cifras."}},
        {"12a", &kEspanol, no, {"«12a» tiene «a», que no es una cifra ni un separador."}},
        {"-", &kEspanol, no, {"no tiene cifras"}},
        {"99999999999999999999", &kEspanol, no, {"fuera del rango"}},
        // English: the same with the marks exchanged.
        {"0.5", &kIngles, 5000, {}},
        {"1,000.5", &kIngles, 10005000, {}},
        {"1.250", &kIngles, 12500, {}},
        {"0,24", &kIngles, 2400, {}},
        {"12,34", &kIngles, 123400, {}},
        {"1,250,000", &kIngles, 12500000000, {}},
        {"5,000", &kIngles, no, {"5000 (si «,» separa los miles)", "5 (si «,» separa los decimales)"}},
        {"1,250", &kIngles, no, {"1250", "1.25"}},
        {"1.234,5", &kIngles, no, {"«,» después del separador decimal «.»"}},
        {"1.2.3", &kIngles, no, {"más de un separador decimal «.»"}},
        // The C locale a Spanish desktop falls back to reads as English.
        {"0,24", &c, 2400, {}},
        {"2.25", &c, 22500, {}},
        // Brazilian Portuguese as Spanish.
        {"0,055", &kPortugues, 550, {}},
        {"20.5", &kPortugues, 205000, {}},
        {"1.250,50", &kPortugues, 12505000, {}},
        {"5.000", &kPortugues, no, {"5000", "5 (si «.» separa los decimales)"}},
    };
    for (const Caso& x : casos) {
        const TLecturaNumero n = LeerNumero(x.texto, *x.locale);
        const std::string donde = x.texto.toStdString() + " " + x.locale->name().toStdString();
        ASSERT_EQ(n.valor.has_value(), x.raw.has_value()) << donde << ": " << n.motivo.toStdString();
        if (n.valor) {
            EXPECT_EQ(n.valor->Raw(), *x.raw) << donde;
            EXPECT_TRUE(n.motivo.isEmpty()) << donde;
        }
        for (const QString& d : x.dice) EXPECT_TRUE(n.motivo.contains(d)) << donde << ": " << n.motivo.toStdString();
        if (!n.valor) EXPECT_FALSE(n.motivo.isEmpty()) << donde;
    }
    // An empty entry is neither a number nor a refusal: each dialog decides.
    for (const QString t : {"", "   "}) EXPECT_TRUE(LeerNumero(t, kEspanol).Vacia());
}

TEST(Cifras, PreciosComoSeGuardan)
{
    struct Caso {
        double precio;
        const QLocale* locale;
        bool miles;
        QString texto;
    };
    const Caso casos[] = {
        {0.055, &kEspanol, true, "0,055"},   {0.1, &kEspanol, true, "0,10"},      {1.2345, &kEspanol, true, "1,2345"},
        {12, &kEspanol, true, "12,00"},      {0, &kEspanol, true, "0,00"},        {-0.5, &kEspanol, true, "-0,50"},
        {0.055, &kIngles, true, "0.055"},    {12345.5, &kIngles, true, "12,345.50"}, {12345.5, &kEspanol, true, "12.345,50"},
        {12345.5, &kEspanol, false, "12345,50"}, {0.0001, &kPortugues, true, "0,0001"},
        // Grouped by three: Qt's Spanish (Spain) grouping gives "9999.999.999", which no reader takes.
        {9999999999, &kEspanol, true, "9.999.999.999,00"}, {1234.5, &kEspanol, true, "1.234,50"},
    };
    for (const Caso& x : casos) EXPECT_EQ(TextoPrecio(Currency::FromDouble(x.precio), *x.locale, x.miles), x.texto) << x.precio;
    // What a price dialog starts from reads back to the same price.
    for (const QLocale* l : {&kEspanol, &kIngles, &kPortugues})
        for (qint64 raw : {550LL, 1000LL, 12345LL, 50000000LL, 12345678LL})
            EXPECT_EQ(LeerNumero(TextoPrecio(Currency::FromRaw(raw), *l, false), *l).valor, Currency::FromRaw(raw)) << raw;
}

TEST(Cifras, NumerosDeLosMensajesEnLaFormaDelIdioma)
{
    const QString motor = "Solución Alterna:\nBajo en ENl 0.0636\nAlto en Vitamina 1.5 B 12.0000";
    EXPECT_EQ(NumerosDelMensaje(motor, kEspanol), "Solución Alterna:\nBajo en ENl 0,0636\nAlto en Vitamina 1.5 B 12,0000");
    EXPECT_EQ(NumerosDelMensaje(motor, kPortugues), "Solución Alterna:\nBajo en ENl 0,0636\nAlto en Vitamina 1.5 B 12,0000");
    EXPECT_EQ(NumerosDelMensaje(motor, kIngles), motor);
}

TEST(Portapapeles, NumerosCopiadosSinFormatoNiMiles)
{
    EXPECT_EQ(TextoNumero(0.5, kIngles), "0.5");
    EXPECT_EQ(TextoNumero(0.5, kEspanol), "0,5");
    EXPECT_EQ(TextoNumero(12.5, kIngles), "12.5");
    EXPECT_EQ(TextoNumero(3, kEspanol), "3");
    EXPECT_EQ(TextoNumero(1234567.25, kEspanol), "1234567,25");
    EXPECT_EQ(TextoNumero(-0.0001, kIngles), "-0.0001");
    // Never an exponent (the reader refuses one): tiny and huge figures too.
    EXPECT_EQ(TextoNumero(0.00001, kIngles), "0.00001");
    EXPECT_EQ(TextoNumero(2.12841639599511e-263, kEspanol), "0");
    EXPECT_EQ(TextoNumero(-1e-300, kIngles), "0");
    EXPECT_EQ(TextoNumero(123456789012.5, kIngles), "123456789012.5");
    // What copy writes reads back to the same value under the same locale.
    for (const QLocale* l : {&kIngles, &kEspanol})
        for (qint64 raw : {5000LL, 123456LL, -1LL, 9223372036854LL})
            EXPECT_EQ(LeerNumero(TextoNumero(Currency::FromRaw(raw).ToDouble(), *l), *l).valor->Raw(), raw);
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
    // In English a comma that cannot group is a decimal comma too.
    EXPECT_EQ(LeerValores(texto, kIngles),
              (QList<TFilaValor>{{1, "Proteína", Currency::FromRaw(5000)}, {5, "Sodio", Currency::FromRaw(120005000)}}));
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
        {"Pasto\t5.5\t50\r\n", true, &kEspanol, {{0, "Pasto", C(55000), C(500000)}}},  // a plain decimal point
        {"Pasto\t1.000,5\t50\r\n", true, &kEspanol, {{0, "Pasto", C(10005000), C(500000)}}},  // thousands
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

// A pasted number that could be read two ways is not taken either way: the
// line is left out and the reader says which and why; words are no numbers
// and titles stay silent.
TEST(Portapapeles, NumerosPegadosRechazadosDicenPorQue)
{
    QList<TRechazo> r;
    EXPECT_TRUE(LeerLimitesInsumos("Insumo\tR. Mínima\tR. Máxima\t\r\nMaíz\t5.000\t50\t\r\nSoya\tx\t3\r\n", kEspanol, &r).isEmpty());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].linea, 1);
    EXPECT_EQ(r[0].nombre, "Maíz");
    EXPECT_TRUE(r[0].motivo.contains("ambiguo")) << r[0].motivo.toStdString();
    r.clear();
    EXPECT_EQ(LeerValores("Nutrientes\tValor\t\r\nCa\t1,250\t\r\nP\t0,5\t\r\n", kIngles, &r),
              (QList<TFilaValor>{{2, "P", Currency::FromRaw(5000)}}));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].nombre, "Ca");
}

}  // namespace
}  // namespace ovira::test
