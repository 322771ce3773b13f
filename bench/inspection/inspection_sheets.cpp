// The elevation and cross-slope sheet of a fill layer over a layering of 2,000 sections, with its
// plan and section drawings: 800 check points (the first 200 sections) and 8,000 (all of them),
// four a section, each with its measured elevation. Ten times the points may cost at most fifteen
// times the time ("x_tenfold"). The reference writes the 8,000-point sheet's cells, already
// formatted, through SetCellText and its polylines through AddPolyLine/AddPolyLineVertex into a
// fresh table and two fresh drawings; the sheet may take at most four times as long
// ("ratio_to_reference").

#include "bench_line.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "support/figures.h"
#include "support/layered_sections.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

namespace inspection_sheets_bench {

constexpr int kSections = 2000;
constexpr int kLayers = 5;

struct SheetSetup {
    // First: the application object the widgets below need comes with the line model.
    CPmZdView& line = bench_line::View("bench_inspection_sheets");
    CHdm sections;
    CDrawView plan, crossSections;
    CJcView records;
    CTableView referenceTable;
    CDrawView referencePlan, referenceSections;
    CString data[2];   // the check data of 200 and 2,000 sections

    SheetSetup()
    {
        line.m_dMileageOrigin = 0.0;
        g_pPmZdView = &line;
        layered_sections::Lay(sections, kSections);
        g_pHdm = &sections;
        g_pDrawView = &plan;
        g_pDrawView2 = &crossSections;
        plan.SetDefaults();
        crossSections.SetDefaults();
        records.m_layerCount = kLayers;
        records.m_crossSlopeStyle = 0;
        if (!records.BuildLayering())
            return;
        // Two points a side, the inner pair across the centre line giving no slope.
        for (int i = 0; i < kSections; ++i) {
            const CString station = line.FormatStation(i * layered_sections::kSpacing, 1, -100);
            const CString points = station + ";-9.5;111.60|;-4;111.93|;4;111.91|;9.5;111.62";
            if (i < kSections / 10)
                data[0] += (i ? "|" : "") + points;
            data[1] += (i ? "|" : "") + points;
        }
        CJcModel::CFcJc row;
        row.m_layerName = FormatInt(kLayers);
        records.LayerRows(CJcModel::LayerCrossSlope, false).Add(row);
    }

    bool Sheet(int which)
    {
        records.LayerRows(CJcModel::LayerCrossSlope, false)[0].m_data = data[which];
        return records.MakeElevationSlopeTable(false, 0) == 1;
    }
};

// What the reference writes: the sheet's cells and polylines as they stand after a run.
struct SheetContent {
    int rows = 0, cols = 0;
    std::vector<CString> cells;
    struct Polyline {
        CString layer;
        std::vector<std::pair<double, double>> vertices;
    };
    std::vector<Polyline> plan, sections;

    static std::vector<Polyline> PolylinesOf(const CDrawView& view)
    {
        std::vector<Polyline> polylines;
        for (const CDrawView::CPolyLine& polyline : view.m_arrPolyLines) {
            Polyline copy{view.m_arrLayers[polyline.m_nLayer].m_strName, {}};
            for (int k = 0; k < polyline.m_arrX.GetSize(); ++k)
                copy.vertices.emplace_back(polyline.m_arrX[k], polyline.m_arrY[k]);
            polylines.push_back(std::move(copy));
        }
        return polylines;
    }

    explicit SheetContent(const SheetSetup& setup)
        : rows(setup.records.GetRowCount()), cols(setup.records.GetColCount()),
          plan(PolylinesOf(setup.plan)), sections(PolylinesOf(setup.crossSections))
    {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                cells.push_back(setup.records.GetCellText(r, c));
    }

    static void Draw(CDrawView& view, int kind, const std::vector<Polyline>& polylines)
    {
        view.NewDrawing(kind);
        for (const Polyline& polyline : polylines) {
            view.AddPolyLine(polyline.layer);
            for (const auto& [x, y] : polyline.vertices)
                view.AddPolyLineVertex(x, y, 0.0, -1);
        }
    }

    void Write(SheetSetup& setup) const
    {
        setup.referenceTable.CreateTable(rows, cols, "纵断高程与横坡检测表", 1);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                setup.referenceTable.SetCellText(r, c, cells[(r - 1) * cols + c - 1]);
        Draw(setup.referencePlan, 10, plan);
        Draw(setup.referenceSections, 18, sections);
    }
};

SheetSetup& Setup()
{
    // Kept to the end of the process, as the line model is: the widgets outlive main.
    static SheetSetup* setup = new SheetSetup();
    return *setup;
}

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ElevationSlopeSheet(benchmark::State& state)
{
    SheetSetup& setup = Setup();
    const int which = state.range(0) == 8000 ? 1 : 0;
    double elapsed = 0.0;
    double reference = 0.0;
    std::optional<SheetContent> content;   // of the first sheet
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!setup.Sheet(which))
            state.SkipWithError("the sheet stopped");
        elapsed += Milliseconds(start);
        if (!content)
            content.emplace(setup);
        reference += 1000.0 * ReferenceSecondsOf(state, [&] { content->Write(setup); });
    }
    if (setup.records.GetRowCount() != state.range(0))
        state.SkipWithError("not one row a check point");
    const double each = elapsed / static_cast<double>(state.iterations());
    const double referenceEach = reference / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = referenceEach;
    figures::Limit(state, "ratio_to_reference", each / referenceEach, 4);
    figures::GrowthLimit(state, "sheet", each, 15);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ElevationSlopeSheet)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace inspection_sheets_bench
