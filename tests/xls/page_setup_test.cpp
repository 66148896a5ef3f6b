// How sheets print: the page setup records, read back by gnumeric, and the
// pages it prints.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/workbook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ovira::test {
namespace {

// A block of numbers rows x columns from B2, wide enough for several pages.
void Fill(IXLSWorksheet h, int rows, int columns)
{
    // Row 1 from column B to the last filled column sets those columns to 12 characters each. This
    // makes a 24-column block wider than one page, which the fit test depends on.
    h.Range(1, 2, 1, columns + 1).SetColumnWidth(12);
    for (int f = 2; f <= rows + 1; ++f)
        for (int c = 2; c <= columns + 1; ++c) h.Cells(f, c).SetValue(f * 1000 + c + 0.1234);
}

// A sheet with no page setup calls must read back as portrait, scaled by percentage at 100, with
// no title rows, on A4. Margins come back in points, 72 to the inch.
TEST(Printing, ASheetWithoutSetupPrintsPortraitAtFullSizeOnA4)
{
    const test::CarpetaTemporal dir;
    TXLSWorkbook book;
    book.Worksheets().Add().Cells(1, 1).SetValue(1);
    book.SaveAs(dir / "simple.xls");

    const test::ImpresionLeida readBack = test::ImpresionConSsconvert(dir / "simple.xls", dir.ruta());
    ASSERT_EQ(readBack.codigo, 0) << readBack.mensajes;
    ASSERT_EQ(readBack.hojas.size(), 1u);
    const test::PaginaLeida& p = readBack.hojas[0];
    EXPECT_EQ(p.orientacion, "portrait");
    EXPECT_EQ(p.escala, "percentage");
    EXPECT_EQ(p.zoom, "100");
    EXPECT_EQ(p.titulos, "-");
    EXPECT_EQ(p.papel, "iso_a4");
    EXPECT_DOUBLE_EQ(p.izquierdo, 50.4);   // 0.7 inch
    EXPECT_DOUBLE_EQ(p.superior, 54);      // 0.75 inch
    // The file must also pass through xlrd with no untagged output, that is, with no warnings.
    EXPECT_TRUE(test::LeerConXlrd(dir / "simple.xls").otras.empty());
}

TEST(Printing, FitOrientationMarginsAndTitlesAreReadBackPerSheet)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "ajustado.xls";
    {
        TXLSWorkbook book;
        IXLSWorksheet a = book.Worksheets().Add();
        a.SetName("Sol_Opt");
        Fill(a, 3, 3);
        // One page wide and 0 pages tall; the reader must report the 0 exactly as it was set.
        a.PageSetup().SetFitToPages(1, 0);
        // Title rows come back as a whole-row range on this sheet, $A$11:$IV$12, even though only
        // rows 2 to 4 hold data.
        a.PageSetup().SetPrintTitleRows(11, 12);
        IXLSWorksheet b = book.Worksheets().Add();
        b.SetName("Aporte");
        Fill(b, 3, 3);
        // The page setup object is kept in a local and every call on it goes to sheet b. The
        // assertions below expect each value back unchanged.
        IXLSPageSetup pb = b.PageSetup();
        pb.SetOrientation(xlLandscape);
        pb.SetFitToPages(1, 2);
        // Margins are in points and must survive exactly: 36 is half an inch, 18 a quarter.
        pb.SetLeftMargin(36);
        pb.SetRightMargin(18);
        pb.SetTopMargin(27);
        pb.SetBottomMargin(45);
        pb.SetHeaderMargin(9);
        pb.SetFooterMargin(12);
        pb.SetCenterHorizontally(true);
        pb.SetPrintTitleRows(5, 5);
        IXLSWorksheet c = book.Worksheets().Add();   // no titles between two that have them
        // Setting titles and then clearing them with (0, 0) must leave the third sheet with no
        // title range at all.
        c.PageSetup().SetPrintTitleRows(3, 4);
        c.PageSetup().SetPrintTitleRows(0, 0);
        // An explicit zoom keeps the scaling mode as a percentage instead of fit-to-pages, and the
        // reader reports the zoom as the text "80".
        c.PageSetup().SetZoom(80);
        book.SaveAs(path);
    }
    const test::ImpresionLeida readBack = test::ImpresionConSsconvert(path, dir.ruta());
    ASSERT_EQ(readBack.codigo, 0) << readBack.mensajes;
    // Besides a zero exit code, ssconvert must print no warning while it loads these records.
    EXPECT_EQ(readBack.mensajes.find("WARNING"), std::string::npos) << readBack.mensajes;
    ASSERT_EQ(readBack.hojas.size(), 3u);

    const test::PaginaLeida& a = readBack.hojas[0];
    EXPECT_EQ(a.orientacion, "portrait");
    EXPECT_EQ(a.escala, "size_fit");
    EXPECT_EQ(a.paginasAncho, "1");
    EXPECT_EQ(a.paginasAlto, "0");
    EXPECT_EQ(a.titulos, "Sol_Opt!$A$11:$IV$12");

