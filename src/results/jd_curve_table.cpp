// The line, curve and deflection-angle table: one block per intersection point with its curve's
// elements, the stations (and in the fullest layout the coordinates) of the curve's main points,
// and the leg to the next point.

#include "alignment/jd_row.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "results/result_columns.h"

#include <cmath>

namespace {

using PlanElement = CPmZdView::CPmElement;

// Builds the table in two steps for each intersection point: Describe gathers the stored point and
// the plan elements it refers to into a JdBlock, and one of three writers lays that block out in
// one, two or three table rows. Whether a main point or element exists is settled in Describe, and
// where it stands is settled in the writer. ShowJdCurveTable has the plan computed first, because
// a block points into the element array, then creates the table, sets its headings and fills it
// point by point.
const char kTitle[] = "直线、曲线及转角表";

// The position in this list is the column number used in WriteOneRow, counted from 1, and the 19
// entries match the count given to CreateTable. The first number is how many columns stand under a
// group heading: 曲线要素 has 6, columns 6 to 11, and the five after it leave their first text empty.
const CResultColumn kOneRowColumns[] = {
    {"交点名", "", 1, 4},       {"交点", "桩号", 1, 4},       {"交点坐标", "X(m)", 2, 4},
    {"", "Y(m)", 1, 4},         {"转角", kAngleUnitLabel, 1, 4},   {"曲线要素", "前缓长", 6, 4},
    {"", "圆半径", 1, 4},       {"", "后缓长", 1, 4},          {"", "前切线长", 1, 4},
    {"", "后切线长", 1, 4},     {"", "全长", 1, 4},            {"曲线主点桩号", "ZH", 5, 4},
    {"", "HY或ZY", 1, 4},       {"", "QZ或HH", 1, 4},          {"", "YH或YZ", 1, 4},
    {"", "HZ", 1, 4},           {"交点间距", "(m)", 1, 4},     {"直线段长", "(m)", 1, 4},
    {"方位角", kAngleUnitLabel, 1, 4},
};

// The two texts of a column name the values of the upper and lower row of a block, so they must
// follow WriteTwoRows: column 4 holds the front tangent length on row r and the back one on row r
// + 1.
const CResultColumn kTwoRowColumns[] = {
    {"交点名", "", 1, 4},         {"交点桩号", "转角", 1, 4}, {"坐标X(m)", "坐标Y(m)", 1, 4},
    {"前切线长", "后切线长", 1, 4}, {"前缓长", "后缓长", 1, 4}, {"圆半径", "曲线全长", 1, 4},
    {"ZH", "HY或ZY", 1, 4},       {"QZ或HH", "YH或YZ", 1, 4}, {"HZ", "", 1, 4},
    {"交点间距", "方位角", 1, 4},
};

// Gives the first two heading lines of the 14 columns; kThreeRowGroupLines adds two more below
// them. The order must agree with the column numbers in WriteThreeRows.
const CResultColumn kThreeRowColumns[] = {
    {"交点", " ", 2, 4},            {"", "桩号", 1, 4},           {"转角", kAngleUnitLabel, 1, 4},
    {"曲线要素", "R1", 5, 4},        {"", "Ls1", 1, 4},            {"", "A1", 1, 4},
    {"", "T1", 1, 4},               {"", "曲线全长", 1, 4},        {"曲线主点位置", "ZH桩号", 5, 4},
    {"", "HY或ZY桩号", 1, 4},        {"", "QZ或HH桩号", 1, 4},      {"", "YH或YZ桩号", 1, 4},
    {"", "HZ桩号", 1, 4},            {"交点间距", "直线段长", 1, 4},
};
// One pair for each of the 14 columns, with column c at index c - 1. Column 4 thus reads 曲线要素, R1,
// Ry, R2, and the last three name what the rows r, r + 1 and r + 2 of a block hold there.
const char* const kThreeRowGroupLines[][2] = {
    {"名称", ""},    {"坐标X", "坐标Y"}, {"(左-右+)", ""}, {"Ry", "R2"},       {"Ly", "Ls2"},
    {"", "A2"},      {"", "T2"},        {"", "外距"},     {"坐标X", "坐标Y"}, {"坐标X", "坐标Y"},
    {"坐标X", "坐标Y"}, {"坐标X", "坐标Y"}, {"坐标X", "坐标Y"}, {"方位角", ""},
};

// A main point of a curve: its station (unset below -1e9) and its point.
struct MainPoint {
    // The default lies below the limit of IsSet, so a point that was never set is told apart from
    // one at station 0 or at an ordinary negative station.
    double station = -1e10;
    double x = 0.0;
    double y = 0.0;

