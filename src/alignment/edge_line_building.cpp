/*
 * Turns the text rows of an edge line into change points, giving each its plan position, station,
 * signed offset and the kind of segment starting there. A row is read first and then closes the
 * segment of the row before it, since length and azimuth need both ends. Afterwards sharp corners
 * move to plan element boundaries, missing ends are filled in and the running greatest station is
 * set for the station lookup. A fault ends the build with a message and leaves the built flag at
 * 0.
 */
#include "alignment/edge_line.h"

#include "alignment/input_columns.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A change point that holds the offset of its neighbour at the start or the end of the line.
CDlBx::CDlBxElement EndPoint(const CPmZdView::CPmElement& element, double offset)
{
    CDlBx::CDlBxElement point;
    point.m_nKind = 0;
    point.m_dStation = element.m_dStartMileage;
    point.m_dOffset = offset;
    point.m_dAzimuth = element.m_dStartAzimuth;
    // A quarter turn added to the azimuth points right of the line, so a negative offset lands on
    // the left.
    PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth + kHalfPi, offset,
               &point.m_dX, &point.m_dY);
    return point;
}

// The greatest station up to each change point, for the lookups; a station that is not a number
// stops them as it stops a comparison.
void SetStationReach(CArray<CDlBx::CDlBxElement>& elements)
{
    double reach = -std::numeric_limits<double>::infinity();
    for (CDlBx::CDlBxElement& element : elements) {
        // Stations 100, 95, 120 give reaches 100, 100, 120. The reach never falls, so comparing it
        // with a station changes its answer at most once along the list, even where rows step
        // back.
        reach = std::isnan(element.m_dStation) ? std::numeric_limits<double>::infinity()
                                               : std::max(reach, element.m_dStation);
        element.m_dReach = reach;
    }
}

int KindOfText(const CString& text, int* turn)
{
    *turn = 1;
    if (text.Find("三次") == 0)
        return 1;
    if (text.Find("四次") == 0)
        return 2;
    if (text.Find("直线") == 0)
        return 3;
    if (text.Find("圆") == 0) {
        if (text.Find("左") >= 0)
            *turn = -1;
        return 4;
    }
    // Text matching no prefix, the empty text included, means a linear transition.
    return 0;
}

}  // namespace

