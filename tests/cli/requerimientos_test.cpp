// ovira requerimientos: the reference scenarios through the command, the
// readable table, and the errors of a bad animal file.
#include "tests/cli/proceso.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <regex>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// Writes the bytes to a file in the temporary folder and returns its path wrapped in single
// quotes, ready to be joined into the command line that Ovira hands to the shell. Writing the same
// name again replaces the earlier content, so a test can reuse one file name for each case.
std::string Escribir(const ovira::test::CarpetaTemporal& dir, const std::string& nombre, const QByteArray& texto)
{
    const std::string ruta = dir / nombre;
    QFile f(QString::fromStdString(ruta));
    f.open(QIODevice::WriteOnly);
    f.write(texto);
    return "'" + ruta + "'";
}

// Returns the "scenarios" array of the reference file. A missing or malformed file gives an empty
// array through the Qt conversions, which the test's size check then reports.
QJsonArray Escenarios()
{
    QFile f(QStringLiteral(OVIRA_REQ_DATOS "/scenarios.json"));
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object().value("scenarios").toArray();
}

// The animal file of a scenario: its inputs, equation selections and diet-level values, flat.
QJsonObject AnimalDe(const QJsonObject& esc)
{
    QJsonObject animal;
    // The three sections are merged into one object; a key present in more than one section keeps
    // the value of the last section read.
    for (const char* parte : {"animal_inputs", "equation_selection", "diet_level_values_from_source_outputs"}) {
        const QJsonObject o = esc.value(parte).toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            animal[it.key()] = it->isObject() ? it->toObject().value("value") : *it;
    }
    return animal;
}

// The command's JSON groups results by area; putting every key at the top level lets the
// comparison look up an output without knowing its area.
QJsonObject Aplanar(const QJsonObject& agrupado)
{
    QJsonObject plano;
    for (auto it = agrupado.begin(); it != agrupado.end(); ++it) {
        // Defaulted inputs are skipped so they are never compared as if they were computed
        // outputs.
        if (it.key() == QLatin1String("valores_por_omision")) continue;
        const QJsonObject area = it->toObject();
        for (auto c = area.begin(); c != area.end(); ++c) plano[c.key()] = *c;
    }
    return plano;
}

// A complete lactating cow that is valid as given; other tests change or remove one key of it at a
// time.
QJsonObject Holstein()
{
    return QJsonObject{{"An_StatePhys", "Lactating Cow"}, {"An_BW", 624.795},   {"An_BW_mature", 700},
                       {"An_LactDay", 100},               {"An_GestDay", 46},   {"Fet_BWbrth", 44.1},
                       {"Trg_MilkProd", 25.062},          {"Trg_MilkFatp", 4.55}, {"Trg_MilkTPp", 3.66},
                       {"Trg_MilkLacp", 4.85},            {"An_DMIn", 24.521}, {"Dt_acCa", 0.3931},
                       {"Trg_FrmGain", 0.19},             {"Dt_NDF", 33.0397}, {"An_Parity_rl", 1}};
}

}  // namespace

TEST(OviraRequerimientos, CadaEscenarioComoJson)
{
    ovira::test::CarpetaTemporal dir;
    const QJsonArray escenarios = Escenarios();
    // Exactly three reference scenarios are expected, which also catches an unreadable reference
    // file that yields none.
    ASSERT_EQ(escenarios.size(), 3);
    for (const QJsonValue& v : escenarios) {
        const QJsonObject esc = v.toObject();
        // Labels every failure below with the scenario's id.
        SCOPED_TRACE(esc.value("id").toString().toStdString());
        const std::string archivo = Escribir(dir, "animal.json", QJsonDocument(AnimalDe(esc)).toJson());
        const Resultado s = Ovira("requerimientos " + archivo + " --json");
        ASSERT_EQ(s.codigo, 0) << s.salida;
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(s.salida), &err);
        ASSERT_EQ(err.error, QJsonParseError::NoError) << s.salida;
        const QJsonObject plano = Aplanar(doc.object());
        // These totals must be present and numeric, whatever the scenario holds.
        for (const char* total : {"Trg_NELuse", "An_MPuse_g_Trg", "Dt_CaReq_DMI", "An_K_req"})
            EXPECT_TRUE(plano.value(total).isDouble()) << total;
        int comparadas = 0;
        const QJsonObject salidas = esc.value("expected_outputs_from_source").toObject();
        for (const QString& area : salidas.keys()) {
            const QJsonObject o = salidas.value(area).toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                // Outputs the command does not report are skipped rather than failed; only the
                // ones compared are counted.
                if (!plano.contains(it.key())) continue;
                const double valor = plano.value(it.key()).toDouble();
                const double esperado = it->toObject().value("value").toDouble();
                // The tolerance is 0.1% of the expected value or 0.001, whichever is larger: an
                // expected 25 allows 0.025, while an expected 0.2 allows 0.001.
                EXPECT_LE(std::fabs(valor - esperado), std::max(1e-3 * std::fabs(esperado), 1e-3))
                    << it.key().toStdString() << ": " << valor << " en vez de " << esperado;
                ++comparadas;
            }
        }
        // Requiring more than 100 comparisons keeps the loop from passing when most keys are
        // skipped by the check above.
        EXPECT_GT(comparadas, 100);
    }
}

