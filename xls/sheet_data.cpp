/*
 * Stores one worksheet as rows of cell vectors that grow when a cell is reached, a map from column
 * to stored width and a list of merged areas, and writes them as the sheet's record stream. Widths
 * and heights are converted to the file's units when set, and Width converts them back.
 * AutoFitColumn widens a column to its longest one-line text and AutoFitRow raises a row for its
 * wrapped texts, both measuring characters through CharacterFactor. Write emits settings, page
 * setup, widths, dimensions, rows with their cells in blocks of 32, the window and merged areas,
 * in that order.
 */
#include "xls/sheet_data.h"

#include "xls/sst.h"
#include "xls/styles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ovira::xls {

namespace {

// 300 twips is written as the default row height and is the floor for rows without a height of
// their own.
constexpr int kStandardRowHeight = 300;   // 15 pt, the standard font's row
// Each group of up to 32 ROW records is followed by the cells of those rows.
constexpr int kRowsPerBlock = 32;

// Corners are inclusive, so areas that share a single cell count as overlapping.
bool Overlap(const TArea& a, const TArea& b)
{
    return a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

}  // namespace

// Both the row vector and that row's cell vector are extended, so merely reaching a cell through
// this reference creates it; it stays unwritten until Written() holds.
TCell& TSheetData::Cell(int row, int column)
{
    if (row >= int(rows_.size())) rows_.resize(row + 1);
    auto& cells = rows_[row].cells;
    if (column >= int(cells.size())) cells.resize(column + 1);
    return cells[column];
}

void TSheetData::SetColumnWidth(int column, double characters)
{
    // The negated form also rejects NaN.
    if (!(characters >= 0 && characters <= 255))
        throw std::out_of_range("El ancho de columna debe estar entre 0 y 255 caracteres.");
    // The file keeps the width with the cell's padding of 5 pixels, in 1/256
    // of the digit width (7 pixels in the standard font), as spreadsheets do:
    // 8.43 characters are stored as 2340.
    const double width = characters == 0 ? 0 : std::trunc((characters * 7 + 5) / 7 * 256);
    // Truncation makes the stored value slightly small: 10 characters store 2742, which Width
    // reads back as about 9.997.
    widths_[column] = static_cast<std::uint16_t>(std::min(width, 65535.0));
}

void TSheetData::SetRowHeight(int row, double points)
{
    if (!(points >= 0 && points <= 409))
        throw std::out_of_range("El alto de fila debe estar entre 0 y 409 puntos.");
    if (row >= int(rows_.size())) rows_.resize(row + 1);
    // Any height, even 0, marks the row as set by hand; 12.75 points become 255 twips.
    rows_[row].height = static_cast<int>(std::lround(points * 20));
}

double TSheetData::Width(int column) const
{
    const auto it = widths_.find(column);
    // Without an entry the column counts as the default 8 characters: about 2230.9 stored, 8.714 −
    // 0.714 = 8 read; the result never goes below 0.
    const double stored = it == widths_.end() ? (8 * 7 + 5) / 7.0 * 256 : it->second;
    return std::max(0.0, stored / 256 - 5 / 7.0);
}

namespace {

// Lines that a text takes in a column of `width` characters when its
// characters are `factor` digits wide, wrapping at spaces.
int WrappedLines(const std::u16string& text, double width, double factor)
{
    // Never below one character per line, so a narrow column cannot make the count grow without
    // bound.
    const double perLine = std::max(1.0, width / factor);   // characters per line
    int lines = 0;
    std::size_t start = 0;
    // Looping while start <= size gives an empty text one line, and a text ending in a newline an
    // extra empty line.
    while (start <= text.size()) {   // paragraphs
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        int inParagraph = 1;
        double used = 0;
        std::size_t i = start;
        while (i < end) {
            std::size_t j = text.find(u' ', i);
            if (j == std::u16string::npos || j > end) j = end;
            const double word = double(j - i);
            // Words are joined by one space; when that space and the next word overflow, a new
            // line starts empty. Consecutive spaces count as zero-length words, each adding one.
            // With 10 per line, "hello world foo" takes two lines.
            if (used > 0 && used + 1 + word > perLine) {
                ++inParagraph;
                used = 0;
            }
            if (used > 0) used += 1;
            used += word;
            // With 10 per line, a 25-character word leaves 15, then 5, adding two lines.
            while (used > perLine) {   // a word longer than the line breaks anywhere
                ++inParagraph;
                used -= perLine;
            }
            i = j + 1;
        }
        lines += inParagraph;
        start = end + 1;
    }
    return std::max(lines, 1);
}

}  // namespace

// 11 points count as one digit width per character and bold adds 10%: 22 points bold gives 2.2.
double CharacterFactor(double points, bool bold) { return points / 11.0 * (bold ? 1.1 : 1.0); }

// Gives the longest line's length in UTF-16 units times the factor, ignoring wrapping; an empty
// text gives 0.
double TextWidth(const std::u16string& text, double factor)
{
    std::size_t longest = 0, start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return double(longest) * factor;
}

void TSheetData::AutoFitColumn(int column, int row1, int row2, const TStyleTable& styles, const TCellTexts& texts)
{
    double needed = 0;
    // The row bounds are clipped to the rows that exist, and a negative row1 starts at row 0.
    for (int row = std::max(row1, 0); row <= row2 && row < int(rows_.size()); ++row) {
        const std::vector<TCell>& cells = rows_[row].cells;
        if (column >= int(cells.size())) continue;
        const TCell& cell = cells[column];
        const TCellStyle& e = styles.Style(cell.style);
        // Wrapped texts are fitted by row height instead, so they are left out, as are numbers and
        // blanks.
        if (cell.kind != TCell::kText || e.wrap) continue;
        const bool merged = std::any_of(merged_.begin(), merged_.end(), [&](const TArea& a) {
            return row >= a.row1 && row <= a.row2 && column >= a.col1 && column <= a.col2;
        });
        // Cells inside any merged area are left out, wherever that area starts.
        if (merged) continue;
        // One character more: the glyphs' side bearings and a little air.
        needed = std::max(needed, TextWidth(texts.Text(cell.text), CharacterFactor(e.height / 20.0, e.bold)) + 1);
    }
    // Only ever widens, capped at 255 characters: "Amount" at 11 points needs 6 + 1 = 7 and leaves
    // a default 8-character column as it is.
    if (needed > Width(column)) SetColumnWidth(column, std::min(needed, 255.0));
}

void TSheetData::AutoFitRow(int row, const TStyleTable& styles, const TCellTexts& texts)
{
    // Rows never created have no cells to fit, so they are left alone.
    if (row < 0 || row >= int(rows_.size())) return;
    TRowCells& f = rows_[row];
    int needed = 0;   // twips
    for (int c = 0; c < int(f.cells.size()); ++c) {
        const TCell& cell = f.cells[c];
        const TCellStyle& e = styles.Style(cell.style);
        // Only wrapped texts count; one-line texts and numbers never raise the row.
        if (cell.kind != TCell::kText || !e.wrap) continue;
        double width = Width(c);
        bool covered = false;   // covered by an area that does not start here, or spans rows
        for (const TArea& a : merged_) {
            if (row < a.row1 || row > a.row2 || c < a.col1 || c > a.col2) continue;
            // An area spanning rows, or one starting left of this cell, makes the cell skipped; a
            // one-row area starting here adds each further column plus 5/7 of padding, so two
            // default columns give 16.71.
            if (a.row1 != a.row2 || a.col1 != c) covered = true;
            else for (int k = a.col1 + 1; k <= a.col2; ++k) width += Width(k) + 5 / 7.0;
        }
        if (covered) continue;
        const double points = e.height / 20.0;
        const double factor = CharacterFactor(points, e.bold);
        const int lines = WrappedLines(texts.Text(cell.text), width, factor);
        // Each line takes 1.25 times the font size, plus 3 points in all, in twips: two lines at
        // 11 points need (2 × 11 × 1.25 + 3) × 20 = 610.
        needed = std::max(needed, static_cast<int>(std::lround((lines * points * 1.25 + 3) * 20)));
    }
    // A row without a height of its own is compared with the 300-twip standard; the result is
    // capped at 409 points and from then on counts as set by hand.
    if (needed > (f.height >= 0 ? f.height : kStandardRowHeight)) f.height = std::min(needed, 409 * 20);
}

void TSheetData::Merge(const TArea& area)
{
    // Dropping overlapping areas first means a later merge wins and the list never holds two areas
    // that overlap.
    std::erase_if(merged_, [&](const TArea& a) { return Overlap(a, area); });
    merged_.push_back(area);
}

void TSheetData::WritePageSetup(TBiffStream& s) const
{
    s.EndRecord(s.BeginRecord(id::kHeader));   // no header or footer text
    s.EndRecord(s.BeginRecord(id::kFooter));
    TU16Record{id::kHCenter, page.centerHorizontally ? std::uint16_t(1) : std::uint16_t(0)}.Write(s);
    TU16Record{id::kVCenter, 0}.Write(s);
    TF64Record{id::kLeftMargin, page.left}.Write(s);
    TF64Record{id::kRightMargin, page.right}.Write(s);
    TF64Record{id::kTopMargin, page.top}.Write(s);
    TF64Record{id::kBottomMargin, page.bottom}.Write(s);
    TSetup{page.paper,
           static_cast<std::uint16_t>(page.zoom),
           static_cast<std::uint16_t>(page.pagesWide),
           static_cast<std::uint16_t>(page.pagesTall),
           page.landscape,
           page.header,
           page.footer}
        .Write(s);
}

void TSheetData::Write(TBiffStream& s, const TStyleTable& styles, const TStyleRecords& xfs,
                          const TSst& sst, bool active) const
{
    TBof{kBofWorksheet}.Write(s);
    TU16Record{id::kCalcMode, 1}.Write(s);
    TU16Record{id::kCalcCount, 100}.Write(s);
    TU16Record{id::kRefMode, 1}.Write(s);
    TU16Record{id::kIteration, 0}.Write(s);
    {
        const auto m = s.BeginRecord(id::kDelta);
        s.b.F64(0.001);
        s.EndRecord(m);
    }
    TU16Record{id::kSaveRecalc, 1}.Write(s);
    TU16Record{id::kPrintHeaders, 0}.Write(s);
    TU16Record{id::kPrintGridlines, 0}.Write(s);
    TU16Record{id::kGridSet, 1}.Write(s);
    {
        const auto m = s.BeginRecord(id::kGuts);
        s.b.Zeros(8);
        s.EndRecord(m);
    }
    {
        const auto m = s.BeginRecord(id::kDefaultRowHeight);
        s.b.U16(0);
        s.b.U16(kStandardRowHeight);
        s.EndRecord(m);
    }
    // Bit 8 of WSBOOL tells the printer to fit the sheet to pages.
    TU16Record{id::kWsBool, static_cast<std::uint16_t>(0x04C1 | (page.fitToPages ? 0x0100 : 0))}.Write(s);
    WritePageSetup(s);
    TU16Record{id::kDefColWidth, 8}.Write(s);
    // One COLINFO per column whose width was set, in column order from the map; the last flag is
    // set only for a zero width.
    for (const auto& [col, width] : widths_)
        TColInfo{std::uint16_t(col), std::uint16_t(col), width, width == 0}.Write(s);

    // Extent of the written cells.
    int firstRow = -1, lastRow = -1, firstCol = kColumns, lastCol = -1;
    // ForEachCell goes row by row, so the first row seen is the smallest and the last one the
    // largest, while columns need a min and a max across all rows.
    ForEachCell([&](int r, int c, const TCell&) {
        if (firstRow < 0) firstRow = r;
        lastRow = r;
        firstCol = std::min(firstCol, c);
        lastCol = std::max(lastCol, c);
    });
    // With no written cell the extent is all zeros; otherwise the last row and column are stored
    // one past the end: cells A1 and C5 give rows 0 to 5 and columns 0 to 3.
    if (firstRow < 0) TDimensions{0, 0, 0, 0}.Write(s);
    else TDimensions{std::uint32_t(firstRow), std::uint32_t(lastRow + 1), std::uint16_t(firstCol),
                     std::uint16_t(lastCol + 1)}.Write(s);

    // Rows in blocks of 32: the ROW records, then the block's cells.
    for (int block = 0; block < int(rows_.size()); block += kRowsPerBlock) {
        const int end = std::min<int>(block + kRowsPerBlock, int(rows_.size()));
        for (int r = block; r < end; ++r) {
            const TRowCells& row = rows_[r];
            int first = -1, last = -1, largestFont = 0;
            for (int c = 0; c < int(row.cells.size()); ++c) {
                if (!row.cells[c].Written()) continue;
                if (first < 0) first = c;
                last = c;
                largestFont = std::max<int>(largestFont, styles.Style(row.cells[c].style).height);
            }
            // A row is skipped only without written cells and without a height set by hand.
            // Otherwise its height is the set one or, from its largest font in twips, (f × 300 +
            // 110) / 220 with 300 as the floor: 220 gives 300, 440 gives 600.
            if (first < 0 && row.height < 0) continue;
            // A row without a height of its own grows with its largest font.
            const int height = row.height >= 0 ? row.height
                                            : std::max(kStandardRowHeight, (largestFont * 300 + 110) / 220);
            // A row holding only a height gets the empty column span 0 to 0; the last field flags
            // a height set by hand.
            TRow{std::uint16_t(r), std::uint16_t(first < 0 ? 0 : first),
                 std::uint16_t(first < 0 ? 0 : last + 1), std::uint16_t(height), row.height >= 0}
                .Write(s);
        }
        for (int r = block; r < end; ++r) {
            const auto& cells = rows_[r].cells;
            for (int c = 0; c < int(cells.size()); ++c) {
                const TCell& cell = cells[c];
                if (!cell.Written()) continue;
                // Style ids are translated to the record indexes built for this stream.
                const std::uint16_t xf = xfs.Xf(cell.style);
                switch (cell.kind) {
                case TCell::kNumeric: WriteNumber(s, std::uint16_t(r), std::uint16_t(c), xf, cell.number); break;
                case TCell::kText:
                    WriteLabelSst(s, std::uint16_t(r), std::uint16_t(c), xf, sst.IndexOf(cell.text));
                    break;
                // A cell reaching this branch is empty but styled, so it is written as a blank
                // that carries its format.
                default: WriteBlank(s, std::uint16_t(r), std::uint16_t(c), xf); break;
                }
            }
        }
    }

    TWindow2{active}.Write(s);
    // The merged-areas record is written only when there is at least one area.
    if (!merged_.empty()) TMergedCells{merged_}.Write(s);
    TEof{}.Write(s);
}

}  // namespace ovira::xls
