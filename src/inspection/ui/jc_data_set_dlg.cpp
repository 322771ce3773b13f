/*
 * Builds a settings form in code and moves its values between the widgets, the dialog's own
 * members and a records model. Load copies the model into the members, DoDataExchange pairs the
 * members with their widgets in both directions, and Store copies the members back, so the model
 * stays as it was until the caller calls Store. Widgets are looked up by control id, kept as the
 * Qt object name, and not through member pointers. A setting thus has its place in the
 * constructor, Load, DoDataExchange and Store, and the four must agree.
 */
#include "inspection/ui/jc_data_set_dlg.h"

#include "app/dialog_rows.h"
#include "inspection/jc_model.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

// Ties a control's id to the text shown while the pointer rests on it.
struct CDataSetTip {
    int id;
    const char* text;
};

// Each id must belong to a widget the constructor makes, because OnInitDialog looks it up and uses
// the result directly.
const CDataSetTip kDataSetTips[] = {
    {CJcDataSetDlg::IDC_ONE_COLUMN, "勾选则桩号与偏距合并显示在一列，否则各占一列"},
    {CJcDataSetDlg::IDC_SHOW_ANGLE_DISTANCE, "全站仪放线记录表中是否显示角度与距离"},
    {CJcDataSetDlg::IDC_SHOW_STAKEOUT_ELEVATION, "全站仪放线中除平面坐标外是否放样高程"},
    {CJcDataSetDlg::IDC_SHOW_INTERMEDIATE, "勾选则单独显示中视一列，否则中视与前视合并在一列显示"},
    {CJcDataSetDlg::IDC_CROSS_SLOPE_STYLE, "横坡检测表样式。万"},
    {CJcDataSetDlg::IDC_ROWS_ABOVE, "表格上方工程名称等所需行数"},
    {CJcDataSetDlg::IDC_ROWS_BELOW, "表格下方署名栏所需行数"},
    {CJcDataSetDlg::IDC_STAFF_MIN, "水准尺允许的最小读数。仅在生成示例数据时使用"},
    {CJcDataSetDlg::IDC_STAFF_MAX, "水准尺允许的最大读数。仅在生成示例数据时使用"},
};

} // namespace

