/*
 * Setters for a worksheet's print settings check their arguments and store them in that sheet's
 * TPageSetupData. Margins arrive in points and are kept in inches. Zoom and fit-to-pages replace
 * each other through the fitToPages flag.
 */
#include "xls/page_setup.h"

#include "xls/book_data.h"

#include <stdexcept>

namespace ovira {

namespace {

double Inches(double points)
{
    // The negated test also rejects NaN; for example, 36 points become 0.5 inches.
    if (!(points >= 0 && points <= 3600)) throw std::invalid_argument("Un margen debe estar entre 0 y 3600 puntos.");
    return points / 72.0;
}

}  // namespace

xls::TPageSetupData& IXLSPageSetup::Data() const
{
    // The sheet is looked up again on every call, so any setter throws once the workbook is closed
    // or if the sheet index is out of range.
    return book_->Sheet(sheet_).page;
}

void IXLSPageSetup::SetPaperSize(int paper)
{
    if (paper < 1 || paper > 255) throw std::invalid_argument("Tamaño de papel desconocido.");
    Data().paper = static_cast<std::uint16_t>(paper);
}

void IXLSPageSetup::SetOrientation(int constant)
{
    if (constant != xlPortrait && constant != xlLandscape)
        throw std::invalid_argument("La orientación debe ser vertical u horizontal.");
    Data().landscape = constant == xlLandscape;
}

int IXLSPageSetup::Orientation() const { return Data().landscape ? xlLandscape : xlPortrait; }

void IXLSPageSetup::SetZoom(int percent)
{
    if (percent < 10 || percent > 400) throw std::invalid_argument("El zoom debe estar entre 10 y 400 %.");
    xls::TPageSetupData& d = Data();
    d.zoom = percent;
    // Choosing a zoom turns off fitting to pages, but the stored page counts stay as they are.
    d.fitToPages = false;
}

void IXLSPageSetup::SetFitToPages(int width, int height)
{
    if (width < 0 || height < 0 || width > 32767 || height > 32767)
        throw std::invalid_argument("El número de páginas debe estar entre 0 y 32767.");
    xls::TPageSetupData& d = Data();
    // Setting page counts turns fitting on and leaves the stored zoom as it was.
    d.fitToPages = true;
    d.pagesWide = width;
    d.pagesTall = height;
}

void IXLSPageSetup::SetLeftMargin(double points) { Data().left = Inches(points); }
void IXLSPageSetup::SetRightMargin(double points) { Data().right = Inches(points); }
void IXLSPageSetup::SetTopMargin(double points) { Data().top = Inches(points); }
void IXLSPageSetup::SetBottomMargin(double points) { Data().bottom = Inches(points); }
void IXLSPageSetup::SetHeaderMargin(double points) { Data().header = Inches(points); }
void IXLSPageSetup::SetFooterMargin(double points) { Data().footer = Inches(points); }

void IXLSPageSetup::SetCenterHorizontally(bool center) { Data().centerHorizontally = center; }

void IXLSPageSetup::SetPrintTitleRows(int first, int last)
{
    xls::TPageSetupData& d = Data();
    if (first == 0 && last == 0) {
        // Passing (0, 0) stores -1 in both rows, which means there are no title rows.
        d.titleRow1 = d.titleRow2 = -1;
        return;
    }
    if (first < 1 || last < first || last > 65536)
        throw std::invalid_argument("Las filas de títulos deben ir de una fila a otra igual o posterior.");
    // The rows are stored 0-based, so rows 1 to 2 become 0 and 1.
    d.titleRow1 = first - 1;
    d.titleRow2 = last - 1;
}

}  // namespace ovira
