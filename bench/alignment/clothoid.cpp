// Points per second of the two curve evaluations that every station of the line goes through.

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <benchmark/benchmark.h>

namespace clothoid_bench {

constexpr int kPointsPerPass = 1000;

// A spiral from the straight into R 500 and one between two finite radii, which also needs the
// cached start point on the clothoid through the origin.
void ClothoidPoints(benchmark::State& state, double startRadius, double endRadius)
{
    CClothoid clothoid;
    clothoid.SetByLengthRadii(120.0, startRadius, endRadius, 1.0);
    clothoid.SetStartPoint(3512345.678, 512345.678, 0.7);
    const double step = 120.0 / kPointsPerPass;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < kPointsPerPass; ++i) {
            const CString error = clothoid.GetPointAt(i * step, &x, &y, &azimuth);
            benchmark::DoNotOptimize(error.IsEmpty());
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(azimuth);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPointsPerPass);
}

void BM_ClothoidFromStraight(benchmark::State& state)
{
    ClothoidPoints(state, 0.0, 500.0);
}
BENCHMARK(BM_ClothoidFromStraight);

void BM_ClothoidBetweenRadii(benchmark::State& state)
{
    ClothoidPoints(state, 800.0, 300.0);
}
BENCHMARK(BM_ClothoidBetweenRadii);

void BM_ClothoidFinePrecision(benchmark::State& state)
{
    const double saved = g_dSpiralLimit;
    g_dSpiralLimit = 1e-8;
    ClothoidPoints(state, 0.0, 150.0);
    g_dSpiralLimit = saved;
}
BENCHMARK(BM_ClothoidFinePrecision);

void BM_PointOnArc(benchmark::State& state)
{
    const double step = 300.0 / kPointsPerPass;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < kPointsPerPass; ++i) {
            PointOnArc(3512345.678, 512345.678, 0.7, 600.0, i * step, 1, &x, &y, &azimuth);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(azimuth);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPointsPerPass);
}
BENCHMARK(BM_PointOnArc);

} // namespace clothoid_bench
