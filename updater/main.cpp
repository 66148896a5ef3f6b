// update: the console update program. Arguments: product code and version of
// the running program. Always ends with exit code 0; the outcome is told on
// the console.
#include "core/idioma.h"
#include "core/settings.h"
#include "core/traduccion.h"
#include "updater/actualizar.h"
#include "updater/config_actualizacion.h"
#include "updater/errores.h"

#include <QCoreApplication>
#include <chrono>
#include <curl/curl.h>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    using namespace ovira;
    QCoreApplication app(argc, argv);
    InstalarIdioma(app);
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const std::string carpeta = CarpetaPrograma();
    const TConfigActualizacion config = CargarConfigActualizacion(carpeta);

    std::cout << Traducir("Actualizar", QT_TRANSLATE_NOOP("Actualizar", "Iniciando...")) << '\n' << std::flush;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    try {
        Actualizar(argumentos, config, carpeta, std::cout);
    } catch (const std::exception& e) {
        std::cout << NombreDeClase(e) << ": " << e.what() << '\n' << std::flush;
    }
    curl_global_cleanup();

    // So that the console can be read; code 8 ends at once. A code that does
    // not read as an integer counts as 0.
    const int codigo = argumentos.empty() ? 0 : LeerEntero(argumentos[0]).value_or(0);
    if (codigo != 8 && config.EsperaFinalMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(config.EsperaFinalMs));
    return 0;
}
