#pragma once
// What a workbook holds while it is built; shared by the workbook object and
// the sheet and range handles that point into it.

#include "xls/palette.h"
#include "xls/sheet_data.h"
#include "xls/sst.h"
#include "xls/styles.h"

#include <memory>
#include <vector>

namespace ovira::xls {

struct TBookData {
    TPalette palette;
    TStyleTable styles;
    TCellTexts texts;
    std::vector<std::unique_ptr<TSheetData>> sheets;
    bool closed = false;

    // The sheet of a handle; std::logic_error once the workbook is closed.
    TSheetData& Sheet(std::size_t index);
    void CheckOpen() const;
};

}  // namespace ovira::xls
