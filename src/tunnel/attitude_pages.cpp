// The result pages of the portal slopes and circle-fit checks, of a shield attitude row and of
// the segment rings: a table in the whole line's result pane and a drawing in the main drawing
// view, measured against the tunnel's design at each point's station.

#include "alignment/pmzd_view.h"
#include "geometry/circle_ellipse_fit.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A shield's attitude needs at least this many markers in both lists.
constexpr int kLeastMatchedMarkers = 3;
// Jacobi sweeps of the rigid transform's 4 x 4 eigenproblem.
constexpr int kJacobiSweeps = 50;
// Radius of the circle that marks a single point, in the units of the drawing's coordinates.
constexpr double kPointMark = 0.1;

constexpr const char* kAttitudeLayer = "盾构姿态";
constexpr const char* kMarkerLayer = "盾构标志点";
constexpr const char* kRingLayer = "管片中心";
// Holds the circle-fit points and the fitted circles as well as the slope points.
constexpr const char* kSlopeLayer = "仰坡实测点";

using Vector3 = std::array<double, 3>;
using Matrix4 = std::array<std::array<double, 4>, 4>;

// A point's place against the tunnel: its station on the line, its offset from the tunnel centre
// (right positive) and the tunnel centre's elevation there; false off the line or the profile.
struct TunnelPlace {
    // Far below a real station, so that the comparison with -1e9 can tell an unset station without
    // testing for an exact value.
    double station = -1e10;
    double offset = 0.0;
    double centreH = 0.0;
    double azimuth = 0.0;
};

// Goes from the point to its station on the line, then from the station to the tunnel centre. With
// a point 5.2 right of the line and a centre 1.5 right of it, the offset is 3.7. On false, place
// may be partly filled and its values must not be used.
bool PlaceAgainstTunnel(CSuiDao& tunnel, CPmZdView& line, double x, double y, TunnelPlace& place)
{
    double lineOffset = 0.0;
    if (!line.PointToStationOffset(x, y, &place.station, &lineOffset) || place.station < -1e9)
        return false;
    double centreOffset = 0.0, cx = 0.0, cy = 0.0;
    // The result is a set of flags; the centre's level has to be among those found, because the
    // callers compare heights with centreH.
    if (!(tunnel.EvaluateTunnelCentre(place.station, centreOffset, cx, cy, place.centreH, place.azimuth, 1) &
          CSuiDao::CentreLevelFound))
        return false;
    place.offset = lineOffset - centreOffset;
    return true;
}

