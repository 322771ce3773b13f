// The fill slope and the cut slope with face walls capped on 1,000 hand-built sides whose ground
// lines hold 20 and 200 points, each beside a plain reference over the same ground segments (six
// loops per side calling IntersectSegments on every segment, as many as the step's own crossing
// tests), whose ratio is reported. The slopes meet the ground only on their last row lengthened a
// hundred times, so every test walks the whole ground: ten times the points may cost at most
// twelve times the time ("x_tenfold").

#include "crosssection/hdm.h"
#include "geometry/plane_geometry.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace capping_steps_bench {

constexpr int kSides = 1000;
constexpr int kRightFillSlope = 1;
constexpr int kRightCutSlope = 3;
// Five rows and the last one's retry.
constexpr int kTestsPerSide = 6;

double ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every section's right clearing line from the centre to 60 m out, at a gradient with a slight
// zigzag so that no two segments line up; the slope starts at 10 m.
struct SidesSetup {
    CHdm model;
    SidesSetup(int points, bool cut)
    {
        model.m_arDDmSj.SetSize(kSides);
        const double base = cut ? 105.0 : 100.0;
        const double gradient = cut ? 0.5 : -0.3;
        for (int i = 0; i < kSides; ++i) {
            CHdm::CDDmSj& section = model.m_arDDmSj[i];
            section.m_Zh.station = 500.0 + i;
            for (int k = 0; k < points; ++k) {
                const double x = 60.0 * k / (points - 1);
                section.m_arClearR.Add(CDataUnit{x, base + gradient * x + (k % 2 ? 0.05 : 0.0) + 0.001 * (i % 7)});
            }
        }
        CHdm::CMbData row;
        const double rise = cut ? 4.0 : -2.0;
        for (const CDataUnit& step : {CDataUnit{3, rise}, CDataUnit{1, 0}, CDataUnit{3, rise}, CDataUnit{1, 0},
                                      CDataUnit{3, rise}})
            row.m_arDesignPts.Add(step);
        model.m_arMb[cut ? kRightCutSlope : kRightFillSlope].Add(row);
        CHdm::CHmqMb faceWall;
        faceWall.m_dHeight = 4.0;
        faceWall.m_dBaseDepth = 0.5;
        faceWall.m_dBaseSlope = 5.0;
        faceWall.m_dTopWidth = 0.5;
        faceWall.m_dBaseWidth = 1.0;
        faceWall.m_dEarSpacing = 2.0;
        faceWall.m_dEarBaseWidth = 0.3;
        model.m_arHmqMb.Add(faceWall);
        CHdm::CHmqSet walls;
        walls.m_dStartStation = 0.0;
        walls.m_dEndStation = 1e6;
        walls.m_arLevelWalls.Add(0);
        walls.m_nFurtherWall = 0;
        model.m_arHmqSet[1].Add(walls);
    }
    void ClearResults(int i)
    {
        CHdm::CDDmSj& section = model.m_arDDmSj[i];
        section.m_arSideR.RemoveAll();
        section.m_arFaceWallR.RemoveAll();
        section.m_arExtraLine.RemoveAll();
        section.m_strCapReport[0].Empty();
    }
};

// Reference: for every side, the crossings of six segments from the slope start with every
// ground segment; milliseconds.
double IntersectEverySegment(SidesSetup& setup, bool cut)
{
    const auto start = std::chrono::steady_clock::now();
    int crossings = 0;
    for (int i = 0; i < kSides; ++i) {
        const CArray<CDataUnit>& ground = setup.model.m_arDDmSj[i].m_arClearR;
        for (int t = 1; t <= kTestsPerSide; ++t) {
            const double x2 = 10.0 + 3.0 * t;
            const double y2 = (cut ? 100.0 + 4.0 * t : 105.0 - 2.0 * t);
            for (int k = 0; k + 1 < ground.GetSize(); ++k) {
                double x = 0.0;
                double y = 0.0;
                crossings += IntersectSegments(10.0, cut ? 100.0 : 105.0, x2, y2, ground[k].x, ground[k].y,
                                               ground[k + 1].x, ground[k + 1].y, &x, &y);
            }
        }
    }
    benchmark::DoNotOptimize(crossings);
    return ElapsedMs(start);
}

void CapSlopes(benchmark::State& state, bool cut)
{
    SidesSetup setup(static_cast<int>(state.range(0)), cut);
    int capped = 0;
    double elapsed = 0.0;
    for (auto _ : state) {
        capped = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSides; ++i) {
            setup.ClearResults(i);
            double x = 10.0;
            double y = cut ? 100.0 : 105.0;
            capped += cut ? setup.model.CapCutSlope(i, 0, x, y) : setup.model.CapFillSlope(i, 0, -1, x, y);
        }
        elapsed += ElapsedMs(start);
    }
    if (capped != kSides)
        state.SkipWithError("a side failed to cap");
    if (cut && setup.model.m_arDDmSj[0].m_arExtraLine.IsEmpty())
        state.SkipWithError("no face wall was laid");
    state.counters["reference_ms"] = IntersectEverySegment(setup, cut);
    state.counters["ratio_to_reference"] = elapsed / state.iterations() / state.counters["reference_ms"];
    figures::GrowthLimit(state, cut ? "cut" : "fill", elapsed / state.iterations(), 12);
    state.SetItemsProcessed(state.iterations() * kSides);
}

void BM_CapFillSlope(benchmark::State& state)
{
    CapSlopes(state, false);
}
BENCHMARK(BM_CapFillSlope)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CapCutSlopeWithFaceWalls(benchmark::State& state)
{
    CapSlopes(state, true);
}
BENCHMARK(BM_CapCutSlopeWithFaceWalls)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace capping_steps_bench
