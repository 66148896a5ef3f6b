#include "xls/page_setup.h"

#include "xls/book_data.h"

#include <stdexcept>

namespace ovira {

namespace {

double Pulgadas(double puntos)
{
    if (!(puntos >= 0 && puntos <= 3600)) throw std::invalid_argument("Un margen debe estar entre 0 y 3600 puntos.");
    return puntos / 72.0;
}

}  // namespace

xls::TPageSetupData& IXLSPageSetup::Datos() const
{
    return libro_->Hoja(hoja_).pagina;
}

void IXLSPageSetup::SetPaperSize(int papel)
{
    if (papel < 1 || papel > 255) throw std::invalid_argument("Tamaño de papel desconocido.");
    Datos().papel = static_cast<std::uint16_t>(papel);
}

void IXLSPageSetup::SetOrientation(int constante)
{
    if (constante != xlPortrait && constante != xlLandscape)
        throw std::invalid_argument("La orientación debe ser vertical u horizontal.");
    Datos().horizontal = constante == xlLandscape;
}

void IXLSPageSetup::SetZoom(int porCiento)
{
    if (porCiento < 10 || porCiento > 400) throw std::invalid_argument("El zoom debe estar entre 10 y 400 %.");
    xls::TPageSetupData& d = Datos();
    d.zoom = porCiento;
    d.ajustar = false;
}

void IXLSPageSetup::SetFitToPages(int ancho, int alto)
{
    if (ancho < 0 || alto < 0 || ancho > 32767 || alto > 32767)
        throw std::invalid_argument("El número de páginas debe estar entre 0 y 32767.");
    xls::TPageSetupData& d = Datos();
    d.ajustar = true;
    d.paginasAncho = ancho;
    d.paginasAlto = alto;
}

void IXLSPageSetup::SetLeftMargin(double puntos) { Datos().izquierdo = Pulgadas(puntos); }
void IXLSPageSetup::SetRightMargin(double puntos) { Datos().derecho = Pulgadas(puntos); }
void IXLSPageSetup::SetTopMargin(double puntos) { Datos().superior = Pulgadas(puntos); }
void IXLSPageSetup::SetBottomMargin(double puntos) { Datos().inferior = Pulgadas(puntos); }
void IXLSPageSetup::SetHeaderMargin(double puntos) { Datos().encabezado = Pulgadas(puntos); }
void IXLSPageSetup::SetFooterMargin(double puntos) { Datos().pie = Pulgadas(puntos); }

void IXLSPageSetup::SetCenterHorizontally(bool centrar) { Datos().centrarHorizontal = centrar; }

void IXLSPageSetup::SetPrintTitleRows(int primera, int ultima)
{
    xls::TPageSetupData& d = Datos();
    if (primera == 0 && ultima == 0) {
        d.titulo1 = d.titulo2 = -1;
        return;
    }
    if (primera < 1 || ultima < primera || ultima > 65536)
        throw std::invalid_argument("Las filas de títulos deben ir de una fila a otra igual o posterior.");
    d.titulo1 = primera - 1;
    d.titulo2 = ultima - 1;
}

}  // namespace ovira
