#include "updater/actualizar.h"

#include "updater/archivo_control.h"
#include "updater/descarga.h"
#include "updater/errores.h"
#include "updater/firma.h"
#include "updater/lanzador.h"
#include "updater/manifiesto.h"
#include "updater/version.h"

#include "core/archivo_acotado.h"
#include "core/traduccion.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <sys/stat.h>
#include <unistd.h>

namespace ovira {

namespace {

constexpr std::size_t kMaximoFirma = 4096;
constexpr std::size_t kMaximoControl = 64 * 1024;

void Linea(std::ostream& salida, std::string_view texto)
{
    salida << texto << '\n' << std::flush;
}

// A text of the procedure in the user's language; n >= 0 fills %n.
std::string T(const char* texto, int n = -1)
{
    return Traducir("Actualizar", texto, n);
}

bool Existe(const std::string& ruta)
{
    struct stat st {};
    return stat(ruta.c_str(), &st) == 0;
}

// Deletes a file if there is one; never a folder (code 7 names the folder).
void Borrar(const std::string& ruta)
{
    unlink(ruta.c_str());
}

// The downloaded control file, read within its own cap.
std::string LeerArchivo(const std::string& ruta)
{
    const TLectura l = LeerArchivoAcotado(ruta, kMaximoControl);
    if (l.estado != TEstadoLectura::Leido) throw ESistema(ProblemaDeLectura(l.estado, ruta, kMaximoControl));
    return l.datos;
}

void HacerEjecutable(const std::string& ruta)
{
    struct stat st {};
    if (stat(ruta.c_str(), &st) != 0 || chmod(ruta.c_str(), (st.st_mode & 07777) | S_IXUSR) != 0)
        throw ESistema::DeErrno(errno);
}

// Downloads the control file next to the program, reads it and deletes it;
// nullopt once its error line is written.
std::optional<std::string> DescargarControl(const std::string& servidor, const std::string& carpetaPrograma,
                                            const TOpcionesDescarga& opciones, std::ostream& salida)
{
    const std::string control = carpetaPrograma + "updates.txt";
    Borrar(control);
    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Descargando archivo de control...")));
    try {
        DescargarArchivo(servidor + "updates.txt", control, opciones, kMaximoControl);
    } catch (const ETamano&) {
        Linea(salida, T(QT_TRANSLATE_N_NOOP("Actualizar", "Error 08: El archivo de control supera el tamaño máximo (%n bytes)."),
                        static_cast<int>(kMaximoControl)));
        return std::nullopt;
    }
    if (!Existe(control)) {
        Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 04: Error descargando el archivo update")));
        return std::nullopt;
    }
    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Archivo de control descargado...")));
    std::string bytes;
    try {
        bytes = LeerArchivo(control);
    } catch (...) {
        Borrar(control);
        throw;
    }
    Borrar(control);
    return bytes;
}

// The verdict when there is nothing to install: no version published, the
// installed one as new, or a version text that cannot be compared.
std::string SinActualizacion(const std::string& publicada, const std::string& instalada)
{
    if (publicada.empty())
        return T(QT_TRANSLATE_NOOP("Actualizar", "No hay una versión publicada para este producto: no se actualiza."));
    if (!LeerVersion(publicada) || !LeerVersion(instalada))
        return ConArgumentos(T(QT_TRANSLATE_NOOP("Actualizar", "No se pudo comparar la versión publicada («%1») con la instalada («%2»): no se actualiza.")),
                             {Recortado(publicada), Recortado(instalada)});
    return ConArgumentos(T(QT_TRANSLATE_NOOP("Actualizar", "El programa está al día: la versión publicada (%1) no es más nueva que la instalada (%2).")),
                         {publicada, instalada});
}

}  // namespace

std::optional<int> LeerEntero(std::string_view texto)
{
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return std::nullopt;
    int v = 0;
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, v);
    if (r.ec != std::errc() || r.ptr != fin) return std::nullopt;
    return v;
}

