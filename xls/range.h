#pragma once
// Handles on a block of cells of a worksheet, on its font and on its fill.
// They are small values that point into their workbook: they stay usable as
// long as the workbook object lives, and raise std::logic_error once it has
// been closed. Every setter applies to each cell of the range.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovira {

namespace xls {
struct TBookData;
}

// Alignment constants of the spreadsheet object model.
inline constexpr int xlHAlignGeneral = 1;
inline constexpr int xlHAlignLeft = -4131;
inline constexpr int xlHAlignCenter = -4108;
inline constexpr int xlHAlignRight = -4152;
inline constexpr int xlVAlignTop = -4160;
inline constexpr int xlVAlignCenter = -4108;
inline constexpr int xlVAlignBottom = -4107;

// A money value as a count of ten-thousandths (the value of Currency::Raw()),
// written as the number it stands for.
struct TXLSCurrency {
    std::int64_t raw;
};

class IXLSFont;
class IXLSInterior;

// Characters of the standard font's digit that a one-line UTF-8 text takes
// at this size: the writer's measure of an average character (a little
// wider in bold), the same that fits rows and columns to their texts.
double XLSTextWidth(std::string_view text, double points, bool bold);

class IXLSRange {
public:
    // Top-left cell and size (1-based).
    int Row() const { return row1_ + 1; }
    int Column() const { return col1_ + 1; }
    int RowsCount() const { return row2_ - row1_ + 1; }
    int ColumnsCount() const { return col2_ - col1_ + 1; }

    // One cell by row and column relative to the range (1-based; it may lie
    // past the range, as long as it is inside the sheet).
    IXLSRange Cells(int row, int column) const;
    // One row or one column of the range (1-based).
    IXLSRange Rows(int index) const;
    IXLSRange Columns(int index) const;

    // Values: texts as UTF-8, numbers as numbers. Non-finite numbers raise
    // std::invalid_argument.
    void SetValue(std::string_view text);
    void SetValue(const char* text) { SetValue(std::string_view(text)); }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    void SetValue(T value) { SetValue(static_cast<double>(value)); }
    void SetValue(double value);
    void SetValue(TXLSCurrency value);
    void SetValue(bool) = delete;

    void SetNumberFormat(const std::string& code);   // such as "0.0000"
    void SetWrapText(bool wrap);
    // Spreadsheets shrink a text that does not fit its cell (or its merged
    // area) until it does; ignored where the text wraps.
    void SetShrinkToFit(bool shrink);
    void SetHorizontalAlignment(int constant);   // xlHAlign*; std::invalid_argument otherwise
    void SetVerticalAlignment(int constant);     // xlVAlign*

    // Merges the range into one area, or with across each of its rows into
    // an area of its own. Areas already merged that overlap are replaced.
    void Merge(bool across = false);

    IXLSFont Font() const;
    IXLSInterior Interior() const;

    // Width of every column of the range in characters (0 to 255, fractions
    // allowed), height of every row in points (0 to 409).
    void SetColumnWidth(double characters);
    void SetRowHeight(double points);
    // Every row of the range grows to show its wrapped texts whole (as far
    // as their column widths tell); no row is lowered. Call it once the
    // texts, fonts, widths and merges are in place.
    void AutoFitRows();
    // Every column of the range grows to show on one line the texts that
    // the range's own cells hold (wrapped texts and merged areas aside);
    // no column is narrowed. Call it once the texts and fonts are in place.
    void AutoFitColumns();
    // Width of the range in characters: its columns and the cell padding
    // between them, as a merged area across it shows its text.
    double Width() const;

private:
    friend class IXLSWorksheet;
    friend class IXLSFont;
    friend class IXLSInterior;
    IXLSRange(xls::TBookData* book, std::size_t sheet, int f1, int c1, int f2, int c2);
    template <class F> void ChangeStyle(F&& change) const;

    xls::TBookData* book_;
    std::size_t sheet_;
    int row1_, col1_, row2_, col2_;   // 0-based, inclusive
};

class IXLSFont {
public:
    void SetName(const std::string& name);   // at most 31 characters
    void SetSize(double points);               // 1 to 409 points, to 1/20 point
    void SetColor(std::uint32_t rgb);          // 0xRRGGBB
    void SetBold(bool bold);

private:
    friend class IXLSRange;
    explicit IXLSFont(const IXLSRange& range) : range_(range) {}
    IXLSRange range_;
};

class IXLSInterior {
public:
    void SetColor(std::uint32_t rgb);   // solid fill, 0xRRGGBB
    void SetColorIndex(int index);     // solid fill with palette entry 1..56

private:
    friend class IXLSRange;
    explicit IXLSInterior(const IXLSRange& range) : range_(range) {}
    IXLSRange range_;
};

}  // namespace ovira
