// The stores of the tunnel tables: each grid column goes into one field of its row's record, as
// typed or converted; the fields the tunnel model computes stay as they were. The tunnel model
// judges the texts when it computes, so a store accepts anything.

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/tunnel_columns.h"
#include "tunnel/sui_dao.h"

namespace {

// Lets only 0 up to StageCount - 1 through. The per-stage stores ask this before they index their
// arrays, which have one element per stage.
bool IsLiningStage(int stage)
{
    return stage >= 0 && stage < CSuiDao::StageCount;
}

} // namespace

// Each one-line store here pairs a record array with the column table that says which cell goes
// into which field. The two must describe the same record type, and the result of StoreTunnelRows
// is handed back unchanged.
int CDataView::StoreTunnelEmbeddedParts()
{
    return StoreTunnelRows(g_pSuiDao->m_arAlert, m_List, tunnel_columns::kEmbeddedParts);
}

int CDataView::StoreTunnelMeasuredSection()
{
    return StoreTunnelRows(g_pSuiDao->m_arDClDm, m_List, tunnel_columns::kMeasuredSections);
}

int CDataView::StoreSectionBlastHoles()
{
    // The same column table serves the blast holes of each lining stage in StoreTunnelBlastHoles,
    // so a change to it moves the columns of both grids.
    return StoreTunnelRows(g_pSuiDao->m_arDDmPy, m_List, tunnel_columns::kBlastHoles);
}

int CDataView::StoreShieldAttitude()
{
    return StoreTunnelRows(g_pSuiDao->m_arDgZtKzh, m_List, tunnel_columns::kShieldAttitudes);
}

int CDataView::StoreShieldInitialAttitude()
{
    return StoreTunnelRows(g_pSuiDao->m_arDgZtZero, m_List, tunnel_columns::kShieldStarts);
}

int CDataView::StoreTunnelSectionAssignment()
{
    return StoreTunnelRows(g_pSuiDao->m_arShjDmSet, m_List, tunnel_columns::kSectionAssignments);
}

int CDataView::StoreTunnelCoordinateQuery()
{
    return StoreTunnelRows(g_pSuiDao->m_arDzhSdJgwFy, m_List, tunnel_columns::kStationPoints);
}

int CDataView::StoreTunnelCircleFit()
{
    return StoreTunnelRows(g_pSuiDao->m_arFit, m_List, tunnel_columns::kCircleFits);
}

int CDataView::StoreTunnelSideChambers()
{
    return StoreTunnelRows(g_pSuiDao->m_arFsDsh, m_List, tunnel_columns::kSideChambers);
}

int CDataView::StoreSegmentAttitude()
{
    return StoreTunnelRows(g_pSuiDao->m_arGpZtKzh, m_List, tunnel_columns::kSegmentRings);
}

int CDataView::StoreTunnelMeasuredPoints(int stage)
{
    // A stage outside the range returns 0 before the array is indexed, so no record is touched.
    if (!IsLiningStage(stage))
        return 0;
    return StoreTunnelRows(g_pSuiDao->m_arLxClPt[stage], m_List, tunnel_columns::kMeasuredPoints);
}

int CDataView::StoreTunnelPointQuery(int stage)
{
    if (!IsLiningStage(stage))
        return 0;
    return StoreTunnelRows(g_pSuiDao->m_arLxDdChx[stage], m_List, tunnel_columns::kPointQueries);
}

int CDataView::StoreTunnelBlastHoles(int stage)
{
    if (!IsLiningStage(stage))
        return 0;
    return StoreTunnelRows(g_pSuiDao->m_arLxDmPy[stage], m_List, tunnel_columns::kBlastHoles);
}

int CDataView::StoreTunnelStructureStakeout()
{
    return StoreTunnelRows(g_pSuiDao->m_arLxSdJgwFy, m_List, tunnel_columns::kRangePoints);
}

// Written out by hand because the stage names sit in an array inside the record, filled by a loop
// over the stages.
int CDataView::StoreTunnelSectionLibrary()
{
    CArray<CSuiDao::CSdShjDmK>& library = g_pSuiDao->m_arShjDmK;
    // Sizing comes first, since the loop below writes to the records by index up to n.
    const int n = SizeToDataRows(library, m_List);
    for (int r = 0; r < n; ++r) {
        library[r].m_strName = m_List.GetCellText(r, 1);
        // Column 1 holds the name, so stage 0 comes from column 2, stage 1 from column 3 and so
        // on. A larger StageCount makes the loop read further columns to the right.
        for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
            library[r].m_strStage[stage] = m_List.GetCellText(r, 2 + stage);
    }
    return 1;
}

int CDataView::StoreTunnelLift()
{
    // Lift and offset rows share the kChangePoints columns and differ only in the array they fill.
    return StoreTunnelRows(g_pSuiDao->m_arUpDown, m_List, tunnel_columns::kChangePoints);
}

int CDataView::StorePortalSlope()
{
    return StoreTunnelRows(g_pSuiDao->m_arYp, m_List, tunnel_columns::kSlopePoints);
}

int CDataView::StoreTunnelOffset()
{
    return StoreTunnelRows(g_pSuiDao->m_arZhx, m_List, tunnel_columns::kChangePoints);
}
