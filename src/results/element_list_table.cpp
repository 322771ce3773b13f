// The element list of the computed plan: one row per element with its values at both ends, or
// one row per main point named by the kinds of element that meet there.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "results/result_columns.h"

namespace {

using PlanElement = CPmZdView::CPmElement;

// Stays as written whatever the angle unit: the table relabels only the second heading line.
const char kShortAngleLabel[] = "(°'\")";

const CResultColumn kElementRowColumns[] = {
    {"序号", "", 1, 4},     {"线型", "单元", 1, 4},        {"线型单元要素", "长度", 5, 4},
    {"", "开始半径", 1, 4}, {"", "结束半径", 1, 4},        {"", "参数", 1, 4},
    {"", "转角", 1, 4},     {"开始位置", "桩号", 4, 4},    {"", "坐标X", 1, 4},
    {"", "坐标Y", 1, 4},    {"", "方位角", 1, 4},          {"结束位置", "桩号", 4, 4},
    {"", "坐标X", 1, 4},    {"", "坐标Y", 1, 4},           {"", "方位角", 1, 4},
};
const char* const kElementRowGroupLines[] = {
    "", "类型", "(m)", "(m)", "(m)", "A", kShortAngleLabel, "", "(m)", "(m)", kShortAngleLabel,
    "", "(m)", "(m)", kShortAngleLabel,
};

const CResultColumn kMainPointColumns[] = {
    {"点名", "", 1, 4},         {"桩号", "", 1, 4},      {"坐标", "X(m)", 2, 4},
    {"", "Y(m)", 1, 4},         {"切线方位", kAngleUnitLabel, 1, 4}, {"线型", "", 1, 4},
    {"开始半径", "(m)", 1, 4},  {"结束半径", "(m)", 1, 4}, {"回旋参数", "", 1, 4},
    {"长度", "(m)", 1, 4},
};

// "直线", or "圆"/"缓" with the direction of the turn; empty for the closing element.
CString KindText(const PlanElement& e)
{
    const char* turn = e.m_nTurn < 0 ? "左转" : "右转";
    switch (e.m_cType) {
    case 'Z':
        return "直线";
    case 'Y':
        return CString("圆") + turn;
    case 'H':
        return CString("缓") + turn;
    default:
        return CString();
    }
}

CString RadiusText(double radius, int decimals)
{
    return radius > 0.0 && radius < 1e9 ? FormatDouble(radius, decimals) : CString("∞");
}

struct EndValues {
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    double turn = 0.0;  // signed, negative to the left
};

} // namespace

BOOL CPmZdView::ShowElementListTable()
{
    if (GetPlanElementCount() == 0)
        return FALSE;
    const int m = m_arrPmElement.GetSize();

    // Only a project file can hold another layout: it shows the main points, as a new project.
    if (m_nElementTableType != 0) {
        if (!CreateTable(m, 10, "线元一览表", TRUE))
            return FALSE;
        SetResultColumns(*this, kMainPointColumns);
        for (int c = 6; c <= 10; ++c)
            SetColumnCarry(c, TRUE);
        for (int r = 1; r <= m; ++r) {
            const PlanElement& e = m_arrPmElement[r - 1];
            CString name = "QD";
            if (r == m)
                name = "ZD";
            else if (r > 1)
                name = CString(m_arrPmElement[r - 2].m_cType) + e.m_cType;
            SetCellText(r, 1, name);
            SetCellText(r, 2, FormatStation(e.m_dStartMileage, 1, -100));
            SetCellDouble(r, 3, e.m_dStartX, m_nCoordDecimals);
            SetCellDouble(r, 4, e.m_dStartY, m_nCoordDecimals);
            SetCellAngle(r, 5, e.m_dStartAzimuth, m_nAngleDecimals);
            SetCellText(r, 6, KindText(e));
            if (e.m_cType == 'Y' || e.m_cType == 'H') {
                SetCellText(r, 7, RadiusText(e.m_dStartRadius, m_nDistanceDecimals));
                SetCellText(r, 8, RadiusText(e.m_dEndRadius, m_nDistanceDecimals));
            }
            if (e.m_cType == 'H')
                SetCellText(r, 9, FormatDouble(e.m_dA, m_nDistanceDecimals));
            if (r < m)
                SetCellDouble(r, 10, m_arrPmElement[r].m_dStartMileage - e.m_dStartMileage,
                              m_nDistanceDecimals);
        }
        return TRUE;
    }

    if (!CreateTable(m - 1, 15, "线型单元一览表", TRUE))
        return FALSE;
    SetResultColumns(*this, kElementRowColumns);
    for (int c = 1; c <= 15; ++c)
        SetColumnExtraLines(c, kElementRowGroupLines[c - 1], "");
    for (int r = 1; r < m; ++r) {
        const PlanElement& e = m_arrPmElement[r - 1];
        // The ends are laid off again from each element's start, so that the list shows where
        // the element itself leads, not where the next one was placed.
        EndValues end{e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, 0.0};
        switch (e.m_cType) {
        case 'Z':
            PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, e.m_dLength, &end.x, &end.y);
            break;
        case 'Y':
            PointOnArc(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, e.m_dStartRadius, e.m_dLength,
                       e.m_nTurn, &end.x, &end.y, &end.azimuth);
            end.turn = e.m_dLength / e.m_dStartRadius;
            break;
        case 'H':
            m_Clothoid.SetByLengthRadii(e.m_dLength, e.m_dStartRadius, e.m_dEndRadius, e.m_nTurn);
            m_Clothoid.SetStartPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth);
            m_Clothoid.GetPointAt(e.m_dLength, &end.x, &end.y, &end.azimuth);
            end.turn = m_Clothoid.m_dTangentChange;
            break;
        default:
            break;
        }
        if (e.m_nTurn < 0)
            end.turn = -end.turn;

        SetCellInt(r, 1, r, 0);
        SetCellText(r, 2, KindText(e));
        SetCellDouble(r, 3, e.m_dLength, m_nDistanceDecimals);
        if (e.m_cType == 'Y' || e.m_cType == 'H') {
            SetCellText(r, 4, RadiusText(e.m_dStartRadius, m_nDistanceDecimals));
            SetCellText(r, 5, RadiusText(e.m_dEndRadius, m_nDistanceDecimals));
            SetCellAngle(r, 7, end.turn, m_nAngleDecimals, TRUE);
        }
        if (e.m_cType == 'H')
            SetCellDouble(r, 6, e.m_dA, m_nDistanceDecimals);
        SetCellText(r, 8, FormatStation(e.m_dStartMileage, 1, -100));
        SetCellDouble(r, 9, e.m_dStartX, m_nCoordDecimals);
        SetCellDouble(r, 10, e.m_dStartY, m_nCoordDecimals);
        SetCellAngle(r, 11, e.m_dStartAzimuth, m_nAngleDecimals);
        SetCellText(r, 12, FormatStation(e.m_dStartMileage + e.m_dLength, 1, -100));
        SetCellDouble(r, 13, end.x, m_nCoordDecimals);
        SetCellDouble(r, 14, end.y, m_nCoordDecimals);
        SetCellAngle(r, 15, end.azimuth, m_nAngleDecimals);
    }
    return TRUE;
}
