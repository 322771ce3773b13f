// The station-by-station coordinate table of the whole line: one station per row with its
// elevation and tangent azimuth, or a compact list of station, X and Y several stations a row.

#include "alignment/pmzd_view.h"
#include "results/result_columns.h"
#include "results/stakes.h"

#include <algorithm>

namespace {

const CResultColumn kStationRowColumns[] = {
    {"序号", "", 1, 4},   {"桩号", "", 1, 4},     {"坐标", "X(m)", 2, 4},   {"", "Y(m)", 1, 4},
    {"高程", "(m)", 1, 4}, {"切线方位", kAngleUnitLabel, 1, 4}, {"备注", "", 1, 4},
};

} // namespace

BOOL CPmZdView::ShowStationCoordTable(int layout)
{
    if (!m_bWholeLineDone && !ComputeWholeLine())
        return FALSE;
    const int n = m_arrZh.GetSize();
    if (n <= 0)
        return FALSE;

    if (layout == 1) {
        if (!CreateTable(n, 7, "逐桩坐标计算表", TRUE))
            return FALSE;
        SetResultColumns(*this, kStationRowColumns);
        EnableTotalStation(TRUE);
        SetPointColumns(2, -1, 3, 4, 5, 0, 0, 0, 0);
        int row = 0;
        for (const CZh& zh : m_arrZh) {
            if (!IsListedStation(zh, m_nStationTableStations))
                continue;
            ++row;
            SetCellInt(row, 1, row, 0);
            SetCellText(row, 2, FormatStation(zh.station, 1, -100));
            WriteCentreStake(*this, row, 3, zh);
            SetCellText(row, 7, zh.text);
        }
        SetRowCount(row);
        return TRUE;
    }

    // A project file may hold any count; the settings page offers 1 to 20.
    const int groups = std::clamp(m_nStationTableColumns, 1, 20);
    const int columns = 3 * groups;
    EnableTotalStation(FALSE);
    if (!CreateTable((n - 1) / groups + 1, columns, "逐桩坐标计算表", TRUE))
        return FALSE;
    for (int c = 1; c <= columns; c += 3) {
        SetColumn(c, "桩号", "", 1, 4);
        SetColumn(c + 1, "坐标", "X(m)", 2, 4);
        SetColumn(c + 2, "", "Y(m)", 1, 4);
    }
    int row = 1;
    int c = 1;
    for (const CZh& zh : m_arrZh) {
        if (!IsListedStation(zh, m_nStationTableStations))
            continue;
        if (c > columns) {
            ++row;
            c = 1;
        }
        SetCellText(row, c, FormatStation(zh.station, 1, -100));
        SetCellDouble(row, c + 1, zh.x, m_nCoordDecimals);
        SetCellDouble(row, c + 2, zh.y, m_nCoordDecimals);
        c += 3;
    }
    SetRowCount(row);
    return TRUE;
}
