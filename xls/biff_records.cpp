#include "xls/biff_records.h"

#include <bit>
#include <cmath>

namespace ovira::xls {

void TBof::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kBof);
    s.b.U16(0x0600);   // BIFF8
    s.b.U16(tipo);
    s.b.U16(0x0DBB);   // build
    s.b.U16(0x07CC);   // year
    s.b.U32(0);        // file history
    s.b.U32(0x06);     // lowest version that can read all records
    s.Cerrar(m);
}

void TEof::Escribir(TBiffStream& s) const
{
    s.Cerrar(s.Abrir(id::kEof));
}

void TValor16::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id);
    s.b.U16(valor);
    s.Cerrar(m);
}

void TWindow1::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kWindow1);
    s.b.U16(0x0168);   // position and size of the workbook window, in twips
    s.b.U16(0x001E);
    s.b.U16(0x3A5C);
    s.b.U16(0x23BE);
    s.b.U16(0x0038);   // scroll bars and sheet tabs shown
    s.b.U16(0);        // active sheet: the first
    s.b.U16(0);        // first tab shown
    s.b.U16(1);        // selected sheets
    s.b.U16(0x0258);   // tab bar width ratio
    s.Cerrar(m);
}

void TFont::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kFont);
    s.b.U16(alto);
    s.b.U16(negrita ? 1 : 0);   // bit 0 repeats the weight; not italic, not struck out
    s.b.U16(color);
    s.b.U16(negrita ? 700 : 400);
    s.b.U16(0);        // no super/subscript
    s.b.U8(0);         // no underline
    s.b.U8(2);         // family: swiss
    s.b.U8(0);         // character set: ANSI
    s.b.U8(0);
    s.TextoCorto(nombre);
    s.Cerrar(m);
}

void TFormat::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kFormat);
    s.b.U16(indice);
    s.TextoLargo(codigo);
    s.Cerrar(m);
}

void TXf::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kXf);
    s.b.U16(fuente);
    s.b.U16(formato);
    // Locked; a style XF has no parent (0xFFF), a cell XF descends from Normal.
    s.b.U16(estilo ? 0xFFF5 : 0x0001);
    s.b.U8(static_cast<std::uint8_t>((horizontal & 7) | (ajustar ? 0x08 : 0) | ((vertical & 7) << 4)));
    s.b.U8(0);          // no rotation
    s.b.U8(0);          // no indent
    s.b.U8(atributos);
    s.b.U32(0);         // no borders
    s.b.U32(relleno ? (1u << 26) : 0u);   // fill pattern in bits 26-31
    s.b.U16(static_cast<std::uint16_t>((relleno ? colorRelleno : 0x40) | (0x41 << 7)));
    s.Cerrar(m);
}

void TStyleNormal::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kStyle);
    s.b.U16(0x8000);   // built-in style on XF 0
    s.b.U8(0);         // "Normal"
    s.b.U8(0xFF);
    s.Cerrar(m);
}

void TPaletteRecord::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kPalette);
    s.b.U16(static_cast<std::uint16_t>(colores.size()));
    for (std::uint32_t c : colores) {
        s.b.U8(static_cast<std::uint8_t>(c >> 16));
        s.b.U8(static_cast<std::uint8_t>(c >> 8));
        s.b.U8(static_cast<std::uint8_t>(c));
        s.b.U8(0);
    }
    s.Cerrar(m);
}

std::size_t TBoundSheet::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kBoundSheet);
    const std::size_t posicion = s.b.size();
    s.b.U32(0);        // patched later
    s.b.U8(0);         // visible
    s.b.U8(0);         // worksheet
    s.TextoCorto(nombre);
    s.Cerrar(m);
    return posicion;
}

void TDimensions::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kDimensions);
    s.b.U32(primeraFila);
    s.b.U32(filaFin);
    s.b.U16(primeraColumna);
    s.b.U16(columnaFin);
    s.b.U16(0);
    s.Cerrar(m);
}

void TColInfo::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kColInfo);
    s.b.U16(primera);
    s.b.U16(ultima);
    s.b.U16(ancho);
    s.b.U16(15);                 // default cell XF
    s.b.U16(oculta ? 1 : 0);
    s.b.U16(0);
    s.Cerrar(m);
}

void TRow::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kRow);
    s.b.U16(fila);
    s.b.U16(primeraColumna);
    s.b.U16(columnaFin);
    s.b.U16(alto);
    s.b.U16(0);
    s.b.U16(0);
    // Bit 8 is always set; bit 6 marks a height set by hand. XF 15 above.
    s.b.U16(static_cast<std::uint16_t>(0x0100 | (altoPropio ? 0x0040 : 0)));
    s.b.U16(15);
    s.Cerrar(m);
}

void TWindow2::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kWindow2);
    // Grid, headers, zeros, default grid colour, outline symbols; the active
    // sheet is also selected and shown.
    s.b.U16(static_cast<std::uint16_t>(0x00B6 | (activa ? 0x0600 : 0)));
    s.b.U16(0);        // top row
    s.b.U16(0);        // left column
    s.b.U32(0x40);     // grid colour: automatic
    s.b.U16(0);
    s.b.U16(0);
    s.b.U32(0);
    s.Cerrar(m);
}

