// The input assistant's generation over the long test line cut to 100 and to 1,000 curves of
// radius 200 (each widened and superelevated over its spirals, every lane and shoulder turned),
// with the standard page's tables on their defaults, in the same run: ten times the curves should
// cost at most twelve times as much (x_1000_over_100), since rows are appended and never placed by
// a search; and the run over 1,000 curves should cost at most three times as much as the same
// lookups of both tables plus copying the rows it wrote in a plain loop (x_plain_loop).

#include "bench_line.h"
#include "designaids/widening_assistant.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace widening_assistant_bench {

using CLkHpData = CPmZdView::CLkHpData;

CPmZdView& View()
{
    static CPmZdView& view = []() -> CPmZdView& {
        CPmZdView& v = bench_line::View("bench_widening_assistant");
        v.m_BzhHdm.SetDefaultsForType(1);
        v.m_BzhHdm.CheckPlates();
        return v;
    }();
    return view;
}

const CStandardRuleTables& Tables()
{
    static const CStandardRuleTables tables = [] {
        CStandardRuleTables t;
        t.BuildTables(-0.02);
        return t;
    }();
    return tables;
}

// The generation over a line of this many curves. The rows of the last run are freed before the
// timing: freeing them is no part of this run.
double GenerateSeconds(int curves)
{
    CPmZdView& view = View();
    bench_line::BuildPlan(view, {curves, 190.0, 200.0, 10.0, 0.0});
    view.m_arrLkData.RemoveAll();
    view.m_arrHpData.RemoveAll();
    const CWideningAssistant assistant;
    return SecondsOf(
        [&] { assistant.GenerateData(view, Tables().m_arrWidening, Tables().m_arrSuperelevation); });
}

void BM_GenerateWideningAndSuperelevation(benchmark::State& state)
{
    // The fastest of the runs, so that a pause of the machine is not taken for the work's cost.
    double small = 1e9;
    double large = 1e9;
    double plain = 1e9;
    int rows = 0;
    for (auto _ : state) {
        small = std::min(small, GenerateSeconds(100));
        large = std::min(large, GenerateSeconds(1000));
        const CPmZdView& view = View();
        rows = view.m_arrLkData.GetSize() + view.m_arrHpData.GetSize();
        // The reference: both tables looked up at every curved element, the rows copied one by one.
        CArray<CLkHpData> widths;
        CArray<CLkHpData> crossfalls;
        double sum = 0.0;
        plain = std::min(plain, SecondsOf([&] {
            const CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
            for (int i = 0; i < chain.GetSize(); ++i) {
                if (chain[i].m_cType == 'H' || chain[i].m_cType == 'Y') {
                    sum += LookupWidening(Tables().m_arrWidening, chain[i].m_dEndRadius);
                    sum += LookupRuleTable(Tables().m_arrSuperelevation, chain[i].m_dEndRadius);
                }
            }
            for (int r = 0; r < view.m_arrLkData.GetSize(); ++r)
                widths.Add(view.m_arrLkData[r]);
            for (int r = 0; r < view.m_arrHpData.GetSize(); ++r)
                crossfalls.Add(view.m_arrHpData[r]);
        }));
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(crossfalls.GetData());
    }
    state.counters["rows_1000"] = rows;
    figures::Limit(state, "x_1000_over_100", large / small, 12);
    figures::Limit(state, "x_plain_loop", large / plain, 3);
}
BENCHMARK(BM_GenerateWideningAndSuperelevation)->Unit(benchmark::kMillisecond);
} // namespace widening_assistant_bench
