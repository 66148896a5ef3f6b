#include "xls/utf16.h"

#include <stdexcept>

namespace ovira::xls {

namespace {
[[noreturn]] void Invalid()
{
    throw std::invalid_argument("Texto con codificación UTF-8 no válida.");
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(char16_t(c));
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t minimum;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; minimum = 0x80; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; minimum = 0x800; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; minimum = 0x10000; }
        else { Invalid(); }
        if (i + extra >= text.size()) Invalid();
        for (int k = 1; k <= extra; ++k) {
            const unsigned char s = static_cast<unsigned char>(text[i + k]);
            if ((s & 0xC0) != 0x80) Invalid();
            cp = (cp << 6) | (s & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Invalid();
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += extra + 1;
    }
    return out;
}

bool FitsInLatin1(std::u16string_view text)
{
    for (char16_t u : text)
        if (u > 0xFF) return false;
    return true;
}

}  // namespace ovira::xls
