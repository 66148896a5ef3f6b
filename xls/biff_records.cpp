#include "xls/biff_records.h"

#include <bit>
#include <cmath>

namespace ovira::xls {

void TBof::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kBof);
    s.b.U16(0x0600);   // BIFF8
    s.b.U16(kind);
    s.b.U16(0x0DBB);   // build
    s.b.U16(0x07CC);   // year
    s.b.U32(0);        // file history
    s.b.U32(0x06);     // lowest version that can read all records
    s.EndRecord(m);
}

void TEof::Write(TBiffStream& s) const
{
    s.EndRecord(s.BeginRecord(id::kEof));
}

void TU16Record::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id);
    s.b.U16(value);
    s.EndRecord(m);
}

void TWindow1::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kWindow1);
    s.b.U16(0x0168);   // position and size of the workbook window, in twips
    s.b.U16(0x001E);
    s.b.U16(0x3A5C);
    s.b.U16(0x23BE);
    s.b.U16(0x0038);   // scroll bars and sheet tabs shown
    s.b.U16(0);        // active sheet: the first
    s.b.U16(0);        // first tab shown
    s.b.U16(1);        // selected sheets
    s.b.U16(0x0258);   // tab bar width ratio
    s.EndRecord(m);
}

void TFont::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kFont);
    s.b.U16(height);
    s.b.U16(bold ? 1 : 0);   // bit 0 repeats the weight; not italic, not struck out
    s.b.U16(color);
    s.b.U16(bold ? 700 : 400);
    s.b.U16(0);        // no super/subscript
    s.b.U8(0);         // no underline
    s.b.U8(2);         // family: swiss
    s.b.U8(0);         // character set: ANSI
    s.b.U8(0);
    s.ShortString(name);
    s.EndRecord(m);
}

void TFormat::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kFormat);
    s.b.U16(index);
    s.LongString(code);
    s.EndRecord(m);
}

void TXf::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kXf);
    s.b.U16(font);
    s.b.U16(format);
    // Locked; a style XF has no parent (0xFFF), a cell XF descends from Normal.
    s.b.U16(styleXf ? 0xFFF5 : 0x0001);
    s.b.U8(static_cast<std::uint8_t>((horizontal & 7) | (wrap ? 0x08 : 0) | ((vertical & 7) << 4)));
    s.b.U8(0);          // no rotation
    s.b.U8(shrink ? 0x10 : 0);   // no indent; bit 4: shrink to fit
    s.b.U8(attributes);
    s.b.U32(0);         // no borders
    s.b.U32(fill ? (1u << 26) : 0u);   // fill pattern in bits 26-31
    s.b.U16(static_cast<std::uint16_t>((fill ? fillColor : 0x40) | (0x41 << 7)));
    s.EndRecord(m);
}

void TStyleNormal::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kStyle);
    s.b.U16(0x8000);   // built-in style on XF 0
    s.b.U8(0);         // "Normal"
    s.b.U8(0xFF);
    s.EndRecord(m);
}

void TPaletteRecord::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kPalette);
    s.b.U16(static_cast<std::uint16_t>(colors.size()));
    for (std::uint32_t c : colors) {
        s.b.U8(static_cast<std::uint8_t>(c >> 16));
        s.b.U8(static_cast<std::uint8_t>(c >> 8));
        s.b.U8(static_cast<std::uint8_t>(c));
        s.b.U8(0);
    }
    s.EndRecord(m);
}

std::size_t TBoundSheet::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kBoundSheet);
    const std::size_t position = s.b.size();
    s.b.U32(0);        // patched later
    s.b.U8(0);         // visible
    s.b.U8(0);         // worksheet
    s.ShortString(name);
    s.EndRecord(m);
    return position;
}

void TDimensions::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kDimensions);
    s.b.U32(firstRow);
    s.b.U32(rowEnd);
    s.b.U16(firstColumn);
    s.b.U16(columnEnd);
    s.b.U16(0);
    s.EndRecord(m);
}

void TColInfo::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kColInfo);
    s.b.U16(first);
    s.b.U16(last);
    s.b.U16(width);
    s.b.U16(15);                 // default cell XF
    s.b.U16(hidden ? 1 : 0);
    s.b.U16(0);
    s.EndRecord(m);
}

void TRow::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kRow);
    s.b.U16(row);
    s.b.U16(firstColumn);
    s.b.U16(columnEnd);
    s.b.U16(height);
    s.b.U16(0);
    s.b.U16(0);
    // Bit 8 is always set; bit 6 marks a height set by hand. XF 15 above.
    s.b.U16(static_cast<std::uint16_t>(0x0100 | (customHeight ? 0x0040 : 0)));
    s.b.U16(15);
    s.EndRecord(m);
}

