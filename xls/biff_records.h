#pragma once
// One small type per BIFF8 record that the writer emits. Each knows its id
// and its layout; the workbook and sheet writers decide the order.

#include "xls/biff_stream.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ovira::xls {

namespace id {
constexpr std::uint16_t kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C;
constexpr std::uint16_t kCodePage = 0x0042, kWindow1 = 0x003D, kDateMode = 0x0022;
constexpr std::uint16_t kPrecision = 0x000E, kBookBool = 0x00DA, kFont = 0x0031;
constexpr std::uint16_t kFormat = 0x041E, kXf = 0x00E0, kStyle = 0x0293, kPalette = 0x0092;
constexpr std::uint16_t kBoundSheet = 0x0085, kCountry = 0x008C, kSst = 0x00FC, kExtSst = 0x00FF;
constexpr std::uint16_t kInterfaceHdr = 0x00E1, kMms = 0x00C1, kInterfaceEnd = 0x00E2;
constexpr std::uint16_t kWindowProtect = 0x0019, kProtect = 0x0012, kPassword = 0x0013;
constexpr std::uint16_t kTabId = 0x013D, kFnGroupCount = 0x009C, kBackup = 0x0040, kHideObj = 0x008D;
constexpr std::uint16_t kCalcMode = 0x000D, kCalcCount = 0x000C, kRefMode = 0x000F;
constexpr std::uint16_t kIteration = 0x0011, kDelta = 0x0010, kSaveRecalc = 0x005F;
constexpr std::uint16_t kPrintHeaders = 0x002A, kPrintGridlines = 0x002B, kGridSet = 0x0082;
constexpr std::uint16_t kGuts = 0x0080, kDefaultRowHeight = 0x0225, kWsBool = 0x0081;
constexpr std::uint16_t kDefColWidth = 0x0055, kColInfo = 0x007D, kDimensions = 0x0200;
constexpr std::uint16_t kRow = 0x0208, kNumber = 0x0203, kRk = 0x027E, kLabelSst = 0x00FD;
constexpr std::uint16_t kBlank = 0x0201, kWindow2 = 0x023E, kMergedCells = 0x00E5;
constexpr std::uint16_t kHeader = 0x0014, kFooter = 0x0015, kHCenter = 0x0083, kVCenter = 0x0084;
constexpr std::uint16_t kLeftMargin = 0x0026, kRightMargin = 0x0027, kTopMargin = 0x0028;
constexpr std::uint16_t kBottomMargin = 0x0029, kSetup = 0x00A1;
constexpr std::uint16_t kSupBook = 0x01AE, kExternSheet = 0x0017, kName = 0x0018;
}  // namespace id

// Substream kinds of BOF.
constexpr std::uint16_t kBofWorkbook = 0x0005, kBofWorksheet = 0x0010;

struct TBof {
    std::uint16_t kind;
    void Write(TBiffStream& s) const;
};

struct TEof {
    void Write(TBiffStream& s) const;
};

// A record whose data is one 16-bit value (CODEPAGE, DATEMODE, ...).
struct TU16Record {
    std::uint16_t id;
    std::uint16_t value;
    void Write(TBiffStream& s) const;
};

struct TWindow1 {
    std::uint16_t sheets;
    void Write(TBiffStream& s) const;
};

struct TFont {
    std::uint16_t height;    // twips
    bool bold;
    std::uint16_t color;   // palette index; 0x7FFF automatic
    std::u16string name;
    void Write(TBiffStream& s) const;
};

struct TFormat {
    std::uint16_t index;
    std::u16string code;
    void Write(TBiffStream& s) const;
};

// Cell or style format. Alignment codes are the file's: horizontal
// 0 general, 1 left, 2 centre, 3 right; vertical 0 top, 1 centre, 2 bottom.
struct TXf {
    std::uint16_t font = 0;
    std::uint16_t format = 0;
    bool styleXf = false;          // a style XF (the 15 built-in ones)
    std::uint8_t attributes = 0;   // the "used attributes" bits, already shifted
    std::uint8_t horizontal = 0;
    std::uint8_t vertical = 2;
    bool wrap = false;
    bool shrink = false;       // shrink to fit
    bool fill = false;         // solid pattern
    std::uint16_t fillColor = 0x40;
    void Write(TBiffStream& s) const;
    bool operator==(const TXf&) const = default;
};

// The built-in "Normal" style, on XF 0.
struct TStyleNormal {
    void Write(TBiffStream& s) const;
};

struct TPaletteRecord {
    std::array<std::uint32_t, 56> colors;   // 0xRRGGBB for indexes 8 to 63
    void Write(TBiffStream& s) const;
};

// Returns the position of the sheet's stream offset, patched once the sheet
// has been written.
struct TBoundSheet {
    std::u16string name;
    std::size_t Write(TBiffStream& s) const;
};

struct TDimensions {
    std::uint32_t firstRow, rowEnd;       // rowEnd: last row + 1
    std::uint16_t firstColumn, columnEnd;
    void Write(TBiffStream& s) const;
};

struct TColInfo {
    std::uint16_t first, last;
    std::uint16_t width;   // 1/256 of a character
    bool hidden;
    void Write(TBiffStream& s) const;
};

struct TRow {
    std::uint16_t row;
    std::uint16_t firstColumn, columnEnd;
    std::uint16_t height;    // twips
    bool customHeight;
    void Write(TBiffStream& s) const;
};

struct TWindow2 {
    bool active;
    void Write(TBiffStream& s) const;
};

struct TArea {
    int row1, col1, row2, col2;   // 0-based, inclusive
    bool operator==(const TArea&) const = default;
};

// Written in as many records as needed (1026 areas each).
struct TMergedCells {
    const std::vector<TArea>& areas;
    void Write(TBiffStream& s) const;
};

// A record whose data is one 64-bit float (the margins, in inches).
struct TF64Record {
    std::uint16_t id;
    double value;
    void Write(TBiffStream& s) const;
};

// Paper, orientation and scaling of a sheet.
struct TSetup {
    std::uint16_t paper;
    std::uint16_t zoom;          // per cent
    std::uint16_t pagesWide;  // 0: as many as needed
    std::uint16_t pagesTall;
    bool landscape;
    double header, footer;      // inches
    void Write(TBiffStream& s) const;
};

// The workbook's own sheets as the target of 3-D references.
struct TSupBookInternal {
    std::uint16_t sheets;
    void Write(TBiffStream& s) const;
};

// One reference per sheet of the workbook (entry i is sheet i).
struct TExternSheet {
    std::uint16_t sheets;
    void Write(TBiffStream& s) const;
};

// The built-in name Print_Titles of one sheet: rows row1 to row2 of that
// sheet, every column.
struct TNamePrintTitles {
    std::uint16_t sheet;          // 0-based
    std::uint16_t row1, row2;  // 0-based
    void Write(TBiffStream& s) const;
};

// Cell records. A number goes as RK when the 30-bit form holds it exactly,
// otherwise as NUMBER.
void WriteNumber(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf, double v);
void WriteLabelSst(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf,
                      std::uint32_t index);
void WriteBlank(TBiffStream& s, std::uint16_t row, std::uint16_t col, std::uint16_t xf);

// The RK form of v, if it holds v exactly.
bool EncodeRk(double v, std::uint32_t& rk);

}  // namespace ovira::xls
