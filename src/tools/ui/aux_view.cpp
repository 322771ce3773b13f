/*
 * Shows one calculation tool at a time in a table, keeps the typed rows of every tool and drives
 * calculation, settings, drawing and export. SelectTool is the centre: it stores the rows on
 * screen, rebuilds the table from the layout of the new tool, refills it and shows results when
 * the rows allow it. The Compute methods of the model then read the input columns and write the
 * columns after them. Changed settings or table formats come back through SelectTool and
 * OnCalculate, so the columns, number formats and results stay in step. Saving and loading pass
 * the table settings through CAuxTableSettings.
 */
#include "tools/ui/aux_view.h"

#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "graphics/draw_view.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "tools/tool_layouts.h"
#include "tools/ui/aux_set_dlg.h"
#include "tools/ui/sb_cl_set_dlg.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <vector>

// Seeds the random numbers from the clock, so each run of the program draws a different sequence.
CAuxView::CAuxView(QWidget* parent) : CTableView(parent)
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
}

// Clears the global pointer only if it still names this view, so destroying an old view does not
// cut off a newer one.
CAuxView::~CAuxView()
{
    if (g_pAuxView == this)
        g_pAuxView = nullptr;
}

int CAuxView::GetToolDecimals(Decimals kind) const
{
    switch (kind) {
    case Decimals::Angle: return m_nAngleDecimals;
    case Decimals::Distance: return m_nDistanceDecimals;
    case Decimals::HeightDifference: return m_nHeightDiffDecimals;
    case Decimals::Coordinate: return m_nCoordDecimals;
    case Decimals::Elevation: return m_nElevationDecimals;
    case Decimals::Station: return m_nStationDecimals;
    case Decimals::Slope: return m_nSlopeDecimals;
    case Decimals::LatitudeLongitude: return m_nLatLonDecimals;
    }
    // Reached only by a value outside the enumeration.
    return 4;
}

// Returns 0 for an empty or unknown key, leaving an empty table, and 1 once the table is filled.
// It also serves as a refresh when called with the current key.
int CAuxView::SelectTool(CString key)
{
    m_bAutoAppend = 1;
    // Must come before the key changes and the table is emptied, or edits still on screen would be
    // lost.
    StoreToolRows();
    m_bDrawn = 0;
    if (!key.IsEmpty() && g_pMainFrame)
        g_pMainFrame->SwitchView("AUX");
    // A project read only for the combined route drawings leaves their drawing alone.
    if (g_pDrawView && !model_host::IsQuietLoad()) {
        g_pDrawView->NewDrawing(14);
        g_pDrawView->ShowSwitchButtons(1);
    }
    // The same tool again keeps where the user had scrolled to.
    const bool sameTool = key == m_strToolKey;
    const int verticalPosition = m_pVScrollBar->value();
    const int horizontalPosition = m_pHScrollBar->value();
    m_strToolKey = key;
    CreateTable(0, 0, "", TRUE);
    m_nInputCols = 0;
    if (QPushButton* graphics = GetButton(IDC_GRAPHICS))
        graphics->setEnabled(true);
    if (m_strToolKey.IsEmpty())
        return 0;

    const int tool = FindTool(m_strToolKey);
    if (tool < 0) {
        AfxMessageBox("未知的数据类型", MB_OK);
        return 0;
    }
    CToolLayout layout;
    GetToolLayout(m_strToolKey, m_set.nDistanceType, m_set.nDetailMode, &layout);
    if (!layout.hasDrawing)
        if (QPushButton* graphics = GetButton(IDC_GRAPHICS))
            graphics->setEnabled(false);
    // This tool cannot start without a station name, so its settings are opened at once. On OK,
    // OnSettings itself selects and calculates the tool again before control returns here; on
    // cancel the table is still filled below.
    if (m_strToolKey == "SBCLDATA" && m_set.strStationName.IsEmpty()) {
        OnSettings();
        // The observation mode may have changed the columns.
        GetToolLayout(m_strToolKey, m_set.nDistanceType, m_set.nDetailMode, &layout);
    }

    // A row holding a text its column does not take leaves the tool without results, as the
    // calculation would refuse it.
    if (FillToolTable(tool, layout) && !model_host::IsQuietLoad() && !ShowResults())
        FillToolTable(tool, layout);
    if (sameTool) {
        UpdateScrollBars();
        OnVScroll(SB_THUMBPOSITION, verticalPosition);
        OnHScroll(SB_THUMBPOSITION, horizontalPosition);
    }
    return 1;
}

