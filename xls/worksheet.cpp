#include "xls/worksheet.h"

#include "xls/address.h"
#include "xls/book_data.h"
#include "xls/utf16.h"

#include <algorithm>
#include <stdexcept>

namespace ovira {

namespace {

std::u16string Mayusculas(std::u16string s)
{
    for (char16_t& c : s) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = char16_t(c - 32);   // Latin-1 letters
    }
    return s;
}

}  // namespace

void IXLSWorksheet::SetName(const std::string& nombre)
{
    xls::TSheetData& hoja = libro_->Hoja(hoja_);
    const std::u16string n = xls::Utf8AUtf16(nombre);
    if (n.empty() || n.size() > 31)
        throw std::invalid_argument("El nombre de una hoja debe tener de 1 a 31 caracteres.");
    if (n.find_first_of(u":\\/?*[]") != std::u16string::npos)
        throw std::invalid_argument("El nombre de una hoja no puede contener : \\ / ? * [ ].");
    for (std::size_t i = 0; i < libro_->hojas.size(); ++i)
        if (i != hoja_ && Mayusculas(libro_->hojas[i]->nombre16) == Mayusculas(n))
            throw std::invalid_argument("Ya hay una hoja llamada \"" + nombre + "\".");
    hoja.nombre = nombre;
    hoja.nombre16 = n;
}

std::string IXLSWorksheet::Name() const
{
    return libro_->Hoja(hoja_).nombre;
}

IXLSRange IXLSWorksheet::Cells(int fila, int columna) const
{
    libro_->Hoja(hoja_);
    return IXLSRange(libro_, hoja_, fila - 1, columna - 1, fila - 1, columna - 1);
}

IXLSRange IXLSWorksheet::Range(std::string_view direccion) const
{
    const auto dosPuntos = direccion.find(':');
    if (dosPuntos != std::string_view::npos)
        return Range(direccion.substr(0, dosPuntos), direccion.substr(dosPuntos + 1));
    return Range(direccion, direccion);
}

IXLSRange IXLSWorksheet::Range(std::string_view desde, std::string_view hasta) const
{
    const xls::TCeldaDir a = xls::LeerDireccion(desde), b = xls::LeerDireccion(hasta);
    return Range(a.fila, a.columna, b.fila, b.columna);
}

IXLSRange IXLSWorksheet::Range(int fila1, int columna1, int fila2, int columna2) const
{
    libro_->Hoja(hoja_);
    return IXLSRange(libro_, hoja_, fila1 - 1, columna1 - 1, fila2 - 1, columna2 - 1);
}

IXLSRange IXLSWorksheet::UsedRange() const
{
    int f1 = -1, f2 = 0, c1 = xls::TSheetData::kColumnas, c2 = 0;
    libro_->Hoja(hoja_).PorCelda([&](int r, int c, const xls::TCelda&) {
        if (f1 < 0) f1 = r;
        f2 = r;
        c1 = std::min(c1, c);
        c2 = std::max(c2, c);
    });
    if (f1 < 0) return IXLSRange(libro_, hoja_, 0, 0, 0, 0);
    return IXLSRange(libro_, hoja_, f1, c1, f2, c2);
}

IXLSPageSetup IXLSWorksheet::PageSetup() const
{
    libro_->Hoja(hoja_);
    return IXLSPageSetup(libro_, hoja_);
}

IXLSWorksheet IXLSWorksheets::Add()
{
    libro_->ComprobarAbierto();
    // The first free default name.
    for (int n = int(libro_->hojas.size()) + 1;; ++n) {
        const std::string nombre = "Hoja" + std::to_string(n);
        const std::u16string n16 = xls::Utf8AUtf16(nombre);
        bool libre = true;
        for (const auto& h : libro_->hojas)
            if (Mayusculas(h->nombre16) == Mayusculas(n16)) libre = false;
        if (!libre) continue;
        libro_->hojas.push_back(std::make_unique<xls::TSheetData>(nombre, n16));
        return IXLSWorksheet(libro_, libro_->hojas.size() - 1);
    }
}

int IXLSWorksheets::Count() const
{
    libro_->ComprobarAbierto();
    return static_cast<int>(libro_->hojas.size());
}

IXLSWorksheet IXLSWorksheets::Item(int indice) const
{
    libro_->ComprobarAbierto();
    if (indice < 1 || indice > int(libro_->hojas.size())) throw std::out_of_range("No existe esa hoja.");
    return IXLSWorksheet(libro_, std::size_t(indice - 1));
}

}  // namespace ovira
