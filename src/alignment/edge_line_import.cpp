// An edge line taken from a polyline drawn in CAD: one change point per vertex, then the change
// points simplified (runs along a plan arc, collinear straights, linear widenings) and written
// back as the edge line's rows.

#include "alignment/edge_line.h"

#include "alignment/pm_element.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/cad_pt.h"

#include <cmath>
#include <numbers>

namespace {

using Points = CArray<CDlBx::CDlBxElement>;

// Runs shorter than this many segments stay as they are.
constexpr int kShortestRun = 6;
constexpr double kLongestStep = 20.1;

bool IsStraight(const CDlBx::CDlBxElement& point)
{
    return point.m_nKind == 3;
}

void PointTo(CDlBx::CDlBxElement& from, const CDlBx::CDlBxElement& to)
{
    InverseAzimuth(from.m_dX, from.m_dY, to.m_dX, to.m_dY, &from.m_dAzimuth, &from.m_dLength);
}

// Of two consecutive points less than a millimetre apart the first goes.
void RemoveDuplicates(Points& points)
{
    Points kept;
    const int count = points.GetSize();
    for (int i = 0; i < count; ++i) {
        if (i + 1 < count && std::fabs(points[i].m_dX - points[i + 1].m_dX) < 0.001 &&
            std::fabs(points[i].m_dY - points[i + 1].m_dY) < 0.001)
            continue;
        kept.Add(points[i]);
    }
    points = std::move(kept);
}

// The last point of a run of straights from i that keeps the offset of i along plan arc k.
int ArcRunEnd(const Points& points, int i, const CPmZdView::CPmElement& arc)
{
    const double arcEnd = arc.m_dStartMileage + arc.m_dLength;
    int end = i;
    for (int j = i + 1; j < points.GetSize(); ++j) {
        if (points[j].m_dStation > arcEnd + 0.001 ||
            std::fabs(points[j].m_dOffset - points[i].m_dOffset) > 0.001)
            break;
        end = j;
        // A point of another kind ends the last straight of the run and the run with it.
        if (!IsStraight(points[j]))
            break;
    }
    return end;
}

// Straights along one arc of the plan at a constant offset become one arc of the parallel radius.
void MergeArcRuns(Points& points, const CArray<CPmZdView::CPmElement>& chain)
{
    const int terminal = chain.GetSize() - 1;
    Points kept;
    const int count = points.GetSize();
    for (int i = 0; i < count;) {
        CDlBx::CDlBxElement point = points[i];
        int next = i + 1;
        const int k = point.m_nPlanElement;
        if (IsStraight(point) && next < count &&
            points[next].m_dStation - point.m_dStation <= kLongestStep && k >= 0 && k < terminal &&
            chain[k].m_cType == 'Y') {
            const CPmZdView::CPmElement& arc = chain[k];
            const int end = ArcRunEnd(points, i, arc);
            const double radius = arc.m_dStartRadius - arc.m_nTurn * point.m_dOffset;
            // An offset beyond the arc's centre has no parallel arc: the straights stay.
            if (end - i >= kShortestRun && radius > 0.0) {
                point.m_nKind = 4;
                point.m_nTurn = arc.m_nTurn;
                point.m_dLength =
                    (points[end].m_dStation - point.m_dStation) * radius / arc.m_dStartRadius;
                // Rows tell the arc longer than a half circle by a negative radius.
                point.m_dRadius = point.m_dLength / radius > std::numbers::pi ? -radius : radius;
                next = end;
            }
        }
        kept.Add(point);
        i = next;
    }
    points = std::move(kept);
}

// A straight that goes on in the direction of the one before it joins that one.
void MergeCollinearStraights(Points& points)
{
    const int count = points.GetSize();
    if (count == 0)
        return;
    Points kept;
    kept.Add(points[0]);
    for (int j = 1; j < count; ++j) {
        CDlBx::CDlBxElement& last = kept[kept.GetSize() - 1];
        if (j + 1 < count && IsStraight(last) && IsStraight(points[j]) &&
            std::fabs(AngleDifference(last.m_dAzimuth, points[j].m_dAzimuth, 0)) < 0.0001) {
            PointTo(last, points[j + 1]);
            continue;
        }
        kept.Add(points[j]);
    }
    points = std::move(kept);
}

double Gradient(const CDlBx::CDlBxElement& from, const CDlBx::CDlBxElement& to)
{
    return (to.m_dOffset - from.m_dOffset) / (to.m_dStation - from.m_dStation);
}

// Straights whose offset changes evenly with the station become one linear transition.
void MergeLinearRuns(Points& points)
{
    Points kept;
    const int count = points.GetSize();
    for (int i = 0; i < count;) {
        CDlBx::CDlBxElement point = points[i];
        int next = i + 1;
        if (IsStraight(point) && next < count &&
            points[next].m_dStation - point.m_dStation <= kLongestStep) {
            int j = i + 1;
            while (j + 1 < count && IsStraight(points[j]) &&
                   points[j + 1].m_dStation - points[j].m_dStation <= kLongestStep &&
                   std::fabs(Gradient(points[j], points[j + 1]) - Gradient(point, points[j])) <=
                       0.001 &&
                   std::fabs(AngleDifference(point.m_dAzimuth, points[j].m_dAzimuth, 0)) <= 1.0)
                ++j;
            if (j - i >= kShortestRun) {
                point.m_nKind = 0;
                next = j;
            }
        }
        kept.Add(point);
        i = next;
    }
    points = std::move(kept);
}

CString RowOf(const CDlBx::CDlBxElement& point)
{
    CString row = ",," + FormatDouble(point.m_dX, 4) + "," + FormatDouble(point.m_dY, 4);
    switch (point.m_nKind) {
    case 1:
        return row + ",三次抛物线,";
    case 2:
        return row + ",四次抛物线,";
    case 3:
        return row + ",直线,";
    case 4:
        return row + (point.m_nTurn < 0 ? ",圆左转," : ",圆右转,") +
               FormatDouble(point.m_dRadius, 4);
    default:
        return row + ",线性,";
    }
}

} // namespace

