// Coordinates of the intersection-point table computed instead of typed: a point placed from the
// previous point (the start point from the next one) by a distance and an azimuth or a turn, or
// moved so that its turn is the design turn; and a virtual intersection point behind a switchback
// replaced by the two real points of a double-intersection-point curve.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/pi_rows.h"
#include "designaids/ui/jd_zb_tsh_dlg.h"
#include "designaids/ui/xjd_to_shjd_dlg.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

// A proposal of the dialog is the number its text shows, so that accepting it changes nothing.
double ShownAngle(double radians, int decimals, int keepSign)
{
    return ReadOwnNumber(FormatAngle(radians, AngleStyleCompact, decimals, keepSign));
}

void ShowError(const char* text)
{
    AfxMessageBox(text, MB_OK);
}

// The azimuth and distance proposals of the leg from row from to row to.
void ProposeLeg(const CPiRows& rows, int from, int to, int angleDecimals, int coordDecimals, CJdZbTshDlg& dialog)
{
    double azimuth = 0.0;
    double distance = 0.0;
    InverseAzimuth(rows.X(from), rows.Y(from), rows.X(to), rows.Y(to), &azimuth, &distance);
    dialog.m_dAzimuth = ShownAngle(azimuth, std::max(angleDecimals + 1, 1), 0);
    CString text;
    text.Format("%.*f", coordDecimals + 1, distance);
    dialog.m_dDistance = ReadOwnNumber(text);
}

// The start point behind the next point, on the line of the first leg; FALSE when the dialog was
// left or the data do not allow it.
BOOL PlaceStartPoint(const CPiRows& rows, int angleDecimals, int coordDecimals, double& x, double& y)
{
    CJdZbTshDlg dialog;
    dialog.m_nStartMode = 1;
    if (rows.Count() <= 2)
        return ShowError("仅一行数据无法推算坐标"), FALSE;
    if (!rows.HasPoint(1))
        return ShowError("下一交点尚未输入坐标，无法由下一交点推算起点坐标!"), FALSE;
    if (rows.HasPoint(0)) {
        ProposeLeg(rows, 0, 1, angleDecimals, coordDecimals, dialog);
        if (rows.HasPoint(2))
            dialog.m_dTurn = ShownAngle(rows.Turn(1), std::max(angleDecimals + 1, 2), 1);
    }
    if (dialog.DoModal() != IDOK)
        return FALSE;
    double azimuth = 0.0;
    if (dialog.m_nAngleChoice == CJdZbTshDlg::ByTurn) {
        if (!rows.HasPoint(2))
            return ShowError("您选择的是由交点转角推算起点坐标，\r\n但第3行交点坐标尚未输入，无法计算下一交点的转角!"), FALSE;
        azimuth = AzimuthOf(rows.X(1), rows.Y(1), rows.X(2), rows.Y(2)) - DmsToRadian(dialog.m_dTurn);
    } else {
        azimuth = DmsToRadian(dialog.m_dAzimuth);
    }
    PolarPoint(rows.X(1), rows.Y(1), azimuth + kPi, dialog.m_dDistance, &x, &y);
    return TRUE;
}

// Point r from the previous point, or moved between its fixed neighbours to the design turn.
BOOL PlaceLaterPoint(const CPiRows& rows, int r, int angleDecimals, int coordDecimals, double& x, double& y)
{
    if (!rows.HasPoint(r - 1))
        return ShowError("请先输入或推算上一交点坐标!"), FALSE;
    CJdZbTshDlg dialog;
    const int turnDecimals = std::max(angleDecimals + 1, 2);
    if (rows.HasPoint(r)) {
        ProposeLeg(rows, r - 1, r, angleDecimals, coordDecimals, dialog);
        if (r >= 2 && rows.HasPoint(r - 2))
            dialog.m_dTurn = ShownAngle(rows.Turn(r - 1), turnDecimals, 1);
        if (r < rows.Count() - 1 && rows.HasPoint(r + 1)) {
            dialog.m_strDesignTurn = FormatAngle(rows.Turn(r), AngleStyleCompact, turnDecimals, 1);
            dialog.m_strDesignTurn.Trim();
        }
    }
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (dialog.m_nMethod == CJdZbTshDlg::Infer) {
        double azimuth = 0.0;
        if (dialog.m_nAngleChoice == CJdZbTshDlg::ByTurn) {
            if (r <= 1)
                return ShowError("您选择的是由上一交点转角与距离计算本交点坐标，\r\n但上一交点无转角!"), FALSE;
            if (!rows.HasPoint(r - 2)) {
                CString text;
                text.Format("您选择的是由上一交点转角与距离计算本交点坐标，\r\n此时需要输入第%d交点的坐标!", r - 1);
                return ShowError(text), FALSE;
            }
            azimuth = AzimuthOf(rows.X(r - 2), rows.Y(r - 2), rows.X(r - 1), rows.Y(r - 1)) + DmsToRadian(dialog.m_dTurn);
        } else {
            azimuth = DmsToRadian(dialog.m_dAzimuth);
        }
        PolarPoint(rows.X(r - 1), rows.Y(r - 1), azimuth, dialog.m_dDistance, &x, &y);
        return TRUE;
    }
    // The change of turn is split equally between the two legs, the neighbours staying fixed.
    const double a1 = AzimuthOf(rows.X(r - 1), rows.Y(r - 1), rows.X(r), rows.Y(r));
    const double a2 = AzimuthOf(rows.X(r), rows.Y(r), rows.X(r + 1), rows.Y(r + 1));
    const double half = (ParseAngleText(dialog.m_strDesignTurn) - AngleDifference(a1, a2, 0)) / 2;
    if (IntersectRays(rows.X(r - 1), rows.Y(r - 1), a1 - half, rows.X(r + 1), rows.Y(r + 1), a2 + half + kPi, &x, &y,
                      0) != 1)
        return ShowError("交点坐标修正失败，请检查当前交点及其前后交点坐标、以及校正用的本交点转角是否输入有误。"), FALSE;
    return TRUE;
}

} // namespace

