// Measured points taken from a scanned tunnel: 100 sections from 2,000,000 scan points, against
// one plain pass that reads every point once in the same run; within ten times ("x_one_pass"; a
// scan of every point for each section would take about a hundred).

#include "bench_line.h"

#include "app/process_objects.h"
#include "crosssection/tin/vertex.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace tunnel_cloud_sections_bench {

constexpr int kRings = 1000;          // 0.2 m apart
constexpr int kPointsPerRing = 2000;
constexpr int kSections = 100;        // 2 m apart
constexpr double kRadius = 5.2;

struct Scan {
    CSuiDao tunnel;
    CArray<CVertex> cloud;
    CArray<double> stations;
};

// The sample section's excavation made a circle, laid along the test line, scanned ring by ring.
Scan& TheScan()
{
    static Scan* scan = nullptr;
    if (scan)
        return *scan;
    scan = new Scan;
    CPmZdView& line = bench_line::View("bench_tunnel_cloud_sections");
    const double length = bench_line::BuildCurveLine(line, 2);
    bench_line::PrepareForSections(line, length);
    g_pPmZdView = &line;
    CSuiDao& tunnel = scan->tunnel;
    tunnel.m_arShjDmK[0].m_strStage[0] = "0;5.2|;;5.2;180|;;5.2;180";
    CSuiDao::CSdShjDmSet layout;
    layout.m_strStartStation = FormatDouble(bench_line::kStart, 3);
    layout.m_strEndStation = FormatDouble(bench_line::kStart + length, 3);
    layout.m_strStartSection = "示例隧道";
    tunnel.m_arShjDmSet.Add(layout);
    if (!tunnel.CheckSectionLayout())
        std::abort();
    scan->cloud.Reserve(kRings * kPointsPerRing);
    CZh zh;
    for (int ring = 0; ring < kRings; ++ring) {
        zh.station = bench_line::kStart + 0.2 * ring;
        line.EvaluateStation(zh, true, false);
        for (int k = 0; k < kPointsPerRing; ++k) {
            const double t = 2.0 * std::numbers::pi * k / kPointsPerRing, across = kRadius * std::sin(t);
            scan->cloud.Add(CVertex(zh.x + across * std::cos(zh.azimuth + std::numbers::pi / 2),
                                    zh.y + across * std::sin(zh.azimuth + std::numbers::pi / 2),
                                    zh.elevation + kRadius * std::cos(t)));
        }
    }
    for (int i = 0; i < kSections; ++i)
        scan->stations.Add(bench_line::kStart + 1.0 + 2.0 * i);
    return *scan;
}

// Reference: every scan point read once.
void OnePassOverTheCloud(const Scan& scan)
{
    double sum = 0.0;
    for (const CVertex& p : scan.cloud)
        sum += p.x + p.y + p.z;
    benchmark::DoNotOptimize(sum);
}

void BM_SectionsFromCloud(benchmark::State& state)
{
    Scan& scan = TheScan();
    CArray<CSuiDao::CSdLxClPt> points;
    double sections = 0.0;
    double pass = 0.0;
    for (auto _ : state) {
        points.RemoveAll();
        CString without;
        sections +=
            SecondsOf([&] { scan.tunnel.MeasuredPointsFromCloud(scan.cloud, scan.stations, 0, points, without); });
        pass += ReferenceSecondsOf(state, [&] { OnePassOverTheCloud(scan); });
    }
    state.counters["points"] = points.GetSize();
    figures::Limit(state, "x_one_pass", sections / pass, 10);
}
BENCHMARK(BM_SectionsFromCloud)->Unit(benchmark::kMillisecond);

} // namespace tunnel_cloud_sections_bench
