// The plan rows and the lines that cross the route: their stores, and the layouts of the lines.
// Texts are copied as typed; the owner's checks parse them.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"

// Unlike the stores of the crossing lines, this one returns the result of the plan check, which
// runs after the rows have been copied.
int CDataView::StorePmzdPm()
{
    CPmZdView& line = *g_pPmZdView;
    // Type 0 is the table of intersection points; other values mean the element table.
    // PlanMatchesGrid branches the same way, so both look at the same array.
    if (line.m_nPlanDataType == 0) {
        CopyRows(line.m_arrJd, m_List, whole_line_columns::kIntersectionPoints);
        return line.CheckJdData();
    }
    // The array gets its size before the loop takes references to its elements by index.
    const int n = SizeToDataRows(line.m_arrJm, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJm& element = line.m_arrJm[r];
        // The row is copied whole first and the azimuth is mended afterwards, because the copy
        // would otherwise bring the typed marks back. Typed as 30′15″, the text ends up as 30'15"
        // before CheckElementData reads it.
        CopyRow(m_List, r, element, whole_line_columns::kElements);
        // Minutes and seconds typed with the typographic marks read as the ASCII ones.
        element.m_strAzimuth.Replace("′", "'");
        element.m_strAzimuth.Replace("″", "\"");
    }
    return line.CheckElementData();
}

// Tells whether the computed plan still belongs to what the grid shows. If the plan has not been
// computed, the answer is false without comparing a row.
bool CDataView::PlanMatchesGrid() const
{
    const CPmZdView& line = *g_pPmZdView;
    // The element table's azimuths are stored with their marks made plain, so a table holding
    // typographic marks never matches and is computed.
    return line.m_bPlanDone && (line.m_nPlanDataType == 0 ? RowsMatch(line.m_arrJd, m_List, whole_line_columns::kIntersectionPoints)
                                                          : RowsMatch(line.m_arrJm, m_List, whole_line_columns::kElements));
}

void CDataView::ShowLineIntersections()
{
    // Shared by the two end coordinates and the azimuth, since the end of the line may be given
    // either way.
    const CString endHint = "可以选择输入直线方位角或终点坐标。";
    AddGridColumns(m_List, {
        GridColumn(whole_line_columns::kCrossingLines[0].column, 75, "注意起终点顺序，当该直线与线路有多个交点时，以与直线起点最近的交点为准。"),
        GridColumn(whole_line_columns::kCrossingLines[1].column, 75, "注意起终点顺序，当该直线与线路有多个交点时，以与直线起点最近的交点为准。。"),
        GridColumn(whole_line_columns::kCrossingLines[2].column, 75, "终点坐标X。" + endHint),
        GridColumn(whole_line_columns::kCrossingLines[3].column, 75, "终点坐标Y。" + endHint),
        GridColumn(whole_line_columns::kCrossingLines[4].column, 75, "直线方位角。" + endHint),
        GridColumn(whole_line_columns::kCrossingLines[5].column, 75, "对该直线的说明"),
    });
    // The rows use the same column table as the headings above and as StorePmzdZhxQj1, so a column
    // added to kCrossingLines also needs its GridColumn here.
    ShowRows(m_List, g_pPmZdView->m_arrZhxQj, whole_line_columns::kCrossingLines);
}

// Here the line is given by observations: a station point, a backsight point, and an angle and a
// distance for each end of the line.
void CDataView::ShowLineIntersectionStakeout()
{
    // Appended to the angle and distance hints of both ends, because the order of the ends decides
    // which crossing counts when the line meets the route more than once.
    const CString nearest = "当该直线与线路有多个交点时，以与直线起点最近的交点为准。";
    AddGridColumns(m_List, {
        GridColumn(whole_line_columns::kObservedCrossingLines[0].column, 75, "测站点坐标X。"),
        GridColumn(whole_line_columns::kObservedCrossingLines[1].column, 75, "测站点坐标Y。"),
        GridColumn(whole_line_columns::kObservedCrossingLines[2].column, 75, "后视点坐标X。"),
        GridColumn(whole_line_columns::kObservedCrossingLines[3].column, 75, ""),
        GridColumn(whole_line_columns::kObservedCrossingLines[4].column, 75, "直线起点处的观测角度。" + nearest),
        GridColumn(whole_line_columns::kObservedCrossingLines[5].column, 65, "直线起点处的观测距离。" + nearest),
        GridColumn(whole_line_columns::kObservedCrossingLines[6].column, 75, "直线终点处的观测角度。" + nearest),
        GridColumn(whole_line_columns::kObservedCrossingLines[7].column, 65, "直线终点处的观测距离。" + nearest),
        GridColumn(whole_line_columns::kObservedCrossingLines[8].column, 75, "对该直线的说明"),
    });
    ShowRows(m_List, g_pPmZdView->m_arrZhxQjFy, whole_line_columns::kObservedCrossingLines);
}

// Returns 1 whatever the cells hold, as nothing is parsed here.
int CDataView::StorePmzdZhxQj1()
{
    CopyRows(g_pPmZdView->m_arrZhxQj, m_List, whole_line_columns::kCrossingLines);
    return 1;
}

int CDataView::StorePmzdZhxQj2()
{
    CopyRows(g_pPmZdView->m_arrZhxQjFy, m_List, whole_line_columns::kObservedCrossingLines);
    return 1;
}
