#include "updater/lanzador.h"
#include "updater/actualizar.h"

#include "tests/support/temp_dir.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ovira;

namespace {

std::string Script(const test::CarpetaTemporal& dir, const std::string& nombre, const std::string& cuerpo, bool ejecutable)
{
    const std::string ruta = dir / nombre;
    std::ofstream(ruta) << "#!/bin/sh\n" << cuerpo;
    chmod(ruta.c_str(), ejecutable ? 0755 : 0644);
    return ruta;
}

TEST(Lanzador, ParametersOfTheUpdateProgram)
{
    EXPECT_EQ(ParametrosActualizacion(5, "4.0.12"), "5 4.0.12");
    EXPECT_EQ(ParametrosActualizacion(8, ""), "8 ");
    EXPECT_EQ(DividirParametros(ParametrosActualizacion(5, "4.0.12")), (std::vector<std::string> {"5", "4.0.12"}));
    EXPECT_EQ(DividirParametros("  a\tb  c "), (std::vector<std::string> {"a", "b", "c"}));
    EXPECT_EQ(DividirParametros("8 "), (std::vector<std::string> {"8"}));
    EXPECT_EQ(DividirParametros("x;rm -rf $HOME"), (std::vector<std::string> {"x;rm", "-rf", "$HOME"}));
    EXPECT_EQ(RutaActualizador("/opt/ovira/"), "/opt/ovira/update");
    EXPECT_EQ(RutaActualizador("/opt/ovira"), "/opt/ovira/update");
}

TEST(Lanzador, OnlyAnExecutableFileCounts)
{
    test::CarpetaTemporal dir;
    EXPECT_TRUE(EsEjecutable(Script(dir, "si", "", true)));
    EXPECT_FALSE(EsEjecutable(Script(dir, "no", "", false)));
    EXPECT_FALSE(EsEjecutable(dir / "falta"));
    EXPECT_FALSE(EsEjecutable(dir.ruta().string()));
}

TEST(Lanzador, StartsDetachedWithoutWaiting)
{
    test::CarpetaTemporal dir;
    const std::string marca = dir / "marca";
    const std::string prog = Script(dir, "prog", "printf '%s|' \"$@\" > \"" + marca + ".tmp\"\nmv \"" + marca +
                                                     ".tmp\" \"" + marca + "\"\nexec sleep 30\n", true);
    const pid_t hijo = IniciarDesacoplado(prog, {"-y", "dos palabras"});
    ASSERT_GT(hijo, 0);
    EXPECT_EQ(getsid(hijo), hijo) << "a session of its own";
    EXPECT_TRUE(SigueEnEjecucion(hijo));
    for (int i = 0; i < 200 && !std::filesystem::exists(marca); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream f(marca);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "-y|dos palabras|");
    kill(hijo, SIGKILL);
    bool sigue = true;
    for (int i = 0; i < 200 && (sigue = SigueEnEjecucion(hijo)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_FALSE(sigue);
}

TEST(Lanzador, ReportsWhatCouldNotStart)
{
    test::CarpetaTemporal dir;
    struct Caso { std::string programa; const char* error; };
    const Caso casos[] = {
        {dir / "falta", "No such file or directory"},
        {Script(dir, "no-ejecutable", "", false), "Permission denied"},
        {dir.ruta().string(), "Permission denied"},
    };
    for (const Caso& c : casos) {
        std::string error;
        EXPECT_EQ(IniciarDesacoplado(c.programa, {}, &error), -1) << c.programa;
        EXPECT_EQ(error, c.error) << c.programa;
    }
}

}  // namespace

namespace {

// The desktop program's update command starts `update` from its own folder
// with the code and the version as two arguments.
TEST(Lanzador, StartsTheUpdateProgramFromTheProgramFolder)
{
    test::CarpetaTemporal dir;
    const std::string marca = dir / "marca";
    Script(dir, "update", "printf '%s|' \"$@\" > \"" + marca + ".tmp\"\nmv \"" + marca + ".tmp\" \"" + marca + "\"\n", true);
    std::string error;
    const pid_t hijo = IniciarActualizador(dir.ruta().string(), 5, "4.0.12", &error);
    ASSERT_GT(hijo, 0) << error;
    for (int i = 0; i < 200 && !std::filesystem::exists(marca); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream f(marca);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "5|4.0.12|");
    waitpid(hijo, nullptr, 0);

    test::CarpetaTemporal vacia;
    EXPECT_EQ(IniciarActualizador(vacia.ruta().string(), 5, "4.0.12", &error), -1);
    EXPECT_EQ(error, "No such file or directory");
}

// A program folder this user cannot write (an installation by the system's
// packages) is told in Spanish before anything is downloaded. As root every
// existing folder is writable, so a folder that is not there stands in.
TEST(Lanzador, AProgramFolderThatCannotBeWrittenIsToldBeforeAnyDownload)
{
    test::CarpetaTemporal dir;
    EXPECT_TRUE(CarpetaActualizable(dir.ruta().string()));
    const std::string ausente = dir / "no-existe/";
    EXPECT_FALSE(CarpetaActualizable(ausente));
    std::vector<std::string> carpetas = {ausente};
    if (geteuid() != 0) {
        const std::string protegida = dir / "protegida/";
        std::filesystem::create_directory(protegida);
        chmod(protegida.c_str(), 0555);
        carpetas.push_back(protegida);
    }
    for (const std::string& carpeta : carpetas) {
        std::ostringstream salida;
        TConfigActualizacion config;
        config.Servidor = "https://127.0.0.1:1/";  // never reached
        Actualizar({"5", "4.0.12"}, config, carpeta, salida);
        EXPECT_EQ(salida.str(), "Error 13: No se puede escribir en la carpeta del programa (" + carpeta +
                                    "): esta instalación la actualiza el gestor de paquetes del sistema.\n");
    }
}

}  // namespace
