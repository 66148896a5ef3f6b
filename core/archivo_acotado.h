#pragma once
// Reading a whole file with a stated maximum size. Only regular files are
// read (a link is followed to what it names): a folder, a device or a pipe
// is refused before a byte is read, so that no file given by a user can
// block the program or fill its memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace ovira {

inline constexpr std::size_t kMiB = 1024 * 1024;
inline constexpr std::size_t kMaximoAjustes = kMiB;           // settings files
inline constexpr std::size_t kMaximoAnimal = kMiB;            // an animal's JSON
inline constexpr std::size_t kMaximoBiblioteca = 256 * kMiB;  // a feed library
inline constexpr std::size_t kMaximoLinea = kMiB;             // one line of a delimited text

enum class TEstadoLectura { Leido, NoExiste, NoEsArchivo, Grande, Error };

struct TLectura {
    TEstadoLectura estado = TEstadoLectura::Error;
    std::string datos;  // the file's bytes when estado is Leido
};

// Reads the file at `ruta` whole when it is a regular file of at most
// `maximo` bytes (checked before reading and again while reading, in case
// it grows).
TLectura LeerArchivoAcotado(const std::string& ruta, std::size_t maximo);

// Whether `ruta` names nothing or a regular file (a link: what it names):
// the only things a settings file may be replaced over.
bool EsArchivoComunOFalta(const std::string& ruta);

// The user's message for a read that failed, naming the file (empty for
// Leido).
std::string ProblemaDeLectura(TEstadoLectura estado, const std::string& ruta, std::size_t maximo);

// A size in bytes as the messages give it ("1 MiB", "256 MiB", "512 KiB").
std::string TextoTamano(std::size_t bytes);

// A value echoed in a message, cut to `maximo` characters (UTF-8 kept whole)
// and ended with "…" when it was longer.
std::string Recortado(std::string_view texto, std::size_t maximo = 60);

}  // namespace ovira
