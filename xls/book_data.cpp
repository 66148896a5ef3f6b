/*
 * Guards access to the shared workbook state and refuses it once the workbook is marked closed.
 */
#include "xls/book_data.h"

#include <stdexcept>

namespace ovira::xls {

void TBookData::CheckOpen() const
{
    if (closed) throw std::logic_error("El libro ya está cerrado.");
}

TSheetData& TBookData::Sheet(std::size_t index)
{
    CheckOpen();
    return *sheets.at(index);
}

}  // namespace ovira::xls
