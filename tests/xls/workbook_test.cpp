// A workbook laid out as the reports lay theirs out, written once and read
// back with xlrd and ssconvert.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace ovira::test {
namespace {

using test::CeldaLeida;
using test::LibroLeido;

// Mixes accented Latin, a dash, CJK ideographs and a character outside the Basic Multilingual
// Plane, so text must survive more than one byte per character both in xlrd and in ssconvert's
// CSV.
const char* const kNonLatin = "Ñandú – 日本 🐄";

// One cell of sheet Contenido and the double written to it; the values are compared exactly after
// reading back. The table includes ±2^29 bounds (536870911, −536870912), one past them
// (536870912), hundredths such as 5368709.12, extremes near 1e±300 and 2^52 + 1, which needs the
// full double mantissa.
struct TNumberCase {
    const char* cell;
    double valor;
};
// Integers, hundredths and values that only the 8-byte form holds.
const TNumberCase kNumbers[] = {
    {"B1", 0.0},          {"B2", 7.0},           {"B3", -42.0},        {"B4", 536870911.0},
    {"B5", -536870912.0}, {"B6", 536870912.0},   {"B7", 1234.56},      {"B8", -0.07},
    {"B9", 0.1},          {"B10", 1.0 / 3.0},    {"B11", 12.3456},     {"B12", 1e300},
    {"B13", -2.5e-300},   {"B14", 5368709.12},   {"B15", 0.5},         {"B16", 4503599627370497.0},
};

// Writes one report-like workbook and reads it once with xlrd for the whole suite; every test
// checks the shared read_ result.
class ReportWorkbook : public ::testing::Test {
protected:
    // Runs once before the suite's tests. The folder must exist before Write, and read_ holds
    // everything the tests query.
    static void SetUpTestSuite()
    {
        dir_ = new test::CarpetaTemporal;
        path_ = *dir_ / "Aporte-261214-052000.xls";
        Write(path_);
        read_ = new LibroLeido(test::LeerConXlrd(path_));
    }
    static void TearDownTestSuite()
    {
        // read_ is freed before the folder, whose deletion removes the written file.
        delete read_;
        delete dir_;
    }

