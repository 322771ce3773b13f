/*
 * Runs the setting-out computations and shows their results as a table. Calculate is the hub: it
 * clears the previous result, finds the kind in a table of member functions, checks the row and
 * then lets the model's function fill the table and the inherited curve data. Settings remembers
 * the last kind and row to run the same computation again, while the query dialog reads the curve
 * it left behind. The settings struct carries the table's formats to and from the file section.
 */
#include "setout/ui/dlfy_view.h"

#include "alignment/station_text.h"
#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "geometry/random_in_range.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "model/model_host.h"
#include "model/pending_entry_points.h"
#include "model/section_read_status.h"
#include "platform/codepage.h"
#include "platform/cstringarray.h"
#include "platform/data_exchange.h"
#include "platform/local_date.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "setout/ui/dlfy_inquire_dlg.h"
#include "setout/ui/dlfy_set_dlg.h"

#include <QPushButton>

#include <algorithm>
#include <ctime>
#include <initializer_list>

namespace {

constexpr const char* kNoRowSelected = "没有在数据窗口中选择需计算的行，或者选中的行没有数据!";
constexpr const char* kNoRowEntered = "请在数据输入窗口中选择或输入需计算的一行数据!";

// The drawing every computation starts in the first drawing view.
constexpr int kSetoutDrawingKind = 14;
constexpr int kQueryIconSize = 16;

// One computation: the key compared with Calculate's kind, the model function, which takes the row
// and returns 1 on success, and the text shown when that row does not exist.
struct CComputedKind {
    const char* kind;
    int (CDlFyModel::*compute)(int);
    const char* missingRowMessage;
};

// In the order of comparison, which is that of CDlFyModel::kKindKeys.
const CComputedKind kComputedKinds[CDlFyView::ComputedKindCount] = {
    {"ZHXFY", &CDlFyModel::CalcStraightStakeout, kNoRowSelected},
    {"YQXFY", &CDlFyModel::CalcArcStakeout, kNoRowSelected},
    {"HXXFY", &CDlFyModel::CalcSpiralStakeout, kNoRowSelected},
    {"YQX", &CDlFyModel::CalcCircularCurve, kNoRowEntered},
    {"DCHJBX", &CDlFyModel::CalcSymmetricCurve, kNoRowEntered},
    {"ZHQX", &CDlFyModel::CalcCompositeCurve, kNoRowEntered},
    {"TXQX", &CDlFyModel::CalcConvexCurve, kNoRowEntered},
    {"QJXQX", &CDlFyModel::CalcTangentBaselineCurve, kNoRowEntered},
    {"XJDQX", &CDlFyModel::CalcVirtualJdCurve, kNoRowEntered},
    {"SXQX", &CDlFyModel::CalcTwoCircleCurve, kNoRowEntered},
    {"YWFQX", &CDlFyModel::CalcOutsideBaselineCompoundCurve, kNoRowEntered},
    {"YWLXX", &CDlFyModel::CalcOutsideBaselineOvalCurve, kNoRowEntered},
    {"SHQX", &CDlFyModel::CalcVerticalCurve, kNoRowEntered},
    {"ZHPFY", &CDlFyModel::CalcConeSlope, kNoRowEntered},
};

} // namespace

CDlFyView::CDlFyView(QWidget* parent) : CTableView(parent)
{
    for (int i = 0; i < ComputedKindCount; ++i) {
        const CComputedKind& kind = kComputedKinds[i];
        // The member pointer is copied into the closure and bound to this view, so the entries are
        // valid as long as the view itself.
        m_computations[i] = {kind.kind, [this, compute = kind.compute](int row) { return (this->*compute)(row); },
                             kind.missingRowMessage};
    }
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    ResetData();
}

// Also empties the remembered kind, so a later change of settings clears the table instead of
// repeating a computation on data that is gone.
void CDlFyView::ResetData()
{
    CreateTable(0, 0, "", TRUE);
    SetHeaderText(0, "　　　公路　　　段");
    SetHeaderText(1, "");
    m_nAngleUnit = 0;
    m_nAngleDecimals = 1;
    m_nCoordDecimals = 3;
    m_nElevationDecimals = 3;
    m_nStationDecimals = 3;
    m_nSlopeDecimals = 3;
    m_bFitPaperWidth = 1;
    m_bFitPaperHeight = 1;
    m_strCalcKey.Empty();
    SetErrorText("");
    ResetModelData();
}

