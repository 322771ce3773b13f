// Rows per second: the vertical curve's table at 100,000 interval stakes and at 10,000, and the
// cone slope's at 100,000 toe points and at 10,000, each next to the same cells written through
// the table's setters from values computed beforehand. A computation should cost little more than
// the cells it writes, and ten times the rows about ten times the time.

#include "alignment/station_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/vertical_curve_formulas.h"
#include "platform/c_locale.h"
#include "setout/ui/dlfy_view.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace setout_vertical_cone_bench {

// A grade point at station 10,000 between +2 % and -1 % with the tangent length 5,000 m, staked
// every 0.1 m or every 1 m.
constexpr double kStation = 10000.0;
constexpr double kElevation = 100.0;
constexpr double kGradeIn = 0.02;
constexpr double kGradeOut = -0.01;
constexpr double kTangent = 5000.0;
constexpr double kRadius = 2.0 * kTangent / 0.03;
constexpr double kIntervals[2] = {0.1, 1.0};

struct Row {
    const char* name;   // none: an interval stake, named by its row
    double station;
    double elevation;
};

// A cone slope whose toe is a quarter circle about the origin, long enough for 100,000 points at
// the spacing 0.1 m and 10,000 at 1 m, staked from O toward A.
constexpr double kConeRadius = 6366.2;
const char* const kConeSpacings[2] = {"0.1", "1"};

// A point row of the cone slope's table: its name, coordinates and stake-out values.
struct ConePoint {
    CString name;
    double x;
    double y;
    double azimuth;
    double angle;
    double distance;
};

struct Setup {
    std::unique_ptr<CDlFyView> view = std::make_unique<CDlFyView>();
    std::vector<Row> rows[2];
    std::vector<ConePoint> conePoints[2];
};

// The points of the table the cone slope of spacing k made, with their stake-out values
// computed apart from it.
std::vector<ConePoint> ConePoints(CDlFyView& view, int k)
{
    view.m_arZhpFy[0].m_str[6] = kConeSpacings[k];
    view.CalcConeSlope(0);
    std::vector<ConePoint> points;
    // From O, oriented toward A along azimuth 0.
    const double orientation = 0.0;
    for (int r = 1; r <= view.GetRowCount(); ++r) {
        ConePoint p{view.GetCellText(r, 1), atof_c(view.GetCellText(r, 2)), atof_c(view.GetCellText(r, 3)), 0.0,
                    0.0, 0.0};
        InverseAzimuth(0.0, 0.0, p.x, p.y, &p.azimuth, &p.distance);
        PolarStakeOutValues(0.0, 0.0, orientation, p.x, p.y, &p.distance, &p.angle);
        points.push_back(p);
    }
    return points;
}

// The rows of the table, computed apart from it.
std::vector<Row> ExpectedRows(double interval, double tolerance)
{
    const double start = kStation - kTangent;
    const auto at = [&](double x) {
        return VerticalCurveElevation(kElevation, kGradeIn, kGradeOut, kTangent, kRadius, x);
    };
    std::vector<Row> rows = {{"SZY", start, at(0.0)}};
    for (double x = interval * (std::floor(start / interval) + 1.0) - start; x < kTangent - tolerance; x += interval)
        rows.push_back({nullptr, start + x, at(x)});
    rows.push_back({"SQZ", kStation, at(kTangent)});
    for (double x = interval * (std::floor(kStation / interval) + 1.0) - kStation; x < kTangent - tolerance;
         x += interval)
        rows.push_back({nullptr, kStation + x, at(kTangent + x)});
    rows.push_back({"SYZ", kStation + kTangent, at(2.0 * kTangent)});
    return rows;
}

