#include "xls/workbook.h"

#include "xls/book_data.h"
#include "xls/compound_file.h"
#include "xls/workbook_stream.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace ovira {

namespace fs = std::filesystem;

TXLSWorkbook::TXLSWorkbook() : data_(std::make_unique<xls::TBookData>()) {}

TXLSWorkbook::~TXLSWorkbook() = default;

void TXLSWorkbook::SetPaletteColor(int index, std::uint32_t rgb)
{
    data_->CheckOpen();
    data_->palette.Set(index, rgb);
}

std::uint32_t TXLSWorkbook::PaletteColor(int index) const
{
    data_->CheckOpen();
    return data_->palette.Color(index);
}

IXLSWorksheets TXLSWorkbook::Worksheets()
{
    data_->CheckOpen();
    return IXLSWorksheets(data_.get());
}

void TXLSWorkbook::SaveAs(const std::string& path)
{
    data_->CheckOpen();
    const xls::TByteBuffer stream = xls::WriteWorkbookStream(*data_);
    xls::TCompoundFile file;
    file.AddStream(u"Workbook", stream.data());

    // Written beside the target and renamed over it, so that a failed save
    // never leaves a half-written file in place of the earlier one.
    const fs::path target(path);
    fs::path temp = target;
    temp += ".tmp" + std::to_string(std::random_device{}());
    const auto failure = [&](const std::string& reason) {
        std::error_code ec;
        fs::remove(temp, ec);
        return EXLSError("No se pudo guardar el libro en \"" + path + "\": " + reason);
    };
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw failure("no se puede crear el archivo");
        file.Write(out);
        out.close();
        if (!out) throw failure("error de escritura");
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) throw failure(ec.message());
}

void TXLSWorkbook::Close()
{
    data_->closed = true;
    data_->sheets.clear();
}

}  // namespace ovira
