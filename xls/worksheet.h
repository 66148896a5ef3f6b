#pragma once
// Handles on the workbook's sheets.

#include "xls/page_setup.h"
#include "xls/range.h"

#include <string>
#include <string_view>

namespace ovira {

class IXLSWorksheet {
public:
    // 1 to 31 characters, none of : \ / ? * [ ], unique in the workbook
    // regardless of case; std::invalid_argument otherwise.
    void SetName(const std::string& nombre);
    std::string Name() const;
    int Index() const { return static_cast<int>(hoja_) + 1; }

    // A cell by row and column (1-based).
    IXLSRange Cells(int fila, int columna) const;
    // "B1", or "B1:F1".
    IXLSRange Range(std::string_view direccion) const;
    // The block between two cells ("B1", "F1").
    IXLSRange Range(std::string_view desde, std::string_view hasta) const;
    // The block by first row, first column, last row, last column (1-based).
    IXLSRange Range(int fila1, int columna1, int fila2, int columna2) const;

    // From the first to the last row and column that hold a value or a
    // style of their own; A1 on an empty sheet.
    IXLSRange UsedRange() const;

    // How the sheet prints.
    IXLSPageSetup PageSetup() const;

private:
    friend class IXLSWorksheets;
    IXLSWorksheet(xls::TBookData* libro, std::size_t hoja) : libro_(libro), hoja_(hoja) {}
    xls::TBookData* libro_;
    std::size_t hoja_;
};

class IXLSWorksheets {
public:
    // A new sheet after the last one, named "HojaN" until renamed.
    IXLSWorksheet Add();
    int Count() const;
    // Sheet by position, 1-based (std::out_of_range otherwise).
    IXLSWorksheet Item(int indice) const;

private:
    friend class TXLSWorkbook;
    explicit IXLSWorksheets(xls::TBookData* libro) : libro_(libro) {}
    xls::TBookData* libro_;
};

}  // namespace ovira