    bool IsSet() const { return station > -1e9; }
    void Set(double atStation, double atX, double atY)
    {
        station = atStation;
        x = atX;
        y = atY;
    }
    void AtStart(const PlanElement& e) { Set(e.m_dStartMileage, e.m_dStartX, e.m_dStartY); }
};

// What the block of one intersection point shows, whatever the layout.
struct JdBlock {
    bool inner = false;          // neither the start nor the end point: has a deflection
    bool hasNext = false;        // the leg to the next point
    // Points into the view's element array, as front, arc and back do, so a block must not outlive
    // a change of that array. Null when the stored index names no element.
    const PlanElement* straight = nullptr;  // the straight of that leg
    bool curve = false;          // station written and T1 > 0
    CString units;               // "2k+1单元" of a curve of k > 1 arcs
    // Null for a curve without this element; the writers test it to decide whether the spiral's
    // cells are filled.
    const PlanElement* front = nullptr;
    const PlanElement* arc = nullptr;        // the curve's one arc
    const PlanElement* back = nullptr;
    // Each may stay unset on its own: a lone arc without spirals sets hy, qz and yh but neither zh
    // nor hz.
    MainPoint zh, hy, qz, yh, hz;
    double external = -1.0;      // negative: not shown
};

// Writes into the view it was given and keeps nothing between points. The private helpers for the
// deflection and the leg test the block themselves, so the writers can call them for a first, last
// or curveless point and the cell just stays empty.
class CJdCurveTableWriter {
public:
    explicit CJdCurveTableWriter(CPmZdView& view) : v(view) {}

    JdBlock Describe(int i) const;
    void WriteOneRow(int i, const JdBlock& b);
    void WriteTwoRows(int i, const JdBlock& b);
    void WriteThreeRows(int i, const JdBlock& b);

private:
    // Turns an index outside the array into null, which lets Describe ask for the element after
    // the last one or follow an unset negative index.
    const PlanElement* ElementAt(int index) const
    {
        return index >= 0 && index < v.m_arrPmElement.GetSize() ? &v.m_arrPmElement[index]
                                                                 : nullptr;
    }
    void Length(int row, int col, double value)
    {
        v.SetCellDouble(row, col, value, v.m_nDistanceDecimals);
    }
    void Coordinate(int row, int col, double value)
    {
        v.SetCellDouble(row, col, value, v.m_nCoordDecimals);
    }
    void Station(int row, int col, const MainPoint& p)
    {
        // Without this test the placeholder station of an unset point would be formatted and shown
        // as a real one.
        if (p.IsSet())
            v.SetCellText(row, col, v.FormatStation(p.station, 1, -100));
    }
    void Deflection(int row, int col, const CPmZdView::CJd& jd, const JdBlock& b)
    {
        if (b.inner)
            v.SetCellAngle(row, col, jd.m_dDeflection, v.m_nAngleDecimals, TRUE);
    }
    void Azimuth(int row, int col, const CPmZdView::CJd& jd, const JdBlock& b)
    {
        // The azimuth and length of a leg are stored with the point the leg starts from, so the
        // last point has none to show.
        if (b.hasNext)
            v.SetCellAngle(row, col, jd.m_dLegAzimuth, v.m_nAngleDecimals);
    }
    void Distance(int row, int col, const CPmZdView::CJd& jd, const JdBlock& b)
    {
        if (b.hasNext)
            Length(row, col, jd.m_dLegLength);
    }
    void StraightLength(int row, int col, const JdBlock& b)
    {
        if (b.straight)
            Length(row, col, b.straight->m_dLength);
    }
    // The point's station, or "双交点"; FALSE when the block ends there.
    BOOL StationOrDoubleJd(int stationRow, int stationCol, int markRow, int markCol,
                           const CPmZdView::CJd& jd, const JdBlock& b)
    {
        // A double point shows the mark instead of a station, and the writers stop there, before
        // the curve's elements.
        if (jd.m_nDoubleJd) {
            v.SetCellText(markRow, markCol, "双交点");
            return FALSE;
        }
        v.SetCellText(stationRow, stationCol, v.FormatStation(jd.m_dStation, 1, -100));
        // A point without a curve, such as an end point, still gets its station but ends the block
        // here.
        return b.curve;
    }

