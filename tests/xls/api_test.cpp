// What the writer refuses, and how saving fails.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace ovira::test {
namespace {

TEST(Saving, IntoAFolderThatDoesNotExistIsAnError)
{
    const test::CarpetaTemporal dir;
    TXLSWorkbook book;
    book.Worksheets().Add().Cells(1, 1).SetValue(1);
    const std::string path = dir / "no-existe/Aporte.xls";
    EXPECT_THROW(book.SaveAs(path), EXLSError);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-existe"));
}

TEST(Saving, OntoAFolderIsAnErrorAndLeavesNoTemporaryFile)
{
    const test::CarpetaTemporal dir;
    std::filesystem::create_directory(dir / "ocupado.xls");
    TXLSWorkbook book;
    book.Worksheets().Add();
    EXPECT_THROW(book.SaveAs(dir / "ocupado.xls"), EXLSError);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.ruta())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(Saving, ReplacesAFileOfTheSameName)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "Mezcla-261214-101010.xls";
    std::ofstream(path) << "un archivo anterior, más largo que nada de lo que sigue";
    TXLSWorkbook book;
    book.Worksheets().Add().Cells(2, 2).SetValue("nuevo");
    book.SaveAs(path);
    const test::LibroLeido read = test::LeerConXlrd(path);
    EXPECT_EQ(read.Celda(1, "B2").valor, "nuevo");
}

TEST(Saving, AWorkbookWithoutSheetsIsAnError)
{
    const test::CarpetaTemporal dir;
    TXLSWorkbook book;
    EXPECT_THROW(book.SaveAs(dir / "vacio.xls"), EXLSError);
    EXPECT_FALSE(std::filesystem::exists(dir / "vacio.xls"));
}

TEST(Saving, AnEmptySheetIsAValidWorkbook)
{
    const test::CarpetaTemporal dir;
    TXLSWorkbook book;
    book.Worksheets().Add().SetName("Vacía");
    book.SaveAs(dir / "vacia.xls");
    const test::LibroLeido read = test::LeerConXlrd(dir / "vacia.xls");
    EXPECT_EQ(read.hojas, std::vector<std::string>{"Vacía"});
    EXPECT_TRUE(read.celdas.empty());
    EXPECT_TRUE(read.otras.empty());
}

TEST(Sheets, DefaultNamesAndRenaming)
{
    TXLSWorkbook book;
    IXLSWorksheets hojas = book.Worksheets();
    IXLSWorksheet a = hojas.Add();
    IXLSWorksheet b = hojas.Add();
    EXPECT_EQ(a.Name(), "Hoja1");
    EXPECT_EQ(b.Name(), "Hoja2");
    a.SetName("Hoja2x");
    a.SetName("Hoja2x");   // its own name again
    EXPECT_EQ(hojas.Count(), 2);
    EXPECT_EQ(hojas.Item(2).Name(), "Hoja2");
    EXPECT_THROW(hojas.Item(3), std::out_of_range);
    EXPECT_THROW(hojas.Item(0), std::out_of_range);
}

TEST(Sheets, RefusesNamesTheFormatCannotHold)
{
    TXLSWorkbook book;
    book.Worksheets().Add().SetName("Sol_Opt");
    IXLSWorksheet h = book.Worksheets().Add();
    for (const std::string& nombre : {std::string(), std::string(32, 'x'), std::string("a/b"), std::string("a:b"),
                                     std::string("[x]"), std::string("¿?"), std::string("a*"), std::string("a\\b"),
                                     std::string("SOL_OPT"), std::string("sol_opt")})
        EXPECT_THROW(h.SetName(nombre), std::invalid_argument) << nombre;
    h.SetName(std::string(31, 'x'));
    h.SetName("Ñandú – 日本");
    EXPECT_EQ(h.Name(), "Ñandú – 日本");
}

TEST(Palette, IndexesOneToFiftySix)
{
    TXLSWorkbook book;
    EXPECT_EQ(book.PaletteColor(37), 0x99CCFFu);
    EXPECT_EQ(book.PaletteColor(2), 0xFFFFFFu);
    book.SetPaletteColor(1, 0x123456);
    book.SetPaletteColor(56, 0x654321);
    EXPECT_EQ(book.PaletteColor(56), 0x654321u);
    for (int i : {0, 57, -1}) {
        EXPECT_THROW(book.SetPaletteColor(i, 0), std::out_of_range) << i;
        EXPECT_THROW(book.Worksheets().Add().Cells(1, 1).Interior().SetColorIndex(i), std::out_of_range) << i;
    }
    EXPECT_THROW(book.SetPaletteColor(3, 0x1000000), std::out_of_range);
}

