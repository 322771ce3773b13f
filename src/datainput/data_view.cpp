/*
 * Runs the data-input pane: a button row above an editable grid that is rebuilt for whichever data
 * kind key it is given. ShowDataType clears the previous kind, finds the key's row in the kind
 * table, lets that row's layout fill the grid, then computes and records an undo state. After that
 * the grid drives the view through notifications: OnGridNotify stores edits, recomputes and
 * centres the drawing on the current row. Tables over the drawing limit wait for a manual compute
 * while the drawing view is visible. The main frame, drawing and alignment views are reached
 * through global pointers that are tested before use, because the pane can exist without them.
 */
#include "datainput/data_view.h"

#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "crosssection/hdm.h"
#include "datainput/data_kind_table.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "instrument/ui/port_dlg.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "platform/window_styles.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "table/property_list.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

struct DataViewButton {
    int id;
    const char* caption;
};

// In the order of the row, left to right.
constexpr DataViewButton kDataViewButtons[CDataView::ButtonCount] = {
    {CDataView::IDC_PROJECT, "项目"},
    {CDataView::IDC_IMPORT, "导入"},
    {CDataView::IDC_EXPORT, "导出"},
    {CDataView::IDC_CAD_IMPORT, "CAD导入"},
    {CDataView::IDC_CONVERT, "转换"},
    {CDataView::IDC_SORT, "排序"},
    {CDataView::IDC_ASSIST, "辅助"},
    {CDataView::IDC_TOTAL_STATION, "全站仪"},
    {CDataView::IDC_COMPUTE, "计算"},
    {CDataView::IDC_FIND_COMPUTE, "查算"},
    {CDataView::IDC_INSERT, "插入"},
    {CDataView::IDC_DELETE, "删行"},
    {CDataView::IDC_MOVE_UP, "上移"},
    {CDataView::IDC_MOVE_DOWN, "下移"},
    {CDataView::IDC_UNDO, "撤消"},
    {CDataView::IDC_REDO, "恢复"},
};

// LVS_OWNERDATA makes this a virtual list: the control holds no cell text of its own and asks for
// it when it paints.
constexpr DWORD kDataGridStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA;

// Drawing kinds of the first drawing view that place a row: plan drawings in survey coordinates
// and the longitudinal profile.
constexpr int kFirstPlanDrawing = 10;
constexpr int kLastPlanDrawing = 14;
constexpr int kProfileDrawing = 17;
// ParseStation's answer for a text that names no station lies below this.
constexpr double kNoStation = -1e9;

// The number of a coordinate or an elevation cell, read whole: false for a text a file kept that
// is no number, which places the row nowhere.
bool ReadPlacingNumber(const CString& text, double& value)
{
    // ReadTextNumber reports through its returned text, and an empty text counts as success here.
    return ReadTextNumber(text, value).IsEmpty();
}

} // namespace

void CButtonST::SetIcon(const char* name)
{
    constexpr int size = 16;
    setIcon(ToolbarIcon(name, size));
    setIconSize(QSize(size, size));
}

