// The model's domain: animals at its edges are refused with a message that
// names the inputs behind the refusal, never computed into nan, a negative
// intake or a negative requirement; descriptions worth a second look carry a
// warning.

#include "requerimientos/modelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace ovira::req;

Entradas Vaca(double bw, double leche)
{
    return {{"An_StatePhys", std::string("Lactating Cow")}, {"An_BW", bw}, {"An_BW_mature", 700.0},
            {"An_LactDay", 120.0}, {"An_Parity_rl", 2.0}, {"Trg_MilkProd", leche}, {"Trg_MilkFatp", 4.0},
            {"Trg_MilkTPp", 3.2}, {"Trg_MilkLacp", 4.8}};
}

Entradas Con(Entradas e, std::initializer_list<std::pair<const std::string, Valor>> mas)
{
    for (const auto& [k, v] : mas) e[k] = v;
    return e;
}

void SinValoresNoFinitos(const Resultado& r)
{
    for (const Cantidad& c : r.cantidades) EXPECT_TRUE(std::isfinite(c.valor)) << c.nombre;
}

struct Rechazo {
    const char* caso;
    Entradas entradas;
    const char* clave;                 // the key the refusal names
    std::vector<const char*> palabras;  // what the message must say
};

TEST(DominioRequerimientos, AnimalesFueraDelDominioSeRechazanNombrandoLosDatos)
{
    const Rechazo casos[] = {
        // 100 kg, fat, multiparous, no milk: the intake equation goes below 0.
        {"consumo predicho negativo", Con(Vaca(100, 0), {{"An_BCS", 5.0}}), "An_DMIn",
         {"Dt_DMIn_Lact1", "no es positivo", "\"An_BW\" = 100 kg", "\"An_BCS\" = 5"}},
        // Losing 5 kg of reserves a day with little milk: a negative energy need.
        {"pérdida de reservas", Con(Vaca(600, 5), {{"Trg_RsrvGain", -5.0}}), "Trg_NELuse",
         {"ENl", "menor que 0", "\"Trg_RsrvGain\" = -5 kg/d"}},
        {"peso sobre el adulto", Con(Vaca(1000, 30), {{"An_BW_mature", 600.0}}), "An_BW",
         {"\"An_BW\" (peso vivo) = 1000 kg", "30 %", "\"An_BW_mature\" = 600 kg"}},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            const Resultado r = Calcular(c.entradas);
            ADD_FAILURE() << "aceptado; consumo " << r.consumo << ", ENl " << r.Valor("Trg_NELuse").value_or(0);
        } catch (const EEntrada& e) {
            EXPECT_EQ(e.Clave(), c.clave);
            const std::string m = e.what();
            for (const char* p : c.palabras) EXPECT_NE(m.find(p), std::string::npos) << m << "\n  falta: " << p;
            EXPECT_EQ(m.find("nan"), std::string::npos) << m;
        }
    }
}

TEST(DominioRequerimientos, LaNovillaSinGananciaDeEstructuraTomaElPisoDeProteina)
{
    const Entradas e = {{"An_StatePhys", std::string("Heifer")}, {"An_BW", 350.0}, {"An_BW_mature", 700.0},
                        {"An_AgeDay", 400.0}, {"Trg_FrmGain", 0.0}};
    const Resultado r = Calcular(e);
    SinValoresNoFinitos(r);
    ASSERT_GT(*r.Valor("Diff_MPuse_g"), 0);
    EXPECT_NEAR(*r.Valor("An_MPuse_g_Trg"), *r.Valor("Min_MPuse_g"), 1e-9);
    // The body's use carries the floor too (the requirement through the diet).
    EXPECT_NEAR(*r.Valor("Body_MPUse_g_Trg"), *r.Valor("Frm_MPUse_g_Trg") + *r.Valor("Rsrv_MPUse_g_Trg"), 1e-9);
    EXPECT_GT(*r.Valor("Trg_MPIn_req"), 0);
}

TEST(DominioRequerimientos, LaGananciaDeEstructuraNoDadaSeListaComoOmision)
{
    const Resultado r = Calcular({{"An_StatePhys", std::string("Heifer")}, {"An_BW", 350.0},
                                  {"An_BW_mature", 700.0}, {"An_AgeDay", 400.0}});
    bool listada = false;
    for (const Omision& o : r.omisiones) listada = listada || (o.nombre == "Trg_FrmGain" && o.valor == 0);
    EXPECT_TRUE(listada);
}

struct CasoAviso {
    const char* caso;
    Entradas entradas;
    const char* palabra;  // in one of the warnings; nullptr: no warning at all
};

TEST(DominioRequerimientos, AdvertenciasDeLoQueMereceUnaSegundaMirada)
{
    const Entradas seca = {{"An_StatePhys", std::string("Dry Cow")}, {"An_BW", 700.0}, {"An_BW_mature", 700.0},
                           {"An_GestDay", 200.0}, {"Fet_BWbrth", 44.0}};
    const CasoAviso casos[] = {
        {"vaca descrita con todo", Vaca(650, 35), nullptr},
        {"lactante sin partos", Con(Vaca(650, 35), {{"An_Parity_rl", 0.0}}), "\"An_Parity_rl\" = 0"},
        {"consumo dado lejos del predicho", Con(Vaca(650, 35), {{"An_DMIn", 30.0}}), "más de 10 %"},
        {"consumo dado cerca del predicho", Con(Vaca(650, 35), {{"An_DMIn", 23.0}}), nullptr},
        {"raza desconocida", Con(Vaca(650, 35), {{"An_Breed", std::string("Gyr")}}), "\"Gyr\""},
        {"raza conocida", Con(Vaca(650, 35), {{"An_Breed", std::string("Jersey")}}), nullptr},
        {"seca con coeficientes de lactancia", seca, "vaca en lactación"},
        {"seca con sus coeficientes", Con(seca, {{"Dt_acCa", 0.5}, {"Dt_acP", 0.7}, {"Dt_acNa", 1.0},
                                                 {"Dt_acCl", 0.9}, {"Dt_acK", 1.0}, {"Dt_acMg", 0.2}}),
         nullptr},
    };
    for (const CasoAviso& c : casos) {
        SCOPED_TRACE(c.caso);
        const Resultado r = Calcular(c.entradas);
        if (!c.palabra) {
            for (const std::string& a : r.avisos) ADD_FAILURE() << a;
            continue;
        }
        bool dicho = false;
        for (const std::string& a : r.avisos) dicho = dicho || a.find(c.palabra) != std::string::npos;
        EXPECT_TRUE(dicho) << "sin aviso con: " << c.palabra;
    }
}

TEST(DominioRequerimientos, LosDatosDeLaHojaDelModeloQueNoUsaSeAceptanYSeListan)
{
    const Resultado r = Calcular(Con(Vaca(650, 35), {{"An_AgeConcept1st", 420.0}, {"Env_TempCurr", 20.0}}));
    EXPECT_NE(std::find(r.sinUso.begin(), r.sinUso.end(), "An_AgeConcept1st"), r.sinUso.end());
    EXPECT_NE(std::find(r.sinUso.begin(), r.sinUso.end(), "Env_TempCurr"), r.sinUso.end());
}

}  // namespace
