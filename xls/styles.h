#pragma once
// Cell styles as the API sets them, kept deduplicated while the workbook is
// built, and turned into the file's FONT, FORMAT and XF records (themselves
// deduplicated) when it is saved.

#include "xls/biff_records.h"
#include "xls/palette.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ovira::xls {

// A colour as given: none (automatic font colour, no fill), an RGB value, or
// a palette index 1..56.
struct TColor {
    enum class Kind : std::uint8_t { Unset, Rgb, Index };
    Kind kind = Kind::Unset;
    std::uint32_t value = 0;
    bool operator==(const TColor&) const = default;
};

struct TCellStyle {
    std::uint32_t font = 0;      // font name id (0: the default font)
    std::uint16_t height = 220;      // font height in twips (11 pt)
    bool bold = false;
    TColor fontColor;
    TColor fill;
    std::uint32_t format = 0;     // number format id (0: "General")
    std::uint8_t horizontal = 0;   // file codes, see TXf
    std::uint8_t vertical = 2;
    bool wrap = false;
    bool shrink = false;           // shrink to fit the cell (or its merged area)
    bool operator==(const TCellStyle&) const = default;
};

struct TStyleHash {
    std::size_t operator()(const TCellStyle& e) const noexcept;
};

// Interned texts (font names, format codes): equal texts share one id.
class TTextTable {
public:
    explicit TTextTable(std::string first);
    std::uint32_t Id(const std::string& text);
    const std::string& Text(std::uint32_t id) const { return texts_[id]; }

private:
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t> ids_;
};

class TStyleTable {
public:
    static constexpr const char* kDefaultFont = "Calibri";
    static constexpr std::uint16_t kDefaultHeight = 220;

    TStyleTable();

    // Id of a style; id 0 is the default style.
    std::uint32_t Id(const TCellStyle& style);
    const TCellStyle& Style(std::uint32_t id) const { return styles_[id]; }
    std::size_t Count() const { return styles_.size(); }

    TTextTable fonts{kDefaultFont};
    TTextTable formats{"General"};

private:
    std::vector<TCellStyle> styles_;
    std::unordered_map<TCellStyle, std::uint32_t, TStyleHash> ids_;
};

// The style part of the workbook stream for the styles that cells use.
class TStyleRecords {
public:
    // used[id]: whether style id is referenced by a written cell.
    TStyleRecords(const TStyleTable& table, const TPalette& palette, const std::vector<bool>& used);

    // XF index of a style id (15 for the default style).
    std::uint16_t Xf(std::uint32_t style) const { return xfOf_[style]; }

    // FONT, FORMAT, XF, STYLE and PALETTE records, in that order.
    void Write(TBiffStream& s) const;

private:
    std::vector<TFont> fonts_;
    std::vector<TFormat> formats_;
    std::vector<TXf> xfs_;
    std::vector<std::uint16_t> xfOf_;
    TPalette::TResolution palette_;
};

}  // namespace ovira::xls
