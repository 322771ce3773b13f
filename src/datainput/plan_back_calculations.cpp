// The radius of an intersection point's curve solved backwards from another control condition:
// a tangent length the user types, the two spirals alone (a convex curve), the end of the previous
// curve, or the leg to the next point used as a tangent baseline. Each writes the radius text of
// the current row and recomputes the plan.

#include "datainput/data_view.h"
#include "datainput/pi_rows.h"
#include "geometry/curve_solvers.h"
#include "platform/user_interaction.h"
#include "table/get_data_dlg.h"

#include <cmath>
#include <utility>

namespace {

// A message naming rows by their numbers; always returns false, so that a check can end with it.
template <class... Numbers>
bool RefuseWithRows(const char* format, Numbers... numbers)
{
    CString text;
    text.Format(format, numbers...);
    AfxMessageBox(text, MB_OK);
    return false;
}

bool Refuse(const CString& text)
{
    AfxMessageBox(text, MB_OK);
    return false;
}

// A curve row is not the blank last row, which follows the end point.
bool CheckNotLastRow(const CPiRows& rows, int r, const char* onEnd)
{
    if (r == rows.Count() - 1)
        return Refuse(rows.Text(r, CPiRows::ColName).IsEmpty() ? "该交点不存在，或尚未输入!" : onEnd);
    return true;
}

bool CheckPoints(const CPiRows& rows, int first, int last, const char* format)
{
    const int missing = rows.FirstRowWithoutPoint(first, last);
    return missing < 0 || RefuseWithRows(format, missing + 1);
}

// The radius of row r whose first tangent length is t, or with reversed the one whose second
// tangent length is t (the curve taken from the other end); as one curve with row r + 1 when that
// row holds "-1".
bool SolveFromTangent(const CPiRows& rows, int r, double t, bool reversed, CString& radiusText)
{
    double alpha1 = rows.Turn(r);
    CPiRows::CCurve curve = rows.Curve(r);
    if (reversed) {
        std::swap(curve.ls1, curve.ls2);
        std::swap(curve.startRadius, curve.endRadius);
    }
    double radius = 0.0;
    CString error;
    if (rows.IsSecondOfPair(r + 1)) {
        if (r + 2 >= rows.Count())
            return RefuseWithRows("该曲线为双交点曲线，应继续输入第%d交点数据", r + 3);
        if (!rows.HasPoint(r + 2))
            return RefuseWithRows("该曲线为双交点曲线，第%d交点的坐标必须输入", r + 3);
        double alpha2 = rows.Turn(r + 1);
        if (TurnsDisagree(alpha1, alpha2))
            return RefuseWithRows("该曲线为双交点曲线，\r\n此时第%d交点与第%d交点的转向应该一致!", r + 1, r + 2);
        const double distance = rows.Distance(r, r + 1);
        // A hairpin's radius is sensitive to the turns, so it keeps a fifth decimal.
        const double nearHalfTurn = std::fabs(std::fabs(alpha1 + alpha2) - kPi);
        if (nearHalfTurn < 0.001)
            return RefuseWithRows("该曲线为双交点曲线，\r\n此时第%d交点与第%d交点的转向之和不应太接近180度!", r + 1, r + 2);
        if (reversed)
            std::swap(alpha1, alpha2);
        error = DoubleJdCurveRadius(alpha1, alpha2, distance, curve.ls1, curve.ls2, curve.startRadius,
                                    curve.endRadius, t, &radius);
        radiusText.Format(nearHalfTurn < 0.1 ? "%.5f" : "%.4f", radius);
    } else {
        error = CompositeCurveRadiusFromTangent(alpha1, curve.ls1, curve.ls2, curve.startRadius, curve.endRadius,
                                                t, &radius);
        radiusText.Format("%.4f", radius);
    }
    return error.IsEmpty() || Refuse(error);
}

// The radius goes into the row's radius cell, the plan is stored and recomputed. These commands
// take no undo snapshot.
void WriteRadius(CDataView& view, int r, const CString& radiusText)
{
    view.m_List.SetCellText(r, CPiRows::ColRadius, radiusText);
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
}

void RadiusFromTangent(CDataView& view, bool second)
{
    if (RefuseUntakenGridRows(view.m_List))
        return;
    const CPiRows rows(view.m_List);
    const int r = view.m_List.GetCurRow();
    if (r == 0)
        return (void)Refuse("起点处无曲线!");
    if (!CheckNotLastRow(rows, r, "终点不应设置半径!如果不是终点请先输入下一点坐标后反算半径") ||
        !CheckPoints(rows, r - 1, r + 1, "第%d交点的坐标必须输入"))
        return;
    CGetDataDlg dialog;
    dialog.m_strTitle = second ? "获取第二切线长T" : "获取第一切线长T";
    dialog.m_strPrompt = second ? "请输入第二切线长T" : "请输入第一切线长T";
    dialog.m_strNote = second ? "根据输入的第二切线长T反算圆曲线半径R。" : "根据输入的第一切线长T反算圆曲线半径R。";
    dialog.m_dValue = 0.0;
    dialog.m_dMinAbs = 0.01;
    if (dialog.DoModal() != IDOK)
        return;
    CString radiusText;
    if (SolveFromTangent(rows, r, dialog.m_dValue, second, radiusText))
        WriteRadius(view, r, radiusText);
}

// The second tangent length of the curve that ends on the leg from row r - 1 to row r.
bool PreviousCurveSecondTangent(const CPiRows& rows, int r, double& t2)
{
    double t1 = 0.0;
    CString error;
    if (rows.IsSecondOfPair(r - 1)) {
        const int upper = r - 2;
        if (upper - 1 < 0)
            return Refuse("前一曲线为双交点曲线，而前面的数据太少不能设置虚交点曲线");
        if (!rows.HasPoint(upper - 1))
            return RefuseWithRows("前一曲线为双交点曲线，第%d交点的坐标必须输入", upper);
        const double radius = rows.Value(upper, CPiRows::ColRadius);
        if (radius < 1e-10)
            return RefuseWithRows("前一曲线为双交点曲线，第%d交点处的圆曲线半径应大于0", upper + 1);
        const double alphaA = rows.Turn(upper);
        const double alphaB = rows.Turn(upper + 1);
        if (TurnsDisagree(alphaA, alphaB))
            return RefuseWithRows("前一曲线为双交点曲线，\r\n此时第%d交点与第%d交点的转向应该一致!", upper + 1, upper + 2);
        const CPiRows::CCurve curve = rows.Curve(upper);
        error = ComputeDoubleJdCurve(alphaA, alphaB, rows.Distance(upper, upper + 1), curve.ls1, radius, curve.ls2,
                                     curve.startRadius, curve.endRadius, &t1, &t2);
    } else {
        const double radius = rows.Value(r - 1, CPiRows::ColRadius);
        if (radius < 1e-10)
            return RefuseWithRows("前一交点(第%d)处的圆曲线半径应大于0", r);
        const CPiRows::CCurve curve = rows.Curve(r - 1);
        error = ComputeCurveTangentLengths(rows.Turn(r - 1), curve.ls1, radius, curve.ls2, curve.startRadius,
                                           curve.endRadius, &t1, &t2);
    }
    return error.IsEmpty() || Refuse(error);
}

} // namespace

