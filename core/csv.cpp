/*
 * Splits delimited text into records of fields, one record per call. The constructor drops a UTF-8
 * mark and picks the separator from the first line. Siguiente then scans onward from the saved
 * byte offset i_, keeping the line counter linea_ across calls, and returns at the end of each
 * record that is not blank. LeerCsv drains a reader into a table and records the separator it
 * used.
 */
#include "core/csv.h"

#include "core/traduccion.h"

namespace ovira {

namespace {
// The separator that occurs most often outside quotes on the first line
// (semicolon before tab before comma on a tie); a comma when none does.
char DetectarSeparador(std::string_view t)
{
    // A doubled quote toggles twice, so it leaves the quoted state unchanged.
    int comas = 0, puntoYComa = 0, tabuladores = 0;
    bool comillas = false;
    for (char c : t) {
        if (c == '"') comillas = !comillas;
        else if (!comillas && (c == '\n' || c == '\r')) break;
        else if (!comillas && c == ',') ++comas;
        else if (!comillas && c == ';') ++puntoYComa;
        else if (!comillas && c == '\t') ++tabuladores;
    }
    // "a;b;c,d" has two semicolons and one comma and gives ';'; a first line with no separator at
    // all gives ','.
    if (puntoYComa > comas && puntoYComa >= tabuladores) return ';';
    if (tabuladores > comas) return '\t';
    return ',';
}
}  // namespace

TLectorCsv::TLectorCsv(std::string_view texto, std::size_t maximoRegistro) : t_(texto), maximo_(maximoRegistro)
{
    // The mark is dropped before detection and parsing, so it never ends up in the first field.
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") t_.remove_prefix(3);
    sep_ = DetectarSeparador(t_);
}

bool TLectorCsv::Siguiente(TFilaCsv& fila)
{
    const std::string_view t = t_;
    const char sep = sep_;
    while (i_ < t.size()) {
        // The record is reset on each pass, so skipped blank records leave nothing behind; linea
        // is the line where this record starts.
        fila = TFilaCsv{linea_, {}};
        const std::size_t inicio = i_;
        int lineaComillas = linea_;
        std::string campo;
        bool enComillas = false, trasComillas = false, fin = false;
        for (; i_ < t.size() && !fin; ++i_) {
            // The offset counts bytes from the record's start, quoted line breaks included;
            // reading the byte at offset maximo + 1 throws.
            if (i_ - inicio > maximo_)
                throw ECsv(fila.linea, ConArgumentos(Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "La línea pasa del largo máximo (%1)")),
                                                     {TextoTamano(maximo_)}));
            const char c = t[i_];
            if (enComillas) {
                if (c == '"') {
                    // Inside quotes, a doubled quote adds one quote and skips the second; a single
                    // quote closes the field.
                    if (i_ + 1 < t.size() && t[i_ + 1] == '"') { campo += '"'; ++i_; }
                    else { enComillas = false; trasComillas = true; }
                } else {
                    // A line break inside quotes stays in the field and advances the line counter,
                    // but does not end the record.
                    if (c == '\n') ++linea_;
                    campo += c;
                }
            } else if (c == sep) {
                fila.campos.push_back(std::move(campo));
                campo.clear();
                trasComillas = false;
            } else if (c == '\r' || c == '\n') {
                // CRLF counts as one break and a lone CR ends a record too; the loop's ++i_ then
                // steps past the break.
                if (c == '\r' && i_ + 1 < t.size() && t[i_ + 1] == '\n') ++i_;
                ++linea_;
                fin = true;
            } else if (trasComillas) {
                // Between a closing quote and the next separator, only spaces and tabs are
                // allowed, and they are dropped.
                if (c != ' ' && c != '\t') throw ECsv(linea_, Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "Texto después de unas comillas de cierre")));
            } else if (c == '"' && campo.find_first_not_of(" \t") == std::string::npos) {
                campo.clear();
                enComillas = true;
                lineaComillas = linea_;
            } else {
                campo += c;
            }
        }
        // Reported at the line where the quotes opened, not where the text ended.
        if (enComillas) throw ECsv(lineaComillas, Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "Comillas sin cerrar")));
        // The last field is always pushed, so "a," gives two fields and an empty line gives one
        // empty field.
        fila.campos.push_back(std::move(campo));
        bool vacia = true;
        // A record whose fields are all empty, such as an empty line or ",,", is skipped and the
        // next one is read.
        for (const std::string& c : fila.campos) vacia = vacia && c.empty();
        if (!vacia) return true;
    }
    return false;
}

TTablaCsv LeerCsv(std::string_view texto)
{
    TLectorCsv lector(texto);
    TTablaCsv tabla;
    tabla.separador = lector.Separador();
    TFilaCsv fila;
    while (lector.Siguiente(fila)) tabla.filas.push_back(std::move(fila));
    return tabla;
}

}  // namespace ovira
