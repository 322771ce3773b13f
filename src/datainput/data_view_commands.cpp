// The form's buttons and window events: the message map of the data-input view, the one-time
// set-up of its buttons, the commands that forward to the grid or open a dialog, the button
// strip's background and the double click that maximises the data pane.

#include "datainput/data_view.h"

#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/ui/data_out_set_dlg.h"
#include "inspection/stored_message.h"
#include "instrument/ui/port_dlg.h"
#include "platform/cdc.h"
#include "platform/gdi_objects.h"
#include "platform/user_interaction.h"
#include "setout/ui/dlfy_view.h"

#include <QMouseEvent>

namespace {

// The tooltips of the buttons, in the order the form adds them to its tooltip control.
struct ButtonTip {
    int id;
    const char* tip;
    const char* icon;  // src/resources/icons
};
// The size is fixed at ButtonCount: an extra entry fails to compile, while a missing one leaves a
// zeroed entry whose id is still passed to GetButton.
constexpr ButtonTip kButtonTips[CDataView::ButtonCount] = {
    {CDataView::IDC_PROJECT, "项目设置", "data_project"},
    {CDataView::IDC_IMPORT, "从EXCEL或文本文件中导入数据", "file_open"},
    {CDataView::IDC_EXPORT, "导出数据到EXCEL或文本文件", "file_save"},
    {CDataView::IDC_CAD_IMPORT, "从CAD导入数据", "draw_cad"},
    {CDataView::IDC_TOTAL_STATION, "从全站仪传输数据", "data_total_station"},
    {CDataView::IDC_COMPUTE, "计算当前输入的数据", "data_compute"},
    {CDataView::IDC_FIND_COMPUTE, "对选择的数据 进行查找与公式运算", "draw_find"},
    {CDataView::IDC_INSERT, "在当前选中的行前插入一行", "row_insert"},
    {CDataView::IDC_DELETE, "删除选择的行。按Del清除当前选择的内容、不删行", "row_delete"},
    {CDataView::IDC_MOVE_UP, "将当前行向上移动一行", "row_up"},
    {CDataView::IDC_MOVE_DOWN, "将当前行向下移动一行", "row_down"},
    {CDataView::IDC_SORT, "将数据按里程从小到大排序", "data_sort"},
    {CDataView::IDC_CONVERT, "数据格式转换", "data_convert"},
    {CDataView::IDC_UNDO, "撤消一步操作，快捷键Ctrl+Z。切换到其它数据输入表格后将不可撤消", "undo"},
    {CDataView::IDC_REDO, "恢复被撤消的操作。快捷键Ctrl+Y", "redo"},
    {CDataView::IDC_ASSIST, "辅助功能菜单", "data_assist"},
};

// The view's own commands; the commands of other parts of the view join the map where they are
// built.
using ViewMember = void (CDataView::*)();
struct OwnCommand {
    UINT id;
    ViewMember run;
};
// Entries may stand in any order, because each becomes its own key in m_commandMap. If an id
// occurs twice, the later entry silently replaces the earlier one.
const OwnCommand kOwnCommands[] = {
    {CDataView::IDC_COMPUTE, &CDataView::OnComputeButton},
    {CDataView::IDC_PROJECT, &CDataView::OnProject},
    {CDataView::IDC_INSERT, &CDataView::OnInsertRow},
    {CDataView::IDC_DELETE, &CDataView::OnDeleteRow},
    {CDataView::IDC_MOVE_UP, &CDataView::OnMoveRowUp},
    {CDataView::IDC_MOVE_DOWN, &CDataView::OnMoveRowDown},
    {CDataView::IDC_EXPORT, &CDataView::OnExport},
    {CDataView::IDC_IMPORT, &CDataView::OnImport},
    {CDataView::IDC_UNDO, &CDataView::OnUndo},
    {CDataView::IDC_REDO, &CDataView::OnRedo},
    {CDataView::IDC_TOTAL_STATION, &CDataView::OnTotalStation},
    {CDataView::IDC_FIND_COMPUTE, &CDataView::OnQuery},
    {CDataView::IDC_ASSIST, &CDataView::OnAssist},
    {CDataView::IDC_CONVERT, &CDataView::OnConvert},
    {CDataView::IDC_SORT, &CDataView::OnSort},
    {CDataView::ID_JUNCTION_VERTICAL_DIALOG, &CDataView::OnJunctionVerticalDlg},
    {CDataView::ID_INPUT_COORDINATES_DIALOG, &CDataView::OnPointListDlg},
    {CDataView::ID_GROUPED_STAKES_DIALOG, &CDataView::OnSideStakeDlg},
    {CDataView::ID_DESIGN_LINE_DIALOG, &CDataView::OnDesignLineDlg},
    {CDataView::ID_JUNCTION_DIALOG, &CDataView::OnJunctionPlanDlg},
    {CDataView::ID_PIER_TEMPLATE_DIALOG, &CDataView::OnPierTemplateDlg},
    {CDataView::ID_GROUND_LINE_DIALOG, &CDataView::OnGroundLineDlg},
    {CDataView::ID_WALL_TEMPLATE_DIALOG, &CDataView::OnRetainingWallDlg},
    {CDataView::ID_FACE_WALL_DIALOG, &CDataView::OnFaceWallDlg},
    {CDataView::ID_SHIELD_POINTS_DIALOG, &CDataView::OnShieldPointsDlg},
    {CDataView::ID_STRUCTURE_TOLERANCE_DIALOG, &CDataView::OnToleranceDlg},
    {CDataView::ID_SPECIAL_CURVE_DIALOG, &CDataView::OnSpecialCurveDlg},
    {CDataView::ID_PIER_CENTER_DIALOG, &CDataView::OnPierCentreDlg},
    {CDataView::ID_PIER_ELEVATION_DIALOG, &CDataView::OnStructureElevationDlg},
    {CDataView::ID_DIMENSION_DIALOG, &CDataView::OnDimensionDialog},
    {CDataView::ID_RAIL_SUPERELEVATION_DIALOG, &CDataView::OnRailRotationDlg},
    {CDataView::ID_TUNNEL_SECTION_DIALOG, &CDataView::OnTunnelSectionDlg},
    {CDataView::ID_PORTAL_SLOPE_DIALOG, &CDataView::OnPortalSlopeDlg},
    {CDataView::ID_CONSTRUCTION_LINE_DIALOG, &CDataView::OnConstructionLineDlg},
    {CDataView::ID_STRUCTURE_TEMPLATE_DIALOG, &CDataView::OnBridgeTemplateSelect},
    {CDataView::ID_REALTIME_MEASURE, &CDataView::OnRealtimeMeasure},
    {CDataView::ID_SORT_BY_COORDINATES, &CDataView::OnSortByCoordinates},
    {CDataView::ID_WALL_LAYER_LINES, &CDataView::OnWallLayerChecks},
    {CDataView::ID_WALL_LENGTH_TO_STATION, &CDataView::OnWallEndFromLength},
    {CDataView::ID_FETCH_AUTO_CAP_DATA, &CDataView::OnFetchCappingData},
    {CDataView::ID_FIT_CURRENT_DESIGN_LINES, &CDataView::OnExtendDesignLine},
    {CDataView::ID_LINE_DATA_DIALOG, &CDataView::OnSectionLineDataDlg},
    {CDataView::ID_GRADE_POINT_ELEVATION, &CDataView::OnGradePointLevel},
    {CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, &CDataView::OnVerticalRadiusFromTangent},
    {CDataView::ID_VERTICAL_RADIUS_FROM_EXTERNAL, &CDataView::OnVerticalRadiusFromExternal},
    {CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE, &CDataView::OnVerticalJoinPreviousCurve},
    {CDataView::ID_INSERT_SUPERELEVATION_STATIONS, &CDataView::OnInsertSuperelevationStake},
    {CDataView::ID_PICK_POLYLINE_FROM_CAD, &CDataView::OnImportCoordinatesFromCad},
    {CDataView::ID_COORDINATES_FROM_PREVIOUS, &CDataView::OnInferPiCoordinates},
    {CDataView::ID_RADIUS_FROM_FIRST_TANGENT, &CDataView::OnRadiusFromFirstTangent},
    {CDataView::ID_RADIUS_FROM_SECOND_TANGENT, &CDataView::OnRadiusFromSecondTangent},
    {CDataView::ID_CONVEX_CURVE, &CDataView::OnConvexCurveRadius},
    {CDataView::ID_TANGENT_BASELINE_CURVE, &CDataView::OnTangentBaselineCurve},
    {CDataView::ID_JOIN_PREVIOUS_CURVE, &CDataView::OnJoinPreviousCurve},
    {CDataView::ID_VIRTUAL_TO_DOUBLE, &CDataView::OnVirtualPiToDoublePi},
    {CDataView::ID_SPIRAL_FROM_PARAMETER, &CDataView::OnSpiralLengthFromA},
    {CDataView::ID_RADIUS_FROM_PARAMETER, &CDataView::OnSpiralRadiusFromA},
};

// The strip's frame: dark lines outside, light lines inside.
constexpr COLORREF kStripShadow = RGB(128, 128, 128);
constexpr COLORREF kStripLight = RGB(250, 250, 250);

} // namespace

