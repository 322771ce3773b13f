// The terrain model's queries at two sizes: elevations at random points of models of 20,000 and
// 2,000,000 triangles, where a query on the larger should cost at most 1.5 times the two reads of
// its memory floor it must wait on ("query_vs_floor_2M", support/memory_floor.h; set against a
// query on the smaller model, which the caches hold, the larger paid for the memory,
// "query_2M_vs_20k" beside it; the point-location index is built on the first query and timed
// apart); and 400 m sections across 0.5 m grids of 40,000 and 4,000,000 triangles, the start found
// through the index, at most 1.5 times apart per section. Both are set against a plain loop
// evaluating the plane of one known triangle at the same points, and the elevations against the
// memory floor: a chain of dependent reads at random over as many bytes as each model and its index
// hold. Times are the thread's processor time, which waiting for a processor on a loaded machine
// does not swell.

#include "../tests/crosssection/tin_models.h"
#include "support/figures.h"
#include "support/memory_floor.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

namespace tin_query_bench {

constexpr double kX0 = 3512000.0, kY0 = 498000.0;

double Survey(double x, double y)
{
    return 100.0 + 0.013 * (x - kX0) - 0.021 * (y - kY0);
}

// The plane of the model's first triangle at every point, written out as a caller would.
double PlainPlanes(const CTin& tin, const std::vector<std::pair<double, double>>& points)
{
    const CTriangle& t = *tin.GetNode(0)->m_pTriangle;
    const CVertex a = tin.GetPoints()[t.p0], b = tin.GetPoints()[t.p1], c = tin.GetPoints()[t.p2];
    const double start = ThreadCpuSeconds();
    double sum = 0;
    for (const auto& [x, y] : points) {
        const double nx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
        const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        const double nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        sum += a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
        benchmark::DoNotOptimize(sum);
    }
    return ThreadCpuSeconds() - start;
}

struct QueryTimes {
    double indexSeconds = 0, querySeconds = 0, plainSeconds = 0, floorNanoseconds = 0;
};

QueryTimes TimeElevations(int squaresPerSide, int queries)
{
    CTin tin;
    const double size = 2.5, extent = squaresPerSide * size;
    tin_models::BuildGrid(tin, squaresPerSide, squaresPerSide, size, kX0, kY0, Survey);
    std::mt19937_64 random(squaresPerSide);
    std::uniform_real_distribution<double> along(0.0, extent);
    std::vector<std::pair<double, double>> points(static_cast<size_t>(queries));
    for (auto& point : points)
        point = {kX0 + along(random), kY0 + along(random)};
    QueryTimes times;
    double z = 0;
    int node = -1;
    const long before = StatusKilobytes("VmRSS:");
    double start = ThreadCpuSeconds();
    tin.GetElevation(kX0 + 1, kY0 + 1, z, node);
    times.indexSeconds = ThreadCpuSeconds() - start;
    const long indexKilobytes = StatusKilobytes("VmRSS:") - before;
    start = ThreadCpuSeconds();
    for (const auto& [x, y] : points) {
        tin.GetElevation(x, y, z, node);
        benchmark::DoNotOptimize(z);
    }
    times.querySeconds = ThreadCpuSeconds() - start;
    times.plainSeconds = PlainPlanes(tin, points);
    times.floorNanoseconds = ChainedReadNanoseconds(QueriedBytes(tin, indexKilobytes), queries);
    return times;
}

void BM_Elevation(benchmark::State& state)
{
    constexpr int kQueries = 1000000;
    QueryTimes small, large;
    for (auto _ : state) {
        small = TimeElevations(100, kQueries);
        large = TimeElevations(1000, kQueries);
        state.SetIterationTime(small.querySeconds + large.querySeconds);
    }
    state.counters["ns_per_query_20k"] = 1e9 * small.querySeconds / kQueries;
    state.counters["ns_per_query_2M"] = 1e9 * large.querySeconds / kQueries;
    state.counters["query_2M_vs_20k"] = large.querySeconds / small.querySeconds;
    state.counters["index_ms_20k"] = 1e3 * small.indexSeconds;
    state.counters["index_ms_2M"] = 1e3 * large.indexSeconds;
    state.counters["query_vs_plain_plane_2M"] = large.querySeconds / large.plainSeconds;
    state.counters["floor_ns_per_read_20k"] = small.floorNanoseconds;
    state.counters["floor_ns_per_read_2M"] = large.floorNanoseconds;
    state.counters["floor_2M_vs_20k"] = large.floorNanoseconds / small.floorNanoseconds;
    figures::Limit(state, "query_vs_floor_2M", 1e9 * large.querySeconds / kQueries / large.floorNanoseconds,
                   kQueryFloorLimit);
}
BENCHMARK(BM_Elevation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Sections of 400 m along a strip 410 m long of 0.5 m squares, from random starts.
double TimeSections(int squaresAcross, int sections, double& plainSeconds)
{
    CTin tin;
    tin_models::BuildGrid(tin, 820, squaresAcross, 0.5, kX0, kY0, Survey);
    const double width = squaresAcross * 0.5;
    std::mt19937_64 random(squaresAcross);
    std::uniform_real_distribution<double> across(0.1 * width, 0.9 * width);
    std::uniform_real_distribution<double> start(1.0, 9.0);
    std::vector<std::pair<double, double>> starts(static_cast<size_t>(sections));
    for (auto& point : starts)
        point = {kX0 + start(random), kY0 + across(random)};
    double z = 0;
    int node = -1;
    tin.GetElevation(kX0 + 1, kY0 + 1, z, node);   // the index, built before the clock runs
    CArray<CVertex> out;
    const double begin = ThreadCpuSeconds();
    for (const auto& [x, y] : starts) {
        tin.GetElevation(x, y, z, node);
        tin.TraceSection(x, y, x + 399.9, y + 0.37, node, out);
        benchmark::DoNotOptimize(out.GetSize());
    }
    const double seconds = ThreadCpuSeconds() - begin;
    plainSeconds = PlainPlanes(tin, starts);
    return seconds;
}

void BM_Section(benchmark::State& state)
{
    constexpr int kSections = 2000;
    double small = 0, large = 0, plainLarge = 0, plainSmall = 0;
    for (auto _ : state) {
        small = TimeSections(25, kSections, plainSmall);
        large = TimeSections(2500, kSections, plainLarge);
        state.SetIterationTime(small + large);
    }
    state.counters["us_per_section_40k"] = 1e6 * small / kSections;
    state.counters["us_per_section_4M"] = 1e6 * large / kSections;
    figures::Limit(state, "section_4M_vs_40k", large / small, 1.5);
    state.counters["section_vs_plain_plane_4M"] = large / plainLarge;
}
BENCHMARK(BM_Section)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tin_query_bench
