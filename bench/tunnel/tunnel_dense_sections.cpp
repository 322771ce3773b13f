// A stage's section page of scanned sections, a point every 2 cm round a circle of radius 5.2
// (1,634 points a section), where most points go without labels for want of room: the page of ten
// sections within fifteen times the page of one.

#include "bench_line.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace tunnel_dense_sections_bench {

constexpr double kRadius = 5.2;
constexpr double kSpacing = 0.02;

// Builds each tunnel once and hands it back on later calls. Slot 0 serves one section and slot 1
// any larger count, so a call whose count differs from what the slot holds fills it anew.
CSuiDao& Tunnel(int sections)
{
    static CSuiDao tunnels[2];
    CSuiDao& tunnel = tunnels[sections > 1 ? 1 : 0];
    if (tunnel.m_arLxDmFx[0].GetSize() == sections)
        return tunnel;
    g_pPmZdView = &bench_line::View("bench_tunnel_dense_sections");
    static CDrawView drawing;
    g_pDrawView = &drawing;
    // The 5.2 in this text repeats kRadius, so both change together, or the points leave the
    // outline. BuildOutlines must run before the sections take the address of its result.
    tunnel.m_arShjDmK[0].m_strStage[0] = "0;5.2|;;5.2;180|;;5.2;180";
    tunnel.m_arShjDmK[0].BuildOutlines();
    tunnel.m_arLxClPt[0].SetSize(1);
    // The circumference 32.67 over 0.02 gives 1633.6, cut to 1633 points.
    const int points = static_cast<int>(2.0 * std::numbers::pi * kRadius / kSpacing);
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
            // Seven waves of 4 cm round the circle keep r between 5.16 and 5.24, and adding i
            // shifts the phase so that sections differ.
            const double r = kRadius + 0.04 * std::sin(7.0 * t + i);
            section.m_arPoint[k].m_strName = "P" + FormatInt(k + 1);
            section.m_arPoint[k].m_dOffset = r * std::sin(t);
            section.m_arPoint[k].m_dHeight = r * std::cos(t);
        }
    }
    // The sections were filled by hand above, so their flag is set by hand too.
    tunnel.m_bStageResult[0][CSuiDao::StagePointsSplit] = 1;
    return tunnel;
}

void BM_DenseSectionPage(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        tunnel.ShowContinuousSectionPage(0);
    state.counters["rows"] = bench_line::View("bench_tunnel_dense_sections").GetRowCount();
    state.counters["texts"] = static_cast<CDrawView*>(g_pDrawView)->m_nTextCount;
    // Each argument runs on its own, so the growth limit is only reported here and no ratio is
    // formed.
    state.counters["limit_growth_x10"] = 15;
}
BENCHMARK(BM_DenseSectionPage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace tunnel_dense_sections_bench
