/*
 * Turns each typed junction row into a station, a position, the straight length around it and four
 * corners with their edge points. CheckIntersectionData validates a row, evaluates the plan at the
 * station and near it, measures the straight, then fills the corners from the row's packed side
 * data and limits them to that straight. The order matters: curve values come before the reach,
 * the reach before curves that do not fit are cleared, and edge points last, once the lengths are
 * final. ByStation orders the rows by the stations derived here.
 */
#include "alignment/pmzd_view.h"

#include "alignment/input_columns.h"
#include "alignment/plan_chain_index.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

using CCorner = CPmZdView::CJchk::CCorner;

// Offset of the outer edge of the outermost carriageway plate of one side, 0 without one.
double LaneEdgeOffset(const CArray<CPmZdView::CBzhHdm::CBk>& standard,
                      const CArray<CZh::CBk>& plates)
{
    // Both arrays share one index: the kind comes from the standard, the offset from the evaluated
    // plates. The scan runs inward from the last entry, and a plates array too short for the lane
    // found gives 0.
    for (int p = standard.GetSize() - 1; p >= 0; --p) {
        if (standard[p].m_strKind == "车道")
            return p < plates.GetSize() ? plates[p].offset : 0.0;
    }
    return 0.0;
}

// Both corners of one side of a junction from its eleven fields: the ahead corner, then the behind.
void SetUpSide(CCorner& ahead, CCorner& behind, const CStringArray& fields, double azimuth,
               bool left, double aheadLane, double aheadSubgrade, double behindLane,
               double behindSubgrade)
{
    const double beta = ParseAngleText(fields[1]);
    // The crossing leaves the main line at beta to the left or right of its ahead direction.
    double crossing = left ? azimuth - beta : azimuth + beta;
    NormalizeAngle(&crossing);
    double back = azimuth + kPi;
    NormalizeAngle(&back);

    ahead.m_dMainDirection = azimuth;
    behind.m_dMainDirection = back;
    // The behind corner looks back along the main line, where the left side lies to the right, so
    // its sign is the opposite one.
    ahead.m_nSide = left ? -1 : 1;
    behind.m_nSide = left ? 1 : -1;
    // The two deflections add up to pi: a beta of 60 degrees gives 120 at the ahead corner and 60
    // at the behind one.
    ahead.m_dGamma = kPi - beta;
    behind.m_dGamma = beta;
    ahead.m_dMainEdgeOffset[0] = aheadLane;
    ahead.m_dMainEdgeOffset[1] = aheadSubgrade;
    behind.m_dMainEdgeOffset[0] = behindLane;
    behind.m_dMainEdgeOffset[1] = behindSubgrade;
    // The check refused the junction before when a field did not read whole.
    const auto number = [&fields](int i) { return TakenNumber(whole_line_columns::kJunctionSideFields[i], fields[i]); };
    // Fields 3 to 10 are pairs, with k = 0 for the lane edge and k = 1 for the subgrade edge.
    // Fields 0 and 2, the switch and the branch length, are read by the caller.
    for (int k = 0; k < 2; ++k) {
        ahead.m_dRadius[k] = number(3 + k);
        behind.m_dRadius[k] = number(5 + k);
        ahead.m_dCrossEdgeDistance[k] = number(7 + k);
        behind.m_dCrossEdgeDistance[k] = number(9 + k);
    }
    // ComputeCurveValues reads the angle, offsets, radii and distances, so it runs after they are
    // all set.
    for (CCorner* corner : {&ahead, &behind}) {
        corner->m_dCrossDirection = crossing;
        corner->ComputeCurveValues();
    }
}

// An angle of 0 makes ComputeEdgePoints return at once, and the zeroed tangent distances ask for
// no reach along either line.
void ClearSide(CCorner& ahead, CCorner& behind)
{
    for (CCorner* corner : {&ahead, &behind}) {
        corner->m_dGamma = 0.0;
        corner->ClearCurves();
    }
}

double LargestMainTangentDistance(const CCorner& a, const CCorner& b)
{
    return std::max({a.m_dMainTangentDistance[0], a.m_dMainTangentDistance[1],
                     b.m_dMainTangentDistance[0], b.m_dMainTangentDistance[1]});
}

double LargestCrossTangentDistance(const CCorner& a, const CCorner& b)
{
    return std::max({a.m_dCrossTangentDistance[0], a.m_dCrossTangentDistance[1],
                     b.m_dCrossTangentDistance[0], b.m_dCrossTangentDistance[1]});
}

// The limit of 1e-5 radians is a drift of 1 mm over 100 m.
bool SameDirection(double a, double b) { return std::fabs(AngleDifference(a, b, 0)) < 1e-5; }

} // namespace

