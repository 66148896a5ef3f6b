/*
 * Closes records opened by BeginRecord and writes the two string forms used inside record data,
 * choosing one byte per character when every unit fits in Latin-1.
 */
#include "xls/biff_stream.h"

#include "xls/utf16.h"

#include <stdexcept>

namespace ovira::xls {

void TBiffStream::EndRecord(std::size_t mark)
{
    const std::size_t n = DataSize(mark);
    if (n > kMaxData) throw std::logic_error("Registro BIFF demasiado largo.");
    // The length field sits at mark + 2, just after the 2-byte id; DataSize leaves out the 4-byte
    // header.
    b.PatchU16(mark + 2, static_cast<std::uint16_t>(n));
}

void TBiffStream::ShortString(const std::u16string& s)
{
    const bool compressed = FitsInLatin1(s);
    b.U8(static_cast<std::uint8_t>(s.size()));
    b.U8(compressed ? 0 : 1);
    b.Utf16(s.data(), s.size(), compressed);
}

void TBiffStream::LongString(const std::u16string& s)
{
    const bool compressed = FitsInLatin1(s);
    b.U16(static_cast<std::uint16_t>(s.size()));
    b.U8(compressed ? 0 : 1);
    b.Utf16(s.data(), s.size(), compressed);
}

}  // namespace ovira::xls
