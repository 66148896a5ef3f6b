#pragma once
// The update procedure: checks the server's control file for a newer version
// of the product and downloads, verifies and starts its installer.

#include "updater/config_actualizacion.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ovira {

// A decimal integer (optional sign, digits only, in range); nullopt otherwise.
std::optional<int> LeerEntero(std::string_view texto);

// Runs the procedure for the program's arguments (without the program name),
// writing its lines to salida. Local files live in carpetaPrograma (with a
// trailing slash). Download, file and settings failures are raised.
void Actualizar(const std::vector<std::string>& argumentos, const TConfigActualizacion& config,
                const std::string& carpetaPrograma, std::ostream& salida);

}  // namespace ovira
