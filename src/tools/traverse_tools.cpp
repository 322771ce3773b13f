// The open traverse, the angle conversion, the included and turning angles, the trigonometric
// levelling and the area of a polygon.

#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

constexpr double kTraversePi = 3.14159265358979;
constexpr double kTraverseTwoPi = 6.28318530717958;
// Our text for a row whose numbers the C conversion reads as not finite.
constexpr const char* kUnusableNumbers = "第%d行输入的数值不合理，无法计算\n";

} // namespace

// Row r holds the azimuth and length of the leg that leaves its point, so the result lands in row
// r + 1 and the last row needs no leg. Any unusable row ends the calculation with 0, since the
// points after it depend on it; coordinates written before that stay in the table.
int CAuxModel::ComputeOpenTraverse()
{
    CResultTable& table = ToolTable();
    if (table.GetRowCount() < 2) {
        Refuse("数据太少，无法计算。");
        return 0;
    }
    if (!CellsFilled(1, {4, 5})) {
        Refuse("第一点应为已知点，必须输入坐标。");
        return 0;
    }
    double x = CellNumber(1, 4), y = CellNumber(1, 5);
    CDrawingBuilder* drawing = Drawing();
    if (drawing)
        drawing->AddPolyLine("支导线计算");
    // Takes x and y by reference, so each call draws the position reached so far and must come
    // after the step and its finite check. Kind 1 marks the known first point, 0 the computed
    // ones.
    const auto addPoint = [&](int row, int kind) {
        DrawPoint(PointName(row, 1), kind, x, y);
        if (drawing)
            drawing->AddPolyLineVertex(x, y, 0.0, -1);
    };
    CString message;
    if (!AllFinite({x, y})) {
        message.Format(kUnusableNumbers, 1);
        Refuse(message);
        return 0;
    }
    addPoint(1, 1);
    for (int r = 1; r < table.GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3})) {
            message.Format("第%d行(%s)方位角与边长必须输入\n", r, static_cast<const char*>(CellText(r, 1)));
            Refuse(message);
            return 0;
        }
        // The legs are carried unrounded; the written coordinates do not feed back.
        const double azimuth = CellAngle(r, 2), distance = CellNumber(r, 3);
        // The azimuth counts from the x axis towards y: from (1000, 500), a leg of 100 at 90
        // degrees leads to (1000, 600).
        x += distance * std::cos(azimuth);
        y += distance * std::sin(azimuth);
        if (!AllFinite({x, y})) {
            message.Format(kUnusableNumbers, r);
            Refuse(message);
            return 0;
        }
        WriteCoordinate(r + 1, 4, x);
        WriteCoordinate(r + 1, 5, y);
        addPoint(r + 1, 0);
    }
    return 1;
}

// Whichever input is used is first brought to radians, and the output columns are all written from
// that one value. A row with no input is passed over; one with an unusable number gets a message
// and the others go on.
int CAuxModel::ComputeAngleConversion()
{
    CResultTable& table = ToolTable();
    const int decimals = GetToolDecimals(Decimals::Angle);
    for (int r = 1; r <= table.GetRowCount(); ++r) {
        double a = 0.0;
        // The first value typed wins; the others are emptied, so the row shows what was converted.
        if (!CellText(r, 1).IsEmpty()) {
            a = CellNumber(r, 1) * kTraversePi / 180.0;
            table.SetCellText(r, 2, "");
            table.SetCellText(r, 3, "");
        } else if (!CellText(r, 2).IsEmpty()) {
            a = CellAngle(r, 2);
            table.SetCellText(r, 3, "");
        } else if (!CellText(r, 3).IsEmpty()) {
            a = CellNumber(r, 3);
        } else {
            continue;
        }
        if (!AllFinite({a})) {
            AddRowMessage(kUnusableNumbers, r);
            continue;
        }
        // One second is about 0.00028 degree and 0.0000048 radian, so decimal degrees get four
        // places more than the angle setting and radians, in column 9, six more.
        table.SetCellDouble(r, 4, a * 57.2957795130823, decimals + 4);
        // The style number also picks the column: styles 0 to 3 fill columns 5 to 8.
        for (int style = 0; style <= 3; ++style)
            table.SetCellText(r, 5 + style, FormatAngle(a, style, decimals, 1));
        table.SetCellDouble(r, 9, a, decimals + 6);
    }
    return 1;
}

