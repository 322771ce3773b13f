// Ground lines cut out of a 1,000,000-point terrain model (10 m spacing) at 200 m each side: 5,000
// stakes should cost at most 12 x 500 stakes over the same model, and at most 2 x as many
// elevation queries, one for every point the lines hold, made along the same section lines by a
// plain loop. The point-location index is built before the clock runs. Times are the thread's
// processor time.

#include "../tests/crosssection/tin_models.h"
#include "bench_line.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include "alignment/station_records.h"
#include "crosssection/ground_line_row.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "geometry/plane_geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace tin_ground_lines_bench {

constexpr double kX0 = 3512000.0, kY0 = 498000.0, kSpacing = 10.0, kWidth = 200.0;
constexpr int kSquares = 999;   // 1,000 x 1,000 points

double Survey(double x, double y)
{
    return 100.0 + 0.013 * (x - kX0) - 0.021 * (y - kY0) + 0.5 * std::sin(0.05 * x) * std::cos(0.07 * y);
}

// The points of a side's text, "offset;height" groups joined by "|".
int PointsIn(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    int points = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        points += text[i] == '|';
    return points;
}

struct LineTimes {
    double cutSeconds = 0, plainSeconds = 0;
    long points = 0;
};

// A straight route due north through the middle of the model, stakes spread over 9,000 m.
LineTimes TimeLines(CHdm& sections, int stakes)
{
    std::vector<CZh> stations(static_cast<size_t>(stakes));
    for (int i = 0; i < stakes; ++i) {
        stations[i].station = bench_line::kStart + 500.0 + 9000.0 * i / stakes;
        stations[i].doneFlags = 0;
    }
    LineTimes times;
    CHdm::CStrDmx row;
    std::vector<int> counts(static_cast<size_t>(stakes));
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < stakes; ++i) {
        sections.GroundLineFromTin(0, 0, 2, &stations[i], &row);
        counts[i] = 1 + PointsIn(row.m_strGroundL) + PointsIn(row.m_strGroundR);
    }
    times.cutSeconds = ThreadCpuSeconds() - start;
    for (const int n : counts)
        times.points += n;
    // The same number of queries, evenly along each section line.
    const CTin& tin = sections.m_tin[0];
    const double begin = ThreadCpuSeconds();
    double z = 0;
    int node = -1;
    for (int i = 0; i < stakes; ++i) {
        const CZh& zh = stations[i];
        for (int k = 0; k < counts[i]; ++k) {
            double x = 0, y = 0;
            PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, -kWidth + 2 * kWidth * (k + 0.5) / counts[i], &x, &y);
            tin.GetElevation(x, y, z, node);
            benchmark::DoNotOptimize(z);
        }
    }
    times.plainSeconds = ThreadCpuSeconds() - begin;
    return times;
}

void BM_GroundLines(benchmark::State& state)
{
    CPmZdView& line = bench_line::View("bench_tin_ground_lines");
    g_pPmZdView = &line;
    CArray<CPmZdView::CPmElement>& chain = line.m_arrPmElement;
    chain.SetSize(2);
    const double x0 = kX0, y0 = kY0 + kSquares * kSpacing / 2;
    chain[0].SetElement('Z', 1, bench_line::kStart, x0, y0, 0.0, kSquares * kSpacing, 1e10, 1e10);
    chain[1].SetElement(' ', 1, bench_line::kStart + kSquares * kSpacing, chain[0].m_dEndX, chain[0].m_dEndY, 0.0,
                        0.0, 1e10, 1e10);
    line.m_bPlanDone = 1;
    static CHdm sections;
    sections.SetDefaults();
    sections.m_dTinLineWidth = kWidth;
    tin_models::BuildGrid(sections.m_tin[0], kSquares, kSquares, kSpacing, kX0, kY0, Survey);
    double z = 0;
    int node = -1;
    sections.m_tin[0].GetElevation(x0 + 1, y0 + 1, z, node);

    LineTimes few, many;
    for (auto _ : state) {
        few = TimeLines(sections, 500);
        many = TimeLines(sections, 5000);
        state.SetIterationTime(few.cutSeconds + many.cutSeconds);
    }
    state.counters["ms_500"] = 1e3 * few.cutSeconds;
    state.counters["ms_5000"] = 1e3 * many.cutSeconds;
    figures::Limit(state, "5000_vs_500", many.cutSeconds / few.cutSeconds, 12);
    state.counters["points_5000"] = static_cast<double>(many.points);
    figures::Limit(state, "cut_vs_plain_queries_5000", many.cutSeconds / many.plainSeconds, 2);
}
BENCHMARK(BM_GroundLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tin_ground_lines_bench
