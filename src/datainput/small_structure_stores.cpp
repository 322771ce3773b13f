// The stores of the whole line's small structures: culvert bodies, wing walls and cone slopes,
// quadrilateral structures, structure outlines and the cone slopes to stake out or check. An
// empty cell of a carried column repeats the text above it; the computed fields of the records
// that stay are left to their owner.

#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "app/process_objects.h"
#include "bridge/small_bridge_data.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"

namespace {

// Display points: an empty first cell shows every point.
CarriedColumn DisplayPoints(int column)
{
    // The text passed here stands in until a row gives one of its own.
    return CarriedColumn(column, "全部");
}

// Only the exact "否" hides; anything else, the empty cell too, shows.
int ShownFlag(const CListEx& grid, int r, int c)
{
    // The flag is an int, 1 or 0. A cell holding "no" or "0" still gives 1, since nothing but the
    // one word is tested.
    return grid.GetCellText(r, c) == "否" ? 0 : 1;
}

} // namespace

// Record r takes its values from grid row r, so the records keep the table's order. The result is
// 1 on every path and tells the caller nothing about the cells' content.
int CDataView::StoreCulvertBodies()
{
    // Bound by reference: a copy would be filled and dropped, and the document would keep its old
    // bodies.
    CArray<CQhBody>& bodies = g_pPmZdView->m_QhData.m_arrBody;
    // The array gets its size before the loop takes references into it, and n limits the grid rows
    // and the records alike.
    const int n = SizeToDataRows(bodies, m_List);
    // One reader serves the whole loop because it has to remember the last text. Made anew inside
    // the loop, it would turn every empty cell into "全部".
    CarriedColumn display = DisplayPoints(13);
    for (int r = 0; r < n; ++r) {
        CQhBody& body = bodies[r];
        body.m_strCenterStation = m_List.GetCellText(r, 1);
        body.m_strCenterOffset = m_List.GetCellText(r, 2);
        // Blanks around the offset go, so " 2.5 " is stored as "2.5" and a cell of blanks alone
        // becomes empty. Blanks inside the text stay.
        body.m_strCenterOffset.Trim(" \t\r\n");
        body.m_strAngle = m_List.GetCellText(r, 3);
        body.m_strWidth = m_List.GetCellText(r, 4);
        // The column number ties a field to the table, not the order of these lines. If a column
        // is moved in the table, its number here has to move too.
        body.m_strEdgeLines = m_List.GetCellText(r, 11);
        body.m_strLeftLength = m_List.GetCellText(r, 5);
        body.m_strRightLength = m_List.GetCellText(r, 6);
        body.m_strRemark = m_List.GetCellText(r, 12);
        body.m_strOpeningDirection = m_List.GetCellText(r, 7);
        body.m_strLeftElevation = m_List.GetCellText(r, 8);
        body.m_strRightElevation = m_List.GetCellText(r, 9);
        body.m_strStructureForm = m_List.GetCellText(r, 10);
        // Read runs once for each row, from the top down. Cells "", "A", "" are stored as "全部",
        // "A", "A".
        body.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// Station and display are both carried, each by its own reader, so an empty cell in one does not
// disturb the other.
int CDataView::StoreCulvertWingWalls()
{
    CArray<CQhBzq>& walls = g_pPmZdView->m_QhData.m_arrBzq;
    const int n = SizeToDataRows(walls, m_List);
    // Several walls of one culvert can be listed under a station typed once. No starting text is
    // given here, unlike for the display column.
    CarriedColumn station(1);
    CarriedColumn display = DisplayPoints(14);
    for (int r = 0; r < n; ++r) {
        CQhBzq& wall = walls[r];
        wall.m_strCenterStation = station.Read(m_List, r);
        wall.m_strWingWallPosition = m_List.GetCellText(r, 2);
        wall.m_strFlareAngle = m_List.GetCellText(r, 3);
        wall.m_strWingWallLength = m_List.GetCellText(r, 4);
        wall.m_strOpeningHeightDiff = m_List.GetCellText(r, 5);
        // The heights, slope and widths are kept as numbers and converted here, while the angle,
        // length and grade keep the text as typed.
        wall.m_dRearWallHeight = CellNumber(m_List, r, 6);
        wall.m_dFrontWallHeight = CellNumber(m_List, r, 7);
        wall.m_dWallBackSlope = CellNumber(m_List, r, 8);
        wall.m_dWallTopWidth = CellNumber(m_List, r, 9);
        // The thickness stands in column 12, after the two apron widths in 10 and 11.
        wall.m_dFoundationThickness = CellNumber(m_List, r, 12);
        wall.m_dFrontApronWidth = CellNumber(m_List, r, 10);
        wall.m_dBackApronWidth = CellNumber(m_List, r, 11);
        wall.m_strFlowGrade = m_List.GetCellText(r, 13);
        wall.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// Only the station is carried. An empty position, height, axis or spacing cell is stored as it
// stands.
int CDataView::StoreCulvertConeSlopes()
{
    CArray<CQhZhp>& cones = g_pPmZdView->m_QhData.m_arrZhp;
    const int n = SizeToDataRows(cones, m_List);
    CarriedColumn station(1);
    for (int r = 0; r < n; ++r) {
        CQhZhp& cone = cones[r];
        cone.m_strCenterStation = station.Read(m_List, r);
        cone.m_strConePosition = m_List.GetCellText(r, 2);
        cone.m_strLongAxisLength = m_List.GetCellText(r, 4);
        cone.m_strTransAxisLength = m_List.GetCellText(r, 5);
        // The height comes before both axes in the table, so it is column 3 and the axes are 4 and
        // 5.
        cone.m_strConeHeight = m_List.GetCellText(r, 3);
        cone.m_strPointSpacing = m_List.GetCellText(r, 6);
    }
    return 1;
}

// The station is not carried in this table: an empty station cell leaves the record's station
// empty, and only the display column repeats.
int CDataView::StoreQuadStructureStakeout()
{
    CArray<CPmZdView::CSbxJgw>& structures = g_pPmZdView->m_arrSbxJgw;
    const int n = SizeToDataRows(structures, m_List);
    CarriedColumn display = DisplayPoints(12);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CSbxJgw& structure = structures[r];
        structure.m_strStation = m_List.GetCellText(r, 1);
        structure.m_strAngle = m_List.GetCellText(r, 2);
        structure.m_strOffset = m_List.GetCellText(r, 3);
        structure.m_strFront = m_List.GetCellText(r, 4);
        structure.m_strBack = m_List.GetCellText(r, 5);
        structure.m_strLeft = m_List.GetCellText(r, 6);
        structure.m_strRight = m_List.GetCellText(r, 7);
        structure.m_strRemark = m_List.GetCellText(r, 11);
        structure.m_strMode = m_List.GetCellText(r, 8);
        structure.m_strCenterElevation = m_List.GetCellText(r, 9);
        structure.m_strCrossSlope = m_List.GetCellText(r, 10);
        structure.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// Nothing is carried here, so each outline depends on its own row alone.
int CDataView::StoreStructureCoordinates()
{
    CArray<CPmZdView::CJgwZb>& outlines = g_pPmZdView->m_arrJgwZb;
    const int n = SizeToDataRows(outlines, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJgwZb& outline = outlines[r];
        outline.m_strStation = m_List.GetCellText(r, 2);
        // Typed with a Chinese input method the separators and the minus come full-width.
        outline.m_strAnglesDistances = m_List.GetCellText(r, 3);
        // A cell "30；－5" becomes "30;-5". Only the record's text changes, and the grid keeps what
        // was typed. Other full-width characters, digits included, pass through unchanged.
        outline.m_strAnglesDistances.Replace("；", ";");
        outline.m_strAnglesDistances.Replace("－", "-");
        outline.m_strName = m_List.GetCellText(r, 1);
        // An empty cell means shown, whatever the row above says.
        outline.m_bShow = ShownFlag(m_List, r, 4);
    }
    return 1;
}

// Name, station, position and angle stay text, and the offset, lengths and spacing become numbers.
// No cell repeats the one above.
int CDataView::StoreConeSlopeStakeout()
{
    CArray<CPmZdView::CZhpFy>& cones = g_pPmZdView->m_arrZhpFy;
    const int n = SizeToDataRows(cones, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CZhpFy& cone = cones[r];
        cone.m_strName = m_List.GetCellText(r, 1);
        cone.m_strCenterStation = m_List.GetCellText(r, 3);
        cone.m_strPosition = m_List.GetCellText(r, 2);
        cone.m_strAngle = m_List.GetCellText(r, 4);
        cone.m_bShow = ShownFlag(m_List, r, 9);
        cone.m_dEdgeOffset = CellNumber(m_List, r, 5);
        cone.m_dTransLength = CellNumber(m_List, r, 6);
        cone.m_dLongLength = CellNumber(m_List, r, 7);
        cone.m_dPointSpacing = CellNumber(m_List, r, 8);
    }
    return 1;
}

int CDataView::StoreConeSlopeExcavationCheck()
{
    using Check = CPmZdView::CZhpChqw;
    // The list's order sets which column fills which field, so a field inserted in the middle
    // shifts all those after it. The pointer type admits only CString members, so a number field
    // can't join the list.
    static CString Check::*const fields[] = {
        &Check::m_strName,   &Check::m_strApexX,  &Check::m_strApexY, &Check::m_strApexH,
        &Check::m_strAAzimuth, &Check::m_strBAngle, &Check::m_strASlope, &Check::m_strBSlope,
        &Check::m_strBSlopeDirection, &Check::m_strMeasured,
    };
    CopyRows(g_pPmZdView->m_arrZhpChqw, m_List, fields);
    return 1;
}