    static void Write(const std::string& path)
    {
        TXLSWorkbook book;
        // Redefines palette entries 2, 15 and 49. The later SetColorIndex calls pick up these
        // RGBs, and a SetColor equal to one of them can reuse its entry.
        book.SetPaletteColor(2, 0xF2F2F2);
        book.SetPaletteColor(15, 0xD9D9D9);
        book.SetPaletteColor(49, 0x305496);

        IXLSWorksheet h = book.Worksheets().Add();
        h.SetName("Aporte");
        h.Range("A1").SetColumnWidth(1.14);
        h.Range("B1").SetColumnWidth(23);
        h.Range("C1:E1").SetColumnWidth(13);
        // Column 5 of the range B..F is F, set to the default 8.43 characters.
        h.Range(1, 2, 1, 6).Columns(5).SetColumnWidth(8.43);   // column F
        // Row 3 at 21.5 points is 430 twips, marked as set by hand.
        h.Range("B3", "F3").Rows(1).SetRowHeight(21.5);
        h.Cells(12, 2).SetRowHeight(45);

        IXLSRange banner = h.Range("B1", "F1");
        banner.Merge(true);
        banner.Font().SetName("Calibri");
        banner.Font().SetSize(16);
        banner.Font().SetColor(0x1F4E78);
        banner.Font().SetBold(true);
        banner.SetHorizontalAlignment(xlHAlignRight);
        // Cell (1, 1) of the merged range is B1; the other merged cells take the style but no
        // value.
        banner.Cells(1, 1).SetValue("Ovira DM – Formulación");

        IXLSRange title = h.Range(3, 2, 3, 6);
        title.Merge(true);
        title.Font().SetSize(16);
        title.Font().SetBold(true);
        title.Font().SetColor(0x1F4E78);
        title.SetHorizontalAlignment(xlHAlignCenter);
        title.Interior().SetColor(0x9BC2E6);
        title.Cells(1, 1).SetValue("TÍTULO");

        IXLSRange labels = h.Range("B5", "B9");
        labels.Font().SetBold(true);
        labels.Font().SetColor(0xFFFFFF);
        labels.Interior().SetColor(0x2F75B5);
        const char* texts[] = {"Fórmula", "Fecha y hora", "Base de datos", "Grupo", "Formulador"};
        for (int i = 0; i < 5; ++i) labels.Cells(i + 1, 1).SetValue(texts[i]);

        IXLSRange info = h.Range("C5", "F9");
        // Merging across a five-row range gives one area per row, C5:F5 through C9:F9.
        info.Merge(true);
        info.Interior().SetColorIndex(2);
        info.SetHorizontalAlignment(xlHAlignLeft);
        info.Cells(1, 1).SetValue(kNonLatin);

        IXLSRange head = h.Range("B11:F12");
        head.Font().SetSize(12);
        head.Font().SetBold(true);
        head.Font().SetColor(0xFFFFFF);
        head.Interior().SetColorIndex(49);
        head.SetHorizontalAlignment(xlHAlignCenter);
        head.SetVerticalAlignment(xlVAlignCenter);
        head.SetWrapText(true);
        // Cells(1, 2) of B11:F12 is C11, and Cells(2, 1) below is B12. Only C11:D11 is merged; the
        // rest of the header block stays separate cells.
        head.Cells(1, 2).SetValue("Base Fresca");
        h.Range("C11:D11").Merge(true);
        head.Cells(2, 1).SetValue("Insumo");

        IXLSRange row = h.Range("B13:F13");
        row.Cells(1, 1).Interior().SetColorIndex(15);
        row.Cells(1, 1).SetValue("Maíz amarillo");
        IXLSRange numbers = h.Range("C13:F13");
        numbers.Interior().SetColorIndex(2);
        numbers.SetNumberFormat("0.0000");
        numbers.SetHorizontalAlignment(xlHAlignRight);
        numbers.Cells(1, 1).SetValue(12.3456);
        numbers.Cells(1, 2).SetValue(7);
        // Read back as 12345.6789, so the currency value counts ten-thousandths.
        numbers.Cells(1, 3).SetValue(TXLSCurrency{123456789});
        numbers.Cells(1, 3).SetNumberFormat("#,##0.0000");
        // Shown by ssconvert as 1,234,567.89 under the two-decimal format.
        numbers.Cells(1, 4).SetValue(1234567.891);
        numbers.Cells(1, 4).SetNumberFormat("#,##0.00");

        IXLSRange total = h.Range("B14:F14");
        total.Interior().SetColor(0x305496);   // the colour of palette entry 49
        total.Font().SetColor(0xFFFFFF);

        h.Cells(16, 2).Font().SetColor(0xFF0000);
        h.Cells(16, 2).SetValue("rojo");
        h.Cells(16, 3).Interior().SetColor(0xFF0000);
        h.Cells(16, 4).Interior().SetColor(0xFFFF00);
        // Entry 37 keeps its default colour, read back as #99CCFF.
        h.Cells(16, 5).Interior().SetColorIndex(37);
        // White no longer matches entry 2 after its redefinition, so it has to resolve to another
        // entry and still read back as #FFFFFF.
        h.Cells(16, 6).Interior().SetColor(0xFFFFFF);   // its default entry 2 was redefined

        h.Cells(18, 2).Font().SetName("Arial");
        h.Cells(18, 2).Font().SetSize(10.5);
        h.Cells(18, 2).SetValue("Arial");

        h.Range("B20:D20").Merge();
        // Merging an area that overlaps an existing one replaces it, so only C20:E21 remains.
        h.Range("C20:E21").Merge();   // replaces the overlapping B20:D20
        h.Range("B23:C24").Merge();

        IXLSWorksheet n = book.Worksheets().Add();
        n.SetName("Contenido");
        for (const TNumberCase& c : kNumbers) n.Range(c.cell).SetValue(c.valor);
        // A literal tab inside text must round-trip; the reader escapes it and Desescapar restores
        // it.
        n.Cells(1, 1).SetValue(std::string("línea\tcon tab"));

        // Unnamed, so its read-back name must be the default Hoja3.
        book.Worksheets().Add();   // keeps its default name
        book.SaveAs(path);
        book.Close();
    }

