#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "model/result_table.h"
#include "setout/curve_frame.h"
#include "setout/dlfy_model.h"
#include "setout/stakeout_inputs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kChordTolerance = 0.0005;
// A spacing longer than every chord to the toe would be searched for ever.
constexpr int kChordSearchSteps = 10000;

struct CConeSlope {
    double x0;
    double y0;
    double azimuthA;
    double a;
    double angle;   // from OA to OB, positive clockwise (growing azimuth)
    double b;
    double spacing;
};

// Distance from O to the toe in the direction azimuthA + phi: the toe is the ellipse on which OA
// and OB are conjugate semi-diameters.
double ToeRadius(const CConeSlope& c, double phi)
{
    const double u = c.a * std::sin(phi);
    const double v = c.b * std::sin(c.angle - phi);
    return std::fabs(std::sin(c.angle)) * c.a * c.b / std::sqrt(u * u + v * v);
}

// The toe point one spacing on from the previous one, searched by halving the angular step from
// phi on: false when the search ran out of steps.
bool NextToePoint(const CConeSlope& c, double* phi, double previousX, double previousY, double* x, double* y)
{
    const double forward = c.angle >= 0.0 ? 1.0 : -1.0;
    // The angle an arc of the spacing subtends at the previous point's distance.
    double step = c.spacing / PointDistance(c.x0, c.y0, previousX, previousY);
    for (int i = 0; i < kChordSearchSteps; ++i) {
        *phi += forward * step;
        PolarPoint(c.x0, c.y0, c.azimuthA + *phi, ToeRadius(c, *phi), x, y);
        const double d = PointDistance(previousX, previousY, *x, *y) - c.spacing;
        if (std::fabs(d) <= kChordTolerance)
            return true;
        if ((d > 0.0 && step > 0.0) || (d <= 0.0 && step < 0.0))
            step = -step / 2.0;
    }
    return false;
}

const char* FirstFault(const CConeSlope& c)
{
    if (!(std::fabs(c.angle) <= 2.967))
        return "锥坡两轴线夹角太大";
    if (!(std::fabs(c.angle) >= 0.17453))
        return "锥坡两轴线夹角太小";
    if (!(c.a >= 0.1))
        return "A轴长度太小";
    if (!(c.b >= 0.1))
        return "B轴长度太小";
    if (!(c.spacing >= 0.1))
        return "弦长必须输入且大于0.1米";
    return nullptr;
}

void MarkPoint(CDrawingBuilder* drawing, double x, double y, const CString& name)
{
    if (drawing)
        drawing->AddStationMark("锥坡点名", x, y, name, CString(), 0, kHalfPi, 1, 0.0);
}

} // namespace

