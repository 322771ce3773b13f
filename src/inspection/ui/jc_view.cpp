#include "inspection/ui/jc_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "model/pending_entry_points.h"

#include <QPushButton>

#include <algorithm>

namespace {

// The sign-off texts of a new project's sheets, by index.
const char* const kSignOffTexts[CTableView::HeaderTextCount] = {
    "承包单位：", "", "合同号：", "监理单位：", "", "编　号：", "工程名称：", "部位：", "日　期：", "测量：", "复核：", "监理：",
};

// The buttons of the view's row, in their order.
const UINT kPlacedButtons[] = {CTableView::IDC_PROJECT,     CTableView::IDC_TABLE_SETTINGS, CTableView::IDC_EXPORT_TEXT,
                               CTableView::IDC_EXPORT_WORD, CTableView::IDC_EXPORT_EXCEL,   CTableView::IDC_EXPORT_CAD,
                               CTableView::IDC_TOTAL_STATION, CTableView::IDC_GRAPHICS,     CTableView::IDC_SECTION_GRAPHICS};

} // namespace

CJcView::CJcView(QWidget* parent) : CTableView(parent)
{
    CJcView::SetDefaults();
}

void CJcView::SetDefaults()
{
    m_bFitPaperWidth = 0;
    m_bFitPaperHeight = 1;
    CJcModel::SetDefaults();
    m_nHeaderLines = 3;
    m_nFooterLines = 1;
    m_nHeaderRows = 2;
    for (int i = 0; i < HeaderTextCount; ++i)
        SetHeaderText(i, kSignOffTexts[i]);
    const CPmZdView* line = g_pPmZdView;
    const CString project = line ? line->m_strProjectName : CString();
    const CString contractor = line ? line->m_strContractor : CString();
    CStringArray choices;
    for (const CString& text : {"工程名称：" + project, CString("　　　公路　　　段"), CString(kBlankPageText),
                                "承包单位：" + contractor, "施工单位：" + contractor, CString("监理单位："),
                                CString("部位："), CString("工程部位："), CString("合同号："), CString("编　号："),
                                CString("测量："), CString("监理："), CString("复核："), CString("审核："),
                                CString("日期：")})
        choices.Add(text);
    ResetInPlaceCombo(choices);
}

void CJcView::ShowError(const CString& text)
{
    SetErrorText(text);
    for (CDrawView* view : {g_pDrawView, g_pDrawView2})
        if (view)
            view->SetNoDrawingText(text);
    InvalidateGrid();
}

void CJcView::LayoutButtons()
{
    QPushButton* first = GetButton(IDC_PROJECT);
    if (!first)
        return;
    int w = m_nRowHeight + 4 * (m_nTextHeight + 3);
    w = std::max(std::min(w, (width() - 10) / 8), 20);
    int x = 2;
    for (UINT id : kPlacedButtons) {
        if (QPushButton* button = GetButton(id))
            button->setGeometry(x, 2, w - 2, m_nRowHeight - 2);
        x += w;
    }
}

void CJcView::OnSize()
{
    CTableView::OnSize();
    LayoutButtons();
}

void CJcView::resizeEvent(QResizeEvent*)
{
    OnSize();
}

void CJcView::DrawLayering()
{
    CJcModel::DrawLayering(g_pDrawView2);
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
