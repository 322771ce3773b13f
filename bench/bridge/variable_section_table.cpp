// The stake-out table of a variable-section pier of the sample railway template, tapered by slope
// ratios over 20 m, at 10 and at 100 construction elevations spread over the transition: ten
// times the elevations may cost at most fifteen times the time ("x_tenfold").

#include "bench_drawing.h"
#include "bench_line.h"

#include "bridge/bridge.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace variable_section_table_bench {

constexpr double kLineLength = 20000.0;
constexpr double kStartElevation = 300.0;
constexpr double kTransition = 20.0;

class VariableSectionBench {
public:
    VariableSectionBench()
    {
        CPmZdView& view = bench_line::View("bench_variable_section_table");
        bench_line::BuildCurveLine(view, static_cast<int>(kLineLength / 500.0));
        bench_line::PrepareForSections(view, kLineLength);
        view.m_bGroundLineDone = view.m_bJunctionsDone = 1;
        g_pPmZdView = &view;
        g_pBridge = &m_model;
        bench_drawing::MainDrawing();
        bench_drawing::SecondDrawing();

        CBridge::CBjmQlJgMb varTemplate;
        varTemplate.m_strName = "铁路墩渐变";
        varTemplate.m_strStartMb = "示例铁路桥墩";
        varTemplate.m_strHeight = FormatDouble(kTransition, 3);
        varTemplate.m_strSlopeH = varTemplate.m_strSlopeZ = "100";
        m_model.m_aBjmMb.Add(varTemplate);

        CBridge::CBjmQlJgFy row;
        row.m_strQlName = "基准桥";
        row.m_strDtName = "1#墩";
        row.m_strStation = view.FormatStation(bench_line::kStart + kLineLength / 2, 1, -100);
        row.m_strBjmMb = varTemplate.m_strName;
        row.m_strStartElev = FormatDouble(kStartElevation, 3);
        m_model.m_aBjmFy.Add(row);
    }

    // The row's construction elevations: count of them, evenly over the transition.
    void SetElevations(int count)
    {
        CString elevations;
        for (int i = 1; i <= count; ++i)
            elevations += (i > 1 ? ";" : "") + FormatDouble(kStartElevation + kTransition * i / count, -3);
        m_model.m_aBjmFy[0].m_strSgElev = elevations;
    }

    CBridge m_model;
};

VariableSectionBench& Bench()
{
    static VariableSectionBench bench;
    return bench;
}

void BM_VariableSectionTable(benchmark::State& state)
{
    VariableSectionBench& bench = Bench();
    bench.SetElevations(static_cast<int>(state.range(0)));
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] {
            if (!bench.m_model.MakeVariableSectionTable(0) || !g_pPmZdView->m_strLastReport.IsEmpty())
                state.SkipWithError("the stake-out table was not built");
        });
    state.counters["rows"] = g_pPmZdView->GetRowCount();
    figures::GrowthLimit(state, "table", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_VariableSectionTable)->Arg(10)->Arg(100);
} // namespace variable_section_table_bench
