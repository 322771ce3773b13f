// The data-input view's layouts and stores of a large table against a plain copy: a 100,000-row
// crossfall table of two left and three right plates, and one edge line of 100,000 rows, each
// shown into the grid and stored back, next to a loop that copies the same texts between a
// CStringArray and the records in the same run. Each should stay within three times its copy
// ("x_copy").

#include "alignment/edge_line.h"
#include "geometry/number_text.h"
#include "platform/cstringarray.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace data_view_show_store_bench {

constexpr int kRows = 100000;
constexpr int kLeftPlates = 2;
constexpr int kRightPlates = 3;
constexpr int kCrossfallTexts = 2 + kLeftPlates + kRightPlates;
constexpr int kEdgeLineCells = 6;

CString Value(int row, int col)
{
    return FormatDouble(row * 0.5 + col * 0.125, 3);
}

// The models with the large tables, made once.
CPmZdView& Line()
{
    static CPmZdView& made = []() -> CPmZdView& {
        CPmZdView& line = BenchModels().line;
        line.m_BzhHdm.m_arrLeft.SetSize(kLeftPlates);
        line.m_BzhHdm.m_arrRight.SetSize(kRightPlates);
        line.m_arrHpData.SetSize(kRows);
        for (int r = 0; r < kRows; ++r) {
            CPmZdView::CLkHpData& row = line.m_arrHpData[r];
            row.m_strStation = Value(r, 0);
            row.m_strTransition = "线性";
            row.m_arrLeft.SetSize(kLeftPlates);
            row.m_arrRight.SetSize(kRightPlates);
            for (int j = 0; j < kLeftPlates; ++j)
                row.m_arrLeft[j].m_strText = Value(r, 2 + j);
            for (int j = 0; j < kRightPlates; ++j)
                row.m_arrRight[j].m_strText = Value(r, 4 + j);
        }
        line.m_arrDlBxLeft.SetSize(1);
        CString text;
        for (int r = 0; r < kRows; ++r) {
            if (r > 0)
                text += '|';
            text += Value(r, 0) + ",1.5,,,线性,";
        }
        line.m_arrDlBxLeft[0].m_strInput = text;
        return line;
    }();
    return made;
}

// The grid laid out for a kind without the switch's compute, as the store step then finds it.
CDataView& ShownView(void (*layOut)(CDataView&))
{
    Line();
    CDataView& view = BenchModels().view;
    view.ShowDataType("");
    layOut(view);
    return view;
}

void LayOutCrossfall(CDataView& view)
{
    view.ShowCrossfall();
}

void LayOutEdgeLine(CDataView& view)
{
    view.ShowEdgeLines(1, 0);
}

// The references of the two directions: the crossfall texts into an array, and back.
CStringArray& CrossfallTexts()
{
    static CStringArray texts;
    texts.SetSize(kRows * kCrossfallTexts);
    return texts;
}

void CopyCrossfallToArray()
{
    CArray<CPmZdView::CLkHpData>& rows = Line().m_arrHpData;
    CStringArray& texts = CrossfallTexts();
    int i = 0;
    for (int r = 0; r < kRows; ++r) {
        CPmZdView::CLkHpData& row = rows[r];
        texts[i++] = row.m_strStation;
        texts[i++] = row.m_strTransition;
        for (int j = 0; j < kLeftPlates; ++j)
            texts[i++] = row.m_arrLeft[j].m_strText;
        for (int j = 0; j < kRightPlates; ++j)
            texts[i++] = row.m_arrRight[j].m_strText;
    }
    benchmark::DoNotOptimize(texts.GetData());
}

void CopyArrayToCrossfall()
{
    CArray<CPmZdView::CLkHpData>& rows = Line().m_arrHpData;
    CStringArray& texts = CrossfallTexts();
    int i = 0;
    for (int r = 0; r < kRows; ++r) {
        CPmZdView::CLkHpData& row = rows[r];
        row.m_strStation = texts[i++];
        row.m_strTransition = texts[i++];
        for (int j = 0; j < kLeftPlates; ++j)
            row.m_arrLeft[j].m_strText = texts[i++];
        for (int j = 0; j < kRightPlates; ++j)
            row.m_arrRight[j].m_strText = texts[i++];
    }
    benchmark::DoNotOptimize(rows.GetData());
}

