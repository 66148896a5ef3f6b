#include "xls/range.h"

#include "xls/book_data.h"
#include "xls/utf16.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ovira {

using xls::TCellStyle;
using xls::TColor;

namespace {

void ComprobarCelda(int fila, int col)
{
    if (fila < 0 || fila >= xls::TSheetData::kFilas || col < 0 || col >= xls::TSheetData::kColumnas)
        throw std::out_of_range("Celda fuera de la hoja (filas 1 a 65536, columnas 1 a 256).");
}

}  // namespace

IXLSRange::IXLSRange(xls::TBookData* libro, std::size_t hoja, int f1, int c1, int f2, int c2)
    : libro_(libro), hoja_(hoja), fila1_(std::min(f1, f2)), col1_(std::min(c1, c2)),
      fila2_(std::max(f1, f2)), col2_(std::max(c1, c2))
{
    ComprobarCelda(fila1_, col1_);
    ComprobarCelda(fila2_, col2_);
}

IXLSRange IXLSRange::Cells(int fila, int columna) const
{
    const int f = fila1_ + fila - 1, c = col1_ + columna - 1;
    return IXLSRange(libro_, hoja_, f, c, f, c);
}

IXLSRange IXLSRange::Rows(int indice) const
{
    const int f = fila1_ + indice - 1;
    return IXLSRange(libro_, hoja_, f, col1_, f, col2_);
}

IXLSRange IXLSRange::Columns(int indice) const
{
    const int c = col1_ + indice - 1;
    return IXLSRange(libro_, hoja_, fila1_, c, fila2_, c);
}

IXLSFont IXLSRange::Font() const
{
    return IXLSFont(*this);
}

IXLSInterior IXLSRange::Interior() const
{
    return IXLSInterior(*this);
}

// Gives every cell of the range its style changed by `cambio`; cells that
// shared a style keep sharing the changed one.
template <class F>
void IXLSRange::CambiarEstilo(F&& cambio) const
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hechos;
    for (int f = fila1_; f <= fila2_; ++f) {
        for (int c = col1_; c <= col2_; ++c) {
            xls::TCelda& celda = hoja.Celda(f, c);
            std::uint32_t nuevo = 0;
            bool visto = false;
            for (const auto& [antes, despues] : hechos)
                if (antes == celda.estilo) { nuevo = despues; visto = true; break; }
            if (!visto) {
                TCellStyle e = libro_->estilos.Estilo(celda.estilo);
                cambio(e);
                nuevo = libro_->estilos.Id(e);
                hechos.emplace_back(celda.estilo, nuevo);
            }
            celda.estilo = nuevo;
        }
    }
}

void IXLSRange::SetValue(std::string_view texto)
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    const std::uint32_t id = libro_->textos.Id(xls::Utf8AUtf16(texto));
    for (int f = fila1_; f <= fila2_; ++f)
        for (int c = col1_; c <= col2_; ++c) {
            xls::TCelda& celda = hoja.Celda(f, c);
            celda.tipo = xls::TCelda::kTexto;
            celda.texto = id;
        }
}

void IXLSRange::SetValue(double valor)
{
    if (!std::isfinite(valor)) throw std::invalid_argument("Valor numérico no finito.");
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    for (int f = fila1_; f <= fila2_; ++f)
        for (int c = col1_; c <= col2_; ++c) {
            xls::TCelda& celda = hoja.Celda(f, c);
            celda.tipo = xls::TCelda::kNumero;
            celda.numero = valor;
        }
}

void IXLSRange::SetValue(TXLSCurrency valor)
{
    // The nearest double to the decimal value: both operands are exact.
    SetValue(static_cast<double>(valor.raw) / 10000.0);
}

void IXLSRange::SetNumberFormat(const std::string& codigo)
{
    if (codigo.empty() || xls::Utf8AUtf16(codigo).size() > 255)
        throw std::invalid_argument("Formato de número vacío o de más de 255 caracteres.");
    libro_->ComprobarAbierto();
    const std::uint32_t id = libro_->estilos.formatos.Id(codigo);
    CambiarEstilo([&](TCellStyle& e) { e.formato = id; });
}

