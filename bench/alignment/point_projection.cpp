// Points per second projected onto a line of 20 curves (10 km) and onto one of 2,000 curves
// (1,000 km, 8,002 elements) in the same run: spiral, arc, spiral, turning right and left in
// turn between straights, the points scattered up to 50 m either side of the line. The cost of a
// point must not grow with the line.

#include "bench_line.h"

#include "geometry/plane_geometry.h"
#include "geometry/random_in_range.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace point_projection_bench {

constexpr int kPoints = 10000;

struct Point {
    double x;
    double y;
};

// Points beside the line at random stations, off the evaluated centre-line point.
std::vector<Point> ScatterPoints(CPmZdView& view, double length)
{
    SeedRandom(7);
    std::vector<Point> points;
    CZh zh;
    while (static_cast<int>(points.size()) < kPoints) {
        zh.station = RandomInRange(bench_line::kStart, bench_line::kStart + length);
        if (!view.EvaluatePlan(zh, false))
            continue;
        Point p{};
        PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, RandomInRange(-50.0, 50.0), &p.x, &p.y);
        points.push_back(p);
    }
    return points;
}

void BM_ProjectNearPoints(benchmark::State& state)
{
    CPmZdView& view = bench_line::View("bench_point_projection");
    const int curves = static_cast<int>(state.range(0));
    const double length = bench_line::BuildCurveLine(view, curves);
    const std::vector<Point> points = ScatterPoints(view, length);
    double station = 0.0;
    double offset = 0.0;
    for (const Point& p : points) {
        if (!view.PointToStationOffset(p.x, p.y, &station, &offset)) {
            state.SkipWithError("a point beside the line was not projected");
            return;
        }
    }
    for (auto _ : state) {
        for (const Point& p : points) {
            benchmark::DoNotOptimize(view.PointToStationOffset(p.x, p.y, &station, &offset));
            benchmark::DoNotOptimize(station);
            benchmark::DoNotOptimize(offset);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["elements"] = view.m_arrPmElement.GetSize();
}
BENCHMARK(BM_ProjectNearPoints)->ArgName("curves")->Arg(20)->Arg(2000);

} // namespace point_projection_bench
