#pragma once
// The program's settings file "OVIRADM.INI" (section "Archivos": the
// folders it points to; section "Reportes": the formulator's name; section
// "Interfaz": the language chosen by the user).

#include <functional>
#include <string>

namespace ovira {

inline constexpr const char* kArchivoIni = "OVIRADM.INI";
inline constexpr const char* kSeccionIdioma = "Interfaz";
inline constexpr const char* kClaveIdioma = "Idioma";

// The folder of the running program, with a trailing slash.
std::string CarpetaPrograma();

// Reads an environment variable; empty when unset. Tests pass their own.
using LeerEntorno = std::function<std::string(const char*)>;
std::string EntornoDelProceso(const char* nombre);

// The folder for temporary files and reports: $TMPDIR when it names a
// folder, else `sistema` (the system's, never the current folder); `nota`
// (when given) then says that TMPDIR was passed over, and why.
std::string CarpetaParaTemporales(const LeerEntorno& entorno = EntornoDelProceso, const std::string& sistema = "/tmp",
                                  std::string* nota = nullptr);

// The base folder: the program's folder, unless the program lives below
// /usr/ or /opt/ (or its folder contains a non-empty PROGRAMFILES); then the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share) + "/Ovira DM iT/".
std::string CarpetaBase(const std::string& carpetaPrograma, const LeerEntorno& entorno = EntornoDelProceso);

struct TConfiguracion {
    std::string IniInicio;    // database opened at start
    std::string IniFolder;    // first folder of the open and save-as dialogs
    std::string IniReportes;  // reports folder
    std::string Formulador;   // "Formulador" of section "Reportes"; empty when unset
    std::string Idioma;       // "Idioma" of section "Interfaz" ("es", "en", "pt_BR"); empty: the system's
    bool existe = false;      // the settings file was there
    std::string problema;     // why the file there was refused (a device, too large); empty when none
};

// Reads "OVIRADM.INI" from the program's folder; missing file or keys keep
// the defaults below the base folder, as does a file that is refused (not a
// regular file, more than 1 MiB): `problema` then says why.
TConfiguracion CargarConfiguracion(const std::string& carpetaPrograma, const LeerEntorno& entorno = EntornoDelProceso);

}  // namespace ovira