// Builds the columns, then writes the stored rows into the input cells. A text that its column
// refuses is still shown, so the user can correct it; the return value only tells the caller not
// to calculate.
bool CAuxView::FillToolTable(int tool, const CToolLayout& layout)
{
    CStringArray& rows = m_arrToolRows[tool];
    const bool traverse = m_strToolKey == "ZHDX";
    // The open traverse starts with two rows, the known point and one to compute: one stored empty
    // row plus the extra row added below.
    if (traverse && rows.GetSize() == 0)
        rows.Add("");
    const int cols = static_cast<int>(layout.columns.size());
    // One row more than is stored, left blank for the next entry.
    CreateTable(rows.GetSize() + 1, cols, layout.title, TRUE);
    for (int c = 1; c <= cols; ++c) {
        const CToolColumn& column = layout.columns[c - 1];
        SetColumn(c, column.line1, column.line2, column.span, column.width);
        SetColumnInputType(c, column.inputType);
        SetColumnCarry(c, column.carry);
        SetColumnHint(c, column.hint);
    }
    if (layout.clearsNotes)
        SetTitleNotes(0, "", "", "");
    m_nInputCols = layout.inputCount;

    const CToolCellRules rules(layout);
    bool taken = true;
    CStringArray fields;
    for (int i = 1; i <= rows.GetSize(); ++i) {
        ToolRowCells(m_strToolKey, rows[i - 1], fields);
        // A row written with fewer fields than the tool has inputs leaves the rest empty.
        const int filled = std::min(traverse && i > 1 ? 3 : m_nInputCols, fields.GetSize());
        for (int c = 1; c <= filled; ++c) {
            taken = taken && rules.Takes(c, fields[c - 1].view());
            SetCellText(i, c, fields[c - 1]);
        }
    }
    UnlockInputCells();
    return taken;
}

// The key is emptied first, so SelectTool works with no chosen tool and stops early with an empty
// table. Settings and table formats then go back to their defaults.
void CAuxView::ResetData()
{
    m_strToolKey.Empty();
    SelectTool("");
    ResetSettings();
    SetTableSettings(CAuxTableSettings());
    // Not kept in the file: always its first value.
    m_nHeightDiffDecimals = 4;
}

BOOL CAuxView::WriteData(CCryptFile& file)
{
    // Brings edits that are still only in the table into the stored rows before they are written.
    StoreToolRows();
    CAuxTableSettings settings = GetTableSettings();
    WriteToolsSection(file, *this, settings);
    // The sign-off texts as they were written.
    SetTableSettings(settings);
    return TRUE;
}

// Starts from a full reset, so whatever the section does not supply keeps its default instead of
// the previous project's value. Always returns TRUE; trouble in reading is reported through status
// alone.
BOOL CAuxView::ReadData(CCryptFile& file, CSectionReadStatus* status)
{
    ResetData();
    CAuxTableSettings settings = GetTableSettings();
    // Takes the report when the caller passes no status.
    CSectionReadStatus unreported;
    ReadToolsSection(file, model_host::FileVersion(), *this, settings, status ? *status : unreported);
    SetTableSettings(settings);
    return TRUE;
}

// Must cover the same fields as SetTableSettings. WriteData and ReadData pass the settings through
// both, so a field missing from one of them would be reset or lost.
CAuxTableSettings CAuxView::GetTableSettings() const
{
    CAuxTableSettings s;
    s.angleUnit = m_nAngleUnit;
    s.angleDecimals = m_nAngleDecimals;
    s.distanceDecimals = m_nDistanceDecimals;
    s.coordDecimals = m_nCoordDecimals;
    s.elevationDecimals = m_nElevationDecimals;
    s.stationDecimals = m_nStationDecimals;
    s.slopeDecimals = m_nSlopeDecimals;
    s.latLonDecimals = m_nLatLonDecimals;
    s.fitPaperWidth = m_bFitPaperWidth;
    s.fitPaperHeight = m_bFitPaperHeight;
    s.rowsAbove = m_nHeaderLines;
    s.rowsBelow = m_nFooterLines;
    for (int i = 0; i < HeaderTextCount; ++i)
        s.headerTexts[i] = GetHeaderText(i);
    return s;
}

void CAuxView::SetTableSettings(const CAuxTableSettings& s)
{
    m_nAngleUnit = s.angleUnit;
    m_nAngleDecimals = s.angleDecimals;
    m_nDistanceDecimals = s.distanceDecimals;
    m_nCoordDecimals = s.coordDecimals;
    m_nElevationDecimals = s.elevationDecimals;
    m_nStationDecimals = s.stationDecimals;
    m_nSlopeDecimals = s.slopeDecimals;
    m_nLatLonDecimals = s.latLonDecimals;
    m_bFitPaperWidth = s.fitPaperWidth;
    m_bFitPaperHeight = s.fitPaperHeight;
    m_nHeaderLines = s.rowsAbove;
    m_nFooterLines = s.rowsBelow;
    for (int i = 0; i < HeaderTextCount; ++i)
        SetHeaderText(i, s.headerTexts[i]);
}

