#pragma once
// The "Workbook" stream: the workbook globals substream (settings, fonts,
// formats, XFs, palette, sheet list, shared strings), then one substream per
// sheet in the order the sheets were added.

#include "xls/book_data.h"
#include "xls/byte_buffer.h"

namespace ovira::xls {

// EXLSError when the workbook cannot be stored (no sheet, too many styles or
// colours, a stream past the format's 4 GB).
TByteBuffer WriteWorkbookStream(const TBookData& book);

}  // namespace ovira::xls