    static test::CarpetaTemporal* dir_;
    static std::string path_;
    static LibroLeido* read_;
};

// Static storage shared across the suite, set only in SetUpTestSuite.
test::CarpetaTemporal* ReportWorkbook::dir_ = nullptr;
std::string ReportWorkbook::path_;
LibroLeido* ReportWorkbook::read_ = nullptr;

TEST_F(ReportWorkbook, XlrdReadsWithoutComplaint)
{
    // The failure message reads front() only when the list is not empty.
    EXPECT_TRUE(read_->otras.empty()) << read_->otras.front();
}

TEST_F(ReportWorkbook, SheetsComeInTheOrderAddedWithTheirNames)
{
    EXPECT_EQ(read_->hojas, (std::vector<std::string>{"Aporte", "Contenido", "Hoja3"}));
    EXPECT_EQ(read_->mostradas, (std::vector<bool>{true, false, false}));   // the first is shown first
}

TEST_F(ReportWorkbook, TextsAreStoredUnchanged)
{
    EXPECT_EQ(read_->Celda(1, "B1").valor, "Ovira DM – Formulación");
    EXPECT_EQ(read_->Celda(1, "C5").tipo, "texto");
    EXPECT_EQ(read_->Celda(1, "C5").valor, kNonLatin);
    EXPECT_EQ(read_->Celda(1, "B13").valor, "Maíz amarillo");
    EXPECT_EQ(read_->Celda(1, "B7").valor, "Base de datos");
    // Sheet 2's A1 keeps its tab unchanged.
    EXPECT_EQ(read_->Celda(2, "A1").valor, "línea\tcon tab");
}

TEST_F(ReportWorkbook, NumbersComeBackExactlyAsNumbers)
{
    for (const TNumberCase& c : kNumbers) {
        const CeldaLeida& x = read_->Celda(2, c.cell);
        EXPECT_EQ(x.tipo, "numero") << c.cell;
        // strtod gives back the exact double, so values must match bit for bit and not just come
        // close.
        EXPECT_EQ(std::strtod(x.valor.c_str(), nullptr), c.valor) << c.cell << " " << x.valor;
    }
    // xlrd prints a whole number as "7.0" even though an integer was written.
    EXPECT_EQ(read_->Celda(1, "D13").valor, "7.0");
    EXPECT_EQ(std::strtod(read_->Celda(1, "E13").valor.c_str(), nullptr), 12345.6789);
}

TEST_F(ReportWorkbook, NumberFormatsByCell)
{
    EXPECT_EQ(read_->Celda(1, "C13").formato, "0.0000");
    EXPECT_EQ(read_->Celda(1, "D13").formato, "0.0000");
    EXPECT_EQ(read_->Celda(1, "E13").formato, "#,##0.0000");
    EXPECT_EQ(read_->Celda(1, "F13").formato, "#,##0.00");
    EXPECT_EQ(read_->Celda(2, "B2").formato, "General");
}

TEST_F(ReportWorkbook, FontsByCell)
{
    struct Caso { const char* cell; const char* nombre; int alto; bool negrita; const char* color; };
    // Heights are in twips: 16 points is 320, 12 is 240, 11 is 220 and 10.5 is 210. F1 takes the
    // merged banner's font even though it holds no value.
    const Caso cases[] = {
        {"B1", "Calibri", 320, true, "#1F4E78"},   {"F1", "Calibri", 320, true, "#1F4E78"},
        {"B3", "Calibri", 320, true, "#1F4E78"},   {"B5", "Calibri", 220, true, "#FFFFFF"},
        {"C11", "Calibri", 240, true, "#FFFFFF"},  {"C13", "Calibri", 220, false, "auto"},
        {"B16", "Calibri", 220, false, "#FF0000"}, {"B18", "Arial", 210, false, "auto"},
    };
    for (const Caso& c : cases) {
        const CeldaLeida& x = read_->Celda(1, c.cell);
        EXPECT_EQ(x.fuente, c.nombre) << c.cell;
        EXPECT_EQ(x.alto, c.alto) << c.cell;
        EXPECT_EQ(x.negrita, c.negrita) << c.cell;
        EXPECT_EQ(x.colorFuente, c.color) << c.cell;
    }
}

TEST_F(ReportWorkbook, FillsResolveToTheExactColour)
{
    struct Caso { const char* cell; const char* relleno; };
    // C5 and F9 are the first and last cells of the merged info block; both resolve to the
    // redefined entry 2. B1 and B18 have no fill, shown as "-".
    const Caso cases[] = {
        {"B3", "#9BC2E6"}, {"B5", "#2F75B5"}, {"C5", "#F2F2F2"}, {"F9", "#F2F2F2"},
        {"B11", "#305496"}, {"B13", "#D9D9D9"}, {"C13", "#F2F2F2"}, {"B14", "#305496"},
        {"C16", "#FF0000"}, {"D16", "#FFFF00"}, {"E16", "#99CCFF"}, {"F16", "#FFFFFF"},
        {"B1", "-"}, {"B18", "-"},
    };
    for (const Caso& c : cases) EXPECT_EQ(read_->Celda(1, c.cell).relleno, c.relleno) << c.cell;
}

TEST_F(ReportWorkbook, StyledRangesWithoutValuesAreBlankCells)
{
    // F14 never got a value but still comes back as a blank cell carrying the range's fill and
    // font colour.
    const CeldaLeida& x = read_->Celda(1, "F14");
    EXPECT_EQ(x.tipo, "vacia");
    EXPECT_EQ(x.relleno, "#305496");
    EXPECT_EQ(x.colorFuente, "#FFFFFF");
}

TEST_F(ReportWorkbook, AlignmentsAndWrap)
{
    struct Caso { const char* cell; int horizontal; int vertical; bool ajuste; };
    // Codes follow the reader: horizontal 0 general, 1 left, 2 centre, 3 right; vertical 1 centre,
    // 2 bottom. B13 lies outside the right-aligned numbers range, so it stays general.
    const Caso cases[] = {
        {"B1", 3, 2, false}, {"B3", 2, 2, false}, {"C5", 1, 2, false}, {"B11", 2, 1, true},
        {"F12", 2, 1, true}, {"C13", 3, 2, false}, {"B13", 0, 2, false},
    };
    for (const Caso& c : cases) {
        const CeldaLeida& x = read_->Celda(1, c.cell);
        EXPECT_EQ(x.horizontal, c.horizontal) << c.cell;
        EXPECT_EQ(x.vertical, c.vertical) << c.cell;
        EXPECT_EQ(x.ajuste, c.ajuste) << c.cell;
    }
}

TEST_F(ReportWorkbook, MergesAcrossGiveOneAreaPerRow)
{
    std::vector<std::string> expectedList = {"1!B1:F1", "1!B3:F3", "1!C5:F5", "1!C6:F6", "1!C7:F7",
                                          "1!C8:F8", "1!C9:F9", "1!C11:D11", "1!C20:E21", "1!B23:C24"};
    std::vector<std::string> readRows = read_->combinadas;
    // Both lists are sorted, because the reader's order of merged areas is not checked.
    std::sort(expectedList.begin(), expectedList.end());
    std::sort(readRows.begin(), readRows.end());
    EXPECT_EQ(readRows, expectedList);
}

TEST_F(ReportWorkbook, ColumnWidthsInCharacters)
{
    // Stored in 1/256 of a character with the cell padding: the default
    // 8.43 characters are 2340.
    const std::map<std::string, int> expectedValues = {
        {"1!A", 474}, {"1!B", 6070}, {"1!C", 3510}, {"1!D", 3510}, {"1!E", 3510}, {"1!F", 2340}};
    // The same rule gives the other widths: (1.14 + 5/7) × 256 ≈ 474.7 is stored as 474, and 23
    // gives 6070.9, stored as 6070.
    EXPECT_EQ(read_->anchos, expectedValues);
}

TEST_F(ReportWorkbook, RowHeightsInPoints)
{
    EXPECT_EQ(read_->altos.at("1!3"), std::make_pair(430, true));
    EXPECT_EQ(read_->altos.at("1!12"), std::make_pair(900, true));
    // Row 13 was never sized by hand, so its flag is false.
    EXPECT_FALSE(read_->altos.at("1!13").second);
}

TEST_F(ReportWorkbook, SsconvertConvertsEverySheet)
{
    const test::CarpetaTemporal csv;
    const test::ConversionCsv r = test::ConvertirConSsconvert(path_, csv.ruta().string());
    EXPECT_EQ(r.codigo, 0) << r.mensajes;
    // An empty message string means ssconvert loaded the file without any warning.
    EXPECT_EQ(r.mensajes, "");
    ASSERT_EQ(r.hojas.size(), 3u);
    EXPECT_NE(r.hojas[0].find(kNonLatin), std::string::npos) << r.hojas[0];
    // Fields are separated by ";" with no quotes and formatted as the cells show them, so D13's 7
    // reads 7.0000.
    EXPECT_NE(r.hojas[0].find("Maíz amarillo;12.3456;7.0000;12,345.6789;1,234,567.89\n"), std::string::npos) << r.hojas[0];
    EXPECT_NE(r.hojas[1].find("1234.56"), std::string::npos) << r.hojas[1];
}

// A workbook below the 4096-byte cutoff lives in the container's mini stream.
TEST(SmallWorkbook, LivesInTheMiniStreamAndReadsBack)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "pequeno.xls";
    {
        TXLSWorkbook book;
        IXLSWorksheet h = book.Worksheets().Add();
        h.SetName("Lote");
        h.Cells(1, 1).SetValue(kNonLatin);
        h.Cells(2, 1).SetValue(2.5);
        h.Cells(2, 1).SetNumberFormat("0.0000");
        book.SaveAs(path);
    }
    std::ifstream in(path, std::ios::binary);
    // The compound file header takes the first 512 bytes. At 0x3C it holds the first mini FAT
    // sector, and 0xFFFFFFFE there would mean the file has no mini FAT.
    std::string header(512, '\0');
    in.read(header.data(), 512);
    std::uint32_t firstMiniFat;
    std::memcpy(&firstMiniFat, header.data() + 0x3C, 4);
    EXPECT_NE(firstMiniFat, 0xFFFFFFFEu);

