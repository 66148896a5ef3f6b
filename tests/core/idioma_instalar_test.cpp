// The language module with the built translations, as a program starts it.
#include "core/currency.h"
#include "core/idioma.h"
#include "core/traduccion.h"
#include "tests/support/temp_dir.h"
#include "updater/actualizar.h"

#include <QCoreApplication>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace ovira;

TEST(InstalarIdioma, TheSettingPicksPortugueseTextsAndNumbers)
{
    test::CarpetaTemporal programa;
    std::ofstream(programa / "OVIRADM.INI") << "[Interfaz]\nIdioma=pt_BR\n";
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(InstalarIdioma(*QCoreApplication::instance(), QStringLiteral(OVIRA_QM_DIR), programa.ruta().string()),
              "pt_BR");
    unsetenv("LANGUAGE");

    std::ostringstream salida;
    Actualizar({}, TConfigActualizacion(), programa.ruta().string() + "/", salida);
    EXPECT_EQ(salida.str(), "Erro 01: Eram esperados dois parâmetros\n");
    EXPECT_EQ(Traducir("Actualizar", "Error 08: El archivo de control supera el tamaño máximo (%n bytes).", 65536),
              "Erro 08: O arquivo de controle excede o tamanho máximo (65536 bytes).");
    try {
        (void)Currency::FromDouble(1e300);
        ADD_FAILURE() << "no overflow";
    } catch (const ECurrencyOverflow& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 9), "O valor 1");
    }
    EXPECT_EQ(QLocale().name(), "pt_BR");
    EXPECT_EQ(QLocale().toString(1.5, 'f', 1), "1,5");
    // Qt's own texts follow.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}
