// Building a terrain model from seeded random points at survey coordinates. The triangulation
// step (points in, triangles out) of 1,000,000 points should cost at most 12 times that of
// 100,000; clustered points and a grid at most 2 times uniform points of the same count; the whole
// build (merging, triangulation, filter, records) at most 2.5 times its triangulation step, with
// at most 600 bytes of memory growth per point; and 300,000 elevations on the model of 1,000,000
// points at most 1.5 times the two reads of the memory floor of the model that each must wait on
// ("elevation_vs_floor_1M"; the floor is a chain of dependent random reads over the model's bytes,
// support/memory_floor.h). The same queries on a model of 10,000 points are reported beside them
// ("elevation_1M_vs_10k"): the small model fits in the caches and the large cannot, so that ratio
// is the memory's, not the query's. When CGAL is installed, the triangulation is also set against
// CGAL's Delaunay triangulation of the same points.
// Times are the process's processor time, so that other work on a shared machine weighs less.

#include "crosssection/hdm.h"
#include "crosssection/tin/delaunay.h"
#include "support/figures.h"
#include "support/memory_floor.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#ifdef TESSELIN_HAVE_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

#include <time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace tin_build_bench {

constexpr double kX0 = 3512000.0, kY0 = 498000.0;

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Points over a square of about 10 m per point.
std::vector<CVertex> UniformPoints(int count)
{
    std::mt19937_64 random(static_cast<uint64_t>(count));
    const double side = 10.0 * std::sqrt(static_cast<double>(count));
    std::uniform_real_distribution<double> along(0.0, side);
    std::vector<CVertex> points(static_cast<size_t>(count));
    for (CVertex& p : points)
        p = CVertex(kX0 + along(random), kY0 + along(random), 100.0 + along(random) / 100.0);
    return points;
}

// Points in 200 tight heaps over the same square.
std::vector<CVertex> ClusteredPoints(int count)
{
    std::mt19937_64 random(static_cast<uint64_t>(count) + 1);
    const double side = 10.0 * std::sqrt(static_cast<double>(count));
    std::uniform_real_distribution<double> along(0.0, side);
    std::normal_distribution<double> spread(0.0, side / 200.0);
    std::vector<std::pair<double, double>> centres(200);
    for (auto& centre : centres)
        centre = {along(random), along(random)};
    std::vector<CVertex> points(static_cast<size_t>(count));
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& centre = centres[i % centres.size()];
        points[i] = CVertex(kX0 + centre.first + spread(random), kY0 + centre.second + spread(random), 100.0);
    }
    return points;
}

// A square grid at 1 m, in the random order a survey would not give but an import might.
std::vector<CVertex> GridPoints(int count)
{
    const int side = static_cast<int>(std::sqrt(static_cast<double>(count)));
    std::vector<CVertex> points;
    points.reserve(static_cast<size_t>(side) * side);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            points.emplace_back(kX0 + i, kY0 + j, 100.0 + 0.01 * i);
    std::shuffle(points.begin(), points.end(), std::mt19937_64(3));
    return points;
}

std::vector<CPlanPoint> Plan(const std::vector<CVertex>& points)
{
    std::vector<CPlanPoint> plan(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        plan[i] = {points[i].x, points[i].y};
    return plan;
}

double TriangulationSeconds(const std::vector<CPlanPoint>& plan)
{
    CTriangleMesh mesh;
    const double start = ProcessorSeconds();
    TriangulateDelaunay(plan, mesh);
    const double seconds = ProcessorSeconds() - start;
    benchmark::DoNotOptimize(mesh.triangles.data());
    return seconds;
}

#ifdef TESSELIN_HAVE_CGAL
double CgalSeconds(const std::vector<CPlanPoint>& plan)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<Kernel::Point_2> input;
    input.reserve(plan.size());
    for (const CPlanPoint& p : plan)
        input.emplace_back(p.x, p.y);
    const double start = ProcessorSeconds();
    CGAL::Delaunay_triangulation_2<Kernel> triangulation(input.begin(), input.end());
    const double seconds = ProcessorSeconds() - start;
    benchmark::DoNotOptimize(triangulation.number_of_faces());
    return seconds;
}
#endif

// The points put into model 0 as the direct import does.
void FillModel(CHdm& hdm, const std::vector<CVertex>& points)
{
    CTin& tin = hdm.m_tin[0];
    tin.Clear(static_cast<int>(points.size()));
    for (const CVertex& p : points)
        tin.AddPoint(p.x, p.y, p.z);
}

// The seconds of the queries, and in floorNanoseconds a read of the memory floor under them.
double ElevationSeconds(const CTin& tin, const std::vector<std::pair<double, double>>& queries,
                        double& floorNanoseconds)
{
    double z = 0;
    int node = -1;
    const long before = StatusKilobytes("VmRSS:");
    tin.GetElevation(queries[0].first, queries[0].second, z, node);   // the index, built untimed
    const long indexKilobytes = StatusKilobytes("VmRSS:") - before;
    const double start = ProcessorSeconds();
    for (const auto& [x, y] : queries) {
        tin.GetElevation(x, y, z, node);
        benchmark::DoNotOptimize(z);
    }
    const double seconds = ProcessorSeconds() - start;
    floorNanoseconds =
        ChainedReadNanoseconds(QueriedBytes(tin, indexKilobytes), static_cast<int>(queries.size()));
    return seconds;
}

