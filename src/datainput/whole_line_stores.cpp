// The plan rows and the lines that cross the route: their stores, and the layouts of the lines.
// Texts are copied as typed; the owner's checks parse them.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"

namespace {

CString CPmZdView::CZhxQj::*const kCrossingLineFields[] = {
    &CPmZdView::CZhxQj::m_strStartX, &CPmZdView::CZhxQj::m_strStartY,
    &CPmZdView::CZhxQj::m_strEndX,   &CPmZdView::CZhxQj::m_strEndY,
    &CPmZdView::CZhxQj::m_strAzimuth, &CPmZdView::CZhxQj::m_strRemark,
};
CString CPmZdView::CZhxQjFy::*const kObservedCrossingLineFields[] = {
    &CPmZdView::CZhxQjFy::m_strStationX,   &CPmZdView::CZhxQjFy::m_strStationY,
    &CPmZdView::CZhxQjFy::m_strBacksightX, &CPmZdView::CZhxQjFy::m_strBacksightY,
    &CPmZdView::CZhxQjFy::m_strStartAngle, &CPmZdView::CZhxQjFy::m_strStartDistance,
    &CPmZdView::CZhxQjFy::m_strEndAngle,   &CPmZdView::CZhxQjFy::m_strEndDistance,
    &CPmZdView::CZhxQjFy::m_strRemark,
};

} // namespace

int CDataView::StorePmzdPm()
{
    CPmZdView& line = *g_pPmZdView;
    if (line.m_nPlanDataType == 0) {
        CopyRows(line.m_arrJd, m_List, whole_line_columns::kIntersectionPoints);
        return line.CheckJdData();
    }
    const int n = SizeToDataRows(line.m_arrJm, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJm& element = line.m_arrJm[r];
        CopyRow(m_List, r, element, whole_line_columns::kElements);
        // Minutes and seconds typed with the typographic marks read as the ASCII ones.
        element.m_strAzimuth.Replace("′", "'");
        element.m_strAzimuth.Replace("″", "\"");
    }
    return line.CheckElementData();
}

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
    const CString endHint = "可以选择输入直线方位角或终点坐标。";
    AddGridColumns(m_List, {
        GridColumn("起点坐标X", 75, 4, "注意起终点顺序，当该直线与线路有多个交点时，以与直线起点最近的交点为准。"),
        GridColumn("起点坐标Y", 75, 4, "注意起终点顺序，当该直线与线路有多个交点时，以与直线起点最近的交点为准。。"),
        GridColumn("终点坐标X", 75, 4, "终点坐标X。" + endHint),
        GridColumn("终点坐标Y", 75, 4, "终点坐标Y。" + endHint),
        GridColumn("方位角", 75, 6, "直线方位角。" + endHint),
        GridColumn("备注", 75, 8, "对该直线的说明"),
    });
    ShowRows(m_List, g_pPmZdView->m_arrZhxQj, kCrossingLineFields);
}

void CDataView::ShowLineIntersectionStakeout()
{
    const CString nearest = "当该直线与线路有多个交点时，以与直线起点最近的交点为准。";
    AddGridColumns(m_List, {
        GridColumn("测站点X", 75, 4, "测站点坐标X。"),
        GridColumn("测站点Y", 75, 4, "测站点坐标Y。"),
        GridColumn("后视点X", 75, 4, "后视点坐标X。"),
        GridColumn("后视点Y", 75, 4, ""),
        GridColumn("起点角度", 75, 6, "直线起点处的观测角度。" + nearest),
        GridColumn("起点距离", 65, 3, "直线起点处的观测距离。" + nearest),
        GridColumn("终点角度", 75, 6, "直线终点处的观测角度。" + nearest),
        GridColumn("终点距离", 65, 3, "直线终点处的观测距离。" + nearest),
        GridColumn("备注", 75, 8, "对该直线的说明"),
    });
    ShowRows(m_List, g_pPmZdView->m_arrZhxQjFy, kObservedCrossingLineFields);
}

int CDataView::StorePmzdZhxQj1()
{
    CopyRows(g_pPmZdView->m_arrZhxQj, m_List, kCrossingLineFields);
    return 1;
}

int CDataView::StorePmzdZhxQj2()
{
    CopyRows(g_pPmZdView->m_arrZhxQjFy, m_List, kObservedCrossingLineFields);
    return 1;
}