CDataView::CDataView(QWidget* parent)
    : QWidget(parent),
      m_pRowOrder{&m_btnProject, &m_btnImport,   &m_btnExport,      &m_btnCadImport,
                  &m_btnConvert, &m_btnSort,     &m_btnAssist,      &m_btnTotalStation,
                  &m_btnCompute, &m_btnFindCompute, &m_btnInsert,   &m_btnDelete,
                  &m_btnMoveUp,  &m_btnMoveDown, &m_btnUndo,        &m_btnRedo}
{
    // The grid starts with an empty rectangle; LayoutControls gives it its real size once the view
    // is resized.
    m_List.Create(kDataGridStyle, CRect(0, 0, 0, 0), this, IDC_GRID);
    for (int i = 0; i < ButtonCount; ++i) {
        // Captions and button members are paired by index alone, so kDataViewButtons and
        // m_pRowOrder must list the buttons in the same order. Inserting one in only one of them
        // would give the later buttons the wrong id and caption.
        const DataViewButton& entry = kDataViewButtons[i];
        CButtonST* button = m_pRowOrder[i];
        button->setParent(this);
        SetDlgCtrlID(button, entry.id);
        button->setText(ToQString(entry.caption));
        // Without a focus policy a click leaves the keyboard focus where it was, so the grid keeps
        // it while a command runs.
        button->setFocusPolicy(Qt::NoFocus);
        const UINT id = static_cast<UINT>(entry.id);
        QObject::connect(button, &QPushButton::clicked, this, [this, id] {
            // Commands go through the main frame when there is one; the view handles them itself
            // only when it stands alone.
            if (g_pMainFrame)
                g_pMainFrame->RunCommand(id);
            else
                OnCommand(id);
        });
    }
    m_planDrawingTimer.setSingleShot(true);
    QObject::connect(&m_planDrawingTimer, &QTimer::timeout, this, [this] { DrawHeldPlan(); });
    // The optional buttons come with the kinds that use them.
    m_btnConvert.hide();
    m_btnSort.hide();
    m_btnAssist.hide();
    RegisterOwnCommands();
    OnInitialUpdate();
    // One row is the empty state of the grid, which is why other code here tests for more than one
    // row before it treats the grid as holding data.
    m_List.SetRowCount(1);
    UpdateButtonStates();
}

CDataView::~CDataView()
{
    // The global is cleared only if it still points here, so destroying this view does not
    // disconnect another one that has taken its place.
    if (g_pDataView == this)
        g_pDataView = nullptr;
}

CButtonST* CDataView::GetButton(int id) const
{
    for (CButtonST* button : m_pRowOrder)
        if (GetDlgCtrlID(button) == id)
            return button;
    return nullptr;
}

