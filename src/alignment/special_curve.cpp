/*
 * Lays the arcs and spirals typed for one intersection point end to end and checks that they close
 * on the outgoing tangent. The radius text holds records joined by "|": the first gives the two
 * tangent lengths, the others a kind, a length and a radius. Point, azimuth and station run from
 * each element into the next, so the order of the records is the order on the ground.
 */
#include "alignment/input_columns.h"
#include "alignment/jd_row.h"
#include "alignment/pm_element.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

const char* const kSpecialCurveIncomplete =
    "特殊曲线输入的数据不足，请在该行圆曲线半径处按右键，选择“特殊曲线”在对话框中输入完整。";

} // namespace

// Returns an empty text both on success and when the row holds no special curve; in the latter
// case elements is empty and dT and dN stay at 1e10. After a fault, elements may hold the part
// already laid.
CString CPmZdView::BuildSpecialCurve(int i, CArray<CPmElement>& elements, double& dT, double& dN)
{
    dT = 1e10;
    dN = 1e10;
    elements.RemoveAll();
    const int n = m_arrJd.GetSize();
    if (i < 1 || i > n - 2 || m_arrJd[i].m_strRadius.Find(';') < 0)
        return CString();

    CJd& jd = m_arrJd[i];
    // No element is laid from the digits before a bad character.
    if (const CString fault = whole_line_columns::SpecialCurveFault(jd); !fault.IsEmpty())
        return "特殊曲线中" + fault;
    using enum whole_line_columns::SpecialCurveField;
    CStringArray records;
    SplitString(jd.m_strRadius, records, '|');
    if (records.GetSize() < 2)
        return kSpecialCurveIncomplete;
    CStringArray fields;
    SplitString(records[0], fields, ';');
    if (fields.GetSize() < 3)
        return kSpecialCurveIncomplete;
    jd.m_dT1 = whole_line_columns::SpecialCurveNumber(fields[1], CurveLength);
    jd.m_dT2 = whole_line_columns::SpecialCurveNumber(fields[2], CurveRadius);
    jd.m_dSpecialLength = 0.0;

    const int turn = jd.m_dDeflection < 0.0 ? -1 : 1;
    double station = jd.m_dStation - jd.m_dT1;
    double azimuth = m_arrJd[i - 1].m_dLegAzimuth;
    double x = 0.0;
    double y = 0.0;
    // The curve starts dT1 before the intersection point, so the point is stepped back against the
    // incoming leg.
    PolarPoint(jd.m_dX, jd.m_dY, azimuth + kPi, jd.m_dT1, &x, &y);
    double spiralStartRadius = jd.m_dRs1;

    const int last = records.GetSize() - 1;
    for (int k = 1; k <= last; ++k) {
        SplitString(records[k], fields, ';');
        if (fields.GetSize() < 3)
            return kSpecialCurveIncomplete;
        const double length = whole_line_columns::SpecialCurveNumber(fields[1], CurveLength);
        jd.m_dSpecialLength += length;
        const double radius = whole_line_columns::SpecialCurveNumber(fields[2], CurveRadius);

        CPmElement element;
        if (fields[0] == "圆") {
            if (radius <= 0.001)
                return "特殊曲线中存在有圆曲线没有输入半径";
            // Kept before the length test, so an arc of zero length adds no element but still
            // gives the next spiral its start radius.
            spiralStartRadius = radius;
            if (length <= 0.0)
                continue;
            element.SetElement('Y', turn, station, x, y, azimuth, length, radius, 1e20);
        } else if (fields[0] == "缓") {
            if (length <= 0.0)
                return "特殊曲线中存在有缓和曲线没有输入长度";
            // Only the last record may end on the radius of the intersection point itself.
            double endRadius = jd.m_dRe2;
            if (k < last) {
                // A spiral inside the curve ends on the arc that follows it.
                CStringArray next;
                SplitString(records[k + 1], next, ';');
                if (next.GetSize() < 3 || next[0] != "圆")
                    return kSpecialCurveIncomplete;
                endRadius = whole_line_columns::SpecialCurveNumber(next[2], CurveRadius);
            }
            const CString error = element.SetElement('H', turn, station, x, y, azimuth, length,
                                                     spiralStartRadius, endRadius);
            if (!error.IsEmpty())
                return "处设置了特殊曲线，其中存在有缓和曲线有误:" + error;
        } else {
            continue;
        }
        elements.Add(element);
        x = element.m_dEndX;
        y = element.m_dEndY;
        azimuth = element.m_dEndAzimuth;
        station += length;
    }

    // The curve of a double-JD pair ends on the second point's outgoing tangent.
    const CJd& q = (i + 1 < n && m_arrJd[i + 1].m_nDoubleJd) ? m_arrJd[i + 1] : jd;
    // The laid end point is resolved along and across the outgoing leg. With dT2 = 85.00, an end
    // point 85.02 along and 0.01 aside gives dT = 0.02 and dN = 0.01, and both must lie within the
    // station tolerance.
    double along = 0.0;
    double across = 0.0;
    WorldToLocal(q.m_dX, q.m_dY, q.m_dLegAzimuth, x, y, &along, &across);
    dT = along - q.m_dT2;
    dN = across;
    if (std::fabs(dT) > m_dStationTolerance || std::fabs(dN) > m_dStationTolerance) {
        return "特殊曲线按曲线参数计算的曲线终点与按切线长计算的曲线终点不符。切线长相差：" +
               FormatDouble(dT, -4) + "米，线路垂直方向偏差：" + FormatDouble(dN, -4) +
               "米,请检查所输线元、切线长及该交点的起终点半径。如差值较小，也可以考虑在项目设置"
               "中把桩号允许偏差改大。";
    }
    return CString();
}
