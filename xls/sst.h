#pragma once
// The shared string table: every cell text is stored once in SST (continued
// in CONTINUE records past 8224 bytes) and cells refer to it by index.
// EXTSST follows with the position of every n-th string.

#include "xls/biff_stream.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ovira::xls {

// Texts of the workbook's cells, interned as they are written.
class TCellTexts {
public:
    static constexpr std::size_t kMaxLength = 32767;

    // Id of a text (std::invalid_argument past 32767 UTF-16 units).
    std::uint32_t Id(std::u16string text);
    const std::u16string& Text(std::uint32_t id) const { return texts_[id]; }
    std::size_t Count() const { return texts_.size(); }

private:
    std::vector<std::u16string> texts_;
    std::unordered_map<std::u16string, std::uint32_t> ids_;
};

class TSst {
public:
    explicit TSst(const TCellTexts& texts) : texts_(texts), indexOf_(texts.Count(), kNoIndex) {}

    // SST index of a text id, adding it on first use; counts every reference.
    std::uint32_t Index(std::uint32_t textId);
    // The index already given to a text id.
    std::uint32_t IndexOf(std::uint32_t textId) const { return indexOf_[textId]; }

    // SST with its CONTINUE records, then EXTSST.
    void Write(TBiffStream& s) const;

private:
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;
    const TCellTexts& texts_;
    std::vector<std::uint32_t> indexOf_;
    std::vector<std::uint32_t> order_;    // text ids in SST order
    std::uint32_t references_ = 0;
};

}  // namespace ovira::xls
