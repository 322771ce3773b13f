// The plain and the classed earthwork table over 5,000 and 50,000 capped sections whose areas are
// set (capping is not timed), each against a loop formatting six values a stake with FormatDouble
// into a CStringArray, the same run's reference. The plain table should stay within 3 times the
// loop ("ratio_to_format_loop") and the classed table's ratio is reported; ten times the stakes may
// cost at most twelve times the time ("x_tenfold"), since the table is made once for every stake
// and never grown row by row.

#include "bench_line.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "platform/cstringarray.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace earthwork_table_bench {

constexpr double kStakeSpacing = 20.0;

struct EarthworkSetup {
    CPmZdView& line = bench_line::View("bench_earthwork_table");
    CHdm sections;

    explicit EarthworkSetup(int stakes)
    {
        KeepFreedMemory();
        g_pPmZdView = &line;
        bench_line::PrepareForSections(line, stakes * kStakeSpacing);
        sections.SetDefaults();
        sections.m_arTshFlBl[0].m_dStation = bench_line::kStart;
        sections.m_arDDmSj.SetSize(stakes);
        for (int i = 0; i < stakes; ++i) {
            CHdm::CDDmSj& section = sections.m_arDDmSj[i];
            section.m_Zh.station = bench_line::kStart + i * kStakeSpacing;
            section.m_dCutArea = 10.0 + i % 13;
            section.m_dFillArea = 4.0 + i % 7;
        }
        sections.m_nCalcFirst = 0;
        sections.m_nCalcLast = stakes - 1;
        sections.m_bCapped = 1;
    }
};

// Processor milliseconds of one call.
double Timed(const std::function<void()>& work)
{
    const double start = ThreadCpuSeconds();
    work();
    return 1000.0 * (ThreadCpuSeconds() - start);
}

// Six values a stake formatted into texts, as the plain table writes them.
double FormatSixValues(const CHdm& sections)
{
    return Timed([&] {
        CStringArray texts;
        texts.SetSize(6 * sections.m_arDDmSj.GetSize());
        int k = 0;
        for (int i = 0; i < sections.m_arDDmSj.GetSize(); ++i) {
            const CHdm::CDDmSj& section = sections.m_arDDmSj[i];
            const double values[6] = {section.m_Zh.station, section.m_dCutArea, section.m_dFillArea, kStakeSpacing,
                                      section.m_dCutArea * kStakeSpacing, section.m_dFillArea * kStakeSpacing};
            for (double value : values)
                texts[k++] = FormatDouble(value, 3);
        }
        benchmark::DoNotOptimize(texts.GetData());
    });
}

// The table's time against the loop's.
double RunTable(benchmark::State& state, const char* name, const std::function<int(CHdm&)>& build,
                int expectedRows)
{
    const int stakes = static_cast<int>(state.range(0));
    EarthworkSetup setup(stakes);
    // Once untimed, so that no timed run pays for memory the process first touches.
    build(setup.sections);
    double table = 0.0;
    double loop = 0.0;
    for (auto _ : state) {
        table += Timed([&] { build(setup.sections); });
        loop += FormatSixValues(setup.sections);
    }
    if (setup.line.GetRowCount() != stakes + expectedRows)
        state.SkipWithError("not every stake was listed");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["table_ms"] = table / iterations;
    state.counters["format_loop_ms"] = loop / iterations;
    state.counters["us_per_stake"] = 1000.0 * table / iterations / stakes;
    figures::GrowthLimit(state, name, table / iterations, 12);
    state.SetItemsProcessed(state.iterations() * stakes);
    return table / loop;
}

void BM_PlainEarthworkTable(benchmark::State& state)
{
    const double ratio =
        RunTable(state, "plain", [](CHdm& sections) { return sections.ShowEarthworkTable(false); }, 0);
    figures::Limit(state, "ratio_to_format_loop", ratio, 3);
}
BENCHMARK(BM_PlainEarthworkTable)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ClassedEarthworkTable(benchmark::State& state)
{
    // The classed table closes with its totals row.
    state.counters["ratio_to_format_loop"] =
        RunTable(state, "classed", [](CHdm& sections) { return sections.ShowClassedEarthworkTable(); }, 1);
}
BENCHMARK(BM_ClassedEarthworkTable)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace earthwork_table_bench
