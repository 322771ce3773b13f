// The subgrade design table: ground and design elevation and fill or cut of every listed station,
// with the riro's widths and either its edge levels against the design elevation or the plates'
// crossfalls, for the riro as a whole or plate by plate.

#include "alignment/pmzd_view.h"
#include "results/result_columns.h"

#include <vector>

namespace {

const CResultColumn kWholeRiroColumns[] = {
    {"桩号", "", 1, 4},          {"地面高程", "(m)", 1, 4}, {"设计高程", "(m)", 1, 4},
    {"填挖高度", "(m)", 1, 4},    {"路基宽度(m)", "左", 3, 4}, {"", "右", 1, 4},
    {"", "全宽", 1, 4},          {"与设计高之差(m)", "左", 3, 4}, {"", "中", 1, 4},
    {"", "右", 1, 4},
};
const CResultColumn kCommonColumns[] = {
    {"桩号", "", 1, 4},
    {"地面高程", "(m)", 1, 4},
    {"设计高程", "(m)", 1, 4},
    {"填挖高度", "(m)", 1, 4},
};
constexpr int kCommonColumnCount = 4;

// One plate of a station: its side and its index from the centre line outward.
struct PlateRef {
    bool left;
    int index;
};

// The outer-edge level of a side's outermost plate, the centre line's where that side has none.
double OuterEdgeLevel(const CZh& zh, const CArray<CZh::CBk>& plates)
{
    return plates.IsEmpty() ? zh.centreLevel : plates[plates.GetSize() - 1].level;
}

} // namespace

