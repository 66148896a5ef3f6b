#include "updater/manifiesto.h"

#include <charconv>
#include <fcntl.h>
#include <map>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ovira {

std::optional<TManifiesto> LeerManifiesto(std::string_view texto)
{
    std::map<std::string, std::string, std::less<>> valores;
    while (!texto.empty()) {
        const std::size_t fin = texto.find('\n');
        std::string_view linea = texto.substr(0, fin);
        texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.empty()) continue;
        const std::size_t igual = linea.find('=');
        if (igual == std::string_view::npos) return std::nullopt;
        const std::string nombre(linea.substr(0, igual));
        if (nombre != "version" && nombre != "archivo" && nombre != "tamano" && nombre != "sha256") return std::nullopt;
        if (!valores.emplace(nombre, std::string(linea.substr(igual + 1))).second) return std::nullopt;
    }
    if (valores.size() != 4) return std::nullopt;

    TManifiesto m;
    m.version = valores["version"];
    m.archivo = valores["archivo"];
    if (m.version.empty() || m.archivo.empty()) return std::nullopt;
    const std::string& tamano = valores["tamano"];
    const auto r = std::from_chars(tamano.data(), tamano.data() + tamano.size(), m.tamano);
    if (tamano.empty() || r.ec != std::errc() || r.ptr != tamano.data() + tamano.size()) return std::nullopt;
    const std::string& hex = valores["sha256"];
    std::size_t largo = 0;
    const char* finHex = nullptr;
    if (sodium_init() < 0 || hex.size() != 64 ||
        sodium_hex2bin(m.sha256.data(), m.sha256.size(), hex.data(), hex.size(), nullptr, &largo, &finHex) != 0 || largo != 32 ||
        finHex != hex.data() + hex.size())
        return std::nullopt;
    return m;
}

bool VerificarFirma(std::string_view datos, const TFirma& firma, const TClavePublica& clave)
{
    if (sodium_init() < 0) return false;
    return crypto_sign_verify_detached(firma.data(), reinterpret_cast<const unsigned char*>(datos.data()), datos.size(),
                                       clave.data()) == 0;
}

bool CoincideConManifiesto(const std::string& ruta, const TManifiesto& m)
{
    if (sodium_init() < 0) return false;
    const int fd = open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) == m.tamano;
    crypto_hash_sha256_state estado;
    crypto_hash_sha256_init(&estado);
    std::vector<unsigned char> bloque(1 << 16);
    while (ok) {
        const ssize_t n = read(fd, bloque.data(), bloque.size());
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        crypto_hash_sha256_update(&estado, bloque.data(), static_cast<unsigned long long>(n));
    }
    close(fd);
    TSha256 hash {};
    crypto_hash_sha256_final(&estado, hash.data());
    return ok && sodium_memcmp(hash.data(), m.sha256.data(), hash.size()) == 0;
}

}  // namespace ovira
