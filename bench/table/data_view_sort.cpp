// The "排序" of a station table against its least work: 100,000 rows in random order sorted by
// their station through CDataView::SortRows (one parse per row, one sort of the grid's rows, no
// undo snapshot at this size), next to parsing the same texts and sorting the keys with
// std::sort in the same run. The command should stay within 5 times the reference
// ("x_reference"). The kind's store is replaced by one that accepts at once, so that only the sort
// is measured.

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace data_view_sort_bench {

constexpr int kRows = 100000;
constexpr const char* kKey = "PMZD_ZDMDMX";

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
    static CDataView& laidOut = []() -> CDataView& {
        CDataView& view = BenchModels().view;
        CDataView::SetStoreFunction(kKey, [](CDataView&, int) { return 1; });
        view.resize(900, 400);
        view.ShowDataType(kKey);
        return view;
    }();
    return laidOut;
}

void Shuffle(CListEx& grid)
{
    grid.SetRows(kRows, [](int r, CStringArray& texts) {
        texts[1] = Stations()[r];
        texts[2] = "100";
    });
}

// The reference: the same texts parsed and their keys sorted.
void ParseAndSortKeys(std::vector<double>& keys)
{
    for (int r = 0; r < kRows; ++r)
        keys[r] = BenchModels().line.ParseStation(Stations()[r]);
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
}

void BM_SortCommand(benchmark::State& state)
{
    CDataView& view = View();
    std::vector<double> keys(kRows);
    double sort = 0.0;
    double reference = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Shuffle(view.m_List);
        state.ResumeTiming();
        sort += SecondsOf([&] { view.SortRows(1, TRUE, FALSE); });
        reference += ReferenceSecondsOf(state, [&] { ParseAndSortKeys(keys); });
    }
    state.counters["sorted"] = view.m_List.GetCellText(kRows - 1, 1) == FormatDouble(10.0 * (kRows - 1) + 0.125, 3);
    figures::Limit(state, "x_reference", sort / reference, 5);
}
BENCHMARK(BM_SortCommand)->Unit(benchmark::kMillisecond);

} // namespace data_view_sort_bench