CString CDlBx::BuildElements()
{
    if (!m_pOwner)
        return CString();
    CPmZdView& owner = *m_pOwner;
    Reset();

    CArray<CPmZdView::CPmElement>& chain = owner.m_arrPmElement;
    if (chain.GetSize() < 2)
        return "需要先输入平面设计线数据";

    CString text = m_strInput;
    text.TrimRight('|');
    CStringArray rows;
    SplitString(text, rows, '|');
    int lastRow = rows.GetSize() - 1;
    // The last filled row begins no segment, so an arc kind there needs no radius; trailing empty
    // rows must not hide which row that is.
    while (lastRow >= 0 && rows[lastRow].IsEmpty())
        --lastRow;

    // Kept across rows: an empty kind cell takes the kind of the nearest row above that gives one.
    // The radius is not carried over, so an inherited arc still needs its own.
    CString kindText;
    int n = 0;
    for (int r = 0; r < rows.GetSize(); ++r) {
        if (rows[r].IsEmpty())
            continue;
        ++n;
        const CString head = m_strPlateName + " 第" + FormatInt(n);
        CStringArray cells;
        SplitString(rows[r], cells, ',');
        if (cells.GetSize() < 6)
            return head + "行数据有误";

        if (const CString fault = whole_line_columns::EdgeLineFault(rows[r]); !fault.IsEmpty())
            return head + "行数据有误：" + fault + "。";

        CDlBxElement element;
        CZh zh;
        if (cells[2].IsEmpty() && cells[3].IsEmpty()) {
            if (cells[0].IsEmpty() || cells[1].IsEmpty())
                return head + "行数据有误：该行应输入变化点的桩号偏距或者输入坐标。";
            element.m_dStation = owner.ParseStation(cells[0]);
            if (element.m_dStation < -1e9)
                return head + "行数据有误：该行所输入的桩号不存在。";
            ReadKeptNumber(whole_line_columns::kEdgeLineCells[1], cells[1], element.m_dOffset);
            // Left distances are typed positive outward but stored right positive: 3.5 becomes
            // -3.5.
            if (m_nSide == 1)
                element.m_dOffset = -element.m_dOffset;
            zh.station = element.m_dStation;
            if (!owner.EvaluatePlan(zh, false))
                return head + "行数据有误：该行所输入的桩号不在平面设计线范围内。";
            PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, element.m_dOffset, &element.m_dX,
                       &element.m_dY);
            element.m_dAzimuth = zh.azimuth;
        } else {
            if (cells[2].IsEmpty() || cells[3].IsEmpty())
                return head + "行数据有误：该行变化点的坐标未输入完整。";
            ReadKeptNumber(whole_line_columns::kEdgeLineCells[2], cells[2], element.m_dX);
            ReadKeptNumber(whole_line_columns::kEdgeLineCells[3], cells[3], element.m_dY);
            // The offset from the projection is stored as it comes, without the change of sign
            // that typed left distances get.
            if (!owner.ProjectPoint(element.m_dX, element.m_dY, &zh, -1e10, 0))
                return head +
                       "行数据有误：该行所输入的坐标无法查询到对应的桩号。可能超出平面设计线范围。";
            element.m_dStation = zh.station;
            element.m_dOffset = zh.offset;
            element.m_dAzimuth = zh.azimuth;
        }
        element.m_nPlanElement = owner.FindPlanElement(element.m_dStation);

        if (!cells[4].IsEmpty())
            kindText = cells[4];
        element.m_nKind = KindOfText(kindText, &element.m_nTurn);
        if (element.m_nKind == 4 && r != lastRow) {
            if (cells[5].IsEmpty())
                return head + "行数据有误：该行选择圆过渡，此时应输入半径。";
            ReadKeptNumber(whole_line_columns::kEdgeLineCells[5], cells[5], element.m_dRadius);
            if (std::fabs(element.m_dRadius) < 0.1)
                return head + "行数据有误：该行选择圆过渡，半径不应过小。";
        }

        if (n > 1) {
            CDlBxElement& p = m_arrElements[m_arrElements.GetSize() - 1];
            // A step back of up to 10 is accepted: after station 100, a row at 92 passes and one
            // at 89 is refused.
            if (p.m_dStation - 10.0 > element.m_dStation)
                return head + "行数据有误：该行对应里程(" +
                       owner.FormatStation(element.m_dStation, 1) + "）应大于上一行里程(" +
                       owner.FormatStation(p.m_dStation, 1) +
                       ")。边线不应出现来回的折线，也不可相互交叉。";
            if (p.m_nKind == 3) {
                InverseAzimuth(p.m_dX, p.m_dY, element.m_dX, element.m_dY, &p.m_dAzimuth,
                               &p.m_dLength);
            } else if (p.m_nKind == 4) {
                double chordAzimuth = 0.0;
                double chord = 0.0;
                InverseAzimuth(p.m_dX, p.m_dY, element.m_dX, element.m_dY, &chordAzimuth, &chord);
                const double radius = std::fabs(p.m_dRadius);
                if (2.0 * radius - chord < -0.001)
                    return m_strPlateName + " 第" + FormatInt(n - 1) +
                           "行数据有误：该行选择圆过渡，但半径过小或下一点距离太远，无法连接到下一点。";
                // Half the swept angle, from chord = 2 r sin(half). Radius 50 and chord 60 give
                // 0.6435 and a length of 64.35; radius -50 takes the long way round, 2.498 and
                // 249.8. A chord slightly over the diameter, let through by the 0.001 slack,
                // counts as a half circle because asin has no value there.
                double half = 2.0 * radius - chord < 0.0 ? kHalfPi
                                                          : std::asin(chord / (2.0 * radius));
                if (p.m_dRadius < 0.0)
                    half = kPi - half;
                p.m_dLength = 2.0 * half * radius;
                // The azimuth stored is the tangent at the arc's start, half the swept angle away
                // from the chord: to its right for a left turn, to its left for a right turn.
                p.m_dAzimuth = p.m_nTurn < 0 ? chordAzimuth + half : chordAzimuth - half;
                NormalizeAngle(&p.m_dAzimuth);
            }
        }
        m_arrElements.Add(element);
    }

    // Where the centre line bends at an edge-line corner, the corner moves to the element
    // boundary so that the edge follows the bend instead of cutting across it.
    const int terminal = chain.GetSize() - 1;
    for (int j = 1; j < m_arrElements.GetSize(); ++j) {
        CDlBxElement& corner = m_arrElements[j];
        const CDlBxElement& before = m_arrElements[j - 1];
        if (before.m_nKind != 3 || corner.m_nKind != 3 ||
            std::fabs(AngleDifference(before.m_dAzimuth, corner.m_dAzimuth, 0)) < 0.1)
            continue;
        const int k = corner.m_nPlanElement;
        if (k < 0)
            continue;
        if (k > terminal)
            break;
        const double d = corner.m_dStation - chain[k].m_dStartMileage;
        if (std::fabs(d) < 0.01)
            continue;
        CZh foot;
        // The nearer boundary is chosen. In an element from 200 with length 80, a corner at 230
        // goes to 200 and one at 250 to 280. The move happens only if the neighbouring element
        // also finds a foot for the point, and it changes the station, not the position or offset.
        if (k > 0 && d <= chain[k].m_dLength - d) {
            if (chain[k - 1].ProjectPoint(corner.m_dX, corner.m_dY, &foot, 0.001)) {
                corner.m_dStation = chain[k].m_dStartMileage;
                corner.m_nCorner = -1;
                corner.m_nPlanElement = k;
            }
        } else {
            const int next = k + 1;
            if (next >= terminal)
                break;
            if (chain[next].ProjectPoint(corner.m_dX, corner.m_dY, &foot, 0.001)) {
                corner.m_dStation = chain[next].m_dStartMileage;
                corner.m_nCorner = -1;
                corner.m_nPlanElement = next;
            }
        }
    }

    const CPmZdView::CPmElement& first = chain[0];
    const CPmZdView::CPmElement& last = chain[terminal];
    if (m_arrElements.GetSize() == 0) {
        // Without rows the edge keeps to the standard plate, and stays unbuilt so that it
        // follows later changes of the plates.
        const CArray<CPmZdView::CBzhHdm::CBk>& plates =
            m_nSide == 1 ? owner.m_BzhHdm.m_arrLeft : owner.m_BzhHdm.m_arrRight;
        double offset = 0.0;
        if (m_nPlate >= 0 && m_nPlate < plates.GetSize())
            offset = plates[m_nPlate].m_dOffset;
        if (m_nSide == 1)
            offset = -offset;
        m_arrElements.Add(EndPoint(first, offset));
        m_arrElements.Add(EndPoint(last, offset));
        SetStationReach(m_arrElements);
        return CString();
    }

    const double tolerance = owner.m_dStationTolerance;
    const int count = m_arrElements.GetSize();
    // A line ending short of the plan is carried on at its last offset. The old last point becomes
    // linear, as its typed kind described no segment and equal offsets at both ends hold the edge
    // constant.
    if (m_arrElements[count - 1].m_dStation < last.m_dStartMileage - tolerance) {
        const double offset = m_arrElements[count - 1].m_dOffset;
        m_arrElements[count - 1].m_nKind = 0;
        m_arrElements.Add(EndPoint(last, offset));
    }
    if (m_arrElements[0].m_dStation > first.m_dStartMileage + tolerance)
        m_arrElements.InsertAt(0, EndPoint(first, m_arrElements[0].m_dOffset));
    // Has to follow the corner moves and the added end points, since both change the stations it
    // accumulates.
    SetStationReach(m_arrElements);
    m_bBuilt = 1;
    return CString();
}
