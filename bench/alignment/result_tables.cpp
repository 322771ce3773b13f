// The whole-line result tables of the bench line at 10 km and at 100 km, its station list built
// and evaluated once (every 20 m and the main points, the default plates of riro type 0, a ground
// point every 100 m): the station coordinate table, the subgrade design table and the element
// list and the centre and side stake table (one stake a row, eight shown plates), each built
// through the dispatcher, next to a plain loop formatting the same numbers into an array of texts
// in the same run. Each table should take at most twice its plain loop ("x_plain"), and the 100 km
// table at most 12 times the 10 km one ("x_tenfold"): no cell may paint or lay out the table.

#include "bench_line.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/process_memory.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace result_tables_bench {

// The lengths of the two lines, in metres.
constexpr int kShortLine = 10000;
constexpr int kLongLine = 100000;

// One line of each length, computed once; like the application object, never destroyed.
CPmZdView& Line(double length)
{
    static std::map<double, CPmZdView*> lines;
    CPmZdView*& line = lines[length];
    if (!line) {
        // A table rebuilt frees its rows' cells; the plain loops keep their array.
        KeepFreedMemory();
        bench_line::View("bench_result_tables");
        line = new CPmZdView();
        CPmZdView& view = *line;
        view.m_dStationInterval = 20.0;
        bench_line::BuildCurveLine(view, static_cast<int>(length / 500.0));
        bench_line::ComputeStations(view, length);
    }
    return *line;
}

void Report(benchmark::State& state, int rows, int stations)
{
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
    state.counters["stations"] = stations;
}

// The references: every cell's number formatted into a plain array, nothing looked up.
void PlainStationCoordTexts(CPmZdView& view, std::vector<CString>& cells)
{
    cells.clear();
    int row = 0;
    for (const CZh& zh : view.m_arrZh) {
        cells.push_back(FormatInt(++row));
        cells.push_back(view.FormatStation(zh.station, 1, -100));
        cells.push_back(FormatDouble(zh.x, 3));
        cells.push_back(FormatDouble(zh.y, 3));
        cells.push_back(FormatDouble(zh.centreLevel, 3));
        cells.push_back(FormatAngle(zh.azimuth, AngleStyleBlanks, 1, 0));
        cells.push_back(zh.text);
    }
    benchmark::DoNotOptimize(cells.data());
}

void PlainSubgradeTexts(CPmZdView& view, std::vector<CString>& cells)
{
    cells.clear();
    for (const CZh& zh : view.m_arrZh) {
        cells.push_back(view.FormatStation(zh.station, 1, -100));
        cells.push_back(FormatDouble(zh.elevation - 1.0, 3));
        cells.push_back(FormatDouble(zh.elevation, 3));
        cells.push_back(FormatDouble(1.0, 3, TRUE));
        for (const CArray<CZh::CBk>* side : {&zh.leftPlates, &zh.rightPlates})
            for (const CZh::CBk& bk : *side) {
                cells.push_back(FormatDouble(bk.width, 3));
                cells.push_back(FormatDouble(bk.level - zh.elevation, 3, TRUE));
            }
        cells.push_back(FormatDouble(zh.centreLevel - zh.elevation, 3, TRUE));
    }
    benchmark::DoNotOptimize(cells.data());
}

void PlainElementTexts(CPmZdView& view, std::vector<CString>& cells)
{
    cells.clear();
    for (const CPmZdView::CPmElement& e : view.m_arrPmElement) {
        cells.push_back(CString(e.m_cType) + e.m_cType);
        cells.push_back(view.FormatStation(e.m_dStartMileage, 1, -100));
        cells.push_back(FormatDouble(e.m_dStartX, 3));
        cells.push_back(FormatDouble(e.m_dStartY, 3));
        cells.push_back(FormatAngle(e.m_dStartAzimuth, AngleStyleBlanks, 1, 0));
        cells.push_back(CString(e.m_cType));
        cells.push_back(FormatDouble(e.m_dStartRadius, 3));
        cells.push_back(FormatDouble(e.m_dEndRadius, 3));
        cells.push_back(FormatDouble(e.m_dA, 3));
        cells.push_back(FormatDouble(e.m_dLength, 3));
    }
    benchmark::DoNotOptimize(cells.data());
}

