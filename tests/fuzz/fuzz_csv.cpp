// The delimited-text reader on arbitrary bytes: it answers a table or throws
// ECsv, and what it answers reads back the same once written out again.
#include "core/csv.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ovira;

namespace {
std::string Escribir(const TTablaCsv& t)
{
    std::string s;
    for (const TFilaCsv& f : t.filas) {
        for (size_t i = 0; i < f.campos.size(); ++i) {
            if (i) s += t.separador;
            s += '"';
            for (char c : f.campos[i]) s += c == '"' ? std::string("\"\"") : std::string(1, c);
            s += '"';
        }
        s += '\n';
    }
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    TTablaCsv t;
    try {
        t = LeerCsv(texto);
    } catch (const ECsv& e) {
        if (e.Linea() < 1) std::abort();
        return 0;
    }
    int anterior = 0;
    for (const TFilaCsv& f : t.filas) {
        if (f.linea <= anterior || f.campos.empty()) std::abort();
        anterior = f.linea;
    }
    // A one-field first line cannot tell a semicolon or tab file from a comma file.
    if (t.filas.empty() || (t.separador != ',' && t.filas.front().campos.size() < 2)) return 0;
    const TTablaCsv otra = LeerCsv(Escribir(t));
    if (otra.separador != t.separador || otra.filas.size() != t.filas.size()) std::abort();
    for (size_t i = 0; i < t.filas.size(); ++i)
        if (otra.filas[i].campos != t.filas[i].campos) std::abort();
    return 0;
}
