#include "core/currency.h"
#include "core/traduccion.h"

#include <gtest/gtest.h>

using namespace ovira;

TEST(Traduccion, ArgumentsMayBeReordered)
{
    struct Caso { std::string plantilla; std::string esperado; };
    const Caso casos[] = {
        {"El valor %1 no cabe", "El valor 7 no cabe"},
        {"%2 antes de %1", "b antes de 7"},
        {"%1%1 y %3", "77 y %3"},                 // a missing argument stays as written
        {"100 % de %1", "100 % de 7"},
        {"%n y %0", "%n y %0"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ConArgumentos(c.plantilla, {"7", "b"}), c.esperado) << c.plantilla;
    // Inserted text is not read again for placeholders.
    EXPECT_EQ(ConArgumentos("%1 %2", {"%2", "x"}), "%2 x");
}

TEST(Traduccion, WithoutTranslatorTheSpanishSourceComesBack)
{
    EXPECT_EQ(Traducir("Csv", "Comillas sin cerrar"), "Comillas sin cerrar");
    EXPECT_EQ(Traducir("Actualizar", "máximo (%n bytes).", 65536), "máximo (65536 bytes).");
    EXPECT_EQ(Traducir("Actualizar", "sin plural %n"), "sin plural %n");
}

TEST(Traduccion, TheInstalledTranslatorBuildsTheMessage)
{
    InstalarTraductor([](const char* contexto, const char* texto, int n) {
        return std::string(contexto) + "|" + texto + "|" + std::to_string(n);
    });
    EXPECT_EQ(Traducir("Csv", "Comillas sin cerrar"), "Csv|Comillas sin cerrar|-1");
    // The value goes into the translated sentence.
    try {
        (void)Currency::FromDouble(-1e30);
        ADD_FAILURE() << "no overflow";
    } catch (const ECurrencyOverflow& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Moneda|El valor " + std::to_string(-1e30) + " no cabe en un número de punto fijo|-1");
    }
    InstalarTraductor(nullptr);
    EXPECT_EQ(Traducir("Csv", "Comillas sin cerrar"), "Comillas sin cerrar");
}