void PlainSideStakeTexts(CPmZdView& view, std::vector<CString>& cells)
{
    cells.clear();
    int station = 0;
    for (const CZh& zh : view.m_arrZh) {
        cells.push_back(FormatInt(++station));
        cells.push_back(view.FormatStation(zh.station, 1, -100));
        cells.push_back("中桩");
        cells.push_back("0");
        cells.push_back(FormatDouble(zh.x, 3));
        cells.push_back(FormatDouble(zh.y, 3));
        cells.push_back(FormatDouble(zh.centreLevel, 3));
        cells.push_back(FormatAngle(zh.azimuth, AngleStyleBlanks, 1, 0));
        cells.push_back(zh.text);
        const CPmZdView::CBzhHdm& plates = view.m_BzhHdm;
        for (int i = 0; i < zh.leftPlates.GetSize() + zh.rightPlates.GetSize(); ++i) {
            const bool left = i < zh.leftPlates.GetSize();
            const int k = left ? i : i - zh.leftPlates.GetSize();
            const CZh::CBk& bk = left ? zh.leftPlates[k] : zh.rightPlates[k];
            cells.push_back(left ? plates.m_arrLeft[k].m_strName : plates.m_arrRight[k].m_strName);
            cells.push_back(FormatDouble(left ? -bk.offset : bk.offset, 3));
            cells.push_back(FormatDouble(bk.x, 3));
            cells.push_back(FormatDouble(bk.y, 3));
            cells.push_back(FormatDouble(bk.level, 3));
        }
    }
    benchmark::DoNotOptimize(cells.data());
}

// The table built through the dispatcher, each time followed by its plain loop; on the 100 km
// line also by the 10 km line's table, for the growth, which then replaces a table of its own size
// as in a run of its own.
void BuildTable(benchmark::State& state, const char* id,
                void (*plainTexts)(CPmZdView&, std::vector<CString>&))
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CPmZdView* const shorter = state.range(0) == kLongLine ? &Line(kShortLine) : nullptr;
    const auto build = [&](CPmZdView& line) {
        if (!line.ShowCalcTable(id, -1))
            state.SkipWithError("the table was not built");
    };
    std::vector<CString> cells;
    double table = 0.0;
    double plain = 0.0;
    double shorterTable = 0.0;
    for (auto _ : state) {
        table += SecondsOf([&] { build(view); });
        benchmark::DoNotOptimize(view.m_arrRows.GetData());
        plain += ReferenceSecondsOf(state, [&] { plainTexts(view, cells); });
        if (shorter)
            shorterTable += WarmReferenceSecondsOf(state, [&] { build(*shorter); });
    }
    Report(state, view.GetRowCount(), view.m_arrZh.GetSize());
    figures::Limit(state, "x_plain", table / plain, 2);
    if (shorter)
        figures::Limit(state, "x_tenfold", table / shorterTable, 12);
}

void BM_StationCoordTable(benchmark::State& state) { BuildTable(state, "ZHXZHZHZB1", PlainStationCoordTexts); }
void BM_SubgradeTable(benchmark::State& state) { BuildTable(state, "LJSHJ", PlainSubgradeTexts); }
void BM_ElementList(benchmark::State& state) { BuildTable(state, "PMELEMENT", PlainElementTexts); }
void BM_SideStakeTable(benchmark::State& state) { BuildTable(state, "ZHBZHZB1", PlainSideStakeTexts); }

BENCHMARK(BM_StationCoordTable)->Arg(kShortLine)->Arg(kLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubgradeTable)->Arg(kShortLine)->Arg(kLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementList)->Arg(kShortLine)->Arg(kLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideStakeTable)->Arg(kShortLine)->Arg(kLongLine)->Unit(benchmark::kMillisecond);
} // namespace result_tables_bench
