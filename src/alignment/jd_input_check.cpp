#include "alignment/input_columns.h"
#include "alignment/jd_row.h"
#include "geometry/angle_text.h"
#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

using CJd = CPmZdView::CJd;

// A number of a row whose texts its columns were found to take.
double JdNumber(const CJd& row, CString CJd::*text)
{
    return TakenNumber(row, text, whole_line_columns::kIntersectionPoints);
}

CString RowHead(const CPmZdView::CJd& row, int number)
{
    return RowFaultHead("平面数据", number, "交点", row.m_strName);
}

// Reads the curve of a special-curve text whose fields read whole, far enough for the row checks
// and the tangent lengths: the two tangent lengths, the outer spirals, the first and last arcs and
// the arc count. The elements themselves are built and checked when the curve is laid out.
CString ReadSpecialCurve(CPmZdView::CJd& row)
{
    row.m_nArcCount = 0;
    CStringArray records;
    SplitString(row.m_strRadius, records, '|');
    CStringArray fields;
    if (records.GetSize() >= 2)
        SplitString(records[0], fields, ';');
    if (records.GetSize() < 2 || fields.GetSize() < 3)
        return "  该交点设置了特殊曲线，但所输入的数据不足，请在该行圆曲线半径处按右键，"
               "选择“特殊曲线”在对话框中输入完整。";
    using enum whole_line_columns::SpecialCurveField;
    row.m_dT1 = whole_line_columns::SpecialCurveNumber(fields[1], CurveLength);
    row.m_dT2 = whole_line_columns::SpecialCurveNumber(fields[2], CurveRadius);
    const int last = records.GetSize() - 1;
    for (int k = 1; k <= last; ++k) {
        SplitString(records[k], fields, ';');
        if (fields.GetSize() < 3)
            continue;
        if (fields[0] == "缓") {
            if (k == 1)
                row.m_dLs1 = whole_line_columns::SpecialCurveNumber(fields[1], CurveLength);
            else if (k == last)
                row.m_dLs2 = whole_line_columns::SpecialCurveNumber(fields[1], CurveLength);
        } else if (fields[0] == "圆") {
            ++row.m_nArcCount;
            const double radius = whole_line_columns::SpecialCurveNumber(fields[2], CurveRadius);
            if (k == 1 || (k == 2 && row.m_dFirstRadius == 0.0))
                row.m_dFirstRadius = radius;
            if (k >= last - 1)
                row.m_dLastRadius = radius;
        }
    }
    return CString();
}

// The curve items of an ordinary row; the checks end at the first item, except that both
// spiral ends are judged against the radius.
CString CheckOrdinaryCurve(const CPmZdView::CJd& row)
{
    const double radius = row.m_dFirstRadius;
    if (row.m_dLs1 < 1e-6 && !row.m_strStartRadius.IsEmpty())
        return "  前缓和段长度为0不应输入前缓和段的起点处半径；\n";
    if (row.m_dLs2 < 1e-6 && !row.m_strEndRadius.IsEmpty())
        return "  后缓和段长度为0不应输入后缓和段的终点处半径；\n";
    if (radius < 1e-10) {
        if (JdNumber(row, &CJd::m_strLs1) > 0.0 || JdNumber(row, &CJd::m_strLs2) > 0.0 ||
            JdNumber(row, &CJd::m_strStartRadius) > 0.0 || JdNumber(row, &CJd::m_strEndRadius) > 0.0)
            return "  圆曲线半径为0表示该交点处为折线，缓和段长度及起终点半径不应输入；\n";
        return CString();
    }
    CString error;
    if (row.m_dLs1 > 0.0 && std::fabs(radius - row.m_dRs1) < row.m_dLs1 / 30.0)
        error += "  前缓和段的起点处半径不应与圆半径相等或相近；\n";
    if (row.m_dLs2 > 0.0 && std::fabs(radius - row.m_dRe2) < row.m_dLs2 / 30.0)
        error += "  后缓和段的终点处半径不应与圆半径相等或相近；\n";
    return error;
}