// Switches the grid to another kind. An empty key only clears the pane, and an unknown one is
// reported with a message. The order matters: clear, lay out, adjust the buttons, compute, then
// take the undo state.
void CDataView::ShowDataType(CString key)
{
    if (m_List.HasWindow())
        m_List.setFocus();
    // Choosing the kind already shown, with rows present, only recomputes. The grid with its edits
    // and undo states is kept instead of being built again.
    if (!key.IsEmpty() && key == m_strDataType && m_List.GetRowCount() > 1) {
        OnCompute();
        return;
    }
    // Nothing of the previous kind survives: buttons, assist menu, grid, results and hints.
    m_btnConvert.hide();
    m_btnConvert.setText(ToQString("转换"));
    SetButtonTooltip(m_btnConvert, "数据格式转换");
    m_btnSort.hide();
    m_strDataType = key;
    m_arrAssist.RemoveAll();
    m_btnAssist.hide();
    ClearStakeoutProperties();
    m_List.Reset();
    m_List.m_arrColAttrib.SetSize(1);
    // Column 0 holds the row number, so data columns start at 1; the heading searches in this file
    // rely on that.
    m_List.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    m_List.SetRowCount(1);
    m_bLaidOut = FALSE;
    if (g_pDrawView)
        g_pDrawView->ClearDrawing();
    if (g_pPmZdView)
        g_pPmZdView->ShowCalcTable("", -1);
    if (g_pJcView) {
        g_pJcView->ResetTable(TRUE);
        if (QPushButton* transfer = g_pJcView->GetButton(CTableView::IDC_TOTAL_STATION))
            transfer->setEnabled(false);
    }
    if (g_pDrawView)
        g_pDrawView->SetHintText("");
    if (key.IsEmpty())
        return;

    CWaitCursor wait;
    // Both buttons start disabled, and RunLayout enables them again only for a layout that carries
    // their flag.
    m_btnCadImport.setEnabled(false);
    m_btnTotalStation.setEnabled(false);
    // The dialog's serial-port monitor belongs to the kind that opened it.
    if (g_pPortDlg && g_pPortDlg->GetWindow())
        g_pPortDlg->DestroyWindow();
    MakeDataPaneUsable();

    m_nRowChangeCompute = 0;
    if (const CDataKindRow* row = FindDataKind(key)) {
        bool variant = false;
        switch (row->variant) {
        case KindVariant::None:
            break;
        case KindVariant::ElementMethod:
            variant = g_pPmZdView && g_pPmZdView->m_nPlanDataType != 0;
            break;
        case KindVariant::TrackLine:
            variant = g_pPmZdView && g_pPmZdView->IsTrackLine();
            break;
        case KindVariant::ConstructionLinePoints:
            variant = g_pHdm && g_pHdm->m_nShgXInputMode == 1;
            break;
        }
        // For a prefix key this is the number behind the family's text: with After10, ten
        // characters followed by "3" give 3. A key compared whole gives 0.
        const int number = row->NumberOf(key);
        // The construction-line tables read from the cross-section object which line they show.
        if (row->variant == KindVariant::ConstructionLinePoints && g_pHdm)
            g_pHdm->m_nShgXShown = number;
        // A row without a second help text keeps the first one even while its variant holds. The
        // layout is chosen by the same fallback below, so the two can vary independently.
        const DataKindHelp help = row->help[variant && row->help[1] != DataKindHelp::None ? 1 : 0];
        auto placeHelp = [&] {
            const CString text = DataKindHelpText(help);
            if (row->place == HelpPlace::Drawing && g_pDrawView)
                g_pDrawView->SetHintText(text);
            else if (row->place == HelpPlace::Table && g_pPmZdView)
                g_pPmZdView->SetHintText(text);
        };
        if (row->sortFirst)
            m_btnSort.show();
        if (row->helpFirst)
            placeHelp();
        const CDataKindLayout* layout = row->layout[variant && row->layout[1] ? 1 : 0];
        // The layout is dereferenced without a test, so each table row must fill layout[0]; only
        // layout[1] may stay null.
        RunLayout(*layout, row->argument, number);
        // Set after the layout has run, so the table's mode replaces whatever a layout may have
        // put there.
        m_nRowChangeCompute = row->mode;
        if (!row->helpFirst)
            placeHelp();
    } else {
        // After the message the steps below still run, on a grid that has just the number column,
        // and m_bLaidOut stays FALSE.
        AfxMessageBox("未知的数据类型!" + key, MB_OK);
    }

    // Key prefixes adjust the table's mode. The first three families get 1 whatever the row says,
    // while an HDM_ key gets 2 only if its row left the mode at 0.
    if (key.Find("LJFC_") == 0 || key.Find("JGWJC_") == 0 || key.Find("DLFY_") == 0)
        m_nRowChangeCompute = 1;
    else if (key.Find("HDM_") == 0 && m_nRowChangeCompute == 0)
        m_nRowChangeCompute = 2;
    // Sorting is offered when the first data column is headed as a station, except for
    // PMZD_DUANLIAN and the DLFY_ kinds. A row with sortFirst has already shown the button.
    if (key != "PMZD_DUANLIAN" && key.Find("DLFY_") < 0 && m_List.GetColumnCount() > 1 &&
        m_List.GetColumnTitle(1).Find("桩号") >= 0)
        m_btnSort.show();
    LayoutControls();
    ShowStakeoutParameters();
    SayWhenNotBuilt();
    if (m_List.GetRowCount() > 1) {
        m_List.SelectCells(0, 1, 0);
        m_List.SetCurCell(0, m_List.GetCurCol());
        if (!DeferComputeForSize("本图数据量较大，如需显示图形，请手工点“计算”命令。"))
            OnCompute();
    }
    // Taken last, so the freshly filled grid is the state that undo can return to.
    PushUndoAndUpdateButtons();
}

