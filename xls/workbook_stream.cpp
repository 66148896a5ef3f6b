/*
 * Builds the bytes of the Workbook stream in two passes over the sheets. A first scan marks which
 * styles the cells use and registers every text cell in the shared-string table, so both tables
 * can be written in the globals before any sheet refers to them. The globals then go out in a
 * fixed order: header settings, styles, one sheet-list entry per sheet, country, optional
 * print-title names, shared strings and end marker. Each sheet substream follows, and its start
 * offset is patched back into its sheet-list entry.
 */
#include "xls/workbook_stream.h"

#include "xls/biff_records.h"
#include "xls/sst.h"
#include "xls/styles.h"
#include "xls/xls_error.h"

namespace ovira::xls {

namespace {

void WriteGlobalsHeader(TBiffStream& s, std::size_t sheets)
{
    TBof{kBofWorkbook}.Write(s);
    TU16Record{id::kInterfaceHdr, 1200}.Write(s);
    TU16Record{id::kMms, 0}.Write(s);
    s.EndRecord(s.BeginRecord(id::kInterfaceEnd));
    TU16Record{id::kCodePage, 1200}.Write(s);   // strings are UTF-16
    {
        const auto m = s.BeginRecord(id::kTabId);
        // Tab ids are 1-based positions, one per sheet; for 3 sheets the record holds 1, 2, 3.
        for (std::size_t i = 0; i < sheets; ++i) s.b.U16(static_cast<std::uint16_t>(i + 1));
        s.EndRecord(m);
    }
    TU16Record{id::kFnGroupCount, 14}.Write(s);
    TU16Record{id::kWindowProtect, 0}.Write(s);
    TU16Record{id::kProtect, 0}.Write(s);
    TU16Record{id::kPassword, 0}.Write(s);
    TU16Record{id::kBackup, 0}.Write(s);
    TU16Record{id::kHideObj, 0}.Write(s);
    TWindow1{static_cast<std::uint16_t>(sheets)}.Write(s);
    TU16Record{id::kDateMode, 0}.Write(s);    // dates from 1900
    TU16Record{id::kPrecision, 1}.Write(s);   // full precision
    TU16Record{id::kBookBool, 0}.Write(s);
}

}  // namespace

TByteBuffer WriteWorkbookStream(const TBookData& book)
{
    if (book.sheets.empty()) throw EXLSError("El libro no tiene hojas.");

    // Which styles and texts the cells use, in the order they are written.
    std::vector<bool> used(book.styles.Count(), false);
    // Style 0 is marked used whatever the cells hold.
    used[0] = true;
    TSst sst(book.texts);
    for (const auto& sheet : book.sheets)
        sheet->ForEachCell([&](int, int, const TCell& c) {
            used[c.style] = true;
            // Registering texts now puts them in the table written in the globals, before the
            // sheets that refer to them.
            if (c.kind == TCell::kText) sst.Index(c.text);
        });
    const TStyleRecords styles(book.styles, book.palette, used);

    TBiffStream s;
    WriteGlobalsHeader(s, book.sheets.size());
    styles.Write(s);
    std::vector<std::size_t> positions;
    // A sheet's stream offset is unknown until the globals end, so each entry's returned position
    // is kept for patching later.
    for (const auto& sheet : book.sheets) positions.push_back(TBoundSheet{sheet->name16}.Write(s));
    {
        const auto m = s.BeginRecord(id::kCountry);
        s.b.U16(1);
        s.b.U16(1);
        s.EndRecord(m);
    }
    // Rows repeated on each printed page: a Print_Titles name per sheet that
    // has them, each a reference through the workbook's own link table.
    bool hasTitles = false;
    // The link and extern-sheet records are written only when at least one sheet has title rows.
    for (const auto& sheet : book.sheets) hasTitles = hasTitles || sheet->page.titleRow1 >= 0;
    if (hasTitles) {
        const auto n = static_cast<std::uint16_t>(book.sheets.size());
        TSupBookInternal{n}.Write(s);
        TExternSheet{n}.Write(s);
        for (std::uint16_t i = 0; i < n; ++i) {
            const TPageSetupData& p = book.sheets[i]->page;
            if (p.titleRow1 >= 0)
                TNamePrintTitles{i, static_cast<std::uint16_t>(p.titleRow1), static_cast<std::uint16_t>(p.titleRow2)}.Write(s);
        }
    }
    sst.Write(s);
    TEof{}.Write(s);

    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        if (s.b.size() > 0xFFFFFFFFull) throw EXLSError("El libro es demasiado grande para el formato.");
        // A sheet's offset is the buffer size just before its substream; the size check above
        // keeps it within 32 bits.
        s.b.PatchU32(positions[i], static_cast<std::uint32_t>(s.b.size()));
        // The last argument is true only for the first sheet.
        book.sheets[i]->Write(s, book.styles, styles, sst, i == 0);
    }
    if (s.b.size() > 0xFFFFFFFFull) throw EXLSError("El libro es demasiado grande para el formato.");
    return std::move(s.b);
}

}  // namespace ovira::xls
