// The chain-break table of the data-input view, and the stores of the whole line's extra
// stations, control points, bridges and tunnels and profile rows. The model keeps the texts as
// typed; its checks parse them.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

namespace {

// Each chain-break stretch carries a prefix of its own only with prefixes on and set to be typed.
bool HasChainBreakPrefixColumn(const CPmZdView& line)
{
    return line.m_bStationPrefix && line.m_nPrefixIncrement == 3;
}

// "短链" or "长链" with the length of the break. A row that lacks either station describes no
// break.
CString ChainBreakDescription(const CPmZdView::CDuanLian& row)
{
    if (row.m_strBackStation.IsEmpty() || row.m_strAheadStation.IsEmpty())
        return CString();
    const double d = atof_c(row.m_strAheadStation.GetString()) - atof_c(row.m_strBackStation.GetString());
    return d >= 0.0 ? "短链" + FormatDouble(d, -8) + "m" : "长链" + FormatDouble(-d, -8) + "m";
}

CString CPmZdView::CDuanLian::*const kChainBreakStations[] = {
    &CPmZdView::CDuanLian::m_strBackStation,
    &CPmZdView::CDuanLian::m_strAheadStation,
};

} // namespace

void CDataView::ShowChainBreaks()
{
    const CPmZdView& line = *g_pPmZdView;
    const bool prefixes = HasChainBreakPrefixColumn(line);
    std::vector<CGridColumn> columns(2);
    columns[0].heading = "来向(断前)桩号";
    columns[1].heading = "去向(断后)桩号";
    for (CGridColumn& station : columns) {
        station.width = 100;
        station.type = 4;
    }
    if (prefixes) {
        CGridColumn& prefix = columns.emplace_back();
        prefix.heading = "桩号冠号";
        prefix.width = 80;
        prefix.hint = "输入从该桩起至下一断链桩止的桩号K前的字符串。第一条断链数据前的冠号按“项目设置”";
    }
    CGridColumn& description = columns.emplace_back();
    description.heading = "断链描述";
    description.width = 150;
    description.type = 12;
    AddGridColumns(m_List, columns);

    ShowRows(m_List, line.m_arrDuanLian, kChainBreakStations);
    if (prefixes)
        for (int r = 0; r < line.m_arrDuanLian.GetSize(); ++r)
            m_List.SetCellText(r, 3, line.m_arrDuanLian[r].m_strPrefix);
}

int CDataView::StoreChainBreaks()
{
    CPmZdView& line = *g_pPmZdView;
    const bool prefixes = HasChainBreakPrefixColumn(line);
    const int descriptionColumn = prefixes ? 4 : 3;
    const int n = CopyRows(line.m_arrDuanLian, m_List, kChainBreakStations);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CDuanLian& row = line.m_arrDuanLian[r];
        if (prefixes)
            row.m_strPrefix = m_List.GetCellText(r, 3);
        m_List.SetCellText(r, descriptionColumn, ChainBreakDescription(row));
    }
    return line.CheckChainBreaks();
}

int CDataView::StoreExtraStations()
{
    static CString CPmZdView::CJzh::*const kFields[] = {
        &CPmZdView::CJzh::m_strStation,
        &CPmZdView::CJzh::m_strName,
    };
    CopyRows(g_pPmZdView->m_arrJzh, m_List, kFields);
    return 1;
}

int CDataView::StoreControlPoints()
{
    static CString CPmZdView::CKzd::*const kFields[] = {
        &CPmZdView::CKzd::m_strName,   &CPmZdView::CKzd::m_strX,
        &CPmZdView::CKzd::m_strY,      &CPmZdView::CKzd::m_strH,
        &CPmZdView::CKzd::m_strRemark, &CPmZdView::CKzd::m_strStation,
    };
    CopyRows(g_pPmZdView->m_arrKzd, m_List, kFields);
    return 1;
}

int CDataView::StoreBridgesTunnels()
{
    static CString CPmZdView::CQlSdData::*const kFields[] = {
        &CPmZdView::CQlSdData::m_strLabelStation, &CPmZdView::CQlSdData::m_strStartStation,
        &CPmZdView::CQlSdData::m_strEndStation,   &CPmZdView::CQlSdData::m_strType,
        &CPmZdView::CQlSdData::m_strName,         &CPmZdView::CQlSdData::m_strAngle,
        &CPmZdView::CQlSdData::m_strLeftWidth,    &CPmZdView::CQlSdData::m_strRightWidth,
        &CPmZdView::CQlSdData::m_strSpans,
    };
    CopyRows(g_pPmZdView->m_arrQlSd, m_List, kFields);
    return 1;
}

int CDataView::StoreProfileGround()
{
    static CString CPmZdView::CZdmDmx::*const kFields[] = {
        &CPmZdView::CZdmDmx::m_strStation,
        &CPmZdView::CZdmDmx::m_strElevation,
    };
    CopyRows(g_pPmZdView->m_arrZdmDmx, m_List, kFields);
    return g_pPmZdView->CheckGroundLine();
}

int CDataView::StoreProfileDesign()
{
    static CString CPmZdView::CZdmShj::*const kFields[] = {
        &CPmZdView::CZdmShj::m_strStation,
        &CPmZdView::CZdmShj::m_strElevation,
        &CPmZdView::CZdmShj::m_strRadius,
    };
    // No vertical curve of the old rows outlives a check that fails on the new ones.
    g_pPmZdView->m_arrBpd.RemoveAll();
    CopyRows(g_pPmZdView->m_arrZdmShj, m_List, kFields);
    return g_pPmZdView->CheckProfileDesign();
}
