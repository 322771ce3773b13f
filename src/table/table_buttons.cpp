// The table view's button row and the base view's own commands: the table settings, the text
// export, the exchange with a graphics view and the total-station dialog.

#include "table/table_view.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "document/document_lock.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"
#include "table/export_text_set_dlg.h"
#include "table/flat_splitter_wnd.h"
#include "table/table_export.h"
#include "table/table_set_dlg.h"

#include <QPushButton>

#include <algorithm>
#include <ctime>

namespace {

// One button of the row. The flags shown and enabled are starting values; ApplyGraphicsButtons
// sets the visibility of the two graphics buttons again as soon as the row is made.
struct TableButton {
    UINT id;
    const char* text;
    const char* icon;
    bool shown;
    bool enabled;
    const char* tip;  // null: no tooltip
};

// The order here is the order on screen and in m_pButtons. The array has ButtonCount elements: an
// entry too many does not compile, while one too few leaves a last element with null texts, so the
// count must change along with the entries.
const TableButton kTableButtons[CTableView::ButtonCount] = {
    {CTableView::IDC_PROJECT, "项目", "table_project", true, true, "项目设置"},
    {CTableView::IDC_TABLE_SETTINGS, "表格", "table_settings", true, true, "表格属性及小数取位设置"},
    {CTableView::IDC_COMPUTE, "计算", "table_compute", true, true, "开始计算"},
    {CTableView::IDC_CUSTOM_TABLE, "自定义", "table_custom", true, true, "自定义表格"},
    {CTableView::IDC_EXPORT_TEXT, "文本", "table_text", true, true, "将表格输出到文本文件或excel文件"},
    {CTableView::IDC_EXPORT_WORD, "WORD", "table_word", true, true, "将表格输出到WORD"},
    {CTableView::IDC_EXPORT_EXCEL, "EXCEL", "table_excel", true, true, "将表格输出到EXCEL"},
    {CTableView::IDC_EXPORT_CAD, "CAD", "draw_cad", true, true, "将表格输出到CAD"},
    {CTableView::IDC_TOTAL_STATION, "全站仪", "table_total_station", true, false,
     "将表格中的坐标数据传送到全站仪"},
    {CTableView::IDC_INSPECTION, "检测", "table_check", false, true,
     "将表格中的坐标或高程数据导出到检测表生成内业资料。"},
    {CTableView::IDC_GRAPHICS, "图形", "table_graphics", false, true, "切换到图形窗口"},
    {CTableView::IDC_SECTION_GRAPHICS, "断面图", "table_graphics", false, true, nullptr},
    {CTableView::ID_UNDO, "撤消", "undo", false, false, "撤消一步操作。快捷键Ctrl+Z"},
    {CTableView::ID_REDO, "恢复", "redo", false, false, "恢复被撤消的操作。快捷键Ctrl+Y"},
};

struct TextExportFormat {
    const char* extension;
    const char* filter;
};

// Indexed by the format number from the settings dialog, so the order must follow that dialog's
// FORMAT_ values. The extension is also the default one of the file dialog.
const TextExportFormat kTextExportFormats[] = {
    {"txt", "txt文件(*.txt)|*.txt|"},
    {"csv", "Excel文件(*.csv)|*.csv|"},
    {"dat", "cass文件(*.dat)|*.dat|"},
};

constexpr int kButtonWidth = 78;
constexpr int kButtonHeight = 20;
// The step is the width plus a gap of 2 pixels: the buttons start at 2, 82, 162 and so on.
constexpr int kButtonStep = 80;
constexpr int kButtonIconSize = 16;
constexpr int kButtonTipShowMs = 30000;

// The choices offered for a header or footer text; the last one carries today's date.
CStringArray HeaderTextChoices()
{
    CStringArray choices;
    for (const char* text : {"工程名称：", "　　　公路　　　段", "　　　铁路　　　段", "第   页  共   页",
                             "等级：", "测量单位：", "设计单位：", "监理单位：", "设计：", "计算：",
                             "编制：", "监理：", "项目负责：", "复核：", "审核：", "日期："})
        choices.Add(text);
    char date[32] = {};
    // The date is the local one at the time of the call. It is not renewed afterwards, so a
    // program left running overnight still offers the day on which the list was filled.
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);
    choices.Add(CString("日期：") + date);
    return choices;
}

} // namespace

