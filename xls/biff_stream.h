#pragma once
// The workbook stream as a sequence of BIFF8 records: a 2-byte id, a 2-byte
// length and at most 8224 bytes of data. Longer data (the shared string
// table) goes on in CONTINUE records, written by its owner.

#include "xls/byte_buffer.h"

#include <cstdint>
#include <string>

namespace ovira::xls {

class TBiffStream {
public:
    static constexpr std::size_t kMaxData = 8224;

    // Starts a record; the returned mark closes it.
    std::size_t BeginRecord(std::uint16_t id)
    {
        const std::size_t mark = b.size();
        b.U16(id);
        b.U16(0);
        return mark;
    }
    // Patches the record's length (std::logic_error past the format's limit).
    void EndRecord(std::size_t mark);

    // Length of the open record's data so far.
    std::size_t DataSize(std::size_t mark) const { return b.size() - mark - 4; }

    // String with a 1-byte length (sheet and font names) or a 2-byte length
    // (number formats): length, option byte, then the characters, compressed
    // to one byte each when they all fit.
    void ShortString(const std::u16string& s);
    void LongString(const std::u16string& s);

    TByteBuffer b;
};

}  // namespace ovira::xls