// Derives the values of row i from its texts and the rows before it; returns the row's items.
CString CheckJdRow(CPmZdView& view, int i)
{
    CArray<CPmZdView::CJd>& rows = view.m_arrJd;
    const int n = rows.GetSize();
    CPmZdView::CJd& row = rows[i];
    CString error;
    row.ResetComputed();

    if (!row.m_strStation.IsEmpty()) {
        row.m_dStation = view.ParseStation(row.m_strStation);
        if (std::isnan(row.m_dStation) || !(row.m_dStation > -1e9))
            error += "  桩号不存在，请检查断链数据；\n";
    }

    if (row.m_strX.IsEmpty() || row.m_strY.IsEmpty())
        error += "  坐标应输入完整；\n";
    // A text that typing cannot give (a file of another version, an edited file) is named, and
    // the row is not computed from a number it never meant.
    CString untaken = UntakenTextFaults<CPmZdView::CJd>(row, whole_line_columns::kIntersectionPoints);
    if (const CString curve = whole_line_columns::SpecialCurveFault(row); !curve.IsEmpty())
        untaken += "  " + curve + "；\n";
    error += untaken;
    if (!untaken.IsEmpty())
        return error;
    row.m_dX = JdNumber(row, &CJd::m_strX);
    row.m_dY = JdNumber(row, &CJd::m_strY);

    if (i >= 1) {
        CPmZdView::CJd& previous = rows[i - 1];
        InverseAzimuth(previous.m_dX, previous.m_dY, row.m_dX, row.m_dY, &previous.m_dLegAzimuth,
                       &previous.m_dLegLength);
        if (i >= 2)
            previous.m_dDeflection =
                AngleDifference(rows[i - 2].m_dLegAzimuth, previous.m_dLegAzimuth, 0);
        if (i == n - 1)
            row.m_dLegAzimuth = previous.m_dLegAzimuth;
        if (std::fabs(row.m_dX - previous.m_dX) < 1e-5 &&
            std::fabs(row.m_dY - previous.m_dY) < 1e-5)
            error += "  坐标不应与前一行相同；\n";
    }

    if (i == 1 && !rows[0].m_strStation.IsEmpty() && !row.m_strStation.IsEmpty()) {
        const double d = row.m_dStation - rows[0].m_dStation;
        const double s = rows[0].m_dLegLength;
        if (std::fabs(d - s) > view.m_dStationTolerance) {
            error += "  第2行与第1行所输入的桩号之间里程差为：" + FormatDouble(d, -4) +
                     "米，但两坐标间的距离为：" + FormatDouble(s, -4) +
                     "米，可能有如下原因：\n  1、第一行的起点不是直线段上的点，如为前一点交点，"
                     "请删除该桩号，并在坐标处右键，使用后一交点的转角（或方位角）与切线长推算起点"
                     "坐标。\n  2、可能存在断链，请检查断链数据。";
            if (std::fabs(d - s) < 0.2)
                error += "\n  3、坐标及桩号数据精度不足，需要多保留小数位或将项目设置中桩号允许偏差"
                         "改大。";
            error += "\n";
        }
    }

    row.m_dRs1 = JdNumber(row, &CJd::m_strStartRadius);
    row.m_dRe2 = JdNumber(row, &CJd::m_strEndRadius);

    const bool special = row.IsSpecialCurve();
    if (special) {
        if (!row.m_strLs1.IsEmpty() || !row.m_strLs2.IsEmpty())
            error += "  您在圆曲线半径处输入为特殊曲线，不必输入前后缓和段的长度，在圆曲线半径处按"
                     "右键选择特殊曲线，可以将该交点的所有曲线都输入在特殊曲线对话框中；\n";
        else
            error += ReadSpecialCurve(row);
    } else {
        const double radius = JdNumber(row, &CJd::m_strRadius);
        row.m_dFirstRadius = radius;
        row.m_dLastRadius = radius;
        row.m_dLs1 = JdNumber(row, &CJd::m_strLs1);
        row.m_dLs2 = JdNumber(row, &CJd::m_strLs2);
        // -1 marks the second point of a double-JD curve; no other radius is negative.
        if (std::fabs(radius + 1.0) < 1e-9)
            row.m_nDoubleJd = 1;
        else
            row.m_nArcCount = 1;
        if (radius < 0.0 && !row.m_nDoubleJd)
            error += "  圆曲线半径不能为负数（-1表示双交点曲线）；\n";
    }

    if (!row.m_strLs1.IsEmpty() || !row.m_strLs2.IsEmpty() || !row.m_strRadius.IsEmpty() ||
        !row.m_strStartRadius.IsEmpty() || !row.m_strEndRadius.IsEmpty()) {
        if (i == 0) {
            // The start point lies on a straight: whatever curve was typed there is dropped.
            row.m_strLs1.Empty();
            row.m_strLs2.Empty();
            row.m_strRadius.Empty();
            row.m_strStartRadius.Empty();
            row.m_strEndRadius.Empty();
            row.m_dLs1 = 0.0;
            row.m_dLs2 = 0.0;
            row.m_dFirstRadius = 0.0;
            row.m_dRs1 = 0.0;
            row.m_dRe2 = 0.0;
            row.m_dT1 = 0.0;
            row.m_dT2 = 0.0;
        } else if (i == n - 1) {
            error += "  最后一行数据为终点，不应输入曲线参数，或者当前数据尚未输入到路段终点，请继续"
                     "输入下一交点坐标；\n";
        }
    }

    if (row.m_nDoubleJd) {
        if (i == 0)
            return error + "  当半径输入-1时表示与前一交点构成双交点曲线，第一行是起点，无法与前交点"
                           "构成双交点曲线；\n";
        if (rows[i - 1].m_nDoubleJd)
            error += "  不能连续两个或两个以上交点的半径输入-1，对于三个或三个以上的多交点，仅需输入"
                     "最前与最后两个交点作为双交点曲线计算；\n";
        if (!row.m_strLs1.IsEmpty() || !row.m_strLs2.IsEmpty() ||
            !row.m_strStartRadius.IsEmpty() || !row.m_strEndRadius.IsEmpty())
            error += "  当半径输入-1时表示与前一交点构成双交点曲线，曲线参数如缓和曲线长度等都应输入"
                     "在前一交点；\n";
    } else if (!special) {
        error += CheckOrdinaryCurve(row);
    }
    return error;
}

} // namespace

