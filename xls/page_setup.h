#pragma once
// How a worksheet prints: paper, orientation, scaling (a zoom or a number
// of pages to fit), margins, centring and the rows repeated on each page.

#include <cstddef>
#include <cstdint>

namespace ovira {

namespace xls {
struct TBookData;

struct TPageSetupData {
    std::uint16_t papel = 9;        // the file's paper code: 9 is A4
    bool horizontal = false;
    int zoom = 100;                 // per cent, when not fitting to pages
    bool ajustar = false;           // fit to pages instead of the zoom
    int paginasAncho = 1;           // 0: as many as needed
    int paginasAlto = 0;
    // Margins in inches, as the file keeps them.
    double izquierdo = 0.7, derecho = 0.7, superior = 0.75, inferior = 0.75;
    double encabezado = 0.3, pie = 0.3;
    bool centrarHorizontal = false;
    int titulo1 = -1, titulo2 = -1; // 0-based rows repeated on each page; -1 none
};
}  // namespace xls

// Constants of the spreadsheet object model.
inline constexpr int xlPortrait = 1;
inline constexpr int xlLandscape = 2;
inline constexpr int xlPaperLetter = 1;
inline constexpr int xlPaperA4 = 9;

class IXLSPageSetup {
public:
    void SetPaperSize(int papel);        // the file's paper code, 1 to 255
    void SetOrientation(int constante);  // xlPortrait or xlLandscape; std::invalid_argument otherwise
    // Printed at a zoom of 10 to 400 per cent (and no longer fitted to pages).
    void SetZoom(int porCiento);
    // Fitted to that many pages across and down (0: as many as needed); the
    // zoom is then left aside. Negative counts or more than 32767 raise
    // std::invalid_argument.
    void SetFitToPages(int ancho, int alto);
    // Margins in points (0 to 3600), as the object model gives them.
    void SetLeftMargin(double puntos);
    void SetRightMargin(double puntos);
    void SetTopMargin(double puntos);
    void SetBottomMargin(double puntos);
    void SetHeaderMargin(double puntos);
    void SetFooterMargin(double puntos);
    void SetCenterHorizontally(bool centrar);
    // Rows first to last (1-based) printed atop every page; (0, 0) clears them.
    void SetPrintTitleRows(int primera, int ultima);

private:
    friend class IXLSWorksheet;
    IXLSPageSetup(xls::TBookData* libro, std::size_t hoja) : libro_(libro), hoja_(hoja) {}
    xls::TPageSetupData& Datos() const;
    xls::TBookData* libro_;
    std::size_t hoja_;
};

}  // namespace ovira