// Makes the buttons and fills the choices of the in-place combo. The first button serves as the
// mark that this has been done, so a repeated call adds no second row of buttons.
void CTableView::OnInitialUpdate()
{
    if (m_pButtons[0])
        return;
    CreateButtonRow();
    // A project opened with the program is read before this first update and has given the list
    // its own texts already.
    if (m_wndInPlaceCombo.count() == 0)
        ResetInPlaceCombo(HeaderTextChoices());
    UpdateScrollBars();
}

// Makes all buttons, the hidden ones too, so that each can later be shown without being created. A
// hidden button keeps its place in this first layout. The buttons are children of the view, and Qt
// deletes them with it.
void CTableView::CreateButtonRow()
{
    for (int i = 0; i < ButtonCount; ++i) {
        const TableButton& entry = kTableButtons[i];
        auto* button = new QPushButton(ToQString(entry.text), this);
        // GetButton finds a button by this id, so it must be unique within the table.
        SetDlgCtrlID(button, static_cast<int>(entry.id));
        button->setGeometry(2 + kButtonStep * i, 2, kButtonWidth, kButtonHeight);
        button->setIcon(ToolbarIcon(entry.icon, kButtonIconSize));
        button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
        // A click on a button leaves the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setEnabled(entry.enabled);
        button->setVisible(entry.shown);
        if (entry.tip) {
            button->setToolTip(ToolTipHtml(entry.tip));
            button->setToolTipDuration(kButtonTipShowMs);
        }
        // The id is copied into the lambda, which outlives this pass of the loop. Clicks go
        // through OnCommand, the same way as a command with that id.
        connect(button, &QPushButton::clicked, this, [this, id = entry.id] { OnCommand(id); });
        m_pButtons[i] = button;
    }
    // Both calls come after the loop because ApplyGraphicsButtons does nothing until its two
    // buttons exist.
    ApplyGraphicsButtons();
    UpdateUndoButtons();
}

// Gives null for an unknown id, and for every id before CreateButtonRow has run; callers have to
// check.
QPushButton* CTableView::GetButton(UINT id) const
{
    for (QPushButton* button : m_pButtons)
        if (button && GetDlgCtrlID(button) == static_cast<int>(id))
            return button;
    return nullptr;
}

// Lays the named buttons out from the left in the order of ids. The pitch is the smaller of the
// room for a label and an equal share of the width, but at least 20. With a row height of 24, a
// text height of 16, a width of 810 and 10 places, that is min(100, 80) = 80, so the buttons are
// 78 wide and 22 high. places must not be 0, as it divides the width; in a very narrow view the
// minimum lets the row run past the right edge.
void CTableView::PlaceButtonsInRow(std::initializer_list<UINT> ids, int places, int rowHeight,
                                   int textHeight)
{
    const int pitch = std::max(20, std::min(rowHeight + 4 * (textHeight + 3), (width() - 10) / places));
    int left = 2;
    for (const UINT id : ids) {
        if (QPushButton* button = GetButton(id))
            button->setGeometry(left, 2, pitch - 2, rowHeight - 2);
        // An id without a button still uses up its place, so the buttons after it do not move.
        left += pitch;
    }
}

// Mode 0 hides both graphics buttons, 1 shows only the first, and other values show both, with the
// first then labelled as the plan. Before the buttons exist nothing happens; CreateButtonRow
// applies the stored mode later.
void CTableView::ApplyGraphicsButtons()
{
    QPushButton* plan = GetButton(IDC_GRAPHICS);
    QPushButton* section = GetButton(IDC_SECTION_GRAPHICS);
    if (!plan || !section)
        return;
    const int mode = m_nGraphicsButtons;
    plan->setVisible(mode != 0);
    section->setVisible(mode != 0 && mode != 1);
    // Hidden buttons keep their labels.
    if (mode != 0)
        plan->setText(QString::fromUtf16(mode == 1 ? u"图形" : u"平面图"));
}

