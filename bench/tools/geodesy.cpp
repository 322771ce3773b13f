// The Gauss projection forward and back over a million points of a 6-degree zone, against
// GeographicLib's transverse Mercator on the same points in the same run. The figure: ours takes
// at most 1.5 times the reference ("x_reference").

#include "support/figures.h"
#include "support/seconds_of.h"
#include "tools/geodesy.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace geodesy_bench {

constexpr int kZonePoints = 1000000;
constexpr double kRadian = 3.14159265358979323846 / 180.0;
constexpr double kCentralDeg = 111.0;

struct ZonePoint {
    double latDeg;
    double lonDeg;
};

std::vector<ZonePoint> ZonePoints()
{
    std::vector<ZonePoint> points(kZonePoints);
    // A fixed scatter over latitudes 0-60 and the zone's width, no two points alike.
    for (long long i = 0; i < kZonePoints; ++i)
        points[i] = {60.0 * ((i * 7919) % kZonePoints) / kZonePoints,
                     kCentralDeg - 3.0 + 6.0 * ((i * 104729) % kZonePoints) / kZonePoints};
    return points;
}

void BM_GaussForwardAndInverse(benchmark::State& state)
{
    const std::vector<ZonePoint> points = ZonePoints();
    std::vector<double> xs(kZonePoints), ys(kZonePoints);
    CGeodesy geodesy;
    geodesy.SetEllipsoid(4, 1, 0.0, 0.0, 0.0, 0.0, 4);
    const GeographicLib::TransverseMercator tm(6378137.0, 1.0 / 298.257222101, 1.0);
    const double L0 = kCentralDeg * kRadian;
    double ours = 0.0, reference = 0.0;
    for (auto _ : state) {
        ours = SecondsOf([&] {
            for (int i = 0; i < kZonePoints; ++i)
                geodesy.GaussForward(points[i].latDeg * kRadian, points[i].lonDeg * kRadian, L0,
                                     &xs[i], &ys[i]);
            double B = 0.0, L = 0.0;
            for (int i = 0; i < kZonePoints; ++i) {
                geodesy.GaussInverse(xs[i], ys[i], L0, &B, &L);
                benchmark::DoNotOptimize(B);
                benchmark::DoNotOptimize(L);
            }
        });
        reference = SecondsOf([&] {
            for (int i = 0; i < kZonePoints; ++i)
                tm.Forward(kCentralDeg, points[i].latDeg, points[i].lonDeg, ys[i], xs[i]);
            double lat = 0.0, lon = 0.0;
            for (int i = 0; i < kZonePoints; ++i) {
                tm.Reverse(kCentralDeg, ys[i], xs[i], lat, lon);
                benchmark::DoNotOptimize(lat);
                benchmark::DoNotOptimize(lon);
            }
        });
        state.SetIterationTime(ours);
    }
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["reference_ms"] = reference * 1e3;
    figures::Limit(state, "x_reference", ours / reference, 1.5);
}
BENCHMARK(BM_GaussForwardAndInverse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace geodesy_bench