int CPmZdView::CheckJdData()
{
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;
    const int n = m_arrJd.GetSize();
    if (n == 0) {
        ActivateTable("PM", CString());
        return 1;
    }
    if (n == 1) {
        ActivateTable("PM", "平面数据交点数应至少两个(路段起终点)，请继续输入。");
        return 0;
    }
    if (m_arrJd[0].m_strStation.IsEmpty() && m_arrJd[1].m_strStation.IsEmpty()) {
        ActivateTable("PM", "平面数据第一行的桩号与第二行数据的桩号至少输入一个，请继续输入。");
        return 0;
    }

    CString error;
    for (int i = 0; i < n; ++i) {
        const CString items = CheckJdRow(*this, i);
        if (!items.IsEmpty()) {
            error = RowHead(m_arrJd[i], i + 1) + "\n" + items;
            break;
        }
    }

    for (int i = 1; i <= n - 2 && error.IsEmpty(); ++i) {
        const CJd& row = m_arrJd[i];
        // A line that turns back on itself leaves the tangent lengths no usable precision.
        if (std::fabs(std::fabs(row.m_dDeflection) - kPi) < 0.002) {
            error = RowHead(row, i + 1) + "交点转角为" + FormatAngle(row.m_dDeflection, 1, 2, 0) +
                    "，如与设计不符，请检查本交点及前后交点坐标。如确实本交点转角接近180度，为避免"
                    "误差扩大，请在半径处按右键，选择“特殊曲线”进行计算!";
            break;
        }
        const CString solverError = ComputeJdTangents(i);
        if (!solverError.IsEmpty())
            error = RowHead(row, i + 1) + "\n" + solverError;
    }

    if (error.IsEmpty())
        InferSpiralRadii();
    ActivateTable("PM", error);
    return error.IsEmpty() ? 1 : 0;
}
