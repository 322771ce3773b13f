// The circle and ellipse fits of a lining stage's sections: 2,000 sections of 50 points on a
// circular design, fitted, against analysing the same sections (one projection per point) in the
// same run; within three times ("x_analysis"). And the stage's section page, table and drawing, of
// 2,000 sections within fifteen times the page of 200; of scanned sections, a point every 2 cm
// (1,634 a section) where most points go without labels for want of room, ten sections within
// fifteen times one ("x_tenfold").

#include "bench_line.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace tunnel_fits_bench {

constexpr int kPointsPerSection = 50;
constexpr double kRadius = 5.2;
const int kScannedPoints = static_cast<int>(2.0 * std::numbers::pi * kRadius / 0.02);

// A tunnel whose excavation is a circle, its stage 0 holding sections of named points around it.
CSuiDao& Tunnel(int sections, int points = kPointsPerSection)
{
    static std::map<std::pair<int, int>, CSuiDao> tunnels;
    CSuiDao& tunnel = tunnels[{sections, points}];
    if (tunnel.m_arLxDmFx[0].GetSize() == sections)
        return tunnel;
    CPmZdView& line = bench_line::View("bench_tunnel_fits");
    g_pPmZdView = &line;
    static CDrawView drawing;
    g_pDrawView = &drawing;
    tunnel.m_arShjDmK[0].m_strStage[0] = "0;5.2|;;5.2;180|;;5.2;180";
    tunnel.m_arShjDmK[0].BuildOutlines();
    tunnel.m_arLxClPt[0].SetSize(1);
    SeedRandom(129);
    CArray<CSuiDao::CSdDmFx>& list = tunnel.m_arLxDmFx[0];
    list.SetSize(sections);
    for (int i = 0; i < sections; ++i) {
        CSuiDao::CSdDmFx& section = list[i];
        section.m_dStation = bench_line::kStart + 10.0 * i;
        section.m_nOutlineKind = CSuiDao::CSdDmFx::LibraryOutline;
        section.m_pOutline = &tunnel.m_arShjDmK[0].m_Outline[0];
        section.m_bOutlineValid = 1;
        section.m_arPoint.SetSize(points);
        for (int k = 0; k < points; ++k) {
            const double t = 2.0 * std::numbers::pi * k / points;
            const double r = kRadius + RandomInRange(-0.05, 0.05);
            section.m_arPoint[k].m_strName = "P" + FormatInt(k + 1);
            section.m_arPoint[k].m_dOffset = r * std::sin(t);
            section.m_arPoint[k].m_dHeight = r * std::cos(t);
        }
    }
    tunnel.m_bStageResult[0][CSuiDao::StagePointsSplit] = 1;
    return tunnel;
}

// Reference: the same sections analysed, each point projected on the outline once.
void AnalyseSections(CSuiDao& tunnel)
{
    for (CSuiDao::CSdDmFx& section : tunnel.m_arLxDmFx[0])
        benchmark::DoNotOptimize(section.Compute(0));
}

void BM_ComputeStageFits(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel(2000);
    double fits = 0.0;
    double analysis = 0.0;
    for (auto _ : state) {
        fits += SecondsOf([&] { benchmark::DoNotOptimize(tunnel.ComputeStageFits(0)); });
        analysis += ReferenceSecondsOf(state, [&] { AnalyseSections(tunnel); });
    }
    state.counters["circles"] = tunnel.m_arLxDmFit[0][0].m_bCircleFitted;
    figures::Limit(state, "x_analysis", fits / analysis, 3);
}
BENCHMARK(BM_ComputeStageFits)->Unit(benchmark::kMillisecond);

// The page of 200 and of 2,000 sections: within fifteen times.
void BM_ContinuousSectionPage(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel(static_cast<int>(state.range(0)));
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { tunnel.ShowContinuousSectionPage(0); });
    state.counters["rows"] = bench_line::View("bench_tunnel_fits").GetRowCount();
    figures::GrowthLimit(state, "continuous", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_ContinuousSectionPage)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The page of one and of ten scanned sections: within fifteen times.
void BM_ScannedSectionPage(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel(static_cast<int>(state.range(0)), kScannedPoints);
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { tunnel.ShowContinuousSectionPage(0); });
    state.counters["rows"] = bench_line::View("bench_tunnel_fits").GetRowCount();
    state.counters["labels"] = static_cast<CDrawView*>(g_pDrawView)->m_nTextCount;
    figures::GrowthLimit(state, "scanned", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_ScannedSectionPage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace tunnel_fits_bench
