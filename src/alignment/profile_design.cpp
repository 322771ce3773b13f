/*
 * Turns the typed grade points into a computed vertical alignment and reads levels back from it.
 * CheckProfileDesign validates the rows, then derives grades, curve geometry and cumulative length
 * point by point, calling ComputeVerticalCurve for the inner points. The result is kept in
 * m_arrBpd, which both elevation methods read, so they depend on a check that succeeded.
 * m_bExactVerticalCurves steers both the building and the reading: a list built under one setting
 * holds tangent lengths that do not match the other.
 */
#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"

#include "alignment/station_search.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/vertical_curve_formulas.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <cmath>

// Needs both grades, the radius, mileage and elevation already set in the point. Grades are
// ratios, so 0.02 and -0.01 with radius 10000 give a deflection d of about 0.03, a tangent t of
// about 150 and an arc of about 300.
void CPmZdView::ComputeVerticalCurve(CBpd& point)
{
    const double a1 = std::atan(point.m_dGradeIn);
    const double a2 = std::atan(point.m_dGradeOut);
    const double d = std::fabs(a2 - a1);
    const double r = point.m_dRadius;
    const double t = std::tan(d / 2.0) * r;

    point.m_dSlopeTangent = t;
    // The tangent runs along the slope; the cosines project it onto the mileage axis, separately
    // for each side because the grades differ.
    point.m_dT1 = std::cos(a1) * t;
    point.m_dT2 = std::cos(a2) * t;
    point.m_dArcLength = r * d;

    // The circle touches the incoming grade line at the curve start.
    const double startMileage = point.m_dMileage - std::cos(a1) * t;
    const double startElevation = point.m_dElevation - std::sin(a1) * t;
    if (point.m_dGradeOut > point.m_dGradeIn) {
        // The centre lies one radius from the curve start, square to the incoming grade: above it
        // for a sag, below it for a crest.
        point.m_dCenterMileage = startMileage - std::sin(a1) * r;
        point.m_dCenterElevation = startElevation + std::cos(a1) * r;
    } else {
        point.m_dCenterMileage = startMileage + std::sin(a1) * r;
        point.m_dCenterElevation = startElevation - std::cos(a1) * r;
    }

    if (m_bExactVerticalCurves) {
        point.m_dT = r * d / 2.0;
        point.m_dE = point.m_dT * d / 4.0;
    } else {
        // Here one horizontal tangent length serves both sides, replacing the projected T1 and T2.
        // The slope tangent, arc length and centre keep their circular values.
        VerticalCurveElements(point.m_dGradeOut - point.m_dGradeIn, r, &point.m_dT, &point.m_dE);
        point.m_dT1 = point.m_dT;
        point.m_dT2 = point.m_dT;
    }
}

