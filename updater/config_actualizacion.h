#pragma once
// The settings of the update program: "update.ini" beside the program, with
// built-in defaults for every value.
//
//   [Actualizacion]
//   Servidor=https://...            the update server's root (HTTPS only)
//   ClavePublica=<hex or base64>    Ed25519 key that signs the installers' manifests
//   CertificadosCA=<file>           optional CA bundle instead of the system's
//   EsperaFinal=3000                ms to wait before ending (code 8: none)
//   TiempoConexion=30               s to establish a connection
//   TiempoSinDatos=60               s without a byte before a download fails
//   TiempoMaximo=3600               s a whole download may take
//   TamanoMaximoInstalador=268435456  bytes an installer may have (256 MiB)
//   [Instaladores]
//   3=...  ...  8=...               installer file name per product code

#include <array>
#include <string>

namespace ovira {

inline constexpr const char* kArchivoIniActualizacion = "update.ini";

// Public half of the release signing key. Not a secret: it can only check
// signatures, never make them.
inline constexpr const char* kClavePublicaPorDefecto =
    "c46bbe7730aedf84271f8135a410e3af46d734e8b826508d6abcde0c9678a2b2";
inline constexpr const char* kServidorPorDefecto = "https://actualizaciones.oviradm.example/";

struct TConfigActualizacion {
    std::string Servidor = kServidorPorDefecto;  // always ends with "/"
    std::string ClavePublica = kClavePublicaPorDefecto;
    std::string CertificadosCA;  // empty: the system's certificate store
    long EsperaFinalMs = 3000;
    long TiempoConexion = 30;
    long TiempoSinDatos = 60;
    long TiempoMaximo = 3600;
    long long TamanoMaximoInstalador = 256LL * 1024 * 1024;
    // Installer file name per product code 0..8 (3..8 used); code 7 has none.
    std::array<std::string, 9> Instaladores {"", "", "", "OviraDM3-instalador.run", "OviraDM4-instalador.run",
                                             "OviraDM5-instalador.run", "OviraDM6-instalador.run", "",
                                             "OviraDM8-instalador.run"};
};

// Reads "update.ini" from the folder; a missing file or key keeps the
// default, and so does a number that does not read as one (or is negative).
// A relative CA bundle is taken from that folder.
TConfigActualizacion CargarConfigActualizacion(const std::string& carpetaPrograma);

}  // namespace ovira