void TMergedCells::Escribir(TBiffStream& s) const
{
    constexpr std::size_t kPorRegistro = 1026;
    for (std::size_t i = 0; i < areas.size(); i += kPorRegistro) {
        const std::size_t n = std::min(kPorRegistro, areas.size() - i);
        const auto m = s.Abrir(id::kMergedCells);
        s.b.U16(static_cast<std::uint16_t>(n));
        for (std::size_t k = i; k < i + n; ++k) {
            s.b.U16(static_cast<std::uint16_t>(areas[k].fila1));
            s.b.U16(static_cast<std::uint16_t>(areas[k].fila2));
            s.b.U16(static_cast<std::uint16_t>(areas[k].col1));
            s.b.U16(static_cast<std::uint16_t>(areas[k].col2));
        }
        s.Cerrar(m);
    }
}

void TValorF64::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id);
    s.b.F64(valor);
    s.Cerrar(m);
}

void TSetup::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kSetup);
    s.b.U16(papel);
    s.b.U16(zoom);
    s.b.U16(1);                  // first page number
    s.b.U16(paginasAncho);
    s.b.U16(paginasAlto);
    // Pages down, then over; bit 1 portrait. Paper, zoom and orientation are
    // all given (fNoPls and fNoOrient clear).
    s.b.U16(horizontal ? 0x0000 : 0x0002);
    s.b.U16(600);                // print resolution, dots per inch
    s.b.U16(600);
    s.b.F64(encabezado);
    s.b.F64(pie);
    s.b.U16(1);                  // copies
    s.Cerrar(m);
}

void TSupBookPropio::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kSupBook);
    s.b.U16(hojas);
    s.b.U16(0x0401);             // this workbook
    s.Cerrar(m);
}

void TExternSheet::Escribir(TBiffStream& s) const
{
    const auto m = s.Abrir(id::kExternSheet);
    s.b.U16(hojas);
    for (std::uint16_t i = 0; i < hojas; ++i) {
        s.b.U16(0);              // the SUPBOOK above
        s.b.U16(i);
        s.b.U16(i);
    }
    s.Cerrar(m);
}

void TNameTitulos::Escribir(TBiffStream& s) const
{
    constexpr std::uint8_t kPrintTitles = 0x07;
    const auto m = s.Abrir(id::kName);
    s.b.U16(0x0020);             // built-in name
    s.b.U8(0);                   // no keyboard shortcut
    s.b.U8(1);                   // the name is one character, its built-in code
    s.b.U16(11);                 // formula size: one tArea3d
    s.b.U16(0);
    s.b.U16(static_cast<std::uint16_t>(hoja + 1));   // local to that sheet, 1-based
    s.b.U8(0);                   // no menu, description, help or status texts
    s.b.U8(0);
    s.b.U8(0);
    s.b.U8(0);
    s.b.U8(0);                   // the name's characters are compressed
    s.b.U8(kPrintTitles);
    s.b.U8(0x3B);                // tArea3d: reference entry, rows, columns
    s.b.U16(hoja);
    s.b.U16(fila1);
    s.b.U16(fila2);
    s.b.U16(0);                  // columns A to IV, absolute
    s.b.U16(0x00FF);
    s.Cerrar(m);
}

bool CodificarRk(double v, std::uint32_t& rk)
{
    // An integer in 30 bits.
    if (v == std::floor(v) && v >= -536870912.0 && v < 536870912.0 && !(v == 0 && std::signbit(v))) {
        rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(v)) << 2) | 2u;
        return true;
    }
    // A double whose low 34 bits are zero.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    if ((bits & 0x3FFFFFFFFull) == 0) {
        rk = static_cast<std::uint32_t>(bits >> 32);
        return true;
    }
    // Hundredths: an integer in 30 bits that, divided by 100, gives v back.
    const double cien = std::round(v * 100.0);
    if (cien >= -536870912.0 && cien < 536870912.0 && cien / 100.0 == v) {
        rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(cien)) << 2) | 3u;
        return true;
    }
    return false;
}

void EscribirNumero(TBiffStream& s, std::uint16_t fila, std::uint16_t col, std::uint16_t xf, double v)
{
    std::uint32_t rk;
    if (CodificarRk(v, rk)) {
        const auto m = s.Abrir(id::kRk);
        s.b.U16(fila);
        s.b.U16(col);
        s.b.U16(xf);
        s.b.U32(rk);
        s.Cerrar(m);
    } else {
        const auto m = s.Abrir(id::kNumber);
        s.b.U16(fila);
        s.b.U16(col);
        s.b.U16(xf);
        s.b.F64(v);
        s.Cerrar(m);
    }
}

void EscribirLabelSst(TBiffStream& s, std::uint16_t fila, std::uint16_t col, std::uint16_t xf,
                      std::uint32_t indice)
{
    const auto m = s.Abrir(id::kLabelSst);
    s.b.U16(fila);
    s.b.U16(col);
    s.b.U16(xf);
    s.b.U32(indice);
    s.Cerrar(m);
}

void EscribirBlank(TBiffStream& s, std::uint16_t fila, std::uint16_t col, std::uint16_t xf)
{
    const auto m = s.Abrir(id::kBlank);
    s.b.U16(fila);
    s.b.U16(col);
    s.b.U16(xf);
    s.Cerrar(m);
}

}  // namespace ovira::xls