// Runs the command of a button or menu id. TRUE means that the id belongs here, even if the user
// cancelled the dialog or nothing could be done; FALSE leaves the id to the caller.
BOOL CTableView::OnButtonCommand(UINT id)
{
    switch (id) {
    case IDC_TABLE_SETTINGS:
        OnTableSettings();
        return TRUE;
    case IDC_EXPORT_TEXT:
        OnExportText();
        return TRUE;
    case IDC_EXPORT_WORD:
        StartOfficeExport(OFFICE_WORD);
        return TRUE;
    case IDC_EXPORT_EXCEL:
        StartOfficeExport(OFFICE_EXCEL);
        return TRUE;
    case IDC_EXPORT_CAD:
        OnExportCad();
        return TRUE;
    case IDC_GRAPHICS:
        OnShowPlanDrawing();
        return TRUE;
    case IDC_SECTION_GRAPHICS:
        OnShowSectionDrawing();
        return TRUE;
    case IDC_TOTAL_STATION:
    case ID_UPLOAD_TO_TOTAL_STATION:
        OnUploadToTotalStation();
        return TRUE;
    case ID_REAL_TIME_STAKEOUT:
        OnRealTimeStakeout();
        return TRUE;
    case ID_STOP_STAKEOUT:
        // Its window goes, and with it the stake-out, stopped on the instrument.
        if (g_pPortDlg && g_pPortDlg->IsStakingOutFrom(this))
            g_pPortDlg->DestroyWindow();
        return TRUE;
    case IDC_INSPECTION:
        // The dialog is a member that outlives the call; it gets its owner before DoModal, which
        // returns only when it is closed.
        m_dlgFyJc.m_ownerView = this;
        m_dlgFyJc.DoModal();
        return TRUE;
    default:
        return FALSE;
    }
}

// The dialog works on copies of the settings, so Cancel leaves the view as it was. OK marks the
// document as modified even when no value was changed.
void CTableView::OnTableSettings()
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    CTableSetDlg dialog;
    FillTableSetDlg(dialog);
    if (dialog.DoModal() != IDOK)
        return;
    StoreTableSetDlg(dialog, TRUE);
    SetDocumentModified();
}

// The counterpart of StoreTableSetDlg: a setting added to one must be added to the other, or the
// dialog shows a value that is not the table's or loses the user's input.
void CTableView::FillTableSetDlg(CTableSetDlg& dialog) const
{
    dialog.m_nFontHeight = m_nTextHeight;
    dialog.m_dPrintTextHeight = m_dPrintTextHeight;
    dialog.m_nHeaderLines = m_nHeaderLines;
    dialog.m_nFooterLines = m_nFooterLines;
    dialog.m_nAngleDecimals = m_nAngleDecimals;
    dialog.m_nDistanceDecimals = m_nDistanceDecimals;
    dialog.m_nHeightDiffDecimals = m_nHeightDiffDecimals;
    dialog.m_nElevationDecimals = m_nElevationDecimals;
    dialog.m_nCoordDecimals = m_nCoordDecimals;
    dialog.m_nStationDecimals = m_nStationDecimals;
    dialog.m_nSlopeDecimals = m_nSlopeDecimals;
    dialog.m_nLatLonDecimals = m_nLatLonDecimals;
    dialog.m_nAngleUnit = m_nAngleUnit;
    dialog.m_bFitPaperHeight = m_bFitPaperHeight;
    dialog.m_bFitPaperWidth = m_bFitPaperWidth;
    dialog.m_nMarginTop = m_nMarginTop;
    dialog.m_nMarginBottom = m_nMarginBottom;
    dialog.m_nMarginLeft = m_nMarginLeft;
    dialog.m_nMarginRight = m_nMarginRight;
}

