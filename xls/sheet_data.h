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
class TCellTexts;
class TStyleRecords;
class TStyleTable;

struct TCell {
    enum : std::uint8_t { kEmpty, kNumeric, kText };
    double number = 0;
    std::uint32_t text = 0;    // text id
    std::uint32_t style = 0;   // style id
    std::uint8_t kind = kEmpty;

    // Whether the cell has to be written (a value or a style of its own).
    bool Written() const { return kind != kEmpty || style != 0; }
};

// The writer's measure of texts: an average character is as wide as the
// standard font's digit at 11 points, scaled by the size, a little wider in
// bold. CharacterFactor is that width in digits; TextWidth the digits that
// the longest line of a text takes.
double CharacterFactor(double points, bool bold);
double TextWidth(const std::u16string& text, double factor);

class TSheetData {
public:
    static constexpr int kRows = 65536;
    static constexpr int kColumns = 256;

    TSheetData(std::string sheetName, std::u16string sheetName16)
        : name(std::move(sheetName)), name16(std::move(sheetName16)) {}

    // 0-based; the row grows to hold the cell.
    TCell& Cell(int row, int column);

    // Width in characters of the digit "0" of the standard font (0 to 255),
    // height in points (0 to 409).
    void SetColumnWidth(int column, double characters);
    void SetRowHeight(int row, double points);

    // Makes the row tall enough for the lines of its wrapped texts, as far as
    // the widths of their columns (or of their merged areas) let one tell;
    // never lowers it. Texts are measured by an average character as wide
    // as the font's digit, a little wider in bold.
    void AutoFitRow(int row, const TStyleTable& styles, const TCellTexts& texts);
    // Makes the column wide enough for the one-line texts of its cells in
    // rows row1 to row2 (wrapped texts and merged areas aside); never
    // narrows it.
    void AutoFitColumn(int column, int row1, int row2, const TStyleTable& styles, const TCellTexts& texts);
    // Width of column c in characters, without the cell's padding.
    double ColumnWidth(int column) const { return Width(column); }

    // Replaces any merged area that overlaps the new one.
    void Merge(const TArea& area);

    // Visits every cell that has to be written, by row and column.
    template <class F>
    void ForEachCell(F&& f) const
    {
        for (std::size_t r = 0; r < rows_.size(); ++r)
            for (std::size_t c = 0; c < rows_[r].cells.size(); ++c)
                if (rows_[r].cells[c].Written()) f(int(r), int(c), rows_[r].cells[c]);
    }

    void Write(TBiffStream& s, const TStyleTable& styles, const TStyleRecords& xfs, const TSst& sst,
                  bool active) const;

    // For the API's checks and the tests' expectations.
    const std::vector<TArea>& MergedAreas() const { return merged_; }

    TPageSetupData page;
    std::string name;        // as given, UTF-8
    std::u16string name16;   // as stored

private:
    // HEADER to SETUP: how the sheet prints.
    void WritePageSetup(TBiffStream& s) const;

    // Width of column c in characters, without the cell's padding.
    double Width(int column) const;

    struct TRowCells {
        std::vector<TCell> cells;
        int height = -1;          // twips; -1 when not set by hand
    };
    std::vector<TRowCells> rows_;
    std::map<int, std::uint16_t> widths_;   // 1/256 of a character, by column
    std::vector<TArea> merged_;
};

}  // namespace ovira::xls
