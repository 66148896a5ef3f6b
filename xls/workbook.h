#pragma once
// The classic ".xls" workbook writer (BIFF8 in a compound file).
//
//   TXLSWorkbook book;
//   book.SetPaletteColor(49, 0x305496);
//   IXLSWorksheet sheet = book.Worksheets().Add();
//   sheet.SetName("Aporte");
//   IXLSRange r = sheet.Range("B3", "F3");
//   r.Merge(true);
//   r.Font().SetBold(true);
//   r.Cells(1, 1).SetValue("TÍTULO");
//   book.SaveAs("/tmp/Aporte.xls");
//   book.Close();

#include "xls/range.h"
#include "xls/worksheet.h"
#include "xls/xls_error.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ovira {

class IXLSWorkbook {
public:
    virtual ~IXLSWorkbook() = default;
    // Palette entry 1..56 (std::out_of_range otherwise) set to 0xRRGGBB.
    virtual void SetPaletteColor(int index, std::uint32_t rgb) = 0;
    virtual std::uint32_t PaletteColor(int index) const = 0;
    virtual IXLSWorksheets Worksheets() = 0;
    // Writes the workbook, replacing a file of the same name. EXLSError when
    // the file cannot be written (the earlier file, if any, is left as it
    // was) or the workbook cannot be stored (no sheet, too many styles).
    virtual void SaveAs(const std::string& path) = 0;
    // Releases the workbook; every handle into it then raises std::logic_error.
    virtual void Close() = 0;
};

class TXLSWorkbook : public IXLSWorkbook {
public:
    TXLSWorkbook();   // no sheets yet
    ~TXLSWorkbook() override;
    TXLSWorkbook(const TXLSWorkbook&) = delete;
    TXLSWorkbook& operator=(const TXLSWorkbook&) = delete;

    void SetPaletteColor(int index, std::uint32_t rgb) override;
    std::uint32_t PaletteColor(int index) const override;
    IXLSWorksheets Worksheets() override;
    void SaveAs(const std::string& path) override;
    void Close() override;

private:
    std::unique_ptr<xls::TBookData> data_;
};

}  // namespace ovira
