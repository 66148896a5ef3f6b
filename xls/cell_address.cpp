/*
 * Parses one A1-style address into a 1-based row and column, with an optional dollar sign before
 * the letters and another before the digits, and any letter case.
 */
#include "xls/cell_address.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace ovira::xls {

TCellAddress ParseAddress(std::string_view text)
{
    const auto invalid = [&] {
        return std::invalid_argument("Dirección de celda no válida: \"" + std::string(text) + "\".");
    };
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$') ++i;
    long column = 0;
    const std::size_t lettersStart = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        // Letters count in bijective base 26: "IV" gives 9 * 26 + 22 = 256, the last column
        // allowed, and the check inside the loop stops a long run of letters early.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
        if (column > 256) throw invalid();
        ++i;
    }
    if (i == lettersStart) throw invalid();
    if (i < text.size() && text[i] == '$') ++i;
    long row = 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        row = row * 10 + (text[i] - '0');
        if (row > 65536) throw invalid();
        ++i;
    }
    // This rejects an address with no digits, with characters after the digits, or with row 0 such
    // as "A0".
    if (i == digitsStart || i != text.size() || row < 1) throw invalid();
    return {static_cast<int>(row), static_cast<int>(column)};
}

}  // namespace ovira::xls