CJcDataSetDlg::CJcDataSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("资料数据设置");
    // The object name is the id in decimal, "1400" for IDC_STAFF_MIN, and this is the key that
    // Combo, Check and OnInitDialog search for. An editable box also accepts numbers outside its
    // list; a fixed one is exchanged by item index.
    auto combo = [this](int id, bool editable, std::initializer_list<const char*> items) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::number(id));
        box->setEditable(editable);
        for (const char* item : items)
            box->addItem(ToQString(item));
        return box;
    };
    auto check = [this](int id, const char* caption) {
        auto* box = new QCheckBox(ToQString(caption), this);
        box->setObjectName(QString::number(id));
        return box;
    };
    auto label = [this](const char* text) { return new QLabel(ToQString(text), this); };

    auto* generation = new QGroupBox(ToQString("数据生成相关设置"), this);
    auto* g = new QGridLayout(generation);
    // Adding a widget to a group box's grid makes that box its parent in place of the dialog, so
    // the controls end up as grandchildren of the dialog.
    g->addWidget(label("水准尺最小读数:"), 0, 0);
    g->addWidget(combo(IDC_STAFF_MIN, true, {"0.3", "0.5"}), 0, 1);
    g->addWidget(label("最大读数:"), 0, 2);
    g->addWidget(combo(IDC_STAFF_MAX, true, {"2.5", "2.7", "2.8", "4.5", "4.7"}), 0, 3);
    g->addWidget(check(IDC_SLOPE_FROM_LEVELLING, "高程横坡表从水准记录导入高程"), 1, 0, 1, 2);
    g->addWidget(check(IDC_LINK_SPOT, "抽检数据关联自检"), 1, 2, 1, 2);
    g->addWidget(label("互差(mm)  偏位："), 2, 0);
    g->addWidget(combo(IDC_DIFF_PLAN, true, {"3", "5", "10", "15", "20"}), 2, 1);
    g->addWidget(label("高程:"), 2, 2);
    g->addWidget(combo(IDC_DIFF_ELEV, true, {"3", "5", "10"}), 2, 3);
    g->addWidget(label("宽度:"), 2, 4);
    g->addWidget(combo(IDC_DIFF_WIDTH, true, {"5", "10", "15"}), 2, 5);

    auto* tolerances = new QGroupBox(ToQString("路基分层限差(mm):    (其他限差单独输入，不在此设置）"), this);
    auto* t = new QGridLayout(tolerances);
    t->addWidget(label("平面偏位:"), 0, 0);
    t->addWidget(combo(IDC_TOL_PLAN, true, {"50", "100"}), 0, 1);
    t->addWidget(label("高程从:"), 0, 2);
    t->addWidget(combo(IDC_TOL_ELEV_LOW, true, {"-10", "-15", "-20", "-30"}), 0, 3);
    t->addWidget(label("到:"), 0, 4);
    t->addWidget(combo(IDC_TOL_ELEV_HIGH, true, {"+10", "+15", "+20"}), 0, 5);
    t->addWidget(label("水准闭合差:"), 1, 0);
    t->addWidget(combo(IDC_TOL_CLOSURE, true, {"4", "6"}), 1, 1);
    t->addWidget(label("√n"), 1, 2);
    t->addWidget(label("横坡(%):"), 1, 3);
    t->addWidget(combo(IDC_TOL_CROSS_SLOPE, true, {"0.3", "0.5"}), 1, 4);
    t->addWidget(label("超填从:"), 2, 0);
    t->addWidget(combo(IDC_OVERFILL_LOW, true, {"0", "200", "300", "500"}), 2, 1);
    t->addWidget(label("到:"), 2, 2);
    t->addWidget(combo(IDC_OVERFILL_HIGH, true, {"0", "50", "250", "350", "400", "550", "600"}), 2, 3);

    auto* layouts = new QGroupBox(ToQString("表格样式相关设置"), this);
    auto* s = new QGridLayout(layouts);
    // Laid out two to a row in this order: entry 0 goes to row 0, column 0, and entry 5 to row 2,
    // column 1. The eight entries fill rows 0 to 3, so the style box below starts at row 4; a
    // ninth entry would land on its label.
    const std::pair<int, const char*> checks[] = {
        {IDC_SHOW_ANGLE_DISTANCE, "全站仪放线显示角度距离"}, {IDC_SHOW_STAKEOUT_ELEVATION, "全站仪放线显示高程"},
        {IDC_SHOW_DISPLACEMENT, "全站仪放线显示偏位"},       {IDC_SHOW_ALL_POINTS, "全站仪放线显示所有点位"},
        {IDC_SHOW_SERIAL, "放线、平面偏位显示序号"},         {IDC_ONE_COLUMN, "合并桩号与偏距为一列"},
        {IDC_SHOW_INTERMEDIATE, "水准仪读数显示中视"},       {IDC_SHOW_TURNING_ELEVATION, "水准转点显示高程"},
    };
    int k = 0;
    for (const auto& [id, caption] : checks) {
        s->addWidget(check(id, caption), k / 2, k % 2);
        ++k;
    }
    s->addWidget(label("横坡表样式："), 4, 0);
    // The setting is the index of the item, not its text: 1 means "每横坡一行". Reordering the items or
    // inserting one before the end changes the meaning of values the model already holds.
    s->addWidget(combo(IDC_CROSS_SLOPE_STYLE, false,
                       {"每点一行", "每横坡一行", "每断面一行", "左中右横向", "左中右竖向(仅导出)"}),
                 4, 1);
    s->addWidget(label("表格上方显示:"), 5, 0);
    // Here the index is the row count itself, "2行" standing at index 2, so the list has to start
    // at zero and rise by one.
    s->addWidget(combo(IDC_ROWS_ABOVE, false, {"0行", "1行", "2行", "3行"}), 5, 1);
    s->addWidget(label("表格下方显示:"), 6, 0);
    s->addWidget(combo(IDC_ROWS_BELOW, false, {"0行", "1行"}), 6, 1);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(generation);
    layout->addWidget(tolerances);
    layout->addWidget(layouts);
    layout->addWidget(label("注：桩号是否去除小数末尾的0可在项目设置中统一设置"));
    layout->addLayout(MakeOkCancelRow(this, ok, cancel));
}

// findChild searches all descendants, which is needed since the boxes sit inside the groups. The
// result is null when no combo box carries the id, also when a check box does.
QComboBox* CJcDataSetDlg::Combo(int id) const
{
    return findChild<QComboBox*>(QString::number(id));
}

QCheckBox* CJcDataSetDlg::Check(int id) const
{
    return findChild<QCheckBox*>(QString::number(id));
}

