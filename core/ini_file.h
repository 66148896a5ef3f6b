#pragma once
// A plain, read-only INI reader. Section and key names compare without regard
// to ASCII case, as the settings file's users expect; values keep backslashes
// and every other character as written.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovira {

class TIniFile {
public:
    TIniFile() = default;

    // Reads the file (a regular file of at most 1 MiB); false when it
    // cannot be read (the reader stays empty, Problema says why).
    bool Cargar(const std::string& ruta);
    // Why the file was refused; empty when it was read or is not there.
    const std::string& Problema() const { return problema_; }
    // Parses INI text (UTF-8, an optional byte-order mark, LF or CRLF lines).
    void Analizar(std::string_view texto);

    std::optional<std::string> Leer(std::string_view seccion, std::string_view clave) const;
    std::string LeerTexto(std::string_view seccion, std::string_view clave, const std::string& porDefecto) const;

private:
    // key: lower-case "section\nkey"; the first occurrence wins.
    std::map<std::string, std::string> valores_;
    std::string problema_;
};

}  // namespace ovira