TEST(OviraRequerimientos, ElConsumoPredichoVaConElNombreDeSuEcuacion)
{
    ovira::test::CarpetaTemporal dir;
    QJsonObject animal = Holstein();
    // With no intake given, the command has to predict one.
    animal.remove("An_DMIn");
    const Resultado s = Ovira("requerimientos " + Escribir(dir, "a.json", QJsonDocument(animal).toJson()) + " --json");
    ASSERT_EQ(s.codigo, 0) << s.salida;
    const QJsonObject raiz = QJsonDocument::fromJson(QByteArray::fromStdString(s.salida)).object();
    // The predicted intake is reported under "consumo", keyed by the name of the equation that
    // produced it.
    EXPECT_NEAR(raiz.value("consumo").toObject().value("Dt_DMIn_Lact1").toDouble(), 21.687577670699824, 1e-6);
    // Without an intake the prediction is used, and said so.
    EXPECT_NEAR(raiz.value("valores_por_omision").toObject().value("An_DMIn").toDouble(), 21.687577670699824, 1e-6);
    // Holstein() gives no Dt_acP, so that value also appears among the defaults.
    EXPECT_TRUE(raiz.value("valores_por_omision").toObject().contains("Dt_acP"));
}

TEST(OviraRequerimientos, TablaLegibleEnEspanol)
{
    ovira::test::CarpetaTemporal dir;
    // Without --json the output is the readable table; the checks below look for headings, units,
    // a computed value and a listed default in it.
    const Resultado s = Ovira("requerimientos " + Escribir(dir, "a.json", QJsonDocument(Holstein()).toJson()));
    ASSERT_EQ(s.codigo, 0) << s.salida;
    for (const char* texto : {"Consumo de materia seca", "Energía", "Proteína metabolizable", "Minerales",
                              "requerimiento de ENl", "Mcal/d", "Dt_CaReq_DMI", "0.5531", "% de la MS",
                              "Valores por omisión", "Dt_acP = 0.73"})
        EXPECT_NE(s.salida.find(texto), std::string::npos) << texto << "\n" << s.salida;
}

TEST(OviraRequerimientos, ErroresNombranLaClave)
{
    ovira::test::CarpetaTemporal dir;
    struct Caso { const char* clave; QJsonValue valor; const char* texto; };
    const Caso casos[] = {
        {"Frobnicar", 1, "Clave desconocida: \"Frobnicar\""},
        {"An_BW", QJsonValue(), "Falta el dato obligatorio \"An_BW\""},
        {"An_LactDay", QJsonValue(), "Falta el dato obligatorio \"An_LactDay\""},
        {"Trg_MilkProd", QJsonValue(), "Falta el dato obligatorio \"Trg_MilkProd\""},
        {"An_StatePhys", QJsonValue(), "Falta el dato obligatorio \"An_StatePhys\""},
        {"An_BW", -5, "\"An_BW\" (peso vivo) fuera de rango: -5"},
        {"An_BW_mature", 0, "\"An_BW_mature\" (peso adulto) fuera de rango: 0"},
        {"Trg_MilkFatp", 12, "\"Trg_MilkFatp\" (grasa de la leche) fuera de rango: 12"},
        {"An_GestDay", 300, "\"An_GestDay\" (días de preñez) fuera de rango: 300"},
        {"An_StatePhys", "Calf", "\"An_StatePhys\" no admitido: \"Calf\""},
        {"An_StatePhys", "Vaca", "\"An_StatePhys\" no admitido: \"Vaca\""},
        {"An_BW", "setecientos", "\"An_BW\" debe ser un número"},
        {"An_StatePhys", 3, "\"An_StatePhys\" debe ser un texto"},
        {"An_BW", QJsonArray{700}, "\"An_BW\" debe ser un número o un texto"},
        {"Dt_acCa", 1.5, "\"Dt_acCa\" (coeficiente de absorción del Ca) fuera de rango"},
        {"DMIn_eqn", 1, "terneros"},
        {"DMIn_eqn", 2.5, "\"DMIn_eqn\" debe ser un número entero"},
    };
    for (const Caso& c : casos) {
        QJsonObject animal = Holstein();
        // A null value means the key is removed, so a missing required value can be tested.
        if (c.valor.isNull()) animal.remove(c.clave);
        else animal[c.clave] = c.valor;
        // An equation selection for intake only comes into play when the intake is predicted, so
        // the given intake is removed for those cases.
        if (QLatin1String(c.clave) == QLatin1String("DMIn_eqn")) animal.remove("An_DMIn");
        const Resultado s = Ovira("requerimientos " + Escribir(dir, "a.json", QJsonDocument(animal).toJson()));
        // Exit code 1 marks bad animal data, as opposed to 2 for a bad command line.
        EXPECT_EQ(s.codigo, 1) << c.clave << "\n" << s.salida;
        EXPECT_NE(s.salida.find(c.texto), std::string::npos) << c.texto << "\n" << s.salida;
    }
    // Keys of the scenario files the model does not read are accepted.
    QJsonObject animal = Holstein();
    animal["An_305RHA_MlkTP"] = 280;
    animal["Monensin_eqn"] = 1;
    animal["Dt_DMIn_ClfStrt"] = 12.5;
    const Resultado s = Ovira("requerimientos " + Escribir(dir, "a.json", QJsonDocument(animal).toJson()));
    EXPECT_EQ(s.codigo, 0) << s.salida;
    // The unused keys are listed in alphabetical order, not in the order they were set.
    EXPECT_NE(s.salida.find("Datos no usados: An_305RHA_MlkTP, Dt_DMIn_ClfStrt, Monensin_eqn"), std::string::npos)
        << s.salida;
}