void CDataView::RegisterOwnCommands()
{
    for (const OwnCommand& command : kOwnCommands) {
        const ViewMember run = command.run;
        // The view comes in as a parameter, so the stored handler is not tied to one view. The id
        // is dropped because the entry covers exactly one.
        SetCommandHandler(command.id, command.id, [run](CDataView& view, UINT) { (view.*run)(); });
    }
    SetCommandHandler(ID_ASSIST_FIRST, ID_ASSIST_LAST,
                      [](CDataView& view, UINT id) { view.OnAssistCommand(id); });
    const CommandHandler storedMessage = [](CDataView&, UINT) { ShowStoredMessageBox(); };
    SetCommandHandler(IDC_CAD_IMPORT, IDC_CAD_IMPORT, storedMessage);
    SetCommandHandler(ID_CONTEXT_CAD_IMPORT, ID_CONTEXT_CAD_IMPORT, storedMessage);
    // An empty handler still counts as handled: OnCommand returns TRUE for these ids, where an
    // unregistered id gives FALSE.
    const CommandHandler nothing = [](CDataView&, UINT) {};
    SetCommandHandler(ID_NO_ACTION, ID_NO_ACTION, nothing);
    SetCommandHandler(ID_CONTEXT_NO_ACTION, ID_CONTEXT_NO_ACTION, nothing);
}