void CAuxView::LayoutButtons()
{
    PlaceButtonsInRow({IDC_PROJECT, IDC_TABLE_SETTINGS, IDC_COMPUTE, IDC_EXPORT_TEXT, IDC_EXPORT_WORD,
                       IDC_EXPORT_EXCEL, IDC_EXPORT_CAD, IDC_GRAPHICS, ID_UNDO, ID_REDO},
                      10, g_nRowHeight, g_nTextHeight);
}

// Looks at the input columns only; a row that holds nothing but results counts as blank.
bool CAuxView::IsBlankRow(int row) const
{
    for (int c = 1; c <= m_nInputCols; ++c)
        if (!GetCellText(row, c).IsEmpty())
            return false;
    return true;
}

void CAuxView::ClearResults()
{
    // Goes from the bottom up, so deleting a row does not shift those still to be visited.
    for (int r = GetRowCount(); r >= 1; --r) {
        if (IsBlankRow(r)) {
            DeleteRow(r);
            continue;
        }
        for (int c = m_nInputCols + 1; c <= GetColCount(); ++c)
            SetCellText(r, c, "");
    }
}

bool CAuxView::ShowResults()
{
    // Calculated as "计算" does, without the blank rows, which then come back where they were.
    std::vector<int> blankRows;
    // The positions are noted before ClearResults deletes the rows, in rising order.
    for (int r = 1; r <= GetRowCount(); ++r)
        if (IsBlankRow(r))
            blankRows.push_back(r);
    ClearResults();
    if (GetRowCount() == 0 || !CalculateTool(true, true))
        return false;
    // Rising order makes each old position valid again. With rows 2 and 4 blank out of four, two
    // rows remain; 2 is inserted in place, and 4 then lies past the third row, so -1 is passed to
    // add it at the end.
    for (const int r : blankRows)
        InsertRow(r > GetRowCount() ? -1 : r);
    UnlockInputCells();
    return true;
}

// The dialogs work on a copy of m_set, so cancelling changes nothing. A locked project that the
// user does not unlock ends it at once.
void CAuxView::OnSettings()
{
    if (!AskToUnlock("文件已锁定，请解除锁定后设置。\n是否解锁?"))
        return;
    if (m_strToolKey == "SBCLDATA") {
        CSbClSetDlg dialog;
        dialog.m_settings = m_set;
        if (dialog.DoModal() != IDOK)
            return;
        m_set = dialog.m_settings;
    } else {
        static const struct {
            const char* key;
            int group;
        } groups[] = {{"XYZTOBLH", 10}, {"BLHTOXYZ", 10}, {"GSZHSH", 11}, {"GSFSH", 11},
                      {"ZBHD1", 12},    {"ZBHD2", 12},    {"FXBCHGH", 13}, {"SJGCH", 14},
                      {"ZBZHH4CSH", 15}, {"ZBZHH4CSHFSH", 15}, {"ZBZHH7CSH", 16}};
        CAuxSetDlg dialog;
        dialog.m_settings = m_set;
        for (const auto& g : groups)
            if (m_strToolKey == g.key)
                dialog.m_nToolGroup = g.group;
        if (dialog.DoModal() != IDOK)
            return;
        m_set = dialog.m_settings;
    }
    SetDocumentModified();
    // The distance type and observation mode decide the columns, so the table is rebuilt before it
    // is calculated.
    SelectTool(m_strToolKey);
    OnCalculate();
}

void CAuxView::OnShowDrawing()
{
    OnCalculate();
    // Nothing is shown when the calculation has drawn nothing, for instance with an empty table.
    if (m_bDrawn)
        OnShowPlanDrawing();
}

// Returns false only when the calculation refuses the rows; having nothing to calculate counts as
// success, so an export still goes ahead. Results and blank rows are cleared before the rows are
// stored, which keeps both out of the stored data.
bool CAuxView::OnCalculate(bool sayWhenEmpty)
{
    if (m_strToolKey.IsEmpty())
        return true;
    ClearResults();
    StoreToolRows();
    if (GetRowCount() == 0) {
        // Leaves rows to type in: two for the open traverse, which needs a known point and a next
        // one.
        SetRowCount(m_strToolKey == "ZHDX" ? 2 : 1);
        UnlockInputCells();
        if (sayWhenEmpty)
            AfxMessageBox("没有数据可以计算", MB_OK);
        return true;
    }
    return CalculateTool();
}

