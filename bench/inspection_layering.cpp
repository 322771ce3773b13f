// The layering of capped sections into 30 fill layers, over 200 and 2,000 sections whose clearing
// and design lines hold 40 points a side, against a plain loop copying each section's design,
// side and clearing points into 30 result lines a side (the copies the layering cannot avoid),
// whose ratio is reported. Ten times the sections may cost at most fifteen times the time, and the
// layering at most four times the copies.

#include "crosssection/section_record.h"
#include "document/project_objects.h"
#include "inspection/jc_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kPoints = 40;
constexpr int kLayers = 30;

// A crowned road 10 m a side on a fill of about 11 m: the design line's riro part and side line
// of 40 points together, the clearing line of 40 points, both waving a little.
void LayLayeringSide(CHdm::CDDmSj& section, int side, int i)
{
    const double phase = 0.37 * i + side;
    CArray<CDataUnit>& riro = section.Riro(side);
    CArray<CDataUnit>& slope = section.SideLine(side);
    CArray<CDataUnit>& ground = section.Ground(side);
    riro.RemoveAll();
    slope.RemoveAll();
    ground.RemoveAll();
    CArray<CZh::CBk>& plates = side ? section.m_Zh.leftPlates : section.m_Zh.rightPlates;
    plates.SetSize(2);
    plates[0].width = 7.5;
    plates[0].crossfall = -0.02;
    plates[0].offset = 7.5;
    plates[1].width = 2.5;
    plates[1].crossfall = -0.04;
    plates[1].offset = 10.0;
    for (int k = 0; k < 10; ++k) {
        const double d = k * 10.0 / 9.0;
        riro.Add(CDataUnit{d, 112.0 - 0.02 * std::min(d, 7.5) - 0.04 * std::max(d - 7.5, 0.0)});
    }
    const CDataUnit edge = riro[riro.GetSize() - 1];
    for (int k = 1; k <= kPoints - 10; ++k) {
        const double fall = k * (edge.y - 100.5) / (kPoints - 10);
        slope.Add(CDataUnit{edge.x + 1.5 * fall + 0.05 * std::sin(k + phase), edge.y - fall});
    }
    for (int k = 0; k < kPoints; ++k) {
        const double d = k * 60.0 / (kPoints - 1);
        ground.Add(CDataUnit{d, 100.0 + 0.3 * std::sin(0.5 * d + phase)});
    }
    section.Surface(side).Copy(riro);
    section.Clear(side).Copy(ground);
    section.JoinIndex(side) = 0;
}

struct LayeringSetup {
    CHdm sections;
    CJcModel records;
    explicit LayeringSetup(int count)
    {
        sections.m_arDDmSj.SetSize(count);
        sections.m_nCalcFirst = 0;
        sections.m_nCalcLast = count - 1;
        sections.m_bCapped = 1;
        for (int i = 0; i < count; ++i) {
            CHdm::CDDmSj& section = sections.m_arDDmSj[i];
            section.m_Zh.station = i * 20.0;
            section.m_dDesignElev = 112.0;
            LayLayeringSide(section, 1, i);
            LayLayeringSide(section, 0, i);
        }
        records.m_layerCount = kLayers;
        g_pHdm = &sections;
    }
    ~LayeringSetup() { g_pHdm = nullptr; }
};

// The design, side and clearing points of every section copied into 30 lines a side.
double CopiedPoints(const LayeringSetup& setup)
{
    double sum = 0.0;
    CArray<CDataUnit> line;
    for (const CHdm::CDDmSj& section : setup.sections.m_arDDmSj)
        for (int side : {0, 1})
            for (int layer = 0; layer < kLayers; ++layer) {
                line.RemoveAll();
                for (const CArray<CDataUnit>* part : {side ? &section.m_arRiroL : &section.m_arRiroR,
                                                      side ? &section.m_arSideL : &section.m_arSideR,
                                                      side ? &section.m_arClearL : &section.m_arClearR})
                    for (const CDataUnit& p : *part)
                        line.Add(CDataUnit{p.x, p.y - 0.2 * layer});
                sum += line[line.GetSize() - 1].y;
            }
    return sum;
}

void BM_BuildLayering(benchmark::State& state)
{
    LayeringSetup setup(static_cast<int>(state.range(0)));
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.records.ResetData();
        if (!setup.records.BuildLayering())
            state.SkipWithError("the layering failed");
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (setup.records.m_builtLayerCount != kLayers)
        state.SkipWithError("not every layer was built");
    // The copies' median of five runs: one run alone moves with the machine's state.
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CopiedPoints(setup));
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    const double copies = runs[2];
    state.counters["copies_ms"] = copies;
    state.counters["ratio_to_copies"] = elapsed / static_cast<double>(state.iterations()) / copies;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildLayering)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