void CDataView::OnRadiusFromFirstTangent()
{
    RadiusFromTangent(*this, false);
}

void CDataView::OnRadiusFromSecondTangent()
{
    RadiusFromTangent(*this, true);
}

void CDataView::OnConvexCurveRadius()
{
    if (RefuseUntakenGridRows(m_List))
        return;
    const CPiRows rows(m_List);
    const int r = m_List.GetCurRow();
    if (r == 0)
        return (void)Refuse("起点不应设置半径!");
    if (!CheckNotLastRow(rows, r, "终点不应设置半径!如果不是终点请先输入下一点坐标后反算拱顶半径"))
        return;
    const int number = r + 1;
    if (!rows.HasPoint(r - 1))
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，前一交点的坐标应输入完整", number);
    if (!rows.HasPoint(r))
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，交点的坐标应输入完整", number);
    if (!rows.HasPoint(r + 1))
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，后一交点的坐标应输入完整", number);
    const bool pair = rows.IsSecondOfPair(r + 1);
    if (pair && r + 2 >= rows.Count())
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，而该处为双交点曲线，\r\n应该继续输入第%d交点数据", number,
                                    r + 3);
    if (pair && !rows.HasPoint(r + 2))
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，而该处为双交点曲线，\r\n第%d交点的坐标应输入完整", number,
                                    r + 3);
    const CPiRows::CCurve curve = rows.Curve(r);
    if (curve.ls1 < 1e-6 || curve.ls2 < 1e-6)
        return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，第一、二缓和段长度都应大于0", number);
    double alpha = rows.Turn(r);
    if (pair) {
        const double alpha2 = rows.Turn(r + 1);
        if (TurnsDisagree(alpha, alpha2))
            return (void)RefuseWithRows("您正在反算第%d交点的拱顶半径，但与下一交点构成双交点曲线，\r\n此时这两交点处的转向应该一致!",
                                        number);
        alpha += alpha2;
    }
    double radius = 0.0;
    const CString error =
        ConvexCurveRadiusFromSpirals(alpha, curve.ls1, curve.ls2, curve.startRadius, curve.endRadius, &radius);
    if (!error.IsEmpty())
        return (void)Refuse(error);
    CString radiusText;
    radiusText.Format("%.4f", radius);
    WriteRadius(*this, r, radiusText);
}