    const test::PaginaLeida& b = readBack.hojas[1];
    EXPECT_EQ(b.orientacion, "landscape");
    EXPECT_EQ(b.escala, "size_fit");
    EXPECT_EQ(b.paginasAncho, "1");
    EXPECT_EQ(b.paginasAlto, "2");
    EXPECT_DOUBLE_EQ(b.izquierdo, 36);
    EXPECT_DOUBLE_EQ(b.derecho, 18);
    EXPECT_DOUBLE_EQ(b.superior, 27);
    EXPECT_DOUBLE_EQ(b.inferior, 45);
    EXPECT_DOUBLE_EQ(b.encabezado, 9);
    EXPECT_DOUBLE_EQ(b.pie, 12);
    EXPECT_TRUE(b.centrada);
    EXPECT_EQ(b.titulos, "Aporte!$A$5:$IV$5");

    const test::PaginaLeida& c = readBack.hojas[2];
    EXPECT_EQ(c.escala, "percentage");
    EXPECT_EQ(c.zoom, "80");
    EXPECT_EQ(c.titulos, "-");

    std::vector<std::string> otras;
    // The values pass runs only for its untagged output, which must be empty: xlrd also accepts
    // the page setup records.
    test::ValoresConXlrd(path, &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
}

// Two sheets hold the same 20 by 24 block. The sheet left alone must spread over more than one
// page, and the landscape one fitted 1 wide and 0 tall must print on exactly one.
TEST(Printing, AWideSheetFittedToOnePageWidePrintsOnePageAcross)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "ancho.xls";
    {
        TXLSWorkbook book;
        IXLSWorksheet available = book.Worksheets().Add();
        available.SetName("Libre");
        Fill(available, 20, 24);
        IXLSWorksheet fitted = book.Worksheets().Add();
        fitted.SetName("Ajustada");
        Fill(fitted, 20, 24);
        fitted.PageSetup().SetOrientation(xlLandscape);
        fitted.PageSetup().SetFitToPages(1, 0);
        book.SaveAs(path);
    }
    // Names must match SetName, since each is passed to ssconvert as sheet=...; the page counts
    // come back in this order.
    const test::PaginasPdf pdf = test::PaginasConSsconvert(path, dir.ruta(), {"Libre", "Ajustada"});
    ASSERT_EQ(pdf.codigo, 0) << pdf.mensajes;
    ASSERT_EQ(pdf.paginas.size(), 2u);
    EXPECT_GT(pdf.paginas[0], 1);
    EXPECT_EQ(pdf.paginas[1], 1);
}

TEST(RowHeight, WrappedTextsGrowTheirRowsAndNothingShrinks)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "altos.xls";
    {
        TXLSWorkbook book;
        IXLSWorksheet h = book.Worksheets().Add();
        h.Range("B1", "D1").SetColumnWidth(11);
        IXLSRange header = h.Range("B2", "D2");
        header.Font().SetSize(12);
        header.Font().SetBold(true);
        header.SetWrapText(true);
        h.Range("B2").SetValue("Solución Base Fresca");      // two lines at least
        h.Range("C2").SetValue("Peso");
        h.Range("B3").SetValue("Una línea");                 // wrapped, fits
        h.Range("B3").SetWrapText(true);
        h.Range("B4").SetValue("Texto largo sin ajuste que desborda");   // not wrapped
        h.Range("B5", "D5").Merge(true);                     // across three columns: one line
        h.Range("B5").SetWrapText(true);
        h.Range("B5").SetValue("Contenido nutricional de la ración");
        h.Range("B6").SetRowHeight(60);                      // taller than needed already
        h.Range("B6").SetWrapText(true);
        h.Range("B6").SetValue("Dos palabras");
        // Only rows 2 to 6 are autofitted. Column B is 11 characters wide, too narrow for B2's
        // bold 12-point text on one line.
        h.Range("B2", "B6").AutoFitRows();
        book.SaveAs(path);
    }
    const test::LibroLeido read = test::LeerConXlrd(path);
    // Heights are stored in twips, 20 per point, so 640 twips read as 32 points. at() throws if
    // the reader gave no height for that row.
    const auto alto = [&](const std::string& row) { return read.altos.at("1!" + row).first / 20.0; };
    EXPECT_GE(alto("2"), 32.0);
    EXPECT_LE(alto("2"), 50.0);
    // Rows 3 to 5 stay at one line: the text fits, or it is not wrapped, or it sits in an area
    // merged across three columns.
    EXPECT_LE(alto("3"), 20.0);
    EXPECT_LE(alto("4"), 20.0);
    EXPECT_LE(alto("5"), 20.0);
    // Row 6 keeps its preset 60 points exactly, because autofit must not lower a row that was set
    // taller by hand.
    EXPECT_EQ(alto("6"), 60.0);
}