// Replaces every default the members start with, so it has to run before the dialog is shown.
void CJcDataSetDlg::Load(const CJcModel& records, int rowsAbove, int rowsBelow)
{
    m_rowsAbove = rowsAbove;
    m_rowsBelow = rowsBelow;
    m_oneColumn = records.m_showStationOffsetOneColumn;
    m_showAngleDistance = records.m_showAngleDistance;
    m_showStakeoutElevation = records.m_showStakeoutElevation;
    m_showIntermediate = records.m_showIntermediateSight;
    m_staffMin = records.m_staffMinReading;
    m_staffMax = records.m_staffMaxReading;
    m_diffPlan = records.m_diffPlan;
    m_diffElev = records.m_diffElev;
    m_diffWidth = records.m_diffWidth;
    m_linkSpot = records.m_linkSpotToSelf;
    m_slopeFromLevelling = records.m_slopeElevFromLevelling;
    m_tolPlan = records.m_tolPlan;
    m_tolCrossSlope = records.m_tolCrossSlope;
    m_tolElevLow = records.m_tolElevLow;
    m_tolElevHigh = records.m_tolElevHigh;
    m_tolClosure = records.m_tolClosure;
    // The over-fill bounds are the only values whose unit changes on the way: the form and its
    // range checks work in millimetres, and Store converts back with the same constant.
    m_overfillLow = InFieldUnit(records.m_tolOverfillLow, kMillimetresOfMetres);
    m_overfillHigh = InFieldUnit(records.m_tolOverfillHigh, kMillimetresOfMetres);
    m_showTurningElevation = records.m_showTurningPointElevation;
    m_showDisplacement = records.m_showDisplacement;
    m_crossSlopeStyle = records.m_crossSlopeStyle;
    m_showSerial = records.m_showSerialNumbers;
    m_showAllPoints = records.m_showAllPoints;
}

// The mirror of Load, meant for an accepted dialog. The row counts return through references
// because they are passed apart from the model.
void CJcDataSetDlg::Store(CJcModel& records, int& rowsAbove, int& rowsBelow) const
{
    rowsAbove = m_rowsAbove;
    rowsBelow = m_rowsBelow;
    records.m_showStationOffsetOneColumn = m_oneColumn;
    records.m_showAngleDistance = m_showAngleDistance;
    records.m_showStakeoutElevation = m_showStakeoutElevation;
    records.m_showIntermediateSight = m_showIntermediate;
    records.m_staffMinReading = m_staffMin;
    records.m_staffMaxReading = m_staffMax;
    records.m_diffPlan = m_diffPlan;
    records.m_diffElev = m_diffElev;
    records.m_diffWidth = m_diffWidth;
    records.m_linkSpotToSelf = m_linkSpot;
    records.m_slopeElevFromLevelling = m_slopeFromLevelling;
    records.m_tolPlan = m_tolPlan;
    records.m_tolCrossSlope = m_tolCrossSlope;
    records.m_tolElevLow = m_tolElevLow;
    records.m_tolElevHigh = m_tolElevHigh;
    records.m_tolClosure = m_tolClosure;
    FromFieldUnit(m_overfillLow, kMillimetresOfMetres, records.m_tolOverfillLow);
    FromFieldUnit(m_overfillHigh, kMillimetresOfMetres, records.m_tolOverfillHigh);
    records.m_showTurningPointElevation = m_showTurningElevation;
    records.m_showDisplacement = m_showDisplacement;
    records.m_crossSlopeStyle = m_crossSlopeStyle;
    records.m_showSerialNumbers = m_showSerial;
    records.m_showAllPoints = m_showAllPoints;
}

BOOL CJcDataSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tip.CreateStandard(this);
    for (const CDataSetTip& tip : kDataSetTips) {
        QWidget* control = findChild<QWidget*>(QString::number(tip.id));
        m_tip.AddTool(control, tip.text);
        // Without tracking, Qt reports mouse moves only while a button is held, and eventFilter
        // would hear of a hovering pointer only when it enters the control.
        control->setMouseTracking(true);
        // Lets the dialog see the control's events before the control does.
        control->installEventFilter(this);
    }
    return TRUE;
}

// Passes pointer events on to the tip control and leaves the verdict to the base class, so they
// are not swallowed here. The cast relies on the filter being installed on widgets, as
// OnInitDialog does.
bool CJcDataSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

