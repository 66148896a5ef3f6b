/*
 * Turns the bytes of a user's text file into UTF-8, or throws ECodificacion carrying the line and
 * column of the first problem. TextoUtf8 picks the decoder: a UTF-8 or UTF-16 byte-order mark
 * decides, UTF-32 marks and mark-less UTF-16 are refused, and otherwise the caller's named
 * single-byte encoding is used, or validated UTF-8 by default. Each decoder walks the text
 * character by character, tracks the position with TPosicion and refuses null characters through
 * Nulo. The UTF-16 and single-byte decoders build new UTF-8 with AgregarUtf8, while the UTF-8 path
 * returns its input once it has been checked.
 */
#include "core/codificacion.h"

#include "core/traduccion.h"

#include <cstdint>

namespace ovira {

namespace {

std::string T(const char* texto) { return Traducir("Codificacion", texto); }

// Writes the lowest digitos hex digits, most significant first: Hex(0xD800, 4) gives "0xD800";
// higher digits are dropped.
std::string Hex(unsigned v, int digitos)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string s = "0x";
    for (int i = digitos - 1; i >= 0; --i) s += kHex[(v >> (4 * i)) & 0xF];
    return s;
}

// Encodes one code point as 1 to 4 bytes without checking it; U+00E9 becomes 0xC3 0xA9.
void AgregarUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Line and column of characters as they are read.
struct TPosicion {
    int linea = 1, columna = 1;
    void Avanzar(char32_t c)
    {
        // Columns count characters, not bytes, and only LF starts a new line, so a CR before it
        // takes a column.
        if (c == '\n') {
            ++linea;
            columna = 1;
        } else {
            ++columna;
        }
    }
};

[[noreturn]] void Nulo(const TPosicion& p)
{
    throw ECodificacion(p.linea, p.columna, T(QT_TRANSLATE_NOOP("Codificacion", "el archivo tiene un carácter nulo (¿es un archivo de texto?).")));
}

// The length of the UTF-8 sequence at t[i] when it is well formed (no
// overlong form, no surrogate, nothing beyond U+10FFFF); 0 otherwise.
std::size_t LargoUtf8(std::string_view t, std::size_t i, char32_t& c)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char b0 = b(i);
    std::size_t n;
    char32_t minimo;
    // Lead bytes 0x80–0xC1 and 0xF5–0xFF fall to the final else and return 0: they are
    // continuation bytes, or lead bytes that can only begin overlong or out-of-range forms.
    if (b0 < 0x80) { c = b0; return 1; }
    if (b0 >= 0xC2 && b0 <= 0xDF) { n = 2; c = b0 & 0x1F; minimo = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { n = 3; c = b0 & 0x0F; minimo = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { n = 4; c = b0 & 0x07; minimo = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the text is malformed.
    if (i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // E0 80 80 decodes to 0, below its minimum of 0x800, so it is overlong; ED A0 80 decodes to
    // 0xD800, a surrogate; both return 0.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

std::string DesdeUtf8(std::string_view t)
{
    TPosicion p;
    for (std::size_t i = 0; i < t.size();) {
        char32_t c = 0;
        const std::size_t n = LargoUtf8(t, i, c);
        if (n == 0)
            throw ECodificacion(p.linea, p.columna,
                                ConArgumentos(T(QT_TRANSLATE_NOOP("Codificacion", "el byte %1 no es UTF-8: el archivo está guardado en otra codificación.")),
                                              {Hex(static_cast<unsigned char>(t[i]), 2)}));
        // U+0000 is well-formed UTF-8 but is refused as a sign of a binary file.
        if (c == 0) Nulo(p);
        p.Avanzar(c);
        i += n;
    }
    // The input is already valid UTF-8, so it is returned unchanged; the position is tracked only
    // for error messages.
    return std::string(t);
}

std::string DesdeUtf16(std::string_view t, bool bigEndian)
{
    if (t.size() % 2 != 0)
        throw ECodificacion(1, 1, T(QT_TRANSLATE_NOOP("Codificacion", "el archivo UTF-16 está cortado (tiene un número impar de bytes).")));
    const auto unidad = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
        // Combines two bytes into a unit in the given order: 0x41 0x00 read little-endian gives
        // 0x0041.
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string s;
    s.reserve(t.size());
    TPosicion p;
    for (std::size_t i = 0; i < t.size(); i += 2) {
        char32_t c = unidad(i);
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the low unit is skipped.
        if (c >= 0xD800 && c <= 0xDBFF && i + 2 < t.size() && unidad(i + 2) >= 0xDC00 && unidad(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unidad(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            throw ECodificacion(p.linea, p.columna,
                                ConArgumentos(T(QT_TRANSLATE_NOOP("Codificacion", "el valor %1 no es UTF-16 válido (sustituto suelto).")),
                                              {Hex(c, 4)}));
        }
        if (c == 0) Nulo(p);
        AgregarUtf8(s, c);
        p.Avanzar(c);
    }
    return s;
}

// Windows-1252 at 0x80–0x9F; 0 where it has no character.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// With windows1252 false this is Latin-1: every byte becomes the code point of the same value.
std::string DesdeUnByte(std::string_view t, bool windows1252)
{
    std::string s;
    s.reserve(t.size() + t.size() / 8);
    TPosicion p;
    for (const char b : t) {
        const auto u = static_cast<unsigned char>(b);
        char32_t c = u;
        // Only 0x80–0x9F differ from Latin-1; they are looked up in the table, while Latin-1 keeps
        // them as their own code points.
        if (windows1252 && u >= 0x80 && u < 0xA0) {
            c = kWindows1252[u - 0x80];
            // An entry of 0 means the byte has no character there, so it is refused rather than
            // turned into a null.
            if (c == 0)
                throw ECodificacion(p.linea, p.columna,
                                    ConArgumentos(T(QT_TRANSLATE_NOOP("Codificacion", "el byte %1 no tiene carácter en windows-1252.")),
                                                  {Hex(u, 2)}));
        }
        // A zero byte is refused in either single-byte encoding.
        if (c == 0) Nulo(p);
        AgregarUtf8(s, c);
        p.Avanzar(c);
    }
    return s;
}

bool Empieza(std::string_view t, std::string_view prefijo) { return t.substr(0, prefijo.size()) == prefijo; }

}  // namespace

std::optional<TCodificacion> CodificacionDeNombre(std::string_view nombre)
{
    std::string n;
    // Lowercases ASCII letters only, so "ISO-8859-1" and "CP1252" match too.
    for (char c : nombre) n += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (n == "latin1" || n == "latin-1" || n == "iso-8859-1" || n == "iso8859-1") return TCodificacion::Latin1;
    if (n == "windows-1252" || n == "cp1252" || n == "windows1252") return TCodificacion::Windows1252;
    return std::nullopt;
}

std::string TextoUtf8(std::string_view t, TCodificacion c)
{
    using namespace std::string_view_literals;
    // The mark is removed and the rest must still be valid UTF-8.
    if (Empieza(t, "\xEF\xBB\xBF"sv)) return DesdeUtf8(t.substr(3));
    // The UTF-32 little-endian mark begins with the UTF-16 little-endian mark, so it has to be
    // tested first.
    if (Empieza(t, "\xFF\xFE\0\0"sv) || Empieza(t, "\0\0\xFE\xFF"sv))
        throw ECodificacion(1, 1, T(QT_TRANSLATE_NOOP("Codificacion", "el archivo está en UTF-32, que no se lee: guárdelo como UTF-8.")));
    if (Empieza(t, "\xFF\xFE"sv)) return DesdeUtf16(t.substr(2), false);
    if (Empieza(t, "\xFE\xFF"sv)) return DesdeUtf16(t.substr(2), true);
    // Every other byte null: UTF-16 that does not say which order it is in.
    if (t.size() >= 2 && (t[0] == '\0') != (t[1] == '\0'))
        throw ECodificacion(1, 1, T(QT_TRANSLATE_NOOP("Codificacion", "el archivo parece UTF-16 sin marca de orden de bytes: guárdelo como UTF-8 o como UTF-16 con marca.")));
    switch (c) {
    case TCodificacion::Latin1:
        return DesdeUnByte(t, false);
    case TCodificacion::Windows1252:
        return DesdeUnByte(t, true);
    case TCodificacion::Automatica:
        break;
    }
    // Automatica, and text without a mark, is read as UTF-8.
    return DesdeUtf8(t);
}

}  // namespace ovira
