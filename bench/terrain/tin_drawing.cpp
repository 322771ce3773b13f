// A terrain model drawn in a drawing of its own at 19,999 and 199,999 points (about 60,000 and
// 600,000 edges, every point labelled): each against the same texts and lines added straight from
// the model's arrays after one reservation, which the drawing should stay within 1.5 times of; the
// larger should cost at most 12 times the smaller. Both sides start from the same view: one that
// held a drawing of the model, and (the cold figures) a new one, whose slots are memory touched
// for the first time. Then ground lines cut from the larger model at 1,000 stakes across it.
// Times are the thread's processor time.

#include "bench_drawing.h"
#include "bench_line.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include "crosssection/hdm.h"
#include "geometry/number_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <random>
#include <vector>

namespace tin_drawing_bench {

constexpr double kX0 = 3512000.0, kY0 = 498000.0;

// A model of random points over a square of about 4.5 m spacing, built as the program builds it.
CHdm& Model(int points)
{
    static std::map<int, CHdm> models;
    const auto [at, added] = models.try_emplace(points);
    CHdm& model = at->second;
    if (added) {
        model.SetDefaults();
        const double side = 4.5 * std::sqrt(static_cast<double>(points));
        std::mt19937_64 random(points);
        std::uniform_real_distribution<double> along(0.0, side);
        CTin& tin = model.m_tin[0];
        tin.Clear(points);
        for (int i = 0; i < points; ++i) {
            const double x = along(random), y = along(random);
            tin.AddPoint(kX0 + x, kY0 + y, 100.0 + 0.02 * x - 0.01 * y + 0.3 * std::sin(x / 7.0));
        }
        model.BuildTerrainModel(0, 1);
    }
    return model;
}

// The labels and edges added through the adders, the model's arrays walked directly.
double PlainDrawing(const CTin& tin, CDrawView& drawing, int decimals)
{
    const double start = ThreadCpuSeconds();
    drawing.NewDrawing(13);
    const CArray<CVertex>& points = tin.GetPoints();
    drawing.ReserveTexts(points.GetSize());
    for (const CVertex& p : points)
        drawing.AddText("数模高程点", FormatDouble(p.z, decimals), p.x, p.y, 1, 0.0, 0);
    drawing.TrimTexts();
    drawing.ReserveLines(tin.GetEdgeCount());
    for (int e = 0; e < tin.GetEdgeCount(); ++e) {
        const CEdge& edge = tin.EdgeAt(e);
        if (!edge.IsDead())
            drawing.AddLine("数模三角网", points[edge.a].x, points[edge.a].y, points[edge.b].x, points[edge.b].y);
    }
    drawing.TrimLines();
    return ThreadCpuSeconds() - start;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double DrawingSeconds(CHdm& model)
{
    const double start = ThreadCpuSeconds();
    model.DrawTin(0, 0, 1);
    return ThreadCpuSeconds() - start;
}

struct DrawingTimes {
    double drawSeconds = 0, plainSeconds = 0;
    double coldDrawSeconds = 0, coldPlainSeconds = 0;
    int lines = 0, texts = 0;
};

// Each size first drawn into a new view; then, in turn so that both sizes meet the same speed of
// the core, each timed side clears a drawing of its own model first, into the room it leaves,
// after an untimed drawing of that model: the median of a few runs, as the machine is shared.
void TimeDrawings(std::initializer_list<std::pair<int, DrawingTimes*>> sizes)
{
    CPmZdView& line = bench_line::View("bench_tin_drawing");
    g_pPmZdView = &line;
    for (const auto& [points, times] : sizes) {
        CHdm& model = Model(points);
        {
            CDrawView fresh;
            g_pDrawView = &fresh;
            times->coldDrawSeconds = DrawingSeconds(model);
        }
        CDrawView fresh;
        g_pDrawView = &fresh;
        times->coldPlainSeconds = PlainDrawing(model.m_tin[0], fresh, line.m_nElevationDecimals);
    }
    CDrawView& drawing = bench_drawing::MainDrawing();
    constexpr int kRuns = 5;
    std::map<DrawingTimes*, std::vector<double>> draw, plain;
    for (int run = 0; run < kRuns; ++run)
        for (const auto& [points, times] : sizes) {
            CHdm& model = Model(points);
            model.DrawTin(0, 0, 1);
            draw[times].push_back(DrawingSeconds(model));
            times->lines = drawing.m_nLineCount;
            times->texts = drawing.m_nTextCount;
            plain[times].push_back(PlainDrawing(model.m_tin[0], drawing, line.m_nElevationDecimals));
        }
    for (const auto& [points, times] : sizes) {
        times->drawSeconds = Median(draw[times]);
        times->plainSeconds = Median(plain[times]);
    }
}

void BM_DrawTin(benchmark::State& state)
{
    DrawingTimes small, large;
    for (auto _ : state) {
        TimeDrawings({{19999, &small}, {199999, &large}});
        state.SetIterationTime(small.drawSeconds + large.drawSeconds);
    }
    state.counters["ms_20k"] = 1e3 * small.drawSeconds;
    state.counters["ms_200k"] = 1e3 * large.drawSeconds;
    figures::Limit(state, "vs_plain_20k", small.drawSeconds / small.plainSeconds, 1.5);
    figures::Limit(state, "vs_plain_200k", large.drawSeconds / large.plainSeconds, 1.5);
    figures::Limit(state, "200k_vs_20k", large.drawSeconds / small.drawSeconds, 12);
    state.counters["cold_ms_200k"] = 1e3 * large.coldDrawSeconds;
    state.counters["cold_vs_plain_20k"] = small.coldDrawSeconds / small.coldPlainSeconds;
    state.counters["cold_vs_plain_200k"] = large.coldDrawSeconds / large.coldPlainSeconds;
    state.counters["cold_200k_vs_20k"] = large.coldDrawSeconds / small.coldDrawSeconds;
    state.counters["lines_200k"] = large.lines;
    state.counters["texts_200k"] = large.texts;
}
BENCHMARK(BM_DrawTin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Stakes on a line across the model, each cut 200 m to both sides.
void BM_GroundLineFromTin(benchmark::State& state)
{
    constexpr int kStakes = 1000;
    CPmZdView& line = bench_line::View("bench_tin_drawing");
    g_pPmZdView = &line;
    CHdm& model = Model(199999);
    const double side = 4.5 * std::sqrt(199999.0);
    CHdm::CStrDmx row;
    double seconds = 0;
    int groups = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        for (int k = 0; k < kStakes; ++k) {
            CZh stake;
            stake.x = kX0 + side * (k + 0.5) / kStakes;
            stake.y = kY0 + side / 2;
            stake.azimuth = 0.1;
            stake.doneFlags = CZh::DonePlan;
            model.GroundLineFromTin(0, 0, 0, &stake, &row);
            groups += row.m_strGroundL.GetLength() > 0;
            benchmark::DoNotOptimize(row.m_strGroundR.GetLength());
        }
        seconds = ThreadCpuSeconds() - start;
        state.SetIterationTime(seconds);
    }
    state.counters["us_per_stake"] = 1e6 * seconds / kStakes;
    state.counters["stakes_with_left_line"] = groups;
}
BENCHMARK(BM_GroundLineFromTin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tin_drawing_bench
