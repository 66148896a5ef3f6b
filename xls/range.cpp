/*
 * Implements the range, font and fill handles on top of the workbook data. Each handle keeps a
 * pointer to the book, a sheet index and a normalized 0-based rectangle, and every operation walks
 * that rectangle on the sheet. Values go straight into the cells, interning a text once for all of
 * them. Formatting goes through ChangeStyle, which derives one new style id per distinct old
 * style. Font and fill handles hold a copy of their range and reuse its ChangeStyle.
 */
#include "xls/range.h"

#include "xls/book_data.h"
#include "xls/utf16.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ovira {

using xls::TCellStyle;
using xls::TColor;

namespace {

// Bounds are 0-based: row 65535 and column 255 are the last ones accepted.
void CheckCell(int row, int col)
{
    if (row < 0 || row >= xls::TSheetData::kRows || col < 0 || col >= xls::TSheetData::kColumns)
        throw std::out_of_range("Celda fuera de la hoja (filas 1 a 65536, columnas 1 a 256).");
}

}  // namespace

// Corners may come in any order; after the swap, (5, 3, 2, 1) and (2, 1, 5, 3) give the same
// block, and checking both corners covers every cell between them.
IXLSRange::IXLSRange(xls::TBookData* book, std::size_t sheet, int f1, int c1, int f2, int c2)
    : book_(book), sheet_(sheet), row1_(std::min(f1, f2)), col1_(std::min(c1, c2)),
      row2_(std::max(f1, f2)), col2_(std::max(c1, c2))
{
    CheckCell(row1_, col1_);
    CheckCell(row2_, col2_);
}

IXLSRange IXLSRange::Cells(int row, int column) const
{
    // Offsets are relative and 1-based: on a range whose corner is row1_ = 1, col1_ = 1, Cells(3,
    // 2) gives 0-based row 3, column 2, and Cells(0, 0) the cell diagonally above the corner; the
    // constructor rejects anything off the sheet.
    const int f = row1_ + row - 1, c = col1_ + column - 1;
    return IXLSRange(book_, sheet_, f, c, f, c);
}

IXLSRange IXLSRange::Rows(int index) const
{
    // The index is not limited to the range's own rows, only to the sheet; the row keeps the
    // range's full column span.
    const int f = row1_ + index - 1;
    return IXLSRange(book_, sheet_, f, col1_, f, col2_);
}

IXLSRange IXLSRange::Columns(int index) const
{
    const int c = col1_ + index - 1;
    return IXLSRange(book_, sheet_, row1_, c, row2_, c);
}

IXLSFont IXLSRange::Font() const
{
    return IXLSFont(*this);
}

IXLSInterior IXLSRange::Interior() const
{
    return IXLSInterior(*this);
}

// Gives every cell of the range its style changed by `change`; cells that
// shared a style keep sharing the changed one.
template <class F>
void IXLSRange::ChangeStyle(F&& change) const
{
    // remapped pairs each old style id with the id of its changed copy, so a style shared by many
    // cells is changed and looked up once, and all those cells get the same new id.
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> remapped;
    for (int f = row1_; f <= row2_; ++f) {
        for (int c = col1_; c <= col2_; ++c) {
            // Cell creates the row and the cell when they do not exist yet, so styling a range
            // materializes every cell in it.
            xls::TCell& cell = sheet.Cell(f, c);
            std::uint32_t newStyle = 0;
            bool seen = false;
            for (const auto& [before, after] : remapped)
                if (before == cell.style) { newStyle = after; seen = true; break; }
            if (!seen) {
                TCellStyle e = book_->styles.Style(cell.style);
                change(e);
                newStyle = book_->styles.Id(e);
                remapped.emplace_back(cell.style, newStyle);
            }
            cell.style = newStyle;
        }
    }
}