// Serves both directions: UpdateData(FALSE) fills the widgets from the members, UpdateData(TRUE)
// reads them back. As in MFC, a failing field ends the exchange, so members above it may already
// hold new values while those below keep the old ones.
void CJcDataSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, Combo(IDC_ROWS_ABOVE), m_rowsAbove);
    DDX_CBIndex(pDX, Combo(IDC_ROWS_BELOW), m_rowsBelow);
    DDX_Check(pDX, Check(IDC_ONE_COLUMN), m_oneColumn);
    DDX_Check(pDX, Check(IDC_SHOW_ANGLE_DISTANCE), m_showAngleDistance);
    DDX_Check(pDX, Check(IDC_SHOW_STAKEOUT_ELEVATION), m_showStakeoutElevation);
    DDX_Check(pDX, Check(IDC_SHOW_INTERMEDIATE), m_showIntermediate);
    DDX_Text(pDX, Combo(IDC_STAFF_MIN), m_staffMin);
    // A range check directly follows its own field, since it tests the member just read and MFC
    // returns the focus to the control exchanged last. Here 0.3 passes and 0.9 is refused.
    DDV_MinMaxDouble(pDX, m_staffMin, 0.1, 0.8);
    DDX_Text(pDX, Combo(IDC_STAFF_MAX), m_staffMax);
    // This range begins above the end of the one for the smallest reading, 2.0 against 0.8, so
    // accepted readings are in rising order without a comparison in OnOK.
    DDV_MinMaxDouble(pDX, m_staffMax, 2.0, 10.0);
    DDX_Text(pDX, Combo(IDC_DIFF_PLAN), m_diffPlan);
    DDX_Text(pDX, Combo(IDC_DIFF_ELEV), m_diffElev);
    DDX_Text(pDX, Combo(IDC_DIFF_WIDTH), m_diffWidth);
    DDX_Check(pDX, Check(IDC_LINK_SPOT), m_linkSpot);
    DDX_Check(pDX, Check(IDC_SLOPE_FROM_LEVELLING), m_slopeFromLevelling);
    DDX_Text(pDX, Combo(IDC_TOL_PLAN), m_tolPlan);
    DDX_Text(pDX, Combo(IDC_TOL_CROSS_SLOPE), m_tolCrossSlope);
    DDX_Text(pDX, Combo(IDC_TOL_ELEV_LOW), m_tolElevLow);
    DDX_Text(pDX, Combo(IDC_TOL_ELEV_HIGH), m_tolElevHigh);
    DDX_Text(pDX, Combo(IDC_TOL_CLOSURE), m_tolClosure);
    // The form shows this number in front of √n, so it is a factor and not a finished limit: 6
    // with n = 4 stands for 12.
    DDV_MinMaxDouble(pDX, m_tolClosure, 0.1, 20.0);
    DDX_Text(pDX, Combo(IDC_OVERFILL_LOW), m_overfillLow);
    DDV_MinMaxDouble(pDX, m_overfillLow, 0.0, 10000.0);
    DDX_Text(pDX, Combo(IDC_OVERFILL_HIGH), m_overfillHigh);
    DDV_MinMaxDouble(pDX, m_overfillHigh, 0.0, 10000.0);
    DDX_Check(pDX, Check(IDC_SHOW_TURNING_ELEVATION), m_showTurningElevation);
    DDX_Check(pDX, Check(IDC_SHOW_DISPLACEMENT), m_showDisplacement);
    DDX_CBIndex(pDX, Combo(IDC_CROSS_SLOPE_STYLE), m_crossSlopeStyle);
    DDX_Check(pDX, Check(IDC_SHOW_SERIAL), m_showSerial);
    DDX_Check(pDX, Check(IDC_SHOW_ALL_POINTS), m_showAllPoints);
}

// The fields are read first because the elevation bounds are compared on the members, not on the
// widget texts. Each refusal returns before EndDialog and so leaves the dialog open.
void CJcDataSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Equal bounds are refused too: -15 to 10 passes, 10 to 10 does not. The members already hold
    // the refused values at this point, but the model does not, as Store has not run.
    if (m_tolElevLow >= m_tolElevHigh) {
        MessageBox("路基分层高程限差设置应从小到大，不可相同或从大到小。");
        return;
    }
    // Closes directly instead of through the base class, whose MFC counterpart would exchange the
    // data a second time.
    EndDialog(IDOK);
}
