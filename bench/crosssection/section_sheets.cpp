// The section sheets of 1,000 and of 5,000 capped sections on A3 at 1:200 (capping not timed):
// every section with its lines, labels and texts, packed into columns and numbered sheets. The
// time per section at 5,000 may be at most 1.5 times that at 1,000 ("x_per_section"). The
// reference adds the same number of polylines and texts through the adders, after one
// reservation, in a plain loop; the ratio to it is reported.

#include "bench_drawing.h"
#include "bench_line.h"

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace section_sheets_bench {

// A section of fill on the left and cut on the right, as capping leaves it.
void CapByHand(CHdm::CDDmSj& section, int i)
{
    // The ground swings between 97 and 103 from section to section while the design stays at
    // 101.5, so the sections differ in height.
    const double ground = 100.0 + 3.0 * std::sin(0.1 * i);
    const double design = 101.5;
    section.m_Zh.station = 1000.0 + 20.0 * i;
    section.m_Zh.elevation = design;
    section.m_dGroundElev = ground;
    section.m_dDesignElev = design;
    section.m_dFillArea = 12.5;
    section.m_dCutArea = 3.25;
    section.m_dOverfillArea = 0.5;
    section.m_strCapReport[0] = "右填挖类型:挖\r\n挖边坡戴帽至地面线\r\n";
    section.m_strCapReport[1] = "左填挖类型:填\r\n填边坡戴帽至地面线\r\n";
    section.m_OldEdgeL.dHeight = section.m_OldEdgeR.dHeight = 1e10;
    // Side 0 is the right and side 1 the left. The ground rises 1:10 to the right and falls 1:10
    // to the left, 13 points out to 30 m.
    for (int side : {0, 1}) {
        const double fall = side ? -0.1 : 0.1;
        CArray<CDataUnit>& groundLine = section.Ground(side);
        for (int k = 0; k <= 12; ++k)
            groundLine.Add(CDataUnit{2.5 * k, ground + fall * 2.5 * k});
        section.Clear(side).Copy(groundLine);
        section.Surface(side).Add(CDataUnit{0.0, design});
        section.Surface(side).Add(CDataUnit{3.75, design - 0.075});
        section.Surface(side).Add(CDataUnit{7.5, design - 0.15});
        section.Riro(side).Copy(section.Surface(side));
        const double rise = side ? -1.0 : 1.0;
        // Four points at 1:1.5 going on from the surface edge at 7.5 m and 101.35: up to 105.35 on
        // the right for cut, down to 97.35 on the left for fill, both ending at 13.5 m.
        for (int k = 1; k <= 4; ++k)
            section.SideLine(side).Add(CDataUnit{7.5 + 1.5 * k, design - 0.15 + rise * k});
        // Index 3 is the last of the four side line points. The outer line starts there as a V
        // half a metre deep and one metre wide, and the outer point is that same end.
        const CDataUnit end = section.SideLine(side)[3];
        section.Outer(side).Add(end);
        section.Outer(side).Add(CDataUnit{end.x + 0.5, end.y - 0.5});
        section.Outer(side).Add(CDataUnit{end.x + 1.0, end.y});
        section.OuterPoint(side) = end;
    }
    section.m_bCutR = 1;
    section.m_dLandL = section.m_dLandR = 15.0;
}

// Points the process-wide line and section pointers at this setup's objects, so only one setup may
// be alive at a time.
struct SheetsSetup {
    CHdm sections;
    explicit SheetsSetup(int count)
    {
        g_pPmZdView = &bench_line::View("bench_section_sheets");
        CDrawView& drawing = bench_drawing::MainDrawing();
        drawing.m_dSectionScale = 200.0;
        drawing.m_dSectionTextHeight = 20.0;
        // The defaults come first, so that they cannot undo the values set by hand below.
        sections.SetDefaults();
        g_pHdm = &sections;
        sections.m_arDDmSj.SetSize(count);
        for (int i = 0; i < count; ++i)
            CapByHand(sections.m_arDDmSj[i], i);
        // The range and the capped flag stand in for a capping run, which would otherwise set
        // them; the range has to cover every section for all of them to be drawn.
        sections.m_nCalcFirst = 0;
        sections.m_nCalcLast = count - 1;
        sections.m_bCapped = 1;
        sections.m_bPageColumnsSet = 1;
        sections.m_nPageColumns = 2;
    }
    // The sections die with the setup, so the global pointer to them must not outlive it. The line
    // view is not owned here and its pointer stays set.
    ~SheetsSetup() { g_pHdm = nullptr; }
};

// What one section drew, to add as much in the reference.
struct EntityCounts {
    int polylines = 0;
    int vertices = 0;
    int texts = 0;
    int lines = 0;
};

// Averages over the whole drawing in whole numbers, remainders dropped: 12,345 polylines over
// 1,000 sections count as 12 each. Needs at least one section.
EntityCounts Counted(const CDrawView& drawing, int sections)
{
    EntityCounts counts;
    counts.polylines = drawing.m_arrPolyLines.GetSize() / sections;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        counts.vertices += polyline.m_arrX.GetSize();
    // Up to here the field holds the total of all polylines; now it becomes the mean per polyline.
    // The max avoids dividing by zero when nothing was drawn.
    counts.vertices /= std::max(1, drawing.m_arrPolyLines.GetSize());
    counts.texts = drawing.m_nTextCount / sections;
    counts.lines = drawing.m_nLineCount / sections;
    return counts;
}

void PlainLoop(CDrawView& drawing, int sections, const EntityCounts& counts)
{
    drawing.NewDrawing(18);
    // Only texts and lines are reserved; polylines and their vertices grow as they are added.
    drawing.ReserveTexts(sections * counts.texts);
    drawing.ReserveLines(sections * counts.lines);
    for (int i = 0; i < sections; ++i) {
        const double x = -50.0 * i;
        for (int p = 0; p < counts.polylines; ++p) {
            // The returned index ties the vertices that follow to this polyline.
            const int polyline = drawing.AddPolyLine("横断面设计线");
            for (int k = 0; k < counts.vertices; ++k)
                drawing.AddPolyLineVertex(x + k, 2.0 * k, 0.0, polyline);
        }
        for (int t = 0; t < counts.texts; ++t)
            drawing.AddText("横断面面积", "At=12.500", x - t, 0.0, 3, 0.0, 1);
        for (int l = 0; l < counts.lines; ++l)
            drawing.AddLine("横断面中线", x, l, x + 1.0, l);
    }
    drawing.TrimTexts();
    drawing.TrimLines();
}

void BM_DrawSectionSheets(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    SheetsSetup setup(count);
    CDrawView& drawing = bench_drawing::MainDrawing();
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!setup.sections.DrawSectionSheets(0))
            state.SkipWithError("the sheets were refused");
        elapsed += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Has to be read before the plain loop, which starts a new drawing in the same view.
    const EntityCounts counts = Counted(drawing, count);
    const auto start = std::chrono::steady_clock::now();
    // Run once and timed apart from the benchmark loop, so it adds nothing to the reported time of
    // the sheets.
    PlainLoop(drawing, count, counts);
    const double reference = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double each = elapsed / static_cast<double>(state.iterations());
    state.counters["us_per_section"] = 1000.0 * each / count;
    state.counters["plain_adders_ms"] = reference;
    state.counters["ratio_to_plain_adders"] = each / reference;
    // Passing the time per section makes steady linear cost a growth of 1: 30 ms for 1,000
    // sections and 180 ms for 5,000 are 0.030 and 0.036 ms each, a growth of 1.2 and within the
    // limit.
    figures::GrowthLimit(state, "sheets", each / count, 1.5, "x_per_section");
    state.counters["sheets"] = drawing.m_nSheetCount;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawSectionSheets)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace section_sheets_bench