int CDlFyModel::CalcConeSlope(int row)
{
    const CString* f = m_arZhpFy[row].m_str;
    const CConeSlope c{TakenNumber(f[0]),          TakenNumber(f[1]), ParseAngleText(f[2]), TakenNumber(f[3]),
                       ParseAngleText(f[4]), TakenNumber(f[5]), TakenNumber(f[6])};
    if (const char* fault = FirstFault(c)) {
        ShowError(fault);
        return 0;
    }
    // The toe lies inside the parallelogram on OA and OB, so it is no longer than a + b, and
    // every chord is at least the spacing less the tolerance.
    if (RefuseOversizedTable(*this, 3.0 + (c.a + c.b) / (c.spacing - kChordTolerance), "点间距"))
        return 0;
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    PolarPoint(c.x0, c.y0, c.azimuthA, c.a, &ax, &ay);
    PolarPoint(c.x0, c.y0, c.azimuthA + c.angle, c.b, &bx, &by);

    CDrawingBuilder* drawing = model_host::MainDrawing();
    const int outline = drawing ? drawing->AddPolyLine("锥坡") : -1;
    const auto addVertex = [&](double x, double y) {
        if (drawing)
            drawing->AddPolyLineVertex(x, y, 0.0, outline);
    };
    addVertex(c.x0, c.y0);
    addVertex(ax, ay);
    MarkPoint(drawing, c.x0, c.y0, "O");
    MarkPoint(drawing, ax, ay, "A");

    CResultTable& table = StakeTable();
    const CString title = f[9].IsEmpty() ? CString("锥坡放样计算表") : f[9] + "计算表";
    if (!table.CreateTable(10, 6, title, TRUE))
        return 0;
    table.SetColumn(1, "点名", "", 1, 4);
    table.SetColumn(2, "坐标", "X(m)", 2, 4);
    table.SetColumn(3, "", "Y(m)", 1, 4);
    table.SetColumn(4, "放样数据", "方位角", 3, 4);
    table.SetColumn(5, "", "角度", 1, 4);
    table.SetColumn(6, "", "距离", 1, 4);

    const CString& station = f[7];
    const CString& backsight = f[8];
    const std::vector<CNamedPoint> points = {{"O", c.x0, c.y0}, {"A", ax, ay}, {"B", bx, by}};
    m_dRefAzimuth = -1000.0;
    if (!station.IsEmpty()) {
        if (!ResolvePointText(station, points, &m_dStationX, &m_dStationY)) {
            ShowError("测站点坐标输入不正确。如果测站点特征主点，可以进行选择，否则请直接输入测站点坐标，"
                      "X、Y中间以半角分号分隔。");
            return 0;
        }
        m_dRefAzimuth = -100.0;
        if (!backsight.IsEmpty()) {
            if (!ResolvePointText(backsight, points, &m_dBacksightX, &m_dBacksightY)) {
                ShowError("后视点坐标输入不正确。如果后视点是交点或曲线主点，可以进行选择，否则请直接输入后视点坐标，"
                          "X、Y中间以半角分号分隔。");
                return 0;
            }
            m_dRefAzimuth = AzimuthOf(m_dStationX, m_dStationY, m_dBacksightX, m_dBacksightY);
        }
    }

    const int angleDecimals = table.GetDecimals(CResultTable::Quantity::Angle);
    const int distanceDecimals = table.GetDecimals(CResultTable::Quantity::Distance);
    const int coordDecimals = table.GetDecimals(CResultTable::Quantity::Coordinate);
    const auto writeStakeValues = [&](int r, double x, double y) {
        if (station.IsEmpty())
            return;
        double azimuth = 0.0;
        double distance = 0.0;
        InverseAzimuth(m_dStationX, m_dStationY, x, y, &azimuth, &distance);
        table.SetCellAngle(r, 4, azimuth, angleDecimals);
        table.SetCellDouble(r, 6, distance, distanceDecimals);
        if (backsight.IsEmpty())
            return;
        double angle = 0.0;
        PolarStakeOutValues(m_dStationX, m_dStationY, m_dRefAzimuth, x, y, &distance, &angle);
        table.SetCellAngle(r, 5, angle, angleDecimals);
    };
    const auto writePoint = [&](int r, const CString& name, double x, double y) {
        table.SetCellText(r, 1, name);
        table.SetCellDouble(r, 2, x, coordDecimals);
        table.SetCellDouble(r, 3, y, coordDecimals);
        writeStakeValues(r, x, y);
    };
    // O as typed, so that the table shows the coordinates the user gave.
    table.SetCellText(1, 1, "O");
    table.SetCellText(1, 2, f[0]);
    table.SetCellText(1, 3, f[1]);
    writeStakeValues(1, c.x0, c.y0);
    writePoint(2, "A", ax, ay);

    CArray<double> xs;
    CArray<double> ys;
    xs.Add(c.x0);
    ys.Add(c.y0);
    xs.Add(ax);
    ys.Add(ay);
    double phi = 0.0;
    double px = ax;
    double py = ay;
    int r = 2;
    for (;;) {
        double x = 0.0;
        double y = 0.0;
        const bool found = NextToePoint(c, &phi, px, py, &x, &y);
        ++r;
        // A point at or beyond B, or none found, ends the toe at B.
        if (!found || std::fabs(phi) >= std::fabs(c.angle))
            break;
        // Grown by half again, so that a long toe is not laid out anew every few rows.
        if (table.GetRowCount() < r)
            table.SetRowCount(r + std::max(10, r / 2));
        CString name;
        name.Format("%d", r - 2);
        writePoint(r, name, x, y);
        addVertex(x, y);
        MarkPoint(drawing, x, y, name);
        xs.Add(x);
        ys.Add(y);
        px = x;
        py = y;
    }
    table.SetRowCount(r);
    writePoint(r, "B", bx, by);
    addVertex(bx, by);
    addVertex(c.x0, c.y0);
    MarkPoint(drawing, bx, by, "B");
    xs.Add(bx);
    ys.Add(by);
    // B anticlockwise of A runs the polygon the other way round; the base has the same area.
    const double area = std::fabs(PolygonArea(xs, ys));
    table.SetTitleNotes(1, "备注", "锥坡底面积=" + FormatDouble(area, 3) + "平方米", "");
    return 1;
}
