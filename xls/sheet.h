#pragma once
// One worksheet: its cells (numbers, texts, styled blanks), column widths,
// row heights and merged areas, and the sheet substream written from them.

#include "xls/biff_records.h"
#include "xls/page_setup.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ovira::xls {

class TSst;
class TTextosCelda;
class TStyleRecords;
class TStyleTable;

struct TCelda {
    enum : std::uint8_t { kVacia, kNumero, kTexto };
    double numero = 0;
    std::uint32_t texto = 0;    // text id
    std::uint32_t estilo = 0;   // style id
    std::uint8_t tipo = kVacia;

    // Whether the cell has to be written (a value or a style of its own).
    bool Escrita() const { return tipo != kVacia || estilo != 0; }
};

class TSheetData {
public:
    static constexpr int kFilas = 65536;
    static constexpr int kColumnas = 256;

    TSheetData(std::string nombre, std::u16string nombre16)
        : nombre(std::move(nombre)), nombre16(std::move(nombre16)) {}

    // 0-based; the row grows to hold the cell.
    TCelda& Celda(int fila, int columna);

    // Width in characters of the digit "0" of the standard font (0 to 255),
    // height in points (0 to 409).
    void AnchoColumna(int columna, double caracteres);
    void AltoFila(int fila, double puntos);

    // Makes the row tall enough for the lines of its wrapped texts, as far as
    // the widths of their columns (or of their merged areas) let one tell;
    // never lowers it. Texts are measured by an average character as wide
    // as the font's digit, a little wider in bold.
    void AjustarAlto(int fila, const TStyleTable& estilos, const TTextosCelda& textos);

    // Replaces any merged area that overlaps the new one.
    void Combinar(const TArea& area);

    // Visits every cell that has to be written, by row and column.
    template <class F>
    void PorCelda(F&& f) const
    {
        for (std::size_t r = 0; r < filas_.size(); ++r)
            for (std::size_t c = 0; c < filas_[r].celdas.size(); ++c)
                if (filas_[r].celdas[c].Escrita()) f(int(r), int(c), filas_[r].celdas[c]);
    }

    void Escribir(TBiffStream& s, const TStyleTable& estilos, const TStyleRecords& xfs, const TSst& sst,
                  bool activa) const;

    // For the API's checks and the tests' expectations.
    const std::vector<TArea>& Combinadas() const { return combinadas_; }

    TPageSetupData pagina;
    std::string nombre;        // as given, UTF-8
    std::u16string nombre16;   // as stored

private:
    // HEADER to SETUP: how the sheet prints.
    void EscribirPagina(TBiffStream& s) const;

    // Width of column c in characters, without the cell's padding.
    double Ancho(int columna) const;

    struct TFila {
        std::vector<TCelda> celdas;
        int alto = -1;          // twips; -1 when not set by hand
    };
    std::vector<TFila> filas_;
    std::map<int, std::uint16_t> anchos_;   // 1/256 of a character, by column
    std::vector<TArea> combinadas_;
};

}  // namespace ovira::xls
