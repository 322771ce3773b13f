// The tunnel's measured points on the 20 km test line. "按里程排序" of 20,000 points in random
// order (two cell reads, one projection per point, one sort of the grid's rows and the undo
// snapshot) next to the 20,000 projections alone in the same run: the command should stay within
// 1.3 times them ("x_projections"). The table of 100,000 points shown from the tunnel model next to
// writing the same texts into the grid cell by cell: within 2 times ("x_cells").

#include "bench_line.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"
#include "geometry/plane_geometry.h"
#include "geometry/random_in_range.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tunnel_point_sort_bench {

constexpr int kSortedPoints = 20000;
constexpr int kShownPoints = 100000;
constexpr int kLineCurves = 40;   // 500 m each

struct MeasuredPoint {
    double x;
    double y;
    CString name, xText, yText, hText;
};

// Points up to 6 m either side of the line at random stations, as a tunnel's outline is measured;
// the sort takes the first of them.
const std::vector<MeasuredPoint>& Points()
{
    static std::vector<MeasuredPoint> points;
    if (!points.empty())
        return points;
    SeedRandom(11);
    CZh zh;
    const double length = 500.0 * kLineCurves;
    while (static_cast<int>(points.size()) < kShownPoints) {
        zh.station = RandomInRange(bench_line::kStart, bench_line::kStart + length);
        if (!BenchModels().line.EvaluatePlan(zh, false))
            continue;
        MeasuredPoint p{};
        PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, RandomInRange(-6.0, 6.0), &p.x, &p.y);
        p.name = FormatInt(static_cast<int>(points.size()) + 1);
        p.xText = FormatDouble(p.x, 3);
        p.yText = FormatDouble(p.y, 3);
        p.hText = FormatDouble(RandomInRange(95.0, 110.0), 3);
        points.push_back(p);
    }
    return points;
}

// The measured points of the excavation stage shown over the test line.
CDataView& View()
{
    DataViewModels& models = BenchModels();
    if (models.view.m_strDataType.IsEmpty()) {
        bench_line::BuildCurveLine(models.line, kLineCurves);
        models.view.resize(900, 400);
        models.view.ShowDataType("SD_LXCLDM0");
    }
    return models.view;
}

void FillGrid(CListEx& grid, int count)
{
    const std::vector<MeasuredPoint>& points = Points();
    grid.SetRows(count, [&](int r, CStringArray& texts) {
        texts[1] = points[r].name;
        texts[2] = points[r].xText;
        texts[3] = points[r].yText;
        texts[4] = points[r].hText;
    });
}

// The reference of the sort: the same projections alone.
void ProjectionsAlone()
{
    const std::vector<MeasuredPoint>& points = Points();
    double station = 0.0, offset = 0.0;
    for (int i = 0; i < kSortedPoints; ++i) {
        benchmark::DoNotOptimize(BenchModels().line.PointToStationOffset(points[i].x, points[i].y, &station, &offset));
        benchmark::DoNotOptimize(station);
    }
}

void BM_SortByCoordinates(benchmark::State& state)
{
    CDataView& view = View();
    double sort = 0.0;
    double projections = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FillGrid(view.m_List, kSortedPoints);
        state.ResumeTiming();
        sort += SecondsOf([&] { view.OnSortByCoordinates(); });
        projections += ReferenceSecondsOf(state, ProjectionsAlone);
    }
    double first = 0.0, last = 0.0, offset = 0.0;
    CListEx& grid = view.m_List;
    BenchModels().line.PointToStationOffset(atof_c(grid.GetCellText(0, 2).GetString()),
                                 atof_c(grid.GetCellText(0, 3).GetString()), &first, &offset);
    BenchModels().line.PointToStationOffset(atof_c(grid.GetCellText(kSortedPoints - 1, 2).GetString()),
                                 atof_c(grid.GetCellText(kSortedPoints - 1, 3).GetString()), &last, &offset);
    state.counters["sorted"] = first <= last;
    figures::Limit(state, "x_projections", sort / projections, 1.3);
}
BENCHMARK(BM_SortByCoordinates)->Unit(benchmark::kMillisecond);

// The grid as the data-input view leaves it before a layout: column 0 alone.
void ResetGrid(CListEx& grid)
{
    grid.Reset();
    grid.m_arrColAttrib.SetSize(1);
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    grid.SetRowCount(1);
}

// The reference of the table: the same texts written into the grid cell by cell.
void SetCellTextsAlone(CListEx& grid)
{
    const std::vector<MeasuredPoint>& points = Points();
    grid.SetRowCount(kShownPoints + 1);
    for (int r = 0; r < kShownPoints; ++r) {
        grid.SetCellText(r, 1, points[r].name);
        grid.SetCellText(r, 2, points[r].xText);
        grid.SetCellText(r, 3, points[r].yText);
        grid.SetCellText(r, 4, points[r].hText);
    }
}

void BM_ShowMeasuredPoints(benchmark::State& state)
{
    CDataView& view = View();
    const std::vector<MeasuredPoint>& points = Points();
    CArray<CSuiDao::CSdLxClPt>& list = BenchModels().tunnel.m_arLxClPt[0];
    list.SetSize(kShownPoints);
    for (int i = 0; i < kShownPoints; ++i) {
        list[i].m_strName = points[i].name;
        list[i].m_strX = points[i].xText;
        list[i].m_strY = points[i].yText;
        list[i].m_strH = points[i].hText;
    }
    CListEx& grid = view.m_List;
    double table = 0.0;
    double cells = 0.0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGrid(grid);
        view.m_arrAssist.RemoveAll();
        state.ResumeTiming();
        table += SecondsOf([&] { view.ShowTunnelMeasuredPoints(0); });
        rows = grid.GetRowCount();
        state.PauseTiming();
        grid.SetRowCount(0);
        state.ResumeTiming();
        cells += ReferenceSecondsOf(state, [&] { SetCellTextsAlone(grid); });
    }
    state.counters["rows"] = rows;
    figures::Limit(state, "x_cells", table / cells, 2);
}
BENCHMARK(BM_ShowMeasuredPoints)->Unit(benchmark::kMillisecond);

} // namespace tunnel_point_sort_bench
