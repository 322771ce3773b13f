// The cross-section line texts: ground lines of 5,000 and 50,000 stakes (20 points a side) parsed
// into points, against splitting the same texts and converting their numbers in a plain loop; and
// the elevation of a 1,000-point line at 100,000 offsets, against a plain linear search.

#include "crosssection/hdm.h"
#include "crosssection/section_strings.h"
#include "support/ground_line_text.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace section_grammars_bench {

// Two texts a stake, one for each side, so 5,000 stakes give 10,000 lines. The vector is static
// and rebuilt only when the count changes, which keeps text building out of repeated runs; a call
// with another count overwrites the lines behind a reference returned earlier.
const std::vector<CString>& GroundLines(int stakes)
{
    static std::vector<CString> lines;
    if (static_cast<int>(lines.size()) != 2 * stakes) {
        lines.clear();
        for (int i = 0; i < 2 * stakes; ++i)
            lines.push_back(GroundLineText(i));
    }
    return lines;
}

void BM_ParseGroundLinePoints(benchmark::State& state)
{
    const std::vector<CString>& lines = GroundLines(static_cast<int>(state.range(0)));
    // Declared outside the timed loop, so that every line is parsed into the same array instead of
    // a new one.
    CArray<CDataUnit> points;
    for (auto _ : state) {
        for (const CString& line : lines) {
            ParseGroundLinePoints(line, points, 0, 2, 1234.5, 0.0, 0.0);
            benchmark::DoNotOptimize(points.GetData());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ParseGroundLinePoints)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reference: the same texts split at "|" and ";" and their numbers converted.
void BM_SplitAndConvert(benchmark::State& state)
{
    const std::vector<CString>& lines = GroundLines(static_cast<int>(state.range(0)));
    CStringArray groups;
    CStringArray fields;
    for (auto _ : state) {
        double sum = 0.0;
        for (const CString& line : lines) {
            SplitString(line, groups, '|');
            for (int g = 0; g < groups.GetSize(); ++g) {
                SplitString(groups[g], fields, ';');
                // Relies on every group holding two fields. Adding both numbers to the sum keeps
                // the conversions from being optimised away.
                sum += atof_c(fields[0]) + atof_c(fields[1]);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_SplitAndConvert)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

constexpr int kLinePoints = 1000;
constexpr int kQueries = 100000;

// Offsets rise strictly from 0 to 499.5 in steps of 0.5, so no segment has zero width to divide
// by; elevations climb from 100 to 104 and drop back every 17 points.
CArray<CDataUnit> LongLine()
{
    CArray<CDataUnit> line;
    for (int k = 0; k < kLinePoints; ++k)
        line.Add(CDataUnit{k * 0.5, 100.0 + (k % 17) * 0.25, 0.0, 0});
    return line;
}

// Scatters the queries: 7919 shares no factor with 100,000, so each multiple of 0.005 from 0 to
// 499.995 comes up exactly once. Query 1 gives 39.595, query 13 wraps to 2947 and gives 14.735.
// The largest product, about 792 million, still fits an int; more than roughly 271,000 queries
// would overflow it.
double QueryOffset(int q)
{
    return (q * 7919 % kQueries) * (kLinePoints * 0.5 / kQueries);
}

void BM_GetPolylineElevation(benchmark::State& state)
{
    const CArray<CDataUnit> line = LongLine();
    for (auto _ : state) {
        double sum = 0.0;
        for (int q = 0; q < kQueries; ++q) {
            double elevation = 0.0;
            int index = 0;
            CHdm::GetPolylineElevation(line, QueryOffset(q), &elevation, &index, 0);
            sum += elevation;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetPolylineElevation)->Unit(benchmark::kMillisecond);

// Reference: the first segment whose end lies beyond the offset, interpolated.
void BM_PlainLinearSearch(benchmark::State& state)
{
    const CArray<CDataUnit> line = LongLine();
    const CDataUnit* p = line.GetData();
    for (auto _ : state) {
        double sum = 0.0;
        for (int q = 0; q < kQueries; ++q) {
            const double x = QueryOffset(q);
            int k = 1;
            // Stopping at the last point lets offsets beyond 499.5 extend the last segment. For
            // 39.595 the loop ends at k = 80, and the result lies between 102.75 and 103.0 at
            // 102.7975.
            while (k < kLinePoints - 1 && p[k].x <= x)
                ++k;
            sum += p[k - 1].y + (p[k].y - p[k - 1].y) / (p[k].x - p[k - 1].x) * (x - p[k - 1].x);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainLinearSearch)->Unit(benchmark::kMillisecond);

} // namespace section_grammars_bench
