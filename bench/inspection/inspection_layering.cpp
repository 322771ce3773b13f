// The layering of capped sections into 30 fill layers, over 200 and 2,000 sections whose clearing
// and design lines hold 40 points a side, against a plain loop copying each section's design,
// side and clearing points into 30 result lines a side (the copies the layering cannot avoid),
// whose ratio is reported. Ten times the sections may cost at most fifteen times the time, and the
// layering at most four times the copies.

#include "inspection/jc_model.h"
#include "support/figures.h"
#include "support/layered_sections.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace inspection_layering_bench {

constexpr int kLayers = 30;

struct LayeringSetup {
    CHdm sections;
    CJcModel records;
    explicit LayeringSetup(int count)
    {
        layered_sections::Lay(sections, count);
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
    double copied = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.records.ResetData();
        if (!setup.records.BuildLayering())
            state.SkipWithError("the layering failed");
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        copied += 1000.0 * ReferenceSecondsOf(state, [&] { benchmark::DoNotOptimize(CopiedPoints(setup)); });
    }
    if (setup.records.m_builtLayerCount != kLayers)
        state.SkipWithError("not every layer was built");
    const double copies = copied / static_cast<double>(state.iterations());
    state.counters["copies_ms"] = copies;
    const double each = elapsed / static_cast<double>(state.iterations());
    figures::Limit(state, "ratio_to_copies", each / copies, 4);
    figures::GrowthLimit(state, "layering", each, 15);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildLayering)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace inspection_layering_bench