void IXLSRange::SetWrapText(bool ajustar)
{
    CambiarEstilo([&](TCellStyle& e) { e.ajustar = ajustar; });
}

void IXLSRange::SetHorizontalAlignment(int constante)
{
    std::uint8_t codigo;
    switch (constante) {
    case xlHAlignGeneral: codigo = 0; break;
    case xlHAlignLeft: codigo = 1; break;
    case xlHAlignCenter: codigo = 2; break;
    case xlHAlignRight: codigo = 3; break;
    default: throw std::invalid_argument("Alineación horizontal desconocida: " + std::to_string(constante));
    }
    CambiarEstilo([&](TCellStyle& e) { e.horizontal = codigo; });
}

void IXLSRange::SetVerticalAlignment(int constante)
{
    std::uint8_t codigo;
    switch (constante) {
    case xlVAlignTop: codigo = 0; break;
    case xlVAlignCenter: codigo = 1; break;
    case xlVAlignBottom: codigo = 2; break;
    default: throw std::invalid_argument("Alineación vertical desconocida: " + std::to_string(constante));
    }
    CambiarEstilo([&](TCellStyle& e) { e.vertical = codigo; });
}

void IXLSRange::Merge(bool across)
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    if (!across) {
        if (fila1_ != fila2_ || col1_ != col2_) hoja.Combinar({fila1_, col1_, fila2_, col2_});
        return;
    }
    if (col1_ == col2_) return;   // one column: nothing to merge across
    for (int f = fila1_; f <= fila2_; ++f) hoja.Combinar({f, col1_, f, col2_});
}

void IXLSRange::SetColumnWidth(double caracteres)
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    for (int c = col1_; c <= col2_; ++c) hoja.AnchoColumna(c, caracteres);
}

void IXLSRange::SetRowHeight(double puntos)
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    for (int f = fila1_; f <= fila2_; ++f) hoja.AltoFila(f, puntos);
}

void IXLSRange::AutoFitRows()
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    for (int f = fila1_; f <= fila2_; ++f) hoja.AjustarAlto(f, libro_->estilos, libro_->textos);
}

void IXLSFont::SetName(const std::string& nombre)
{
    const std::u16string n = xls::Utf8AUtf16(nombre);
    if (n.empty() || n.size() > 31) throw std::invalid_argument("Nombre de fuente vacío o de más de 31 caracteres.");
    rango_.libro_->ComprobarAbierto();
    const std::uint32_t id = rango_.libro_->estilos.fuentes.Id(nombre);
    rango_.CambiarEstilo([&](TCellStyle& e) { e.fuente = id; });
}

void IXLSFont::SetSize(double puntos)
{
    if (!(puntos >= 1 && puntos <= 409)) throw std::out_of_range("El tamaño de fuente debe estar entre 1 y 409 puntos.");
    const auto alto = static_cast<std::uint16_t>(std::lround(puntos * 20));
    rango_.CambiarEstilo([&](TCellStyle& e) { e.alto = alto; });
}

void IXLSFont::SetColor(std::uint32_t rgb)
{
    if (rgb > 0xFFFFFF) throw std::out_of_range("Color RGB fuera de 0x000000 a 0xFFFFFF.");
    rango_.CambiarEstilo([&](TCellStyle& e) { e.colorFuente = {TColor::Tipo::Rgb, rgb}; });
}

void IXLSFont::SetBold(bool negrita)
{
    rango_.CambiarEstilo([&](TCellStyle& e) { e.negrita = negrita; });
}

void IXLSInterior::SetColor(std::uint32_t rgb)
{
    if (rgb > 0xFFFFFF) throw std::out_of_range("Color RGB fuera de 0x000000 a 0xFFFFFF.");
    rango_.CambiarEstilo([&](TCellStyle& e) { e.relleno = {TColor::Tipo::Rgb, rgb}; });
}

void IXLSInterior::SetColorIndex(int indice)
{
    if (indice < 1 || indice > xls::TPalette::kColores)
        throw std::out_of_range("Índice de color de la paleta fuera de 1 a 56.");
    rango_.CambiarEstilo([&](TCellStyle& e) { e.relleno = {TColor::Tipo::Indice, std::uint32_t(indice)}; });
}

}  // namespace ovira
