// Points per second projected onto a 20 km line of 40 curves (spiral, arc, spiral, turning right
// and left in turn), the points scattered up to 30 m either side of the line.

#include "alignment/clothoid.h"
#include "alignment/plane_geometry.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/random_in_range.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPoints = 1000;

struct Point {
    double x;
    double y;
};

// The model is a widget: it needs the application object, which needs no screen offscreen.
CPmZdView& View()
{
    static std::unique_ptr<QApplication> app;
    static std::unique_ptr<CPmZdView> view;
    if (!view) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_point_projection";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        view = std::make_unique<CPmZdView>();
    }
    return *view;
}

void Append(CArray<CPmZdView::CPmElement>& chain, char type, int turn, double length, double r1,
            double r2)
{
    double x = 3512345.678, y = 512345.678, azimuth = 0.7, station = 1000000.0;
    if (chain.GetSize() > 0) {
        const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
        x = last.m_dEndX;
        y = last.m_dEndY;
        azimuth = last.m_dEndAzimuth;
        station = last.m_dStartMileage + last.m_dLength;
    }
    CPmZdView::CPmElement e;
    e.SetElement(type, turn, station, x, y, azimuth, length, r1, r2);
    chain.Add(e);
}

// 41 straights of 185 m and 40 curves of 80 + 150 + 80 m: 19985 m.
void BuildLine(CPmZdView& view)
{
    CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    chain.RemoveAll();
    for (int k = 0; k < 40; ++k) {
        const int turn = k % 2 ? -1 : 1;
        Append(chain, 'Z', 1, 185.0, 1e20, 1e20);
        Append(chain, 'H', turn, 80.0, 1e20, 600.0);
        Append(chain, 'Y', turn, 150.0, 600.0, 600.0);
        Append(chain, 'H', turn, 80.0, 600.0, 1e20);
    }
    Append(chain, 'Z', 1, 185.0, 1e20, 1e20);
    Append(chain, ' ', 1, 0.0, 1e20, 1e20);
    view.m_bPlanDone = 1;
}

// Points beside the line at random stations: the foot from the element's own geometry.
std::vector<Point> ScatterPoints(CArray<CPmZdView::CPmElement>& chain)
{
    SeedRandom(7);
    std::vector<Point> points;
    const double end = chain[chain.GetSize() - 1].m_dStartMileage;
    for (int i = 0; i < kPoints; ++i) {
        const double station = RandomInRange(1000000.0, end);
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
    BuildLine(view);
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
