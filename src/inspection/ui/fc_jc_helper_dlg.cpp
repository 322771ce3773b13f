#include "inspection/ui/fc_jc_helper_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/czh_sel_dlg.h"
#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "inspection/section_batches.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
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

namespace {

// Template 519 in dialog units of its 9-point font.
constexpr int kHelperTemplateWidth = 443;
constexpr int kHelperTemplateHeight = 285;

struct CHelperTip {
    int id;
    const char* text;
};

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
    CString GetCellText(int row, int col) const override { return m_grid.GetCellText(row, col); }
    void SetCellText(int row, int col, const CString& text) override { m_grid.SetCellText(row, col, text); }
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
        if (carriageway ? (kind == "车道" || kind == "轨道") : kind == "中分带")
            return plates[k].m_strName;
    }
    return CString();
}

} // namespace

CFcJcHelperDlg::CFcJcHelperDlg(CJcView& view, QWidget* parent) : CDialog(IDD, parent), m_view(view)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetWindowText("路基分层资料辅助生成(支持拉宽和最大化)");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    auto label = [&](int id, const char* text, int x, int y, int w, int h) {
        QLabel* created = units.AddLabel(text, x, y, w, h);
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
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        m_controlRects.push_back(CRect(child->x(), child->y(), child->x() + child->width(), child->y() + child->height()));
}

CFcJcHelperDlg::~CFcJcHelperDlg() = default;

QPushButton* CFcJcHelperDlg::AddButton(int id, const char* text, void (CFcJcHelperDlg::*handler)())
{
    auto* created = new QPushButton(ToQString(text), this);
    created->setObjectName(QString::number(id));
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
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int count = std::min(static_cast<int>(children.size()), static_cast<int>(m_controlRects.size()));
    for (int i = 0; i < count; ++i) {
        const CRect& r = m_controlRects[i];
        children[i]->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
    m_statistics->setText(ToQString("抽取结果："));
    if (!m_tip.HasWindow()) {
        m_tip.CreateStandard(this);
        for (const CHelperTip& tip : kHelperTips) {
            QWidget* control = findChild<QWidget*>(QString::number(tip.id));
            m_tip.AddTool(control, tip.text);
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
    }
    findChild<QPushButton*>(QString::number(IDC_UNDO_EXPORT))->setEnabled(m_lastExportCounts[0] >= 0);

    m_layerList->clear();
    const int layers = std::max(m_view.m_layerTotal, m_view.m_layerUnits.GetSize());
    for (int k = 0; k < layers; ++k) {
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
    if (m_gridText.GetLength() > 2)
        m_grid.SetTableText(m_gridText, '\n', ',');
    else
        FillAllSections();

    FillPositionChoices();
    m_positionBox->setEditText(ToQString(m_positions));

    m_initialRect = CRect(x(), y(), x() + width(), y() + height());
    // Never smaller than the template.
    if (m_initialRect.Width() > 200)
        setMinimumSize(width(), height());
    EnlargeAndCentre();
    ArrangeControls();
    return TRUE;
}

void CFcJcHelperDlg::AddColumns()
{
    struct Column {
        const char* heading;
        int width;
        int type;
        const char* hint;
    };
    const Column columns[] = {
        {"序号", 40, 8, ""},
        {"桩号", 80, 9, "桩号可以生成或输入。插入空行表示分批，不同批次将导出到不同的检测表中"},
        {"中桩填挖", 80, 12, "该断面中桩地面高程到设计高程的高差，用于分批时参考"},
        {"左最大分层", 100, 12, "该断面左侧最大分层号，用于分批时参考"},
        {"右最大分层", 100, 12, "该断面右侧最大分层号，用于分批时参考"},
        {"抽检", 60, 21, "是否抽检。点击可切换状态"},
        {"测站", 100, 11,
         "在每一批的第一行处设置测站。不选则自动确定。如需选择可使用“测站设置”自动匹配后，再进行复核和修改。"},
    };
    int col = 0;
    for (const Column& column : columns) {
        m_grid.InsertColumn(col, column.heading, LVCFMT_LEFT, column.width, -1);
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        if (col > 0) {
            attrib.m_nType = column.type;
            attrib.m_strTip = column.hint;
        }
        ++col;
    }
    for (const CJcView::CFcDm& section : m_view.m_sections)
        m_grid.m_arrColAttrib[CSectionGridCells::Station].m_arrChoices.Add(
            g_pPmZdView ? g_pPmZdView->FormatStation(section.m_section->m_Zh.station, 1, -100) : CString());
    m_grid.m_arrColAttrib[CSectionGridCells::StationSetup].AddMenuItem(ID_CHOOSE_STATION, "选择测站");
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
        const auto named = [](const CString& name) { return name.IsEmpty() ? CString() : name + ";"; };
        const bool lanes = !leftLane.IsEmpty() || !rightLane.IsEmpty();
        if (lanes)
            choices.Add("左路基;" + named(leftLane) + "中桩;" + named(rightLane) + "右路基");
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

void CFcJcHelperDlg::ArrangeControls()
{
    if (m_initialRect.Width() <= 0)
        return;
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
        if (r.top() > b.top() - 5 && r.left() > b.left()) {
            left = static_cast<int>(b.left() + (s.left - b.left()) * scale);
            w = static_cast<int>((s.right - s.left) * scale);
        } else {
            left = static_cast<int>(s.left * scale);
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
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

int CFcJcHelperDlg::IsNoSectionRow(int row)
{
    return CHelperGridCells(m_grid).IsNoSectionRow(row) ? 1 : 0;
}

void CFcJcHelperDlg::SaveGridText()
{
    UpdateData(TRUE);
    m_gridText = m_grid.GetTableText('\n', ',');
}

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

void CFcJcHelperDlg::OnExportTables()
{
    pending_entry_points::Called("CFcJcHelperDlg::OnExportTables");
}

void CFcJcHelperDlg::OnUndoLastExport()
{
    pending_entry_points::Called("CFcJcHelperDlg::OnUndoLastExport");
}

void CFcJcHelperDlg::OnClearAll()
{
    pending_entry_points::Called("CFcJcHelperDlg::OnClearAll");
}
