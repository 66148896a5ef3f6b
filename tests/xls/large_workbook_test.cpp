// Large workbooks: a shared string table spread over many CONTINUE records,
// and a file large enough for the container's DIFAT.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/workbook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace ovira::test {
namespace {

// Texts of varied lengths, some of one-byte characters (compressed in the
// file), some with characters that need UTF-16.
std::string Text(int i)
{
    static const char* const pieces[] = {"ñandú ", "日本語 ", "vaca ", "maíz – ", "🐄 "};
    std::string t = "#" + std::to_string(i) + " ";
    const int length = (i * 37) % 700;
    const bool width = i % 3 == 0;
    while (int(t.size()) < length) t += width ? pieces[(i + t.size()) % 5] : pieces[(i + t.size()) % 2 ? 0 : 2];
    return t;
}

double Number(int row, int col)
{
    return row * 1.000001 + col / 3.0;
}

std::string Celda(int row, int col)
{
    return std::string(1, char('A' + col - 1)) + std::to_string(row);
}

TEST(LargeWorkbook, SharedStringsAcrossManyContinueRecords)
{
    const test::CarpetaTemporal dir;
    constexpr int kTexts = 3000;   // about 1 MB of strings
    {
        TXLSWorkbook book;
        IXLSWorksheet h = book.Worksheets().Add();
        for (int i = 0; i < kTexts; ++i) {
            h.Cells(i + 1, 1).SetValue(Text(i));
            h.Cells(i + 1, 2).SetValue(Text(i / 2));   // repeated texts share an entry
        }
        book.SaveAs(dir / "textos.xls");
    }
    std::vector<std::string> otras;
    const auto values = test::ValoresConXlrd(dir / "textos.xls", &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
    int distinct = 0;
    for (int i = 0; i < kTexts; ++i) {
        const std::string a = "1!A" + std::to_string(i + 1), b = "1!B" + std::to_string(i + 1);
        ASSERT_TRUE(values.count(a) && values.count(b)) << i;
        distinct += values.at(a) != "texto\t" + Text(i);
        distinct += values.at(b) != "texto\t" + Text(i / 2);
    }
    EXPECT_EQ(distinct, 0);

    const test::CarpetaTemporal csv;
    const test::ConversionCsv r = test::ConvertirConSsconvert(dir / "textos.xls", csv.ruta().string());
    EXPECT_EQ(r.codigo, 0) << r.mensajes;
    EXPECT_EQ(r.mensajes, "");
    ASSERT_EQ(r.hojas.size(), 1u);
    EXPECT_NE(r.hojas[0].find(Text(kTexts - 1)), std::string::npos);
}

TEST(LargeWorkbook, MoreThanSevenMegabytesRoundTrips)
{
    const test::CarpetaTemporal dir;
    constexpr int kRows = 26000, kColumns = 10;
    {
        TXLSWorkbook book;
        book.SetPaletteColor(2, 0xF2F2F2);
        IXLSWorksheet h = book.Worksheets().Add();
        h.SetName("Grande");
        for (int f = 1; f <= kRows; ++f) {
            h.Cells(f, 1).SetValue(Text(f));
            IXLSRange numbers = h.Range(f, 2, f, kColumns);
            numbers.Interior().SetColorIndex(2);
            numbers.SetNumberFormat("0.0000");
            for (int c = 2; c <= kColumns; ++c) numbers.Cells(1, c - 1).SetValue(Number(f, c));
        }
        IXLSWorksheet other = book.Worksheets().Add();
        other.SetName("Otra");
        other.Cells(1, 1).SetValue("fin");
        book.SaveAs(dir / "grande.xls");
    }
    // The container needs more FAT sectors than its header lists.
    std::ifstream in(dir / "grande.xls", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    ASSERT_GT(file.size(), 7u * 1024 * 1024);
    std::uint32_t fatSectors, difatSectors;
    std::memcpy(&fatSectors, file.data() + 0x2C, 4);
    std::memcpy(&difatSectors, file.data() + 0x48, 4);
    EXPECT_GT(fatSectors, 109u);
    EXPECT_GE(difatSectors, 1u);

    std::vector<std::string> otras;
    const auto values = test::ValoresConXlrd(dir / "grande.xls", &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
    EXPECT_EQ(values.at("hoja 1"), "Grande");
    EXPECT_EQ(values.at("hoja 2"), "Otra");
    EXPECT_EQ(values.at("2!A1"), "texto\tfin");
    int distinct = 0;
    for (int f = 1; f <= kRows; ++f) {
        const auto t = values.find("1!" + Celda(f, 1));
        distinct += t == values.end() || t->second != "texto\t" + Text(f);
        for (int c = 2; c <= kColumns; ++c) {
            const auto v = values.find("1!" + Celda(f, c));
            distinct += v == values.end() || v->second.rfind("numero\t", 0) != 0 ||
                         std::strtod(v->second.c_str() + 7, nullptr) != Number(f, c);
        }
    }
    EXPECT_EQ(distinct, 0);

    const test::CarpetaTemporal csv;
    const test::ConversionCsv r = test::ConvertirConSsconvert(dir / "grande.xls", csv.ruta().string());
    EXPECT_EQ(r.codigo, 0) << r.mensajes;
    EXPECT_EQ(r.mensajes, "");
    EXPECT_EQ(r.hojas.size(), 2u);
}

}  // namespace
}  // namespace ovira::test
