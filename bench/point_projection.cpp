// Points per second projected onto a 20 km line of 40 curves (spiral, arc, spiral, turning right
// and left in turn), the points scattered up to 30 m either side of the line.

#include "bench_line.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "geometry/random_in_range.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPoints = 1000;

struct Point {
    double x;
    double y;
};

CPmZdView& View()
{
    return bench_line::View("bench_point_projection");
}

// Points beside the line at random stations: the foot from the element's own geometry.
std::vector<Point> ScatterPoints(CArray<CPmZdView::CPmElement>& chain)
{
    SeedRandom(7);
    std::vector<Point> points;
    const double end = chain[chain.GetSize() - 1].m_dStartMileage;
    for (int i = 0; i < kPoints; ++i) {
        const double station = RandomInRange(bench_line::kStart, end);
        int k = 0;
        while (chain[k + 1].m_dStartMileage <= station)
            ++k;
        CPmZdView::CPmElement& e = chain[k];
        const double s = station - e.m_dStartMileage;
        double x = 0.0, y = 0.0, azimuth = e.m_dStartAzimuth;
        if (e.m_cType == 'Y')
            PointOnArc(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, e.m_dStartRadius, s, e.m_nTurn,
                       &x, &y, &azimuth);
        else if (e.m_cType == 'H')
            e.m_Clothoid.GetPointAt(s, &x, &y, &azimuth);
        else
            PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, s, &x, &y);
        Point p{};
        PolarPoint(x, y, azimuth + kHalfPi, RandomInRange(-30.0, 30.0), &p.x, &p.y);
        points.push_back(p);
    }
    return points;
}

void BM_ProjectPointsOnto20KmLine(benchmark::State& state)
{
    CPmZdView& view = View();
    // 41 straights of 185 m and 40 curves of 80 + 150 + 80 m: 19985 m.
    bench_line::BuildPlan(view, {40, 185.0, 600.0, 185.0, 1e20});
    const std::vector<Point> points = ScatterPoints(view.m_arrPmElement);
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
}
BENCHMARK(BM_ProjectPointsOnto20KmLine);

} // namespace
