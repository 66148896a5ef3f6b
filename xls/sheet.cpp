/*
 * Keeps a worksheet as rows of cells that grow on demand, a map of column widths and a list of
 * merged areas, and serializes them into the sheet's record stream. Cells are reached through
 * Celda, which extends the row and cell vectors as needed. Widths and heights are stored already
 * in the file's units. AjustarAlto reads styles and texts to raise a row for wrapped text.
 * Escribir writes settings, page setup, column widths, dimensions, rows in blocks of 32, the
 * window and merged areas, in that order.
 */
#include "xls/sheet.h"

#include "xls/sst.h"
#include "xls/styles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ovira::xls {

namespace {

// In twips; a row is written with this height unless it was set by hand or a larger font asks for
// more.
constexpr int kAltoFilaPorDefecto = 300;   // 15 pt, the standard font's row
// Each group of up to 32 ROW records is followed by the cells of those rows.
constexpr int kFilasPorBloque = 32;

// Areas are inclusive on both ends, so two areas that share only one cell overlap.
bool SeSolapan(const TArea& a, const TArea& b)
{
    return a.fila1 <= b.fila2 && b.fila1 <= a.fila2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

}  // namespace

TCelda& TSheetData::Celda(int fila, int columna)
{
    // Growing the vectors means that merely reaching a cell creates it; a cell created this way is
    // not written until it gets a value or a style.
    if (fila >= int(filas_.size())) filas_.resize(fila + 1);
    auto& celdas = filas_[fila].celdas;
    if (columna >= int(celdas.size())) celdas.resize(columna + 1);
    return celdas[columna];
}

void TSheetData::AnchoColumna(int columna, double caracteres)
{
    if (!(caracteres >= 0 && caracteres <= 255))
        throw std::out_of_range("El ancho de columna debe estar entre 0 y 255 caracteres.");
    // The file keeps the width with the cell's padding of 5 pixels, in 1/256
    // of the digit width (7 pixels in the standard font), as spreadsheets do:
    // 8.43 characters are stored as 2340.
    const double ancho = caracteres == 0 ? 0 : std::trunc((caracteres * 7 + 5) / 7 * 256);
    // Ancho subtracts the padding again on reading; truncation loses a little, so 10 characters
    // store 2742 and read back as about 9.997.
    anchos_[columna] = static_cast<std::uint16_t>(std::min(ancho, 65535.0));
}

void TSheetData::AltoFila(int fila, double puntos)
{
    if (!(puntos >= 0 && puntos <= 409))
        throw std::out_of_range("El alto de fila debe estar entre 0 y 409 puntos.");
    if (fila >= int(filas_.size())) filas_.resize(fila + 1);
    // 12.75 points become 255 twips; any value, even 0, marks the row as set by hand.
    filas_[fila].alto = static_cast<int>(std::lround(puntos * 20));
}

double TSheetData::Ancho(int columna) const
{
    const auto it = anchos_.find(columna);
    // A column never set reads as the default stored width, 61/7 × 256 ≈ 2230.9, which gives
    // exactly 8 characters once the padding is removed; a zero width gives 0 rather than a
    // negative value.
    const double guardado = it == anchos_.end() ? (8 * 7 + 5) / 7.0 * 256 : it->second;
    return std::max(0.0, guardado / 256 - 5 / 7.0);
}

namespace {

// Lines that a text takes in a column of `ancho` characters when its
// characters are `factor` digits wide, wrapping at spaces.
int LineasDe(const std::u16string& texto, double ancho, double factor)
{
    // At least one character per line, so a very narrow column or a large font still gives a
    // finite count.
    const double cabe = std::max(1.0, ancho / factor);   // characters per line
    int lineas = 0;
    std::size_t inicio = 0;
    // Looping while inicio <= size gives an empty text one line, and a text ending in a newline an
    // extra empty line.
    while (inicio <= texto.size()) {   // paragraphs
        std::size_t fin = texto.find(u'\n', inicio);
        if (fin == std::u16string::npos) fin = texto.size();
        int enParrafo = 1;
        double usado = 0;
        std::size_t i = inicio;
        while (i < fin) {
            std::size_t j = texto.find(u' ', i);
            if (j == std::u16string::npos || j > fin) j = fin;
            const double palabra = double(j - i);
            // A word that does not fit after a space starts a new line. With 10 per line, "hello
            // world foo" puts "hello" (5) on one line, breaks at 5 + 1 + 5 = 11, then fits "foo"
            // as 5 + 1 + 3 = 9: two lines.
            if (usado > 0 && usado + 1 + palabra > cabe) {
                ++enParrafo;
                usado = 0;
            }
            if (usado > 0) usado += 1;
            usado += palabra;
            // With 10 per line, a 25-character word leaves 15, then 5, adding two lines.
            while (usado > cabe) {   // a word longer than the line breaks anywhere
                ++enParrafo;
                usado -= cabe;
            }
            i = j + 1;
        }
        lineas += enParrafo;
        inicio = fin + 1;
    }
    return std::max(lineas, 1);
}

}  // namespace

void TSheetData::AjustarAlto(int fila, const TStyleTable& estilos, const TTextosCelda& textos)
{
    // Rows never created have no cells to fit, so they are left alone.
    if (fila < 0 || fila >= int(filas_.size())) return;
    TFila& f = filas_[fila];
    int necesario = 0;   // twips
    for (int c = 0; c < int(f.celdas.size()); ++c) {
        const TCelda& celda = f.celdas[c];
        const TCellStyle& e = estilos.Estilo(celda.estilo);
        // Only texts in styles that wrap are measured; numbers and one-line texts do not change
        // the height.
        if (celda.tipo != TCelda::kTexto || !e.ajustar) continue;
        double ancho = Ancho(c);
        bool dentro = false;   // covered by an area that does not start here, or spans rows
        for (const TArea& a : combinadas_) {
            if (fila < a.fila1 || fila > a.fila2 || c < a.col1 || c > a.col2) continue;
            // An area spanning rows, or one starting left of this cell, makes the cell skipped; a
            // one-row area starting here widens the cell by each further column plus 5/7 of
            // padding.
            if (a.fila1 != a.fila2 || a.col1 != c) dentro = true;
            else for (int k = a.col1 + 1; k <= a.col2; ++k) ancho += Ancho(k) + 5 / 7.0;
        }
        if (dentro) continue;
        const double puntos = e.alto / 20.0;
        // A character is taken as the font size over 11 digit widths, 10% wider in bold: 22 points
        // bold gives 2.2.
        const double factor = puntos / 11.0 * (e.negrita ? 1.1 : 1.0);
        const int lineas = LineasDe(textos.Texto(celda.texto), ancho, factor);
        // Each line takes 1.25 times the font size, plus 3 points in all, in twips: two lines at
        // 11 points need (2 × 11 × 1.25 + 3) × 20 = 610.
        necesario = std::max(necesario, static_cast<int>(std::lround((lineas * puntos * 1.25 + 3) * 20)));
    }
    // A row without a height of its own is compared with the 300-twip standard; the result is
    // capped at 409 points and from then on counts as set by hand.
    if (necesario > (f.alto >= 0 ? f.alto : kAltoFilaPorDefecto)) f.alto = std::min(necesario, 409 * 20);
}

void TSheetData::Combinar(const TArea& area)
{
    // Removing overlaps first means the newest area wins and the list never holds two areas that
    // overlap.
    std::erase_if(combinadas_, [&](const TArea& a) { return SeSolapan(a, area); });
    combinadas_.push_back(area);
}

void TSheetData::EscribirPagina(TBiffStream& s) const
{
    s.Cerrar(s.Abrir(id::kHeader));   // no header or footer text
    s.Cerrar(s.Abrir(id::kFooter));
    TValor16{id::kHCenter, pagina.centrarHorizontal ? std::uint16_t(1) : std::uint16_t(0)}.Escribir(s);
    TValor16{id::kVCenter, 0}.Escribir(s);
    TValorF64{id::kLeftMargin, pagina.izquierdo}.Escribir(s);
    TValorF64{id::kRightMargin, pagina.derecho}.Escribir(s);
    TValorF64{id::kTopMargin, pagina.superior}.Escribir(s);
    TValorF64{id::kBottomMargin, pagina.inferior}.Escribir(s);
    TSetup{pagina.papel,
           static_cast<std::uint16_t>(pagina.zoom),
           static_cast<std::uint16_t>(pagina.paginasAncho),
           static_cast<std::uint16_t>(pagina.paginasAlto),
           pagina.horizontal,
           pagina.encabezado,
           pagina.pie}
        .Escribir(s);
}

void TSheetData::Escribir(TBiffStream& s, const TStyleTable& estilos, const TStyleRecords& xfs,
                          const TSst& sst, bool activa) const
{
    TBof{kBofHoja}.Escribir(s);
    TValor16{id::kCalcMode, 1}.Escribir(s);
    TValor16{id::kCalcCount, 100}.Escribir(s);
    TValor16{id::kRefMode, 1}.Escribir(s);
    TValor16{id::kIteration, 0}.Escribir(s);
    {
        const auto m = s.Abrir(id::kDelta);
        s.b.F64(0.001);
        s.Cerrar(m);
    }
    TValor16{id::kSaveRecalc, 1}.Escribir(s);
    TValor16{id::kPrintHeaders, 0}.Escribir(s);
    TValor16{id::kPrintGridlines, 0}.Escribir(s);
    TValor16{id::kGridSet, 1}.Escribir(s);
    {
        const auto m = s.Abrir(id::kGuts);
        s.b.Zeros(8);
        s.Cerrar(m);
    }
    {
        const auto m = s.Abrir(id::kDefaultRowHeight);
        s.b.U16(0);
        s.b.U16(kAltoFilaPorDefecto);
        s.Cerrar(m);
    }
    // Bit 8 of WSBOOL tells the printer to fit the sheet to pages.
    TValor16{id::kWsBool, static_cast<std::uint16_t>(0x04C1 | (pagina.ajustar ? 0x0100 : 0))}.Escribir(s);
    EscribirPagina(s);
    TValor16{id::kDefColWidth, 8}.Escribir(s);
    // One COLINFO per column whose width was set, in column order from the map; the last flag is
    // set only for a zero width.
    for (const auto& [col, ancho] : anchos_)
        TColInfo{std::uint16_t(col), std::uint16_t(col), ancho, ancho == 0}.Escribir(s);

    // Extent of the written cells.
    int primeraFila = -1, ultimaFila = -1, primeraCol = kColumnas, ultimaCol = -1;
    // PorCelda goes row by row, so the first row seen is the smallest and the last one the
    // largest, while columns need a min and a max across all rows.
    PorCelda([&](int r, int c, const TCelda&) {
        if (primeraFila < 0) primeraFila = r;
        ultimaFila = r;
        primeraCol = std::min(primeraCol, c);
        ultimaCol = std::max(ultimaCol, c);
    });
    // With no written cell the extent is all zeros; otherwise the last row and column are stored
    // one past the end: cells A1 and C5 give rows 0 to 5 and columns 0 to 3.
    if (primeraFila < 0) TDimensions{0, 0, 0, 0}.Escribir(s);
    else TDimensions{std::uint32_t(primeraFila), std::uint32_t(ultimaFila + 1), std::uint16_t(primeraCol),
                     std::uint16_t(ultimaCol + 1)}.Escribir(s);

    // Rows in blocks of 32: the ROW records, then the block's cells.
    for (int bloque = 0; bloque < int(filas_.size()); bloque += kFilasPorBloque) {
        const int fin = std::min<int>(bloque + kFilasPorBloque, int(filas_.size()));
        for (int r = bloque; r < fin; ++r) {
            const TFila& fila = filas_[r];
            int primera = -1, ultima = -1, fuenteMayor = 0;
            for (int c = 0; c < int(fila.celdas.size()); ++c) {
                if (!fila.celdas[c].Escrita()) continue;
                if (primera < 0) primera = c;
                ultima = c;
                fuenteMayor = std::max<int>(fuenteMayor, estilos.Estilo(fila.celdas[c].estilo).alto);
            }
            // A row is skipped only without written cells and without a height set by hand.
            // Otherwise its height is the set one or, from its largest font in twips, (f × 300 +
            // 110) / 220 with 300 as the floor: 220 gives 300, 440 gives 600.
            if (primera < 0 && fila.alto < 0) continue;
            // A row without a height of its own grows with its largest font.
            const int alto = fila.alto >= 0 ? fila.alto
                                            : std::max(kAltoFilaPorDefecto, (fuenteMayor * 300 + 110) / 220);
            // A row holding only a height gets the empty column span 0 to 0; the last field flags
            // a height set by hand.
            TRow{std::uint16_t(r), std::uint16_t(primera < 0 ? 0 : primera),
                 std::uint16_t(primera < 0 ? 0 : ultima + 1), std::uint16_t(alto), fila.alto >= 0}
                .Escribir(s);
        }
        for (int r = bloque; r < fin; ++r) {
            const auto& celdas = filas_[r].celdas;
            for (int c = 0; c < int(celdas.size()); ++c) {
                const TCelda& celda = celdas[c];
                if (!celda.Escrita()) continue;
                // Style ids are translated to the record indexes built for this stream.
                const std::uint16_t xf = xfs.Xf(celda.estilo);
                switch (celda.tipo) {
                case TCelda::kNumero: EscribirNumero(s, std::uint16_t(r), std::uint16_t(c), xf, celda.numero); break;
                case TCelda::kTexto:
                    EscribirLabelSst(s, std::uint16_t(r), std::uint16_t(c), xf, sst.IndiceDe(celda.texto));
                    break;
                // A cell reaching this branch is empty but styled, so it is written as a blank
                // that carries its format.
                default: EscribirBlank(s, std::uint16_t(r), std::uint16_t(c), xf); break;
                }
            }
        }
    }

    TWindow2{activa}.Escribir(s);
    // The merged-areas record is written only when there is at least one area.
    if (!combinadas_.empty()) TMergedCells{combinadas_}.Escribir(s);
    TEof{}.Escribir(s);
}

}  // namespace ovira::xls