// The eigenvector of the largest eigenvalue of a symmetric 4 x 4 matrix, by Jacobi rotations.
std::array<double, 4> LargestEigenvector(Matrix4 a)
{
    // Starts as the identity and collects the rotations, so that its columns end up as the
    // eigenvectors belonging to the diagonal of a. They stay orthonormal, which gives the caller a
    // unit quaternion.
    Matrix4 v{};
    for (int i = 0; i < 4; ++i)
        v[i][i] = 1.0;
    for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
        // The sum of squares above the diagonal measures how far the matrix is from diagonal.
        // Looking at one triangle is enough because the rotations keep it symmetric.
        double off = 0.0;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q)
                off += a[p][q] * a[p][q];
        if (off < 1e-30)
            break;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q) {
                // A zero element needs no rotation and would divide by zero in theta.
                if (a[p][q] == 0.0)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                // Takes the smaller of the two possible rotations, at most 45 degrees, which is
                // what makes the sweeps converge. With diagonal elements 2 and 2 and 1 between
                // them, theta is 0, t is 1 and c and s are 0.7071; the diagonal becomes 1 and 3
                // and the element between them 0.
                const double t = std::copysign(1.0, theta) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < 4; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                // Works on the result of the column loop above. The two loops together apply the
                // rotation from both sides; doing one alone would lose the symmetry and the
                // eigenvalues.
                for (int k = 0; k < 4; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                // The eigenvectors take the rotation from one side only, on their columns.
                for (int k = 0; k < 4; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    // The eigenvalues are not sorted, so the largest is looked up. On a tie the first wins: a zero
    // matrix gives (1, 0, 0, 0), which as a quaternion is no rotation.
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (a[i][i] > a[best][best])
            best = i;
    return {v[0][best], v[1][best], v[2][best], v[3][best]};
}

// The rotation and translation (no scale) that carry the from points onto the to points best in
// the least-squares sense, by the unit quaternion of the cross-covariance.
struct RigidTransform {
    // Stored by rows, with from and to as the centroids of the two point sets. Keeping the
    // centroids in place of a single shift lets Apply rotate short differences instead of full
    // coordinates.
    std::array<Vector3, 3> rotation{};
    Vector3 from{};
    Vector3 to{};

    Vector3 Apply(const Vector3& p) const
    {
        // Starts from the target centroid and adds the rotated distance from the source centroid,
        // so the one centroid lands exactly on the other.
        Vector3 out = to;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                out[i] += rotation[i][k] * (p[k] - from[k]);
        return out;
    }
};

// The lists are paired by index and must be equally long. The caller makes sure there are at least
// kLeastMatchedMarkers pairs, since fewer do not fix a rotation in space.
RigidTransform FitRigidTransform(const std::vector<Vector3>& from, const std::vector<Vector3>& to)
{
    RigidTransform t;
    const double n = static_cast<double>(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            t.from[k] += from[i][k] / n;
            t.to[k] += to[i][k] / n;
        }
    // s[a][b] sums source axis a times target axis b, in that order; swapping the two would give
    // the inverse rotation. Taking the centroids off first removes the shift from the problem.
    std::array<Vector3, 3> s{};
    for (size_t i = 0; i < from.size(); ++i)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                s[a][b] += (from[i][a] - t.from[a]) * (to[i][b] - t.to[b]);
    // The symmetric matrix of Horn's quaternion method. The eigenvector of its largest eigenvalue
    // is the rotation with the smallest sum of squared residuals, and a quaternion cannot turn
    // into a mirror image.
    const Matrix4 n4{{{s[0][0] + s[1][1] + s[2][2], s[1][2] - s[2][1], s[2][0] - s[0][2], s[0][1] - s[1][0]},
                      {s[1][2] - s[2][1], s[0][0] - s[1][1] - s[2][2], s[0][1] + s[1][0], s[2][0] + s[0][2]},
                      {s[2][0] - s[0][2], s[0][1] + s[1][0], -s[0][0] + s[1][1] - s[2][2], s[1][2] + s[2][1]},
                      {s[0][1] - s[1][0], s[2][0] + s[0][2], s[1][2] + s[2][1], -s[0][0] - s[1][1] + s[2][2]}}};
    const auto [w, x, y, z] = LargestEigenvector(n4);
    // Needs a unit quaternion. Its sign does not matter, because the terms are products of two
    // components. For w = z = 0.7071 the first column is (0, 1, 0): the x axis turns onto the y
    // axis, 90 degrees about z.
    t.rotation = {{{w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y)},
                   {2 * (x * y + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x)},
                   {2 * (x * z - w * y), 2 * (y * z + w * x), w * w - x * x - y * y + z * z}}};
    return t;
}

Vector3 PointOf(const CSuiDao::CDgZtPt& p)
{
    return {p.x, p.y, p.z};
}

// The nine values of a portal slope's text.
struct PortalSlope {
    // Stays at this value until a text is read; the slope page takes a station above -1e9 as a
    // usable slope.
    double station = -1e10;   // where the portal face starts
    double elevation = 0.0;
    double ratio = 0.0;       // 1:n, signed by the tunnel's end
    bool side[2] = {};        // a left and a right side slope
    double sideOffset[2] = {};
    double sideElevation[2] = {};
    double sideRatio[2] = {};
};

// The text is split at semicolons: station, elevation and ratio of the face, then offset,
// elevation and ratio of the left side and the same three of the right side.
PortalSlope ReadPortalSlope(CPmZdView& line, const CString& text)
{
    CStringArray values;
    SplitString(text, values, ';');
    // Fixes the count at nine, so that a text that ends early, for example without side slopes,
    // can still be read by the indexes below.
    values.SetSize(9);
    PortalSlope slope;
    slope.station = line.ParseStation(values[0]);
    const auto number = [&values](int i) { return TakenNumber(tunnel_input_columns::kSlopeSettings[i], values[i]); };
    slope.elevation = number(1);
    slope.ratio = number(2);
    for (int s = 0; s < 2; ++s) {
        // A side slope exists when its offset is given. In a text whose later values are "-6;48;2"
        // the left side starts at -6 with elevation 48 and ratio 2, and the right side, with
        // values[6] empty, is absent.
        slope.side[s] = !values[3 + 3 * s].IsEmpty();
        slope.sideOffset[s] = number(3 + 3 * s);
        slope.sideElevation[s] = number(4 + 3 * s);
        slope.sideRatio[s] = number(5 + 3 * s);
    }
    return slope;
}

// The designed elevation under a point: beyond a side slope's start it lies on that slope, rising
// away from its start; else on the portal face, rising away from the tunnel.
double PortalDesignElevation(const PortalSlope& slope, double station, double offset, const char*& face)
{
    // With a start at -6, elevation 48 and ratio 2, a point at offset -10 gets 48 + 4 / 2 = 50. A
    // side without a positive ratio is passed over, which also keeps the division valid, and the
    // point counts as lying on the face.
    if (slope.side[0] && offset < slope.sideOffset[0] && slope.sideRatio[0] > 0.0) {
        face = "左边坡";
        return slope.sideElevation[0] + (slope.sideOffset[0] - offset) / slope.sideRatio[0];
    }
    if (slope.side[1] && offset > slope.sideOffset[1] && slope.sideRatio[1] > 0.0) {
        face = "右边坡";
        return slope.sideElevation[1] + (offset - slope.sideOffset[1]) / slope.sideRatio[1];
    }
    face = "仰坡";
    // The ratio's sign tells which way the face rises. From station 100 and elevation 50, ratio
    // 1.5 gives 52 at station 97, and ratio -1.5 gives 52 at station 103. A zero ratio stands for
    // a level face.
    return slope.ratio != 0.0 ? slope.elevation + (slope.station - station) / slope.ratio : slope.elevation;
}

// The named points of a point-list text ("name;X;Y;H" joined by "|").
struct NamedPoint {
    CString name;
    double x;
    double y;
    double h;
};

std::vector<NamedPoint> ReadPointList(const CString& text)
{
    std::vector<NamedPoint> points;
    CStringArray items;
    SplitString(text, items, '|');
    for (int i = 0; i < items.GetSize(); ++i) {
        CString name, x, y, h;
        SplitInto(items[i], ';', {&name, &x, &y, &h});
        // A point without one of its coordinates is left out, though a missing name is accepted.
        // The result can therefore be shorter than the text, or empty.
        if (x.IsEmpty() || y.IsEmpty() || h.IsEmpty())
            continue;
        const auto& kPoint = tunnel_input_columns::kPoint;
        points.push_back({name, TakenNumber(kPoint[1], x), TakenNumber(kPoint[2], y), TakenNumber(kPoint[3], h)});
    }
    return points;
}

// A page starts from cleared panes and a new drawing of its kind; the drawing, null without a view.
CDrawingBuilder* StartResultPage(CPmZdView& line, int kind)
{
    // Done before a page checks its data, so that a page that stops on a fault does not leave an
    // earlier result on view.
    line.ActivateTable("", "");
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(kind);
    return drawing;
}

} // namespace