TEST(OviraRequerimientos, ArchivoIlegibleOMalUso)
{
    ovira::test::CarpetaTemporal dir;
    const Resultado falta = Ovira("requerimientos '" + (dir / "no.json") + "'");
    EXPECT_EQ(falta.codigo, 1);
    EXPECT_NE(falta.salida.find("No se pudo leer el archivo"), std::string::npos) << falta.salida;
    // A truncated array is not valid JSON at all, yet the message shown is still "no es un objeto
    // JSON".
    const Resultado roto = Ovira("requerimientos " + Escribir(dir, "r.json", "[1, 2"));
    EXPECT_EQ(roto.codigo, 1);
    EXPECT_NE(roto.salida.find("no es un objeto JSON"), std::string::npos) << roto.salida;
    // A valid JSON array is refused with the same exit code as an unreadable file.
    const Resultado lista = Ovira("requerimientos " + Escribir(dir, "l.json", "[1, 2]"));
    EXPECT_EQ(lista.codigo, 1);
    EXPECT_EQ(Ovira("requerimientos").codigo, 2);
    // The file a.json does not exist, yet the exit code is 2, so the unknown option is reported
    // before any file is read.
    EXPECT_EQ(Ovira("requerimientos a.json --xml").codigo, 2);
}

// Animals at the edges of the model's domain: refused with exit 1, or
// computed with nothing "nan" or "inf" in the table or the JSON, and the
// warnings printed under their heading.
TEST(OviraRequerimientos, BordesDelDominioSinNanNiInf)
{
    ovira::test::CarpetaTemporal dir;
    struct Caso {
        const char* nombre;
        QJsonObject animal;
        int codigo;
        const char* texto;
    };
    // A 100 kg cow with no milk and no intake given; the command must refuse it with exit 1 rather
    // than compute with non-positive values.
    QJsonObject flaca = Holstein();
    flaca["An_BW"] = 100;
    flaca["An_BCS"] = 5;
    flaca["Trg_MilkProd"] = 0;
    flaca["An_Parity_rl"] = 2;
    flaca.remove("An_DMIn");
    // A lactating cow with zero parities is computed, with warnings.
    QJsonObject sinPartos = Holstein();
    sinPartos["An_Parity_rl"] = 0;
    const Caso casos[] = {
        {"novilla sin ganancia de estructura",
         QJsonObject{{"An_StatePhys", "Heifer"}, {"An_BW", 350}, {"An_BW_mature", 700}, {"Trg_FrmGain", 0}},
         0, "Min_MPuse_g"},
        {"vaca de 100 kg sin leche", flaca, 1, "no es positivo"},
        {"lactante con 0 partos", sinPartos, 0, "Advertencias"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string archivo = Escribir(dir, "a.json", QJsonDocument(c.animal).toJson());
        // Each animal is run twice, once for the table and once for the JSON.
        for (const char* json : {"", " --json"}) {
            const Resultado s = Ovira("requerimientos " + archivo + json);
            EXPECT_EQ(s.codigo, c.codigo) << s.salida;
            // Built once across all runs. Word boundaries keep the match to standalone values, and
            // icase also catches "NaN" and "Inf".
            static const std::regex noFinito(R"(\b(nan|inf|infinity)\b)", std::regex::icase);
            EXPECT_FALSE(std::regex_search(s.salida, noFinito)) << s.salida;
            // The expected text is checked in the table output, and in both outputs when the
            // animal is refused; for a computed animal the JSON is only checked for non-finite
            // values.
            if (!*json || c.codigo) EXPECT_NE(s.salida.find(c.texto), std::string::npos) << c.texto << "\n" << s.salida;
        }
    }
}
