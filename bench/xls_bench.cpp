// Writing 100 000 styled cells (numbers and texts) to a classic .xls
// workbook, compared in the same run with libxlsxwriter writing the same
// cells to .xlsx. The goal is to be at least as fast.

#include "xls/workbook.h"

#include <benchmark/benchmark.h>
#ifdef OVIRA_CON_XLSXWRITER
#include <xlsxwriter.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 10;   // one text and nine numbers per row

std::string Path(const char* extension)
{
    return (std::filesystem::temp_directory_path() /
            ("ovira-bench-" + std::to_string(::getpid()) + extension)).string();
}

std::string Name(int row)
{
    return "Insumo " + std::to_string(row % 2500) + " – ración";
}

double Value(int row, int col)
{
    return row * 0.0137 + col * 1.25;
}

// Mean wall time of one .xls workbook, for the ratio shown by the
// libxlsxwriter run (which is registered, and so runs, after this one).
double xlsSeconds = 0;

void WriteXls(benchmark::State& state)
{
    const std::string path = Path(".xls");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ovira::TXLSWorkbook book;
        book.SetPaletteColor(2, 0xF2F2F2);
        book.SetPaletteColor(15, 0xD9D9D9);
        ovira::IXLSWorksheet h = book.Worksheets().Add();
        h.SetName("Datos");
        for (int f = 1; f <= kRows; ++f) {
            ovira::IXLSRange name = h.Cells(f, 1);
            name.Interior().SetColorIndex(15);
            name.SetValue(Name(f));
            ovira::IXLSRange numbers = h.Range(f, 2, f, kColumns);
            numbers.Font().SetName("Calibri");
            numbers.Font().SetSize(11);
            numbers.Interior().SetColorIndex(2);
            numbers.SetNumberFormat("0.0000");
            numbers.SetHorizontalAlignment(ovira::xlHAlignRight);
            for (int c = 2; c <= kColumns; ++c) numbers.Cells(1, c - 1).SetValue(Value(f, c));
        }
        book.SaveAs(path);
        book.Close();
    }
    xlsSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                  double(state.iterations());
    state.counters["celdas/s"] =
        benchmark::Counter(double(kRows) * kColumns, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(path);
}
BENCHMARK(WriteXls)->Unit(benchmark::kMillisecond);

#ifdef OVIRA_CON_XLSXWRITER
void WriteXlsxWithLibxlsxwriter(benchmark::State& state)
{
    const std::string path = Path(".xlsx");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lxw_workbook* book = workbook_new(path.c_str());
        lxw_worksheet* h = workbook_add_worksheet(book, "Datos");
        lxw_format* name = workbook_add_format(book);
        format_set_bg_color(name, 0xD9D9D9);
        format_set_pattern(name, LXW_PATTERN_SOLID);
        lxw_format* number = workbook_add_format(book);
        format_set_font_name(number, "Calibri");
        format_set_font_size(number, 11);
        format_set_bg_color(number, 0xF2F2F2);
        format_set_pattern(number, LXW_PATTERN_SOLID);
        format_set_num_format(number, "0.0000");
        format_set_align(number, LXW_ALIGN_RIGHT);
        for (int f = 1; f <= kRows; ++f) {
            worksheet_write_string(h, lxw_row_t(f - 1), 0, Name(f).c_str(), name);
            for (int c = 2; c <= kColumns; ++c)
                worksheet_write_number(h, lxw_row_t(f - 1), lxw_col_t(c - 1), Value(f, c), number);
        }
        if (workbook_close(book) != LXW_NO_ERROR) state.SkipWithError("libxlsxwriter no pudo escribir");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
    // How many times faster the .xls writer is (goal: at least 1).
    if (xlsSeconds > 0) state.counters["xls_veces_mas_rapido"] = seconds / xlsSeconds;
    state.counters["celdas/s"] =
        benchmark::Counter(double(kRows) * kColumns, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(path);
}
BENCHMARK(WriteXlsxWithLibxlsxwriter)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
