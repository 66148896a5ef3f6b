/*
 * Reads a file named by a user whole into memory, but only when it is a regular file no larger
 * than the caller's maximum, and words the outcome for the user. LeerArchivoAcotado checks the
 * path with stat, opens it without blocking, checks the opened descriptor again, then reads with
 * blocking restored. When the file turns out longer than its stated size, it grows the buffer up
 * to the maximum. TDescriptor closes the descriptor on every return path. ProblemaDeLectura and
 * TextoTamano turn a failed state into a message, and Recortado shortens echoed values by
 * characters.
 */
#include "core/archivo_acotado.h"

#include "core/traduccion.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovira {

namespace {

std::string T(const char* texto) { return Traducir("Archivo", texto); }

// Owns one descriptor and closes it when it leaves scope; copying is deleted so that it is closed
// once.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

TLectura LeerArchivoAcotado(const std::string& ruta, std::size_t maximo)
{
    TLectura r;
    struct stat st {};
    // Looked at before opening: opening a pipe for reading waits for a writer.
    if (::stat(ruta.c_str(), &st) != 0) {
        // Only a missing path, or a path component that is not a folder, counts as NoExiste; any
        // other stat failure is reported as Error.
        r.estado = errno == ENOENT || errno == ENOTDIR ? TEstadoLectura::NoExiste : TEstadoLectura::Error;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.estado = TEstadoLectura::NoEsArchivo;
        return r;
    }
    // Without waiting, and checked again on what was opened, in case the
    // name was changed in between.
    const TDescriptor f(::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // r.estado still holds its default, Error, on these two returns.
    if (f.fd() < 0) return r;
    if (::fstat(f.fd(), &st) != 0) return r;
    if (!S_ISREG(st.st_mode)) {
        r.estado = TEstadoLectura::NoEsArchivo;
        return r;
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maximo) {
        r.estado = TEstadoLectura::Grande;
        return r;
    }
    ::fcntl(f.fd(), F_SETFL, ::fcntl(f.fd(), F_GETFL) & ~O_NONBLOCK);
    // The buffer starts at the stated size; if the file shrank, the final resize trims it to what
    // was read.
    r.datos.resize(static_cast<std::size_t>(st.st_size));
    std::size_t leidos = 0;
    char extra = 0;
    while (true) {
        // One byte beyond the maximum tells a file that grew past it.
        char* destino = leidos < r.datos.size() ? r.datos.data() + leidos : &extra;
        // When the buffer is full, a single byte is asked for. A 10-byte file with a maximum of
        // 100 reads 10 bytes, then asks 1 byte into extra, gets 0 and ends.
        const std::size_t pedir = leidos < r.datos.size() ? r.datos.size() - leidos : 1;
        const ssize_t n = ::read(f.fd(), destino, pedir);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.datos.clear();
            return r;
        }
        if (n == 0) break;
        // A byte past the stated size means the file grew. Below the maximum it is kept and the
        // buffer is enlarged to min(maximo, 2 × size + 4096): with 11 bytes held and a maximum of
        // 1 MiB, that is 4118.
        if (destino == &extra) {
            if (leidos >= maximo) {
                r.datos.clear();
                r.estado = TEstadoLectura::Grande;
                return r;
            }
            r.datos.push_back(extra);
            r.datos.resize(std::min(maximo, r.datos.size() * 2 + 4096));
        }
        leidos += static_cast<std::size_t>(n);
    }
    // Drops the unused part of any growth, or the tail of a file that shrank.
    r.datos.resize(leidos);
    r.estado = TEstadoLectura::Leido;
    return r;
}

bool EsArchivoComunOFalta(const std::string& ruta)
{
    struct stat st {};
    // stat follows links, so an existing path passes only when it, or what it links to, is a
    // regular file.
    if (::stat(ruta.c_str(), &st) == 0) return S_ISREG(st.st_mode);
    // A link that names nothing would be written through: refused too.
    return errno == ENOENT && ::lstat(ruta.c_str(), &st) != 0;
}

std::string TextoTamano(std::size_t bytes)
{
    // Only exact multiples take a unit: 3145728 gives "3 MiB", 524288 gives "512 KiB", 1536 gives
    // "1536 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string ProblemaDeLectura(TEstadoLectura estado, const std::string& ruta, std::size_t maximo)
{
    switch (estado) {
    case TEstadoLectura::Leido:
        return {};
    case TEstadoLectura::NoExiste:
        return ConArgumentos(T(QT_TRANSLATE_NOOP("Archivo", "No se pudo leer el archivo «%1»: no existe.")), {ruta});
    case TEstadoLectura::NoEsArchivo:
        return ConArgumentos(
            T(QT_TRANSLATE_NOOP("Archivo", "«%1» no es un archivo común (es una carpeta, un dispositivo o una tubería): no se lee.")),
            {ruta});
    case TEstadoLectura::Grande:
        return ConArgumentos(T(QT_TRANSLATE_NOOP("Archivo", "El archivo «%1» pasa del tamaño máximo que se lee (%2).")),
                             {ruta, TextoTamano(maximo)});
    case TEstadoLectura::Error:
        break;
    }
    // Error reaches the generic message.
    return ConArgumentos(T(QT_TRANSLATE_NOOP("Archivo", "No se pudo leer el archivo «%1».")), {ruta});
}

std::string Recortado(std::string_view texto, std::size_t maximo)
{
    std::size_t i = 0, caracteres = 0;
    // Counts characters, not bytes: Recortado("añob", 2) stops after the two bytes of ñ, at byte 3
    // of 5, and returns "añ…".
    while (i < texto.size() && caracteres < maximo) {
        ++i;
        // Continuation bytes belong to the character before them.
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
        ++caracteres;
    }
    if (i >= texto.size()) return std::string(texto);
    // Appends the UTF-8 ellipsis; with maximo 0, any non-empty text becomes just the ellipsis.
    return std::string(texto.substr(0, i)) + "\xE2\x80\xA6";
}

}  // namespace ovira