void IXLSRange::SetValue(std::string_view text)
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    // The text is converted and given its id once, then shared by every cell of the range; each
    // cell's style is left as it was.
    const std::uint32_t id = book_->texts.Id(xls::Utf8ToUtf16(text));
    for (int f = row1_; f <= row2_; ++f)
        for (int c = col1_; c <= col2_; ++c) {
            xls::TCell& cell = sheet.Cell(f, c);
            cell.kind = xls::TCell::kText;
            cell.text = id;
        }
}

void IXLSRange::SetValue(double value)
{
    // Checked before any cell changes, so NaN or infinity leaves the range untouched.
    if (!std::isfinite(value)) throw std::invalid_argument("Valor numérico no finito.");
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    for (int f = row1_; f <= row2_; ++f)
        for (int c = col1_; c <= col2_; ++c) {
            xls::TCell& cell = sheet.Cell(f, c);
            // A former text cell keeps its old text id, but once the kind is numeric only the
            // number is written.
            cell.kind = xls::TCell::kNumeric;
            cell.number = value;
        }
}

// The raw count is scaled down by 10000: raw 12345 becomes 1.2345.
void IXLSRange::SetValue(TXLSCurrency value)
{
    // The nearest double to the decimal value: both operands are exact.
    SetValue(static_cast<double>(value.raw) / 10000.0);
}

void IXLSRange::SetNumberFormat(const std::string& code)
{
    // The 255 limit counts UTF-16 code units, so a character outside the basic plane counts as
    // two.
    if (code.empty() || xls::Utf8ToUtf16(code).size() > 255)
        throw std::invalid_argument("Formato de número vacío o de más de 255 caracteres.");
    book_->CheckOpen();
    const std::uint32_t id = book_->styles.formats.Id(code);
    ChangeStyle([&](TCellStyle& e) { e.format = id; });
}

void IXLSRange::SetWrapText(bool wrap)
{
    ChangeStyle([&](TCellStyle& e) { e.wrap = wrap; });
}

void IXLSRange::SetShrinkToFit(bool shrink)
{
    ChangeStyle([&](TCellStyle& e) { e.shrink = shrink; });
}

void IXLSRange::SetHorizontalAlignment(int constant)
{
    std::uint8_t code;
    // Object-model constants map onto the style's codes 0 to 3; an unknown constant throws before
    // ChangeStyle, so no cell is changed.
    switch (constant) {
    case xlHAlignGeneral: code = 0; break;
    case xlHAlignLeft: code = 1; break;
    case xlHAlignCenter: code = 2; break;
    case xlHAlignRight: code = 3; break;
    default: throw std::invalid_argument("Alineación horizontal desconocida: " + std::to_string(constant));
    }
    ChangeStyle([&](TCellStyle& e) { e.horizontal = code; });
}

void IXLSRange::SetVerticalAlignment(int constant)
{
    std::uint8_t code;
    // The centre constant equals the horizontal one, but the switches are separate, so it maps to
    // 1 here and to 2 for horizontal alignment.
    switch (constant) {
    case xlVAlignTop: code = 0; break;
    case xlVAlignCenter: code = 1; break;
    case xlVAlignBottom: code = 2; break;
    default: throw std::invalid_argument("Alineación vertical desconocida: " + std::to_string(constant));
    }
    ChangeStyle([&](TCellStyle& e) { e.vertical = code; });
}

void IXLSRange::Merge(bool across)
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    // A single cell is never recorded as a merged area.
    if (!across) {
        if (row1_ != row2_ || col1_ != col2_) sheet.Merge({row1_, col1_, row2_, col2_});
        return;
    }
    if (col1_ == col2_) return;   // one column: nothing to merge across
    // Each row gets its own area; areas of different rows never overlap, so sheet.Merge does not
    // drop the ones just added.
    for (int f = row1_; f <= row2_; ++f) sheet.Merge({f, col1_, f, col2_});
}