// Both ends of the range are inclusive. Ranges must not overlap, since OnCommand examines only the
// entry with the nearest first id at or below the one it gets. With 100 to 120 and 110 to 110
// registered, id 115 would find the second entry, exceed its end and be refused.
void CDataView::SetCommandHandler(UINT first, UINT last, CommandHandler handler)
{
    m_commandMap[first] = CommandEntry{last, std::move(handler)};
}

BOOL CDataView::OnCommand(UINT id)
{
    // The first range starting after id is found, so the candidate is the one before it. With
    // ranges starting at 100 and 200, id 150 lands on 200 and steps back to 100; id 50 lands on
    // the beginning, which has nothing before it.
    auto entry = m_commandMap.upper_bound(id);
    if (entry == m_commandMap.begin())
        return FALSE;
    --entry;
    if (id > entry->second.last || !entry->second.handler)
        return FALSE;
    // The handler may replace its own entry; it runs from a copy.
    const CommandHandler handler = entry->second.handler;
    handler(*this, id);
    return TRUE;
}

// Only the id is bound here; the handler is looked up in m_commandMap at each call, so it may be
// registered or replaced later without telling the frame. The lambdas hold this view's pointer, so
// the view must outlive any call made through them.
void CDataView::RegisterCommands(CMainFrame& frame)
{
    for (const CButtonST* button : m_pRowOrder) {
        const UINT id = static_cast<UINT>(GetDlgCtrlID(button));
        frame.SetCommandHandler(id, [this, id] { OnCommand(id); });
    }
}