// Runs a layout and applies the button settings that belong to it. It only switches buttons on, so
// the caller must have reset them first. The flags are separate bits: a value of 3 enables both
// CAD import and total station.
void CDataView::RunLayout(const CDataKindLayout& layout, int argument, int number)
{
    layout.function(*this, argument, number);
    if (layout.buttons & CDataKindLayout::CadImport)
        m_btnCadImport.setEnabled(true);
    if (layout.buttons & CDataKindLayout::TotalStation)
        m_btnTotalStation.setEnabled(true);
    if (layout.convertCaption) {
        m_btnConvert.setText(ToQString(layout.convertCaption));
        m_btnConvert.show();
    }
    m_bLaidOut = TRUE;
}

// Moves the splitter when the pane is nearly closed or fills almost the whole height. With H =
// 600, a height under 10 sets the top row to 70 and one over 580 sets it to 530; anything between
// keeps the user's division.
void CDataView::MakeDataPaneUsable()
{
    if (!g_pMainFrame || !g_pMainFrame->m_wndSplitter || !g_pMainFrame->m_wndSplitter2)
        return;
    CFlatSplitterWnd& rightColumn = *g_pMainFrame->m_wndSplitter2;
    const int h = height();
    const int H = g_pMainFrame->m_wndSplitter->height();
    if (h < 10) {
        rightColumn.SetRowInfo(0, 70, 0);
        rightColumn.RecalcLayout();
    } else if (h > H - 20) {
        rightColumn.SetRowInfo(0, H - 70, 0);
        rightColumn.RecalcLayout();
    }
}

// TRUE tells the caller to skip the computation because the table exceeds MaxDrawnRows. With the
// drawing view absent or hidden it answers FALSE for any size.
BOOL CDataView::DeferComputeForSize(const CString& notice)
{
    if (m_List.GetRowCount() <= MaxDrawnRows || !g_pDrawView || !g_pDrawView->isVisible())
        return FALSE;
    g_pDrawView->SetHintText("本图数据量较大，如需显示图形，请手工点“计算”命令。");
    g_pDrawView->SetNoticeText(notice);
    return TRUE;
}

void CDataView::LayoutControls()
{
    if (!m_List.HasWindow())
        return;
    const int right = width();
    const int bottom = height();
    const int R = g_nRowHeight;
    const int T = g_nTextHeight;
    // The top R pixels are left to the buttons. The two extra pixels of width push the grid's
    // right border out of sight.
    m_List.setGeometry(0, R, right + 2, bottom - R);
    m_List.SetFont(&g_Font);
    m_List.FitColumnWidths();

    int n = AlwaysShownButtons;
    // isVisibleTo asks whether the button would show once the view does, so the count is also
    // right before the view is first shown.
    for (const CButtonST* optional : {&m_btnSort, &m_btnAssist, &m_btnConvert})
        if (optional->isVisibleTo(this))
            ++n;
    // Buttons share the width evenly up to a limit set by the text height. With T = 16, a width of
    // 1000 and n = 14, the limit is 100 and the share 994 / 14 = 71, so w is 71. Below 20 it stops
    // shrinking, and the row may then run past the edge.
    int w = static_cast<int>(std::min(4.0 * T + 36.0, std::trunc((right + 2 - 8) / double(n))));
    if (w < 20)
        w = 20;
    int slot = 0;
    for (CButtonST* button : m_pRowOrder) {
        if (!button->isVisibleTo(this))
            continue;
        // Rectangle (2 + i·w, 2, w + i·w, R).
        button->setGeometry(2 + slot * w, 2, w - 2, R - 2);
        // Only visible buttons advance the slot, so a hidden one leaves no gap.
        ++slot;
    }
    update();
}

void CDataView::AddAssistCommand(CString text, void* context, int spare, AssistCallback callback)
{
    CAssistCommand entry;
    entry.m_pfnCallback = callback;
    entry.m_strText = text;
    entry.m_nSpare = spare;
    entry.m_pContext = context;
    m_arrAssist.Add(entry);
    m_btnAssist.show();
    // Showing the assist button adds a slot, so the widths of the whole row have to be worked out
    // again.
    LayoutControls();
}