void IXLSRange::SetColumnWidth(double characters)
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    // Every column receives the same value; an out-of-range width is rejected on the first column,
    // before any column is changed.
    for (int c = col1_; c <= col2_; ++c) sheet.SetColumnWidth(c, characters);
}

void IXLSRange::SetRowHeight(double points)
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    for (int f = row1_; f <= row2_; ++f) sheet.SetRowHeight(f, points);
}

void IXLSRange::AutoFitRows()
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    for (int f = row1_; f <= row2_; ++f) sheet.AutoFitRow(f, book_->styles, book_->texts);
}

void IXLSRange::AutoFitColumns()
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    // Each column is measured only over the range's own rows, not the whole sheet.
    for (int c = col1_; c <= col2_; ++c) sheet.AutoFitColumn(c, row1_, row2_, book_->styles, book_->texts);
}

double IXLSRange::Width() const
{
    const xls::TSheetData& sheet = book_->Sheet(sheet_);
    double width = 0;
    // Each column boundary adds the 5-pixel padding as 5/7 of a character: two columns of 8 give 8
    // + 8 + 0.714 = 16.71.
    for (int c = col1_; c <= col2_; ++c) width += sheet.ColumnWidth(c) + (c > col1_ ? 5 / 7.0 : 0.0);
    return width;
}

double XLSTextWidth(std::string_view text, double points, bool bold)
{
    // Longest line in characters times the font's factor: "Total" at 11 points bold gives 5 × 1.1
    // = 5.5.
    return xls::TextWidth(xls::Utf8ToUtf16(text), xls::CharacterFactor(points, bold));
}

void IXLSFont::SetName(const std::string& name)
{
    const std::u16string n = xls::Utf8ToUtf16(name);
    // The 31-character limit is counted in UTF-16 code units, while the font is registered under
    // its UTF-8 name.
    if (n.empty() || n.size() > 31) throw std::invalid_argument("Nombre de fuente vacío o de más de 31 caracteres.");
    range_.book_->CheckOpen();
    const std::uint32_t id = range_.book_->styles.fonts.Id(name);
    range_.ChangeStyle([&](TCellStyle& e) { e.font = id; });
}

void IXLSFont::SetSize(double points)
{
    // The negated test also rejects NaN. Heights are kept in twentieths of a point: 10.5 becomes
    // 210.
    if (!(points >= 1 && points <= 409)) throw std::out_of_range("El tamaño de fuente debe estar entre 1 y 409 puntos.");
    const auto height = static_cast<std::uint16_t>(std::lround(points * 20));
    range_.ChangeStyle([&](TCellStyle& e) { e.height = height; });
}

void IXLSFont::SetColor(std::uint32_t rgb)
{
    if (rgb > 0xFFFFFF) throw std::out_of_range("Color RGB fuera de 0x000000 a 0xFFFFFF.");
    range_.ChangeStyle([&](TCellStyle& e) { e.fontColor = {TColor::Kind::Rgb, rgb}; });
}

void IXLSFont::SetBold(bool bold)
{
    range_.ChangeStyle([&](TCellStyle& e) { e.bold = bold; });
}

void IXLSInterior::SetColor(std::uint32_t rgb)
{
    if (rgb > 0xFFFFFF) throw std::out_of_range("Color RGB fuera de 0x000000 a 0xFFFFFF.");
    range_.ChangeStyle([&](TCellStyle& e) { e.fill = {TColor::Kind::Rgb, rgb}; });
}

void IXLSInterior::SetColorIndex(int index)
{
    if (index < 1 || index > xls::TPalette::kColors)
        throw std::out_of_range("Índice de color de la paleta fuera de 1 a 56.");
    // The fill keeps the 1-based palette index itself, marked as an index rather than an RGB
    // value.
    range_.ChangeStyle([&](TCellStyle& e) { e.fill = {TColor::Kind::Index, std::uint32_t(index)}; });
}

}  // namespace ovira