// The tooltip window doubles as the done flag: later calls return before tools or the column are
// added again.
void CDataView::OnInitialUpdate()
{
    if (m_wndToolTip.HasWindow())
        return;
    m_wndToolTip.CreateStandard(this);
    for (const ButtonTip& entry : kButtonTips) {
        CButtonST* button = GetButton(entry.id);
        // Without tracking, Qt sends mouse moves only while a mouse button is held, and
        // eventFilter would have nothing to relay on plain hovering.
        button->setMouseTracking(true);
        m_wndToolTip.AddTool(button, entry.tip);
    }
    for (const ButtonTip& entry : kButtonTips)
        GetButton(entry.id)->SetIcon(entry.icon);
    m_btnCadImport.setEnabled(false);
    m_btnUndo.setEnabled(false);
    m_btnRedo.setEnabled(false);
    m_List.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    WatchChildWindows(this);
}

void CDataView::SetButtonTooltip(CButtonST& button, const CString& text)
{
    // The control keeps one tool per window: adding the tool again replaces its text.
    m_wndToolTip.AddTool(&button, text);
}

// Walks down the widget tree, skipping children that are not widgets. Watching an object twice
// does not double its events, since Qt keeps one installation of the same filter per object.
void CDataView::WatchChildWindows(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            WatchChildWindows(child);
}

void CDataView::OnProject()
{
    // Find gives -1 when the text is absent, so a match anywhere in the type counts. If the type
    // matches but g_pDlFyView is null, nothing happens; the other view is not tried.
    if (m_strDataType.Find("DLFY_") >= 0) {
        if (g_pDlFyView)
            g_pDlFyView->OnSettings();
    } else if (g_pPmZdView) {
        g_pPmZdView->OnSettings();
    }
}

// kOwnCommands takes pointers to members of CDataView, so a grid operation needs a forwarding
// member like this one to be reachable as a command.
void CDataView::OnInsertRow()
{
    m_List.OnInsertRow();
}

void CDataView::OnDeleteRow()
{
    m_List.OnDeleteRow();
}

void CDataView::OnMoveRowUp()
{
    m_List.OnMoveRowUp();
}

void CDataView::OnMoveRowDown()
{
    m_List.OnMoveRowDown();
}

void CDataView::OnUndo()
{
    m_List.OnUndo();
}

void CDataView::OnRedo()
{
    m_List.OnRedo();
}

void CDataView::OnQuery()
{
    m_List.OnComputeAndFind();
}

void CDataView::OnTotalStation()
{
    if (!g_pPortDlg)
        return;
    // One window of the dialog at a time: the modeless one goes before the modal run.
    if (g_pPortDlg->GetWindow())
        g_pPortDlg->DestroyWindow();
    g_pPortDlg->SetStartMode(CPortDlg::StartDataView);
    g_pPortDlg->DoModal(this);
}

// Create opens the dialog modeless, where OnTotalStation blocks until its modal run ends. Both
// share one dialog object, so choosing this command again replaces the open window.
void CDataView::OnRealtimeMeasure()
{
    if (!g_pPortDlg)
        return;
    if (g_pPortDlg->GetWindow())
        g_pPortDlg->DestroyWindow();
    g_pPortDlg->SetStartMode(CPortDlg::StartRealTimeMeasure);
    g_pPortDlg->Create(CPortDlg::IDD, this);
}

