// Staff readings generated for levelling lines of 500 and 5,000 check points, 24 m apart over
// ground varying 3 m, with the turning points the generation inserts; ten times the points may
// cost at most fifteen times the time. The reduction of the 5,000-point line's booked rows (read
// into points, then reduced) may take at most four times a reference loop that reads the same
// row texts into numbers.

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/jc_model.h"
#include "platform/c_locale.h"

#include "support/figures.h"
#include "support/median_timing.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace levelling_generation_bench {

// Lays out the start mark BM1, the check points and the end mark BM2 in walking order. Each check
// point's height is a sine wave of 1.5 m about 100 plus a random part of up to 0.75 m, so it stays
// between 97.75 and 102.25.
CArray<CJcPt> BenchLevellingLine(int checkPoints)
{
    // The fixed seed makes the line the same in every run, and since the draws come in the same
    // order, the 500 check points equal the first 500 of the longer line.
    SeedRandom(5);
    CArray<CJcPt> points;
    points.Reserve(checkPoints + 2);
    CJcPt start;
    start.name = "BM1";
    start.m_knownElevText = "100.000";
    start.z = start.m_measZ = 100.0;
    points.Add(start);
    for (int k = 0; k < checkPoints; ++k) {
        CJcPt point;
        point.m_station = 24.0 * k;
        point.name = FormatDouble(point.m_station, 3);
        // Rounded to three decimals so that the number agrees with the three-decimal text made
        // from it below.
        point.z = RoundToDecimals(100.0 + 1.5 * std::sin(point.m_station / 90.0) + RandomInRange(-0.75, 0.75), 3);
        point.m_levelPosition = FormatDouble(point.z, 3);
        point.m_measZ = point.z + RandomInRange(-0.008, 0.008);
        points.Add(point);
    }
    // The copy keeps the start's known height of 100.000; the measured 100.002 then leaves the
    // line a misclosure of 2 mm.
    CJcPt end = start;
    end.name = "BM2";
    end.m_measZ = 100.002;
    points.Add(end);
    return points;
}

// The lines are member initialisers, so they stand before the constructor body generates the
// booked rows from the longer one.
struct LevellingBench {
    CJcModel records;
    CArray<CJcPt> lines[2] = {BenchLevellingLine(500), BenchLevellingLine(5000)};
    CString rows5000;

    LevellingBench()
    {
        CStringArray rows;
        SeedRandom(1);
        records.GenerateLevellingReadings(lines[1], rows);
        // The bar goes before every row but the first: rows a and b become "a|b", with no empty
        // row at the end for the readers that split the text.
        for (int i = 0; i < rows.GetSize(); ++i)
            rows5000 += (i ? "|" : "") + rows[i];
    }
};

LevellingBench& Bench()
{
    static LevellingBench* bench = new LevellingBench();
    return *bench;
}

// Reseeds before each run so that every iteration draws the same random numbers and times the same
// work. True means the generation returned an empty message.
bool Generate(LevellingBench& bench, int which, CStringArray& rows)
{
    SeedRandom(1);
    return bench.records.GenerateLevellingReadings(bench.lines[which], rows).IsEmpty();
}

void BM_GenerateLevellingReadings(benchmark::State& state)
{
    LevellingBench& bench = Bench();
    const int which = state.range(0) == 5000 ? 1 : 0;
    // The short line has its own rows, so the "rows" counter below still reports the line being
    // measured.
    CStringArray rows, smallRows;
    double elapsed = 0.0, small = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Generate(bench, which, rows))
            state.SkipWithError("the generation stopped");
        elapsed += median_timing::ElapsedMs(start);
        // Timed once in each iteration, so both sums cover equally many runs and their ratio needs
        // no division by the iteration count.
        if (which == 1)
            small += 1000.0 * WarmReferenceSecondsOf(state, [&] { Generate(bench, 0, smallRows); });
    }
    state.counters["rows"] = rows.GetSize();
    if (which == 1)
        figures::Limit(state, "ratio_to_500", elapsed / small, 15);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateLevellingReadings)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// What the reference reads: every reading cell of every row as a number.
double ReadRowNumbers(const CString& text)
{
    CStringArray rows, cells;
    SplitString(text, rows, '|');
    double sum = 0.0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        SplitString(rows[i], cells, ';');
        // Starts after the row's first cell and stops after the sixth; blanks are skipped.
        // "A;1.234;;0.950" adds 1.234 and 0.950.
        for (int c = 1; c < cells.GetSize() && c < 6; ++c)
            if (!cells[c].IsEmpty())
                sum += atof_c(cells[c]);
    }
    return sum;
}

void BM_ReduceLevellingRows(benchmark::State& state)
{
    LevellingBench& bench = Bench();
    CArray<CJcPt> points;
    std::vector<CJcModel::CLevellingClosure> closures;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The check fills the points that the reduction then works on, so the order matters; if
        // the check refuses the rows, the reduction is not run.
        if (!bench.records.ValidateLevellingData(-1, bench.rows5000, points).IsEmpty() ||
            !CJcModel::ReduceLevelling(points, closures).IsEmpty())
            state.SkipWithError("the rows were refused");
        elapsed += median_timing::ElapsedMs(start);
    }
    double sum = 0.0;
    const double reference = median_timing::MedianOfFiveMs([&] { sum += ReadRowNumbers(bench.rows5000); });
    // Uses the sum so that the compiler cannot drop the reference's reading as dead code.
    benchmark::DoNotOptimize(sum);
    state.counters["reference_ms"] = reference;
    figures::Limit(state, "ratio_to_reference", elapsed / static_cast<double>(state.iterations()) / reference, 4);
    state.counters["points"] = points.GetSize();
}
BENCHMARK(BM_ReduceLevellingRows)->Unit(benchmark::kMillisecond);

} // namespace levelling_generation_bench
