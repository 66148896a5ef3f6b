/*
 * Runs outside readers as shell commands and turns what they print into the structures the tests
 * compare. Each command is built from single-quoted pieces and run through popen with stderr
 * merged into stdout, and its whole output is collected. The Python reader prints one
 * tab-separated line per item, tagged by its first field. LeerLineas splits and unescapes those
 * lines, and the public functions map each tag's fields by position into LibroLeido, value maps,
 * stream maps or PaginaLeida. The ssconvert functions write files into a folder the caller gives
 * and read them back, so that folder should hold nothing from an earlier call.
 */
#include "tests/xls/lector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace ovira::test {

namespace {

struct Resultado {
    int codigo;
    std::string salida;
};

// Gives the exit status only when the command ended normally; a failed popen or a command ended by
// a signal gives -1. Output is read in 64 KiB chunks until EOF before pclose waits, so a command
// that writes more than the pipe holds can still finish.
Resultado Ejecutar(const std::string& comando)
{
    Resultado r{-1, {}};
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return r;
    char buf[65536];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.salida.append(buf, n);
    const int estado = pclose(p);
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}

// Quotes for a POSIX shell: each embedded quote becomes '\'' (close, escaped quote, reopen), so
// it's becomes 'it'\''s', and nothing inside is expanded by the shell.
std::string Citar(const std::string& s)
{
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "'\\''";
        else r += c;
    }
    return r + "'";
}

std::string Desescapar(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            r += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

// Splits on every tab and keeps empty fields, so "a\t\tb" gives three fields with an empty middle
// one. When no tab remains, tab - inicio is huge and substr takes the rest of the line. Unescaping
// comes after splitting, so an escaped tab stays inside its field.
std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> campos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t tab = linea.find('\t', inicio);
        campos.push_back(Desescapar(linea.substr(inicio, tab - inicio)));
        if (tab == std::string::npos) break;
        inicio = tab + 1;
    }
    return campos;
}

std::vector<std::vector<std::string>> LeerLineas(const std::string& argumentos, std::vector<std::string>* otras)
{
    // The interpreter and script paths come from build-time macros. Merging stderr puts the
    // reader's warnings among its lines, where, having no known tag, they end up in otras.
    const Resultado r = Ejecutar(std::string(Citar(OVIRA_PYTHON3)) + " " + Citar(OVIRA_LEER_XLS) + " " +
                                 argumentos + " 2>&1");
    // A nonzero exit is a non-fatal failure that shows the first 4000 characters of output, and
    // parsing still goes on over whatever was printed.
    EXPECT_EQ(r.codigo, 0) << r.salida.substr(0, 4000);
    std::vector<std::vector<std::string>> lineas;
    std::istringstream in(r.salida);
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.empty()) continue;
        auto campos = Campos(linea);
        // Safe to index: a non-empty line always yields at least one field.
        const std::string& tag = campos[0];
        // Only these eight tags are data. Any other line is kept raw, escapes included, in otras
        // when the caller passed one; tests use this to check that the reader said nothing
        // unexpected.
        if (tag == "hoja" || tag == "celda" || tag == "combinada" || tag == "ancho" || tag == "alto" ||
            tag == "valor" || tag == "stream" || tag == "pagina")
            lineas.push_back(std::move(campos));
        else if (otras)
            otras->push_back(linea);
    }
    return lineas;
}

}  // namespace

// Keys are the sheet number, '!' and the A1 reference, as in "1!B3". A missing cell records a
// non-fatal failure and returns one shared default cell, so the test keeps running and the caller
// still gets a valid reference.
const CeldaLeida& LibroLeido::Celda(int hoja, const std::string& a1) const
{
    static const CeldaLeida vacia;
    const auto it = celdas.find(std::to_string(hoja) + "!" + a1);
    if (it == celdas.end()) {
        ADD_FAILURE() << "la celda " << hoja << "!" << a1 << " no se leyó";
        return vacia;
    }
    return it->second;
}

LibroLeido LeerConXlrd(const std::string& ruta)
{
    LibroLeido libro;
    // at() throws on a line with too few fields and stoi throws on a non-number, so malformed
    // output fails the test rather than filling in defaults.
    for (const auto& c : LeerLineas(Citar(ruta), &libro.otras)) {
        if (c[0] == "hoja") {
            libro.hojas.push_back(c.at(2));
            libro.mostradas.push_back(c.at(3) == "1");
        } else if (c[0] == "celda") {
            CeldaLeida x;
            x.tipo = c.at(3);
            x.valor = c.at(4);
            x.formato = c.at(5);
            x.fuente = c.at(6);
            x.alto = std::stoi(c.at(7));
            x.negrita = c.at(8) == "1";
            x.colorFuente = c.at(9);
            x.relleno = c.at(10);
            x.horizontal = std::stoi(c.at(11));
            x.vertical = std::stoi(c.at(12));
            x.ajuste = c.at(13) == "1";
            // The fifteenth field is optional; without it encoger stays false. A cell printed
            // twice keeps its later line.
            x.encoger = c.size() > 14 && c[14] == "1";
            libro.celdas[c[1] + "!" + c[2]] = x;
        } else if (c[0] == "combinada") {
            libro.combinadas.push_back(c.at(1) + "!" + c.at(2));
        } else if (c[0] == "ancho") {
            libro.anchos[c.at(1) + "!" + c.at(2)] = std::stoi(c.at(3));
        } else if (c[0] == "alto") {
            libro.altos[c.at(1) + "!" + c.at(2)] = {std::stoi(c.at(3)), c.at(4) == "1"};
        }
    }
    return libro;
}

