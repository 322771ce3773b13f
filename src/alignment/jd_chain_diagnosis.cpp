/*
 * Words the messages shown when the plan chain cannot be laid out: spirals that turn too far, a
 * typed station that disagrees with the computed one, and tangents that overlap. Each text quotes
 * the figures of the point at fault and its neighbours, then adds advice chosen by how large the
 * turn or the gap is. The functions only return text and rely on the rows and elements the layout
 * left in the view, so they have to run before those are rebuilt. Row indexes count from 0 and are
 * shown counting from 1.
 */
#include "alignment/jd_chain_diagnosis.h"

#include "alignment/jd_row.h"
#include "alignment/pm_element.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"

#include <cmath>

namespace {

CString AngleText4(double angle)
{
    return FormatAngle(angle, AngleStyleBlanks, 4, 1);
}

CString AngleText2(double angle)
{
    return FormatAngle(angle, AngleStyleBlanks, 2, 1);
}

// Selects the wording only; the limits are the same for both.
enum class HintFor { Previous, Current };

// Turns near 0 or near a half turn are where the curve types of the dialog help most.
CString TurnHint(double theta, HintFor variant)
{
    // The sign is dropped, so left and right turns are treated alike. The first band lies within
    // 0.05 radians of zero or beyond a half turn less 0.05, and the wider band catches what is
    // left up to 0.3 and from 2.8. A turn of 0.2 gets the second hint, one of 1.5 none.
    const double a = std::fabs(theta);
    const bool previous = variant == HintFor::Previous;
    if (a > 3.09159265358979 || a < 0.05)
        return previous ? "\r\n    交点转角极大或极小，可尝试在半径处按右键，选用“特殊曲线”计算。"
                        : "\r\n    交点转角极大或极小时，可尝试在半径处按右键，选用“特殊曲线”计算。";
    if (a > 2.8 || a < 0.3)
        return previous ? "\r\n    交点转角较小或较大，可尝试在该行坐标处右键，以转角修正交点坐标，"
                          "或者在半径处按右键，选用“特殊曲线”计算。"
                        : "\r\n    交点转角较小或较大时，可尝试在该行坐标处右键，以转角修正交点坐标，"
                          "或者在半径处按右键，选用“特殊曲线”计算。";
    return CString();
}

// Starts with a full stop because it closes the sentence that quotes the turn.
const char* const kCoordinatesWrong = "。如与设计不符，则该交点及其前后交点的坐标有误。";

// The turn of point p, or of both points of the double-JD pair that ends at p, on one line.
CString TurnsOfPairOrPoint(const CArray<CPmZdView::CJd>& rows, int p, const char* indent,
                           bool total)
{
    // For a pair, p is the index of its second point, so p without an increment is the shown
    // number of the first: p = 4 names points 4 and 5.
    const CPmZdView::CJd& point = rows[p];
    if (p >= 1 && point.m_nDoubleJd > 0) {
        const CPmZdView::CJd& first = rows[p - 1];
        CString text = CString(indent) + "第" + FormatInt(p) + (total ? "行交点(" : "交点(") +
                       first.m_strName + ")的转角为：" + AngleText2(first.m_dDeflection);
        if (total)
            text += "。   第" + FormatInt(p + 1) + "行交点(" + point.m_strName + ")的转角为：" +
                    AngleText2(point.m_dDeflection) + "。总转角：" +
                    AngleText2(point.m_dDeflection + first.m_dDeflection);
        else
            text += ",第" + FormatInt(p + 1) + "交点(" + point.m_strName + ")的转角为：" +
                    AngleText2(point.m_dDeflection);
        return text + kCoordinatesWrong;
    }
    return CString(indent) + "第" + FormatInt(p + 1) + (total ? "行交点(" : "交点(") +
           point.m_strName + ")的转角为：" + AngleText2(point.m_dDeflection) + kCoordinatesWrong;
}

// The turn of the curve of the point whose curve ends at p: a double-JD pair turns through both.
double TurnOfCurveEndingAt(const CArray<CPmZdView::CJd>& rows, int p)
{
    // Two turns of 1.6 and 1.7 add up to 3.3, which earns the strongest hint although neither
    // would alone.
    double theta = rows[p].m_dDeflection;
    if (p >= 1 && rows[p].m_nDoubleJd > 0)
        theta += rows[p - 1].m_dDeflection;
    return theta;
}

// Parameters of the spirals of point k, with the radius that would join them to the neighbour's
// arc; the extra hint only for the point being laid out.
CString SpiralTexts(CPmZdView& view, int k, bool firstCondition, bool secondCondition,
                    bool current)
{
    const CArray<CPmZdView::CJd>& rows = view.m_arrJd;
    const CPmZdView::CJd& point = rows[k];
    CString text;
    // A negative index means no spiral was laid, so it has to be ruled out before the element
    // array is read.
    if (point.m_nFirstSpiralElement >= 0) {
        const double r1 = view.PreviousCurveEndRadius(k);
        // The caller can force the text for a point next to an end of the line; otherwise it
        // appears only when a neighbouring curve offers a radius to suggest.
        if (firstCondition || r1 > 0.0) {
            text += "\r\n    第" + FormatInt(k + 1) + "交点(" + point.m_strName +
                    ")的第一缓和曲线参数A = " +
                    FormatDouble(view.m_arrPmElement[point.m_nFirstSpiralElement].m_dA, -5) +
                    "。如与设计不符且该缓和曲线与前一圆曲线同向相接，该缓和曲线的起点半径需要输入"
                    "前一圆曲线的半径。在起点半径处按右键可由缓和曲线参数推算。";
            if (r1 > 0.0)
                text += "该起点半径可能应输入：" + FormatDouble(r1, -4) + "。";
        }
    }
    if (point.m_nLastSpiralElement >= 0) {
        const double r2 = view.NextCurveStartRadius(k);
        if (secondCondition || r2 > 0.0) {
            text += "\r\n    第" + FormatInt(k + 1) + "交点(" + point.m_strName +
                    ")的第二缓和曲线参数A=" +
                    FormatDouble(view.m_arrPmElement[point.m_nLastSpiralElement].m_dA, -5) +
                    "。如与设计不符且该缓和曲线与后一圆曲线同向相接，该缓和曲线的终点半径需要输入"
                    "后一圆曲线的半径。在终点半径处按右键可由缓和曲线参数推算。";
            if (r2 > 0.0) {
                // Leaving the end radius out is suggested only for the point being laid out, and
                // only while the next row has neither a radius nor a start radius.
                text += "该终点半径可能应输入：" + FormatDouble(r2, -4) + "。";
            } else if (current && k + 1 < rows.GetSize() &&
                       rows[k + 1].m_strStartRadius.IsEmpty() &&
                       rows[k + 1].m_strRadius.IsEmpty()) {
                text += "\r\n    也可尝试不输本行数据的终点半径，继续输入下一行数据包括半径等曲线参数"
                        "后由软件智能判断。";
            }
        }
    }
    return text;
}

} // namespace

