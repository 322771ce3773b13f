// Preparing the sections of 5,000 and 50,000 ground-line stakes (20 points a side), building
// their riro surface and trough lines and their clearing lines, with an earthwork deduction, a
// trough-depth row and a topsoil row every 500 m; against evaluating the same stakes on the line
// alone, whose ratio is reported. Ten times the stakes may cost at most twelve times the time
// ("x_tenfold").

#include "bench_line.h"

#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "support/figures.h"
#include "support/ground_line_stakes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace section_preparation_bench {

constexpr double kPreparedStakeSpacing = 10.0;
constexpr double kTableRowSpacing = 500.0;

CPmZdView& PreparedLine()
{
    return bench_line::View("bench_section_preparation");
}

// The model needs the application object first.
struct PreparationSetup {
    CPmZdView& line = PreparedLine();
    CHdm sections;
    explicit PreparationSetup(int stakes)
    {
        LayGroundLineStakes(line, sections, stakes, kPreparedStakeSpacing);
        const double covered = stakes * kPreparedStakeSpacing;
        for (double at = 0.0; at < covered; at += kTableRowSpacing) {
            CHdm::CFlKchQj deduction;
            deduction.m_strStartStation = FormatDouble(bench_line::kStart + at + 105.0, -3);
            deduction.m_strEndStation = FormatDouble(bench_line::kStart + at + 145.0, -3);
            sections.m_arFlKchQj.Add(deduction);
            CHdm::CLcShd depth;
            depth.m_strStation = FormatDouble(bench_line::kStart + at, -3);
            for (int p = 0; p < line.m_BzhHdm.m_arrLeft.GetSize(); ++p)
                depth.m_arDepthL.Add(0.5 + 0.1 * p);
            for (int p = 0; p < line.m_BzhHdm.m_arrRight.GetSize(); ++p)
                depth.m_arDepthR.Add(0.6);
            sections.m_arLcShd.Add(depth);
            CHdm::CQchBt topsoil;
            topsoil.m_strStartStation = FormatDouble(bench_line::kStart + at + 10.0, -3);
            topsoil.m_strEndStation = FormatDouble(bench_line::kStart + at + 490.0, -3);
            topsoil.m_strClearStartL = "2";
            topsoil.m_strClearStartR = "3";
            topsoil.m_dThickness = 0.3;
            sections.m_arQchBt.Add(topsoil);
        }
        // Stripped before capping, so that every stake's clearing lines are built.
        sections.m_nTopsoilMode = 3;
        sections.CheckTopsoilRemoval();
    }
};

// Every stake evaluated on the line, as the preparation evaluates each; milliseconds.
double EvaluateStakes(PreparationSetup& setup)
{
    const auto start = std::chrono::steady_clock::now();
    CZh station;
    for (const CHdm::CStrDmx& row : setup.sections.m_arDmx) {
        station.Reset();
        station.station = setup.line.ParseStation(row.m_strStation);
        benchmark::DoNotOptimize(setup.line.EvaluateStation(station, true, false));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_PrepareSections(benchmark::State& state)
{
    PreparationSetup setup(static_cast<int>(state.range(0)));
    CString fault;
    double elapsed = 0.0;
    // The first run allocates every record and line; timing only the runs after it compares the
    // same work at both sizes.
    setup.sections.ComputeStakeDesignData(-1);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.sections.m_bPrepared = 0;
        fault = setup.sections.ComputeStakeDesignData(-1);
        for (int i = setup.sections.m_nCalcFirst; i <= setup.sections.m_nCalcLast && i >= 0; ++i)
            setup.sections.PrepareClearingLines(i);
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!fault.IsEmpty())
        state.SkipWithError(GbkToUtf8(fault.GetString()).c_str());
    else if (setup.sections.m_nCalcLast != state.range(0) - 1)
        state.SkipWithError("not every stake was prepared");
    else if (setup.sections.m_arDDmSj[state.range(0) / 2 + 3].m_nTopsoil < 0)
        state.SkipWithError("no topsoil row was found");
    const double prepared = elapsed / static_cast<double>(state.iterations());
    state.counters["evaluation_ms"] = EvaluateStakes(setup);
    state.counters["ratio_to_evaluation"] = prepared / state.counters["evaluation_ms"];
    figures::GrowthLimit(state, "preparation", prepared, 12);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrepareSections)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reference: the same stakes evaluated on the line alone.
void BM_EvaluateStakes(benchmark::State& state)
{
    PreparationSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateStakes(setup));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvaluateStakes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace section_preparation_bench
