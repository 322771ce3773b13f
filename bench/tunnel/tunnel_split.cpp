// The continuous measured points of a lining stage split into sections on the 20 km test line:
// 100,000 points in 2,000 sections, each point measured at its own station ("消除里程差" on), the
// sections prepared, against a plain loop making the same projections and tunnel-centre
// evaluations of the same points in the same run; within 1.5 times ("x_plain_loop").

#include "bench_line.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace tunnel_split_bench {

constexpr int kSections = 2000;
constexpr int kPointsPerSection = 50;
constexpr int kLineCurves = 40;   // 500 m each

CPmZdView& Line()
{
    static CPmZdView& view = []() -> CPmZdView& {
        CPmZdView& line = bench_line::View("bench_tunnel_split");
        const double length = bench_line::BuildCurveLine(line, kLineCurves);
        bench_line::PrepareForSections(line, length);
        g_pPmZdView = &line;
        return line;
    }();
    return view;
}

// The sample tunnel laid along the whole line, its excavation measured in sections 10 m apart,
// each point within 5 cm of its section's station.
CSuiDao& Tunnel()
{
    static CSuiDao tunnel;
    if (!tunnel.m_arLxClPt[0].IsEmpty())
        return tunnel;
    CPmZdView& line = Line();
    CSuiDao::CSdShjDmSet layout;
    layout.m_strStartStation = FormatDouble(bench_line::kStart, 3);
    layout.m_strEndStation = FormatDouble(bench_line::kStart + 500.0 * kLineCurves, 3);
    layout.m_strStartSection = "示例隧道";
    tunnel.m_arShjDmSet.Add(layout);
    tunnel.m_bEliminateChainageDiff = 1;
    tunnel.m_nSplitMode = 0;
    CArray<CSuiDao::CSdLxClPt>& points = tunnel.m_arLxClPt[0];
    points.SetSize(kSections * kPointsPerSection);
    CZh zh;
    for (int i = 0; i < kSections; ++i)
        for (int k = 0; k < kPointsPerSection; ++k) {
            zh.station = bench_line::kStart + 10.0 * i + 5.0 + 0.001 * (k % 50);
            line.EvaluatePlan(zh, false);
            const double across = -5.0 + 10.0 * k / (kPointsPerSection - 1);
            double x = 0.0, y = 0.0;
            PolarPoint(zh.x, zh.y, zh.azimuth + std::numbers::pi / 2, across, &x, &y);
            CSuiDao::CSdLxClPt& p = points[i * kPointsPerSection + k];
            p.m_strName = FormatInt(k + 1);
            p.m_strX = FormatDouble(x, 4);
            p.m_strY = FormatDouble(y, 4);
            p.m_strH = "105";
        }
    return tunnel;
}

// Reference: each point projected on the line and the tunnel centre evaluated at its station.
void ProjectAndEvaluateCentres(CSuiDao& tunnel)
{
    CPmZdView& line = Line();
    for (const CSuiDao::CSdLxClPt& p : tunnel.m_arLxClPt[0]) {
        double station = 0.0, offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0, centre = 0.0;
        line.PointToStationOffset(std::stod(p.m_strX.str()), std::stod(p.m_strY.str()), &station, &offset);
        benchmark::DoNotOptimize(tunnel.EvaluateTunnelCentre(station, centre, x, y, h, azimuth, 1));
    }
}

void BM_SplitContinuousSections(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel();
    double split = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        tunnel.Reset();
        split += SecondsOf([&] {
            if (!tunnel.SplitContinuousSections(0))
                state.SkipWithError("the points did not split");
        });
        plain += ReferenceSecondsOf(state, [&] { ProjectAndEvaluateCentres(tunnel); });
    }
    state.counters["sections"] = tunnel.m_arLxDmFx[0].GetSize();
    figures::Limit(state, "x_plain_loop", split / plain, 1.5);
    state.SetItemsProcessed(state.iterations() * kSections * kPointsPerSection);
}
BENCHMARK(BM_SplitContinuousSections)->Unit(benchmark::kMillisecond);

} // namespace tunnel_split_bench