void Actualizar(const std::vector<std::string>& argumentos, const TConfigActualizacion& config,
                const std::string& carpetaPrograma, std::ostream& salida)
{
    if (argumentos.size() != 2) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 01: Se esperaba dos parámetros")));
    const std::optional<int> codigo = LeerEntero(argumentos[0]);
    if (!codigo) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 02: Se esperaba un parámetro númerico")));
    if (*codigo < 3 || *codigo > 8) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 03: Parámetro 1 desconocido")));

    // Every file of the update goes into the program's folder: a folder this
    // user cannot write (an installation by the system's packages) is told
    // in the user's words before anything is downloaded.
    if (!CarpetaActualizable(carpetaPrograma)) return Linea(salida, TextoCarpetaNoActualizable(carpetaPrograma));

    // Checked before any download: without a usable key no installer could
    // ever be started.
    const std::optional<TClavePublica> clave = LeerClavePublica(config.ClavePublica);
    if (!clave) throw EConfiguracion(T(QT_TRANSLATE_NOOP("Actualizar", "La clave pública de update.ini no es válida")));
    const TOpcionesDescarga opciones {config.CertificadosCA, config.TiempoConexion, config.TiempoSinDatos,
                                      config.TiempoMaximo};

    const std::optional<std::string> bytes = DescargarControl(config.Servidor, carpetaPrograma, opciones, salida);
    if (!bytes) return;
    const std::string publicada = ValorDe(LeerLineas(*bytes), std::to_string(*codigo));
    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Revisando versiones...")));
    if (!EsVersionMasNueva(publicada, argumentos[1])) return Linea(salida, SinActualizacion(publicada, argumentos[1]));

    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Actualización encontrada...")));
    const std::string& nombre = config.Instaladores[static_cast<std::size_t>(*codigo)];
    const std::string url = config.Servidor + "descarga/" + nombre;
    const std::string instalador = carpetaPrograma + nombre;
    const auto maximo = static_cast<unsigned long long>(std::max(0LL, config.TamanoMaximoInstalador));
    // %1, not %n: the cap may exceed an int.
    const std::string errorTamano = ConArgumentos(
        T(QT_TRANSLATE_NOOP("Actualizar", "Error 09: La actualización supera el tamaño máximo (%1 bytes).")),
        {std::to_string(maximo)});

    // The signed manifest decides what may run: the version it names must be
    // newer than the running one, the installer must be its exact bytes. An
    // empty name (code 7) points at the folder itself, where the download
    // fails before anything could run.
    std::optional<TManifiesto> manifiesto;
    if (!nombre.empty()) {
        std::string texto;
        std::optional<TFirma> firma;
        try {
            texto = DescargarTexto(url + ".manifiesto", kMaximoManifiesto, opciones);
            firma = LeerFirma(DescargarTexto(url + ".manifiesto.sig", kMaximoFirma, opciones));
        } catch (const EDescarga&) {
        }
        if (!firma) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 06: No se encontró la firma de la actualización.")));
        if (!VerificarFirma(texto, *firma, *clave)) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 07: La firma de la actualización no es válida.")));
        manifiesto = LeerManifiesto(texto);
        if (!manifiesto || manifiesto->archivo != nombre)
            return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 10: El manifiesto firmado no es válido o es de otro archivo.")));
        if (!EsVersionMasNueva(manifiesto->version, argumentos[1]))
            return Linea(salida, ConArgumentos(T(QT_TRANSLATE_NOOP(
                                     "Actualizar", "Error 11: La versión firmada (%1) no es más nueva que la instalada.")),
                                 {manifiesto->version}));
        if (manifiesto->tamano > maximo) return Linea(salida, errorTamano);
    }

    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Descargando actualización...")));
    Borrar(instalador);
    // Never more than the signed size: a longer download is not the signed one.
    const bool hastaLoFirmado = manifiesto && manifiesto->tamano < maximo;
    try {
        DescargarArchivo(url, instalador, opciones, hastaLoFirmado ? manifiesto->tamano : maximo);
    } catch (const ETamano&) {
        if (hastaLoFirmado) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 12: La actualización descargada no coincide con la firmada.")));
        return Linea(salida, errorTamano);
    }
    if (!Existe(instalador)) return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 05: Error descargando la actualización.")));
    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Archivo descargado correctamente.")));
    if (!manifiesto || !CoincideConManifiesto(instalador, *manifiesto)) {
        Borrar(instalador);
        return Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Error 12: La actualización descargada no coincide con la firmada.")));
    }

    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Ejecutando la actualización.")));
    HacerEjecutable(instalador);
    std::string error;
    const pid_t hijo = IniciarDesacoplado(instalador, {"-y"}, &error);
    if (hijo < 0) throw ESistema(error);
    if (*codigo == 8) return;  // code 8 keeps its installer
    Linea(salida, T(QT_TRANSLATE_NOOP("Actualizar", "Actualización concluida.")));
    // A running installer may still need its file.
    if (!SigueEnEjecucion(hijo)) Borrar(instalador);
}

}  // namespace ovira