std::map<std::string, std::string> ValoresConXlrd(const std::string& ruta, std::vector<std::string>* otras)
{
    std::map<std::string, std::string> valores;
    // Values become "type<TAB>text". Sheet names go under "hoja N" keys, which cannot clash with
    // cell keys because those always contain '!'.
    for (const auto& c : LeerLineas("--valores " + Citar(ruta), otras))
        if (c[0] == "valor") valores[c.at(1) + "!" + c.at(2)] = c.at(3) + "\t" + c.at(4);
        else if (c[0] == "hoja") valores["hoja " + c.at(1)] = c.at(2);
    return valores;
}

std::map<std::string, std::pair<long long, unsigned long long>> StreamsConXlrd(const std::string& ruta,
                                                                               std::vector<std::string>* otras)
{
    std::map<std::string, std::pair<long long, unsigned long long>> streams;
    for (const auto& c : LeerLineas("--cfb " + Citar(ruta), otras))
        if (c[0] == "stream") streams[c.at(1)] = {std::stoll(c.at(2)), std::stoull(c.at(3))};
    return streams;
}

ConversionCsv ConvertirConSsconvert(const std::string& ruta, const std::string& carpeta)
{
    ConversionCsv r;
    // With -S, ssconvert writes one file per sheet and replaces %n with the sheet number.
    // format=preserve writes values as their number format shows them.
    const std::string patron = carpeta + "/hoja_%n.csv";
    const Resultado e = Ejecutar(std::string(Citar(OVIRA_SSCONVERT)) +
                                 " --export-type=Gnumeric_stf:stf_assistant"
                                 " -O 'format=preserve quoting-mode=never separator=;' -S " + Citar(ruta) + " " +
                                 Citar(patron) + " 2>&1");
    r.codigo = e.codigo;
    r.mensajes = e.salida;
    // Collects files from index 0 up to the first one missing, so a gap ends the list. It runs
    // even when ssconvert failed, and reads in binary so the bytes stay as written.
    for (int n = 0;; ++n) {
        const std::string csv = carpeta + "/hoja_" + std::to_string(n) + ".csv";
        if (!std::filesystem::exists(csv)) break;
        std::ifstream in(csv, std::ios::binary);
        std::ostringstream texto;
        texto << in.rdbuf();
        r.hojas.push_back(texto.str());
    }
    return r;
}

ImpresionLeida ImpresionConSsconvert(const std::string& ruta, const std::string& carpeta)
{
    ImpresionLeida r;
    const std::string gnumeric = carpeta + "/libro.gnumeric";
    // The workbook is first resaved in gnumeric's XML format, which the reader then parses. On
    // failure the function returns with hojas empty.
    const Resultado e = Ejecutar(std::string(Citar(OVIRA_SSCONVERT)) + " --export-type=Gnumeric_XmlIO:sax " +
                                 Citar(ruta) + " " + Citar(gnumeric) + " 2>&1");
    r.codigo = e.codigo;
    r.mensajes = e.salida;
    if (e.codigo != 0) return r;
    // Only pagina lines are used; other output is dropped, since no otras vector is passed.
    for (const auto& c : LeerLineas("--gnumeric " + Citar(gnumeric), nullptr)) {
        if (c[0] != "pagina") continue;
        PaginaLeida p;
        p.nombre = c.at(2);
        p.orientacion = c.at(3);
        p.escala = c.at(4);
        p.paginasAncho = c.at(5);
        p.paginasAlto = c.at(6);
        p.zoom = c.at(7);
        // Fields 8 to 13 fill the margins in this order; a "-" field becomes -1.
        double* margenes[] = {&p.superior, &p.inferior, &p.izquierdo, &p.derecho, &p.encabezado, &p.pie};
        for (int i = 0; i < 6; ++i) *margenes[i] = c.at(8 + i) == "-" ? -1 : std::stod(c.at(8 + i));
        p.centrada = c.at(14) == "1";
        p.titulos = c.at(15);
        p.papel = c.at(16);
        r.hojas.push_back(p);
    }
    return r;
}

PaginasPdf PaginasConSsconvert(const std::string& ruta, const std::string& carpeta,
                               const std::vector<std::string>& hojas)
{
    PaginasPdf r;
    // Starts at 0 and afterwards holds the last nonzero exit code of any sheet's run. Messages
    // from every run are concatenated.
    r.codigo = 0;
    // One sheet at a time, so that each one's pages can be counted.
    for (std::size_t n = 0; n < hojas.size(); ++n) {
        const std::string pdf = carpeta + "/hoja_" + std::to_string(n) + ".pdf";
        const Resultado e = Ejecutar(std::string(Citar(OVIRA_SSCONVERT)) +
                                     " --export-type=Gnumeric_pdf:pdf_assistant -O " +
                                     Citar("sheet=" + hojas[n]) + " " + Citar(ruta) + " " + Citar(pdf) +
                                     " 2>&1");
        r.mensajes += e.salida;
        if (e.codigo != 0) r.codigo = e.codigo;
        // Reads the count from pdfinfo's "Pages:" line; stoi skips the spaces after the colon. A
        // PDF that was not written or cannot be read leaves -1, so paginas still has one entry per
        // requested sheet.
        const Resultado info = Ejecutar("pdfinfo " + Citar(pdf) + " 2>&1");
        int paginas = -1;
        std::istringstream in(info.salida);
        std::string linea;
        while (std::getline(in, linea))
            if (linea.rfind("Pages:", 0) == 0) paginas = std::stoi(linea.substr(6));
        r.paginas.push_back(paginas);
    }
    return r;
}

}  // namespace ovira::test