// The row argument is not used: the page covers the whole slope table and the whole circle-fit
// table. Faults in the data go to the table pane as text in place of the result.
void CSuiDao::ShowSlopeAndFitPage(int)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return;
    CDrawingBuilder* drawing = StartResultPage(*line, 10);
    // The line's data is checked first. The offset and lift tables are checked here only if their
    // flags do not say that this is already done.
    if (!line->CheckAllData() || (!m_bOffsetTableChecked && !CheckOffsetTable()) ||
        (!m_bLiftTableChecked && !CheckLiftTable())) {
        line->ActivateTable("", "全线测设或隧道中线偏移、升降数据有误，无法计算。");
        return;
    }
    using namespace tunnel_input_columns;
    // The texts are tested before a table is made, so that the loops below can take their numbers
    // without handling faults. The circle fits are looked at once the slope rows have passed.
    CString untaken = FirstUntakenRowFault<CSdYp>(m_arYp, kSlopePoints, "隧道仰坡数据", "点号",
                                                  [](const CSdYp& point) { return point.m_strName; });
    if (untaken.IsEmpty())
        untaken = FirstUntakenRowFault<CSdFit>(m_arFit, kCircleFits, "隧道圆心拟合数据", "备注",
                                               [](const CSdFit& check) { return check.m_strRemark; });
    if (!untaken.IsEmpty()) {
        line->ActivateTable("", untaken);
        return;
    }
    // The slope rows, then three rows per circle-fit check.
    const int rows = m_arYp.GetSize() + 3 * m_arFit.GetSize();
    if (rows == 0 || !line->CreateTable(rows, 8, "隧道仰坡与圆心拟合检测表", TRUE)) {
        line->ActivateTable("", "无仰坡或圆心拟合检测数据。");
        return;
    }
    const char* const headings[][2] = {{"点号/部位", ""}, {"桩号/项目", ""}, {"偏距", "(m)"},  {"实测高程/高差", "(m)"},
                                       {"设计高程/半径", "(m)"}, {"差值/X", "(m)"}, {"坡面/Y", ""}, {"H", "(m)"}};
    for (int c = 0; c < 8; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    const int d = line->m_nDistanceDecimals, e = line->m_nElevationDecimals, xy = line->m_nCoordDecimals;
    int row = 1;
    // Declared outside the loop because the slope carries over to the following rows. When only
    // the first of three points has a slope text, all three are measured against it.
    PortalSlope slope;
    bool haveSlope = false;
    for (const CSdYp& point : m_arYp) {
        const int r = row++;
        const double x = TakenNumber(kPoint[1], point.m_strX), y = TakenNumber(kPoint[2], point.m_strY);
        line->SetCellText(r, 1, point.m_strName);
        // An empty slope text is the row above's slope.
        if (!point.m_strSlopeData.IsEmpty()) {
            slope = ReadPortalSlope(*line, point.m_strSlopeData);
            // A text whose station cannot be read switches the slope off, also for the empty rows
            // after it, so that they do not fall back on an older slope.
            haveSlope = slope.station > -1e9;
        }
        TunnelPlace place;
        if (!haveSlope || !PlaceAgainstTunnel(*this, *line, x, y, place)) {
            line->SetCellText(r, 2, haveSlope ? "无法求得桩号" : "无仰坡设置");
            continue;
        }
        const double measured = TakenNumber(kPoint[3], point.m_strH);
        const char* face = "";
        // The slope gets the place's offset plus GetOffset at that station, not the offset from
        // the tunnel centre alone. Column 3 shows the same sum, so the table can be compared with
        // the side offsets in the slope text.
        const double design = PortalDesignElevation(slope, place.station, place.offset + GetOffset(place.station), face);
        line->SetCellText(r, 2, line->FormatStation(place.station));
        line->SetCellDouble(r, 3, place.offset + GetOffset(place.station), d);
        line->SetCellDouble(r, 4, measured, e);
        line->SetCellDouble(r, 5, design, e);
        line->SetCellDouble(r, 6, measured - design, e);
        line->SetCellText(r, 7, face);
        if (drawing)
            drawing->AddCircle(kSlopeLayer, x, y, kPointMark);
    }
    for (const CSdFit& check : m_arFit) {
        const int r = row;
        // Moves on before the steps that can give up with continue, so a failed check still keeps
        // its three rows and the next one starts in the right place.
        row += 3;
        line->SetCellText(r, 1, check.m_strRemark);
        line->SetCellJoined(r + 1, 1, TRUE);
        line->SetCellJoined(r + 2, 1, TRUE);
        line->SetCellText(r, 2, "设计圆心");
        line->SetCellText(r + 1, 2, "拟合圆心");
        line->SetCellText(r + 2, 2, "差值");
        // The points in the plane of their mean station.
        const std::vector<NamedPoint> points = ReadPointList(check.m_strMeasured);
        double stationSum = 0.0;
        int placed = 0;
        for (const NamedPoint& p : points) {
            TunnelPlace place;
            // Points without a station do not enter the mean. Stations 100.0, 100.1 and 100.2 give
            // a plane at 100.1.
            if (PlaceAgainstTunnel(*this, *line, p.x, p.y, place)) {
                stationSum += place.station;
                ++placed;
            }
        }
        double offset = 0.0, cx = 0.0, cy = 0.0, ch = 0.0, azimuth = 0.0;
        // The test for no placed point comes first because the mean would otherwise divide by
        // zero.
        if (placed == 0 ||
            !(EvaluateTunnelCentre(stationSum / placed, offset, cx, cy, ch, azimuth, 1) & CentreLevelFound)) {
            line->SetCellText(r + 1, 3, "实测点无法求得桩号");
            continue;
        }
        const double station = stationSum / placed;
        // The lift is added only if the check asks for it; the shield and ring pages add it
        // without such a choice.
        const double lift = check.m_strWithLift == "是" ? GetLift(station) : 0.0;
        std::vector<double> offsets, heights;
        for (const NamedPoint& p : points) {
            double direction = 0.0, distance = 0.0;
            InverseAzimuth(cx, cy, p.x, p.y, &direction, &distance);
            // The sine keeps the part across the tunnel, right positive, and drops the part along
            // it, which projects the point onto the plane. With azimuth 0, a point 3 ahead and 4
            // to the right has distance 5 and across 5 * 0.8 = 4.
            const double across = distance * std::sin(direction - azimuth);
            offsets.push_back(across);
            heights.push_back(p.h - ch);
        }
        // Centre offset, centre height against the tunnel centre, and radius: the same order as
        // fitted below, so the two can be subtracted item by item.
        const double design[] = {TakenNumber(kCircleFits[0].column, check.m_strCentreOffset),
                                 TakenNumber(kCircleFits[1].column, check.m_strCentreHeightDiff) + lift,
                                 TakenNumber(kCircleFits[3].column, check.m_strRadius)};
        // Turns a place in the plane back into X, Y and H, the reverse of the projection above.
        // The right side lies at the azimuth plus 90 degrees, and a negative across goes left.
        const auto place = [&](double across, double up, int at) {
            double x = 0.0, y = 0.0, h = 0.0;
            PolarPoint(cx, cy, azimuth + std::numbers::pi / 2.0, across, &x, &y);
            h = ch + up;
            line->SetCellDouble(at, 6, x, xy);
            line->SetCellDouble(at, 7, y, xy);
            line->SetCellDouble(at, 8, h, e);
        };
        for (int c = 0; c < 3; ++c)
            line->SetCellDouble(r, 3 + c, design[c], d);
        // Written before the fit, so the design values remain in the table when the fit fails.
        place(design[0], design[1], r);
        CFittedCircle circle;
        if (!FitCircle(offsets, heights, circle)) {
            line->SetCellText(r + 1, 3, "有效实测点不足3个");
            continue;
        }
        const double fitted[] = {circle.cx, circle.cy, circle.radius};
        for (int c = 0; c < 3; ++c) {
            line->SetCellDouble(r + 1, 3 + c, fitted[c], d);
            // Fitted minus design: a positive value means the centre lies too far right or too
            // high, or the radius is too large. A fitted radius of 5.512 against 5.500 shows
            // 0.012.
            line->SetCellDouble(r + 2, 3 + c, fitted[c] - design[c], d);
        }
        place(circle.cx, circle.cy, r + 1);
        if (drawing) {
            // The section is drawn with height as the first coordinate and offset as the second.
            // The shift by row number keeps the sections apart: checks in rows 1, 4 and 7 are
            // moved by 0, 3 and 6 spacings.
            for (size_t i = 0; i < offsets.size(); ++i)
                drawing->AddCircle(kSlopeLayer, heights[i], offsets[i] + (r - 1) * m_dDrawingSpacing, kPointMark);
            drawing->AddCircle(kSlopeLayer, circle.cy, circle.cx + (r - 1) * m_dDrawingSpacing, circle.radius);
        }
    }
}