TEST(CellRanges, RefusesAddressesOutsideTheSheet)
{
    TXLSWorkbook book;
    IXLSWorksheet h = book.Worksheets().Add();
    EXPECT_THROW(h.Cells(0, 1), std::out_of_range);
    EXPECT_THROW(h.Cells(1, 0), std::out_of_range);
    EXPECT_THROW(h.Cells(65537, 1), std::out_of_range);
    EXPECT_THROW(h.Cells(1, 257), std::out_of_range);
    EXPECT_THROW(h.Range(1, 1, 2, 257), std::out_of_range);
    EXPECT_THROW(h.Range("A1", "B0"), std::invalid_argument);
    EXPECT_THROW(h.Range("IV65536").Cells(1, 2), std::out_of_range);
    EXPECT_NO_THROW(h.Cells(65536, 256).SetValue(1));
}

TEST(CellRanges, RangesAreNormalisedAndAddressedRelatively)
{
    TXLSWorkbook book;
    IXLSWorksheet h = book.Worksheets().Add();
    const IXLSRange r = h.Range("F3", "B1");
    EXPECT_EQ(r.Row(), 1);
    EXPECT_EQ(r.Column(), 2);
    EXPECT_EQ(r.RowsCount(), 3);
    EXPECT_EQ(r.ColumnsCount(), 5);
    const IXLSRange c = r.Cells(2, 3);
    EXPECT_EQ(c.Row(), 2);
    EXPECT_EQ(c.Column(), 4);
    EXPECT_EQ(r.Rows(3).Row(), 3);
    EXPECT_EQ(r.Rows(3).ColumnsCount(), 5);
    EXPECT_EQ(r.Columns(2).Column(), 3);
    EXPECT_EQ(r.Columns(2).RowsCount(), 3);
}

TEST(Values, RefusesWhatCannotBeStored)
{
    TXLSWorkbook book;
    IXLSRange c = book.Worksheets().Add().Cells(1, 1);
    EXPECT_THROW(c.SetValue(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(c.SetValue(std::nan("")), std::invalid_argument);
    EXPECT_THROW(c.SetValue(std::string("\xC3\x28")), std::invalid_argument);    // broken UTF-8
    EXPECT_THROW(c.SetValue(std::string("\xED\xA0\x80")), std::invalid_argument);  // a surrogate
    EXPECT_THROW(c.SetValue(std::string("\xC0\xAF")), std::invalid_argument);    // overlong
    EXPECT_THROW(c.SetValue(std::string("abc\xE6\x97")), std::invalid_argument);   // cut short
    EXPECT_THROW(c.SetValue(std::string(32768, 'x')), std::invalid_argument);
    EXPECT_THROW(c.SetHorizontalAlignment(-4130), std::invalid_argument);
    EXPECT_THROW(c.SetVerticalAlignment(-4131), std::invalid_argument);
    EXPECT_THROW(c.Font().SetSize(0.5), std::out_of_range);
    EXPECT_THROW(c.Font().SetName(""), std::invalid_argument);
    EXPECT_THROW(c.Font().SetName(std::string(32, 'f')), std::invalid_argument);
    EXPECT_THROW(c.Font().SetColor(0x1000000), std::out_of_range);
    EXPECT_THROW(c.SetNumberFormat(""), std::invalid_argument);
    EXPECT_THROW(c.SetColumnWidth(255.5), std::out_of_range);
    EXPECT_THROW(c.SetColumnWidth(-1), std::out_of_range);
    EXPECT_THROW(c.SetRowHeight(410), std::out_of_range);
}

TEST(Closing, HandlesIntoAClosedWorkbookRaise)
{
    TXLSWorkbook book;
    IXLSWorksheets hojas = book.Worksheets();
    IXLSWorksheet h = hojas.Add();
    IXLSRange r = h.Range("A1:B2");
    book.Close();
    EXPECT_THROW(r.SetValue(1), std::logic_error);
    EXPECT_THROW(r.Font().SetBold(true), std::logic_error);
    EXPECT_THROW(h.Name(), std::logic_error);
    EXPECT_THROW(hojas.Add(), std::logic_error);
    EXPECT_THROW(book.SaveAs("/tmp/no-se-escribe.xls"), std::logic_error);
}

// Long texts at the limit, one wholly UTF-16, keep every character.
TEST(Values, TextsUpToTheLimitRoundTrip)
{
    const test::CarpetaTemporal dir;
    std::string japanese;
    for (int i = 0; i < 32767; ++i) japanese += "日";
    const std::string latin(32767, 'n');
    TXLSWorkbook book;
    IXLSWorksheet h = book.Worksheets().Add();
    h.Cells(1, 1).SetValue(japanese);
    h.Cells(2, 1).SetValue(latin);
    h.Cells(3, 1).SetValue("");
    book.SaveAs(dir / "largo.xls");
    const test::LibroLeido read = test::LeerConXlrd(dir / "largo.xls");
    EXPECT_EQ(read.Celda(1, "A1").valor, japanese);
    EXPECT_EQ(read.Celda(1, "A2").valor, latin);
    EXPECT_EQ(read.Celda(1, "A3").tipo, "texto");
    EXPECT_TRUE(read.otras.empty());
}

}  // namespace
}  // namespace ovira::test