void CAuxView::OpenSettingsLacking(const CString& reason)
{
    // One box before the dialog: in a locked project the unlock question says why.
    if (IsDocumentLocked()) {
        if (!AskToUnlock(reason + "\n\n文件已锁定，是否解锁后设置?"))
            return;
    } else {
        AfxMessageBox(reason, MB_OK);
    }
    OnSettings();
}

// Opens the input cells for typing and, near the end of the table, fills repeated values from the
// row above. It is called again after each rebuild, insertion or edit, because new rows may have
// come in.
void CAuxView::UnlockInputCells()
{
    const bool traverse = m_strToolKey == "ZHDX";
    const int rows = GetRowCount();
    for (int r = 1; r <= rows; ++r) {
        // The open traverse's coordinates are typed for its known first point only.
        const int editable = traverse && r > 1 ? 3 : m_nInputCols;
        CCol* cells = RowCells(r);
        for (int c = 1; c <= editable; ++c)
            cells[c].m_bProtected = 0;
    }
    update();
    const int current = m_nAnchorRow;
    // Values are carried down only into the last two rows and never into row 1: with 10 rows, only
    // when the current row is 9 or 10. Emptying a cell further up therefore does not bring the
    // value back.
    if (traverse || current <= 1 || current < rows - 1 || current > rows)
        return;
    for (int c = 1; c <= m_nInputCols; ++c) {
        // For trigonometric levelling, column 1 and the two heights in columns 5 and 6 usually
        // repeat from row to row. Only empty cells are filled.
        const bool carriedDown = (m_strToolKey == "SJGCH" && (c == 1 || c == 5 || c == 6))
                                 || (m_strToolKey == "SBCLDATA" && c == 5);
        if (carriedDown && GetCellText(current, c).IsEmpty())
            SetCellText(current, c, GetCellText(current - 1, c));
    }
}

void CAuxView::OnInitialUpdate()
{
    CTableView::OnInitialUpdate();
    SetEditMode(0, 1, 0);
    GetButton(IDC_TOTAL_STATION)->hide();
    GetButton(IDC_CUSTOM_TABLE)->hide();
    QPushButton* project = GetButton(IDC_PROJECT);
    project->setText(ToQString("方案"));
    project->setToolTip(ToQString("计算方案"));
    m_nGraphicsButtons = 1;
    for (const UINT id : {static_cast<UINT>(IDC_GRAPHICS), static_cast<UINT>(ID_UNDO),
                          static_cast<UINT>(ID_REDO)})
        GetButton(id)->show();

    CStringArray texts;
    for (const char* text : {"工程名称：", "　　　公路　　　段", "第   页  共   页", "等级：", "测量单位：",
                             "设计单位：", "监理单位：", "设计：", "计算：", "编制：", "复核：", "审核：",
                             "监理：", "测站：", "后视：", "测站高程：", "仪高：", "指标差：", "观测：",
                             "记录：", "日期："})
        texts.Add(text);
    // The day the view was set up, with the century's first digits written out.
    const CLocalDate today = TodayLocalDate();
    CString date;
    // The year gives its last two digits after a fixed 20, so 7 March 2025 reads 2025.03.07.
    date.Format("日期：20%02d.%02d.%02d", today.year % 100, today.month, today.day);
    texts.Add(date);
    ResetInPlaceCombo(texts);
    LayoutButtons();
}

// The number of decimals may have changed, so the results are written anew.
void CAuxView::OnTableSettings()
{
    CTableView::OnTableSettings();
    SelectTool(m_strToolKey);
    OnCalculate();
}

BOOL CAuxView::OnCommand(UINT id)
{
    switch (id) {
    case IDC_PROJECT:
        OnSettings();
        return TRUE;
    case IDC_COMPUTE:
        // Only this button reports an empty table; the other paths to OnCalculate stay silent
        // about it.
        OnCalculate(true);
        return TRUE;
    case IDC_GRAPHICS:
        OnShowDrawing();
        return TRUE;
    case IDC_EXPORT_TEXT:
    case IDC_EXPORT_WORD:
    case IDC_EXPORT_EXCEL:
    case IDC_EXPORT_CAD:
        // The results are written as the rows give them now; rows the calculation refuses are
        // not exported.
        return OnCalculate() ? CTableView::OnCommand(id) : TRUE;
    default:
        return CTableView::OnCommand(id);
    }
}

// An edit can append a row, whose input cells are opened here.
void CAuxView::OnDataChanged()
{
    CTableView::OnDataChanged();
    SetDocumentModified();
    UnlockInputCells();
}

void CAuxView::OnSize()
{
    CTableView::OnSize();
    LayoutButtons();
}

// Hands Qt's resize event to OnSize, which also puts the buttons back in their row.
void CAuxView::resizeEvent(QResizeEvent*)
{
    OnSize();
}