// Expects the turns of the two spirals as the layout computed them. A spiral too short to have
// been laid is left out of the text, by the same length limit as in the layout.
CString JdSpiralAngleText(CPmZdView& view, int i, double beta1, double beta2)
{
    const CPmZdView::CJd& point = view.m_arrJd[i];
    CString text = "第" + FormatInt(i + 1) + "交点(" + point.m_strName +
                   ")处无法设置该曲线。两缓和曲线的转角之和大于交点转角!交点转角太小或缓和曲线太长"
                   "或圆曲线半径太小!";
    text += "\r\n    1、交点转角为:" + AngleText4(point.m_dDeflection);
    if (point.m_dLs1 > 1e-10)
        text += "，前缓和曲线转角为:" + AngleText4(beta1);
    if (point.m_dLs2 > 1e-10)
        text += "，后缓和曲线转角为:" + AngleText4(beta2);
    text += "\r\n    2、如交点转角不正确，则本交点及前后交点的坐标不正确。或者在坐标处按右键，根据设计"
            "转角来推算交点坐标，多保留一位小数，提高交点坐标的精度。";
    text += "\r\n    3、可考虑适当减小缓和曲线长度。";
    text += "\r\n    4、如差异较小，可以尝试微量调整交点坐标或在该行圆曲线半径处按右键，选择“构成凸"
            "(拱)形线”功能以求算拱顶半径。";
    return text;
}

