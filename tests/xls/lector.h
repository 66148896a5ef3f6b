#pragma once
// Reads written files back with the independent readers: xlrd through
// leer_xls.py, and gnumeric's ssconvert.

#include <map>
#include <string>
#include <vector>

namespace ovira::test {

struct CeldaLeida {
    std::string tipo;          // "texto", "numero", "vacia"
    std::string valor;
    std::string formato;
    std::string fuente;
    int alto = 0;              // twips
    bool negrita = false;
    std::string colorFuente;   // "#RRGGBB" or "auto"
    std::string relleno;       // "#RRGGBB" or "-"
    int horizontal = 0;        // 0 general, 1 left, 2 centre, 3 right
    int vertical = 0;          // 0 top, 1 centre, 2 bottom
    bool ajuste = false;
    bool encoger = false;      // shrink to fit
};

struct LibroLeido {
    std::vector<std::string> hojas;
    std::vector<bool> mostradas;                         // selected and shown
    std::map<std::string, CeldaLeida> celdas;            // "1!B3"
    std::vector<std::string> combinadas;                 // "1!B1:F1"
    std::map<std::string, int> anchos;                   // "1!B"
    std::map<std::string, std::pair<int, bool>> altos;   // "1!3": twips, set by hand
    std::vector<std::string> otras;                      // anything else the reader said

    // The cell, or a failed expectation and an empty cell.
    const CeldaLeida& Celda(int hoja, const std::string& a1) const;
};

// Full read with formatting.
LibroLeido LeerConXlrd(const std::string& ruta);

// Values only: "1!A1" -> "texto\t..." / "numero\t...".
std::map<std::string, std::string> ValoresConXlrd(const std::string& ruta, std::vector<std::string>* otras);

// Streams of a compound file: name -> (size, checksum).
std::map<std::string, std::pair<long long, unsigned long long>> StreamsConXlrd(const std::string& ruta,
                                                                               std::vector<std::string>* otras);

// Converts every sheet to text with ssconvert, values as their number format
// shows them, fields separated by ";" and never quoted; returns the texts in
// sheet order and everything ssconvert printed.
struct ConversionCsv {
    int codigo = -1;
    std::string mensajes;
    std::vector<std::string> hojas;
};
ConversionCsv ConvertirConSsconvert(const std::string& ruta, const std::string& carpeta);

// How each sheet prints, as gnumeric reads the file (ssconvert saves it in
// gnumeric's own format, which leer_xls.py reads).
struct PaginaLeida {
    std::string nombre;
    std::string orientacion;   // "portrait" or "landscape"
    std::string escala;        // "size_fit" or "percentage"
    std::string paginasAncho, paginasAlto, zoom;   // "-" when not given
    double superior = 0, inferior = 0, izquierdo = 0, derecho = 0, encabezado = 0, pie = 0;   // points
    bool centrada = false;
    std::string titulos;       // repeated rows, "Hoja!$A$11:$IV$12", or "-"
    std::string papel;         // "iso_a4", ...
};
struct ImpresionLeida {
    int codigo = -1;
    std::string mensajes;      // what ssconvert said
    std::vector<PaginaLeida> hojas;
};
ImpresionLeida ImpresionConSsconvert(const std::string& ruta, const std::string& carpeta);

// Prints each named sheet to a PDF file of its own with ssconvert and counts
// its pages with pdfinfo; -1 for a sheet whose PDF could not be read.
struct PaginasPdf {
    int codigo = -1;
    std::string mensajes;
    std::vector<int> paginas;  // by sheet
};
PaginasPdf PaginasConSsconvert(const std::string& ruta, const std::string& carpeta,
                               const std::vector<std::string>& hojas);

}  // namespace ovira::test