BOOL CDlFyView::WriteData(CCryptFile& file)
{
    CDlFyTableSettings settings = GetTableSettings();
    WriteDlFySection(file, *this, settings);
    // The header texts as they were written.
    SetTableSettings(settings);
    return TRUE;
}

BOOL CDlFyView::ReadData(CCryptFile& file, CSectionReadStatus* status)
{
    // The reset comes before the settings are collected, so whatever the section does not set
    // starts from the reset state and not from the previous document.
    ResetData();
    CDlFyTableSettings settings = GetTableSettings();
    CSectionReadStatus unreported;
    // A caller may pass no status; the reader still needs one to write to, so a local one takes
    // its place.
    ReadDlFySection(file, model_host::FileVersion(), *this, settings, status ? *status : unreported);
    SetTableSettings(settings);
    return TRUE;
}

// Counterpart of SetTableSettings. A setting added to one must be added to the other, or it would
// be written without being restored, or the reverse.
CDlFyTableSettings CDlFyView::GetTableSettings() const
{
    CDlFyTableSettings s;
    s.angleDecimals = m_nAngleDecimals;
    s.distanceDecimals = m_nDistanceDecimals;
    s.coordDecimals = m_nCoordDecimals;
    s.elevationDecimals = m_nElevationDecimals;
    s.stationDecimals = m_nStationDecimals;
    s.slopeDecimals = m_nSlopeDecimals;
    s.fitPaperWidth = m_bFitPaperWidth;
    s.fitPaperHeight = m_bFitPaperHeight;
    s.rowsAbove = m_nHeaderLines;
    s.rowsBelow = m_nFooterLines;
    for (int i = 0; i < HeaderTextCount; ++i)
        s.headerTexts[i] = GetHeaderText(i);
    return s;
}

void CDlFyView::SetTableSettings(const CDlFyTableSettings& s)
{
    m_nAngleDecimals = s.angleDecimals;
    m_nDistanceDecimals = s.distanceDecimals;
    m_nCoordDecimals = s.coordDecimals;
    m_nElevationDecimals = s.elevationDecimals;
    m_nStationDecimals = s.stationDecimals;
    m_nSlopeDecimals = s.slopeDecimals;
    m_bFitPaperWidth = s.fitPaperWidth;
    m_bFitPaperHeight = s.fitPaperHeight;
    m_nHeaderLines = s.rowsAbove;
    m_nFooterLines = s.rowsBelow;
    for (int i = 0; i < HeaderTextCount; ++i)
        SetHeaderText(i, s.headerTexts[i]);
}

