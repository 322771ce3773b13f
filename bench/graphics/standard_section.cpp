// The standard cross-section sketch of the 20 km bench line with 100 and with 1,000 width rows and
// as many crossfall rows, each crossfall row between two width rows: a section per row, the
// crossfall stations merged into the width stations. The run with 1,000 rows of each should take at
// most 12 times the one with 100 ("x_tenfold"), since the merge never looks back. The reference
// evaluates the same stations in a plain loop.

#include "bench_drawing.h"
#include "bench_line.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <map>

namespace standard_section_bench {

constexpr double kLength = 20000.0;
constexpr int kFewRows = 100;
constexpr int kManyRows = 1000;

// One row of a table at the station with the carriageway's value on both sides.
CPmZdView::CLkHpData Row(const CPmZdView& view, double metres, const char* carriageway)
{
    CPmZdView::CLkHpData row;
    row.m_strStation = FormatDouble(metres, 3);
    for (CArray<CPmZdView::CLkHpData::CBk>* side : {&row.m_arrLeft, &row.m_arrRight}) {
        side->SetSize(view.m_BzhHdm.m_arrLeft.GetSize());
        (*side)[0].m_strText = carriageway;
    }
    return row;
}

// The line with rows of each table, one line a count.
CPmZdView& Line(int rows)
{
    static std::map<int, CPmZdView*> lines;
    CPmZdView*& line = lines[rows];
    if (!line) {
        line = new CPmZdView();
        CPmZdView& view = *line;
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_BzhHdm.CheckPlates();
        bench_line::BuildCurveLine(view, static_cast<int>(kLength / 500.0));
        bench_line::ComputeStations(view, kLength);
        const double spacing = kLength / (rows + 1);
        for (int k = 1; k <= rows; ++k) {
            view.m_arrLkData.Add(Row(view, k * spacing, k % 2 ? "4.25" : "3.75"));
            view.m_arrHpData.Add(Row(view, (k + 0.5) * spacing, k % 2 ? "-2" : "-3"));
        }
        view.m_bWidthsDone = 0;
        view.m_bCrossfallsDone = 0;
        if (!view.CheckAllData())
            std::abort();
    }
    return *line;
}

// At 1,000 rows the sketch of 100 rows is drawn in turn, for the growth, so that both meet the
// same speed of the core; each timed sketch follows an untimed one of its own, so that it clears a
// drawing of its own size, as in a run of its own.
void BM_DrawStandardCrossSection(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<int>(state.range(0)));
    CPmZdView* const fewer = state.range(0) == kManyRows ? &Line(kFewRows) : nullptr;
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0, fewerSeconds = 0.0;
    for (auto _ : state) {
        if (fewer) {
            fewerSeconds += WarmReferenceSecondsOf(state, [&] { fewer->DrawStandardCrossSection(); });
            state.PauseTiming();
            view.DrawStandardCrossSection();
            state.ResumeTiming();
        }
        seconds += SecondsOf([&] { view.DrawStandardCrossSection(); });
    }
    state.counters["sections"] = drawing.m_arrPolyLines.GetSize() / 2;
    if (fewer)
        figures::Limit(state, "x_tenfold", seconds / fewerSeconds, 12);
}
BENCHMARK(BM_DrawStandardCrossSection)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMillisecond);

void BM_PlainStationEvaluation(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int complete = 0;
        for (const CArray<CPmZdView::CLkHpData>* table : {&view.m_arrLkData, &view.m_arrHpData})
            for (const CPmZdView::CLkHpData& row : *table) {
                CZh zh;
                zh.station = row.m_dStation;
                complete += view.EvaluateStation(zh, true, false);
            }
        benchmark::DoNotOptimize(complete);
    }
}
BENCHMARK(BM_PlainStationEvaluation)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMillisecond);

} // namespace standard_section_bench
