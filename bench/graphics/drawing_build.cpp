// Building a terrain-model-sized drawing: 600,000 triangle edges in reserved line slots and
// 200,000 point labels in reserved text slots, on five layers, in entities per second (aim: 2
// million or more, "entities_per_s"). Beside it, AddLine alone and a plain CArray append of the
// same record in the same run, the floor it is measured against (aim: AddLine below 5 times the
// append, "x_append").

#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace drawing_build_bench {

constexpr int kLines = 600000;
constexpr int kTexts = 200000;
const char* const kLayers[] = {"网格", "网格高程", "网格偏距", "地形点", "三角网"};

// The view is a widget, shown as while a generator draws into it. It ends in main, before the
// application object: at exit the toolkit's window system is already gone.
std::unique_ptr<CDrawView> g_view;

CDrawView& View()
{
    if (!g_view) {
        g_view = std::make_unique<CDrawView>();
        g_view->resize(800, 600);
        g_view->show();
    }
    return *g_view;
}

void AddEdges(CDrawView& view, int count)
{
    for (int i = 0; i < count; ++i) {
        const double x = 4200000.0 + (i % 1000) * 2.5;
        const double y = 500000.0 + (i / 1000) * 2.5;
        view.AddLine(kLayers[i % 3], x, y, x + 2.5, y + 1.25);
    }
}

void BuildTerrainDrawing(CDrawView& view)
{
    const CString label = "1234.567";
    view.NewDrawing(13);
    view.ReserveLines(kLines);
    AddEdges(view, kLines);
    view.TrimLines();
    view.ReserveTexts(kTexts);
    for (int i = 0; i < kTexts; ++i)
        view.AddText(kLayers[3 + i % 2], label, 4200000.0 + i % 500, 500000.0 + i / 500, 1, 0.0, 0);
    view.TrimTexts();
}

// Every round after a first, untimed one: the lists keep their memory from drawing to drawing,
// and the first touch of fresh memory is the machine's cost, not the model's.
void BM_TerrainDrawing(benchmark::State& state)
{
    CDrawView& view = View();
    BuildTerrainDrawing(view);
    double seconds = 0.0;
    for (auto _ : state) {
        seconds += SecondsOf([&] { BuildTerrainDrawing(view); });
        benchmark::DoNotOptimize(view.m_arrTexts.GetData());
    }
    state.SetItemsProcessed(state.iterations() * (kLines + kTexts));
    figures::Floor(state, "entities_per_s", static_cast<double>(state.iterations()) * (kLines + kTexts) / seconds,
                   2e6);
}
BENCHMARK(BM_TerrainDrawing)->Unit(benchmark::kMillisecond);

// The reference: the same records appended to a plain list, with nothing looked up.
void AppendLines(CArray<CDrawView::CLine>& lines)
{
    lines.RemoveAll();
    for (int i = 0; i < kLines; ++i) {
        const double x = 4200000.0 + (i % 1000) * 2.5;
        const double y = 500000.0 + (i / 1000) * 2.5;
        CDrawView::CLine line;
        line.m_nLayer = i % 3;
        line.m_ptStart.x = x;
        line.m_ptStart.y = y;
        line.m_ptEnd.x = x + 2.5;
        line.m_ptEnd.y = y + 1.25;
        lines.Add(line);
    }
}

// AddLine appending, as the reference appends, each time followed by the reference.
void BM_AddLine(benchmark::State& state)
{
    CDrawView& view = View();
    view.NewDrawing(13);
    AddEdges(view, kLines);
    CArray<CDrawView::CLine> lines;
    AppendLines(lines);
    double added = 0.0;
    double appended = 0.0;
    for (auto _ : state) {
        added += SecondsOf([&] {
            view.NewDrawing(13);
            AddEdges(view, kLines);
        });
        benchmark::DoNotOptimize(view.m_arrLines.GetData());
        appended += ReferenceSecondsOf(state, [&] { AppendLines(lines); });
    }
    benchmark::DoNotOptimize(lines.GetData());
    state.SetItemsProcessed(state.iterations() * kLines);
    figures::Limit(state, "x_append", added / appended, 5);
}
BENCHMARK(BM_AddLine)->Unit(benchmark::kMillisecond);

const bool g_released = ReleaseBeforeExit([] {
    g_view.reset();
});

} // namespace drawing_build_bench
