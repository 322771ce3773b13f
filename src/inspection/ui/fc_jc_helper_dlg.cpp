/*
 * Runs the dialog that prepares a table of road sections, split into batches by blank rows, and
 * generates layer inspection records from it. Opening the dialog fills the layer list and the
 * section grid, the latter from the text kept at the last save or else from the view's sections.
 * The grid is edited by hand, by import, by sampling and by station set-up, with CHelperGridCells
 * passing the cells to the shared batch rules. Exporting checks the choices, notes how many rows
 * each record array holds, runs the exporter layer by layer and remembers the added rows. Undo
 * depends on those counts and remembered rows, so they must be taken around each export in that
 * order.
 */
#include "inspection/ui/fc_jc_helper_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/czh_sel_dlg.h"
#include "app/dialog_units.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/select_dlg.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "geometry/number_text.h"
#include "inspection/layer_export.h"
#include "inspection/point_batches.h"
#include "inspection/record_withdrawal.h"
#include "inspection/section_batches.h"
#include "inspection/ui/jc_view.h"
#include "model/model_host.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"
#include "platform/import_text.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Template 519 in dialog units of its 9-point font.
constexpr int kHelperTemplateWidth = 443;
constexpr int kHelperTemplateHeight = 285;

struct CHelperTip {
    int id;
    const char* text;
};

// Each id must belong to a child that carries the id as its object name before the dialog first
// opens. OnInitDialog looks the control up by that name and uses the pointer without a test.
const CHelperTip kHelperTips[] = {
    {CFcJcHelperDlg::IDC_POSITIONS, "需要检测的横向位置，不输入表示默认。"},
    {CFcJcHelperDlg::IDC_EXPORT, "将表格中的桩号导出到各检测表。"},
    {CFcJcHelperDlg::IDC_INSERT_ROW, "插入空行表示分批导出到检测表。"},
    {CFcJcHelperDlg::IDC_DELETE_ROWS, "删除空行取消分批，或删除不需要的断面。"},
    {CFcJcHelperDlg::IDC_SETTINGS, "对数据生成相关的选项进行设置。"},
    {CFcJcHelperDlg::IDC_UNDO_EXPORT, "对上次导出的数据如发现有误，可以快速撤回"},
    {CFcJcHelperDlg::IDC_CLEAR_ALL, "清除所有的分层资料表格，清除后不可恢复。"},
    {CFcJcHelperDlg::IDC_ALL_SECTIONS, "恢复全部断面，再重新进行分批、删除等操作。"},
};

// The section grid's cells as the batch rules read and write them.
class CHelperGridCells : public CSectionGridCells {
public:
    explicit CHelperGridCells(CListEx& grid) : m_grid(grid) {}
    int GetRowCount() const override { return m_grid.GetRowCount(); }
    const CString& GetCellText(int row, int col) const override { return m_grid.GetCellText(row, col); }
    void SetCellText(int row, int col, const CString& text) override { m_grid.SetCellText(row, col, text); }
    // Old rows are dropped before the new count is set, so no text from the earlier table survives
    // into the new rows.
    void ResetRows(int count) override
    {
        m_grid.DeleteAllRows();
        m_grid.SetRowCount(count);
    }

private:
    CListEx& m_grid;
};

// The name of the side's first plate of a kind, empty when it has none.
CString FirstPlateOf(const CArray<CPmZdView::CBzhHdm::CBk>& plates, bool carriageway)
{
    for (int k = 0; k < plates.GetSize(); ++k) {
        const CString& kind = plates[k].m_strKind;
        // The carriageway case accepts either of two kinds, and whichever comes first in the array
        // wins. The match is on the kind but the plate's name is returned, so a matching plate
        // without a name gives the same empty result as no match.
        if (carriageway ? (kind == "车道" || kind == "轨道") : kind == "中分带")
            return plates[k].m_strName;
    }
    return CString();
}

} // namespace

