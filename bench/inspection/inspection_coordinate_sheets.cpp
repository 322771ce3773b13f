// The coordinate sheets: the plan position sheet of a fill layer (four points a section of a
// layering of 1,250 sections, with its drawings) and the stake-out record of a structure, each with
// 500 and 5,000 measured points. Ten times the points may cost at most fifteen times the time
// ("x_tenfold"). A sheet reads the numbers typed in its data, computes, formats and writes its
// values, and draws its sections and marks its points: its floor is the same cells, already
// formatted, written through SetCellText into a fresh table, as many numbers formatted with
// FormatDouble as the sheet has non-empty cells, the numbers of its data read, and the entities it
// drew added again into fresh drawings. The sheet may take at most four times its floor
// ("floor_times"): set against the written cells alone, the figure counted the drawing and the
// formatting that the sheet cannot leave out as the sheet's own cost. Beside it the parts of the
// floor, the time against the cells alone ("ratio_to_reference"), and for the layered sheet its
// time without drawings against the same cells.

#include "bench_line.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "geometry/field_scan.h"
#include "inspection/ui/jc_view.h"
#include "platform/c_locale.h"
#include "support/drawing_copy.h"
#include "support/figures.h"
#include "support/layered_sections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace inspection_coordinate_sheets_bench {

constexpr int kSections = 1250;

struct CoordinateSetup {
    // First: the application object the widgets below need comes with the line model.
    CPmZdView& line = bench_line::View("bench_inspection_coordinate_sheets");
    CHdm sections;
    CDrawView plan, crossSections;
    CJcView records;
    CTableView referenceTable;
    CDrawView referencePlan, referenceSections;
    CString layered[2], structure[2];   // the data of 500 and 5,000 points

    CoordinateSetup()
    {
        line.m_dMileageOrigin = 0.0;
        line.m_bControlPointsDone = 1;
        g_pPmZdView = &line;
        layered_sections::Lay(sections, kSections);
        g_pHdm = &sections;
        g_pDrawView = &plan;
        g_pDrawView2 = &crossSections;
        plan.SetDefaults();
        crossSections.SetDefaults();
        records.m_layerCount = 5;
        records.m_showAngleDistance = 1;
        records.m_showDisplacement = 1;
        if (!records.BuildLayering())
            return;
        for (int i = 0; i < kSections; ++i) {
            const double x = i * layered_sections::kSpacing;
            const CString points = line.FormatStation(x, 1, -100) + ";-9.5;" + FormatDouble(x + 0.003, 3) + ";-9.496|;-4;" +
                                   FormatDouble(x - 0.002, 3) + ";-4.004|;4;" + FormatDouble(x, 3) + ";4.01|;9.5;" +
                                   FormatDouble(x + 0.001, 3) + ";9.5";
            if (i < kSections / 10)
                layered[0] += (i ? "|" : "") + points;
            layered[1] += (i ? "|" : "") + points;
        }
        for (int i = 0; i < 5000; ++i) {
            const CString x = FormatDouble(3456000.0 + i, 3), y = FormatDouble(512000.0 + 0.5 * i, 3);
            const CString point = "P" + FormatInt(i + 1) + ";" + x + ";" + y + ";100.000;" +
                                  FormatDouble(3456000.004 + i, 3) + ";" + FormatDouble(512000.003 + 0.5 * i, 3) + ";100.006";
            if (i < 500)
                structure[0] += (i ? "|" : "") + point;
            structure[1] += (i ? "|" : "") + point;
        }
        CJcModel::CFcJc layer;
        layer.m_layerName = "5";
        layer.m_stationPoint = "A;3455990.000;511990.000";
        layer.m_backsightPoint = "B;3456990.000;511990.000";
        records.LayerRows(CJcModel::LayerPlan, false).Add(layer);
        CJcModel::CJgwJc part;
        part.m_workElement = "桥1#墩";
        part.m_tolerance = "10;-10;10";
        part.m_stationPoint = layer.m_stationPoint;
        part.m_backsightPoint = layer.m_backsightPoint;
        records.StructureRows(CJcModel::StructureStakeout, false).Add(part);
    }

    bool Sheet(bool ofStructure, int which)
    {
        if (ofStructure) {
            records.StructureRows(CJcModel::StructureStakeout, false)[0].m_data = structure[which];
            return records.MakeStructureStakeoutTable(false, 0) == 1;
        }
        records.LayerRows(CJcModel::LayerPlan, false)[0].m_data = layered[which];
        return records.MakePlanPositionTable(false, 0) == 1;
    }
};