// Takes the settings back from the dialog. With withPrintPage FALSE the fit to the paper and the
// margins keep their present values.
void CTableView::StoreTableSetDlg(const CTableSetDlg& dialog, BOOL withPrintPage)
{
    m_nHeaderLines = dialog.m_nHeaderLines;
    m_nFooterLines = dialog.m_nFooterLines;
    m_nAngleDecimals = dialog.m_nAngleDecimals;
    m_nDistanceDecimals = dialog.m_nDistanceDecimals;
    m_nHeightDiffDecimals = dialog.m_nHeightDiffDecimals;
    m_nElevationDecimals = dialog.m_nElevationDecimals;
    m_nCoordDecimals = dialog.m_nCoordDecimals;
    m_nStationDecimals = dialog.m_nStationDecimals;
    m_nSlopeDecimals = dialog.m_nSlopeDecimals;
    m_nLatLonDecimals = dialog.m_nLatLonDecimals;
    m_nAngleUnit = dialog.m_nAngleUnit;
    if (withPrintPage) {
        m_bFitPaperHeight = dialog.m_bFitPaperHeight;
        m_bFitPaperWidth = dialog.m_bFitPaperWidth;
        m_nMarginTop = dialog.m_nMarginTop;
        m_nMarginBottom = dialog.m_nMarginBottom;
        m_nMarginLeft = dialog.m_nMarginLeft;
        m_nMarginRight = dialog.m_nMarginRight;
    }
    // The two text heights go through SetFontHeight instead of being assigned, and come last, when
    // the other settings are already in place.
    SetFontHeight(dialog.m_nFontHeight, dialog.m_dPrintTextHeight);
}