    CPmZdView& v;
};

// Expects a valid index. The leg's straight is looked up before the test for a curve, since a leg
// exists with or without one; a point without a curve returns with its main points unset.
JdBlock CJdCurveTableWriter::Describe(int i) const
{
    const CPmZdView::CJd& jd = v.m_arrJd[i];
    const int n = v.m_arrJd.GetSize();
    JdBlock b;
    // With 4 points, 1 and 2 are inner and 3 has no next; a single point is neither inner nor
    // followed by a leg.
    b.inner = i > 0 && i < n - 1;
    b.hasNext = i < n - 1;
    // The straight is recorded with the point at its far end, hence i + 1, unlike the leg's length
    // and azimuth.
    if (b.hasNext)
        b.straight = ElementAt(v.m_arrJd[i + 1].m_nStraightElement);
    b.curve = !jd.m_nDoubleJd && jd.m_dT1 > 0.0;
    if (!b.curve)
        return b;
    // Two arcs give 2 * 2 + 1 = 5, shown as "5单元". The writers show this text in place of a
    // radius, and a non-empty text is their sign that there is no single one.
    if (jd.m_nArcCount > 1)
        b.units = FormatInt(2 * jd.m_nArcCount + 1) + "单元";
    b.front = ElementAt(jd.m_nFirstSpiralElement);
    // With several arcs this stays null, which also leaves the middle point and the external
    // distance out.
    if (jd.m_nArcCount == 1)
        b.arc = ElementAt(jd.m_nArcElement);
    b.back = ElementAt(jd.m_nLastSpiralElement);
    const PlanElement* front = b.front;
    const PlanElement* arc = b.arc;
    const PlanElement* back = b.back;

    // A curve of several arcs without a front spiral leaves HY or ZY unset: no one point is it.
    if (front) {
        // A front spiral gives both its ends, the second from its start station plus its length.
        b.zh.AtStart(*front);
        b.hy.Set(front->m_dStartMileage + front->m_dLength, front->m_dEndX, front->m_dEndY);
    }
    if (arc) {
        // Replaces the point taken from the spiral's end, and is the only source when there is no
        // front spiral.
        b.hy.AtStart(*arc);
        const double half = arc->m_dLength / 2.0;
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
        // The middle is found by going half the arc's length from its start: an arc from station
        // 1000 with length 80 has it at 1040.
        PointOnArc(arc->m_dStartX, arc->m_dStartY, arc->m_dStartAzimuth, arc->m_dStartRadius, half,
                   arc->m_nTurn, &x, &y, &azimuth);
        b.qz.Set(arc->m_dStartMileage + half, x, y);
        // The end is taken from the start of the following element, so the table shows the point
        // where the chain goes on. The arc's own end serves when it is the last element.
        const PlanElement* after = ElementAt(jd.m_nArcElement + 1);
        b.yh.Set(arc->m_dStartMileage + arc->m_dLength, after ? after->m_dStartX : arc->m_dEndX,
                 after ? after->m_dStartY : arc->m_dEndY);
    } else if (front && back && jd.m_nLastSpiralElement == jd.m_nFirstSpiralElement + 1) {
        // Two spirals that follow each other directly, such as elements 4 and 5, meet without an
        // arc, and the meeting point goes into the column headed QZ或HH. The cells before and after
        // it are filled too, from the front spiral's end and the back spiral's start.
        b.qz.AtStart(*back);
    }
    if (back) {
        // Must come after the arc's part, because the start of the back spiral takes precedence
        // over the arc's end.
        b.yh.AtStart(*back);
        const PlanElement* after = ElementAt(jd.m_nLastSpiralElement + 1);
        b.hz.Set(back->m_dStartMileage + back->m_dLength, after ? after->m_dStartX : back->m_dEndX,
                 after ? after->m_dStartY : back->m_dEndY);
    }
    // Shown only for equal spiral lengths, two zeros included: with unequal ones the curve is not
    // symmetrical about the bisector, and the arc's middle need not lie on it.
    if (arc && std::fabs(jd.m_dLs1 - jd.m_dLs2) < 1e-5)
        b.external = PointDistance(jd.m_dX, jd.m_dY, b.qz.x, b.qz.y);
    return b;
}

// The values of the point and its leg are written before the early return, so a double point or
// one without a curve still shows them.
void CJdCurveTableWriter::WriteOneRow(int i, const JdBlock& b)
{
    const CPmZdView::CJd& jd = v.m_arrJd[i];
    const int r = i + 1;
    v.SetCellText(r, 1, jd.m_strName);
    // The coordinates are shown as their stored texts, not rounded to the view's coordinate
    // decimals.
    v.SetCellText(r, 3, jd.m_strX);
    v.SetCellText(r, 4, jd.m_strY);
    Deflection(r, 5, jd, b);
    Distance(r, 17, jd, b);
    StraightLength(r, 18, b);
    Azimuth(r, 19, jd, b);
    if (!StationOrDoubleJd(r, 2, r, 2, jd, b))
        return;
    if (b.front)
        Length(r, 6, jd.m_dLs1);
    if (!b.units.IsEmpty())
        v.SetCellText(r, 7, b.units);
    else if (jd.m_dFirstRadius > 0.0)
        Length(r, 7, jd.m_dFirstRadius);
    if (b.back)
        Length(r, 8, jd.m_dLs2);
    Length(r, 9, jd.m_dT1);
    Length(r, 10, jd.m_dT2);
    Length(r, 11, jd.m_dSpecialLength);
    Station(r, 12, b.zh);
    Station(r, 13, b.hy);
    Station(r, 14, b.qz);
    Station(r, 15, b.yh);
    Station(r, 16, b.hz);
}

void CJdCurveTableWriter::WriteTwoRows(int i, const JdBlock& b)
{
    const CPmZdView::CJd& jd = v.m_arrJd[i];
    // Point 0 takes rows 1 and 2, point 2 takes rows 5 and 6.
    const int r = 2 * i + 1;
    for (int c = 1; c <= 10; ++c)
        v.SetCellJoined(r + 1, c, TRUE);
    v.SetCellText(r, 1, jd.m_strName);
    Deflection(r + 1, 2, jd, b);
    v.SetCellText(r, 3, jd.m_strX);
    v.SetCellText(r + 1, 3, jd.m_strY);
    Distance(r, 10, jd, b);
    Azimuth(r + 1, 10, jd, b);
    // The station belongs in the upper row, but the double mark goes below the name, into the cell
    // that otherwise takes the unit text.
    if (!StationOrDoubleJd(r, 2, r + 1, 1, jd, b))
        return;
    v.SetCellText(r + 1, 1, b.units);
    Length(r, 4, jd.m_dT1);
    Length(r + 1, 4, jd.m_dT2);
    if (b.front)
        Length(r, 5, jd.m_dLs1);
    if (b.back)
        Length(r + 1, 5, jd.m_dLs2);
    if (b.units.IsEmpty() && jd.m_dFirstRadius > 0.0)
        Length(r, 6, jd.m_dFirstRadius);
    Length(r + 1, 6, jd.m_dSpecialLength);
    Station(r, 7, b.zh);
    Station(r + 1, 7, b.hy);
    Station(r, 8, b.qz);
    Station(r + 1, 8, b.yh);
    Station(r, 9, b.hz);
}

// In columns 4 to 6 the three rows stand for the front spiral, the arc and the back spiral, so a
// missing element leaves its own row empty there and moves nothing up.
void CJdCurveTableWriter::WriteThreeRows(int i, const JdBlock& b)
{
    const CPmZdView::CJd& jd = v.m_arrJd[i];
    // Point 2 starts at 3 * 2 + 1 = 7 and takes rows 7 to 9.
    const int r = 3 * i + 1;
    for (int c = 1; c <= 14; ++c) {
        v.SetCellJoined(r + 1, c, TRUE);
        v.SetCellJoined(r + 2, c, TRUE);
    }
    v.SetCellText(r, 1, jd.m_strName);
    v.SetCellText(r + 1, 2, jd.m_strX);
    v.SetCellText(r + 2, 2, jd.m_strY);
    Deflection(r + 1, 3, jd, b);
    Distance(r, 14, jd, b);
    StraightLength(r + 1, 14, b);
    Azimuth(r + 2, 14, jd, b);
    if (!StationOrDoubleJd(r, 2, r + 1, 1, jd, b))
        return;
    v.SetCellText(r + 1, 1, b.units);
    // A spiral from or to a straight has no outer radius to show.
    if (b.front && jd.m_dLs1 > 0.0 && CPmZdView::IsUsableRadius(jd.m_dRs1))
        Length(r, 4, jd.m_dRs1);
    if (b.units.IsEmpty() && jd.m_dFirstRadius > 0.0)
        Length(r + 1, 4, jd.m_dFirstRadius);
    if (b.back && jd.m_dLs2 > 0.0 && CPmZdView::IsUsableRadius(jd.m_dRe2))
        Length(r + 2, 4, jd.m_dRe2);
    // Here the spiral's length comes from the element itself, while the other two layouts show the
    // length stored with the point.
    if (b.front) {
        Length(r, 5, b.front->m_dLength);
        Length(r, 6, b.front->m_dA);
    }
    if (b.arc)
        Length(r + 1, 5, b.arc->m_dLength);
    if (b.back) {
        Length(r + 2, 5, b.back->m_dLength);
        Length(r + 2, 6, b.back->m_dA);
    }
    Length(r, 7, jd.m_dT1);
    Length(r + 2, 7, jd.m_dT2);
    Length(r, 8, jd.m_dSpecialLength);
    if (b.external >= 0.0)
        Length(r + 2, 8, b.external);
    // The order is that of the headings of columns 9 to 13, so k = 2, the middle point, lands in
    // column 11.
    const MainPoint* points[] = {&b.zh, &b.hy, &b.qz, &b.yh, &b.hz};
    for (int k = 0; k < 5; ++k) {
        const MainPoint& p = *points[k];
        // Coordinate has no test of its own, so an unset point must be skipped here or it would
        // show coordinates of 0.
        if (!p.IsSet())
            continue;
        Station(r, 9 + k, p);
        Coordinate(r + 1, 9 + k, p.x);
        Coordinate(r + 2, 9 + k, p.y);
    }
}

} // namespace