int CPmZdView::CheckProfileDesign()
{
    // The list is about to be emptied; a flag left at 1 would vouch for nothing.
    m_bProfileDesignDone = 0;
    m_arrBpd.RemoveAll();
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;

    const int n = m_arrZdmShj.GetSize();
    // An empty table is accepted with 1, yet the done flag stays 0 and the list stays empty.
    if (n == 0) {
        ActivateTable("ZDMSHJ", "");
        return 1;
    }
    if (n == 1) {
        ActivateTable("ZDMSHJ", "纵断面数据变坡点数应至少两个(路段起、终点)，请继续输入。");
        return 0;
    }

    CString error;
    double previous = 0.0;
    // The first pass gathers the faults of all rows into one message, so the user sees them
    // together.
    for (int k = 0; k < n; ++k) {
        CZdmShj& row = m_arrZdmShj[k];
        CString faults;
        if (row.m_strStation.IsEmpty())
            faults += "  桩号不能为空；\n";
        const double m = ParseStation(row.m_strStation);
        // Values below -1e9 mark a station that could not be resolved.
        if (m < -1e9)
            faults += "  该桩号不存在，请与断链数据校核；\n";
        if (k > 0 && previous >= m)
            faults += "  该桩所对应的里程应大于上一桩号所对应的里程，如为长链重复桩号的后一个，"
                      "请前加*号；\n";
        if (!row.m_strRadius.IsEmpty()) {
            // A radius at the first point is erased from the input row itself, without a message;
            // at the last point it is reported as a fault.
            if (k == 0)
                row.m_strRadius.Empty();
            else if (k == n - 1)
                faults += "  终点处不应输入半径；或尚未输入到线路终点，请继续输入下一变坡点桩号"
                          "与高程\n";
        }
        if (row.m_strElevation.IsEmpty())
            faults += "  必须输入变坡点高程；\n";
        faults += UntakenTextFaults<CZdmShj>(row, whole_line_columns::kGradePoints);
        if (!faults.IsEmpty()) {
            error.AppendFormat("纵断面数据第%d点（桩号%s）处发现错误：\n", k + 1,
                               row.m_strStation.GetString());
            error += faults;
        }
        previous = m;
    }
    ActivateTable("ZDMSHJ", error);
    if (!error.IsEmpty())
        return 0;

    // Results are built aside, so a failure halfway leaves m_arrBpd empty instead of partly
    // filled.
    CArray<CBpd> points;
    points.SetSize(n);
    for (int k = 0; k < n; ++k) {
        const CZdmShj& row = m_arrZdmShj[k];
        CBpd point;
        point.m_dMileage = ParseStation(row.m_strStation);
        // The check above has judged every text whole.
        ReadKeptNumber(whole_line_columns::kGradePoints[1].column, row.m_strElevation, point.m_dElevation);
        ReadKeptNumber(whole_line_columns::kGradePoints[2].column, row.m_strRadius, point.m_dRadius);
        if (k > 0)
            point.m_dGradeIn = points[k - 1].m_dGradeOut;
        if (k < n - 1) {
            const CZdmShj& next = m_arrZdmShj[k + 1];
            const double nextMileage = ParseStation(next.m_strStation);
            double nextElevation = 0.0;
            ReadKeptNumber(whole_line_columns::kGradePoints[1].column, next.m_strElevation, nextElevation);
            // The divisor is positive because the first pass demanded strictly rising mileages.
            point.m_dGradeOut =
                (nextElevation - point.m_dElevation) / (nextMileage - point.m_dMileage);
        } else {
            point.m_dGradeOut = point.m_dGradeIn;
        }

        if (k == 0 || k == n - 1) {
            if (k == 0)
                point.m_dGradeIn = point.m_dGradeOut;
            point.m_dRadius = 0.0;
            point.m_dCenterMileage = point.m_dMileage;
            point.m_dCenterElevation = point.m_dElevation;
        } else {
            ComputeVerticalCurve(point);
        }

        if (k >= 1) {
            const CBpd& before = points[k - 1];
            // Straight distance between the points, corrected for the previous curve: its two
            // tangents are replaced by its arc. With radius 10000 and d of 0.03 that shortens the
            // length by about 0.0225. The curve at this point is accounted for only at the next
            // one.
            point.m_dCumulativeLength =
                before.m_dCumulativeLength - 2.0 * before.m_dSlopeTangent + before.m_dArcLength +
                PointDistance(before.m_dElevation, before.m_dMileage, point.m_dElevation,
                              point.m_dMileage);

            // A small overlap is accepted while the level error it makes stays within tolerance.
            const double gap = (point.m_dMileage - point.m_dT1) - (before.m_dMileage + before.m_dT2);
            if (gap < -m_dStationTolerance) {
                const double r = before.m_dRadius > 0.01 ? before.m_dRadius : point.m_dRadius;
                // gap * gap / (2r) approximates how far the circle departs from its tangent over
                // the overlap: 2 m at radius 1000 gives 0.002 m. The previous radius is preferred;
                // with no radius on either side the overlap is not rejected.
                if (r > 0.01 && gap * gap / (2.0 * r) > m_dStationTolerance) {
                    const double spacing = point.m_dMileage - before.m_dMileage;
                    error = "第" + FormatInt(k) + "行数据的变坡点处切线长为：" +
                            FormatDouble(before.m_dT2, 3) + "m，" + "第" + FormatInt(k + 1) +
                            "行数据的变坡点处切线长为：" + FormatDouble(point.m_dT1, 3) +
                            "m，两变坡点的间距为：" + FormatDouble(spacing, 3) +
                            "m，切线长之和大于变坡点间距" +
                            FormatDouble(before.m_dT2 + point.m_dT1 - spacing, 3) +
                            "m，请检查相邻变坡点的桩号、高程与半径，如切线长与间距相差较小且数据"
                            "检查无误，则可能由于所输入的变坡点桩号、高程、半径数据精度不足，可尝"
                            "试以下操作：";
                    error += "\r\n  1、如果设计提供的坡度较为精确，可以在变坡点高程处按右键，选择"
                             "由坡度推算变坡点高程，主要用于起点及终点；";
                    error += "\r\n  2、将凸曲线处变坡点高程调低一个微小量，或将凹曲线处变坡点高程"
                             "调高一个微小量；";
                    error += "\r\n  3、在后一变坡点的半径处使用右键菜单中的“与前曲线相接”功能调整"
                             "至合适的半径。";
                    ActivateTable("ZDMSHJ", error);
                    return 0;
                }
            }
        }
        // The next round reads this entry for its incoming grade, overlap and length.
        points[k] = point;
    }

    m_arrBpd = points;
    m_bProfileDesignDone = 1;
    return 1;
}

