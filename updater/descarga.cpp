#include "updater/descarga.h"

#include "updater/errores.h"

#include "core/traduccion.h"

#include <algorithm>
#include <cerrno>
#include <curl/curl.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace ovira {

namespace {

struct CerrarCurl {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using Curl = std::unique_ptr<CURL, CerrarCurl>;

bool EsHttps(const std::string& url)
{
    static constexpr std::string_view esquema = "https://";
    if (url.size() <= esquema.size()) return false;
    return std::equal(esquema.begin(), esquema.end(), url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

Curl Preparar(const std::string& url, const TOpcionesDescarga& o, char* errores)
{
    if (!EsHttps(url))
        throw EDescarga(
            ConArgumentos(Traducir("Descarga", QT_TRANSLATE_NOOP("Descarga", "Solo se admiten direcciones https: %1")), {url}));
    Curl h(curl_easy_init());
    if (!h) throw EDescarga(curl_easy_strerror(CURLE_FAILED_INIT));
    CURL* c = h.get();
    errores[0] = '\0';
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errores);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!o.CertificadosCA.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, o.CertificadosCA.c_str());
    // An error status is a failed download, not a file holding the error page.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // 0 would mean "no limit" to libcurl: every wait stays bounded.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::max(1L, o.TiempoConexion));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, o.TiempoSinDatos));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, std::max(1L, o.TiempoMaximo));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "OviraDM-update");
    return h;
}

[[noreturn]] void FalloCurl(CURLcode codigo, const char* errores)
{
    throw EDescarga(errores[0] ? errores : curl_easy_strerror(codigo));
}

// The target file, created on the first bytes (or after an empty success).
struct Destino {
    const std::string* ruta;
    unsigned long long maximo;
    unsigned long long escritos = 0;
    bool excedido = false;
    int fd = -1;
    int errorLocal = 0;

    bool Abrir()
    {
        if (fd >= 0) return true;
        fd = open(ruta->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) errorLocal = errno;
        return fd >= 0;
    }
    bool Escribir(const char* datos, std::size_t n)
    {
        while (n > 0) {
            const ssize_t w = write(fd, datos, n);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                errorLocal = w < 0 ? errno : EIO;
                return false;
            }
            datos += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }
};

std::size_t AlArchivo(char* datos, std::size_t tam, std::size_t n, void* usuario)
{
    auto* d = static_cast<Destino*>(usuario);
    const std::size_t total = tam * n;
    if (total > d->maximo - d->escritos) {
        d->excedido = true;
        return 0;  // a short count aborts the transfer
    }
    if (!d->Abrir() || !d->Escribir(datos, total)) return 0;
    d->escritos += total;
    return total;
}

struct Memoria {
    std::string datos;
    std::size_t maximo;
    bool excedido = false;
};

std::size_t AMemoria(char* datos, std::size_t tam, std::size_t n, void* usuario)
{
    auto* m = static_cast<Memoria*>(usuario);
    const std::size_t total = tam * n;
    if (total > m->maximo - m->datos.size()) {
        m->excedido = true;
        return 0;
    }
    m->datos.append(datos, total);
    return total;
}

[[noreturn]] void Excedido(unsigned long long maximo)
{
    throw ETamano(ConArgumentos(
        Traducir("Descarga", QT_TRANSLATE_NOOP("Descarga", "El archivo descargado supera el tamaño máximo de %1 bytes")),
        {std::to_string(maximo)}));
}

}  // namespace

void DescargarArchivo(const std::string& url, const std::string& archivo, const TOpcionesDescarga& opciones,
                      unsigned long long maximo)
{
    char errores[CURL_ERROR_SIZE];
    Curl h = Preparar(url, opciones, errores);
    Destino d {&archivo, maximo};
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, AlArchivo);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &d);
    // A declared length over the cap is refused before the first byte.
    curl_easy_setopt(h.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<unsigned long long>(maximo, std::numeric_limits<curl_off_t>::max())));
    const CURLcode r = curl_easy_perform(h.get());
    bool ok = r == CURLE_OK && d.Abrir();
    if (d.fd >= 0) {
        if (close(d.fd) != 0 && ok) {
            d.errorLocal = errno;
            ok = false;
        }
        if (!ok) unlink(archivo.c_str());  // never leave a partial file behind
    }
    h.reset();
    if (ok) return;
    if (d.excedido || r == CURLE_FILESIZE_EXCEEDED) Excedido(maximo);
    if (d.errorLocal != 0) throw ESistema::DeErrno(d.errorLocal);
    FalloCurl(r, errores);
}

std::string DescargarTexto(const std::string& url, std::size_t maximo, const TOpcionesDescarga& opciones)
{
    char errores[CURL_ERROR_SIZE];
    Curl h = Preparar(url, opciones, errores);
    Memoria m {{}, maximo};
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, AMemoria);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &m);
    curl_easy_setopt(h.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximo));
    const CURLcode r = curl_easy_perform(h.get());
    if (m.excedido || r == CURLE_FILESIZE_EXCEEDED) Excedido(maximo);
    if (r != CURLE_OK) FalloCurl(r, errores);
    return std::move(m.datos);
}

}  // namespace ovira

