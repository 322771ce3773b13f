// The centre and side stake coordinate table: every listed station's centre stake and the outer
// edge of each shown plate, from the left edge of the formation to the right, one stake a row or
// one station a row with the side stakes side by side.

#include "alignment/pmzd_view.h"
#include "results/result_columns.h"
#include "results/stakes.h"

namespace {

const CResultColumn kSideStakeColumns[] = {
    {"序号", "", 1, 4},      {"桩号", "", 1, 4},     {"板块", "名称", 1, 4},
    {"偏距", "( m )", 1, 4}, {"坐标", "X(m)", 2, 4}, {"", "Y(m)", 1, 4},
    {"高程", "(m)", 1, 4},   {"切线方位", kAngleUnitLabel, 1, 4}, {"备注", "", 1, 4},
};
const CResultColumn kSideStakeStationColumns[] = {
    {"桩号", "", 1, 4},    {"中桩", "X(m)", 4, 4}, {"", "Y(m)", 1, 4},
    {"", "高程(m)", 1, 4}, {"", "切线方位", 1, 4},
};
constexpr int kCentreColumns = 5;

// Signed offset, X, Y and level of a side stake in four columns from the first; the level only
// once the station's plates are levelled.
void WriteSideStake(CPmZdView& view, int row, int firstColumn, const CZh& zh,
                    const CSideStake& stake, const CZh::CBk& plate)
{
    view.SetCellDouble(row, firstColumn, stake.SignedOffset(plate), view.m_nDistanceDecimals);
    view.SetCellDouble(row, firstColumn + 1, plate.x, view.m_nCoordDecimals);
    view.SetCellDouble(row, firstColumn + 2, plate.y, view.m_nCoordDecimals);
    if (zh.doneFlags & CZh::DoneLevels)
        view.SetCellDouble(row, firstColumn + 3, plate.level, view.m_nElevationDecimals);
}

} // namespace

BOOL CPmZdView::ShowSideStakeTable(int oneRowPerStake)
{
    if (!m_bWholeLineDone && !ComputeWholeLine())
        return FALSE;
    const int n = m_arrZh.GetSize();
    if (n == 0)
        return FALSE;
    const std::vector<CSideStake> stakes = ShownSideStakes(m_BzhHdm);
    const int s = static_cast<int>(stakes.size());

    EnableTotalStation(TRUE);
    if (oneRowPerStake) {
        if (!CreateTableByRows((s + 1) * n, 9, "中边桩坐标计算表", TRUE))
            return FALSE;
        SetResultColumns(*this, kSideStakeColumns);
        SetPointColumns(2, 4, 5, 6, 7, 0, 0, 0, 0);
        int k = 0;
        for (const CZh& zh : m_arrZh) {
            if (!IsListedStation(zh, m_nStationTableStations))
                continue;
            int r = AddRow();
            SetCellInt(r, 1, ++k, 0);
            SetCellText(r, 2, FormatStation(zh.station, 1, -100));
            SetCellText(r, 3, "中桩");
            SetCellText(r, 4, "0");
            WriteCentreStake(*this, r, 5, zh);
            SetCellText(r, 9, zh.text);
            ForEachSideStake(zh, stakes, [&](int, const CSideStake& stake, const CZh::CBk& plate) {
                r = AddRow();
                SetCellJoined(r, 1, TRUE);
                SetCellJoined(r, 2, TRUE);
                SetCellText(r, 3, stake.name);
                WriteSideStake(*this, r, 4, zh, stake, plate);
            });
        }
        EndRows();
        return TRUE;
    }

    if (!CreateTableByRows(n, 4 * s + kCentreColumns, "中边桩坐标计算表", TRUE))
        return FALSE;
    SetResultColumns(*this, kSideStakeStationColumns);
    SetPointColumns(1, -1, 2, 3, 4, 0, 0, 0, 0);
    for (int g = 0; g < s; ++g) {
        const int c = kCentreColumns + 4 * g;
        SetColumn(c + 1, stakes[g].name, "偏距", 4, 4);
        SetColumn(c + 2, "", "X", 1, 4);
        SetColumn(c + 3, "", "Y", 1, 4);
        SetColumn(c + 4, "", "H", 1, 4);
    }
    for (const CZh& zh : m_arrZh) {
        if (!IsListedStation(zh, m_nStationTableStations))
            continue;
        const int r = AddRow();
        SetCellText(r, 1, FormatStation(zh.station, 1, -100));
        WriteCentreStake(*this, r, 2, zh);
        ForEachSideStake(zh, stakes, [&](int g, const CSideStake& stake, const CZh::CBk& plate) {
            WriteSideStake(*this, r, kCentreColumns + 4 * g + 1, zh, stake, plate);
        });
    }
    EndRows();
    return TRUE;
}
