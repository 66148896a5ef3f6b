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
    void SetName(const std::string& name);
    std::string Name() const;
    int Index() const { return static_cast<int>(sheet_) + 1; }

    // A cell by row and column (1-based).
    IXLSRange Cells(int row, int column) const;
    // "B1", or "B1:F1".
    IXLSRange Range(std::string_view address) const;
    // The block between two cells ("B1", "F1").
    IXLSRange Range(std::string_view from, std::string_view to) const;
    // The block by first row, first column, last row, last column (1-based).
    IXLSRange Range(int row1, int column1, int row2, int column2) const;

    // From the first to the last row and column that hold a value or a
    // style of their own; A1 on an empty sheet.
    IXLSRange UsedRange() const;

    // How the sheet prints.
    IXLSPageSetup PageSetup() const;

private:
    friend class IXLSWorksheets;
    IXLSWorksheet(xls::TBookData* book, std::size_t sheet) : book_(book), sheet_(sheet) {}
    xls::TBookData* book_;
    std::size_t sheet_;
};

class IXLSWorksheets {
public:
    // A new sheet after the last one, named "HojaN" until renamed.
    IXLSWorksheet Add();
    int Count() const;
    // Sheet by position, 1-based (std::out_of_range otherwise).
    IXLSWorksheet Item(int index) const;

private:
    friend class TXLSWorkbook;
    explicit IXLSWorksheets(xls::TBookData* book) : book_(book) {}
    xls::TBookData* book_;
};

}  // namespace ovira
