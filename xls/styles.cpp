#include "xls/styles.h"

#include "xls/utf16.h"
#include "xls/xls_error.h"

#include <map>
#include <tuple>

namespace ovira::xls {

namespace {

// Number formats the file format knows by index; others get FORMAT records
// from index 164 on.
const std::map<std::string, std::uint16_t>& BuiltInFormats()
{
    static const std::map<std::string, std::uint16_t> m = {
        {"General", 0}, {"0", 1}, {"0.00", 2}, {"#,##0", 3}, {"#,##0.00", 4},
        {"0%", 9}, {"0.00%", 10}, {"0.00E+00", 11}, {"@", 49},
    };
    return m;
}

constexpr std::uint16_t kFirstCustomFormat = 164;
constexpr std::uint16_t kAutomaticColor = 0x7FFF;
constexpr std::size_t kMaxXf = 4050;
constexpr std::size_t kMaxFonts = 510;
constexpr std::size_t kMaxFormats = 250;

std::size_t HashCombine(std::size_t h, std::size_t v)
{
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace

std::size_t TStyleHash::operator()(const TCellStyle& e) const noexcept
{
    std::size_t h = e.font;
    h = HashCombine(h, e.height | (std::size_t(e.bold) << 16) | (std::size_t(e.wrap) << 17) |
                       (std::size_t(e.horizontal) << 18) | (std::size_t(e.vertical) << 21) |
                       (std::size_t(e.shrink) << 24));
    h = HashCombine(h, (std::size_t(e.fontColor.kind) << 24) ^ e.fontColor.value);
    h = HashCombine(h, (std::size_t(e.fill.kind) << 24) ^ e.fill.value);
    return HashCombine(h, e.format);
}

TTextTable::TTextTable(std::string first)
{
    Id(first);
}

std::uint32_t TTextTable::Id(const std::string& text)
{
    const auto [it, inserted] = ids_.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (inserted) texts_.push_back(text);
    return it->second;
}

TStyleTable::TStyleTable()
{
    Id(TCellStyle{});
}

std::uint32_t TStyleTable::Id(const TCellStyle& style)
{
    const auto [it, inserted] = ids_.try_emplace(style, static_cast<std::uint32_t>(styles_.size()));
    if (inserted) styles_.push_back(style);
    return it->second;
}

TStyleRecords::TStyleRecords(const TStyleTable& table, const TPalette& palette, const std::vector<bool>& used)
{
    // Colours of the styles in use, in order of first use.
    std::vector<std::uint32_t> rgb;
    std::vector<int> indexes;
    for (std::size_t id = 0; id < table.Count(); ++id) {
        if (!used[id]) continue;
        const TCellStyle& e = table.Style(id);
        for (const TColor* c : {&e.fontColor, &e.fill}) {
            if (c->kind == TColor::Kind::Rgb) rgb.push_back(c->value);
            else if (c->kind == TColor::Kind::Index) indexes.push_back(static_cast<int>(c->value));
        }
    }
    palette_ = palette.Resolve(rgb, indexes);
    const auto fileIndex = [&](const TColor& c, std::uint16_t none) -> std::uint16_t {
        switch (c.kind) {
        case TColor::Kind::Rgb: return palette_.indexOf.at(c.value);
        case TColor::Kind::Index: return static_cast<std::uint16_t>(c.value - 1 + TPalette::kFirstFileIndex);
        default: return none;
        }
    };

    // Fonts 0 to 3 are the default font; index 4 does not exist in the file
    // format, so the fifth record is font 5.
    const TFont defaultFont{TStyleTable::kDefaultHeight, false, kAutomaticColor,
                           Utf8ToUtf16(TStyleTable::kDefaultFont)};
    for (int i = 0; i < 4; ++i) fonts_.push_back(defaultFont);
    std::map<std::tuple<std::uint32_t, std::uint16_t, bool, std::uint16_t>, std::uint16_t> fontOf;
    fontOf[{0, TStyleTable::kDefaultHeight, false, kAutomaticColor}] = 0;

    std::map<std::uint32_t, std::uint16_t> formatOf;
    std::uint16_t nextFormat = kFirstCustomFormat;

    // The 15 style XFs and the default cell XF 15, as spreadsheets write them.
    for (std::size_t i = 0; i < 15; ++i) {
        TXf x;
        x.styleXf = true;
        x.font = (i == 1 || i == 2) ? 1 : (i == 3 || i == 4) ? 2 : 0;
        x.attributes = i == 0 ? 0x00 : 0xF4;
        xfs_.push_back(x);
    }
    xfs_.push_back(TXf{});

    std::map<std::vector<std::uint16_t>, std::uint16_t> xfOf;   // by layout
    xfOf_.assign(table.Count(), 15);
    for (std::size_t id = 1; id < table.Count(); ++id) {
        if (!used[id]) continue;
        const TCellStyle& e = table.Style(id);

        const std::uint16_t color = fileIndex(e.fontColor, kAutomaticColor);
        const auto fontKey = std::make_tuple(e.font, e.height, e.bold, color);
        auto f = fontOf.find(fontKey);
        if (f == fontOf.end()) {
            if (fonts_.size() >= kMaxFonts) throw EXLSError("El libro usa demasiadas fuentes distintas.");
            fonts_.push_back(TFont{e.height, e.bold, color, Utf8ToUtf16(table.fonts.Text(e.font))});
            f = fontOf.emplace(fontKey, static_cast<std::uint16_t>(fonts_.size())).first;
        }

        auto fm = formatOf.find(e.format);
        if (fm == formatOf.end()) {
            const std::string& code = table.formats.Text(e.format);
            const auto builtIn = BuiltInFormats().find(code);
            std::uint16_t index;
            if (builtIn != BuiltInFormats().end()) {
                index = builtIn->second;
            } else {
                if (formats_.size() >= kMaxFormats)
                    throw EXLSError("El libro usa demasiados formatos de número distintos.");
                index = nextFormat++;
                formats_.push_back(TFormat{index, Utf8ToUtf16(code)});
            }
            fm = formatOf.emplace(e.format, index).first;
        }

        TXf x;
        x.font = f->second;
        x.format = fm->second;
        x.attributes = 0xFC;
        x.horizontal = e.horizontal;
        x.vertical = e.vertical;
        x.wrap = e.wrap;
        x.shrink = e.shrink;
        x.fill = e.fill.kind != TColor::Kind::Unset;
        x.fillColor = fileIndex(e.fill, 0x40);
        const std::vector<std::uint16_t> key = {x.font, x.format, x.horizontal, x.vertical,
                                                  x.wrap, x.shrink, x.fill, x.fillColor};
        auto xi = xfOf.find(key);
        if (xi == xfOf.end()) {
            if (xfs_.size() >= kMaxXf) throw EXLSError("El libro usa demasiados estilos de celda distintos.");
            xfs_.push_back(x);
            xi = xfOf.emplace(key, static_cast<std::uint16_t>(xfs_.size() - 1)).first;
        }
        xfOf_[id] = xi->second;
    }
}

void TStyleRecords::Write(TBiffStream& s) const
{
    for (const TFont& f : fonts_) f.Write(s);
    for (const TFormat& f : formats_) f.Write(s);
    for (const TXf& x : xfs_) x.Write(s);
    TStyleNormal{}.Write(s);
    TPaletteRecord{palette_.colors}.Write(s);
}

}  // namespace ovira::xls