// Finds where the head and tail of the shield are now, although they are not observed themselves.
// The markers seen in both lists give the movement from the initial attitude to the present one,
// and that movement carries the initial head and tail along.
void CSuiDao::ShowShieldAttitudePage(int row)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return;
    CDrawingBuilder* drawing = StartResultPage(*line, 12);
    if (row < 0 || row >= m_arDgZtKzh.GetSize()) {
        line->ActivateTable("", "请在数据窗口选中需计算的一行数据");
        return;
    }
    if (!CheckShieldMarkers(-1, 0))
        return;
    const CDgZtKzh& control = m_arDgZtKzh[row];
    CArray<CDgZtPt> initial, observed;
    // Holds the first fault met. The later steps run only while it is empty, so the message names
    // the cause and not its consequences.
    CString fault;
    if (const CString untaken = UntakenTextFaults<CDgZtKzh>(control, tunnel_input_columns::kShieldAttitudes);
        !untaken.IsEmpty())
        fault = RowFaultHead("隧道盾构姿态控制数据", row + 1, "名称", control.m_strName) + "\n" + untaken;
    if (fault.IsEmpty())
        fault = FindShieldInitialAttitude(control.m_strInitialAttitude, initial);
    if (fault.IsEmpty())
        fault = ParseShieldAttitude(control.m_strAttitudeData, observed);
    std::vector<Vector3> from, to;
    // Entries 0 and 1 of the initial list are the head and the tail, so the markers start at 2.
    // Matching goes by name: the two lists may differ in order, and a marker found in one of them
    // only is left out.
    for (int i = 2; fault.IsEmpty() && i < initial.GetSize(); ++i)
        for (const CDgZtPt& seen : observed)
            if (seen.m_strName == initial[i].m_strName) {
                from.push_back(PointOf(initial[i]));
                to.push_back(PointOf(seen));
            }
    // This also protects the use of initial[0] and initial[1] below: three matches mean that the
    // initial list has at least five entries.
    if (fault.IsEmpty() && static_cast<int>(from.size()) < kLeastMatchedMarkers)
        fault = "实时姿态数据中与初始姿态同名的标志点不足3个。";
    if (!fault.IsEmpty()) {
        line->ActivateTable("", fault);
        return;
    }
    const RigidTransform transform = FitRigidTransform(from, to);
    double squares = 0.0;
    for (size_t i = 0; i < from.size(); ++i) {
        const Vector3 moved = transform.Apply(from[i]);
        for (int k = 0; k < 3; ++k)
            squares += (moved[k] - to[i][k]) * (moved[k] - to[i][k]);
    }
    // Divides by the number of markers, not of coordinates, so it is the root mean square distance
    // in space. Three markers each 0.003 off give 0.003.
    const double rms = std::sqrt(squares / static_cast<double>(from.size()));
    const Vector3 ends[2] = {transform.Apply(PointOf(initial[0])), transform.Apply(PointOf(initial[1]))};

    if (!line->CreateTable(3, 7, control.m_strName + "盾构姿态计算表", TRUE))
        return;
    const char* const headings[][2] = {{"位置", ""}, {"X", "(m)"}, {"Y", "(m)"}, {"H", "(m)"},
                                       {"桩号", ""}, {"水平偏差", "(m)"}, {"竖向偏差", "(m)"}};
    for (int c = 0; c < 7; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    const double centreOffset = TakenNumber(tunnel_input_columns::kCentreOffset, control.m_strCentreOffset);
    const double centreHeight = TakenNumber(tunnel_input_columns::kCentreHeight, control.m_strCentreHeightDiff);
    const char* const names[2] = {"盾首", "盾尾"};
    for (int k = 0; k < 2; ++k) {
        const int r = k + 1;
        line->SetCellText(r, 1, names[k]);
        line->SetCellDouble(r, 2, ends[k][0], line->m_nCoordDecimals);
        line->SetCellDouble(r, 3, ends[k][1], line->m_nCoordDecimals);
        line->SetCellDouble(r, 4, ends[k][2], line->m_nElevationDecimals);
        TunnelPlace place;
        // An end that cannot be placed keeps its coordinates in the table, and the other end is
        // still worked out.
        if (!PlaceAgainstTunnel(*this, *line, ends[k][0], ends[k][1], place)) {
            line->SetCellText(r, 5, "无法求得桩号");
            continue;
        }
        line->SetCellText(r, 5, line->FormatStation(place.station));
        // Positive to the right of the designed centre: an offset of 1.535 against a designed
        // 1.500 gives 0.035.
        line->SetCellDouble(r, 6, place.offset - centreOffset, line->m_nDistanceDecimals);
        // The designed height is the tunnel centre plus the row's height difference plus the lift.
        // An end at 20.04 against 18.0 + 1.5 + 0.5 is 0.04 too high.
        line->SetCellDouble(r, 7, ends[k][2] - (place.centreH + centreHeight + GetLift(place.station)),
                            line->m_nHeightDiffDecimals);
    }
    // Pitch up the shield from tail to head, yaw against the route there.
    const double dx = ends[0][0] - ends[1][0], dy = ends[0][1] - ends[1][1], dz = ends[0][2] - ends[1][2];
    // Positive when the head is higher than the tail: a rise of 0.08 over 8 in plan gives about
    // 0.01 radians.
    const double pitch = std::atan2(dz, std::hypot(dx, dy));
    double heading = 0.0, length = 0.0;
    InverseAzimuth(ends[1][0], ends[1][1], ends[0][0], ends[0][1], &heading, &length);
    TunnelPlace head;
    // If the head has no station there is no route direction to compare with and the yaw is shown
    // as 0; the station cell of the first row then says why.
    const double yaw = PlaceAgainstTunnel(*this, *line, ends[0][0], ends[0][1], head)
                           ? AngleDifference(head.azimuth, heading, 0)
                           : 0.0;
    // The last row holds pairs of label and value and does not follow the column headings.
    line->SetCellText(3, 1, "姿态");
    line->SetCellText(3, 2, "俯仰角");
    line->SetCellAngle(3, 3, pitch, line->m_nAngleDecimals, TRUE);
    line->SetCellText(3, 4, "偏航角");
    line->SetCellAngle(3, 5, yaw, line->m_nAngleDecimals, TRUE);
    line->SetCellText(3, 6, "标志点中误差");
    line->SetCellDouble(3, 7, rms, line->m_nDistanceDecimals);
    if (drawing) {
        // The axis runs from tail to head in plan. The markers are drawn where they were observed,
        // not where the transform puts them.
        drawing->AddLine(kAttitudeLayer, ends[1][0], ends[1][1], ends[0][0], ends[0][1]);
        for (const Vector3& marker : to)
            drawing->AddCircle(kMarkerLayer, marker[0], marker[1], kPointMark);
    }
}