// Builds the whole text in memory and checks it before asking for a file name, so a table without
// points or a character that the encoding lacks is reported before any file is touched.
void CTableView::OnExportText()
{
    if (m_nRows <= 0) {
        AfxMessageBox("无表格内容输出到文本文件!");
        return;
    }
    CExportTextSetDlg settings;
    if (settings.DoModal() != IDOK)
        return;
    // The number indexes kTextExportFormats, so it is held to the three entries there.
    const int format = std::clamp(settings.m_nFormat, 0, 2);
    std::string text;
    if (settings.m_nContent == CExportTextSetDlg::CONTENT_POINTS) {
        CStringArray lines;
        // All rows are taken, whatever is selected. Without the inspection flag the fifth field is
        // the code column and no empty lines part the groups.
        if (!CollectPoints(TRUE, FALSE, FALSE, &lines)) {
            AfxMessageBox("当前表格中没有坐标或高程列，无法导出坐标高程!");
            return;
        }
        text = PointTextBytes(lines, format == CExportTextSetDlg::FORMAT_DAT);
    } else {
        // The header texts stand over the columns as laid out for the texts they hold now.
        CalcColumnWidths(-1, -1, FALSE);
        text = TableTextBytes(*this, format == CExportTextSetDlg::FORMAT_CSV);
    }
    const bool utf8 = settings.m_nEncoding == CExportTextSetDlg::ENCODING_UTF8;
    // ANSI is GBK, which the programs reading such files know alone.
    if (const CString words = utf8 ? CString() : BeyondGbkWords(CString(text)); !words.IsEmpty()) {
        AfxMessageBox("导出内容" + words + "，ANSI编码的文件无法保存该字符。\n请选用UTF-8编码导出。");
        return;
    }
    const TextExportFormat& kind = kTextExportFormats[format];
    CFileDialog dialog(FALSE, kind.extension, nullptr, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       kind.filter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // SaveFileBytes returns the reason for a failure, and an empty text when the file was written.
    const CString reason = SaveFileBytes(
        path, EncodeExportText(text, utf8, format == CExportTextSetDlg::FORMAT_CSV));
    if (!reason.IsEmpty()) {
        AfxMessageBox(reason, MB_OK | MB_ICONERROR);
        return;
    }
    // No upload service exists for "输出后上传云端": the file stays where it was written.
    if (settings.m_bOpenAfterExport)
        OpenWithDefaultProgram(path);
}

void CTableView::OnShowPlanDrawing()
{
    ShowDrawingInPlace(g_pDrawView);
}

void CTableView::OnShowSectionDrawing()
{
    ShowDrawingInPlace(g_pDrawView2);
}

// Swaps the table for a drawing view: the drawing takes over the table's parent, splitter pane and
// control id, and the table takes the id of g_pDrawView and, where possible, its parent. That is
// why g_pDrawView must exist even when the section view is the one shown.
void CTableView::ShowDrawingInPlace(CDrawView* shown)
{
    if (!shown || !g_pDrawView)
        return;
    // Parents and ids of both windows are read first, because the steps below overwrite them.
    QWidget* tableParent = parentWidget();
    const int tableId = GetDlgCtrlID(this);
    QWidget* drawParent = g_pDrawView->parentWidget();
    const int drawId = GetDlgCtrlID(g_pDrawView);

    auto* splitter = dynamic_cast<CFlatSplitterWnd*>(tableParent);
    const int pane = splitter ? splitter->indexOf(this) : -1;
    if (pane >= 0) {
        // The splitter counts its panes in one sequence. With several rows the number is taken as
        // the row, otherwise as the column: pane 1 of a splitter with one row is row 0, column 1.
        // SetPane hands back the window it replaced, and the swap stops if that was not this
        // table.
        const bool rows = splitter->GetRowCount() > 1;
        if (splitter->SetPane(rows ? pane : 0, rows ? 0 : pane, shown) != this)
            return;
    } else {
        shown->setParent(tableParent);
    }
    SetDlgCtrlID(shown, tableId);
    // A splitter holds windows only in its panes: out of them the table waits with the frame.
    QWidget* tableHome = drawParent;
    if (dynamic_cast<CFlatSplitterWnd*>(drawParent) || drawParent == tableParent)
        tableHome = g_pMainFrame ? static_cast<QWidget*>(g_pMainFrame) : window();
    setParent(tableHome);
    // The table is hidden under its new parent, and the drawing is shown explicitly, since Qt
    // hides a widget when setParent moves it.
    hide();
    SetDlgCtrlID(this, drawId);
    shown->show();

    if (g_pMainFrame) {
        // The inner splitter is laid out only if the table stood in it, and before the outer one.
        if (tableParent == g_pMainFrame->m_wndSplitter2)
            g_pMainFrame->m_wndSplitter2->RecalcLayout();
        if (g_pMainFrame->m_wndSplitter)
            g_pMainFrame->m_wndSplitter->RecalcLayout();
    }
    // Comes last, when the drawing view has its new parent and the splitters are laid out.
    shown->LayoutButtons();
}

// Uploads the selected rows; the columns only tell whether there is a selection. Without one the
// range is 1 to 0, which contains no row and so differs from every real selection.
void CTableView::OnUploadToTotalStation()
{
    int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    GetSelection(r0, c0, r1, c1);
    if (r0 >= 1 && c0 >= 1)
        OpenTotalStation(r0, r1, CPortDlg::StartBatchUpload);
    else
        OpenTotalStation(1, 0, CPortDlg::StartBatchUpload);
}

// A stake-out works on a single row, the anchor row, given as both first and last.
void CTableView::OnRealTimeStakeout()
{
    OpenTotalStation(m_nAnchorRow, m_nAnchorRow, CPortDlg::StartStakeOut);
}

// One dialog object serves both modes, so a window still open from an earlier start is closed
// before the new one opens. The table and the rows are members of that object and outlast its
// window.
void CTableView::OpenTotalStation(int first, int last, int mode)
{
    if (!g_pPortDlg)
        return;
    g_pPortDlg->m_pTableView = this;
    g_pPortDlg->m_nFirstRow = first;
    g_pPortDlg->m_nLastRow = last;
    g_pPortDlg->DestroyWindow();
    g_pPortDlg->SetStartMode(mode);
    // The upload runs modally and returns when the dialog is closed. The stake-out window is
    // modeless, so the table stays usable beside it, and ID_STOP_STAKEOUT can close it.
    if (mode == CPortDlg::StartBatchUpload)
        g_pPortDlg->DoModal(this);
    else
        g_pPortDlg->Create(CPortDlg::IDD, this);
}
