// Editing an input table of 10,000 rows × 10 columns: a committed cell edit with its undo
// snapshot (next to copying every text of the table once, what any snapshot must at least do),
// pasting 10,000 lines (next to splitting the same text into a plain table), and deleting a
// selection of 5,000 rows (next to erasing the same block from a plain vector of rows).

#include "platform/list_ctrl.h"
#include "platform/user_interaction.h"
#include "table/table_view.h"


#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace table_editing_bench {

// Every edit here runs on a table from MakeInputTable, whose rows and columns count from 1 and
// whose cells are all writable with one undo snapshot already pushed. Committing and pasting keep
// one table through all their iterations, while deleting uses up its rows and so builds a new
// table each time outside the timed part. The plain benchmarks take the same cell texts through
// standard containers, to give each command a figure to be read against.
constexpr int kRows = 10000;
constexpr int kColumns = 10;

// Neighbouring columns differ by 0.001, so three decimals keep them apart: row 1 gives 3532.626 in
// column 1 and 3532.627 in column 2.
CString CellText(int row, int col)
{
    CString text;
    text.Format("%.3f", 3512.5 + row * 20.125 + col * 0.001);
    return text;
}

std::unique_ptr<CTableView> MakeInputTable(int rows)
{
    auto view = std::make_unique<CTableView>();
    view->resize(1600, 900);
    view->CreateTable(rows, kColumns, "输入表");
    for (int c = 1; c <= kColumns; ++c)
        view->SetColumn(c, "数据", "(m)");
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            view->SetCellText(r, c, CellText(r, c));
            view->SetCellReadOnly(r, c, FALSE);
        }
    view->SetEditMode(0, 1, 0);
    view->PushUndo();
    return view;
}

void BM_CommitCellEdit(benchmark::State& state)
{
    auto view = MakeInputTable(kRows);
    int i = 0;
    for (auto _ : state) {
        // The text alternates, 2.000 first and then 1.000, so each commit brings a value other
        // than the one committed before it.
        CString text = (i++ % 2) ? "1.000" : "2.000";
        NMLVDISPINFO info;
        info.item.iItem = kRows / 2;
        info.item.iSubItem = 3;
        // The notice carries a bare pointer into the string's buffer, so text must outlive
        // OnEditEnd and the buffer is released only afterwards.
        info.item.pszText = text.GetBuffer();
        view->OnEditEnd(&info);
        text.ReleaseBuffer();
    }
}
BENCHMARK(BM_CommitCellEdit)->Unit(benchmark::kMillisecond);

void BM_CopyAllTexts(benchmark::State& state)
{
    auto view = MakeInputTable(kRows);
    for (auto _ : state) {
        std::vector<std::string> texts;
        // Room for all 100,000 texts is reserved first, so the loop measures copying and not the
        // vector's regrowth.
        texts.reserve(static_cast<size_t>(kRows) * kColumns);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                texts.push_back(view->GetCellText(r, c).str());
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_CopyAllTexts)->Unit(benchmark::kMillisecond);

std::string PastedText()
{
    std::string text;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            // Each line holds the text of the row below its target: cell (1, 1) starts as 3532.626
            // and receives 3552.751. The first paste therefore changes the cells, and later ones
            // write the same texts again.
            text += CellText(r + 1, c).str();
            text += c < kColumns ? "\t" : "\r\n";
        }
    }
    return text;
}

void BM_Paste(benchmark::State& state)
{
    auto view = MakeInputTable(kRows);
    SetClipboardText(CString(PastedText()));
    for (auto _ : state) {
        // The whole table is selected, so that no question about an excess is asked.
        view->SelectCell(1, 1, 0);
        view->SelectCell(kRows, kColumns, MK_SHIFT);
        view->OnPaste();
    }
}
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond);

void BM_SplitIntoPlainTable(benchmark::State& state)
{
    const std::string text = PastedText();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> table;
        size_t start = 0;
        // PastedText ends every line with CR LF, the last one too, so end is always found and the
        // loop stops exactly at the end of the text.
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            std::vector<std::string>& row = table.emplace_back();
            size_t field = start;
            while (true) {
                const size_t tab = text.find('\t', field);
                // A tab beyond end belongs to the next line, and the last line has no tab left at
                // all; either way the rest up to end is the row's final field.
                if (tab == std::string::npos || tab > end) {
                    row.push_back(text.substr(field, end - field));
                    break;
                }
                row.push_back(text.substr(field, tab - field));
                field = tab + 1;
            }
            start = end + 2;
        }
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_SplitIntoPlainTable)->Unit(benchmark::kMillisecond);

void BM_DeleteRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto view = MakeInputTable(kRows);
        // Rows 2001 to 7000, both included, make 5,000 rows, and the second call extends the
        // selection with MK_SHIFT.
        view->SelectCell(2001, 1, 0);
        view->SelectCell(7000, 1, MK_SHIFT);
        state.ResumeTiming();
        view->OnDeleteRows();
        state.PauseTiming();
        // The table is destroyed while the clock is stopped, so that tearing down the remaining
        // rows is not counted as deletion.
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EraseFromPlainRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Row 0 stays empty so that indices match the view's, which count from 1.
        std::vector<std::vector<std::string>> rows(kRows + 1);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c <= kColumns; ++c)
                rows[r].push_back(CellText(r, c).str());
        state.ResumeTiming();
        // The end is exclusive: 2001 up to 7001 erases 5,000 rows, and the 3,000 behind them move
        // down.
        rows.erase(rows.begin() + 2001, rows.begin() + 7001);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_EraseFromPlainRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace table_editing_bench
