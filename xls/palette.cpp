/*
 * Holds the 56 palette entries, starting from the format's defaults, and records which ones a
 * caller redefined with Set. Resolve turns the distinct RGB colours the workbook uses into file
 * indexes 8 to 63. A colour already present in an entry reuses that entry. Any other colour
 * overwrites an entry that is not redefined, not referenced by index and not already taken,
 * working down from the last entry.
 */
#include "xls/palette.h"

#include "xls/xls_error.h"

#include <stdexcept>

namespace ovira::xls {

namespace {

// The file format's default colours for indexes 8 to 63.
constexpr std::array<std::uint32_t, TPalette::kColors> kDefaultColors = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Indexes are 1-based, so 0 and 57 are rejected while 1 and 56 pass.
void CheckIndex(int index)
{
    if (index < 1 || index > TPalette::kColors)
        throw std::out_of_range("Índice de color de la paleta fuera de 1 a 56.");
}

}  // namespace

TPalette::TPalette() : colors_(kDefaultColors) {}

void TPalette::Set(int index, std::uint32_t rgb)
{
    CheckIndex(index);
    if (rgb > 0xFFFFFF) throw std::out_of_range("Color RGB fuera de 0x000000 a 0xFFFFFF.");
    colors_[index - 1] = rgb;
    // Marking the entry keeps Resolve from handing it to another colour.
    defined_[index - 1] = true;
}

std::uint32_t TPalette::Color(int index) const
{
    CheckIndex(index);
    return colors_[index - 1];
}

TPalette::TResolution TPalette::Resolve(const std::vector<std::uint32_t>& usedRgb,
                                         const std::vector<int>& usedIndexes) const
{
    TResolution r{colors_, {}};
    std::array<bool, kColors> fixed = defined_;
    // Entries named directly must keep their colour; the values are used unchecked as i - 1, so
    // they must lie in 1..56.
    for (int i : usedIndexes) fixed[i - 1] = true;

    // First the colours that some entry already holds, so that no entry that
    // would have matched is given away to another colour.
    std::vector<std::uint32_t> pending;
    for (std::uint32_t rgb : usedRgb) {
        // A colour listed twice is mapped once.
        if (r.indexOf.count(rgb)) continue;
        int found = -1;
        // A held colour prefers an entry that is already fixed, so a free entry with the same
        // colour stays available for redefinition.
        for (int i = 0; i < kColors && found < 0; ++i)
            if (r.colors[i] == rgb && fixed[i]) found = i;
        for (int i = 0; i < kColors && found < 0; ++i)
            if (r.colors[i] == rgb) found = i;
        if (found < 0) {
            pending.push_back(rgb);
            continue;
        }
        fixed[found] = true;
        r.indexOf[rgb] = static_cast<std::uint16_t>(found + kFirstFileIndex);
    }
    // Then the others, on free entries from the end of the palette.
    int available = kColors - 1;
    // The cursor only moves down across pending colours, so each free entry is handed out at most
    // once; with nothing fixed, the first new colour lands on entry 56, file index 55 + 8 = 63.
    for (std::uint32_t rgb : pending) {
        if (r.indexOf.count(rgb)) continue;
        while (available >= 0 && fixed[available]) --available;
        if (available < 0)
            throw EXLSError("El libro usa más colores de los 56 que admite la paleta del archivo.");
        r.colors[available] = rgb;
        fixed[available] = true;
        r.indexOf[rgb] = static_cast<std::uint16_t>(available + kFirstFileIndex);
    }
    return r;
}

}  // namespace ovira::xls
