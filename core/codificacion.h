#pragma once
// The encoding of a text file given by a user, turned into UTF-8. UTF-8
// (with or without a byte-order mark) and UTF-16 with a byte-order mark are
// recognised; any other text is refused at its first byte that is not UTF-8,
// unless the user names its encoding (Latin-1 or Windows-1252, which every
// byte sequence would pass for and so are never guessed).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovira {

enum class TCodificacion { Automatica, Latin1, Windows1252 };

// "latin1", "latin-1", "iso-8859-1", "windows-1252", "cp1252" (any case);
// nullopt for any other name.
std::optional<TCodificacion> CodificacionDeNombre(std::string_view nombre);

// Text that is not in the encoding it was read in; line and column (in
// characters, from 1) of the first offending byte.
class ECodificacion : public std::runtime_error {
public:
    ECodificacion(int linea, int columna, const std::string& texto)
        : std::runtime_error(texto), linea_(linea), columna_(columna) {}
    int Linea() const { return linea_; }
    int Columna() const { return columna_; }

private:
    int linea_, columna_;
};

// The bytes as UTF-8 without a byte-order mark. A byte-order mark decides
// over `c`; without one, `c` tells how to read them (Automatica: UTF-8).
// A null character (UTF-16 without a mark, a binary file) is refused too.
std::string TextoUtf8(std::string_view bytes, TCodificacion c = TCodificacion::Automatica);

}  // namespace ovira