// Builds the controls by hand in template coordinates. Each gets its numeric id as object name,
// which is how the other methods find it again through findChild. The dialog object can be opened
// repeatedly, so everything that depends on the model is left to OnInitDialog.
CFcJcHelperDlg::CFcJcHelperDlg(CJcView& view, QWidget* parent) : CDialog(IDD, parent), m_view(view)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetWindowText("路基分层资料辅助生成(支持拉宽和最大化)");
    // The font comes before the CDialogUnits object, because dialog units are measured from the
    // dialog's font and all the placing below relies on them.
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    auto label = [&](int id, const char* text, int x, int y, int w, int h) {
        QLabel* created = units.AddLabel(text, x, y, w, h);
        // Labels passed -1 stay unnamed. ArrangeControls then reads their id as 0 and scales them
        // like ordinary controls.
        if (id > 0)
            created->setObjectName(QString::number(id));
        return created;
    };
    auto check = [&](int id, const char* text, int x, int y, int w, int h) {
        units.Place(AddCheck(id, text), x, y, w, h);
    };
    auto button = [&](int id, const char* text, void (CFcJcHelperDlg::*handler)(), int x, int y, int w, int h) {
        units.Place(AddButton(id, text, handler), x, y, w, h);
    };

    label(IDC_LAYER_LABEL, "选择层号：", 7, 68, 44, 13);
    m_positionBox = units.AddCombo(IDC_POSITIONS, true, 287, 7, 149, 12);
    check(IDC_EXPORT_STAKEOUT, "全站仪放样记录表", 7, 27, 80, 9);
    check(IDC_EXPORT_PLAN, "平面位置检测表", 91, 27, 72, 9);
    check(IDC_EXPORT_LEVELLING, "水准高程检测表", 165, 27, 72, 9);
    check(IDC_EXPORT_SLOPE, "高程横坡检测表", 241, 27, 72, 9);
    check(IDC_EXPORT_WIDTH, "宽度检测表", 322, 27, 62, 9);
    check(IDC_SELF_CHECK, "生成自检", 71, 47, 54, 9);
    check(IDC_SPOT_CHECK, "生成抽检 比例(%)：", 136, 47, 83, 9);
    m_ratioBox = units.AddCombo(IDC_RATIO, true, 228, 45, 42, 12);
    button(IDC_SAMPLE_UNIFORM, "均匀抽取", &CFcJcHelperDlg::OnSampleUniform, 282, 44, 46, 14);
    button(IDC_SAMPLE_RANDOM, "随机抽取", &CFcJcHelperDlg::OnSampleRandom, 336, 44, 46, 14);
    button(IDC_HELP_BUTTON, "帮助", &CFcJcHelperDlg::OnHelp, 7, 7, 32, 14);
    button(IDC_INSERT_ROW, "插入/分批", &CFcJcHelperDlg::OnInsertRow, 188, 69, 46, 14);
    button(IDC_DELETE_ROWS, "删行", &CFcJcHelperDlg::OnDeleteRows, 240, 69, 46, 14);
    button(IDC_STATION_SETUP, "测站设置", &CFcJcHelperDlg::OnStationSetup, 344, 68, 46, 14);
    button(IDC_EXPORT, "生成检测表", &CFcJcHelperDlg::OnExportTables, 41, 7, 57, 14);
    button(IDCANCEL, "退出", &CFcJcHelperDlg::OnExit, 396, 69, 40, 14);
    m_statistics = label(IDC_STATISTICS, "抽取结果：", 386, 24, 50, 34);
    m_statistics->setWordWrap(false);
    m_statistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rectangle given here is provisional; Place sets the real position straight after.
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 400, 240),
                  this, IDC_GRID);
    units.Place(&m_grid, 134, 88, 302, 190);
    label(-1, "检测位置:", 245, 7, 34, 11);
    check(IDC_MEASURED, "生成实测", 7, 46, 49, 10);
    button(IDC_SETTINGS, "相关设置", &CFcJcHelperDlg::OnSettings, 190, 7, 42, 14);
    button(IDC_UNDO_EXPORT, "撤回上次", &CFcJcHelperDlg::OnUndoLastExport, 100, 7, 43, 14);
    m_layerList = new QListWidget(this);
    m_layerList->setObjectName(QString::number(IDC_LAYERS));
    m_layerList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    units.Place(m_layerList, 7, 88, 121, 190);
    button(IDC_SELECT_ALL, "全选", &CFcJcHelperDlg::OnSelectAllLayers, 53, 68, 34, 13);
    button(IDC_SELECT_NONE, "全不选", &CFcJcHelperDlg::OnSelectNoLayers, 91, 68, 31, 13);
    label(IDC_BATCH_LABEL, "断面分批：", 139, 68, 42, 13);
    button(IDC_ALL_SECTIONS, "全部断面", &CFcJcHelperDlg::FillAllSections, 292, 69, 46, 14);
    button(IDC_CLEAR_ALL, "全部清空", &CFcJcHelperDlg::OnClearAll, 145, 7, 43, 14);
    resize(units.ToPixelsX(kHelperTemplateWidth), units.ToPixelsY(kHelperTemplateHeight));
    m_templateSize = size();
    // Taken once all children are in place. Entry i belongs to the i-th direct child, and
    // OnInitDialog and ArrangeControls rely on that shared order, so a control added to the
    // constructor must be created before this loop.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        m_controlRects.push_back(CRect(child->x(), child->y(), child->x() + child->width(), child->y() + child->height()));
}

CFcJcHelperDlg::~CFcJcHelperDlg() = default;

