// The intersections (forward, side, azimuth and distance) and the two resections: each row fixes
// one point P from known points and measurements.

#include "tools/aux_model.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Pi for the angle sum of a triangle and for turning an azimuth back at P.
constexpr double kIntersectPi = 3.14159265358979;
// Our text for rows that pass every check of their tool and still give no point.
constexpr const char* kDegenerateRow = "第%d行已知点或观测角度不合理，无法计算\n";

} // namespace

// Plots one solved row: the known points lettered A, B, C in list order with the row number, then
// P, then a line from each known point to P. The list may hold three points at most, as there are
// three name patterns, and linkKnown needs at least two because it joins the first two.
void CAuxModel::DrawFixedPoint(int row, const char* layer, std::initializer_list<const double*> known,
                               double xP, double yP, bool linkKnown)
{
    static const char* const names[] = {"A%d", "B%d", "C%d"};
    CString name;
    int k = 0;
    for (const double* point : known) {
        name.Format(names[k++], row);
        DrawPoint(name, 1, point[0], point[1]);
    }
    name.Format("P%d", row);
    DrawPoint(name, 0, xP, yP);
    // The initializer list has no index operator, so its first element's address is used to reach
    // points 0 and 1.
    const double* const* points = known.begin();
    if (linkKnown)
        DrawLine(layer, points[0][0], points[0][1], points[1][0], points[1][1]);
    for (const double* point : known)
        DrawLine(layer, point[0], point[1], xP, yP);
}

// Three tools with one table layout: A in columns 1 and 2, B in 4 and 5. Columns 3 and 6 hold the
// measurements at A and B, which are angles for QFJH, azimuths for FWJH and distances for BCHJH.
int CAuxModel::ComputeIntersection()
{
    struct Intersection {
        const char* key;
        const char* layer;
        const char* failure;
    };
    // Keyed by tool, so that the row loop below needs no branches for the layer and the failure
    // text. Each text takes the row number.
    static const Intersection tools[] = {
        {"QFJH", "前方交会", "第%d行两角度之和大于等于180度，无法交会\n"},
        {"FWJH", "方位交会", "第%d行两方位无法交会，交点可能在反向延长线上\n"},
        // The distance intersection shares the azimuth intersection's layer.
        {"BCHJH", "方位交会", "第%d行两边长无法相交，可能边长太短\n"},
    };
    const Intersection* tool = &tools[0];
    for (const Intersection& t : tools)
        if (m_strToolKey == t.key)
            tool = &t;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 3, 4, 5, 6}))
            continue;
        const double a[2] = {CellNumber(r, 1), CellNumber(r, 2)};
        const double b[2] = {CellNumber(r, 4), CellNumber(r, 5)};
        double x = 0.0, y = 0.0;
        int result = -1;
        if (m_strToolKey == "QFJH")
            result = ForwardIntersection(a[0], a[1], b[0], b[1], CellAngle(r, 3), CellAngle(r, 6), &x, &y);
        else if (m_strToolKey == "FWJH")
            result = IntersectRays(a[0], a[1], CellAngle(r, 3), b[0], b[1], CellAngle(r, 6), &x, &y, 0);
        else
            result = CircleCircleIntersect(a[0], a[1], CellNumber(r, 3), b[0], b[1], CellNumber(r, 6), &x, &y);
        // A negative result is the geometry routine's refusal. Coordinates that are not finite are
        // treated alike, so neither reaches the table or the drawing.
        if (result < 0 || !AllFinite({x, y})) {
            AddRowMessage(tool->failure, r);
            continue;
        }
        WriteCoordinate(r, 7, x);
        WriteCoordinate(r, 8, y);
        DrawFixedPoint(r, tool->layer, {a, b}, x, y, true);
    }
    return 1;
}

// One angle at a known point and the angle at P are measured. The third angle follows from the
// triangle's sum, which turns the row into a forward intersection from A and B.
int CAuxModel::ComputeSideIntersection()
{
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 4, 5, 7})) {
            AddRowMessage("第%d行A、B两点坐标及角P必须输入\n", r);
            continue;
        }
        const double a[2] = {CellNumber(r, 1), CellNumber(r, 2)};
        const double b[2] = {CellNumber(r, 4), CellNumber(r, 5)};
        const double gamma = CellAngle(r, 7);
        double alpha = 0.0, beta = 0.0;
        // Exactly one of the angles at A and B may be filled. Both would overdetermine the
        // triangle and neither would leave it open, so each case has its own message.
        if (!CellText(r, 3).IsEmpty()) {
            alpha = CellAngle(r, 3);
            if (!CellText(r, 6).IsEmpty()) {
                AddRowMessage("第%d行角A与角B不应同时输入\n", r);
                continue;
            }
            // With 60° at A and 50° at P, the angle at B is 180 - 60 - 50 = 70°. A negative
            // remainder means the two typed angles already exceed a triangle's sum.
            beta = kIntersectPi - alpha - gamma;
            if (beta < 0) {
                AddRowMessage("第%d行度角度输入不合理\n", r);
                continue;
            }
        } else {
            if (CellText(r, 6).IsEmpty()) {
                AddRowMessage("第%d行角A与角B不应同时为空\n", r);
                continue;
            }
            beta = CellAngle(r, 6);
            alpha = kIntersectPi - beta - gamma;
            if (alpha < 0) {
                AddRowMessage("第%d行度角度输入不合理\n", r);
                continue;
            }
        }
        double x = 0.0, y = 0.0;
        if (ForwardIntersection(a[0], a[1], b[0], b[1], alpha, beta, &x, &y) < 0 || !AllFinite({x, y})) {
            AddRowMessage("第%d行两角度角度输入不合理，无法交会\n", r);
            continue;
        }
        WriteCoordinate(r, 8, x);
        WriteCoordinate(r, 9, y);
        DrawFixedPoint(r, "侧方交会", {a, b}, x, y, true);
    }
    return 1;
}

