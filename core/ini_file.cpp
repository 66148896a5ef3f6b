/*
 * Reads settings text into a map keyed by lower-cased "section\nkey". Cargar reads a bounded file
 * and hands its text to Analizar; Leer and LeerTexto build the same folded key, so case and outer
 * blanks of names never matter.
 */
#include "core/ini_file.h"

#include "core/archivo_acotado.h"

namespace ovira {

namespace {

std::string_view Recortar(std::string_view s)
{
    const auto esBlanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && esBlanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && esBlanco(s.back())) s.remove_suffix(1);
    return s;
}

std::string Minusculas(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string Llave(std::string_view seccion, std::string_view clave)
{
    // A parsed line cannot hold a newline, so it separates section from key without two pairs
    // colliding.
    return Minusculas(Recortar(seccion)) + '\n' + Minusculas(Recortar(clave));
}

}  // namespace

bool TIniFile::Cargar(const std::string& ruta)
{
    // Cleared first, so a failed load keeps no values from an earlier file; a missing file only
    // returns false, with no problem text.
    valores_.clear();
    problema_.clear();
    const TLectura l = LeerArchivoAcotado(ruta, kMaximoAjustes);
    if (l.estado != TEstadoLectura::Leido) {
        if (l.estado != TEstadoLectura::NoExiste) problema_ = ProblemaDeLectura(l.estado, ruta, kMaximoAjustes);
        return false;
    }
    Analizar(l.datos);
    return true;
}

void TIniFile::Analizar(std::string_view texto)
{
    valores_.clear();
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
    std::string seccion;
    bool enSeccion = false;
    while (!texto.empty()) {
        const auto fin = texto.find('\n');
        std::string_view linea = Recortar(texto.substr(0, fin));
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
        // Comments are whole lines only: in "a=1 ;x" the value keeps ";x".
        if (linea.empty() || linea.front() == ';' || linea.front() == '#') continue;
        if (linea.front() == '[') {
            const auto cierre = linea.find(']');
            // A '[' line with no ']' ends the section, so later keys are dropped until a valid
            // header, as are keys before any header.
            enSeccion = cierre != std::string_view::npos;
            if (enSeccion) seccion = std::string(linea.substr(1, cierre - 1));
            continue;
        }
        const auto igual = linea.find('=');
        if (!enSeccion || igual == std::string_view::npos || igual == 0) continue;
        std::string_view valor = Recortar(linea.substr(igual + 1));
        // One pair of enclosing quotes is dropped, so a value may keep blanks at its ends.
        if (valor.size() >= 2 && ((valor.front() == '"' && valor.back() == '"') || (valor.front() == '\'' && valor.back() == '\'')))
            valor = valor.substr(1, valor.size() - 2);
        // emplace keeps an existing entry, so the first copy of a repeated key wins.
        valores_.emplace(Llave(seccion, linea.substr(0, igual)), std::string(valor));
    }
}

std::optional<std::string> TIniFile::Leer(std::string_view seccion, std::string_view clave) const
{
    const auto it = valores_.find(Llave(seccion, clave));
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

std::string TIniFile::LeerTexto(std::string_view seccion, std::string_view clave, const std::string& porDefecto) const
{
    return Leer(seccion, clave).value_or(porDefecto);
}

}  // namespace ovira
