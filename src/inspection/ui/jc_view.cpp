/*
 * Joins the table window and the records model in one object, so dialogs and the project-file code
 * work on the view itself. Reading a project sets the defaults first, reads over them and then
 * applies the table settings. The settings dialogs get copies of the members, and only an accepted
 * one is written back and marks the document modified; new layering settings also drop the
 * layering built so far. The alignment, drawing and tree views are reached through global
 * pointers.
 */
#include "inspection/ui/jc_view.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/file/jc_section.h"
#include "inspection/jc_settings.h"
#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_data_set_dlg.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "instrument/ui/port_dlg.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// A station text without its trailing zeros, and without its point when nothing follows it.
CString ShortStationText(CString text)
{
    // The test for a point protects whole numbers: "100" stays, where trimming would leave "1".
    // "12.500" becomes "12.5" and "12.000" becomes "12", as the point goes only after the zeros.
    if (text.Find('.') > 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

} // namespace

CJcView::CJcView(QWidget* parent) : CTableView(parent)
{
    // Its settings offer no fit to the paper width: a wide sheet turns the paper or is fitted.
    m_bFitWidthIsSetting = FALSE;
    // The class name spells out what a virtual call in a constructor does anyway, which is to run
    // this class's version. m_generationDlg is still empty here, so the reset of the export counts
    // is skipped.
    CJcView::SetDefaults();
    // The project keeps the names of its template files: one chosen in the window changes it.
    connect(&m_excelTemplateDlg, &QDialog::finished, this, [this] {
        // The finished signal comes after a cancel as well, so the file name is compared with the
        // noted one and only a real change marks the project.
        const CExcelMb* templates = m_excelTemplateDlg.m_pModel;
        if (templates && templates->m_strFileName != m_templateFileShown)
            SetDocumentModified();
    });
}

void CJcView::OnInitialUpdate()
{
    CTableView::OnInitialUpdate();
    for (UINT id : std::initializer_list<UINT>{IDC_PROJECT, IDC_TABLE_SETTINGS, IDC_TOTAL_STATION})
        if (QPushButton* button = GetButton(id))
            button->show();
    if (QPushButton* settings = GetButton(IDC_TABLE_SETTINGS))
        settings->setText(ToQString("设置"));
    for (UINT id : {IDC_GRAPHICS, IDC_INSPECTION, IDC_CUSTOM_TABLE, IDC_COMPUTE})
        if (QPushButton* button = GetButton(id))
            button->hide();
    if (g_pPortDlg)
        g_pPortDlg->m_nPointNameConversion = 1;
    BuildTemplateCatalogue();
    LayoutButtons();
}
CJcView::~CJcView() = default;

void CJcView::SetDefaults()
{
    m_bFitPaperWidth = 0;
    m_bFitPaperHeight = 1;
    CJcModel::SetDefaults();
    m_nHeaderRows = 2;
    // The last export's counts are another project's rows: nothing is left to take back.
    if (m_generationDlg)
        std::fill(std::begin(m_generationDlg->m_lastExportCounts), std::end(m_generationDlg->m_lastExportCounts), -1);
    // The template files are the program's, not the project's: a new project keeps them.
    CJcTableSettings table;
    // ApplyTableSettings overwrites the template names along with the rest, so the present ones
    // are copied into the fresh settings first.
    table.layerTemplate = m_layerTemplates.m_strFileName;
    table.structureTemplate = m_structureTemplates.m_strFileName;
    ApplyTableSettings(table);
    const CPmZdView* line = g_pPmZdView;
    const CString project = line ? line->m_strProjectName : CString();
    const CString contractor = line ? line->m_strContractor : CString();
    CStringArray choices;
    // Without an alignment view both names are empty and these entries end at their colon.
    for (const CString& text : {"工程名称：" + project, CString("　　　公路　　　段"), CString(kBlankPageText),
                                "承包单位：" + contractor, "施工单位：" + contractor, CString("监理单位："),
                                CString("部位："), CString("工程部位："), CString("合同号："), CString("编　号："),
                                CString("测量："), CString("监理："), CString("复核："), CString("审核："),
                                CString("日期：")})
        choices.Add(text);
    ResetInPlaceCombo(choices);
}

void CJcView::ResetData()
{
    CJcModel::ResetData();
    m_pageTexts.RemoveAll();
}

// The counterpart of ApplyTableSettings: ReadSection and WriteSection pass the settings through
// both, so a field handled in only one of them would be lost.
CJcTableSettings CJcView::TableSettings() const
{
    CJcTableSettings table;
    table.rowsAbove = m_nHeaderLines;
    table.rowsBelow = m_nFooterLines;
    for (int i = 0; i < HeaderTextCount; ++i)
        table.headerTexts[i] = GetHeaderText(i);
    table.layerTemplate = m_layerTemplates.m_strFileName;
    table.structureTemplate = m_structureTemplates.m_strFileName;
    return table;
}

void CJcView::ApplyTableSettings(const CJcTableSettings& table)
{
    m_nHeaderLines = table.rowsAbove;
    m_nFooterLines = table.rowsBelow;
    for (int i = 0; i < HeaderTextCount; ++i)
        SetHeaderText(i, table.headerTexts[i]);
    m_layerTemplates.m_strFileName = table.layerTemplate;
    m_structureTemplates.m_strFileName = table.structureTemplate;
}

void CJcView::ReadSection(CCryptFile& file, CSectionReadStatus& status)
{
    // Taken before SetDefaults resets the model, and later handed to the reader by move; it is not
    // used after that.
    CJcRowRoom room = TakeJcRows(*this);
    SetDefaults();
    // Fetched after the defaults are set, so a field the reader leaves alone keeps a new project's
    // value.
    CJcTableSettings table = TableSettings();
    ReadJcSection(file, model_host::FileVersion(), *this, table, status, std::move(room));
    ApplyTableSettings(table);
    // The alignment view's angle unit wins over whatever the defaults or the reading left.
    if (g_pPmZdView)
        m_nAngleUnit = g_pPmZdView->m_nAngleUnit;
}

void CJcView::WriteSection(CCryptFile& file)
{
    CJcTableSettings table = TableSettings();
    WriteJcSection(file, *this, table);
    // Texts made safe for the file are the view's from now on.
    ApplyTableSettings(table);
}

void CJcView::SetHeaderPartAndDate(const CString& part, const CString& date)
{
    // The replacement repeats the spelling searched for, so a text beginning with "部位" keeps that
    // label. "工程部位" does not begin with "部位", so no text matches two of the labels.
    for (const char* label : {"工程部位", "部　位", "部位"})
        ReplaceHeaderTextByPrefix(label, label + CString("：") + part);
    for (const char* label : {"检测日期", "日　期", "日期"})
        ReplaceHeaderTextByPrefix(label, label + CString("：") + date);
    m_pageTexts.Add("[工程部位]", part);
    m_pageTexts.Add("[日期]", date);
}

// Both indexes must name existing sections. Station texts "100" and "250.5" give the range
// "100-250.5", and the part is that range, a space and the layer's name.
void CJcView::SetLayerReportFields(int layer, int first, int last, const CString& date)
{
    auto stationText = [&](int section) {
        const double station = m_sections[section].m_section->m_Zh.station;
        return ShortStationText(g_pPmZdView ? g_pPmZdView->FormatStation(station, 1, -100) : FormatDouble(station, 3));
    };
    const CString range = stationText(first) + "-" + stationText(last);
    const CString name = LayerNameFromIndex(layer);
    m_pageTexts.Add("[桩号范围]", range);
    m_pageTexts.Add("[层名]", name);
    SetHeaderPartAndDate(range + " " + name, date);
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
    PlaceButtonsInRow({IDC_PROJECT, IDC_TABLE_SETTINGS, IDC_EXPORT_TEXT, IDC_EXPORT_WORD,
                       IDC_EXPORT_EXCEL, IDC_EXPORT_CAD, IDC_TOTAL_STATION, IDC_GRAPHICS,
                       IDC_SECTION_GRAPHICS},
                      8, m_nRowHeight, m_nTextHeight);
}

void CJcView::OnSize()
{
    CTableView::OnSize();
    LayoutButtons();
}

// OnSize calls the base class's own OnSize, so the Qt event is not handed on.
void CJcView::resizeEvent(QResizeEvent*)
{
    OnSize();
}

void CJcView::OnShowWindow(BOOL show)
{
    CTableView::OnShowWindow(show);
    // Asked first, so that only a template window that already exists is shown or hidden.
    if (m_excelTemplateDlg.HasWindow())
        m_excelTemplateDlg.setVisible(show);
}

void CJcView::showEvent(QShowEvent*)
{
    OnShowWindow(TRUE);
}

void CJcView::hideEvent(QHideEvent*)
{
    OnShowWindow(FALSE);
}

void CJcView::DrawLayering()
{
    // Drawn into the section view, which then takes the place of the plan view shown.
    if (CJcModel::DrawLayering(g_pDrawView2) && g_pDrawView)
        g_pDrawView->SwapDrawingViews();
}

BOOL CJcView::CheckReadyForRecords()
{
    // A layering that is ready is used as it stands; the message appears only when a needed build
    // fails.
    if (!m_layeringReady && !BuildLayering()) {
        AfxMessageBox("请先进行分层，查看分层图形无误后再进行资料制作");
        return FALSE;
    }
    if (!AskToUnlock(kUnlockToUseQuestion))
        return FALSE;
    CFcJcHelperDlg& dialog = GenerationDialog();
    // The dialog object outlives a single use, so the project's grid is copied in each time;
    // otherwise the grid of the last use would still stand there.
    dialog.m_gridText = m_sectionBatches;
    dialog.DoModal();
    // Copied back however the dialog was closed. TRUE therefore says that the dialog was shown,
    // not that records were made.
    m_sectionBatches = dialog.m_gridText;
    return TRUE;
}

// SetDefaults tests the pointer itself instead of calling this, so a reset does not create the
// dialog.
CFcJcHelperDlg& CJcView::GenerationDialog()
{
    if (!m_generationDlg)
        m_generationDlg = std::make_unique<CFcJcHelperDlg>(*this);
    return *m_generationDlg;
}

void CJcView::GenerateStationRows(CString* message, CString key, int row, CStringArray& rows)
{
    *message = CJcModel::GenerateStationRows(key, row, rows);
}

// TRUE marks the command as handled. Three buttons are answered here, and every other id goes to
// the base class.
BOOL CJcView::OnCommand(UINT id)
{
    // Its table button opens the records' own settings, the rows above and below the table
    // among them.
    if (id == IDC_TABLE_SETTINGS) {
        OnDataSettings();
        return TRUE;
    }
    if (id == IDC_EXPORT_EXCEL) {
        FillExcelTemplate();
        return TRUE;
    }
    if (id != IDC_PROJECT)
        return CTableView::OnCommand(id);
    // Without an alignment view nothing opens, yet the command still counts as handled.
    if (g_pPmZdView)
        g_pPmZdView->OnSettings();
    return TRUE;
}

// The dialog edits copies, so a cancel changes nothing. An accepted dialog marks the document
// modified even when no value differs, and the layering is kept.
void CJcView::OnDataSettings()
{
    CJcDataSetDlg dialog;
    dialog.Load(*this, m_nHeaderLines, m_nFooterLines);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.Store(*this, m_nHeaderLines, m_nFooterLines);
    SetDocumentModified();
}

void CJcView::OnLayering()
{
    if (!CappedSections())
        return;
    CLjFcDlg dialog;
    // The same eight settings are passed in here and taken back after IDOK; one missing from the
    // second list would lose the user's change.
    dialog.m_layerRows.Copy(m_layerPresets);
    dialog.m_startStation = m_layerStartStation;
    dialog.m_endStation = m_layerEndStation;
    dialog.m_structureThickness = m_pavementThickness;
    dialog.m_backDigDepth = m_backCutDepth;
    dialog.m_totalLayers = m_layerCount;
    dialog.m_cutBackSlope = m_backCutSlope;
    dialog.m_minLayerThickness = m_minLayerThickness;
    if (dialog.DoModal() != IDOK)
        return;
    m_layerPresets.Copy(dialog.m_layerRows);
    m_layerStartStation = dialog.m_startStation;
    m_layerEndStation = dialog.m_endStation;
    m_pavementThickness = dialog.m_structureThickness;
    m_backCutDepth = dialog.m_backDigDepth;
    m_layerCount = dialog.m_totalLayers;
    m_backCutSlope = dialog.m_cutBackSlope;
    m_minLayerThickness = dialog.m_minLayerThickness;
    // Comes after the new settings are stored and before the tree node is selected, so the node
    // finds no layering made from the old values. Without a tree view, CheckReadyForRecords builds
    // it when records are next asked for.
    ResetData();
    SetDocumentModified();
    // Its node makes the layering anew and draws it.
    if (g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_inspectionNodes.hLayerSections);
}