CString CDlBx::ImportPolyline(const CArray<CCadPt>& polyline)
{
    Reset();
    // Nothing picked leaves the rows the user had.
    const int count = polyline.GetSize();
    if (count == 0)
        return CString();
    m_arrElements.SetSize(count);
    for (int i = 0; i < count; ++i) {
        CDlBxElement& point = m_arrElements[i];
        const CCadPt& vertex = polyline[i];
        point.m_dX = vertex.y;
        point.m_dY = vertex.x;
        const CString where = m_strPlateName + " 数据有误：坐标X=" + FormatDouble(point.m_dX, -8) +
                              " Y=" + FormatDouble(point.m_dY, -8);
        if (!m_pOwner ||
            !m_pOwner->PointToStationOffset(point.m_dX, point.m_dY, &point.m_dStation,
                                            &point.m_dOffset)) {
            Reset();
            return where + " 无法查询到对应的桩号。可能超出平面设计线范围，或者位于折线外侧无法计算。";
        }
        point.m_nPlanElement = m_pOwner->FindPlanElement(point.m_dStation);

        point.m_nKind = 3;
        if (std::fabs(vertex.bulge) > 1e-8 && i < count - 1) {
            const double angle = 4.0 * std::atan(std::fabs(vertex.bulge));
            const double chord =
                PointDistance(vertex.x, vertex.y, polyline[i + 1].x, polyline[i + 1].y);
            const double radius = chord / 2.0 / std::sin(angle / 2.0);
            if (radius > 0.1) {
                point.m_nKind = 4;
                point.m_nTurn = vertex.bulge > 0.0 ? -1 : 1;
                // A half circle (bulge 1) keeps its positive radius.
                point.m_dRadius = angle > std::numbers::pi ? -radius : radius;
            }
        }

        if (i > 0) {
            CDlBxElement& previous = m_arrElements[i - 1];
            if (previous.m_dStation - 10.0 > point.m_dStation) {
                const CString message =
                    where + " 对应里程(" + m_pOwner->FormatStation(point.m_dStation, 1) +
                    "）不应小于上一点里程(" + m_pOwner->FormatStation(previous.m_dStation, 1) +
                    ")。边线是从起点到终点的一条多段线，如顺序反了，请在CAD的多段线修改中反转顺序后再导入。"
                    "边线也不应出现来回的折线，并且不可相互交叉。";
                Reset();
                return message;
            }
            if (IsStraight(previous))
                PointTo(previous, point);
        }
    }
    return SimplifyToText();
}

CString CDlBx::SimplifyToText()
{
    RemoveDuplicates(m_arrElements);
    if (m_pOwner)
        MergeArcRuns(m_arrElements, m_pOwner->m_arrPmElement);
    MergeCollinearStraights(m_arrElements);
    MergeLinearRuns(m_arrElements);

    CString text;
    for (int i = 0; i < m_arrElements.GetSize(); ++i) {
        if (i > 0)
            text += "|";
        text += RowOf(m_arrElements[i]);
    }
    m_strInput = text;
    return CString();
}
