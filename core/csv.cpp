#include "core/csv.h"

#include "core/traduccion.h"

namespace ovira {

namespace {
// The separator that occurs more often outside quotes on the first line;
// a comma when neither does.
char DetectarSeparador(std::string_view t)
{
    int comas = 0, puntoYComa = 0;
    bool comillas = false;
    for (char c : t) {
        if (c == '"') comillas = !comillas;
        else if (!comillas && (c == '\n' || c == '\r')) break;
        else if (!comillas && c == ',') ++comas;
        else if (!comillas && c == ';') ++puntoYComa;
    }
    return puntoYComa > comas ? ';' : ',';
}
}  // namespace

TTablaCsv LeerCsv(std::string_view t)
{
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    TTablaCsv tabla;
    const char sep = tabla.separador = DetectarSeparador(t);

    int linea = 1, lineaComillas = 1;
    TFilaCsv fila{1, {}};
    std::string campo;
    bool enComillas = false, trasComillas = false;

    auto cerrarFila = [&] {
        fila.campos.push_back(std::move(campo));
        campo.clear();
        bool vacia = true;
        for (const std::string& c : fila.campos) vacia = vacia && c.empty();
        if (!vacia) tabla.filas.push_back(std::move(fila));
        fila = TFilaCsv{linea + 1, {}};
        trasComillas = false;
    };

    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (enComillas) {
            if (c == '"') {
                if (i + 1 < t.size() && t[i + 1] == '"') { campo += '"'; ++i; }
                else { enComillas = false; trasComillas = true; }
            } else {
                if (c == '\n') ++linea;
                campo += c;
            }
        } else if (c == sep) {
            fila.campos.push_back(std::move(campo));
            campo.clear();
            trasComillas = false;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            cerrarFila();
            ++linea;
        } else if (trasComillas) {
            if (c != ' ' && c != '\t') throw ECsv(linea, Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "Texto después de unas comillas de cierre")));
        } else if (c == '"' && campo.find_first_not_of(" \t") == std::string::npos) {
            campo.clear();
            enComillas = true;
            lineaComillas = linea;
        } else {
            campo += c;
        }
    }
    if (enComillas) throw ECsv(lineaComillas, Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "Comillas sin cerrar")));
    if (!campo.empty() || !fila.campos.empty()) cerrarFila();
    return tabla;
}

}  // namespace ovira