QPushButton* CFcJcHelperDlg::AddButton(int id, const char* text, void (CFcJcHelperDlg::*handler)())
{
    auto* created = new QPushButton(ToQString(text), this);
    created->setObjectName(QString::number(id));
    // In a Qt dialog push buttons are auto-default, so pressing Enter while typing in a field
    // could trigger one of them, an export for instance. Turning this off leaves the buttons to
    // deliberate clicks.
    created->setAutoDefault(false);
    connect(created, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return created;
}

QCheckBox* CFcJcHelperDlg::AddCheck(int id, const char* text)
{
    auto* created = new QCheckBox(ToQString(text), this);
    created->setObjectName(QString::number(id));
    return created;
}

// Runs in both directions: UpdateData(TRUE) copies the controls into the members and
// UpdateData(FALSE) copies them back. Methods that read a tick, the ratio or the positions from
// the members need an UpdateData(TRUE) first, directly or through SaveGridText.
void CFcJcHelperDlg::DoDataExchange(CDataExchange* pDX)
{
    auto check = [this](int id) { return findChild<QCheckBox*>(QString::number(id)); };
    DDX_Check(pDX, check(IDC_EXPORT_STAKEOUT), m_exportStakeout);
    DDX_Check(pDX, check(IDC_EXPORT_PLAN), m_exportPlan);
    DDX_Check(pDX, check(IDC_EXPORT_LEVELLING), m_exportLevelling);
    DDX_Check(pDX, check(IDC_SELF_CHECK), m_makeSelfCheck);
    DDX_Check(pDX, check(IDC_SPOT_CHECK), m_makeSpotCheck);
    DDX_Text(pDX, m_ratioBox, m_spotRatio);
    DDX_Check(pDX, check(IDC_EXPORT_SLOPE), m_exportSlope);
    DDX_Check(pDX, check(IDC_EXPORT_WIDTH), m_exportWidth);
    DDX_CBString(pDX, m_positionBox, m_positions);
    DDX_Check(pDX, check(IDC_MEASURED), m_makeMeasured);
}

BOOL CFcJcHelperDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Every opening starts from the template, as a window made anew from it would.
    resize(m_templateSize);
    // Resizing alone is not enough on a second opening, since the children still have the places
    // ArrangeControls gave them. The smaller of the two counts is used so that a child added after
    // the constructor is left alone instead of reading past the stored rectangles.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int count = std::min(static_cast<int>(children.size()), static_cast<int>(m_controlRects.size()));
    for (int i = 0; i < count; ++i) {
        const CRect& r = m_controlRects[i];
        children[i]->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
    m_statistics->setText(ToQString("抽取结果："));
    // The tips are made on the first opening and kept. Repeating this block would register the
    // tools again.
    if (!m_tip.HasWindow()) {
        m_tip.CreateStandard(this);
        for (const CHelperTip& tip : kHelperTips) {
            QWidget* control = findChild<QWidget*>(QString::number(tip.id));
            m_tip.AddTool(control, tip.text);
            // Without mouse tracking a widget receives move events only while a button is held,
            // and the tip would miss most of the hovering that eventFilter passes on.
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
    }
    // A negative first count stands for no export to take back; OnUndoLastExport writes -1 into
    // the counts when it is done.
    findChild<QPushButton*>(QString::number(IDC_UNDO_EXPORT))->setEnabled(m_lastExportCounts[0] >= 0);

    m_layerList->clear();
    const int layers = std::max(m_view.m_layerTotal, m_view.m_layerUnits.GetSize());
    for (int k = 0; k < layers; ++k) {
        // The highest layer is listed first. With 5 layers, row 0 shows layer index 4 and row 4
        // shows index 0. OnExportTables turns rows back into layers with the same formula, so both
        // places must change together.
        const int layer = layers - 1 - k;
        auto* item = new QListWidgetItem(ToQString(m_view.LayerNameFromIndex(layer) + "(第" +
                                                   FormatInt(m_view.LayerNumberFromIndex(layer)) + "层)"),
                                         m_layerList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    TickLayers(true);

    if (m_grid.GetColumnCount() == 0)
        AddColumns();
    m_grid.DeleteAllRows();
    // A kept text of two characters or fewer counts as no saved table, and the grid is then filled
    // from the view's sections.
    if (m_gridText.GetLength() > 2)
        m_grid.SetTableText(m_gridText, '\n', ',');
    else
        FillAllSections();

    FillPositionChoices();
    // Clearing and refilling an editable combo box also changes its edit text, so the user's
    // earlier positions are put back after the choices are in.
    m_positionBox->setEditText(ToQString(m_positions));

    m_initialRect = CRect(x(), y(), x() + width(), y() + height());
    // Never smaller than the template.
    if (m_initialRect.Width() > 200)
        setMinimumSize(width(), height());
    EnlargeAndCentre();
    // Called directly because Qt holds back the resize event of a window that is not yet shown, so
    // resizeEvent cannot be counted on here.
    ArrangeControls();
    return TRUE;
}

void CFcJcHelperDlg::AddColumns()
{
    CGridColumn station = GridColumn("桩号", 80, 9, "桩号可以生成或输入。插入空行表示分批，不同批次将导出到不同的检测表中");
    // One choice per section of the view. Without the g_pPmZdView object the station cannot be
    // formatted, and the choice is an empty string.
    for (const CJcView::CFcDm& section : m_view.m_sections)
        station.choices.push_back(g_pPmZdView ? g_pPmZdView->FormatStation(section.m_section->m_Zh.station, 1, -100)
                                              : CString());
    CGridColumn setup = GridColumn(
        "测站", 100, 11,
        "在每一批的第一行处设置测站。不选则自动确定。如需选择可使用“测站设置”自动匹配后，再进行复核和修改。");
    setup.menu = {{ID_CHOOSE_STATION, "选择测站"}};
    std::vector<CGridColumn> columns = {GridColumn("序号", 40, 8, ""), station,
                                        GridColumn("中桩填挖", 80, 12, "该断面中桩地面高程到设计高程的高差，用于分批时参考"),
                                        GridColumn("左最大分层", 100, 12, "该断面左侧最大分层号，用于分批时参考"),
                                        GridColumn("右最大分层", 100, 12, "该断面右侧最大分层号，用于分批时参考"),
                                        GridColumn("抽检", 60, 21, "是否抽检。点击可切换状态"), setup};
    // Starts at 1 so that the running number column gets no import command. The station set-up
    // column ends up with two entries, choosing a station and importing.
    for (size_t col = 1; col < columns.size(); ++col)
        columns[col].menu.emplace_back(ID_IMPORT_SECTIONS, "导入");
    AddGridColumns(m_grid, columns);
}

void CFcJcHelperDlg::FillPositionChoices()
{
    m_positionBox->clear();
    CStringArray choices;
    choices.Add("默认");
    choices.Add("左路基;左内侧;右内侧;右路基");
    choices.Add("左路基;中桩;右路基");
    if (g_pPmZdView) {
        const CPmZdView::CBzhHdm& standard = g_pPmZdView->m_BzhHdm;
        const CString leftLane = FirstPlateOf(standard.m_arrLeft, true);
        const CString rightLane = FirstPlateOf(standard.m_arrRight, true);
        // Adds the separator only to a name that exists, so a side without a lane leaves no empty
        // field. With a left lane called A and none on the right, the choice below reads
        // 左路基;A;中桩;右路基.
        const auto named = [](const CString& name) { return name.IsEmpty() ? CString() : name + ";"; };
        const bool lanes = !leftLane.IsEmpty() || !rightLane.IsEmpty();
        if (lanes)
            choices.Add("左路基;" + named(leftLane) + "中桩;" + named(rightLane) + "右路基");
        // Both median indices must be 0, meaning the median is the first plate on each side,
        // because the names are taken from element 0 below. The empty checks keep that access
        // within the arrays.
        const bool medians = standard.m_nLeftMedian == 0 && standard.m_nRightMedian == 0 &&
                             !standard.m_arrLeft.IsEmpty() && !standard.m_arrRight.IsEmpty();
        if (medians) {
            const CString leftMedian = standard.m_arrLeft[0].m_strName, rightMedian = standard.m_arrRight[0].m_strName;
            choices.Add("左路基;" + leftMedian + ";" + rightMedian + ";右路基");
            if (lanes)
                choices.Add("左路基;" + named(leftLane) + leftMedian + ";" + rightMedian + ";" + named(rightLane) + "右路基");
        }
    }
    for (const CString& choice : choices)
        m_positionBox->addItem(ToQString(choice));
}

// Grows each dimension by up to half, but not beyond two thirds of the screen, then centres the
// window on its owner or, without one, on the screen. On a 1920 by 1080 screen an 800 by 500
// window becomes 1200 wide (half of 800 is less than the 480 available) and 720 high (the limit of
// 220 applies before the half, 250).
void CFcJcHelperDlg::EnlargeAndCentre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    QRect frame = geometry();
    const int w = frame.width(), h = frame.height();
    if (2 * screenSize.width() / 3 > w) {
        const int grow = std::min(w / 2, 2 * screenSize.width() / 3 - w);
        frame.adjust(-grow / 2, 0, grow / 2, 0);
    }
    if (2 * screenSize.height() / 3 > h) {
        const int grow = std::min(h / 2, 2 * screenSize.height() / 3 - h);
        frame.adjust(0, -grow / 2, 0, grow / 2);
    }
    const QWidget* owner = parentWidget() ? parentWidget() : g_pMainFrame;
    if (owner)
        frame.moveCenter(owner->frameGeometry().center());
    else if (screen)
        frame.moveCenter(screen->availableGeometry().center());
    setGeometry(frame);
}

// Spreads the controls sideways as the window widens and gives the remaining room to the grid.
// Horizontal places are computed from the stored template rectangles, not from the current ones,
// so repeated resizing does not pile up rounding errors. Vertical places stay as they are, except
// that the list and the grid reach down to the bottom margin.
void CFcJcHelperDlg::ArrangeControls()
{
    // Resize events can arrive before OnInitDialog has set the initial size; there is nothing to
    // scale against then, and the division below needs a positive width.
    if (m_initialRect.Width() <= 0)
        return;
    // Capped at 1.5, so beyond one and a half times the opening width the buttons stop growing and
    // further width goes to the grid alone.
    const double scale = std::min(1.5, static_cast<double>(width()) / m_initialRect.Width());
    const int margin = m_layerList->x();
    const QRect client(margin, margin, width() - 2 * margin, height() - 2 * margin);
    const QWidget* batchLabel = findChild<QWidget*>(QString::number(IDC_BATCH_LABEL));
    const QRect b = batchLabel->geometry();
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int count = std::min(static_cast<int>(children.size()), static_cast<int>(m_controlRects.size()));
    for (int i = 0; i < count; ++i) {
        QWidget* child = children[i];
        const int id = child->objectName().toInt();
        if (child == &m_grid || child == m_layerList || id == IDC_BATCH_LABEL || id == IDC_LAYER_LABEL ||
            id == IDC_SELECT_ALL || id == IDC_SELECT_NONE)
            continue;
        const QRect r = child->geometry();
        const CRect& s = m_controlRects[i];
        int left = 0, w = 0;
        // Controls in the batch row, right of its label, scale about the label's left edge because
        // the label itself stays put. With the label at 200 and a scale of 1.2, a control from 300
        // to 400 moves to 320 and becomes 120 wide. The other controls scale from the dialog's
        // left edge.
        if (r.top() > b.top() - 5 && r.left() > b.left()) {
            left = static_cast<int>(b.left() + (s.left - b.left()) * scale);
            w = static_cast<int>((s.right - s.left) * scale);
        } else {
            left = static_cast<int>(s.left * scale);
            // The right edge is scaled and the left subtracted, so neighbours keep their spacing
            // despite truncation. At 1.5 a control from 41 to 98 gets left 61 and width 147 - 61 =
            // 86.
            w = static_cast<int>(s.right * scale) - left;
        }
        child->setGeometry(left, r.top(), w, r.height());
    }
    m_layerList->setGeometry(m_layerList->x(), m_layerList->y(), m_layerList->width(),
                             std::max(0, client.bottom() + 1 - m_layerList->y()));
    m_grid.setGeometry(m_grid.x(), m_grid.y(), std::max(0, client.right() + 1 - m_grid.x()),
                       std::max(0, client.bottom() + 1 - m_grid.y()));
    m_grid.FitColumnWidths();
    update();
}

void CFcJcHelperDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    ArrangeControls();
}

// Receives the grid's notices and the menu commands sent as window messages. A notice from the
// grid leads to renumbering and a new count. Handled messages get result 1 and end here, while
// unknown commands go on to the base class.
bool CFcJcHelperDlg::event(QEvent* event)
{
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        RenumberAndCount();
        notice->m_result = 1;
        return true;
    }
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_COMMAND) {
            switch (message->m_wParam) {
            case ID_CHOOSE_STATION: OnChooseStation(); break;
            case ID_IMPORT_SECTIONS: OnImportSections(); break;
            case IDC_MOVE_UP: m_grid.OnMoveRowUp(); break;
            case IDC_MOVE_DOWN: m_grid.OnMoveRowDown(); break;
            default: return CDialog::event(event);
            }
            message->m_result = 1;
            return true;
        }
    }
    return CDialog::event(event);
}