void CDataView::PushUndoAndUpdateButtons()
{
    m_List.PushUndo();
    UpdateButtonStates();
}

void CDataView::UpdateButtonStates()
{
    if (!m_List.HasWindow())
        return;
    // Each command has its own bit: a value of 20 is 4 + 16 and enables move up and undo, but
    // neither move down nor redo.
    const UINT enabled = m_List.GetEnabledCommands();
    m_btnMoveUp.setEnabled((enabled & 4) != 0);
    m_btnMoveDown.setEnabled((enabled & 8) != 0);
    m_btnUndo.setEnabled((enabled & 16) != 0);
    m_btnRedo.setEnabled((enabled & 32) != 0);
}

void CDataView::ClearStakeoutProperties()
{
    CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    // The five rows are cleared together or not at all; a shorter list is left alone because
    // indexing it would run past its end.
    if (!list || list->m_arrItem.GetSize() < 5)
        return;
    for (int row = 0; row < 5; ++row) {
        list->m_arrItem[row].m_arrChoices.RemoveAll();
        list->SetItemText(row, 1, "");
    }
}

// Finds where the current row lies in the drawing now shown. The outputs may already be changed
// when the answer is FALSE, so a caller may use them only after TRUE.
BOOL CDataView::GetCurrentRowDrawPoint(double* x, double* y)
{
    *x = 0.0;
    *y = 0.0;
    const int r = m_List.GetCurRow();
    if (r < 0 || r >= m_List.GetRowCount() || !g_pDrawView || !g_pPmZdView)
        return FALSE;
    CPmZdView& line = *g_pPmZdView;
    const int kind = g_pDrawView->m_nDrawingKind;
    const int columns = m_List.GetColumnCount();
    auto heading = [this](int c) { return m_List.GetColumnTitle(c); };

    if (kind >= kFirstPlanDrawing && kind <= kLastPlanDrawing) {
        // Stops at the last column but one, because each step also reads the column to its right.
        for (int c = 1; c <= columns - 2; ++c) {
            if (heading(c).Find("X") < 0 || heading(c + 1).Find("Y") < 0)
                continue;
            const CString cx = m_List.GetCellText(r, c);
            const CString cy = m_List.GetCellText(r, c + 1);
            // A filled pair settles the answer, even if a cell proves to be no number. If either
            // cell is empty, the search for coordinates ends and the row is placed by its station
            // instead.
            if (!cx.IsEmpty() && !cy.IsEmpty())
                return ReadPlacingNumber(cx, *x) && ReadPlacingNumber(cy, *y);
            break;
        }
        if (!line.m_bPlanDone)
            return FALSE;
        // Every data column may hold a station, the last one too.
        for (int c = 1; c < columns; ++c) {
            if (heading(c).Find("桩号") < 0)
                continue;
            CString text = m_List.GetCellText(r, c);
            const bool sameAsAbove = c < m_List.m_arrColAttrib.GetSize() &&
                                     m_List.m_arrColAttrib[c].m_strHint == "同上";
            // In a column hinted "同上" a blank cell repeats the one above, so the search climbs to
            // the nearest filled cell. If row 3 is filled and rows 4 and 5 are blank, row 5 takes
            // the station of row 3.
            for (int above = r - 1; text.IsEmpty() && sameAsAbove && above >= 0; --above)
                text = m_List.GetCellText(above, c);
            if (text.IsEmpty())
                continue;
            const double station = line.ParseStation(text);
            if (station <= kNoStation)
                continue;
            CZh zh;
            zh.station = station;
            // A station that cannot be evaluated on the plan does not end the search; the next
            // station column gets its turn.
            if (line.EvaluatePlan(zh, false)) {
                *x = zh.x;
                *y = zh.y;
                return TRUE;
            }
        }
        return FALSE;
    }
    if (kind == kProfileDrawing) {
        for (int c = 1; c <= columns - 2; ++c) {
            if (heading(c).Find("桩号") < 0 || heading(c + 1).Find("高程") < 0)
                continue;
            const CString station = m_List.GetCellText(r, c);
            const CString elevation = m_List.GetCellText(r, c + 1);
            if (station.IsEmpty() || elevation.IsEmpty())
                return FALSE;
            // In the profile drawing x is the elevation times the exaggeration and y is the
            // station: an elevation of 50 with a factor of 10 gives x = 500.
            if (!ReadPlacingNumber(elevation, *x))
                return FALSE;
            *x *= line.m_dProfileExaggeration;
            *y = line.ParseStation(station);
            return *y > kNoStation;
        }
    }
    return FALSE;
}

