// The reference scenarios end to end through the module: every expected output
// the module computes within relative or absolute 1e-3.

#include "tests/requerimientos/caso_json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ovira::req;

bool Cerca(double valor, double esperado)
{
    return std::fabs(valor - esperado) <= std::max(1e-3 * std::fabs(esperado), 1e-3);
}

Entradas EntradasDe(const QJsonObject& escenario)
{
    Entradas e;
    ovira::test::AgregarEntradas(e, escenario.value("animal_inputs").toObject());
    ovira::test::AgregarEntradas(e, escenario.value("equation_selection").toObject());
    ovira::test::AgregarEntradas(e, escenario.value("diet_level_values_from_source_outputs").toObject());
    return e;
}

// The outputs every scenario must have computed: the requirement totals.
const char* const kTotales[] = {"Trg_MEuse", "Trg_NELuse", "An_MPuse_g_Trg", "An_Ca_req", "An_P_req",
                                "An_Mg_req", "An_Na_req", "An_Cl_req", "An_K_req", "An_S_req",
                                "Dt_CaReq_DMI", "Dt_PReq_DMI", "Dt_MgReq_DMI", "Dt_NaReq_DMI",
                                "Dt_ClReq_DMI", "Dt_KReq_DMI", "Dt_SReq_DMI", "An_BW_empty", "GrUter_Wt"};

TEST(EscenariosRequerimientos, CadaSalidaCalculadaCoincide)
{
    const QJsonArray escenarios = ovira::test::LeerReferencia("scenarios.json").value("scenarios").toArray();
    ASSERT_EQ(escenarios.size(), 3);
    for (const QJsonValue& v : escenarios) {
        const QJsonObject esc = v.toObject();
        SCOPED_TRACE(esc.value("id").toString().toStdString());
        const Resultado r = Calcular(EntradasDe(esc));
        for (const char* total : kTotales) EXPECT_TRUE(r.Valor(total)) << total;
        const QJsonObject salidas = esc.value("expected_outputs_from_source").toObject();
        int comparadas = 0;
        for (const QString& area : salidas.keys()) {
            const QJsonObject o = salidas.value(area).toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                const auto valor = r.Valor(it.key().toStdString());
                if (!valor) continue;
                const double esperado = it->toObject().value("value").toDouble();
                EXPECT_TRUE(Cerca(*valor, esperado)) << it.key().toStdString() << ": " << *valor << " en vez de "
                                                     << esperado;
                ++comparadas;
            }
        }
        EXPECT_GT(comparadas, 100);
        // The intermediates and the predicted intake computed for the scenario.
        const QJsonObject derivado = esc.value("derived_here_not_in_source").toObject();
        const QJsonObject inter = derivado.value("intermediates").toObject();
        for (auto it = inter.begin(); it != inter.end(); ++it) {
            const auto valor = r.Valor(it.key().toStdString());
            if (!valor) continue;
            EXPECT_TRUE(Cerca(*valor, it->toObject().value("value").toDouble())) << it.key().toStdString();
        }
        const QJsonObject pred = derivado.value("predicted_dmi").toObject();
        for (auto it = pred.begin(); it != pred.end(); ++it) {
            const QJsonValue val = it->toObject().value("value");
            if (!val.isDouble()) continue;
            const std::string nombre = it.key().section(' ', 0, 0).toStdString();
            const auto valor = nombre == "Dt_DMIn" ? std::optional<double>(r.consumoPredicho) : r.Valor(nombre);
            if (!valor) continue;
            EXPECT_TRUE(Cerca(*valor, val.toDouble())) << nombre << ": " << *valor;
        }
        ASSERT_TRUE(r.Valor(r.ecuacionConsumo));
        EXPECT_EQ(*r.Valor(r.ecuacionConsumo), r.consumoPredicho);
    }
}

TEST(EscenariosRequerimientos, SinConsumoDadoUsaElPredichoYLoDice)
{
    Entradas e = {{"An_StatePhys", std::string("Lactating Cow")}, {"An_BW", 700.0}, {"An_BW_mature", 700.0},
                  {"An_LactDay", 15.0}, {"An_Parity_rl", 2.0}, {"Fet_BWbrth", 44.1}, {"Trg_MilkProd", 45.0},
                  {"Trg_MilkFatp", 4.0}, {"Trg_MilkTPp", 3.0}, {"Trg_MilkLacp", 4.85}};
    const Resultado r = Calcular(e);
    EXPECT_EQ(r.ecuacionConsumo, "Dt_DMIn_Lact1");
    EXPECT_NEAR(r.consumoPredicho, 22.97719146714572, 1e-9);
    EXPECT_EQ(r.consumo, r.consumoPredicho);
    bool dicho = false;
    for (const Omision& o : r.omisiones) dicho = dicho || o.nombre == "An_DMIn";
    EXPECT_TRUE(dicho);
}

TEST(EscenariosRequerimientos, LaNovillaTieneElPisoDeProteinaPorEnergia)
{
    // A growing heifer whose small MP need falls under the MP:ME ratio.
    Entradas e = {{"An_StatePhys", std::string("Heifer")}, {"An_BW", 400.0}, {"An_BW_mature", 700.0},
                  {"Trg_FrmGain", 0.8}, {"An_DMIn", 9.0}, {"Dt_NDF", 40.0}, {"An_MEIn_approx", 22.0}};
    const Resultado r = Calcular(e);
    const double minimo = (53 - 25 * 400.0 / 700) * 22;
    EXPECT_NEAR(*r.Valor("Min_MPuse_g"), minimo, 1e-9);
    EXPECT_NEAR(*r.Valor("An_MPuse_g_Trg"), minimo, 1e-6);
    EXPECT_GT(*r.Valor("Diff_MPuse_g"), 0);
    EXPECT_EQ(*r.Valor("Km_ME_NE"), 0.63);
    EXPECT_EQ(r.ecuacionConsumo, "Dt_DMIn_Heif_NRCa");
}

TEST(EscenariosRequerimientos, LaVacaSecaCercaDelPartoTomaElConsumoDelCorral)
{
    Entradas e = {{"An_StatePhys", std::string("Dry Cow")}, {"An_BW", 725.0}, {"An_BW_mature", 700.0},
                  {"An_GestDay", 265.0}, {"Fet_BWbrth", 44.1}, {"Dt_NDF", 34.5537}};
    const Resultado r = Calcular(e);
    EXPECT_EQ(r.ecuacionConsumo, "Dt_DMIn_DryCow1_Close");
    EXPECT_NEAR(r.consumoPredicho, 13.271378335714285, 1e-9);
}

}  // namespace