// The six inputs are the x and y of three points A, B and C, with the angles taken at B between
// the lines AB and BC. The rows are independent, and an incomplete one is skipped without a
// message.
int CAuxModel::ComputeIncludedAngles()
{
    CResultTable& table = ToolTable();
    const int decimals = GetToolDecimals(Decimals::Angle);
    CString name;
    for (int r = 1; r <= table.GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 3, 4, 5, 6}))
            continue;
        double p[6];
        for (int c = 0; c < 6; ++c)
            p[c] = CellNumber(r, c + 1);
        if (!AllFinite({p[0], p[1], p[2], p[3], p[4], p[5]})) {
            AddRowMessage(kUnusableNumbers, r);
            continue;
        }
        // These rows have no name column, so the points are named after their row: A3, B3 and C3
        // for the third.
        static const char* const names[] = {"A%d", "B%d", "C%d"};
        for (int k = 0; k < 3; ++k) {
            name.Format(names[k], r);
            DrawPoint(name, 1, p[2 * k], p[2 * k + 1]);
        }
        DrawLine("夹角转角计算", p[0], p[1], p[2], p[3]);
        DrawLine("夹角转角计算", p[2], p[3], p[4], p[5]);
        const double az1 = AzimuthOf(p[0], p[1], p[2], p[3]);
        const double az2 = AzimuthOf(p[2], p[3], p[4], p[5]);
        const double turn = AngleDifference(az1, az2, 0);
        // The azimuth from B back to A is az1 plus half a turn. For A (0, 0), B (100, 0) and C
        // (100, 100), az1 is 0 and az2 is 90 degrees, so left is -90, which is 270 as a direction,
        // and the other side comes to 450, which is 90. Neither is brought into one turn here.
        const double left = az2 - (az1 + kTraversePi);
        table.SetCellAngle(r, 7, left, decimals, FALSE);
        table.SetCellAngle(r, 8, kTraverseTwoPi - left, decimals, FALSE);
        table.SetCellAngle(r, 9, turn, decimals, TRUE);
    }
    return 1;
}

int CAuxModel::ComputeTrigLevelling()
{
    CResultTable& table = ToolTable();
    // The type is the index of the distance list in CAuxSetDlg: 0 slope, 1 horizontal, 2 stadia.
    const int type = m_set.nDistanceType;
    const double k = m_set.dRefraction;
    for (int r = 1; r <= table.GetRowCount(); ++r) {
        if (!CellsFilled(r, {3, 4, 5, 6}))
            continue;
        const double alpha = CellAngle(r, 3), d = CellNumber(r, 4), i = CellNumber(r, 5), v = CellNumber(r, 6);
        double D = d, h = 0.0;
        if (type == 1) {
            TrigLevelingFromHorizontal(alpha, d, i, v, k, &h);
        } else if (type == 0) {
            TrigLevelingFromSlope(alpha, d, i, v, k, &D, &h);
        } else {
            // A stadia reading is reduced by the squared cosine first and then treated as
            // horizontal: 100 at 30 degrees becomes 75.
            D = d * std::cos(alpha) * std::cos(alpha);
            TrigLevelingFromHorizontal(alpha, D, i, v, k, &h);
        }
        if (!AllFinite({D, h})) {
            AddRowMessage(kUnusableNumbers, r);
            continue;
        }
        // A horizontal distance needs no reduced-distance column, so the height difference moves
        // up to column 7. These columns must agree with the layout GetToolLayout gives for the
        // same distance type.
        if (type == 1) {
            WriteElevation(r, 7, h);
        } else {
            WriteDistance(r, 7, D);
            WriteElevation(r, 8, h);
        }
    }
    return 1;
}

// One bad row refuses the whole area, since leaving a corner out would give a different polygon.
int CAuxModel::ComputeArea()
{
    CResultTable& table = ToolTable();
    const int n = table.GetRowCount();
    CDrawingBuilder* drawing = Drawing();
    if (drawing)
        drawing->AddPolyLine("面积计算");
    CArray<double> xs, ys;
    double sumX = 0.0, sumY = 0.0;
    for (int r = 1; r <= n; ++r) {
        const double x = CellNumber(r, 2), y = CellNumber(r, 3);
        // A number the C conversion reads as not finite is no coordinate either.
        if (!CellsFilled(r, {2, 3}) || !AllFinite({x, y})) {
            Refuse("数据输入不完整");
            // Emptied so that the area of an earlier calculation does not stay above refused data.
            table.SetTitleNotes(1, "面积", "", "");
            return 0;
        }
        xs.Add(x);
        ys.Add(y);
        sumX += x;
        sumY += y;
        if (drawing) {
            drawing->AddStationMark("面积", x, y, PointName(r, 1), "", 0, 1.570796326794895, 1, 0.0);
            drawing->AddPolyLineVertex(x, y, 0.0, -1);
        }
    }
    // Repeats the first corner to close the drawn outline; xs and ys hold each corner once.
    if (drawing && n > 0)
        drawing->AddPolyLineVertex(xs[0], ys[0], 0.0, -1);
    // The absolute value makes the result independent of the direction in which the corners were
    // typed.
    const double area = std::fabs(PolygonArea(xs, ys));
    CString note;
    // 1000 square metres are 1.5 mu.
    note.Format("%.3f平方米，%.3f亩", area, area * 0.0015);
    table.SetTitleNotes(1, "面积", note, "");
    // The label stands at the mean of the corners; the test on n also guards the division.
    if (drawing && n > 0)
        drawing->AddText("面积", "面积:" + FormatDouble(area, -3, 0) + "㎡", sumX / n, sumY / n, 3, 0.0, 0);
    return 1;
}
