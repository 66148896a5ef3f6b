#pragma once
// How a worksheet prints: paper, orientation, scaling (a zoom or a number
// of pages to fit), margins, centring and the rows repeated on each page.

#include <cstddef>
#include <cstdint>

namespace ovira {

namespace xls {
struct TBookData;

struct TPageSetupData {
    std::uint16_t paper = 9;        // the file's paper code: 9 is A4
    bool landscape = false;
    int zoom = 100;                 // per cent, when not fitting to pages
    bool fitToPages = false;           // fit to pages instead of the zoom
    int pagesWide = 1;           // 0: as many as needed
    int pagesTall = 0;
    // Margins in inches, as the file keeps them.
    double left = 0.7, right = 0.7, top = 0.75, bottom = 0.75;
    double header = 0.3, footer = 0.3;
    bool centerHorizontally = false;
    int titleRow1 = -1, titleRow2 = -1; // 0-based rows repeated on each page; -1 none
};
}  // namespace xls

// Constants of the spreadsheet object model.
inline constexpr int xlPortrait = 1;
inline constexpr int xlLandscape = 2;
inline constexpr int xlPaperLetter = 1;
inline constexpr int xlPaperA4 = 9;

class IXLSPageSetup {
public:
    void SetPaperSize(int paper);        // the file's paper code, 1 to 255
    void SetOrientation(int constant);  // xlPortrait or xlLandscape; std::invalid_argument otherwise
    int Orientation() const;
    // Printed at a zoom of 10 to 400 per cent (and no longer fitted to pages).
    void SetZoom(int percent);
    // Fitted to that many pages across and down (0: as many as needed); the
    // zoom is then left aside. Negative counts or more than 32767 raise
    // std::invalid_argument.
    void SetFitToPages(int width, int height);
    // Margins in points (0 to 3600), as the object model gives them.
    void SetLeftMargin(double points);
    void SetRightMargin(double points);
    void SetTopMargin(double points);
    void SetBottomMargin(double points);
    void SetHeaderMargin(double points);
    void SetFooterMargin(double points);
    void SetCenterHorizontally(bool center);
    // Rows first to last (1-based) printed atop every page; (0, 0) clears them.
    void SetPrintTitleRows(int first, int last);

private:
    friend class IXLSWorksheet;
    IXLSPageSetup(xls::TBookData* book, std::size_t sheet) : book_(book), sheet_(sheet) {}
    xls::TPageSetupData& Data() const;
    xls::TBookData* book_;
    std::size_t sheet_;
};

}  // namespace ovira