std::vector<std::pair<double, double>> Queries(const std::vector<CVertex>& points, int count)
{
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const CVertex& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<std::pair<double, double>> queries(static_cast<size_t>(count));
    for (auto& q : queries)
        q = {minX + (maxX - minX) * u(random), minY + (maxY - minY) * u(random)};
    return queries;
}

// Runs first, before any memory is freed and kept, so that the build's growth is its own. That
// first build takes its memory fresh from the system, which on a virtual machine that hands freed
// memory back to its host costs up to as much again as the build, and more or less from one run to
// the next; its time is reported beside ("first_build_ms_1M"). The timed build and the triangulation
// it is set against then run on memory the process holds (process_memory.h).
void BM_WholeBuild(benchmark::State& state)
{
    constexpr int kPoints = 1000000, kQueries = 300000;
    const std::vector<CVertex> points = UniformPoints(kPoints);
    const std::vector<CVertex> fewPoints = UniformPoints(10000);
    const std::vector<CPlanPoint> plan = Plan(points);
    auto hdm = std::make_unique<CHdm>();
    hdm->SetDefaults();
    double firstBuildSeconds = 0, buildSeconds = 0, triangulationSeconds = 0, bytesPerPoint = 0;
    double largeQueries = 0, smallQueries = 0, largeFloor = 0, smallFloor = 0;
    for (auto _ : state) {
        FillModel(*hdm, points);
        const long before = StatusKilobytes("VmRSS:");
        ResetPeakMemory();
        double start = ProcessorSeconds();
        hdm->BuildTerrainModel(0, 1);
        firstBuildSeconds = ProcessorSeconds() - start;
        bytesPerPoint = 1024.0 * static_cast<double>(StatusKilobytes("VmHWM:") - before) / kPoints;
        // Before freed memory is kept: the floor takes the size of the index that the first query
        // builds from the memory the process grows by.
        largeQueries = ElevationSeconds(hdm->m_tin[0], Queries(points, kQueries), largeFloor);
        FillModel(*hdm, fewPoints);
        hdm->BuildTerrainModel(0, 1);
        smallQueries = ElevationSeconds(hdm->m_tin[0], Queries(fewPoints, kQueries), smallFloor);

        // Freed memory is kept from here on; the build untimed takes what the timed one reuses.
        KeepFreedMemory();
        FillModel(*hdm, points);
        hdm->BuildTerrainModel(0, 1);
        FillModel(*hdm, points);
        start = ProcessorSeconds();
        hdm->BuildTerrainModel(0, 1);
        buildSeconds = ProcessorSeconds() - start;
        TriangulationSeconds(plan);
        triangulationSeconds = TriangulationSeconds(plan);
        state.SetIterationTime(buildSeconds);
    }
    state.counters["build_ms_1M"] = 1e3 * buildSeconds;
    state.counters["first_build_ms_1M"] = 1e3 * firstBuildSeconds;
    figures::Limit(state, "build_vs_triangulation", buildSeconds / triangulationSeconds, 2.5);
    figures::Limit(state, "bytes_per_point", bytesPerPoint, 600);
    state.counters["elevation_1M_vs_10k"] = largeQueries / smallQueries;
    figures::Limit(state, "elevation_vs_floor_1M", 1e9 * largeQueries / kQueries / largeFloor, kQueryFloorLimit);
    state.counters["ns_per_elevation_1M"] = 1e9 * largeQueries / kQueries;
    state.counters["ns_per_elevation_10k"] = 1e9 * smallQueries / kQueries;
    state.counters["floor_ns_per_read_1M"] = largeFloor;
    state.counters["floor_ns_per_read_10k"] = smallFloor;
    state.counters["floor_1M_vs_10k"] = largeFloor / smallFloor;
    hdm.reset();
    ReturnFreedMemory();
}
BENCHMARK(BM_WholeBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Triangulation(benchmark::State& state)
{
    KeepFreedMemory();
    const std::vector<CPlanPoint> small = Plan(UniformPoints(100000));
    const std::vector<CPlanPoint> large = Plan(UniformPoints(1000000));
    const std::vector<CPlanPoint> clustered = Plan(ClusteredPoints(1000000));
    const std::vector<CPlanPoint> grid = Plan(GridPoints(1000000));
    double smallSeconds = 0, largeSeconds = 0, clusteredSeconds = 0, gridSeconds = 0;
    // Once untimed, so that every timed run works on memory the process already holds: fresh from
    // the system, the larger run's would cost more than its share (see the whole build).
    TriangulationSeconds(large);
    for (auto _ : state) {
        smallSeconds = TriangulationSeconds(small);
        largeSeconds = TriangulationSeconds(large);
        clusteredSeconds = TriangulationSeconds(clustered);
        gridSeconds = TriangulationSeconds(grid);
        state.SetIterationTime(smallSeconds + largeSeconds + clusteredSeconds + gridSeconds);
    }
    state.counters["ms_100k"] = 1e3 * smallSeconds;
    state.counters["ms_1M"] = 1e3 * largeSeconds;
    figures::Limit(state, "1M_vs_100k", largeSeconds / smallSeconds, 12);
    figures::Limit(state, "clustered_vs_uniform_1M", clusteredSeconds / largeSeconds, 2);
    figures::Limit(state, "grid_vs_uniform_1M", gridSeconds / largeSeconds, 2);
#ifdef TESSELIN_HAVE_CGAL
    figures::Limit(state, "vs_cgal_1M", largeSeconds / CgalSeconds(large), 1.2);
#endif
}
BENCHMARK(BM_Triangulation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tin_build_bench
