/*
 * Builds grid columns from single calls and gathers station texts out of two ground-line tables
 * held by global objects. The overload that takes a CInputColumn forwards to the first one, so a
 * column is filled in a single place. The station lists are copies made at the time of the call
 * and come back empty when the owning object does not exist, so a drop-down built from them then
 * has no entries.
 */
#include "datainput/section_layout.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"

CGridColumn SectionColumn(const CString& heading, int width, int type, const CString& hint,
                          std::vector<CString> choices, std::vector<std::pair<int, CString>> menu)
{
    CGridColumn column;
    column.heading = heading;
    column.width = width;
    column.type = type;
    column.hint = hint;
    column.choices = std::move(choices);
    column.menu = std::move(menu);
    return column;
}

CGridColumn SectionColumn(const CInputColumn& column, int width, const CString& hint, std::vector<CString> choices,
                          std::vector<std::pair<int, CString>> menu)
{
    return SectionColumn(column.heading, width, column.type, hint, std::move(choices), std::move(menu));
}

std::vector<CString> SectionGroundLineStations()
{
    std::vector<CString> stations;
    if (!g_pHdm)
        return stations;
    stations.reserve(g_pHdm->m_arDmx.GetSize());
    for (const CHdm::CStrDmx& row : g_pHdm->m_arDmx)
        stations.push_back(row.m_strStation);
    return stations;
}

std::vector<CString> ProfileGroundLineStations()
{
    std::vector<CString> stations;
    if (!g_pPmZdView)
        return stations;
    stations.reserve(g_pPmZdView->m_arrZdmDmx.GetSize());
    for (const CPmZdView::CZdmDmx& row : g_pPmZdView->m_arrZdmDmx)
        stations.push_back(row.m_strStation);
    return stations;
}