// The references of the two directions: the edge line's text split into an array of cells, and
// the cells joined back into its text.
CStringArray& EdgeLineCells()
{
    static CStringArray texts;
    texts.SetSize(kRows * kEdgeLineCells);
    return texts;
}

void CopyEdgeLineToArray()
{
    const CDlBx& edge = Line().m_arrDlBxLeft[0];
    CStringArray rows;
    CStringArray cells;
    CStringArray& texts = EdgeLineCells();
    SplitString(edge.m_strInput, rows, '|');
    int i = 0;
    for (int r = 0; r < rows.GetSize(); ++r) {
        SplitString(rows[r], cells, ',');
        for (int k = 0; k < kEdgeLineCells; ++k)
            texts[i++] = k < cells.GetSize() ? cells[k] : CString();
    }
    benchmark::DoNotOptimize(texts.GetData());
}

void CopyArrayToEdgeLine()
{
    CDlBx& edge = Line().m_arrDlBxLeft[0];
    CStringArray& texts = EdgeLineCells();
    CString text;
    for (int t = 0; t < texts.GetSize(); ++t) {
        if (t > 0)
            text += t % kEdgeLineCells == 0 ? '|' : ',';
        text += texts[t];
    }
    edge.m_strInput = text;
    benchmark::DoNotOptimize(edge.m_strInput.GetLength());
}

// The step timed as google-benchmark runs it, each time followed by its plain copy.
template <class Step>
void AgainstCopy(benchmark::State& state, Step step, void (*copy)(), int texts)
{
    double stepped = 0.0;
    double copied = 0.0;
    for (auto _ : state) {
        stepped += SecondsOf(step);
        copied += ReferenceSecondsOf(state, copy);
    }
    state.SetItemsProcessed(state.iterations() * texts);
    figures::Limit(state, "x_copy", stepped / copied, 3);
}

void BM_ShowCrossfall(benchmark::State& state)
{
    Line();
    AgainstCopy(state, [] { benchmark::DoNotOptimize(ShownView(LayOutCrossfall).m_List.GetRowCount()); },
                CopyCrossfallToArray, kRows * kCrossfallTexts);
}
BENCHMARK(BM_ShowCrossfall)->Unit(benchmark::kMillisecond);

void BM_StoreCrossfall(benchmark::State& state)
{
    CDataView& view = ShownView(LayOutCrossfall);
    // The copy writes back the texts the rows hold.
    CopyCrossfallToArray();
    AgainstCopy(state, [&view] { benchmark::DoNotOptimize(view.StoreCrossfall()); }, CopyArrayToCrossfall,
                kRows * kCrossfallTexts);
}
BENCHMARK(BM_StoreCrossfall)->Unit(benchmark::kMillisecond);

void BM_ShowEdgeLine(benchmark::State& state)
{
    Line();
    AgainstCopy(state, [] { benchmark::DoNotOptimize(ShownView(LayOutEdgeLine).m_List.GetRowCount()); },
                CopyEdgeLineToArray, kRows * kEdgeLineCells);
}
BENCHMARK(BM_ShowEdgeLine)->Unit(benchmark::kMillisecond);

void BM_StoreEdgeLine(benchmark::State& state)
{
    CDataView& view = ShownView(LayOutEdgeLine);
    // The copy joins back the cells of the edge line's own text.
    CopyEdgeLineToArray();
    AgainstCopy(state, [&view] { benchmark::DoNotOptimize(view.StoreEdgeLines(1, 0)); }, CopyArrayToEdgeLine,
                kRows * kEdgeLineCells);
}
BENCHMARK(BM_StoreEdgeLine)->Unit(benchmark::kMillisecond);

} // namespace data_view_show_store_bench
