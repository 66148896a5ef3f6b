#pragma once
// Reads delimited text: comma, semicolon or tab separators (the first line
// tells which), double-quoted fields with "" for a quote, line breaks inside
// quotes, LF or CRLF, an optional UTF-8 byte-order mark. A record longer than
// its maximum (1 MiB unless told) is refused with its line.

#include "core/archivo_acotado.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ovira {

struct TFilaCsv {
    int linea = 0;                  // line of the file where the record starts (from 1)
    std::vector<std::string> campos;
};

struct TTablaCsv {
    char separador = ',';
    std::vector<TFilaCsv> filas;    // blank lines are left out
};

class ECsv : public std::runtime_error {
public:
    ECsv(int linea, const std::string& texto) : std::runtime_error(texto), linea_(linea) {}
    int Linea() const { return linea_; }

private:
    int linea_;
};

// Record after record, so that a large file is never held as a table.
class TLectorCsv {
public:
    // `texto` must outlive the reader.
    explicit TLectorCsv(std::string_view texto, std::size_t maximoRegistro = kMaximoLinea);
    char Separador() const { return sep_; }
    // The next record that is not blank; false at the end. Throws ECsv for
    // a quoted field that never closes, text after a closing quote or a
    // record longer than the maximum.
    bool Siguiente(TFilaCsv& fila);

private:
    std::string_view t_;
    std::size_t i_ = 0;
    std::size_t maximo_;
    int linea_ = 1;
    char sep_ = ',';
};

// The whole text as a table; throws as TLectorCsv::Siguiente does.
TTablaCsv LeerCsv(std::string_view texto);

}  // namespace ovira
