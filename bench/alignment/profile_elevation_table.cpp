// The profile elevation table of the bench line at 50 km and at 100 km, its stations listed and
// evaluated beforehand (every 20 m, the main points and the vertical-curve points), with a ground
// line point every 100 m: built through the dispatcher, next to a plain loop writing as many
// cells of a table of the same shape with the cell setters in the same run. The 100 km table should
// take at most 2.5 times the 50 km one ("x_100km"), and at most 3 times the plain loop ("x_plain"):
// no cell may lay out the table.

#include "bench_line.h"
#include "alignment/profile_records.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace profile_elevation_table_bench {

CPmZdView& Line(double length)
{
    static double built = 0.0;
    CPmZdView& view = bench_line::View("bench_profile_elevation_table");
    if (built != length) {
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_dStationInterval = 20.0;
        bench_line::BuildCurveLine(view, static_cast<int>(length / 500.0));
        bench_line::ComputeStations(view, length);
        built = length;
    }
    return view;
}

// The reference: the table made and every station's six cells written, the numbers with
// SetCellDouble, nothing looked up.
void PlainCellLoop(CPmZdView& view)
{
    const CArray<CZh>& list = view.m_arrZh;
    view.CreateTable(list.GetSize(), 6, "纵断面高程计算表", TRUE);
    for (int r = 1; r <= list.GetSize(); ++r) {
        const CZh& zh = list[r - 1];
        view.SetCellDouble(r, 1, r, 0);
        view.SetCellDouble(r, 2, zh.station, 3);
        view.SetCellDouble(r, 3, zh.elevation - 1.0, 3);
        view.SetCellDouble(r, 4, zh.elevation, 3);
        view.SetCellDouble(r, 5, 1.0, 3, TRUE);
        view.SetCellText(r, 6, zh.text);
    }
    benchmark::DoNotOptimize(view.m_arrRows.GetData());
}

void BM_ProfileElevationTable(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    double table = 0.0;
    double plain = 0.0;
    int rows = 0;
    for (auto _ : state) {
        table += SecondsOf([&] {
            if (!view.ShowCalcTable("JSHZDM", -1))
                state.SkipWithError("the table was not built");
        });
        benchmark::DoNotOptimize(view.m_arrRows.GetData());
        rows = view.GetRowCount();
        plain += ReferenceSecondsOf(state, [&] { PlainCellLoop(view); });
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
    state.counters["stations"] = view.m_arrZh.GetSize();
    figures::Limit(state, "x_plain", table / plain, 3);
    figures::GrowthLimit(state, "table", table / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_ProfileElevationTable)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace profile_elevation_table_bench
