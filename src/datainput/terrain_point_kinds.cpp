// The point tables of the two terrain models: the 3-D points each model is built from, the
// points queried on one model, and the points queried on both. The points travel to and from
// the total station through the whole-line view's table.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"
#include "datainput/section_row_fields.h"
#include "datainput/stakeout_columns.h"

namespace {

// "点号", "X" and "Y" of a point to query.
std::vector<CGridColumn> QueryPlaceColumns()
{
    return {
        SectionColumn(cross_section_columns::kNameAndPlace[0].column, 75),
        SectionColumn(cross_section_columns::kNameAndPlace[1].column, 75, "输入待查询点的坐标X"),
        SectionColumn(cross_section_columns::kNameAndPlace[2].column, 75, "输入待查询点的坐标Y"),
    };
}

} // namespace

void CDataView::ShowDtmPoints(int model)
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        SectionColumn(cross_section_columns::kTerrainPoints[0].column, 75),
        SectionColumn(cross_section_columns::kTerrainPoints[1].column, 75, "输入地面三维点的坐标X"),
        SectionColumn(cross_section_columns::kTerrainPoints[2].column, 75, "输入地面三维点的坐标Y"),
        SectionColumn(cross_section_columns::kTerrainPoints[3].column, 75, "输入地面三维点的高程H"),
        SectionColumn(cross_section_columns::kTerrainPoints[4].column, 75, "地面三维点的编码，通常用于描述点的属性，可不输入"),
    };
    MeasuredLive(columns, 5);
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arTinPt[model], cross_section_columns::kTerrainPoints);
}

void CDataView::ShowDtmPointQuery(int model)
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = QueryPlaceColumns();
    columns.push_back(SectionColumn(cross_section_columns::kQueryPoints[3].column, 75, "待查询点的实测高程。如果输入则计算实测高程与数模高程的填挖值。"));
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arTinQuery[model], cross_section_columns::kQueryPoints);
}

void CDataView::ShowDtmTwoModelQuery()
{
    ExchangePointsWithWholeLineView();
    AddGridColumns(m_List, QueryPlaceColumns());
    ShowRows(m_List, g_pHdm->m_arTinQuery12, cross_section_columns::kNameAndPlace);
}