bool CFcJcHelperDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because the filter is installed only on the widgets of the tip table. The
    // event is then passed on to the base class, so the control still reacts normally.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

int CFcJcHelperDlg::IsNoSectionRow(int row)
{
    return CHelperGridCells(m_grid).IsBreakRow(row) ? 1 : 0;
}

// Stores the grid as text with the separators OnInitDialog uses to read it back, which carries the
// table over to the next opening. It also refreshes the members from the controls.
void CFcJcHelperDlg::SaveGridText()
{
    UpdateData(TRUE);
    m_gridText = m_grid.GetTableText('\n', ',');
}

// Serves both the button and the first opening without a saved table. If the rules refuse, the
// message is shown and neither the closing blank row nor the numbering is touched.
void CFcJcHelperDlg::FillAllSections()
{
    UpdateData(TRUE);
    CHelperGridCells cells(m_grid);
    const CString refusal = cells.FillAllSections(m_view, g_pPmZdView);
    if (!refusal.IsEmpty()) {
        MessageBox(refusal);
        return;
    }
    m_grid.KeepOneBlankRow();
    RenumberAndCount();
}

void CFcJcHelperDlg::RenumberAndCount()
{
    CHelperGridCells cells(m_grid);
    m_statistics->setText(ToQString(cells.RenumberAndCount()));
    m_grid.Invalidate();
}