// Interpolates on the straight grade lines, ignoring the curves. When it returns 0, elevation is
// left untouched.
int CPmZdView::GetGradeLineElevation(double mileage, double& elevation)
{
    const int n = m_arrBpd.GetSize();
    if (n < 2)
        return 0;
    // The points are in station order: the scan ends at the first segment that reaches the
    // mileage or that starts beyond it.
    const int reaching = FirstReached(1, n, [&](int k) { return mileage <= m_arrBpd[k].m_dMileage; });
    const int beyond = FirstReached(1, n, [&](int k) {
        return m_arrBpd[k - 1].m_dMileage - m_dStationTolerance > mileage;
    });
    // With points at 0, 100 and 300, mileage 150 falls in the second segment at a quarter of its
    // length. A mileage before the first point by no more than the tolerance is extrapolated
    // backwards; past the last point there is no such allowance.
    for (int k = std::min(reaching, beyond); k < n; ++k) {
        const CBpd& from = m_arrBpd[k - 1];
        const CBpd& to = m_arrBpd[k];
        if (from.m_dMileage - m_dStationTolerance > mileage)
            return 0;
        if (mileage <= to.m_dMileage) {
            elevation = from.m_dElevation + (mileage - from.m_dMileage) /
                                                (to.m_dMileage - from.m_dMileage) *
                                                (to.m_dElevation - from.m_dElevation);
            return 1;
        }
    }
    return 0;
}

// The index must be valid, and the caller picks the point whose curve covers the mileage.
double CPmZdView::GetVerticalCurveElevation(int index, double mileage)
{
    const CBpd& point = m_arrBpd[index];
    // Must use the same test as ComputeVerticalCurve, which placed the centre by it; equal grades
    // count as a crest.
    const bool sag = point.m_dGradeOut > point.m_dGradeIn;
    // Without a curve the two grade lines meet at the point; the curve formulas would divide by
    // the zero radius.
    if (point.m_dRadius <= 0.0) {
        const double grade = mileage < point.m_dMileage ? point.m_dGradeIn : point.m_dGradeOut;
        return point.m_dElevation + (mileage - point.m_dMileage) * grade;
    }
    if (m_bExactVerticalCurves) {
        const double d = mileage - point.m_dCenterMileage;
        // Beyond the circle's reach the nearest level of the circle stands in.
        const double s = std::sqrt(std::max(0.0, point.m_dRadius * point.m_dRadius - d * d));
        // A sag follows the lower half of the circle, a crest the upper half.
        return sag ? point.m_dCenterElevation - s : point.m_dCenterElevation + s;
    }
    // The last argument is the distance from the curve start: for a point at 1000 with T of 150,
    // mileage 900 gives 50.
    return VerticalCurveElevation(point.m_dElevation, point.m_dGradeIn, point.m_dGradeOut,
                                  point.m_dT, point.m_dRadius,
                                  mileage - (point.m_dMileage - point.m_dT));
}
