// How sheets print: the page setup records, read back by gnumeric, and the
// pages it prints.

#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"
#include "xls/workbook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ovira {
namespace {

// A block of numbers rows x columns from B2, wide enough for several pages.
void Llenar(IXLSWorksheet h, int filas, int columnas)
{
    // Widens columns B onward to 12 characters through row 1, so 24 filled columns need more than
    // one page across.
    h.Range(1, 2, 1, columnas + 1).SetColumnWidth(12);
    for (int f = 2; f <= filas + 1; ++f)
        for (int c = 2; c <= columnas + 1; ++c) h.Cells(f, c).SetValue(f * 1000 + c + 0.1234);
}

// With nothing set, gnumeric must read default printing: portrait, 100 percent, no titles, A4
// paper, margins in points.
TEST(Pagina, ASheetWithoutSetupPrintsPortraitAtFullSizeOnA4)
{
    const test::CarpetaTemporal carpeta;
    TXLSWorkbook libro;
    libro.Worksheets().Add().Cells(1, 1).SetValue(1);
    libro.SaveAs(carpeta / "simple.xls");

    const test::ImpresionLeida leida = test::ImpresionConSsconvert(carpeta / "simple.xls", carpeta.ruta());
    ASSERT_EQ(leida.codigo, 0) << leida.mensajes;
    ASSERT_EQ(leida.hojas.size(), 1u);
    const test::PaginaLeida& p = leida.hojas[0];
    EXPECT_EQ(p.orientacion, "portrait");
    EXPECT_EQ(p.escala, "percentage");
    EXPECT_EQ(p.zoom, "100");
    EXPECT_EQ(p.titulos, "-");
    EXPECT_EQ(p.papel, "iso_a4");
    EXPECT_DOUBLE_EQ(p.izquierdo, 50.4);   // 0.7 inch
    EXPECT_DOUBLE_EQ(p.superior, 54);      // 0.75 inch
    // The file must also read under xlrd with nothing outside the tagged lines.
    EXPECT_TRUE(test::LeerConXlrd(carpeta / "simple.xls").otras.empty());
}

TEST(Pagina, FitOrientationMarginsAndTitlesAreReadBackPerSheet)
{
    const test::CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "ajustado.xls";
    {
        TXLSWorkbook libro;
        IXLSWorksheet a = libro.Worksheets().Add();
        a.SetName("Sol_Opt");
        Llenar(a, 3, 3);
        // A tall count of 0 must come back as "0", with scaling reported as size_fit.
        a.PageSetup().SetFitToPages(1, 0);
        // The stored range covers whole rows, so it reads back as $A$11:$IV$12 on this sheet.
        a.PageSetup().SetPrintTitleRows(11, 12);
        IXLSWorksheet b = libro.Worksheets().Add();
        b.SetName("Aporte");
        Llenar(b, 3, 3);
        IXLSPageSetup pb = b.PageSetup();
        pb.SetOrientation(xlLandscape);
        pb.SetFitToPages(1, 2);
        // Each margin in points must read back exactly, including header and footer.
        pb.SetLeftMargin(36);
        pb.SetRightMargin(18);
        pb.SetTopMargin(27);
        pb.SetBottomMargin(45);
        pb.SetHeaderMargin(9);
        pb.SetFooterMargin(12);
        pb.SetCenterHorizontally(true);
        pb.SetPrintTitleRows(5, 5);
        IXLSWorksheet c = libro.Worksheets().Add();   // no titles between two that have them
        // Clearing with (0, 0) after setting (3, 4) must leave the third sheet without titles.
        c.PageSetup().SetPrintTitleRows(3, 4);
        c.PageSetup().SetPrintTitleRows(0, 0);
        // A zoom keeps percentage scaling, read back as the text "80".
        c.PageSetup().SetZoom(80);
        libro.SaveAs(ruta);
    }
    const test::ImpresionLeida leida = test::ImpresionConSsconvert(ruta, carpeta.ruta());
    ASSERT_EQ(leida.codigo, 0) << leida.mensajes;
    // No warning may appear in ssconvert's messages, even with a zero exit code.
    EXPECT_EQ(leida.mensajes.find("WARNING"), std::string::npos) << leida.mensajes;
    ASSERT_EQ(leida.hojas.size(), 3u);

    const test::PaginaLeida& a = leida.hojas[0];
    EXPECT_EQ(a.orientacion, "portrait");
    EXPECT_EQ(a.escala, "size_fit");
    EXPECT_EQ(a.paginasAncho, "1");
    EXPECT_EQ(a.paginasAlto, "0");
    EXPECT_EQ(a.titulos, "Sol_Opt!$A$11:$IV$12");

    const test::PaginaLeida& b = leida.hojas[1];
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

    const test::PaginaLeida& c = leida.hojas[2];
    EXPECT_EQ(c.escala, "percentage");
    EXPECT_EQ(c.zoom, "80");
    EXPECT_EQ(c.titulos, "-");

    std::vector<std::string> otras;
    // Run only to collect untagged reader output, which must stay empty.
    test::ValoresConXlrd(ruta, &otras);
    EXPECT_TRUE(otras.empty()) << otras.front();
}

// The same block is printed twice: unfitted it needs more than one page, while landscape and
// fitted one page wide it needs exactly one.
TEST(Pagina, AWideSheetFittedToOnePageWidePrintsOnePageAcross)
{
    const test::CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "ancho.xls";
    {
        TXLSWorkbook libro;
        IXLSWorksheet libre = libro.Worksheets().Add();
        libre.SetName("Libre");
        Llenar(libre, 20, 24);
        IXLSWorksheet ajustada = libro.Worksheets().Add();
        ajustada.SetName("Ajustada");
        Llenar(ajustada, 20, 24);
        ajustada.PageSetup().SetOrientation(xlLandscape);
        ajustada.PageSetup().SetFitToPages(1, 0);
        libro.SaveAs(ruta);
    }
    // Each sheet is printed to its own PDF by name, and its pages are counted in the order given.
    const test::PaginasPdf pdf = test::PaginasConSsconvert(ruta, carpeta.ruta(), {"Libre", "Ajustada"});
    ASSERT_EQ(pdf.codigo, 0) << pdf.mensajes;
    ASSERT_EQ(pdf.paginas.size(), 2u);
    EXPECT_GT(pdf.paginas[0], 1);
    EXPECT_EQ(pdf.paginas[1], 1);
}

TEST(AltoDeFila, WrappedTextsGrowTheirRowsAndNothingShrinks)
{
    const test::CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "altos.xls";
    {
        TXLSWorkbook libro;
        IXLSWorksheet h = libro.Worksheets().Add();
        h.Range("B1", "D1").SetColumnWidth(11);
        IXLSRange cab = h.Range("B2", "D2");
        cab.Font().SetSize(12);
        cab.Font().SetBold(true);
        cab.SetWrapText(true);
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
        // Autofit covers rows 2 to 6 only; the 11-character column forces B2's bold text to wrap.
        h.Range("B2", "B6").AutoFitRows();
        libro.SaveAs(ruta);
    }
    const test::LibroLeido leido = test::LeerConXlrd(ruta);
    // Converts twips to points by dividing by 20; at() throws if the row has no recorded height.
    const auto alto = [&](const std::string& fila) { return leido.altos.at("1!" + fila).first / 20.0; };
    EXPECT_GE(alto("2"), 32.0);
    EXPECT_LE(alto("2"), 50.0);
    // Fitting, unwrapped, or merged across: none of rows 3 to 5 may grow past one line.
    EXPECT_LE(alto("3"), 20.0);
    EXPECT_LE(alto("4"), 20.0);
    EXPECT_LE(alto("5"), 20.0);
    // The hand-set 60 points must stay exact; autofit does not shrink a row.
    EXPECT_EQ(alto("6"), 60.0);
}

TEST(Pagina, RefusesWhatTheFileCannotHold)
{
    TXLSWorkbook libro;
    IXLSPageSetup p = libro.Worksheets().Add().PageSetup();
    // Invalid page setup values throw invalid_argument: orientation 3, zoom 5 or 401, a negative
    // or oversized fit count, a negative margin, a reversed title range or one starting at row 0,
    // and paper size 0.
    EXPECT_THROW(p.SetOrientation(3), std::invalid_argument);
    EXPECT_THROW(p.SetZoom(5), std::invalid_argument);
    EXPECT_THROW(p.SetZoom(401), std::invalid_argument);
    EXPECT_THROW(p.SetFitToPages(-1, 0), std::invalid_argument);
    EXPECT_THROW(p.SetFitToPages(1, 40000), std::invalid_argument);
    EXPECT_THROW(p.SetLeftMargin(-1), std::invalid_argument);
    EXPECT_THROW(p.SetPrintTitleRows(5, 4), std::invalid_argument);
    EXPECT_THROW(p.SetPrintTitleRows(0, 3), std::invalid_argument);
    EXPECT_THROW(p.SetPaperSize(0), std::invalid_argument);
    // Once the workbook is closed, the handle kept from it throws logic_error.
    libro.Close();
    EXPECT_THROW(p.SetZoom(90), std::logic_error);
}

}  // namespace
}  // namespace ovira
