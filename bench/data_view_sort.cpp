// The "排序" of a station table against its least work: 100,000 rows in random order sorted by
// their station through CDataView::SortRows (one parse per row, one sort of the grid's rows, no
// undo snapshot at this size), next to parsing the same texts and sorting the keys with
// std::sort. The command should stay within 5 times the reference. The kind's store is replaced
// by one that accepts at once, so that only the sort is measured.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr const char* kKey = "PMZD_ZDMDMX";

std::unique_ptr<CVazaDoc> g_doc;
std::unique_ptr<CPmZdView> g_line;
std::unique_ptr<CDataView> g_view;

// A station every 10 m and an elevation, shuffled.
const std::vector<CString>& Stations()
{
    static const std::vector<CString> stations = [] {
        std::vector<CString> made;
        for (int i = 0; i < kRows; ++i)
            made.push_back(FormatDouble(10.0 * i + 0.125, 3));
        std::shuffle(made.begin(), made.end(), std::mt19937(7));
        return made;
    }();
    return stations;
}

CDataView& View()
{
    if (g_view)
        return *g_view;
    g_doc = std::make_unique<CVazaDoc>();
    g_line = std::make_unique<CPmZdView>();
    g_view = std::make_unique<CDataView>();
    g_pDoc = g_doc.get();
    g_pPmZdView = g_line.get();
    CDataView::SetStoreFunction(kKey, [](CDataView&, int) { return 1; });
    g_view->resize(900, 400);
    g_view->ShowDataType(kKey);
    return *g_view;
}

void Shuffle(CListEx& grid)
{
    grid.SetRows(kRows, [](int r, CStringArray& texts) {
        texts[1] = Stations()[r];
        texts[2] = "100";
    });
}

void BM_SortCommand(benchmark::State& state)
{
    CDataView& view = View();
    for (auto _ : state) {
        state.PauseTiming();
        Shuffle(view.m_List);
        state.ResumeTiming();
        view.SortRows(1, TRUE, FALSE);
    }
    state.counters["sorted"] = view.m_List.GetCellText(kRows - 1, 1) == FormatDouble(10.0 * (kRows - 1) + 0.125, 3);
}
BENCHMARK(BM_SortCommand)->Unit(benchmark::kMillisecond);

void BM_ParseAndSortKeys(benchmark::State& state)
{
    View();
    std::vector<double> keys(kRows);
    for (auto _ : state) {
        for (int r = 0; r < kRows; ++r)
            keys[r] = g_line->ParseStation(Stations()[r]);
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_ParseAndSortKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        g_view.reset();
        g_line.reset();
        g_doc.reset();
        g_pDoc = nullptr;
        g_pPmZdView = nullptr;
    });
}