// Answers the grid's notifications. A change of current row computes or moves marks without
// storing, inserted and deleted rows are stored and computed, and other codes are treated as
// edits.
LRESULT CDataView::OnGridNotify(WPARAM code, LPARAM lParam)
{
    UpdateButtonStates();
    const bool setout = m_strDataType.Find("DLFY_") >= 0;
    switch (code) {
    case CListEx::NOTIFY_CUR_ROW_CHANGED: {
        if (setout) {
            ShowStakeoutParameters();
            // Setting-out kinds compute for the current row, so its parameters are shown first.
            // The break also skips centring the drawing.
            OnCompute();
            break;
        }
        // The plan and its drawing do not depend on the current row: while the plan is computed
        // from the rows as they stand, a click on a row only moves the marks.
        if (m_nRowChangeCompute > 0 && !(m_strDataType == "PMZD_PM" && PlanMatchesGrid()))
            OnCompute();
        else if (g_pPmZdView && g_pPmZdView->isVisible())
            g_pPmZdView->SelectItemRow(m_List.GetCurRow());
        double x = 0.0, y = 0.0;
        if (GetCurrentRowDrawPoint(&x, &y) && g_pDrawView)
            g_pDrawView->CenterOn(x, y, TRUE);
        break;
    }
    case CListEx::NOTIFY_ROWS_INSERTED:
    case CListEx::NOTIFY_ROWS_DELETED:
        if (setout) {
            // The records keep the rows' setting-out values: they follow the rows first, and the
            // property list then shows the values of the record now current, which the store
            // writes back, not those of a row that moved or went.
            if (g_pDlFyView && lParam)
                g_pDlFyView->MirrorGridRows(m_strDataType, *reinterpret_cast<const CArray<int>*>(lParam),
                                            code == CListEx::NOTIFY_ROWS_INSERTED);
            ShowStakeoutParameters();
            // The key is unchanged, so with more than one row left this only recomputes; once the
            // grid is down to one row it rebuilds the kind from the start.
            ShowDataType(m_strDataType);
        }
        ComputeStored(StoreGridToDoc(TRUE));
        break;
    default: {
        // Storing comes before the size test, so an edit in a large table still reaches the
        // document when its drawing is deferred.
        const int stored = StoreGridToDoc(TRUE);
        if (!DeferComputeForSize("本数据量较大，不自动绘制，如需刷新图形，请手工点“计算”命令。"))
            ComputeStored(stored);
        break;
    }
    }
    return 0;
}

bool CDataView::event(QEvent* event)
{
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == CListEx::WM_GRID_NOTIFY) {
            // The result travels back inside the message object, and returning true stops Qt from
            // handling the event further.
            message->m_result = OnGridNotify(message->m_wParam, message->m_lParam);
            return true;
        }
        if (message->m_message == WM_COMMAND) {
            message->m_result = OnCommand(static_cast<UINT>(message->m_wParam));
            return true;
        }
    }
    return QWidget::event(event);
}

void CDataView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Button widths and the grid's size both derive from the view's size, so each resize lays them
    // out again.
    LayoutControls();
}