void CFcJcHelperDlg::Sample(bool random)
{
    // The tick for spot checks and the ratio are read from the members below, so the controls must
    // be copied into them first.
    UpdateData(TRUE);
    CHelperGridCells cells(m_grid);
    m_statistics->setText(ToQString(cells.SampleSpotChecks(m_makeSpotCheck, m_spotRatio, random)));
    m_grid.PushUndo();
    m_grid.Invalidate();
}

void CFcJcHelperDlg::TickLayers(bool tick)
{
    for (int k = 0; k < m_layerList->count(); ++k)
        m_layerList->item(k)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
}

void CFcJcHelperDlg::OnStationSetup()
{
    if (!g_pPmZdView)
        return;
    m_grid.KeepOneBlankRow();
    CHelperGridCells cells(m_grid);
    const CString refusal = cells.SetUpStations(*g_pPmZdView);
    // Repainted before the message appears, so that cells already written are visible while the
    // user reads the refusal.
    m_grid.Invalidate();
    if (!refusal.IsEmpty())
        MessageBox(refusal);
}

void CFcJcHelperDlg::OnChooseStation()
{
    const int row = m_grid.GetCurRow();
    if (row < 0 || row >= m_grid.GetRowCount())
        return;
    CCzhSelDlg dialog(this);
    dialog.m_strSetup = m_grid.GetCellText(row, CSectionGridCells::StationSetup);
    if (dialog.DoModal() != IDOK)
        return;
    m_grid.SetCellText(row, CSectionGridCells::StationSetup, dialog.m_strSetup);
    m_grid.Invalidate();
}

