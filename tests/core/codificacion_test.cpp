// A text file's encoding: UTF-8 with or without its mark and UTF-16 with a
// mark are read; any other text is refused at its first byte that is not
// UTF-8, unless the user names Latin-1 or Windows-1252.
#include "core/codificacion.h"

#include <gtest/gtest.h>

using namespace ovira;
using namespace std::string_literals;

TEST(Codificacion, EachEncodingIsReadOrRefusedAtItsFirstBadByte)
{
    // Short name for automatic detection, used by most cases.
    constexpr auto A = TCodificacion::Automatica;
    struct Caso {
        const char* que;
        std::string bytes;
        TCodificacion c;
        std::string utf8;        // empty: refused
        int linea, columna;      // of the refusal
        const char* motivo;      // part of the refusal's text
    };
    // Cases whose bytes contain NUL use the s suffix, so the std::string keeps the bytes after the
    // first NUL instead of stopping there.
    const Caso casos[] = {
        {"UTF-8", "Sal común;1\n", A, "Sal común;1\n", 0, 0, ""},
        {"UTF-8 con marca", "\xEF\xBB\xBFSal común", A, "Sal común", 0, 0, ""},
        {"UTF-16 LE con marca", "\xFF\xFE" "S\0a\0l\0 \0c\0o\0m\0\xFA\0n\0"s, A, "Sal común", 0, 0, ""},
        {"UTF-16 BE con marca", "\xFE\xFF\0S\0\xED\xD8\x3D\xDC\x2E"s, A, "S\xC3\xAD\xF0\x9F\x90\xAE", 0, 0, ""},
        {"Latin-1 sin indicar", "Nombre;Tipo\nSal com\xFAn;x\n", A, "", 2, 8, "0xFA"},
        {"Latin-1 indicado", "Sal com\xFAn", TCodificacion::Latin1, "Sal común", 0, 0, ""},
        {"Windows-1252 indicado", "\x93Pre\xE7o\x94 \x80", TCodificacion::Windows1252, "\xE2\x80\x9CPreço\xE2\x80\x9D \xE2\x82\xAC", 0, 0, ""},
        {"Windows-1252 sin carácter", "a\x81", TCodificacion::Windows1252, "", 1, 2, "0x81"},
        {"la marca manda", "\xEF\xBB\xBF" "ú", TCodificacion::Latin1, "ú", 0, 0, ""},
        {"UTF-16 sin marca", "N\0o\0m\0"s, A, "", 1, 1, "UTF-16"},
        {"UTF-32", "\xFF\xFE\0\0N\0\0\0"s, A, "", 1, 1, "UTF-32"},
        {"sustituto suelto", "\xFF\xFE" "a\0\n\0\x00\xD8z\0"s, A, "", 2, 1, "0xD800"},
        {"UTF-16 impar", "\xFF\xFE" "a"s, A, "", 1, 1, "impar"},
        {"forma larga", "a\xC0\xAF", A, "", 1, 2, "0xC0"},
        {"sustituto en UTF-8", "\xED\xA0\x80", A, "", 1, 1, "0xED"},
        {"secuencia cortada", "ab\xE2\x82", A, "", 1, 3, "0xE2"},
        {"byte nulo", "a\nbc\0"s, A, "", 2, 3, "nulo"},
    };
    for (const Caso& c : casos) {
        // A non-empty expected text means the bytes must be read; an empty one means refusal, so
        // no case here expects an empty result.
        if (!c.utf8.empty()) {
            EXPECT_EQ(TextoUtf8(c.bytes, c.c), c.utf8) << c.que;
            continue;
        }
        try {
            TextoUtf8(c.bytes, c.c);
            ADD_FAILURE() << c.que << " was read";
        } catch (const ECodificacion& e) {
            // A refusal must give its line, its column and a motive found in the message.
            EXPECT_EQ(e.Linea(), c.linea) << c.que;
            EXPECT_EQ(e.Columna(), c.columna) << c.que;
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << c.que << ": " << e.what();
        }
    }
}

TEST(Codificacion, NamesTheUserMayGive)
{
    EXPECT_EQ(CodificacionDeNombre("Latin1"), TCodificacion::Latin1);
    EXPECT_EQ(CodificacionDeNombre("ISO-8859-1"), TCodificacion::Latin1);
    EXPECT_EQ(CodificacionDeNombre("windows-1252"), TCodificacion::Windows1252);
    EXPECT_EQ(CodificacionDeNombre("CP1252"), TCodificacion::Windows1252);
    // A name outside the known ones gives no encoding rather than a fallback.
    EXPECT_EQ(CodificacionDeNombre("utf-7"), std::nullopt);
}