Setup& TheSetup()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        ReleaseBeforeExit([s] { s->view.reset(); });
        CDlFyView::CShqx row;
        row.m_str[0] = "10000";
        row.m_str[1] = "100";
        row.m_str[2] = "2";
        row.m_str[3] = "-1";
        row.m_str[5] = "5000";
        s->view->m_arShqx.Add(row);
        for (int k = 0; k < 2; ++k)
            s->rows[k] = ExpectedRows(kIntervals[k], s->view->m_dStationTolerance);
        CDlFyView::CZhpFy cone;
        CString radius;
        radius.Format("%.1f", kConeRadius);
        const char* const fields[] = {"0", "0", "0", radius, "90", radius, "", "O", "A", ""};
        for (int i = 0; i < 10; ++i)
            cone.m_str[i] = fields[i];
        s->view->m_arZhpFy.Add(cone);
        for (int k = 0; k < 2; ++k)
            s->conePoints[k] = ConePoints(*s->view, k);
        // One table untimed, so that its memory is the process's before either side is measured.
        s->view->m_dStakeInterval = kIntervals[0];
        s->view->CalcVerticalCurve(0);
        return s;
    }();
    return *setup;
}

// The same cells from the values computed beforehand.
void WriteTheCells(CDlFyView& view, const std::vector<Row>& rows)
{
    view.CreateTable(static_cast<int>(rows.size()) + 3, 4, "竖曲线高程计算表", TRUE);
    view.SetColumn(1, "点名", "", 1, 10);
    view.SetColumn(2, "桩号", "", 1, 10);
    view.SetColumn(3, "高程", "( m )", 1, 10);
    view.SetColumn(4, "备注", "", 1, 10);
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        if (row.name)
            view.SetCellText(r, 1, row.name);
        else
            view.SetCellInt(r, 1, r, 0);
        view.SetCellText(r, 2, FormatStationK(row.station, view.m_nStationDecimals));
        view.SetCellDouble(r, 3, row.elevation, view.m_nElevationDecimals);
    }
    view.SetRowCount(r);
}

// Argument: the interval (0.1 m, 1 m).
void BM_VerticalCurveTable(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    CDlFyView& view = *s.view;
    view.m_dStakeInterval = kIntervals[k];
    for (auto _ : state) {
        view.CalcVerticalCurve(0);
        if (view.GetRowCount() != static_cast<int>(s.rows[k].size()))
            state.SkipWithError("the table holds another number of rows");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.rows[k].size()));
}
BENCHMARK(BM_VerticalCurveTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SameCellsFromComputedValues(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state)
        WriteTheCells(*s.view, s.rows[k]);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.rows[k].size()));
}
BENCHMARK(BM_SameCellsFromComputedValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WriteTheConeCells(CDlFyView& view, const std::vector<ConePoint>& points)
{
    view.CreateTable(10, 6, "锥坡放样计算表", TRUE);
    view.SetColumn(1, "点名", "", 1, 4);
    view.SetColumn(2, "坐标", "X(m)", 2, 4);
    view.SetColumn(3, "", "Y(m)", 1, 4);
    view.SetColumn(4, "放样数据", "方位角", 3, 4);
    view.SetColumn(5, "", "角度", 1, 4);
    view.SetColumn(6, "", "距离", 1, 4);
    view.SetRowCount(static_cast<int>(points.size()));
    int r = 0;
    for (const ConePoint& p : points) {
        ++r;
        view.SetCellText(r, 1, p.name);
        view.SetCellDouble(r, 2, p.x, view.m_nCoordDecimals);
        view.SetCellDouble(r, 3, p.y, view.m_nCoordDecimals);
        view.SetCellAngle(r, 4, p.azimuth, view.m_nAngleDecimals);
        view.SetCellAngle(r, 5, p.angle, view.m_nAngleDecimals);
        view.SetCellDouble(r, 6, p.distance, view.m_nDistanceDecimals);
    }
}

// Argument: the spacing (0.1 m, 1 m).
void BM_ConeSlopeTable(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    CDlFyView& view = *s.view;
    view.m_arZhpFy[0].m_str[6] = kConeSpacings[k];
    for (auto _ : state) {
        view.CalcConeSlope(0);
        if (view.GetRowCount() != static_cast<int>(s.conePoints[k].size()))
            state.SkipWithError("the table holds another number of rows");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.conePoints[k].size()));
}
BENCHMARK(BM_ConeSlopeTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SameConeCellsFromComputedValues(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state)
        WriteTheConeCells(*s.view, s.conePoints[k]);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.conePoints[k].size()));
}
BENCHMARK(BM_SameConeCellsFromComputedValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace setout_vertical_cone_bench