BOOL CPmZdView::ShowJdCurveTable()
{
    // Plan data of any other type is answered with a message in place of the table.
    if (m_nPlanDataType != 0) {
        ActivateTable("", "只有交点法计算才有“直线、曲线及转角表”，线元法请使用“线元一览表”");
        return FALSE;
    }
    if (!m_bPlanDone && !ComputePlan())
        return FALSE;
    const int n = m_arrJd.GetSize();
    if (n < 1)
        return FALSE;
    // Only a project file can hold another layout: it shows the fullest, as a new project.
    const int layout = m_nCurveTableType >= 0 && m_nCurveTableType <= 2 ? m_nCurveTableType : 2;

    CJdCurveTableWriter writer(*this);
    switch (layout) {
    case 0:
        if (!CreateTable(n, 19, kTitle, TRUE))
            return FALSE;
        SetResultColumns(*this, kOneRowColumns);
        // These three columns describe the leg to the next point; the other layouts gather such
        // values in their last column, 10 or 14.
        for (int c = 17; c <= 19; ++c)
            SetColumnCarry(c, TRUE);
        for (int i = 0; i < n; ++i)
            writer.WriteOneRow(i, writer.Describe(i));
        break;
    case 1:
        // The row count must follow the writer's step, two rows for each point here and three in
        // the fullest layout.
        if (!CreateTable(2 * n, 10, kTitle, TRUE))
            return FALSE;
        SetResultColumns(*this, kTwoRowColumns);
        SetColumnCarry(10, TRUE);
        for (int i = 0; i < n; ++i)
            writer.WriteTwoRows(i, writer.Describe(i));
        break;
    default:
        if (!CreateTable(3 * n, 14, kTitle, TRUE))
            return FALSE;
        SetResultColumns(*this, kThreeRowColumns);
        for (int c = 1; c <= 14; ++c)
            SetColumnExtraLines(c, kThreeRowGroupLines[c - 1][0], kThreeRowGroupLines[c - 1][1]);
        SetColumnCarry(14, TRUE);
        for (int i = 0; i < n; ++i)
            writer.WriteThreeRows(i, writer.Describe(i));
        break;
    }
    return TRUE;
}