CoordinateSetup& Setup()
{
    // Kept to the end of the process, as the line model is: the widgets outlive main.
    static CoordinateSetup* setup = new CoordinateSetup();
    return *setup;
}

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sheet's cells written again, preformatted, into a fresh table: the median of five runs.
double ReferenceMilliseconds(CoordinateSetup& setup)
{
    const int rows = setup.records.GetRowCount(), cols = setup.records.GetColCount();
    std::vector<CString> cells;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            cells.push_back(setup.records.GetCellText(r, c));
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        setup.referenceTable.CreateTable(rows, cols, "平面位置检测表", 1);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                setup.referenceTable.SetCellText(r, c, cells[(r - 1) * cols + c - 1]);
        runs.push_back(Milliseconds(start));
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    return runs[2];
}

// As many numbers as the sheet has non-empty cells, formatted at three decimals.
double FormattingMilliseconds(const CoordinateSetup& setup)
{
    int cells = 0;
    for (int r = 1; r <= setup.records.GetRowCount(); ++r)
        for (int c = 1; c <= setup.records.GetColCount(); ++c)
            cells += !setup.records.GetCellText(r, c).IsEmpty();
    const auto start = std::chrono::steady_clock::now();
    std::size_t length = 0;
    for (int i = 0; i < cells; ++i)
        length += FormatDouble(3456000.0 + i * 0.001, 3).GetLength();
    benchmark::DoNotOptimize(length);
    return Milliseconds(start);
}

// Every number typed in the sheet's data read as the sheets read them.
double ReadingMilliseconds(const CString& data)
{
    const std::string_view text = data.view();
    const auto start = std::chrono::steady_clock::now();
    double sum = 0.0;
    ForEachField(text, '|', [&](size_t from, size_t to) {
        const std::string_view line = text.substr(from, to - from);
        ForEachField(line, ';', [&](size_t first, size_t) {
            const char lead = line.data()[first];
            if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '.')
                sum += atof_c(line.data() + first);
        });
    });
    benchmark::DoNotOptimize(sum);
    return Milliseconds(start);
}

// The entities the sheet drew added again into fresh drawings: the median of five runs.
double DrawingMilliseconds(CoordinateSetup& setup)
{
    const CDrawingCopy plan(setup.plan), sections(setup.crossSections);
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        plan.AddTo(setup.referencePlan, 10);
        sections.AddTo(setup.referenceSections, 18);
        runs.push_back(Milliseconds(start));
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    return runs[2];
}

// The layered sheet with no drawing views, so that it draws no section and marks no point: the
// median of five runs. Its own share of the time beside what the drawings take.
double WithoutDrawingsMilliseconds(CoordinateSetup& setup, int which)
{
    g_pDrawView = nullptr;
    g_pDrawView2 = nullptr;
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        setup.Sheet(false, which);
        runs.push_back(Milliseconds(start));
    }
    g_pDrawView = &setup.plan;
    g_pDrawView2 = &setup.crossSections;
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    return runs[2];
}

void RunSheet(benchmark::State& state, bool ofStructure)
{
    CoordinateSetup& setup = Setup();
    const int which = state.range(0) == 5000 ? 1 : 0;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!setup.Sheet(ofStructure, which))
            state.SkipWithError("the sheet stopped");
        elapsed += Milliseconds(start);
    }
    if (setup.records.GetRowCount() != state.range(0))
        state.SkipWithError("not one row a point");
    const double reference = ReferenceMilliseconds(setup);
    const double formatting = FormattingMilliseconds(setup);
    const double reading = ReadingMilliseconds(ofStructure ? setup.structure[which] : setup.layered[which]);
    const double drawing = DrawingMilliseconds(setup);
    const double floor = reference + formatting + reading + drawing;
    state.counters["reference_ms"] = reference;
    state.counters["formatting_ms"] = formatting;
    state.counters["reading_ms"] = reading;
    state.counters["drawing_ms"] = drawing;
    state.counters["floor_ratio"] = floor / reference;
    const double each = elapsed / static_cast<double>(state.iterations());
    state.counters["ratio_to_reference"] = each / reference;
    figures::Limit(state, "floor_times", each / floor, 4);
    figures::GrowthLimit(state, ofStructure ? "structure" : "layer", each, 15);
    if (!ofStructure)
        state.counters["without_drawings_ratio"] = WithoutDrawingsMilliseconds(setup, which) / reference;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LayerPlanPositionSheet(benchmark::State& state)
{
    RunSheet(state, false);
}
BENCHMARK(BM_LayerPlanPositionSheet)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_StructureStakeoutSheet(benchmark::State& state)
{
    RunSheet(state, true);
}
BENCHMARK(BM_StructureStakeoutSheet)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace inspection_coordinate_sheets_bench
