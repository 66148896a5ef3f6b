/*
 * Checks LeerCsv on text: the separator it picks, quoted fields with doubled quotes, CRLF endings,
 * a byte-order mark, dropped blank or all-empty rows, and that each row keeps the line where it
 * starts. Malformed quotes must raise ECsv naming the line where they occur.
 */
#include "core/csv.h"

#include <gtest/gtest.h>

using namespace ovira;

namespace {
// Keeps only the fields of each row, so cases compare text and check line numbers separately.
std::vector<std::vector<std::string>> Campos(const TTablaCsv& t)
{
    std::vector<std::vector<std::string>> r;
    for (const TFilaCsv& f : t.filas) r.push_back(f.campos);
    return r;
}
}  // namespace

TEST(Csv, SeparatorsQuotesAndLineNumbers)
{
    struct Caso { const char* texto; char sep; std::vector<std::vector<std::string>> campos; std::vector<int> lineas; };
    const Caso casos[] = {
        {"a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"\xEF\xBB\xBF" "a;b\r\n1,5;2\r\n", ';', {{"a", "b"}, {"1,5", "2"}}, {1, 2}},
        {"a;\"x;y\"\n\"di \"\"hola\"\"\";\n", ';', {{"a", "x;y"}, {"di \"hola\"", ""}}, {1, 2}},
        {"a,b\n\n\"dos\nlíneas\",z\nfin,\n", ',', {{"a", "b"}, {"dos\nlíneas", "z"}, {"fin", ""}}, {1, 3, 5}},
        {"a,b\n,\n,,\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {1, 4}},
        {"\"\",x", ',', {{"", "x"}}, {1}},
        {"", ',', {}, {}},
        {"Nombre\tTipo\tA, B [%]\nx\t\"q\"\t1,5\n", '\t', {{"Nombre", "Tipo", "A, B [%]"}, {"x", "q", "1,5"}}, {1, 2}},
        {"a;b\tc;d\n", ';', {{"a", "b\tc", "d"}}, {1}},
    };
    for (const Caso& c : casos) {
        const TTablaCsv t = LeerCsv(c.texto);
        EXPECT_EQ(t.separador, c.sep) << c.texto;
        EXPECT_EQ(Campos(t), c.campos) << c.texto;
        std::vector<int> lineas;
        for (const TFilaCsv& f : t.filas) lineas.push_back(f.linea);
        EXPECT_EQ(lineas, c.lineas) << c.texto;
    }
}

TEST(Csv, MalformedQuotesNameTheirLine)
{
    struct Caso { const char* texto; int linea; };
    for (const Caso c : {Caso{"a,b\n\"sin cierre,2\n3,4\n", 2}, Caso{"a,b\nx,\"q\"z\n", 2}}) {
        try {
            LeerCsv(c.texto);
            ADD_FAILURE() << c.texto;
        } catch (const ECsv& e) {
            EXPECT_EQ(e.Linea(), c.linea) << c.texto;
        }
    }
}
