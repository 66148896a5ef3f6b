#include "updater/lanzador.h"

#include "core/traduccion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ovira {

std::string RutaActualizador(const std::string& carpetaPrograma)
{
    std::string ruta = carpetaPrograma;
    if (!ruta.empty() && ruta.back() != '/') ruta += '/';
    return ruta + kProgramaActualizacion;
}

bool EsEjecutable(const std::string& ruta)
{
    struct stat st {};
    return stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(ruta.c_str(), X_OK) == 0;
}

std::string ParametrosActualizacion(int codigoProducto, std::string_view versionPrograma)
{
    return std::to_string(codigoProducto) + ' ' + std::string(versionPrograma);
}

std::vector<std::string> DividirParametros(std::string_view texto)
{
    std::vector<std::string> partes;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ' && texto[i] != '\t') ++i;
        if (i > inicio) partes.emplace_back(texto.substr(inicio, i - inicio));
    }
    return partes;
}

pid_t IniciarDesacoplado(const std::string& programa, const std::vector<std::string>& argumentos, std::string* error)
{
    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls are allowed (the caller may have threads).
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // A close-on-exec pipe tells whether exec succeeded: it closes empty on
    // success and carries errno on failure.
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        if (error) *error = std::strerror(errno);
        return -1;
    }
    const pid_t hijo = fork();
    if (hijo < 0) {
        const int e = errno;
        close(tubo[0]);
        close(tubo[1]);
        if (error) *error = std::strerror(e);
        return -1;
    }
    if (hijo == 0) {
        close(tubo[0]);
        setsid();  // its own session: closing our console does not end it
        execv(argv[0], argv.data());
        const int e = errno;
        [[maybe_unused]] const ssize_t n = write(tubo[1], &e, sizeof e);
        _exit(127);
    }
    close(tubo[1]);
    int errHijo = 0;
    ssize_t n;
    do {
        n = read(tubo[0], &errHijo, sizeof errHijo);
    } while (n < 0 && errno == EINTR);
    close(tubo[0]);
    if (n == static_cast<ssize_t>(sizeof errHijo)) {
        waitpid(hijo, nullptr, 0);
        if (error) *error = std::strerror(errHijo);
        return -1;
    }
    return hijo;
}

bool SigueEnEjecucion(pid_t hijo)
{
    if (hijo <= 0) return false;
    int estado = 0;
    pid_t r;
    do {
        r = waitpid(hijo, &estado, WNOHANG);
    } while (r < 0 && errno == EINTR);
    return r == 0;
}

pid_t IniciarActualizador(const std::string& carpetaPrograma, int codigoProducto, std::string_view versionPrograma,
                          std::string* error)
{
    return IniciarDesacoplado(RutaActualizador(carpetaPrograma),
                              DividirParametros(ParametrosActualizacion(codigoProducto, versionPrograma)), error);
}

bool CarpetaActualizable(const std::string& carpetaPrograma)
{
    return access(carpetaPrograma.c_str(), W_OK | X_OK) == 0;
}

std::string TextoCarpetaNoActualizable(const std::string& carpetaPrograma)
{
    return ConArgumentos(Traducir("Actualizar", QT_TRANSLATE_NOOP("Actualizar", "Error 13: No se puede escribir en la carpeta del programa (%1): esta instalación la actualiza el gestor de paquetes del sistema.")),
                         {carpetaPrograma});
}

}  // namespace ovira