// A column grows to its longest one-line text among the cells asked about,
// by the same measure as the rows (bigger and bold texts take more); wrapped
// texts, merged areas and cells outside the range are left aside, and no
// column is narrowed. Shrink-to-fit is kept on the cells that ask for it.
TEST(ColumnWidth, TextsWidenTheirColumnsAndNothingNarrows)
{
    const test::CarpetaTemporal dir;
    const std::string path = dir / "anchos.xls";
    const std::string largo = "Burlanda de maíz seca (DDGS) húmeda";   // 35 characters
    {
        TXLSWorkbook book;
        IXLSWorksheet h = book.Worksheets().Add();
        // Every column from B to F starts at 10 characters, so any other width read back was set
        // by autofit.
        h.Range("B1", "F1").SetColumnWidth(10);
        h.Range("B2").SetValue(largo);
        h.Range("C2").SetValue(largo);
        h.Range("C2").Font().SetSize(16);
        h.Range("C2").Font().SetBold(true);
        h.Range("D2").SetValue(largo);
        h.Range("D2").SetWrapText(true);
        h.Range("E2", "F2").Merge(true);
        h.Range("E2").SetValue(largo);
        h.Range("F3").SetValue("Corto");
        h.Range("F4").SetValue(largo);                           // outside the range asked about
        h.Range("B5").SetValue(123456789.0);                    // numbers are not measured
        // The first call measures only texts inside B2:F3. The second covers a cell that holds a
        // number, which is not measured, so column B keeps the width from the first call.
        h.Range("B2", "F3").AutoFitColumns();
        h.Range("B5").AutoFitColumns();
        EXPECT_NEAR(h.Range("B1").Width(), 36, 0.01);  // kept in 1/256 of a character
        // 10 + 10 + 5/7 ≈ 20.714 characters.
        EXPECT_NEAR(h.Range("E1", "F1").Width(), 20 + 5 / 7.0, 0.01) << "two columns and the padding between them";
        // At 11 points regular, each of the 35 characters measures one unit. At the same size,
        // bold must measure wider.
        EXPECT_NEAR(XLSTextWidth(largo, 11, false), 35, 1e-9);
        EXPECT_GT(XLSTextWidth(largo, 16, true), XLSTextWidth(largo, 16, false));
        h.Range("B7", "D7").Merge(true);
        h.Range("B7").SetValue("Título");
        // Shrink-to-fit set on a merged area must reach its first cell, B7, in the file.
        h.Range("B7", "D7").SetShrinkToFit(true);
        h.PageSetup().SetOrientation(xlLandscape);
        EXPECT_EQ(h.PageSetup().Orientation(), xlLandscape);
        book.SaveAs(path);
    }
    const test::LibroLeido read = test::LeerConXlrd(path);
    // Stored widths are in 1/256 of a character and include 5/7 of padding, which is taken off
    // here: 9398 / 256 − 5/7 ≈ 35.997, within 0.01 of 36.
    const auto ancho = [&](const char* c) { return read.anchos.at(std::string("1!") + c) / 256.0 - 5 / 7.0; };
    EXPECT_NEAR(ancho("B"), 36, 0.01) << "35 characters and one of air";
    // Scaled by 16/11 for size and 1.1 for bold, plus one character of air: 35 × 16 / 11 × 1.1 + 1
    // = 57.
    EXPECT_NEAR(ancho("C"), 35 * 16 / 11.0 * 1.1 + 1, 0.01);
    EXPECT_NEAR(ancho("D"), 10, 0.01) << "a wrapped text keeps its width";
    EXPECT_NEAR(ancho("E"), 10, 0.01) << "a merged area keeps its widths";
    EXPECT_NEAR(ancho("F"), 10, 0.01) << "Corto fits; F4 was not asked about";
    // Only the merged shrink-to-fit area reports encoger; B2, which never asked for it, must not.
    EXPECT_TRUE(read.Celda(1, "B7").encoger);
    EXPECT_FALSE(read.Celda(1, "B2").encoger);
}

TEST(Printing, RefusesWhatTheFileCannotHold)
{
    TXLSWorkbook book;
    IXLSPageSetup p = book.Worksheets().Add().PageSetup();
    // Every setter checks its argument before storing it. Each value here is outside what the page
    // setup accepts and throws invalid_argument.
    EXPECT_THROW(p.SetOrientation(3), std::invalid_argument);
    EXPECT_THROW(p.SetZoom(5), std::invalid_argument);
    // Zoom 5 and zoom 401 are both rejected, while 80 is accepted in the fit test.
    EXPECT_THROW(p.SetZoom(401), std::invalid_argument);
    EXPECT_THROW(p.SetFitToPages(-1, 0), std::invalid_argument);
    // A fit count of 40000 is too large and -1 is negative.
    EXPECT_THROW(p.SetFitToPages(1, 40000), std::invalid_argument);
    EXPECT_THROW(p.SetLeftMargin(-1), std::invalid_argument);
    // A title range must run from low to high and start at a real row. (0, 3) is rejected, even
    // though (0, 0) clears titles.
    EXPECT_THROW(p.SetPrintTitleRows(5, 4), std::invalid_argument);
    EXPECT_THROW(p.SetPrintTitleRows(0, 3), std::invalid_argument);
    EXPECT_THROW(p.SetPaperSize(0), std::invalid_argument);
    // After Close, a page setup handle that is still held must throw logic_error instead of acting
    // on the closed workbook.
    book.Close();
    EXPECT_THROW(p.SetZoom(90), std::logic_error);
}

}  // namespace
}  // namespace ovira::test
