// The model's messages in English, with the built translations installed as a
// program installs them.
#include "core/idioma.h"
#include "requerimientos/modelo.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::req;

namespace {

std::string MensajeDe(const Entradas& e)
{
    try {
        (void)Calcular(e);
    } catch (const EEntrada& x) {
        return x.what();
    }
    return "(sin error)";
}

}  // namespace

TEST(RequerimientosIdioma, ErroresOmisionesYUnidadesEnIngles)
{
    test::CarpetaTemporal programa;
    setenv("LANGUAGE", "en", 1);
    ASSERT_EQ(InstalarIdioma(*QCoreApplication::instance(), QStringLiteral(OVIRA_QM_DIR), programa.ruta().string()),
              "en");
    unsetenv("LANGUAGE");

    const Entradas seca = {{"An_StatePhys", std::string("Dry Cow")}, {"An_BW", 650.0}, {"An_BW_mature", 700.0}};
    Entradas lactante = seca;
    lactante["An_StatePhys"] = std::string("Lactating Cow");
    Entradas flaca = seca;
    flaca["An_BW"] = -5.0;
    Entradas rara = seca;
    rara["Vaca"] = 1.0;
    const struct {
        Entradas entradas;
        std::string mensaje;
    } casos[] = {
        {flaca, "\"An_BW\" (body weight) out of range: -5 (must be greater than 0 kg and not greater than 2000 kg)."},
        {lactante, "Missing required value \"An_LactDay\" (days in milk, d) for a lactating cow."},
        {rara, "Unknown key: \"Vaca\"."},
    };
    for (const auto& c : casos) EXPECT_EQ(MensajeDe(c.entradas), c.mensaje);

    const Resultado r = Calcular(seca);
    bool hayCondicion = false;
    for (const Omision& o : r.omisiones)
        if (o.nombre == "An_BCS") hayCondicion = o.motivo == "average body condition score";
    EXPECT_TRUE(hayCondicion);
    for (const Cantidad& c : r.cantidades)
        if (c.nombre == "Dt_DMIn_DryCow1_FarOff") EXPECT_EQ(c.unidad, "kg DM/d");
}
