/*
 * Implements the sheet handles, which hold only a pointer to the shared book data and a 0-based
 * sheet index, so every call reads or writes that book data directly. Renaming and adding sheets
 * keep names distinct by comparing them after a local upper-casing that covers ASCII and Latin-1
 * letters. Public row and column numbers are 1-based and are shifted to 0-based before a range
 * handle is built. Several methods call Sheet or CheckOpen only for their checks and discard the
 * result.
 */
#include "xls/worksheet.h"

#include "xls/book_data.h"
#include "xls/cell_address.h"
#include "xls/utf16.h"

#include <algorithm>
#include <stdexcept>

namespace ovira {

namespace {

std::u16string UpperCase(std::u16string s)
{
    for (char16_t& c : s) {
        // Lower-case ASCII and Latin-1 letters sit 32 above their upper case; 0xF7, the division
        // sign, is not a letter and is skipped.
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = char16_t(c - 32);   // Latin-1 letters
    }
    return s;
}

}  // namespace

void IXLSWorksheet::SetName(const std::string& name)
{
    xls::TSheetData& sheet = book_->Sheet(sheet_);
    const std::u16string n = xls::Utf8ToUtf16(name);
    if (n.empty() || n.size() > 31)
        throw std::invalid_argument("El nombre de una hoja debe tener de 1 a 31 caracteres.");
    if (n.find_first_of(u":\\/?*[]") != std::u16string::npos)
        throw std::invalid_argument("El nombre de una hoja no puede contener : \\ / ? * [ ].");
    // The sheet's own index is skipped, so renaming a sheet to another case of its current name is
    // allowed.
    for (std::size_t i = 0; i < book_->sheets.size(); ++i)
        if (i != sheet_ && UpperCase(book_->sheets[i]->name16) == UpperCase(n))
            throw std::invalid_argument("Ya hay una hoja llamada \"" + name + "\".");
    // Both forms are stored; the UTF-16 one is used by the name checks and by the sheet list in
    // the stream.
    sheet.name = name;
    sheet.name16 = n;
}

std::string IXLSWorksheet::Name() const
{
    return book_->Sheet(sheet_).name;
}

IXLSRange IXLSWorksheet::Cells(int row, int column) const
{
    // The sheet index is checked here, but the row and column are not checked in this method.
    book_->Sheet(sheet_);
    return IXLSRange(book_, sheet_, row - 1, column - 1, row - 1, column - 1);
}

IXLSRange IXLSWorksheet::Range(std::string_view address) const
{
    const auto colon = address.find(':');
    if (colon != std::string_view::npos)
        return Range(address.substr(0, colon), address.substr(colon + 1));
    return Range(address, address);
}

IXLSRange IXLSWorksheet::Range(std::string_view from, std::string_view to) const
{
    const xls::TCellAddress a = xls::ParseAddress(from), b = xls::ParseAddress(to);
    return Range(a.row, a.column, b.row, b.column);
}

IXLSRange IXLSWorksheet::Range(int row1, int column1, int row2, int column2) const
{
    book_->Sheet(sheet_);
    return IXLSRange(book_, sheet_, row1 - 1, column1 - 1, row2 - 1, column2 - 1);
}

IXLSRange IXLSWorksheet::UsedRange() const
{
    // Rows come from the first and last visited cells, while the columns are the minimum and
    // maximum over all cells; f1 < 0 means no cell was seen.
    int f1 = -1, f2 = 0, c1 = xls::TSheetData::kColumns, c2 = 0;
    book_->Sheet(sheet_).ForEachCell([&](int r, int c, const xls::TCell&) {
        if (f1 < 0) f1 = r;
        f2 = r;
        c1 = std::min(c1, c);
        c2 = std::max(c2, c);
    });
    // An empty sheet yields A1, that is row 0 and column 0.
    if (f1 < 0) return IXLSRange(book_, sheet_, 0, 0, 0, 0);
    return IXLSRange(book_, sheet_, f1, c1, f2, c2);
}

IXLSPageSetup IXLSWorksheet::PageSetup() const
{
    book_->Sheet(sheet_);
    return IXLSPageSetup(book_, sheet_);
}

IXLSWorksheet IXLSWorksheets::Add()
{
    book_->CheckOpen();
    // The first free default name.
    for (int n = int(book_->sheets.size()) + 1;; ++n) {
        const std::string name = "Hoja" + std::to_string(n);
        const std::u16string n16 = xls::Utf8ToUtf16(name);
        bool available = true;
        for (const auto& h : book_->sheets)
            if (UpperCase(h->name16) == UpperCase(n16)) available = false;
        if (!available) continue;
        book_->sheets.push_back(std::make_unique<xls::TSheetData>(name, n16));
        return IXLSWorksheet(book_, book_->sheets.size() - 1);
    }
}

int IXLSWorksheets::Count() const
{
    book_->CheckOpen();
    return static_cast<int>(book_->sheets.size());
}

IXLSWorksheet IXLSWorksheets::Item(int index) const
{
    book_->CheckOpen();
    // The index is 1-based, so 0 or anything above Count throws.
    if (index < 1 || index > int(book_->sheets.size())) throw std::out_of_range("No existe esa hoja.");
    return IXLSWorksheet(book_, std::size_t(index - 1));
}

}  // namespace ovira
