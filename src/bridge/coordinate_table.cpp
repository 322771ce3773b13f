// The coordinate table of one bridge in the whole-line result pane: every listed point of every
// pier for stake-out, the instrument upload reading its point columns.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_output.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/prefetch.h"

#include <algorithm>
#include <cmath>

namespace {

struct CoordinateColumn {
    const char* heading;
    const char* line2;
    int span;
};

constexpr CoordinateColumn kCoordinateColumns[] = {
    {"桩号", "", 1}, {"墩台号", "", 1}, {"结构", "部位", 1}, {"结构", "尺寸", 1}, {"编号", "", 1},
    {"坐标", "X(m)", 3}, {"", "Y(m)", 1}, {"", "H(m)", 1}, {"备注", "", 1},
};

// Stations closer than this belong to one pier.
constexpr double kSamePierStation = 0.0001;

// A walk over a long bridge's piers chases pointers from a pier to its components, their units
// and the units' points; at each pier it asks memory for one level of a later pier, reading what
// an earlier step brought, so that no level waits for memory. Only a walk that writes the points
// asks for them.
void ReadAheadOfPier(const CArray<CBridge::CQlDt>& piers, int p, bool points)
{
    const int n = piers.GetSize();
    if (p + 3 < n) {
        const CArray<CBridge::CQlJg>& components = piers[p + 3].m_aJg;
        PrefetchBytes(components.GetData(), components.GetSize() * sizeof(CBridge::CQlJg));
    }
    if (p + 2 < n)
        for (const CBridge::CQlJg& component : piers[p + 2].m_aJg)
            PrefetchBytes(component.m_aUnit.GetData(), component.m_aUnit.GetSize() * sizeof(CBridge::CQlJgUnit));
    if (!points || p + 1 >= n)
        return;
    for (const CBridge::CQlJg& component : piers[p + 1].m_aJg)
        for (const CBridge::CQlJgUnit& unit : component.m_aUnit)
            for (const CArray<CCadPt>* list : {&unit.m_aCorner, &unit.m_aCross})
                PrefetchBytes(list->GetData(), list->GetSize() * sizeof(CCadPt));
}
} // namespace

int BridgePointRows::RowsOf(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show)
{
    int rows = 1;
    bool rowUsed = false;
    for (const CBridge::CQlJgUnit& unit : component.m_aUnit) {
        if (rowUsed)
            ++rows;
        const int points = (show.m_bCenter ? 1 : 0) + (show.m_nCorner != 0 ? unit.m_aCorner.GetSize() : 0) +
                           (show.m_bCross ? unit.m_aCross.GetSize() : 0);
        rowUsed = points > 0;
        if (rowUsed)
            rows += points - 1;
    }
    return rows;
}

int BridgePointRows::NextRow()
{
    ++m_row;
    if (m_row > m_table.GetRowCount())
        m_table.SetRowCount(m_table.GetRowCount() + kRowsStep);
    return m_row;
}

void BridgePointRows::WritePoint(const CString& name, double x, double y, double z)
{
    m_table.SetCellText(m_row, 5, name);
    m_table.SetCellDouble(m_row, 6, x, m_table.m_nCoordDecimals);
    m_table.SetCellDouble(m_row, 7, y, m_table.m_nCoordDecimals);
    // Unset, NaN and the lookup's 1e10 stand for no elevation.
    if (std::fabs(z) < 1e9)
        m_table.SetCellDouble(m_row, 8, z, m_table.m_nElevationDecimals);
}

void BridgePointRows::WritePoints(const CArray<CCadPt>& points, bool& rowUsed)
{
    for (const CCadPt& point : points) {
        if (rowUsed)
            NextRow();
        rowUsed = true;
        WritePoint(point.name, point.x, point.y, point.z);
    }
}

void BridgePointRows::WriteUnits(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show)
{
    bool rowUsed = false;
    for (const CBridge::CQlJgUnit& unit : component.m_aUnit) {
        if (rowUsed)
            NextRow();
        rowUsed = false;
        m_table.SetCellText(m_row, 4, unit.m_strSizeText);
        if (show.m_bCenter) {
            WritePoint(unit.m_ptCenter.name, unit.m_ptCenter.x, unit.m_ptCenter.y, unit.m_ptCenter.z);
            rowUsed = true;
        }
        if (show.m_nCorner != 0)
            WritePoints(unit.m_aCorner, rowUsed);
        if (show.m_bCross)
            WritePoints(unit.m_aCross, rowUsed);
    }
}

int CBridge::MakeCoordinateTable(int bridgeIndex)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    if (bridgeIndex < 0 || bridgeIndex >= m_aQl.GetSize()) {
        // The grid may still show a bridge the manager has since removed.
        line->ActivateTable("", "未找到第" + FormatInt(bridgeIndex + 1) + "座桥梁，请在“桥梁管理”中添加或选择桥梁。");
        return 0;
    }
    if (!line->CheckAllData() || line->GetPlanElementCount() == 0)
        return 0;
    if (!m_bJgMbChecked && !CheckStructureTemplates())
        return 0;
    CQl& bridge = m_aQl[bridgeIndex];
    if (!bridge.m_bComputed) {
        const CString fault = bridge.CheckAndCompute();
        if (!fault.IsEmpty()) {
            line->ActivateTable("", bridge.m_strName + "计算有误：" + fault);
            return 0;
        }
    }

    // Made at its size: a table grown as it fills measures its texts at every step.
    int rowCount = 0;
    for (int p = 0; p < bridge.m_aDt.GetSize(); ++p) {
        ReadAheadOfPier(bridge.m_aDt, p, false);
        for (const CQlJg& component : bridge.m_aDt[p].m_aJg) {
            const CQlJgShow show = FindShowSetting(component.m_strPart);
            if (show.m_bShow)
                rowCount += BridgePointRows::RowsOf(component, show);
        }
    }
    if (!line->CreateTable(std::max(1, rowCount), 9, bridge.m_strName + "计算表", TRUE))
        return 0;
    line->ActivateTable("", CString());
    line->SetPointColumns(5, -1, 6, 7, 8, -1, 2, 3, 0);
    line->EnableTotalStation(TRUE);
    for (int c = 0; c < 9; ++c)
        line->SetColumn(c + 1, kCoordinateColumns[c].heading, kCoordinateColumns[c].line2, kCoordinateColumns[c].span, 4);

    BridgePointRows rows(*line);
    CString lastName;
    double lastStation = 0.0;
    for (int p = 0; p < bridge.m_aDt.GetSize(); ++p) {
        ReadAheadOfPier(bridge.m_aDt, p, true);
        const CQlDt& pier = bridge.m_aDt[p];
        bool pierListed = false;
        for (const CQlJg& component : pier.m_aJg) {
            const CQlJgShow show = FindShowSetting(component.m_strPart);
            if (!show.m_bShow)
                continue;
            const int row = rows.NextRow();
            if (!pierListed) {
                line->SetItemRow(p, row);
                line->SetCellText(row, 9, pier.m_strRemark);
                pierListed = true;
            }
            // The rows of one pier name it and its station once.
            const double station = pier.m_zh.station;
            if (row == 1 || std::fabs(lastStation - station) > kSamePierStation || pier.m_strName != lastName) {
                lastName = pier.m_strName;
                lastStation = station;
                line->SetCellText(row, 1, line->FormatStation(station, 1, -100));
                line->SetCellText(row, 2, pier.m_strName);
            }
            line->SetCellText(row, 3, component.m_strPart);
            rows.WriteUnits(component, show);
        }
    }
    line->SetRowCount(rows.Row());
    return 1;
}