// Returns TRUE for an empty table or when every row passes. The first faulty row ends the run with
// m_bJunctionsDone still 0; rows before it keep their new values and rows after it are not
// touched.
BOOL CPmZdView::CheckIntersectionData()
{
    ActivateTable("JCHK", "");
    if (m_arrJchk.GetSize() == 0) {
        m_bJunctionsDone = 1;
        return TRUE;
    }
    m_bJunctionsDone = 0;
    const int elementCount = GetPlanElementCount();
    if (elementCount == 0)
        return FALSE;
    // The last entry serves as the end of the line through its start mileage, so one real element
    // takes two entries.
    if (elementCount < 2) {
        ActivateTable("JCHK", "请在输入平面交叉口数据前先输入平面数据");
        return FALSE;
    }
    if (!m_bWidthsDone && !CheckWidthData())
        return FALSE;

    const CPmElement& first = m_arrPmElement[0];
    const CPmElement& terminal = m_arrPmElement[elementCount - 1];
    for (int i = 0; i < m_arrJchk.GetSize(); ++i) {
        CJchk& row = m_arrJchk[i];
        const CString head = "第" + FormatInt(i + 1) + "行交叉口数据";
        // Both texts are cleared on every run, or a corrected row would still show its old error.
        row.m_strNote.Empty();
        row.m_strError.Empty();

        CString message;
        // Nothing of the junction is computed from a text typing cannot give.
        if (const CString faults = UntakenTextFaults<CJchk>(row, whole_line_columns::kJunctions); !faults.IsEmpty()) {
            row.m_strError = "数据有误";
            message = RowFaultHead("交叉口数据", i + 1, "名称", row.m_strName) + "\n" + faults;
        } else if (row.m_strName.IsEmpty()) {
            row.m_strError = "名称必须输入";
            message = head + row.m_strError;
        } else {
            // Only earlier rows are compared, so of two equal names the later row carries the
            // error.
            for (int j = 0; j < i; ++j) {
                if (m_arrJchk[j].m_strName == row.m_strName) {
                    row.m_strError = "不能同名";
                    message = head + "名称不应 与" + "第" + FormatInt(j + 1) + "行同名";
                    break;
                }
            }
        }
        if (message.IsEmpty()) {
            row.m_dStation = ParseStation(row.m_strStation);
            // The negated comparison refuses a NaN as well as a value below the bound.
            if (!(row.m_dStation >= -1e9))
                row.m_strError = "桩号未找到";
            else if (row.m_dStation < first.m_dStartMileage ||
                     row.m_dStation > terminal.m_dStartMileage)
                row.m_strError = "桩号不位于平面设计线范围内";
            if (!row.m_strError.IsEmpty())
                message = head + row.m_strError;
        }
        if (!message.IsEmpty()) {
            ActivateTable("JCHK", message);
            return FALSE;
        }

        // The main riro's edges are taken 2 m to each side of the junction, where the corners
        // meet them; near an end of the line the junction's own widths stand in.
        CZh at;
        CZh ahead;
        CZh behind;
        at.station = row.m_dStation;
        ahead.station = row.m_dStation + 2.0;
        behind.station = row.m_dStation - 2.0;
        if (EvaluatePlan(at, true))
            EvaluatePlateWidths(at);
        // The copy replaces the whole section, station included; afterwards only the plates and
        // widths of ahead and behind are read.
        for (CZh* zh : {&ahead, &behind}) {
            if (!EvaluatePlan(*zh, true) || !EvaluatePlateWidths(*zh))
                *zh = at;
        }
        row.m_dX = at.x;
        row.m_dY = at.y;
        row.m_dAzimuth = at.azimuth;
        for (CCorner& corner : row.m_Corners) {
            corner.m_dJunctionX = at.x;
            corner.m_dJunctionY = at.y;
        }

        // Straight main riro on both sides of the junction, through collinear straights.
        row.m_dAheadLength = 0.0;
        row.m_dBehindLength = 0.0;
        // An element that both starts and ends before the junction neither holds it nor ends
        // the scan.
        const int following =
            PlanChainIndex().FirstReaching(row.m_dStation, CPlanChainIndex::kUnbounded);
        // The scan stops short of the last entry, because an element's end is read from the start
        // of the next one.
        for (int e = std::max(following - 1, 0); e < elementCount - 1; ++e) {
            const CPmElement& element = m_arrPmElement[e];
            if (element.m_dStartMileage > row.m_dStation)
                break;
            const CPmElement& next = m_arrPmElement[e + 1];
            // A station exactly on a joint belongs to the first of the two elements that the scan
            // meets.
            if (row.m_dStation > next.m_dStartMileage)
                continue;
            if (element.m_cType != 'Z') {
                row.m_strNote = "非直线段";
                break;
            }
            // At most one collinear neighbour on each side extends the straight. With straights
            // from 0 to 100 and 100 to 250 and a junction at 60, this gives 40 + 150 = 190 ahead
            // and 60 behind.
            row.m_dAheadLength = next.m_dStartMileage - row.m_dStation;
            if (next.m_cType == 'Z' && e + 1 < elementCount - 1 &&
                SameDirection(next.m_dStartAzimuth, element.m_dStartAzimuth))
                row.m_dAheadLength += next.m_dLength;
            row.m_dBehindLength = row.m_dStation - element.m_dStartMileage;
            if (e > 0) {
                const CPmElement& previous = m_arrPmElement[e - 1];
                if (previous.m_cType == 'Z' &&
                    SameDirection(previous.m_dStartAzimuth, element.m_dStartAzimuth))
                    row.m_dBehindLength += previous.m_dLength;
            }
            break;
        }

        CStringArray sides;
        SplitString(row.m_strData, sides, '|');
        // Fixing the counts at 2 sides and 11 fields keeps the indexes below in range when the
        // text holds fewer parts.
        sides.SetSize(2);
        CStringArray fields[2];
        for (int s = 0; s < 2; ++s) {
            SplitString(sides[s], fields[s], ';');
            fields[s].SetSize(11);
        }

        CCorner& leftAhead = row.m_Corners[CJchk::LeftAhead];
        CCorner& leftBehind = row.m_Corners[CJchk::LeftBehind];
        CCorner& rightAhead = row.m_Corners[CJchk::RightAhead];
        CCorner& rightBehind = row.m_Corners[CJchk::RightBehind];
        // The check refused the junction when a field of its sides did not read whole.
        const auto side = [&fields](int s, int i) {
            return TakenNumber(whole_line_columns::kJunctionSideFields[i], fields[s][i]);
        };
        // The number is cut to its whole part, and anything but 0 switches the side on.
        row.m_bLeftComputed = static_cast<int>(side(0, 0));
        if (row.m_bLeftComputed) {
            SetUpSide(leftAhead, leftBehind, fields[0], row.m_dAzimuth, true,
                      LaneEdgeOffset(m_BzhHdm.m_arrLeft, ahead.leftPlates), ahead.leftWidth,
                      LaneEdgeOffset(m_BzhHdm.m_arrLeft, behind.leftPlates), behind.leftWidth);
            row.m_dLeftBranchLength = side(0, 2);
        } else {
            ClearSide(leftAhead, leftBehind);
        }
        row.m_bRightComputed = static_cast<int>(side(1, 0));
        if (row.m_bRightComputed) {
            SetUpSide(rightAhead, rightBehind, fields[1], row.m_dAzimuth, false,
                      LaneEdgeOffset(m_BzhHdm.m_arrRight, ahead.rightPlates), ahead.rightWidth,
                      LaneEdgeOffset(m_BzhHdm.m_arrRight, behind.rightPlates),
                      behind.rightWidth);
            row.m_dRightBranchLength = side(1, 2);
        } else {
            ClearSide(rightAhead, rightBehind);
        }

        // The junction zone reaches 5 m past the farthest tangent point the corners asked for,
        // even where a corner's curve does not fit on the straight and is dropped.
        const double aheadReach = LargestMainTangentDistance(leftAhead, rightAhead) + 5.0;
        const double behindReach = LargestMainTangentDistance(leftBehind, rightBehind) + 5.0;
        const double leftReach = LargestCrossTangentDistance(leftAhead, leftBehind) + 5.0;
        const double rightReach = LargestCrossTangentDistance(rightAhead, rightBehind) + 5.0;
        // If either the lane or the subgrade curve does not fit, both curves of that corner go.
        for (CCorner* corner : {&leftAhead, &rightAhead}) {
            if (std::max(corner->m_dMainTangentDistance[0], corner->m_dMainTangentDistance[1]) >
                row.m_dAheadLength)
                corner->ClearCurves();
        }
        for (CCorner* corner : {&leftBehind, &rightBehind}) {
            if (std::max(corner->m_dMainTangentDistance[0], corner->m_dMainTangentDistance[1]) >
                row.m_dBehindLength)
                corner->ClearCurves();
        }
        // From here on the lengths describe the junction zone, so the comparisons with the full
        // straight have to be finished.
        row.m_dAheadLength = std::min(row.m_dAheadLength, aheadReach);
        row.m_dBehindLength = std::min(row.m_dBehindLength, behindReach);
        row.m_dZoneEnd = row.m_dStation + row.m_dAheadLength;
        row.m_dZoneStart = row.m_dStation - row.m_dBehindLength;
        // A typed branch length counts only when it is longer than what the curves need.
        if (!(row.m_dLeftBranchLength > leftReach))
            row.m_dLeftBranchLength = leftReach;
        if (!(row.m_dRightBranchLength > rightReach))
            row.m_dRightBranchLength = rightReach;

        // Both corners of a side share its branch length, and corners facing the same way share
        // the main length, so neighbouring edges end at the same place.
        leftAhead.ComputeEdgePoints(row.m_dAheadLength, row.m_dLeftBranchLength);
        leftBehind.ComputeEdgePoints(row.m_dBehindLength, row.m_dLeftBranchLength);
        rightAhead.ComputeEdgePoints(row.m_dAheadLength, row.m_dRightBranchLength);
        rightBehind.ComputeEdgePoints(row.m_dBehindLength, row.m_dRightBranchLength);
    }

    m_bJunctionsDone = 1;
    return TRUE;
}

// Returns row indexes and leaves the rows in place: stations 300, 100, 200 give 1, 2, 0. It relies
// on m_dStation, so the check has to run first.
std::vector<int> CPmZdView::CJchk::ByStation(const CArray<CJchk>& rows)
{
    std::vector<int> order(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i)
        order[i] = i;
    // The stable sort keeps rows with equal stations in table order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rows[a].m_dStation < rows[b].m_dStation; });
    return order;
}