void CDataView::OnExport()
{
    // The grid's last row is not counted as data, so a count of 1 means an empty table. The
    // design-line commands stop at the count minus one for the same reason.
    if (m_List.GetRowCount() == 1) {
        AfxMessageBox("无数据导出。", MB_OK);
        return;
    }
    CDataOutSetDlg dialog;
    dialog.m_strKey = m_strDataType;
    dialog.m_nMode = m_nRowChangeCompute == 1 ? CDataOutSetDlg::ModeResultTables
                                              : CDataOutSetDlg::ModeInputTable;
    dialog.DoModal();
}

// Paints only the top band, g_nRowHeight high. For a width of 100 the dark verticals fall at x 0
// and 98, the light ones at 1 and 99. The light pen comes second, so its verticals overwrite the
// dark top line where they cross it.
BOOL CDataView::OnEraseBkgnd(CDC* dc)
{
    const CRect rc(0, 0, width(), g_nRowHeight);
    dc->FillSolidRect(rc, GetSysColor(COLOR_3DFACE));
    CPen shadow(PS_SOLID, 1, kStripShadow);
    CPen* old = dc->SelectObject(&shadow);
    dc->MoveTo(0, 0);
    dc->LineTo(0, rc.bottom);
    dc->MoveTo(rc.right - 2, 0);
    dc->LineTo(rc.right - 2, rc.bottom);
    dc->MoveTo(0, 0);
    dc->LineTo(rc.right, 0);
    CPen light(PS_SOLID, 1, kStripLight);
    dc->SelectObject(&light);
    dc->MoveTo(0, 1);
    dc->LineTo(rc.right, 1);
    dc->MoveTo(1, 0);
    dc->LineTo(1, rc.bottom);
    dc->MoveTo(rc.right - 1, 0);
    dc->LineTo(rc.right - 1, rc.bottom);
    // Both pens are locals destroyed on return, so the device context must get its former pen back
    // first. One restore is enough, because old was taken before either was selected.
    dc->SelectObject(old);
    return TRUE;
}

void CDataView::paintEvent(QPaintEvent*)
{
    CPaintDC dc(this);
    OnEraseBkgnd(&dc);
    // Each repaint also refreshes the buttons. A state change that repaints the view leads back
    // here, so the update must settle once nothing changes.
    UpdateButtonStates();
}

void CDataView::ToggleDataPane()
{
    if (!g_pMainFrame)
        return;
    if (g_pMainFrame->m_nLayoutState == 1) {
        g_pMainFrame->RestoreDefaultLayout();
        // The restored layout may hide the current row, so it is scrolled back into view. The
        // range test covers a missing current row and an index past the end.
        const int r = m_List.GetCurRow();
        if (r >= 0 && r < m_List.GetRowCount())
            m_List.EnsureVisible(r, TRUE);
    } else {
        g_pMainFrame->MaximizeDataPane();
    }
}

// Sees the events of the view and its watched widgets before they do, but consumes none: the base
// filter returns false, so a double click still reaches its widget.
bool CDataView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (auto* button = qobject_cast<QPushButton*>(watched))
            m_wndToolTip.RelayEvent(button);
        break;
    case QEvent::MouseButtonDblClick:
        // A click the child passes on to the form reaches this filter twice.
        if (event != m_pToggledClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Only the address is kept, for comparison, and it is never dereferenced. Without it
            // the second pass would toggle the pane straight back.
            m_pToggledClick = event;
            ToggleDataPane();
        }
        break;
    case QEvent::MouseButtonRelease:
        // A later event can be created at the same address and would otherwise be taken for the
        // one already handled.
        m_pToggledClick = nullptr;
        break;
    case QEvent::ChildAdded:
        // A new child may arrive before its own children exist; once watched, it reports those
        // through ChildAdded events of its own.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            WatchChildWindows(child);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
