// The grid on screen: painting a 100,000-row grid of 10 columns in a 1600 x 900 viewport at its
// top, middle and end, and a page scroll with its paint, against painting a 100-row grid in the
// same run; and the data commands at 10,000 rows: an undo snapshot, a paste of TAB lines and a
// fill inserting rows.

#include "geometry/number_text.h"
#include "platform/qt_user_interaction.h"
#include "table/data_fill_dlg.h"
#include "table/list_ex.h"
#include "support/widget_benchmarks.h"

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace grid_view_bench {

constexpr int kColumns = 10;

std::unique_ptr<CListEx> MakeGrid(int rows)
{
    auto grid = std::make_unique<CListEx>();
    for (int col = 0; col < kColumns; ++col)
        grid->InsertColumn(col, col == 0 ? "序号" : "数据", LVCFMT_LEFT, 150, col);
    grid->SetRowCount(rows + 1);
    for (int row = 0; row < rows; ++row)
        for (int col = 1; col < kColumns; ++col)
            grid->SetCellText(row, col, FormatDouble(1000.0 + row * 12.345 + col, 3));
    grid->resize(1600, 900);
    grid->show();
    return grid;
}

// The paste's question about cells beyond the selection is answered Yes without a window.
class CAnswerYes : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDYES; }
};

// One frame of the grid as the screen would get it: the grid's own painting into an image.
void PaintFrame(CListEx& grid)
{
    static QImage frame(1600, 900, QImage::Format_RGB32);
    grid.viewport()->render(&frame);
}

// Widgets must end before the application object, so main releases these.
std::unique_ptr<CListEx> g_smallGrid;
std::unique_ptr<CListEx> g_largeGrid;

CListEx& Grid(int rows)
{
    std::unique_ptr<CListEx>& grid = rows == 100 ? g_smallGrid : g_largeGrid;
    if (!grid)
        grid = MakeGrid(rows);
    return *grid;
}

// Where the view stands: 0 top, 1 middle, 2 end.
void BM_PaintFrame(benchmark::State& state)
{
    CListEx& grid = Grid(static_cast<int>(state.range(0)));
    const int place = static_cast<int>(state.range(1));
    grid.EnsureVisible(place == 0 ? 0 : (place == 1 ? grid.GetRowCount() / 2 : grid.GetRowCount() - 1), FALSE);
    for (auto _ : state)
        PaintFrame(grid);
}
BENCHMARK(BM_PaintFrame)->Args({100, 0})->Args({100000, 0})->Args({100000, 1})->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);

void BM_PageScrollAndPaint(benchmark::State& state)
{
    CListEx& grid = Grid(100000);
    grid.EnsureVisible(0, FALSE);
    for (auto _ : state) {
        if (grid.GetTopIndex() >= grid.verticalScrollBar()->maximum())
            grid.verticalScrollBar()->setValue(0);
        grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        PaintFrame(grid);
    }
}
BENCHMARK(BM_PageScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_PushUndo10000(benchmark::State& state)
{
    auto grid = MakeGrid(9999);
    for (auto _ : state)
        grid->PushUndo();
}
BENCHMARK(BM_PushUndo10000)->Unit(benchmark::kMillisecond);

void BM_Paste10000Lines(benchmark::State& state)
{
    std::string text;
    for (int row = 0; row < 10000; ++row)
        text += "1.5\t2.5\t3.5\t4.5\n";
    CAnswerYes answers;
    CUserInteractionScope scope(&answers);
    SetClipboardText(CString(text));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = MakeGrid(1);
        grid->SelectCells(-1, 0, 0);
        state.ResumeTiming();
        grid->OnEditPaste();
    }
}
BENCHMARK(BM_Paste10000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Fill10000RowsInserting(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = MakeGrid(10);
        grid->SelectCells(0, 1, 0);
        CDataFillDlg answers;
        answers.m_nFillMode = 0;
        answers.m_dInterval = 20.0;
        answers.m_strValue = "100";
        answers.m_nWriteMode = 1;
        answers.m_nRows = 10000;
        answers.m_bCopyOtherColumns = TRUE;
        state.ResumeTiming();
        grid->FillDown(answers);
    }
}
BENCHMARK(BM_Fill10000RowsInserting)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool g_released = ReleaseBeforeExit([] {
    g_smallGrid.reset();
    g_largeGrid.reset();
});

} // namespace grid_view_bench