// Compares the measured centre of each ring with the design. An empty table leaves the cleared
// page without a message.
void CSuiDao::ShowSegmentAttitudePage()
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return;
    CDrawingBuilder* drawing = StartResultPage(*line, 10);
    if (m_arGpZtKzh.IsEmpty())
        return;
    if (const CString untaken = FirstUntakenRowFault<CGpZtKzh>(m_arGpZtKzh, tunnel_input_columns::kSegmentRings,
                                                              "隧道管片姿态控制数据", "环号",
                                                              [](const CGpZtKzh& ring) { return ring.m_strRing; });
        !untaken.IsEmpty()) {
        line->ActivateTable("", untaken);
        return;
    }
    if (!line->CreateTable(m_arGpZtKzh.GetSize(), 7, "管片姿态计算表", TRUE))
        return;
    const char* const headings[][2] = {{"环号", ""},  {"桩号", ""},        {"中心X", "(m)"},  {"中心Y", "(m)"},
                                       {"中心H", "(m)"}, {"水平偏差", "(m)"}, {"竖向偏差", "(m)"}};
    for (int c = 0; c < 7; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    // The numbers name the columns for ring, station, X, Y and H set up just above, so a change in
    // the column order has to be repeated here.
    line->SetPointColumns(1, 2, 3, 4, 5, 0, 0, 0, 0);
    for (int i = 0; i < m_arGpZtKzh.GetSize(); ++i) {
        const CGpZtKzh& ring = m_arGpZtKzh[i];
        const int r = i + 1;
        // One index selects both the column's definition and, through a pointer to member, the
        // ring's text. Below, 1 and 2 are the designed offset and height difference, 3 the staff
        // height and 4 to 6 the measured point.
        const auto number = [&ring](int c) {
            const auto& kRing = tunnel_input_columns::kSegmentRings[c];
            return TakenNumber(kRing.column, ring.*kRing.text);
        };
        const double x = number(4), y = number(5);
        // The staff stands on the ring's centre line: its foot lies the staff's height below the
        // measured point.
        const double h = number(6) - number(3);
        line->SetCellText(r, 1, ring.m_strRing);
        line->SetCellDouble(r, 3, x, line->m_nCoordDecimals);
        line->SetCellDouble(r, 4, y, line->m_nCoordDecimals);
        line->SetCellDouble(r, 5, h, line->m_nElevationDecimals);
        TunnelPlace place;
        // X, Y and H are already in the row at this point, so a ring off the line still shows its
        // centre but has no deviations and no mark in the drawing.
        if (!PlaceAgainstTunnel(*this, *line, x, y, place)) {
            line->SetCellText(r, 2, "无法求得桩号");
            continue;
        }
        line->SetCellText(r, 2, line->FormatStation(place.station));
        line->SetCellDouble(r, 6, place.offset - number(1), line->m_nDistanceDecimals);
        // Uses h, the height with the staff taken off. A point measured at 25.300 with a staff of
        // 1.200 gives 24.100, and against a designed 24.080 the ring is 0.020 too high.
        line->SetCellDouble(r, 7, h - (place.centreH + number(2) + GetLift(place.station)),
                            line->m_nHeightDiffDecimals);
        if (drawing)
            drawing->AddCircle(kRingLayer, x, y, kPointMark);
    }
}
