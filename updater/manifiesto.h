#pragma once
// The signed manifest of an installer: what the maker publishes beside each
// installer ("<installer>.manifiesto", signed by "<installer>.manifiesto.sig"
// with the release key). It binds the offered version to the installer's
// exact bytes, so that an old, validly signed installer cannot be offered
// again as a newer version.
//
//   version=4.0.13
//   archivo=OviraDM5-instalador.run
//   tamano=48213112
//   sha256=<64 hex digits>
//
// One "name=value" line each (LF or CRLF); each name exactly once.

#include "updater/firma.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovira {

using TSha256 = std::array<std::uint8_t, 32>;

struct TManifiesto {
    std::string version;
    std::string archivo;
    unsigned long long tamano = 0;
    TSha256 sha256 {};
};

// At most this many bytes of manifest are read.
inline constexpr std::size_t kMaximoManifiesto = 4096;

// nullopt when a line is malformed, a name unknown, repeated or missing, the
// size not a decimal number or the hash not 64 hex digits.
std::optional<TManifiesto> LeerManifiesto(std::string_view texto);

// True when the signature is valid for exactly these bytes under the key.
bool VerificarFirma(std::string_view datos, const TFirma& firma, const TClavePublica& clave);

// True when the file has the manifest's size and SHA-256.
bool CoincideConManifiesto(const std::string& ruta, const TManifiesto& m);

}  // namespace ovira