void TWindow2::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kWindow2);
    // Grid, headers, zeros, default grid colour, outline symbols; the active
    // sheet is also selected and shown.
    s.b.U16(static_cast<std::uint16_t>(0x00B6 | (active ? 0x0600 : 0)));
    s.b.U16(0);        // top row
    s.b.U16(0);        // left column
    s.b.U32(0x40);     // grid colour: automatic
    s.b.U16(0);
    s.b.U16(0);
    s.b.U32(0);
    s.EndRecord(m);
}

void TMergedCells::Write(TBiffStream& s) const
{
    constexpr std::size_t kPerRecord = 1026;
    for (std::size_t i = 0; i < areas.size(); i += kPerRecord) {
        const std::size_t n = std::min(kPerRecord, areas.size() - i);
        const auto m = s.BeginRecord(id::kMergedCells);
        s.b.U16(static_cast<std::uint16_t>(n));
        for (std::size_t k = i; k < i + n; ++k) {
            s.b.U16(static_cast<std::uint16_t>(areas[k].row1));
            s.b.U16(static_cast<std::uint16_t>(areas[k].row2));
            s.b.U16(static_cast<std::uint16_t>(areas[k].col1));
            s.b.U16(static_cast<std::uint16_t>(areas[k].col2));
        }
        s.EndRecord(m);
    }
}

void TF64Record::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id);
    s.b.F64(value);
    s.EndRecord(m);
}

void TSetup::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kSetup);
    s.b.U16(paper);
    s.b.U16(zoom);
    s.b.U16(1);                  // first page number
    s.b.U16(pagesWide);
    s.b.U16(pagesTall);
    // Pages down, then over; bit 1 portrait. Paper, zoom and orientation are
    // all given (fNoPls and fNoOrient clear).
    s.b.U16(landscape ? 0x0000 : 0x0002);
    s.b.U16(600);                // print resolution, dots per inch
    s.b.U16(600);
    s.b.F64(header);
    s.b.F64(footer);
    s.b.U16(1);                  // copies
    s.EndRecord(m);
}

void TSupBookInternal::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kSupBook);
    s.b.U16(sheets);
    s.b.U16(0x0401);             // this workbook
    s.EndRecord(m);
}

void TExternSheet::Write(TBiffStream& s) const
{
    const auto m = s.BeginRecord(id::kExternSheet);
    s.b.U16(sheets);
    for (std::uint16_t i = 0; i < sheets; ++i) {
        s.b.U16(0);              // the SUPBOOK above
        s.b.U16(i);
        s.b.U16(i);
    }
    s.EndRecord(m);
}

void TNamePrintTitles::Write(TBiffStream& s) const
{
    constexpr std::uint8_t kPrintTitles = 0x07;
    const auto m = s.BeginRecord(id::kName);
    s.b.U16(0x0020);             // built-in name
    s.b.U8(0);                   // no keyboard shortcut
    s.b.U8(1);                   // the name is one character, its built-in code
    s.b.U16(11);                 // formula size: one tArea3d
    s.b.U16(0);
    s.b.U16(static_cast<std::uint16_t>(sheet + 1));   // local to that sheet, 1-based
    s.b.U8(0);                   // no menu, description, help or status texts
    s.b.U8(0);
    s.b.U8(0);
    s.b.U8(0);
    s.b.U8(0);                   // the name's characters are compressed
    s.b.U8(kPrintTitles);
    s.b.U8(0x3B);                // tArea3d: reference entry, rows, columns
    s.b.U16(sheet);
    s.b.U16(row1);
    s.b.U16(row2);
    s.b.U16(0);                  // columns A to IV, absolute
    s.b.U16(0x00FF);
    s.EndRecord(m);
}

bool EncodeRk(double v, std::uint32_t& rk)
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
    const double hundredths = std::round(v * 100.0);
    if (hundredths >= -536870912.0 && hundredths < 536870912.0 && hundredths / 100.0 == v) {
        rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(hundredths)) << 2) | 3u;
        return true;
    }
    return false;
}

void WriteNumber(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf, double v)
{
    std::uint32_t rk;
    if (EncodeRk(v, rk)) {
        const auto m = s.BeginRecord(id::kRk);
        s.b.U16(row);
        s.b.U16(col);
        s.b.U16(xf);
        s.b.U32(rk);
        s.EndRecord(m);
    } else {
        const auto m = s.BeginRecord(id::kNumber);
        s.b.U16(row);
        s.b.U16(col);
        s.b.U16(xf);
        s.b.F64(v);
        s.EndRecord(m);
    }
}

void WriteLabelSst(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf,
                      std::uint32_t index)
{
    const auto m = s.BeginRecord(id::kLabelSst);
    s.b.U16(row);
    s.b.U16(col);
    s.b.U16(xf);
    s.b.U32(index);
    s.EndRecord(m);
}

void WriteBlank(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf)
{
    const auto m = s.BeginRecord(id::kBlank);
    s.b.U16(row);
    s.b.U16(col);
    s.b.U16(xf);
    s.EndRecord(m);
}

}  // namespace ovira::xls