CString JdStationMismatchText(CPmZdView& view, int i, double computed)
{
    const CArray<CPmZdView::CJd>& rows = view.m_arrJd;
    const CPmZdView::CJd& point = rows[i];
    // The curve before the point is the usual suspect, so the turn quoted is that of the previous
    // row. The index i has to be at least 1, which the layout loop ensures.
    const int p = i - 1;
    CString text = "第" + FormatInt(i + 1) + "行数据输入了桩号为：" + point.m_strStation +
                   "，  但根据上一交点计算的桩号为：" + view.FormatStation(computed) +
                   "。断链、交点坐标、前交点曲线参数输入有误以及桩号与坐标的小数位数过少都可能导致"
                   "本提示，也可尝试暂时删除本交点桩号以查看进一步的提示。";
    text += TurnsOfPairOrPoint(rows, p, "\r\n    ", false);
    // A gap under 0.1 may come from coordinates with too few decimals, so a wider tolerance is
    // offered as well.
    if (std::fabs(point.m_dStation - computed) < 0.1)
        text += "\r\n    如交点坐标小数位不足，线路精度要求不高，也可以考虑在项目设置中把桩号允许"
                "偏差改大。";
    // Without a second tangent the previous point has no curve whose turn could be at fault.
    if (rows[p].m_dT2 > 0.0)
        text += TurnHint(TurnOfCurveEndingAt(rows, p), HintFor::Previous);
    return text;
}

CString JdTangentOverlapText(CPmZdView& view, int i, double straight)
{
    const CArray<CPmZdView::CJd>& rows = view.m_arrJd;
    const int n = rows.GetSize();
    const CPmZdView::CJd& point = rows[i];
    const int p = i - 1;
    const CPmZdView::CJd& previous = rows[p];

    CString text;
    // The overlap is printed as a positive length: a leg of 150 with tangents of 90 and 70 gives a
    // straight of -10, shown as 10.0000.
    text.Format("计算第%d交点(%s)时出错，按当前参数计算前一交点处的第二切线长为：%.4f，本交点第一切线"
                "长为：%.4f，两交点间距为：%.4f。两切线长之和大于交点间距%.4fm。可能有以下原因:\r\n",
                i + 1, point.m_strName.GetString(), previous.m_dT2, point.m_dT1,
                previous.m_dLegLength, -straight);
    text += "\r\n一、坐标问题：";
    if (previous.m_dT2 > 0.0) {
        text += TurnsOfPairOrPoint(rows, p, "\r\n   ", true);
        text += TurnHint(TurnOfCurveEndingAt(rows, p), HintFor::Previous);
    }
    if (point.m_dT1 > 0.0) {
        // The turn text expects the second point of a pair, while the layout fails at the first,
        // hence the step to the next row.
        const bool pair = i + 1 < n && rows[i + 1].m_nDoubleJd > 0;
        text += TurnsOfPairOrPoint(rows, pair ? i + 1 : i, "\r\n   ", true);
        text += TurnHint(pair ? point.m_dDeflection + rows[i + 1].m_dDeflection
                              : point.m_dDeflection,
                         HintFor::Current);
    }
    // Moving an end point of the line is suggested only for an overlap under 0.5. With just two
    // points the start point's advice is the one given.
    if (i == 1 && straight > -0.5)
        text += "\r\n    可尝试在起点坐标处按右键，选择使用第" + CString("2") + "交点(" +
                rows[1].m_strName + ")的设计转角与前切线长推算坐标，把起点坐标推算精确一些。";
    else if (i == n - 1 && straight > -0.5)
        text += "\r\n    可尝试在终点坐标处按右键，选择使用第" + FormatInt(i) + "交点(" +
                rows[i - 1].m_strName + ")的设计转角与后切线长推算坐标，把终点坐标推算精确一些。";
    text += "\r\n\r\n二、曲线参数问题：";
    // The curve of a pair is kept with its first point, so a previous row that is the second of
    // one leads a row further back. Row 0 is skipped, as the layout gives it no curve.
    const int k = previous.m_nDoubleJd > 0 ? p - 1 : p;
    if (k > 0)
        text += SpiralTexts(view, k, k == 1, k == n - 2, false);
    // The flags mark the points next to the start and the end of the line, where no curve lies
    // beyond to supply a radius.
    text += SpiralTexts(view, i, i == 1, i == n - 2, true);
    text += "\r\n\r\n三、回头曲线问题：";
    text += "\r\n    如当前及前后交点的设计转角大于180度，请按双交点方式输入，请见帮助。也可尝试在虚交"
            "点的坐标处按右键，选择“虚交转双交点”。如果设计提供了虚交点及其对应的双交点坐标，请勿"
            "重复输入，删除虚交点，把参数输入在双交点的第一个交点中，第二个交点的半径处输入-1，构成"
            "双交点曲线。";
    if (straight > -0.1)
        text += "\r\n\r\n四、如果所输数据精度较低，请在“项目设置”中设置较大的“桩号允许偏差”后重试。";
    return text;
}