    const LibroLeido read = test::LeerConXlrd(path);
    EXPECT_TRUE(read.otras.empty());
    EXPECT_EQ(read.Celda(1, "A1").valor, kNonLatin);
    EXPECT_EQ(read.Celda(1, "A2").valor, "2.5");

    const test::CarpetaTemporal csv;
    const test::ConversionCsv r = test::ConvertirConSsconvert(path, csv.ruta().string());
    EXPECT_EQ(r.codigo, 0) << r.mensajes;
    EXPECT_EQ(r.mensajes, "");
    ASSERT_EQ(r.hojas.size(), 1u);
    // The whole CSV must match exactly: the text, then 2.5 shown with four decimals.
    EXPECT_EQ(r.hojas[0], std::string(kNonLatin) + "\n2.5000\n");
}

// Every colour of the palette can be an RGB of its own; one more cannot.
TEST(FullPalette, FiftySixColoursAreExactAndTheFiftySeventhIsAnError)
{
    const test::CarpetaTemporal dir;
    // Gives 57 distinct colours without carrying between bytes, for example i = 1 gives 0x020406 +
    // 0x100 = 0x020506.
    const auto color = [](int i) { return std::uint32_t(0x010203 * (i + 1) + 0x000100 * (i % 7)); };
    {
        TXLSWorkbook book;
        IXLSWorksheet h = book.Worksheets().Add();
        for (int i = 0; i < 56; ++i) h.Cells(i + 1, 1).Interior().SetColor(color(i));
        book.SaveAs(dir / "56.xls");
        // A 57th distinct colour exceeds the 56 palette entries. SaveAs must throw EXLSError and
        // leave no file behind.
        h.Cells(57, 1).Interior().SetColor(color(56));
        EXPECT_THROW(book.SaveAs(dir / "57.xls"), EXLSError);
        EXPECT_FALSE(std::filesystem::exists(dir / "57.xls"));
    }
    const LibroLeido read = test::LeerConXlrd(dir / "56.xls");
    for (int i = 0; i < 56; ++i) {
        char expected[8];
        // Eight bytes hold '#', six hex digits and the terminator, which matches the reader's
        // "#RRGGBB" form.
        std::snprintf(expected, sizeof expected, "#%06X", color(i));
        EXPECT_EQ(read.Celda(1, "A" + std::to_string(i + 1)).relleno, expected) << i;
    }
}

}  // namespace
}  // namespace ovira::test