BOOL CPmZdView::ShowSubgradeTable()
{
    if (!m_bWholeLineDone && !ComputeWholeLine())
        return FALSE;
    const int n = m_arrZh.GetSize();
    if (n < 2)
        return FALSE;
    if (m_arrLkData.GetSize() == 0 && m_BzhHdm.m_dTotalWidth < 1e-10) {
        ActivateTable("", "请先输入路幅宽度及横坡数据，或者在项目设置中进行正确的道路板块设置。");
        return FALSE;
    }
    // A layout out of range, which only a project file holds, shows the plates' widths.
    const int layout = m_nSubgradeTableType >= 0 && m_nSubgradeTableType <= 2
                           ? m_nSubgradeTableType
                           : 1;
    const int mask = m_nSubgradeTableStations & ~kStationKindsNeverListed;
    // The ground line is optional: a faulty one reports itself once, and its columns stay empty.
    const bool ground = m_bGroundLineDone || CheckGroundLine();

    const CBzhHdm& plates = m_BzhHdm;
    const int leftCount = plates.m_arrLeft.GetSize();
    const int rightCount = plates.m_arrRight.GetSize();
    const bool twoMedians = plates.m_nLeftMedian >= 0 && plates.m_nRightMedian >= 0;
    // Width columns: the left plates outside in, then the right ones inside out; the two halves
    // of a median shared by both sides are one column.
    std::vector<PlateRef> widthPlates;
    for (int i = leftCount - 1; i >= 0; --i)
        widthPlates.push_back({true, i});
    for (int i = 0; i < rightCount; ++i)
        if (!(twoMedians && i == plates.m_nRightMedian))
            widthPlates.push_back({false, i});
    const int widthColumns = static_cast<int>(widthPlates.size());
    const int levelColumns = leftCount + rightCount + 1;

    const int columns = layout == 0 ? 10 : kCommonColumnCount + widthColumns + levelColumns;
    if (!CreateTable(n, columns, "路基设计表", TRUE))
        return FALSE;
    const int firstWidth = kCommonColumnCount + 1;
    const int centre = firstWidth + widthColumns + leftCount;
    if (layout == 0) {
        SetResultColumns(*this, kWholeRiroColumns);
    } else {
        SetResultColumns(*this, kCommonColumns);
        for (int k = 0; k < widthColumns; ++k) {
            const PlateRef& plate = widthPlates[k];
            const CBzhHdm::CBk& bk = plate.left ? plates.m_arrLeft[plate.index]
                                                : plates.m_arrRight[plate.index];
            const bool leftMedian = plate.left && plate.index == plates.m_nLeftMedian;
            SetColumn(firstWidth + k, k == 0 ? "路基宽度(m)" : "",
                      leftMedian ? CString("中分带") : bk.m_strName, k == 0 ? widthColumns : 1, 4);
        }
        // Level columns: each plate of both sides under its own name, the centre between them.
        std::vector<CString> levelNames;
        for (int i = leftCount - 1; i >= 0; --i)
            levelNames.push_back(plates.m_arrLeft[i].m_strName);
        levelNames.push_back(layout == 1 ? "中桩" : "中桩高程");
        for (int i = 0; i < rightCount; ++i)
            levelNames.push_back(plates.m_arrRight[i].m_strName);
        for (int k = 0; k < levelColumns; ++k)
            SetColumn(firstWidth + widthColumns + k,
                      k > 0 ? "" : layout == 1 ? "与设计高之差(m)" : "横坡(%)", levelNames[k],
                      k == 0 ? levelColumns : 1, 4);
    }

    int row = 0;
    for (const CZh& zh : m_arrZh) {
        if ((zh.kind & mask) == 0)
            continue;
        ++row;
        SetCellText(row, 1, FormatStation(zh.station, 1, -100));
        if (zh.doneFlags & CZh::DoneElevation) {
            SetCellDouble(row, 3, zh.elevation, m_nElevationDecimals);
            double groundLevel = 0.0;
            if (ground && GetGroundElevation(zh.station, groundLevel)) {
                SetCellDouble(row, 2, groundLevel, m_nElevationDecimals);
                SetCellDouble(row, 4, zh.elevation - groundLevel, m_nElevationDecimals, TRUE);
            }
        }
        const bool widths = (zh.doneFlags & CZh::DoneWidths) != 0;
        const bool levels = (zh.doneFlags & CZh::DoneLevels) != 0;
        if (layout == 0) {
            if (widths) {
                SetCellDouble(row, 5, zh.leftWidth, m_nDistanceDecimals);
                SetCellDouble(row, 6, zh.rightWidth, m_nDistanceDecimals);
                SetCellDouble(row, 7, zh.leftWidth + zh.rightWidth, m_nDistanceDecimals);
            }
            if (levels) {
                SetCellDouble(row, 8, OuterEdgeLevel(zh, zh.leftPlates) - zh.elevation,
                              m_nElevationDecimals, TRUE);
                SetCellDouble(row, 9, zh.centreLevel - zh.elevation, m_nElevationDecimals, TRUE);
                SetCellDouble(row, 10, OuterEdgeLevel(zh, zh.rightPlates) - zh.elevation,
                              m_nElevationDecimals, TRUE);
            }
            continue;
        }
        if (!widths)
            continue;
        const auto plateAt = [&zh](bool left, int index) -> const CZh::CBk* {
            const CArray<CZh::CBk>& side = left ? zh.leftPlates : zh.rightPlates;
            return index < side.GetSize() ? &side[index] : nullptr;
        };
        for (int k = 0; k < widthColumns; ++k) {
            const PlateRef& plate = widthPlates[k];
            const CZh::CBk* bk = plateAt(plate.left, plate.index);
            if (!bk)
                continue;
            double width = bk->width;
            if (twoMedians && plate.left && plate.index == plates.m_nLeftMedian) {
                if (const CZh::CBk* right = plateAt(false, plates.m_nRightMedian))
                    width += right->width;
            }
            SetCellDouble(row, firstWidth + k, width, m_nDistanceDecimals);
        }
        if (!levels)
            continue;
        const auto writePlate = [&](int column, const CZh::CBk* bk) {
            if (!bk)
                return;
            if (layout == 1)
                SetCellDouble(row, column, bk->level - zh.elevation, m_nElevationDecimals, TRUE);
            else
                SetCellDouble(row, column, bk->crossfall * 100.0, m_nSlopeDecimals, TRUE);
        };
        for (int i = 0; i < leftCount; ++i)
            writePlate(centre - 1 - i, plateAt(true, i));
        if (layout == 1)
            SetCellDouble(row, centre, zh.centreLevel - zh.elevation, m_nElevationDecimals, TRUE);
        else
            SetCellDouble(row, centre, zh.centreLevel, m_nElevationDecimals);
        for (int i = 0; i < rightCount; ++i)
            writePlate(centre + 1 + i, plateAt(false, i));
    }
    SetRowCount(row);
    return TRUE;
}