// Returns 0 for an empty kind, a missing row or a row text that is refused, and 1 otherwise. The 1
// does not mean success: it also follows an unknown kind and a computation that failed.
int CDlFyView::Calculate(CString kind, int row)
{
    // All results of the previous run are dropped before the first check, so a refused call leaves
    // an empty table and no old curve. With this flag at 0, OnQuery refuses until a computation
    // sets it again.
    m_bCoordinates = 0;
    m_arExtraStakes.RemoveAll();
    m_nCalcRow = row;
    m_dRefAzimuth = -1000.0;
    if (g_pDrawView) {
        g_pDrawView->NewDrawing(kSetoutDrawingKind);
        g_pDrawView->ShowSwitchButtons(1);
    }
    // Remembered together with the row for OnSettings, even if the checks below refuse them.
    m_strCalcKey = kind;
    OnHScroll(SB_TOP, 0);
    OnVScroll(SB_TOP, 0);
    // Square to the tangent unless the computation sets another side angle.
    m_dSideAngle = kHalfPi;
    m_arLeftOffsets.RemoveAll();
    m_arRightOffsets.RemoveAll();
    m_nSideCount = 0;
    EnableTotalStation(true);
    // The usual columns are restored on each call, since the cone slope below moves them and would
    // otherwise leave its layout to the next kind.
    SetPointColumns(2, -1, 3, 4, 0, 0, 0, 0, 0);
    m_strRefText.Empty();
    SetErrorText("");
    CreateTable(0, 0, "", TRUE);
    m_arElements.RemoveAll();

    const CWaitCursor wait;
    // Paints at once, so the emptied table shows before the computation blocks the event loop.
    repaint();
    if (kind.IsEmpty())
        return 0;
    const auto entry = std::find_if(m_computations.begin(), m_computations.end(),
                                    [&](const CComputation& c) { return kind == c.kind; });
    if (entry == m_computations.end()) {
        AfxMessageBox("未知的道路设计放样数据类型!", MB_OK);
        return 1;
    }
    if (kind == "SHQX")
        EnableTotalStation(false);
    if (kind == "ZHPFY") {
        EnableTotalStation(true);
        SetPointColumns(1, -1, 2, 3, 0, 0, 0, 0, 0);
    }
    // The position found is also the index into kKindKeys, so both tables must keep the same
    // order: YQX is entry 3 and takes kKindKeys[3]. A kind inserted in one alone would check
    // another kind's rows.
    const CString key = kKindKeys[entry - m_computations.begin()];
    const int rows = GetRowCount(key);
    // Rows count from 0, so with 3 stored rows 0 to 2 are valid, and an empty list refuses any
    // row.
    if (row < 0 || row >= rows) {
        ShowError(entry->missingRowMessage);
        return 0;
    }
    // Checked before computing, so a row with texts that could not be taken shows that message
    // instead of a result.
    if (const CString untaken = UntakenRowTexts(key, row); !untaken.IsEmpty()) {
        ShowError(untaken);
        return 0;
    }
    // A failed computation shows its text in place of the table; rows written behind it are no
    // result to mark.
    if (entry->compute(row) == 1)
        MarkUnplacedExtraStakes();
    return 1;
}

// Expects the extra stakes at the top of the table, in list order, each followed by its side
// stakes. A first cell still empty there means the computation did not place that stake.
void CDlFyView::MarkUnplacedExtraStakes()
{
    const int rowsPerStake = m_nSideCount + 1;
    for (int i = 0; i < m_arExtraStakes.GetSize(); ++i) {
        // With 2 side stakes a block has 3 rows, so extra stakes 0, 1 and 2 start at table rows 1,
        // 4 and 7.
        const int r = i * rowsPerStake + 1;
        if (r > GetRowCount() || !GetCellText(r, 1).IsEmpty())
            continue;
        SetCellText(r, 1, "JZ");
        SetCellText(r, 2, FormatStationK(m_arExtraStakes[i], m_nStationDecimals));
        SetCellText(r, 3, "未找到");
    }
}

void CDlFyView::EnableTotalStation(bool enabled)
{
    if (QPushButton* button = GetButton(IDC_TOTAL_STATION))
        button->setEnabled(enabled);
}

void CDlFyView::OnSettings()
{
    // Taken before the question, because unlocking changes the state that Cancel has to restore.
    const bool wasLocked = IsDocumentLocked();
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    CDlFySetDlg dialog;
    dialog.m_dStakeInterval = m_dStakeInterval;
    // The dialog works in millimetres and the stored limits in metres, so 0.001 is shown as 1 and
    // converted back after OK.
    dialog.m_dSpiralPrecision = InFieldUnit(g_dSpiralLimit, kMillimetresOfMetres);
    dialog.m_dStationTolerance = InFieldUnit(m_dStationTolerance, kMillimetresOfMetres);
    dialog.m_nIncrementMode = m_nIncrementMode;
    if (dialog.DoModal() != IDOK) {
        // Cancel changes nothing, the lock included.
        if (wasLocked)
            SetDocumentLocked(true);
        return;
    }
    m_dStakeInterval = dialog.m_dStakeInterval;
    m_nIncrementMode = dialog.m_nIncrementMode;
    FromFieldUnit(dialog.m_dStationTolerance, kMillimetresOfMetres, m_dStationTolerance);
    // This limit is a global, not a member of the view, so the change reaches all code that reads
    // it.
    FromFieldUnit(dialog.m_dSpiralPrecision, kMillimetresOfMetres, g_dSpiralLimit);
    // Repeats the last computation with the new values; if none was run since the reset, the empty
    // key just clears the table.
    Calculate(m_strCalcKey, m_nCalcRow);
}