// P is found from three known points and the two angles in columns 7 and 8. The danger-circle
// refusal is tested before the coordinates, so it keeps its own message.
int CAuxModel::ComputeResection()
{
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 3, 4, 5, 6, 7, 8}))
            continue;
        const double a[2] = {CellNumber(r, 1), CellNumber(r, 2)};
        const double b[2] = {CellNumber(r, 3), CellNumber(r, 4)};
        const double c[2] = {CellNumber(r, 5), CellNumber(r, 6)};
        double x = 0.0, y = 0.0;
        if (Resection(a[0], a[1], b[0], b[1], c[0], c[1], CellAngle(r, 7), CellAngle(r, 8), &x, &y) < 0) {
            AddRowMessage("第%d行中四点位于危险圆附近，不进行计算\n", r);
            continue;
        }
        // An angle of 0 or 180° or coinciding known points pass the danger-circle test.
        if (!AllFinite({x, y})) {
            AddRowMessage(kDegenerateRow, r);
            continue;
        }
        WriteCoordinate(r, 9, x);
        WriteCoordinate(r, 10, y);
        DrawFixedPoint(r, "后方交会", {a, b, c}, x, y, false);
    }
    return 1;
}

// The two distances and the angle at P fix a triangle with one measurement to spare. It is built
// in a trial position at A, turned onto the direction of B, and the remaining gap at B checks the
// measurements and is then shared out.
int CAuxModel::ComputeDistanceResection()
{
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 3, 4, 5, 6, 7}))
            continue;
        const double a[2] = {CellNumber(r, 1), CellNumber(r, 2)};
        const double b[2] = {CellNumber(r, 4), CellNumber(r, 5)};
        const double dA = CellNumber(r, 3), dB = CellNumber(r, 6);
        const double gamma = CellAngle(r, 7);
        // Divides both the misclosure test and the corrections, so it has to be positive; written
        // as !(s > 0), the test below also refuses a NaN.
        const double s = dA + dB;
        // Without a length or a base line there is no figure to turn and no misclosure ratio.
        if (!(s > 0) || (a[0] == b[0] && a[1] == b[1]) || !AllFinite({a[0], a[1], b[0], b[1], dA, dB, gamma})) {
            AddRowMessage(kDegenerateRow, r);
            continue;
        }
        double xl = 0.0, yl = 0.0, xb = 0.0, yb = 0.0;
        // Trial figure: P lies at azimuth 0 from A. The way back from P to A then has azimuth
        // 180°, and B is set off at 180° less the angle at P.
        PolarPoint(a[0], a[1], 0.0, dA, &xl, &yl);
        PolarPoint(xl, yl, kIntersectPi - gamma, dB, &xb, &yb);
        // The turn that brings the trial B onto the true direction from A to B. It depends on
        // directions alone, so an error in the distances remains as a gap at B.
        double theta = AzimuthOf(a[0], a[1], b[0], b[1]) - AzimuthOf(a[0], a[1], xb, yb);
        NormalizeAngle(&theta);
        double x = 0.0, y = 0.0;
        PolarPoint(a[0], a[1], theta, dA, &x, &y);
        // The same two legs again, both turned by theta, so that xb and yb now hold B as the
        // measurements place it.
        PolarPoint(x, y, kIntersectPi - gamma + theta, dB, &xb, &yb);
        const double fx = b[0] - xb, fy = b[1] - yb;
        // The limit is 1 in 2000 of the two distances together: for 300 m and 400 m a gap of up to
        // 0.35 m passes.
        if (std::hypot(fx, fy) / s > 0.0005) {
            // The mark takes the place of x in column 8, and the row gets neither coordinates nor
            // a drawing.
            ToolTable().SetCellText(r, 8, "超限");
            continue;
        }
        // P receives the share of the gap that belongs to the leg from A. A gap of 0.07 m with
        // legs of 300 m and 400 m moves P by 0.07 * 300 / 700 = 0.03 m.
        x += fx * dA / s;
        y += fy * dA / s;
        WriteCoordinate(r, 8, x);
        WriteCoordinate(r, 9, y);
        DrawFixedPoint(r, "边角后方交会", {a, b}, x, y, false);
    }
    return 1;
}
