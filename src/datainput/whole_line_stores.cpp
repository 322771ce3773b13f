// The stores of the whole-line kinds that the data-input view fills itself: the plan rows, the
// lines that cross the route and the polar stake-out. Texts are copied as typed; the owner's
// checks parse them.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"

namespace {

// Point texts of the polar stake-out: full-width semicolons become ASCII, and none is left at
// either end.
void TidyPointText(CString& text)
{
    text.Replace("；", ";");
    text.Trim(';');
}

} // namespace

int CDataView::StorePmzdPm()
{
    CPmZdView& line = *g_pPmZdView;
    if (line.m_nPlanDataType == 0) {
        // Column 6 (圆曲半径) goes to the radius, after the spiral and end radii.
        static CString CPmZdView::CJd::*const kJdFields[] = {
            &CPmZdView::CJd::m_strName,   &CPmZdView::CJd::m_strStation,
            &CPmZdView::CJd::m_strX,      &CPmZdView::CJd::m_strY,
            &CPmZdView::CJd::m_strLs1,    &CPmZdView::CJd::m_strRadius,
            &CPmZdView::CJd::m_strLs2,    &CPmZdView::CJd::m_strStartRadius,
            &CPmZdView::CJd::m_strEndRadius,
        };
        CopyRows(line.m_arrJd, m_List, kJdFields);
        return line.CheckJdData();
    }
    static CString CPmZdView::CJm::*const kJmFields[] = {
        &CPmZdView::CJm::m_strStation, &CPmZdView::CJm::m_strX,
        &CPmZdView::CJm::m_strY,       &CPmZdView::CJm::m_strAzimuth,
        &CPmZdView::CJm::m_strKind,    &CPmZdView::CJm::m_strStartRadius,
        &CPmZdView::CJm::m_strEndRadius,
    };
    const int n = SizeToDataRows(line.m_arrJm, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJm& element = line.m_arrJm[r];
        CopyRow(m_List, r, element, kJmFields);
        // Minutes and seconds typed with the typographic marks read as the ASCII ones.
        element.m_strAzimuth.Replace("′", "'");
        element.m_strAzimuth.Replace("″", "\"");
    }
    return line.CheckElementData();
}

int CDataView::StorePmzdJzbFy()
{
    static CString CPmZdView::CJzbFy::*const kFields[] = {
        &CPmZdView::CJzbFy::m_strStationPoint,
        &CPmZdView::CJzbFy::m_strBacksightPoint,
        &CPmZdView::CJzbFy::m_strStartStation,
        &CPmZdView::CJzbFy::m_strEndStation,
    };
    CArray<CPmZdView::CJzbFy>& list = g_pPmZdView->m_arrJzbFy;
    const int n = SizeToDataRows(list, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJzbFy& row = list[r];
        CopyRow(m_List, r, row, kFields);
        row.m_bShowSideStakes = m_List.GetCellText(r, 5) == "是" ? 1 : 0;
        row.m_strRemark = m_List.GetCellText(r, 6);
        TidyPointText(row.m_strStationPoint);
        TidyPointText(row.m_strBacksightPoint);
    }
    return 1;
}

int CDataView::StorePmzdZhxQj1()
{
    static CString CPmZdView::CZhxQj::*const kFields[] = {
        &CPmZdView::CZhxQj::m_strStartX, &CPmZdView::CZhxQj::m_strStartY,
        &CPmZdView::CZhxQj::m_strEndX,   &CPmZdView::CZhxQj::m_strEndY,
        &CPmZdView::CZhxQj::m_strAzimuth, &CPmZdView::CZhxQj::m_strRemark,
    };
    CopyRows(g_pPmZdView->m_arrZhxQj, m_List, kFields);
    return 1;
}

int CDataView::StorePmzdZhxQj2()
{
    static CString CPmZdView::CZhxQjFy::*const kFields[] = {
        &CPmZdView::CZhxQjFy::m_strStationX,      &CPmZdView::CZhxQjFy::m_strStationY,
        &CPmZdView::CZhxQjFy::m_strBacksightX,    &CPmZdView::CZhxQjFy::m_strBacksightY,
        &CPmZdView::CZhxQjFy::m_strStartAngle,    &CPmZdView::CZhxQjFy::m_strStartDistance,
        &CPmZdView::CZhxQjFy::m_strEndAngle,      &CPmZdView::CZhxQjFy::m_strEndDistance,
        &CPmZdView::CZhxQjFy::m_strRemark,
    };
    CopyRows(g_pPmZdView->m_arrZhxQjFy, m_List, kFields);
    return 1;
}
