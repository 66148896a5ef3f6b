#pragma once
// Downloads over HTTPS with verified certificates (libcurl). Plain HTTP and
// every other scheme are refused, also on redirects; every download is
// bounded in time.

#include <cstddef>
#include <string>

namespace ovira {

struct TOpcionesDescarga {
    std::string CertificadosCA;  // empty: the system's store
    long TiempoConexion = 30;    // s
    long TiempoSinDatos = 60;    // s without a single byte
    long TiempoMaximo = 3600;    // s for the whole transfer
};

// Downloads the URL into a new file (it must not exist yet; created only
// once the server answers with success), at most `maximo` bytes, counted
// while streaming. On any failure nothing is left behind and EDescarga
// (refused address, network, TLS, HTTP status), ETamano (over the cap)
// or ESistema (the local file) is raised with the error's text.
void DescargarArchivo(const std::string& url, const std::string& archivo, const TOpcionesDescarga& opciones,
                      unsigned long long maximo);

// Downloads a small resource into memory; more than maximo bytes raises
// ETamano.
std::string DescargarTexto(const std::string& url, std::size_t maximo, const TOpcionesDescarga& opciones);

}  // namespace ovira