void CDlFyView::OnRecompute()
{
    OnTableSettings();
    // Computes through the data view and not with the remembered row, so the current input is
    // used.
    if (g_pDataView)
        g_pDataView->OnCompute();
}

void CDlFyView::OnQuery()
{
    if (!m_bCoordinates) {
        AfxMessageBox("只有采用(极)坐标计算且输入了交点的坐标时才能查询。", MB_OK);
        return;
    }
    // The dialog works directly on this view as its model. Being modal, it is gone before the view
    // can be recomputed by the user.
    CDlFyInquireDlg dialog(*this);
    dialog.DoModal();
}

void CDlFyView::LayoutTable()
{
    // Needed after creation and after each change of size. The hidden compute and project buttons
    // are not in the list.
    PlaceButtonsInRow({IDC_TABLE_SETTINGS, IDC_CUSTOM_TABLE, IDC_EXPORT_TEXT, IDC_EXPORT_WORD,
                       IDC_EXPORT_EXCEL, IDC_EXPORT_CAD, IDC_TOTAL_STATION, IDC_GRAPHICS},
                      8, g_nRowHeight, g_nTextHeight);
}

void CDlFyView::FitCircleCentre(int row)
{
    pending_entry_points::Called("CDlFyView::FitCircleCentre", {row});
}

void CDlFyView::ShowError(CString text)
{
    // An empty text clears the message without bringing the table to the front.
    if (!text.IsEmpty() && g_pMainFrame)
        g_pMainFrame->SwitchView("DLFY_DATATABLE");
    SetErrorText(text);
}

void CDlFyView::OnInitialUpdate()
{
    // The base class comes first, because the buttons fetched below are used without a null check.
    CTableView::OnInitialUpdate();
    CStringArray titleTexts;
    for (const char* text : {"工程名称：", "　　　公路　　　段", "第   页  共   页", "等级：", "测量单位：", "设计单位：",
                             "设计：", "计算：", "编制：", "复核：", "审核：", "日期："})
        titleTexts.Add(text);
    // The day the view was first shown.
    const CLocalDate today = TodayLocalDate();
    CString date;
    date.Format("日期：%04d.%02d.%02d", today.year, today.month, today.day);
    titleTexts.Add(date);
    ResetInPlaceCombo(titleTexts);
    // The inherited custom-table button serves as the query button; OnCommand gives its id the
    // matching action.
    QPushButton* query = GetButton(IDC_CUSTOM_TABLE);
    query->setText(ToQString("查询"));
    query->setIcon(ToolbarIcon("table_query", kQueryIconSize));
    query->setToolTip(ToQString("根据坐标查询桩号或根据桩号查询坐标"));
    GetButton(IDC_COMPUTE)->hide();
    GetButton(IDC_PROJECT)->hide();
    m_nGraphicsButtons = 1;
    GetButton(IDC_GRAPHICS)->show();
    if (g_pPortDlg)
        g_pPortDlg->m_nPointNameConversion = 1;
    // Gives the point columns their usual places before any computation has run.
    SetPointColumns(2, -1, 3, 4, 0, 0, 0, 0, 0);
    LayoutTable();
}

void CDlFyView::OnSize()
{
    CTableView::OnSize();
    LayoutTable();
}

void CDlFyView::resizeEvent(QResizeEvent*)
{
    OnSize();
}

// Handles three ids itself, so the base class's own actions for them are not reached from here;
// the rest is passed on.
BOOL CDlFyView::OnCommand(UINT id)
{
    switch (id) {
    case IDC_PROJECT:
        OnSettings();
        return TRUE;
    case IDC_TABLE_SETTINGS:
        OnRecompute();
        return TRUE;
    case IDC_CUSTOM_TABLE:
        OnQuery();
        return TRUE;
    default:
        return CTableView::OnCommand(id);
    }
}
