#pragma once
// Texts come in as UTF-8 and are stored in the file as UTF-16.

#include <string>
#include <string_view>

namespace ovira::xls {

// Strict conversion: malformed UTF-8 (bad sequences, overlong forms,
// surrogates, code points past U+10FFFF) raises std::invalid_argument, so that
// no text is silently altered.
std::u16string Utf8ToUtf16(std::string_view text);

// Whether every code unit fits in one byte (the file's compressed form).
bool FitsInLatin1(std::u16string_view text);

}  // namespace ovira::xls