void CFcJcHelperDlg::OnImportSections()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        "实测数据文件 (*.txt;*.csv;*.dat)|*.txt; *.csv; *.dat|All Files (*.*)|*.*||", this);
    if (chooser.DoModal() != IDOK)
        return;
    ImportSections(chooser.GetPathName());
}

// Reads lines into a separate set of rows, asks how to combine them with existing sections and
// then writes them in one go. A refusal names the line, and cancelling the choice imports nothing.
void CFcJcHelperDlg::ImportSections(const CString& path)
{
    // The file is read and checked whole before the table is asked about or changed.
    CImportText file;
    CFileException error;
    if (!file.Open(path, &error)) {
        error.ReportError();
        return;
    }
    const bool points = path.Right(4) == ".dat";
    const int columns = m_grid.GetColumnCount();
    // A point line's name, code, east, north and height go into the columns of station, spot
    // check, left layers, centre fill and right layers; a section line's fields in order.
    const int pointColumns[kCassFields] = {1, 5, 3, 2, 4};
    int needed = points ? kCassFields : -1;
    CString line;
    CStringArray fields;
    CListEx::CNewRows imported(columns, &m_grid);
    CImportRefusal refusal;
    // Blank lines are skipped but still counted, so the number in a refusal matches the line shown
    // in a text editor.
    for (int number = 1; !refusal.IsSet() && file.ReadString(line); ++number) {
        if (file.IsLineCut()) {
            refusal.Set(number, kCutCharacterReason);
            break;
        }
        if (line.IsEmpty())
            continue;
        SplitString(line, fields, ',');
        // In a section file the first line with content sets how many fields each later line must
        // have, at most one per column after the running number. If it has 4 fields, a later line
        // of 3 is refused, while a line of 5 passes and its fifth field is still read when a
        // column exists for it.
        if (needed < 0)
            needed = std::min(fields.GetSize(), columns - 1);
        if (fields.GetSize() < needed) {
            refusal.Set(number, MissingFieldsReason(fields.GetSize(), needed));
            break;
        }
        CStringArray& row = imported.Add();
        for (int k = 0; k < (points ? kCassFields : columns - 1) && k < fields.GetSize(); ++k) {
            const int col = points ? pointColumns[k] : k + 1;
            if (col >= columns)
                continue;
            row[col] = fields[k];
            const CString reason = m_grid.RefusalOfFileText(col, row[col]);
            if (!reason.IsEmpty()) {
                refusal.Set(number, reason);
                // Leaves the field loop only; the outer loop then ends because its condition tests
                // the refusal.
                break;
            }
        }
    }
    if (refusal.IsSet()) {
        MessageBox(refusal.GetMessage());
        return;
    }

    m_grid.KeepOneBlankRow();
    // The last row is the blank closing one, so its index equals the number of rows in use. With
    // 10 rows filled, start is 10 and appending overwrites the blank row, which continues the last
    // batch. Choosing a new batch moves start to 11 and leaves row 10 blank as the break.
    int start = m_grid.GetRowCount() - 1;
    if (start > 0) {
        CSelectDlg choice;
        choice.SetPrompt("表格中已有部分数据，请选择导入方式：");
        choice.AddItem("清除已输入的数据再导入");
        choice.AddItem("将导入的数据添加到表格末尾");
        choice.AddItem("插入空行分批后添加到表格末尾，数据将导出到新的检测表中");
        if (choice.DoModal() != IDOK || choice.GetSelection() < 0)
            return;
        if (choice.GetSelection() == 0) {
            m_grid.DeleteAllRows();
            m_grid.SetRowCount(1);
            start = 0;
        } else if (choice.GetSelection() == 2) {
            // The closing row stays behind the old sections as their batch's end.
            start = m_grid.InsertRow(m_grid.GetRowCount(), CString());
        }
    }
    // The count is read before the rows are moved into the grid, since a moved-from object can no
    // longer be relied on for it.
    const int count = imported.GetSize();
    m_grid.WriteRowsFrom(start, std::move(imported));
    m_grid.EnsureVisible(start + count, FALSE);
    RenumberAndCount();
}

void CFcJcHelperDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(225, "", this);
}

void CFcJcHelperDlg::OnSettings()
{
    m_view.OnDataSettings();
}

void CFcJcHelperDlg::OnExit()
{
    SaveGridText();
    EndDialog(IDCANCEL);
}

// Checks every choice before it changes any record, so an early return leaves the record arrays as
// they were. After that the order matters: count the rows, ask about existing data, export, then
// remember what was added.
void CFcJcHelperDlg::OnExportTables()
{
    if (!g_pPmZdView)
        return;
    SaveGridText();
    CLayerRecordExport exporter(m_view, *g_pPmZdView, m_positions);
    // The positions in this array must follow the order of the layer kinds, because the flags are
    // copied to the exporter by index.
    const BOOL kinds[CJcModel::LayerKindCount] = {m_exportStakeout, m_exportPlan, m_exportLevelling, m_exportSlope,
                                                  m_exportWidth};
    std::transform(std::begin(kinds), std::end(kinds), exporter.m_kinds, [](BOOL ticked) { return ticked != 0; });
    exporter.m_selfCheck = m_makeSelfCheck != 0;
    exporter.m_spotCheck = m_makeSpotCheck != 0;
    if (std::none_of(std::begin(kinds), std::end(kinds), [](BOOL ticked) { return ticked != 0; })) {
        MessageBox("请先选择至少一种要导出的检测表类型。");
        return;
    }
    if (!m_makeSelfCheck && !m_makeSpotCheck) {
        MessageBox("自检与抽检至少选择一个。");
        return;
    }
    std::vector<int> layers;
    const int layerCount = std::max(m_view.m_layerTotal, m_view.m_layerUnits.GetSize());
    for (int k = 0; k < m_layerList->count(); ++k)
        if (m_layerList->item(k)->checkState() == Qt::Checked)
            layers.push_back(layerCount - 1 - k);
    if (layers.empty()) {
        MessageBox("请先选择要生成资料的层号。");
        return;
    }
    if (m_positions == "默认")
        m_positions.Empty();
    m_grid.KeepOneBlankRow();
    // The closing blank row is not a section, so it is left out of the count.
    const int sections = m_grid.GetRowCount() - 1;
    if (sections <= 0) {
        MessageBox("无断面数据导出。请尝试点“全部断面”恢复断面数据");
        return;
    }
    if (m_makeSpotCheck) {
        bool marked = false;
        for (int row = 0; row < sections && !marked; ++row)
            marked = m_grid.GetCellText(row, CSectionGridCells::SpotCheck) == "是";
        if (!marked) {
            MessageBox("您选择了导出抽检资料，但表格中没有选择要抽检的点，请先进行抽检。");
            return;
        }
    }
    // The records' links looked up once for the whole export, not once a record.
    CJcModel::CLinkedRowIndex links(m_view);
    if (m_makeMeasured) {
        if (!g_pPmZdView->CheckControlPoints() || g_pPmZdView->m_arrKzd.GetSize() == 0) {
            MessageBox("您选择了生成实测数据，但全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。");
            return;
        }
        // The callback refers to the local link index, so it may be called only while this method
        // runs, as the exports below do.
        exporter.m_makeMeasured = [this, &links](const CString& key, int row) {
            return m_view.GenerateMeasuredData(key, row, &links);
        };
    }

    // These counts are the baseline for everything after the export: rows from the old count
    // onwards are the new ones. If an array holds 12 rows, its first new row has index 12.
    const LayerRowCounts before = CountLayerRows(m_view);
    std::copy(before.begin(), before.end(), m_lastExportCounts);
    for (std::vector<CJcModel::CFcJc>& rows : m_lastExportRows)
        rows.clear();
    // An export that stops at a row can be taken back at once.
    findChild<QPushButton*>(QString::number(IDC_UNDO_EXPORT))->setEnabled(true);
    if (std::any_of(before.begin(), before.end(), [](int count) { return count > 0; })) {
        const int answer = MessageBox(
            "当前路基分层已输入有数据，如拟生成的数据与已输入的数据有重复，请清空后再生成，否则将生成的数据添加在末尾，"
            "请确保与已有数据无冲突。\n按“是”先清空再生成，按“否”则生成后添加在末尾，按“取消”暂不生成。",
            nullptr, MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            EmptyLayerRows();
            // The arrays are empty now, so the baseline must drop to 0; with the old counts, new
            // rows at the start would be taken for existing ones.
            std::fill(std::begin(m_lastExportCounts), std::end(m_lastExportCounts), 0);
            model_host::SetModified();
        }
    }

    CHelperGridCells cells(m_grid);
    for (const int layer : layers) {
        const CString refusal = exporter.ExportLayer(layer, cells);
        if (!refusal.IsEmpty()) {
            // Layers exported before the refusal keep their records, and they are remembered here
            // so that undo can find them.
            RememberExportedRows();
            MessageBox(refusal);
            return;
        }
    }
    RememberExportedRows();
    CString done = m_makeMeasured ? "导出检测表完成，请切换到具体表格查看。"
                                  : "导出检测表完成，但未选择生成实测数据，请在各检测表中继续输入或生成实测数据。";
    // Records without measured values are kept: the user can still type them.
    if (exporter.m_measuredFaults > 0)
        done += "\n其中" + FormatInt(exporter.m_measuredFaults) + "个检测表未能生成实测数据：" +
                exporter.m_firstMeasuredFault;
    MessageBox(done);
    // Closes with the same result as leaving by the exit button, so the caller cannot tell an
    // export from the return value.
    EndDialog(IDCANCEL);
    model_host::SetModified();
    ShowFirstGrownTable();
}

