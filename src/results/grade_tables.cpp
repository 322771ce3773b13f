// The tables of the vertical design: the grade points with their vertical curves, and the ground
// level, design level and fill or cut of every listed station.

#include "alignment/pmzd_view.h"
#include "results/result_columns.h"

#include <cmath>

namespace {

// Fills two tables from the vertical design. The first gives each grade point a row with its
// curve, plus the interval to the next point. The second walks the stations, keeps those of the
// chosen kinds within the grade line, and sets design level against ground level. Both run the
// checks or computations they depend on first, unless flags show these as done, and create no
// table if those fail.
const CResultColumn kGradeColumns[] = {
    {"序号", "", 1, 4},      {"变坡点", "桩号", 2, 4}, {"", "高程(m)", 1, 4},
    {"竖曲线", "凹凸", 6, 4}, {"", "R(m)", 1, 4},      {"", "T(m)", 1, 4},
    {"", "E(m)", 1, 4},      {"", "起点桩号", 1, 4},   {"", "终点桩号", 1, 4},
    {"变坡点", "间距(m)", 1, 4}, {"直坡段", "长(m)", 1, 4}, {"坡度", "( % )", 1, 4},
};

// Without a subgrade below the pavement the design level is one column.
const CResultColumn kElevationColumns[] = {
    {"序号", "", 1, 8},        {"桩号", "", 1, 10},     {"现状高程", "(m)", 1, 10},
    {"设计高程", "(m)", 1, 10}, {"填挖高度", "(m)", 1, 10}, {"备注", "", 1, 8},
};
// The design level spans two columns here, which moves fill or cut and the remarks one column to
// the right.
const CResultColumn kElevationColumnsWithSubgrade[] = {
    {"序号", "", 1, 8},           {"桩号", "", 1, 10},     {"现状高程", "(m)", 1, 10},
    {"设计高程", "路面(m)", 2, 10}, {"", "路基(m)", 1, 10},  {"填挖高度", "(m)", 1, 10},
    {"备注", "", 1, 8},
};

} // namespace

BOOL CPmZdView::ShowGradeTable()
{
    if (!m_bProfileDesignDone && !CheckProfileDesign())
        return FALSE;
    const int n = m_arrBpd.GetSize();
    // A single point has no interval, so there would be no grade to show.
    if (n <= 1)
        return FALSE;
    if (!CreateTable(n, 12, "纵坡及竖曲线表", TRUE))
        return FALSE;
    SetResultColumns(*this, kGradeColumns);
    // Spacing, straight length and grade belong to the interval after a row's point: a printed
    // page repeats the row before it.
    for (int column = 10; column <= 12; ++column)
        SetColumnCarry(column, TRUE);

    for (int k = 1; k <= n; ++k) {
        const CBpd& point = m_arrBpd[k - 1];
        SetCellInt(k, 1, k, 0);
        SetCellText(k, 2, FormatStation(point.m_dMileage, 1, -100));
        SetCellDouble(k, 3, point.m_dElevation, m_nElevationDecimals);
        // The first and last points have a grade on one side only, hence no vertical curve.
        if (k > 1 && k < n) {
            // A falling change of grade is a crest: 0.03 in and -0.02 out gives -0.05, "凸". No
            // change at all counts as "凹".
            SetCellText(k, 4, point.m_dGradeOut - point.m_dGradeIn < 0.0 ? "凸" : "凹");
            SetCellDouble(k, 5, point.m_dRadius, m_nDistanceDecimals);
            SetCellDouble(k, 6, point.m_dT, m_nDistanceDecimals);
            SetCellDouble(k, 7, point.m_dE, m_nElevationDecimals);
            SetCellText(k, 8, FormatStation(point.m_dMileage - point.m_dT1, 1, -100));
            SetCellText(k, 9, FormatStation(point.m_dMileage + point.m_dT2, 1, -100));
        }
        if (k < n) {
            // Rows count from 1 and the array from 0, so index k is already the following point.
            const CBpd& next = m_arrBpd[k];
            const double spacing = next.m_dMileage - point.m_dMileage;
            SetCellDouble(k, 10, spacing, m_nDistanceDecimals);
            // Both curves take their tangent out of the interval: points 500 m apart with tangents
            // of 60 and 80 leave 360 m straight.
            SetCellDouble(k, 11, spacing - next.m_dT - point.m_dT, m_nDistanceDecimals);
            SetCellDouble(k, 12, next.m_dGradeIn * 100.0, m_nSlopeDecimals);
        }
    }
    return TRUE;
}

BOOL CPmZdView::ShowProfileElevationTable()
{
    if (m_arrZdmShj.GetSize() == 0) {
        ActivateTable("", "无纵断面数据！");
        return FALSE;
    }
    if (!m_bProfileStationsDone && !ComputeProfileElevations())
        return FALSE;
    const int m = m_arrZh.GetSize();
    if (m <= 1 || m_arrBpd.GetSize() == 0)
        return FALSE;
    // The ground line is optional here; a faulty one reports itself once, before the table
    // exists, and the ground columns stay empty.
    const bool ground = m_arrZdmDmx.GetSize() > 0 && (m_bGroundLineDone || CheckGroundLine());

    const bool subgrade = std::fabs(m_dPavementThickness) > 1e-10;
    const int columns = subgrade ? 7 : 6;
    if (!CreateTable(m, columns, "纵断面高程计算表", TRUE))
        return FALSE;
    if (subgrade)
        SetResultColumns(*this, kElevationColumnsWithSubgrade);
    else
        SetResultColumns(*this, kElevationColumns);

    // The tolerance keeps stations that rounding puts just outside the first or last grade point.
    const double first = m_arrBpd[0].m_dMileage - m_dStationTolerance;
    const double last = m_arrBpd[m_arrBpd.GetSize() - 1].m_dMileage + m_dStationTolerance;
    int row = 0;
    for (const CZh& zh : m_arrZh) {
        if (zh.station < first)
            continue;
        // Stopping here relies on the stations being in ascending order.
        if (zh.station > last)
            break;
        // The row number advances only after this filter, so the numbering has no gaps.
        if ((zh.kind & m_nProfileStations) == 0)
            continue;
        ++row;
        SetCellInt(row, 1, row, 0);
        SetCellText(row, 2, FormatStation(zh.station, 1, -100));
        double groundLevel = 0.0;
        // Decided per station: without a ground level, both the ground and the fill or cut cells
        // stay empty.
        const bool hasGround = ground && GetGroundElevation(zh.station, groundLevel);
        if (hasGround)
            SetCellDouble(row, 3, groundLevel, m_nElevationDecimals);
        if (zh.doneFlags & CZh::DoneElevation) {
            SetCellDouble(row, 4, zh.elevation, m_nElevationDecimals);
            double level = zh.elevation;
            // Fill or cut is measured from the subgrade when there is one: design 102.50 less 0.70
            // pavement is 101.80, and over ground at 100.30 that gives 1.50, positive for fill.
            if (subgrade) {
                level -= m_dPavementThickness;
                SetCellDouble(row, 5, level, m_nElevationDecimals);
            }
            if (hasGround)
                SetCellDouble(row, columns - 1, level - groundLevel, m_nElevationDecimals, TRUE);
        }
        SetCellText(row, columns, zh.text);
    }
    SetRowCount(row);
    return TRUE;
}
