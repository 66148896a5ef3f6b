#pragma once
// Starting another program without waiting for it, and the pieces the
// desktop program's "Buscar actualizaciones" command needs to start `update`.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace ovira {

inline constexpr const char* kProgramaActualizacion = "update";

// The update program in the given folder (the program's own folder, never the
// current one).
std::string RutaActualizador(const std::string& carpetaPrograma);

// True when the path is a regular file this user may execute.
bool EsEjecutable(const std::string& ruta);

// The parameter text "%d %s": the product code, one space and the version.
std::string ParametrosActualizacion(int codigoProducto, std::string_view versionPrograma);

// Splits a parameter text at blanks into the separate arguments a program
// receives; no shell is involved, so no character is interpreted.
std::vector<std::string> DividirParametros(std::string_view texto);

// Starts the program with the arguments in a session of its own and returns
// at once, without waiting for it. Returns the child's id, or -1 with the
// system's error text in *error when the program could not be started (not
// found, not executable, ...). The caller may reap it with SigueEnEjecucion;
// a caller that ends right away leaves that to the system.
pid_t IniciarDesacoplado(const std::string& programa, const std::vector<std::string>& argumentos,
                         std::string* error = nullptr);

// True while a child started above has not ended; reaps it once it has.
bool SigueEnEjecucion(pid_t hijo);

// Whether the update program can put its files in the program's folder; an
// installation by the system's packages (a folder owned by root, a user
// without that right) cannot, and is updated by the package manager.
bool CarpetaActualizable(const std::string& carpetaPrograma);
// The message for a folder that is not: in the user's language, naming it.
std::string TextoCarpetaNoActualizable(const std::string& carpetaPrograma);

// The update command's start: `update` from the program's folder with the
// parameters "%d %s" of the product code and the program's version. Returns
// the child's id, or -1 with the system's error text in *error.
pid_t IniciarActualizador(const std::string& carpetaPrograma, int codigoProducto, std::string_view versionPrograma,
                          std::string* error = nullptr);

}  // namespace ovira
