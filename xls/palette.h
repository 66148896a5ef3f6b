#pragma once
// The workbook's 56-colour palette (the spreadsheet's colour indexes 1 to 56,
// stored as the file's indexes 8 to 63) and the mapping of RGB colours onto
// it. Every RGB colour used by a font or a fill ends up on an entry that holds
// exactly that colour: an entry that already has it, or one that nobody uses,
// redefined. A nearest, visibly different colour is never taken.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ovira::xls {

class TPalette {
public:
    static constexpr int kColors = 56;
    static constexpr std::uint16_t kFirstFileIndex = 8;

    TPalette();

    // Index 1 to 56 (std::out_of_range otherwise); RGB as 0xRRGGBB.
    void Set(int index, std::uint32_t rgb);
    std::uint32_t Color(int index) const;

    // The final palette of a file and the file index of each RGB colour.
    struct TResolution {
        std::array<std::uint32_t, kColors> colors;
        std::unordered_map<std::uint32_t, std::uint16_t> indexOf;
    };
    // usedIndexes: palette indexes (1..56) referenced directly, which keep
    // their colour. EXLSError when there are more colours than entries.
    TResolution Resolve(const std::vector<std::uint32_t>& usedRgb,
                         const std::vector<int>& usedIndexes) const;

private:
    std::array<std::uint32_t, kColors> colors_;
    std::array<bool, kColors> defined_{};
};

}  // namespace ovira::xls
