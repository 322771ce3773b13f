// The earthwork areas of 1,000 capped sections and the benching of one side of each, with 20 and
// with 200 ground points a side (design lines alike, crossing the ground every few metres), against
// a plain loop taking the polygon area of the same ground lines, whose ratio is reported. Ten
// times the points may cost at most twelve times the time ("x_tenfold").

#include "crosssection/hdm.h"
#include "geometry/plane_geometry.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace section_areas_bench {

constexpr int kSections = 1000;
constexpr double kPointSpacing = 1.5;

// A side's lines over points points: ground falling 1:4 with a wave, the design line (riro part
// then side line) falling alike with another wave, so that they cross again and again.
void LaySide(CHdm::CDDmSj& section, int side, int points, int i)
{
    CArray<CDataUnit>& ground = section.Ground(side);
    CArray<CDataUnit>& riro = section.Riro(side);
    CArray<CDataUnit>& sideLine = section.SideLine(side);
    ground.RemoveAll();
    riro.RemoveAll();
    sideLine.RemoveAll();
    const double phase = 0.37 * i + side;
    for (int k = 0; k < points; ++k) {
        const double x = k * kPointSpacing;
        ground.Add(CDataUnit{x, 100.0 - x / 4.0 + 0.8 * std::sin(0.9 * x + phase)});
        const double design = 100.2 - x / 4.0 + 0.7 * std::sin(0.4 * x - phase);
        (k < points / 2 ? riro : sideLine).Add(CDataUnit{x + 0.3, design});
    }
    section.Clear(side).Copy(ground);
    section.JoinIndex(side) = 0;
}

struct AreasSetup {
    CHdm sections;
    explicit AreasSetup(int points)
    {
        sections.m_nTopsoilMode = 0;
        sections.m_bBenching = 0;
        sections.m_dBenchWidth = 2.0;
        sections.m_dBenchSlope = 2.0;
        sections.m_dBenchMinSlope = 5.0;
        sections.m_arDDmSj.SetSize(kSections);
        sections.m_nCalcFirst = 0;
        sections.m_nCalcLast = kSections - 1;
        for (int i = 0; i < kSections; ++i) {
            CHdm::CDDmSj& section = sections.m_arDDmSj[i];
            section.m_Zh.station = i * 20.0;
            LaySide(section, 1, points, i);
            LaySide(section, 0, points, i);
            section.m_bCutL = i % 2;
        }
    }
};

// The polygon area of every section's two ground lines in a plain loop.
double GroundPolygonAreas(const AreasSetup& setup)
{
    double sum = 0.0;
    CArray<double> xs;
    CArray<double> ys;
    for (const CHdm::CDDmSj& section : setup.sections.m_arDDmSj) {
        for (const CArray<CDataUnit>* line : {&section.m_arGroundL, &section.m_arGroundR}) {
            xs.RemoveAll();
            ys.RemoveAll();
            for (const CDataUnit& p : *line) {
                xs.Add(p.x);
                ys.Add(p.y);
            }
            sum += PolygonArea(xs, ys);
        }
    }
    return sum;
}

double ReferenceMilliseconds(const AreasSetup& setup)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(GroundPolygonAreas(setup));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, const char* name, const AreasSetup& setup, double elapsed)
{
    const double each = elapsed / static_cast<double>(state.iterations());
    state.counters["polygon_area_ms"] = ReferenceMilliseconds(setup);
    state.counters["ratio_to_polygon_area"] = each / state.counters["polygon_area_ms"];
    figures::GrowthLimit(state, name, each, 12);
    state.SetItemsProcessed(state.iterations() * kSections);
}

void BM_ComputeAreas(benchmark::State& state)
{
    AreasSetup setup(static_cast<int>(state.range(0)));
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.sections.ComputeAreas(-1);
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (setup.sections.m_arDDmSj[0].m_dCutArea + setup.sections.m_arDDmSj[0].m_dFillArea <= 0.0)
        state.SkipWithError("no area was computed");
    Report(state, "areas", setup, elapsed);
}
BENCHMARK(BM_ComputeAreas)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// The right side of every section benched, from its ground line each time.
void BM_BenchSide(benchmark::State& state)
{
    AreasSetup setup(static_cast<int>(state.range(0)));
    setup.sections.m_bBenching = 1;
    double elapsed = 0.0;
    double area = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        area = 0.0;
        for (int i = 0; i < kSections; ++i) {
            CHdm::CDDmSj& section = setup.sections.m_arDDmSj[i];
            section.m_arClearR.Copy(section.m_arGroundR);
            area += setup.sections.BenchSide(i, 0);
        }
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (area <= 0.0)
        state.SkipWithError("nothing was benched");
    Report(state, "benching", setup, elapsed);
}
BENCHMARK(BM_BenchSide)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Reference: the polygon areas of the same ground lines.
void BM_GroundPolygonAreas(benchmark::State& state)
{
    AreasSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GroundPolygonAreas(setup));
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_GroundPolygonAreas)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace section_areas_bench