void CDataView::OnJoinPreviousCurve()
{
    if (RefuseUntakenGridRows(m_List))
        return;
    const CPiRows rows(m_List);
    const int r = m_List.GetCurRow();
    if (r < 2)
        return (void)Refuse("前一交点处无曲线!");
    double t2 = 0.0;
    if (!CheckNotLastRow(rows, r, "终点不应设置半径!如果不是终点请先输入下一点坐标后反算半径") ||
        !CheckPoints(rows, r - 2, r + 1, "第%d交点的坐标必须输入") || !PreviousCurveSecondTangent(rows, r, t2))
        return;
    CString radiusText;
    if (SolveFromTangent(rows, r, rows.Distance(r - 1, r) - t2, false, radiusText))
        WriteRadius(*this, r, radiusText);
}

void CDataView::OnTangentBaselineCurve()
{
    if (RefuseUntakenGridRows(m_List))
        return;
    const CPiRows rows(m_List);
    const int r = m_List.GetCurRow();
    if (r == 0)
        return (void)Refuse("起点不能与下一交点构成切基线平曲线!");
    if (r >= rows.Count() - 2)
        return (void)Refuse("要与下一交点构成切基线平曲线，该交点后至少还有两个交点!");
    if (!CheckPoints(rows, r - 1, r + 2, "要与下一交点构成切基线平曲线，第%d交点的坐标必须输入"))
        return;
    const CPiRows::CCurve curve = rows.Curve(r);
    double radius = 0.0;
    const CString error = TangentBaselineCurveRadius(rows.Turn(r), rows.Turn(r + 1), rows.Distance(r, r + 1),
                                                     curve.ls1, curve.ls2, curve.startRadius, curve.endRadius,
                                                     &radius);
    if (!error.IsEmpty())
        return (void)Refuse(error);
    CString radiusText;
    radiusText.Format("%.4f", radius);
    m_List.SetCellText(r, CPiRows::ColRadius, radiusText);
    // The second point of the pair carries no curve parameters of its own.
    m_List.SetCellText(r + 1, CPiRows::ColRadius, "-1");
    for (int col : {CPiRows::ColLs1, CPiRows::ColLs2, CPiRows::ColStartRadius, CPiRows::ColEndRadius})
        m_List.SetCellText(r + 1, col, "");
    StoreGridToDoc(TRUE);
    OnCompute();
}