void CDataView::OnInferPiCoordinates()
{
    const int r = m_List.GetCurRow();
    if (r < 0)
        return ShowError("需要在需推算的坐标数据处按右键，选择推算坐标!");
    if (RefuseUntakenGridRows(m_List))
        return;
    const CPiRows rows(m_List);
    const int angleDecimals = g_pPmZdView->m_nAngleDecimals;
    // One decimal more than the project shows, and never fewer than five, so that the turns the
    // coordinates give stay exact.
    const int coordDecimals = std::max(g_pPmZdView->m_nCoordDecimals + 1, 5);
    double x = 0.0;
    double y = 0.0;
    if (!(r == 0 ? PlaceStartPoint(rows, angleDecimals, coordDecimals, x, y)
                 : PlaceLaterPoint(rows, r, angleDecimals, coordDecimals, x, y)))
        return;
    CString text;
    text.Format("%.*f", coordDecimals, x);
    m_List.SetCellText(r, CPiRows::ColX, text);
    text.Format("%.*f", coordDecimals, y);
    m_List.SetCellText(r, CPiRows::ColY, text);
    PushUndoAndUpdateButtons();
    StoreGridToDoc(TRUE);
    OnCompute();
}

void CDataView::OnVirtualPiToDoublePi()
{
    if (RefuseUntakenGridRows(m_List))
        return;
    const CPiRows rows(m_List);
    const int r = m_List.GetCurRow();
    if (r < 1)
        return ShowError("起点不能转换!");
    if (r >= rows.Count() - 1)
        return ShowError("终点不能转换!如非终点请先输入下一交点坐标");
    if (!rows.HasPoint(r))
        return ShowError("当前虚交点坐标必须输入");
    CXjdToShjdDlg dialog;
    dialog.m_dVirtualX = rows.X(r);
    dialog.m_dVirtualY = rows.Y(r);
    // A neighbour without coordinates goes to the dialog unset, which names it, rather than as
    // the point (0, 0).
    if (rows.HasPoint(r - 1)) {
        dialog.m_dPrevX = rows.X(r - 1);
        dialog.m_dPrevY = rows.Y(r - 1);
    }
    if (rows.HasPoint(r + 1)) {
        dialog.m_dNextX = rows.X(r + 1);
        dialog.m_dNextY = rows.Y(r + 1);
    }
    if (dialog.DoModal() != IDOK)
        return;
    int decimals = std::max(g_pPmZdView->m_nCoordDecimals + 1, 4);
    // A checked switchback of less than 190 degrees either way keeps one more decimal.
    const double beyondHalfTurn = std::fabs(dialog.m_dDesignTurn) - 180;
    if (dialog.m_bCheckTurn && beyondHalfTurn > -10 && beyondHalfTurn < 10)
        ++decimals;
    const CString name = rows.Text(r, CPiRows::ColName);
    m_List.SetCellText(r, CPiRows::ColName, name + "-1");
    m_List.SetCellText(r, CPiRows::ColStation, "");
    m_List.SetCellText(r, CPiRows::ColX, FormatDouble(dialog.m_dJd1X, decimals));
    m_List.SetCellText(r, CPiRows::ColY, FormatDouble(dialog.m_dJd1Y, decimals));
    m_List.InsertRow(r + 1, "");
    m_List.SetCellText(r + 1, CPiRows::ColName, name + "-2");
    m_List.SetCellText(r + 1, CPiRows::ColRadius, "-1");
    m_List.SetCellText(r + 1, CPiRows::ColX, FormatDouble(dialog.m_dJd2X, decimals));
    m_List.SetCellText(r + 1, CPiRows::ColY, FormatDouble(dialog.m_dJd2Y, decimals));
    StoreGridToDoc(TRUE);
    OnCompute();
}
