#include "inspection/ui/jc_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "model/pending_entry_points.h"

#include <cstdlib>

CString CJcView::LayerNameFromIndex(int layer) const
{
    for (int k = m_zones.GetSize() - 1; k >= 0; --k) {
        const CFqUnit& zone = m_zones[k];
        if (zone.m_firstLayer <= layer)
            return FormatInt(zone.m_label) + "区第" + FormatInt(zone.m_firstLayer + zone.m_zoneLayerCount - layer) +
                   "层";
    }
    return CString();
}

int CJcView::LayerIndexFromName(CString name) const
{
    const int zoneEnd = name.Find("区");
    if (zoneEnd < 0) {
        name.Replace("第", "");
        name.Replace("层", "");
        return m_layerTotal - atoi(name);
    }
    const int zone = atoi(name.Left(zoneEnd));
    if (zone <= 0)
        return -1;
    name.Delete(0, zoneEnd + 2);
    name.Replace("第", "");
    name.Replace("层", "");
    const int n = atoi(name);
    const int last = m_zones.GetSize() - 1;
    for (int k = 0; k <= last; ++k) {
        const CFqUnit& unit = m_zones[k];
        // Zones are listed from the highest compaction label down.
        if (unit.m_label < zone)
            return -1;
        if (unit.m_label == zone && (n <= unit.m_zoneLayerCount || k == last))
            return unit.m_firstLayer + unit.m_zoneLayerCount - n;
    }
    return -1;
}

void CJcView::ResetData()
{
    m_layeringReady = 0;
    m_layerTotal = 0;
    m_layerUnits.RemoveAll();
    m_zones.RemoveAll();
    m_sections.RemoveAll();
}

void CJcView::SetDefaults()
{
    ResetData();
    m_showAllPoints = 0;
    // The plan and levelling IDs keep counting across the projects of one run.
    m_nextIdStakeout = 0;
    for (auto& spot : m_layerRows)
        for (CArray<CFcJc>& rows : spot)
            rows.RemoveAll();
    for (auto& kind : m_structureRows)
        for (CArray<CJgwJc>& rows : kind)
            rows.RemoveAll();
}

int& CJcView::LastStructureId(StructureKind kind)
{
    switch (kind) {
    case StructurePlan: return m_nextIdPlan;
    case StructureLevelling: return m_nextIdLevel;
    default: return m_nextIdStakeout;
    }
}

BOOL CJcView::CheckReadyForRecords()
{
    return pending_entry_points::Called("CJcView::CheckReadyForRecords", {}, TRUE);
}

void CJcView::GenerateStationRows(CString* message, CString, int row, CStringArray& rows)
{
    rows.RemoveAll();
    const CString layer = g_pDataView ? g_pDataView->m_List.GetCellText(row, 1) : CString();
    *message = LayerIndexFromName(layer) == -1 ? "层名不存在。" : "请先选择需计算的一行数据。";
}

BOOL CJcView::OnCommand(UINT id)
{
    if (id != IDC_PROJECT)
        return CTableView::OnCommand(id);
    if (g_pPmZdView)
        g_pPmZdView->OnSettings();
    return TRUE;
}

void CJcView::OnDataSettings()
{
    pending_entry_points::Called("CJcView::OnDataSettings");
}

void CJcView::OnLayering()
{
    pending_entry_points::Called("CJcView::OnLayering");
}

void CJcView::MakeStakeoutRecordTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStakeoutRecordTable", {supervisor, row});
}

void CJcView::MakePlanPositionTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakePlanPositionTable", {supervisor, row});
}

void CJcView::MakeLevellingRecordTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeLevellingRecordTable", {supervisor, row});
}

void CJcView::MakeElevationSlopeTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeElevationSlopeTable", {supervisor, row});
}

void CJcView::MakeWidthTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeWidthTable", {supervisor, row});
}

void CJcView::MakeStructureStakeoutTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructureStakeoutTable", {supervisor, row});
}

void CJcView::MakeStructurePlanTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructurePlanTable", {supervisor, row});
}

void CJcView::MakeStructureLevellingTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructureLevellingTable", {supervisor, row});
}