void CFcJcHelperDlg::EmptyLayerRows()
{
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
        for (const bool spotCheck : {false, true})
            m_view.LayerRows(CJcModel::LayerKind(kind), spotCheck).RemoveAll();
}

// Copies the rows beyond each baseline, for undo to compare with later. The arrays are numbered 2
// * kind + spotCheck, so kind 3 uses 6 without and 7 with spot checks. The same numbering applies
// to the counts, and ShowFirstGrownTable takes it apart again with / 2 and % 2.
void CFcJcHelperDlg::RememberExportedRows()
{
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
        for (const bool spotCheck : {false, true}) {
            const int array = 2 * kind + spotCheck;
            m_lastExportRows[array] =
                RecordsAddedSince(m_view.LayerRows(CJcModel::LayerKind(kind), spotCheck), m_lastExportCounts[array]);
        }
}

// Finds the first array longer than its baseline, opens its table through the tree and selects the
// first new row, whose index is the old count. Nothing happens if no array grew or the tree node
// is not there.
void CFcJcHelperDlg::ShowFirstGrownTable()
{
    const LayerRowCounts after = CountLayerRows(m_view);
    for (int array = 0; array < static_cast<int>(after.size()); ++array) {
        if (after[array] <= m_lastExportCounts[array])
            continue;
        if (!g_pLeftView)
            return;
        CTree* tree = g_pLeftView->GetTree(CLeftView::ModeInspection);
        HTREEITEM node = g_pLeftView->m_inspectionNodes.hLayerRecords[array % 2][array / 2];
        if (!tree || !node)
            return;
        // Deselected first, so that a table shown already is shown again with its new rows.
        tree->SelectItem(nullptr);
        tree->SelectItem(node);
        if (g_pDataView)
            g_pDataView->m_List.SelectCells(m_lastExportCounts[array], 0, 0);
        return;
    }
}

// Takes back the remembered rows by their content, not by position, after checking that at least
// one of them is still in the arrays. The sum returned by the withdrawals goes into the closing
// message.
void CFcJcHelperDlg::OnUndoLastExport()
{
    bool held = false;
    for (int kind = 0; kind < CJcModel::LayerKindCount && !held; ++kind)
        for (const bool spotCheck : {false, true})
            held = held ||
                   HoldsAnyOf(m_view.LayerRows(CJcModel::LayerKind(kind), spotCheck), m_lastExportRows[2 * kind + spotCheck]);
    if (m_lastExportCounts[0] < 0 || !held) {
        MessageBox("无导出的检测数据，不需撤回。");
        return;
    }
    if (MessageBox("准备对上次导出的检测表进行撤回，请确保在上次导出后没有对检测表进行编辑，特别是插入、删行等操作。\n撤回后"
                   "不可恢复，请慎重使用，是否继续？",
                   nullptr, MB_YESNO) != IDYES)
        return;
    int kept = 0;
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
        for (const bool spotCheck : {false, true}) {
            std::vector<CJcModel::CFcJc>& added = m_lastExportRows[2 * kind + spotCheck];
            kept += WithdrawRecords(m_view.LayerRows(CJcModel::LayerKind(kind), spotCheck), added);
            added.clear();
        }
    // Marks that there is nothing left to undo, so the next opening starts with the button
    // disabled.
    std::fill(std::begin(m_lastExportCounts), std::end(m_lastExportCounts), -1);
    // It stays clickable: a second undo says there is nothing left to take back.
    findChild<QPushButton*>(QString::number(IDC_UNDO_EXPORT))->setEnabled(true);
    MessageBox(WithdrawalDoneText(kept));
}

// Empties the record arrays of every kind, with and without spot checks, after a confirmation. The
// section grid of this dialog is not touched. A later undo finds none of its remembered rows and
// says there is nothing to take back.
void CFcJcHelperDlg::OnClearAll()
{
    if (MessageBox("即将清除所有已生成的资料数据，清除后不可恢复，是否继续？", nullptr, MB_YESNO) != IDYES)
        return;
    EmptyLayerRows();
}
