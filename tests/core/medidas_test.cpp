// The list of what a nutrient may measure: codes that fit the stored column,
// each once, found by code or by name.
#include "core/medidas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using namespace ovira;

TEST(Medidas, CodigosCortosYUnicos)
{
    std::set<std::string> vistos;
    for (const TMedida& m : Medidas()) {
        EXPECT_LE(std::strlen(m.codigo), static_cast<size_t>(kLargoMedida)) << m.codigo;
        EXPECT_TRUE(vistos.insert(m.codigo).second) << m.codigo;
        EXPECT_EQ(BuscarMedida(m.codigo), &m);
    }
    EXPECT_EQ(Medidas().size(), 25u);
    EXPECT_EQ(BuscarMedida(""), nullptr);
    EXPECT_EQ(BuscarMedida("pm"), nullptr);  // stored codes are exact
}

TEST(Medidas, PorCodigoONombre)
{
    struct Caso { const char* texto; const char* codigo; };
    const Caso casos[] = {
        {"PM", "PM"}, {"pm", "PM"}, {" ENl ", "ENl"}, {"FDN de forraje", "FDNf"}, {"fdnde forraje", "FDNf"},
        {"FDNf", "FDNf"}, {"Almidón", "Almidon"}, {"almidon", "Almidon"}, {"Extracto etéreo", "EE"}, {"DCAD", "DCAD"},
        {"otra", "Otra"}, {"", nullptr}, {"Proteína", nullptr}, {"NEL", nullptr},
    };
    for (const Caso& c : casos) {
        const TMedida* m = MedidaDeTexto(c.texto);
        if (!c.codigo) {
            EXPECT_EQ(m, nullptr) << c.texto;
            continue;
        }
        ASSERT_NE(m, nullptr) << c.texto;
        EXPECT_STREQ(m->codigo, c.codigo) << c.texto;
    }
    EXPECT_EQ(NombreLargoMedida(*BuscarMedida("PM")), "PM (proteína metabolizable)");
    EXPECT_EQ(NombreLargoMedida(*BuscarMedida("Almidon")), "Almidón");
}

}  // namespace
