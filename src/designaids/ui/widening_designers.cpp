/*
 * Two dialogs gather the figures for a widening and superelevation design and run it on the plan
 * view in g_pPmZdView, which must exist while they are in use. The road dialog holds its widening
 * rules both in m_arrWidening and in a grid: the grid is refilled from the array, and for the
 * custom class the array is first read back from the grid. Its choices cascade from grade to speed
 * to maximum superelevation. OK checks the input, builds both rule sets and runs the design,
 * stopping at the first step that returns zero. The rail dialog range-checks a few numbers and
 * runs its design directly.
 */
#include "designaids/ui/widening_designers.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/grid_rows.h"
#include "designaids/road_design_tables.h"
#include "designaids/ui/dialog_controls.h"
#include "designaids/ui/grade_lists.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A grid of three columns: the row number, then the value and the radius of a rule.
void SetUpRuleGrid(CListEx& grid, const char* valueHeading)
{
    // Headings, widths and hints are set here. The caller sets the editor types of columns 1 and 2
    // afterwards, as they differ between the two grids.
    grid.Reset();
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, -1);
    grid.InsertColumn(1, valueHeading, LVCFMT_LEFT, 75, -1);
    grid.InsertColumn(2, "控制半径≥", LVCFMT_LEFT, 75, -1);
    grid.m_arrColAttrib[1].m_strHint =
        "当大于或等于本行所输半径值但小于上行半径值时的曲线加宽值。第一行输入0";
    grid.m_arrColAttrib[2].m_strHint = "不同加宽值下的曲线半径值。从大到小输入，第一行输入不设加宽的临界"
                                       "值，即大于该值时不设置加宽，通常为250，";
}

// Type codes of the grids' columns: an edit box for numbers, or no editor.
constexpr int kNumberCell = 3;
constexpr int kNoEditor = 12;

} // namespace

CAutoJkChg::CAutoJkChg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("自动加宽超高设计");
    // The list index becomes m_nGrade and is compared with CustomGrade, so the order of these
    // items carries meaning.
    m_cbGrade = MakeIdCombo(this, IDC_GRADE,
                            {"高速公路", "一级公路", "二级公路", "三级公路", "四级公路", "自定义等级"});
    m_cbSpeed = MakeIdCombo(this, IDC_SPEED, {});
    m_cbMaxSuperelevation = MakeIdCombo(this, IDC_MAX_SUPERELEVATION, {});
    // The index becomes m_nWideningClass in the same way, and kCustomWidening has to be the
    // position of the custom item.
    m_cbWideningClass =
        MakeIdCombo(this, IDC_WIDENING_CLASS,
                    {"不加宽", "一类加宽", "二类加宽", "三类加宽", "一类半加宽", "二类半加宽", "三类半加宽",
                     "自定义加宽"});
    m_chkTwoPhase = MakeIdCheck(this, IDC_TWO_PHASE, "外侧旋转至同坡时再两侧同时旋转");
    m_chkWholeSpiral = MakeIdCheck(this, IDC_WHOLE_SPIRAL, "在缓和曲线全长内过渡");
    m_chkSCurve = MakeIdCheck(this, IDC_S_CURVE, "S型曲线公切点取平坡");
    m_chkCustomSuperelevation = MakeIdCheck(this, IDC_CUSTOM_SUPERELEVATION, "自定义超高值控制");
    // Qt emits activated when the user picks an item, not on setCurrentIndex. FillSpeedList can
    // therefore set the combos without re-entering these handlers, and has to call them itself.
    QObject::connect(m_cbGrade, &QComboBox::activated, this, [this] { OnSelchangeGrade(); });
    QObject::connect(m_cbSpeed, &QComboBox::activated, this, [this] { OnSelchangeSpeed(); });
    QObject::connect(m_cbWideningClass, &QComboBox::activated, this,
                     [this] { OnSelchangeWideningClass(); });
    QObject::connect(m_chkCustomSuperelevation, &QCheckBox::clicked, this,
                     [this] { OnClickedCustomSuperelevation(); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(ToQString("道路等级："), this), 0, 0);
    fields->addWidget(m_cbGrade, 0, 1);
    fields->addWidget(new QLabel(ToQString("设计时速："), this), 0, 2);
    fields->addWidget(m_cbSpeed, 0, 3);
    fields->addWidget(new QLabel(ToQString("最大超高："), this), 1, 0);
    fields->addWidget(m_cbMaxSuperelevation, 1, 1);
    fields->addWidget(new QLabel(ToQString("加宽类别："), this), 1, 2);
    fields->addWidget(m_cbWideningClass, 1, 3);
    m_editNoSuperelevationRadius = AddLabelledField<QLineEdit>(
        this, fields, 2, IDC_NO_SUPERELEVATION_RADIUS, "不设超高最小半径：");
    m_editFriction = new QLineEdit(this);
    m_editFriction->setObjectName(QString::number(IDC_FRICTION));
    fields->addWidget(new QLabel(ToQString("最大允许横向力系数："), this), 2, 2);
    fields->addWidget(m_editFriction, 2, 3);
    m_editRunoff = AddLabelledField<QLineEdit>(this, fields, 3, IDC_RUNOFF, "超高渐变率：1/");

    m_wndWideningGrid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                                 LVS_OWNERDATA,
                             CRect(0, 0, 220, 240), this, IDC_WIDENING_GRID);
    m_wndSuperelevationGrid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                                       LVS_OWNERDATA,
                                   CRect(0, 0, 220, 240), this, IDC_SUPERELEVATION_GRID);
    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(ToQString("加宽值控制（加宽类别为自定义时输入）"), this), 0, 0);
    grids->addWidget(m_chkCustomSuperelevation, 0, 1);
    grids->addWidget(&m_wndWideningGrid, 1, 0);
    grids->addWidget(&m_wndSuperelevationGrid, 1, 1);

    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnClickedHelp(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->insertWidget(0, m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_chkTwoPhase);
    layout->addWidget(m_chkWholeSpiral);
    layout->addWidget(m_chkSCurve);
    layout->addWidget(new QLabel(ToQString("需先进行道路板块与加宽超高设置！"), this));
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
}

void CAutoJkChg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbGrade, m_nGrade);
    // Speed and maximum superelevation are exchanged as text because their lists are refilled, and
    // an index could then point at another item.
    DDX_CBString(pDX, m_cbSpeed, m_strSpeed);
    DDX_CBIndex(pDX, m_cbWideningClass, m_nWideningClass);
    DDX_CBString(pDX, m_cbMaxSuperelevation, m_strMaxSuperelevation);
    DDX_Check(pDX, m_chkTwoPhase, m_bTwoPhase);
    DDX_Check(pDX, m_chkWholeSpiral, m_bWholeSpiral);
    DDX_Check(pDX, m_chkSCurve, m_bSCurve);
    DDX_Text(pDX, m_editNoSuperelevationRadius, m_dNoSuperelevationRadius);
    DDX_Text(pDX, m_editFriction, m_dFriction);
    DDX_Text(pDX, m_editRunoff, m_dRunoff);
    DDX_Check(pDX, m_chkCustomSuperelevation, m_bCustomSuperelevation);
}

void CAutoJkChg::SetUpToolTips()
{
    // A second call would register the tips again.
    if (m_wndToolTip.HasWindow())
        return;
    m_wndToolTip.CreateStandard(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_cbGrade, "选择道路等级，按公路路线设计规范进行加宽超高设计，其他道路请选择自定义等级"},
        {m_cbSpeed, "选择道路设计时速，单位 公里/小时"},
        {m_cbWideningClass, "选择道路加宽类别，城市道路请选择自定义加宽"},
        {m_cbMaxSuperelevation, "选择道路设计最大允许超高值"},
        {m_editFriction, "输入道路设计最大允许横向力系数，自定义等级道路需要输入。"},
        {m_editNoSuperelevationRadius, "输入道路设计不设超高时的最小平曲线半径，自定义等级道路需要输入。"},
        {m_editRunoff, "输入道路设计的超高渐变率，自定义等级道路需要输入。"},
        {m_chkTwoPhase, "通常应选用，超高不采用线性过渡时不能选用。"},
        {m_chkWholeSpiral, "加宽超高过渡段与平曲线的缓和曲线重合等长。"},
        {m_chkSCurve, "S型曲线公切点处的路面横坡按0%设计，否则按正常横坡。"},
    };
    for (const auto& [control, tip] : tips) {
        // Without tracking, Qt reports mouse moves only while a button is held, and hovering would
        // show no tip.
        control->setMouseTracking(true);
        control->installEventFilter(this);
        m_wndToolTip.AddTool(control, tip);
    }
}

// Passes mouse moves over the watched controls to the tip window. The event still goes on to the
// base class, so the controls behave as usual. The isWidgetType test is what makes the cast valid.
bool CAutoJkChg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched->isWidgetType())
        m_wndToolTip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

void CAutoJkChg::SetUpGrids()
{
    SetUpRuleGrid(m_wndWideningGrid, "加宽值");
    // The widening rows can be typed for the custom class alone; OnSelchangeWideningClass applies
    // the same choice when the class changes.
    const int type = m_nWideningClass == kCustomWidening ? kNumberCell : kNoEditor;
    m_wndWideningGrid.m_arrColAttrib[1].m_nType = type;
    m_wndWideningGrid.m_arrColAttrib[2].m_nType = type;
    m_wndWideningGrid.FitColumnWidths();

    SetUpRuleGrid(m_wndSuperelevationGrid, "超高值%");
    // The superelevation values are fixed steps, so just their radii can be edited.
    m_wndSuperelevationGrid.m_arrColAttrib[1].m_nType = kNoEditor;
    m_wndSuperelevationGrid.m_arrColAttrib[2].m_nType = kNumberCell;
    m_wndSuperelevationGrid.m_bFixedRows = TRUE;
    m_wndSuperelevationGrid.FitColumnWidths();
}

BOOL CAutoJkChg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpToolTips();
    SetUpGrids();

    // Starting radii, one per step. By the column headings, 2500 and more needs no superelevation,
    // 1410 up to 2500 takes 2 %, 960 up to 1410 takes 3 %, and so on down the rows.
    const char* const radii[SuperelevationSteps] = {"2500", "1410", "960", "710", "550",
                                                    "420", "320", "0", "", ""};
    m_wndSuperelevationGrid.SetRowCount(SuperelevationSteps);
    for (int r = 0; r < SuperelevationSteps; ++r) {
        m_wndSuperelevationGrid.SetCellText(r, 1, r == 0 ? CString("不设超高") : FormatInt(r + 1));
        CString radius = radii[r];
        // Stored custom radii replace the starting ones, and steps beyond the stored rows show 0.
        if (m_bCustomSuperelevation) {
            radius = r < m_arrSuperelevation.GetSize()
                         ? FormatDouble(m_arrSuperelevation[r].m_dRadius, -8)
                         : CString("0");
        }
        m_wndSuperelevationGrid.SetCellText(r, 2, radius);
    }

    // Has to fill the grid before FillSpeedList runs. With the custom class that call ends by
    // reading the grid back into m_arrWidening, and an empty grid would wipe the stored rules.
    BuildWideningRules();
    const CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
    const int lane = plates.m_nLeftCarriageway;
    // With no valid left carriageway the width and crossfall keep their earlier values. The left
    // side is enough here, since CheckInput insists on equal sides before a design.
    if (lane >= 0 && lane < plates.m_arrLeft.GetSize()) {
        m_dLaneWidth = plates.m_arrLeft[lane].m_dWidth;
        m_dCrossfall = plates.m_arrLeft[lane].m_dCrossfall;
    }
    // False keeps the stored widening class; the usual class of a grade is chosen when the user
    // changes the grade.
    FillSpeedList(false);
    return TRUE;
}

// Brings everything that depends on the grade up to date. The order matters: m_nGrade is set first
// because the read-only states are worked out from it, and the class combo is set before
// OnSelchangeWideningClass reads it.
void CAutoJkChg::FillSpeedList(bool setDefaultClass)
{
    m_nGrade = m_cbGrade->currentIndex();
    FillSpeeds(m_cbSpeed, m_nGrade);
    if (setDefaultClass)
        m_cbWideningClass->setCurrentIndex(m_nGrade >= 0 && m_nGrade < CustomGrade
                                               ? UsualWideningClass(m_nGrade)
                                               : kCustomWidening);
    OnClickedCustomSuperelevation();
    // Looks for the former speed in the new list. OnSelchangeSpeed then stores whatever the combo
    // shows, so m_strSpeed follows the list.
    SelectText(m_cbSpeed, m_strSpeed);
    OnSelchangeSpeed();
    OnSelchangeWideningClass();
}

void CAutoJkChg::OnSelchangeGrade()
{
    FillSpeedList(true);
}

// The superelevation list depends on both grade and speed, so it is refilled for either change.
// m_strMaxSuperelevation is not updated here; the value looked for is the one from the last data
// exchange.
void CAutoJkChg::OnSelchangeSpeed()
{
    m_strSpeed = FromQString(m_cbSpeed->currentText());
    FillMaxSuperelevationList(m_cbMaxSuperelevation, m_cbGrade->currentIndex(), ReadOwnInteger(m_strSpeed));
    SelectText(m_cbMaxSuperelevation, m_strMaxSuperelevation);
}

void CAutoJkChg::ReadWideningGrid()
{
    m_arrWidening.RemoveAll();
    // Stops one row short because the last row is the spare blank one: four grid rows give three
    // rules. The radius comes first in a rule but second in the grid, so a row showing 0.4 and 150
    // is stored as radius 150, value 0.4.
    for (int r = 0; r + 1 < m_wndWideningGrid.GetRowCount(); ++r)
        m_arrWidening.Add({CellNumber(m_wndWideningGrid, r, 2), CellNumber(m_wndWideningGrid, r, 1)});
}

void CAutoJkChg::OnSelchangeWideningClass()
{
    m_nWideningClass = m_cbWideningClass->currentIndex();
    const bool custom = m_nWideningClass == kCustomWidening;
    m_wndWideningGrid.m_arrColAttrib[1].m_nType = custom ? kNumberCell : kNoEditor;
    m_wndWideningGrid.m_arrColAttrib[2].m_nType = custom ? kNumberCell : kNoEditor;
    // Switching to the custom class starts from the rows of the class shown before.
    if (custom)
        ReadWideningGrid();
    m_wndWideningGrid.Invalidate();
    BuildWideningRules();
}

void CAutoJkChg::OnClickedCustomSuperelevation()
{
    // Standard grades take these figures from the built-in tables.
    const bool standardGrade = m_nGrade >= 0 && m_nGrade < CustomGrade;
    // The grade decides first, and a ticked custom box then overrides it. With the custom grade
    // and the box ticked, the radius and friction fields are locked while the runoff field stays
    // open for typing.
    m_editNoSuperelevationRadius->setReadOnly(standardGrade);
    m_editFriction->setReadOnly(standardGrade);
    m_editRunoff->setReadOnly(standardGrade);
    if (m_chkCustomSuperelevation->isChecked()) {
        m_editNoSuperelevationRadius->setReadOnly(true);
        m_editFriction->setReadOnly(true);
        m_wndSuperelevationGrid.setEnabled(true);
    } else {
        m_wndSuperelevationGrid.setEnabled(false);
    }
}

void CAutoJkChg::OnClickedHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HelpTopic, CString(), this);
}

int CAutoJkChg::BuildWideningRules()
{
    // The qualified name reaches the design's own step; a plain call would recurse into this
    // method without end. The grid is then rebuilt from the resulting m_arrWidening.
    CRoadWideningDesign::BuildWideningRules();
    m_wndWideningGrid.DeleteAllRows();
    for (int k = 0; k < m_arrWidening.GetSize(); ++k) {
        const int r = m_wndWideningGrid.InsertRow(k, CString());
        m_wndWideningGrid.SetCellText(r, 1, FormatDouble(m_arrWidening[k].m_dValue, -8));
        m_wndWideningGrid.SetCellText(r, 2, FormatDouble(m_arrWidening[k].m_dRadius, -8));
    }
    // Leaves a blank row for typing another rule. ReadWideningGrid relies on it being there, or it
    // would lose the last rule.
    m_wndWideningGrid.InsertRow(m_arrWidening.GetSize(), CString());
    // A constant non-zero result, so this step does not stop the chain in OnOK.
    return 1;
}

int CAutoJkChg::BuildSuperelevationRules()
{
    // Unlike the widening grid this one has no spare row, so every row is taken, again with the
    // radius before the value. The result is passed on, and zero keeps the dialog open.
    CArray<CJkChgRQj> rows;
    for (int r = 0; r < m_wndSuperelevationGrid.GetRowCount(); ++r)
        rows.Add({CellNumber(m_wndSuperelevationGrid, r, 2), CellNumber(m_wndSuperelevationGrid, r, 1)});
    return CRoadWideningDesign::BuildSuperelevationRules(rows);
}

int CAutoJkChg::DesignWidthsAndCrossfalls()
{
    return CRoadWideningDesign::DesignWidthsAndCrossfalls(*g_pPmZdView);
}

// Returns 1 when the design may run. On 0 the dialog stays open, and everything refused after the
// data exchange has been explained in a message.
int CAutoJkChg::CheckInput()
{
    if (!UpdateData(TRUE))
        return 0;
    const CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
    const int left = plates.m_nLeftCarriageway;
    const int right = plates.m_nRightCarriageway;
    // HasBothCarriageways is tested first, so the indices are not used unless it holds. A width
    // below 1e-6 counts as missing, and the two widths must match exactly: 3.75 against 3.5 is
    // refused.
    if (!HasBothCarriageways(plates) || plates.m_arrLeft[left].m_dWidth < 1e-6 ||
        plates.m_arrRight[right].m_dWidth < 1e-6 ||
        plates.m_arrLeft[left].m_dWidth != plates.m_arrRight[right].m_dWidth) {
        MessageBox(kCarriagewaysRequired);
        return 0;
    }
    const double leftCrossfall = plates.m_arrLeft[left].m_dCrossfall;
    // The crossfall must fall away from the centreline and be the same on both sides. For example
    // -2 and -2 pass, while 0 and 0, 2 and 2, or -2 and -1.5 are refused.
    if (leftCrossfall >= 0.0 || leftCrossfall != plates.m_arrRight[right].m_dCrossfall) {
        MessageBox("项目设置的道路板块中左右车道横坡度必须输入且小于0，即比中线低。\n且左右车道横坡应相等"
                   "才能进行自动的加宽超高设计。\n否则请直接输入路幅宽度与横坡数据进行计算。");
        return 0;
    }
    // One side stands for both, their equality having just been established.
    m_dCrossfall = leftCrossfall;
    m_dLaneWidth = plates.m_arrLeft[left].m_dWidth;
    // Axis settings 1 and 2 turn the section about a carriageway edge.
    m_bCentreRotation = g_pPmZdView->m_nSuperAxis == 1 || g_pPmZdView->m_nSuperAxis == 2 ? 0 : 1;

    // The remaining checks concern typed rows, which the other classes do not have.
    if (m_nWideningClass != kCustomWidening)
        return 1;
    // Edits made since the class was chosen are still in the grid alone, so they are fetched
    // before being checked.
    ReadWideningGrid();
    // Radii must fall and values must rise from row to row, starting from a value of 0. The pairs
    // 0 at 250, 0.4 at 150 and 0.6 at 100 pass.
    for (int r = 0; r < m_arrWidening.GetSize(); ++r) {
        const CJkChgRQj& rule = m_arrWidening[r];
        const CString n = FormatInt(r + 1);
        if (r == 0 && rule.m_dValue > 0.0) {
            MessageBox("加宽自定义设置中第一行加宽值必须输入0，\n以表示当大于或等于该行所输入半径时圆曲线不"
                       "设加宽。");
            return 0;
        }
        if (r == 0 && rule.m_dRadius == 0.0) {
            MessageBox("加宽自定义设置中第一行不能输入0，应输入不设加宽的临界值，\n大于或等于该半径的圆曲线"
                       "不设加宽。通常输入为250。");
            return 0;
        }
        // Equal radii are refused too: 250 followed by 250 stops here and names row 2.
        if (r > 0 && rule.m_dRadius >= m_arrWidening[r - 1].m_dRadius) {
            MessageBox("加宽自定义设置中，\n第" + n + "行分段的半径值不能大于或等于前一行半径值。\n应从大到小"
                       "输入。");
            return 0;
        }
        if (r > 0 && rule.m_dValue <= m_arrWidening[r - 1].m_dValue) {
            MessageBox("加宽自定义设置中，\n第" + n + "行分段的加宽值必须大于前一行加宽值。");
            return 0;
        }
    }
    return 1;
}

void CAutoJkChg::OnOK()
{
    // The order is needed. CheckInput moves the fields into the members and loads custom rules
    // from the grid, BuildWideningRules then clears and refills that grid, and the design comes
    // last. A zero from any step skips the rest and keeps the dialog open.
    if (CheckInput() && BuildSuperelevationRules() && BuildWideningRules() &&
        DesignWidthsAndCrossfalls())
        CDialog::OnOK();
}

// The labels spell out the formula being filled in. With coefficient 7.6, a speed of 80 and a
// radius of 800 it gives 7.6 * 80 * 80 / 800 = 60.8 mm, before the rounding step and the maximum
// come into play.
CRailJkChgDlg::CRailJkChgDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("铁轨加宽超高设计");
    auto* speedGroup = new QGroupBox(ToQString("时速"), this);
    auto* speedRow = new QHBoxLayout(speedGroup);
    m_editSpeed = new QLineEdit(speedGroup);
    m_editSpeed->setObjectName(QString::number(IDC_SPEED));
    speedRow->addWidget(new QLabel("V=", speedGroup));
    speedRow->addWidget(m_editSpeed);
    speedRow->addWidget(new QLabel("Km/h", speedGroup));

    auto* superGroup = new QGroupBox(ToQString("超高"), this);
    auto* superRows = new QGridLayout(superGroup);
    m_cbCoefficient = MakeIdCombo(superGroup, IDC_COEFFICIENT, {"7.6", "11.8"}, true);
    superRows->addWidget(new QLabel("h=", superGroup), 0, 0);
    superRows->addWidget(m_cbCoefficient, 0, 1);
    superRows->addWidget(new QLabel("*V*V/R", superGroup), 0, 2);
    m_editStep = new QLineEdit(superGroup);
    m_editStep->setObjectName(QString::number(IDC_STEP));
    superRows->addWidget(new QLabel(ToQString("进整："), superGroup), 1, 0);
    superRows->addWidget(m_editStep, 1, 1);
    superRows->addWidget(new QLabel("mm", superGroup), 1, 2);
    m_editMaxSuperelevation = new QLineEdit(superGroup);
    m_editMaxSuperelevation->setObjectName(QString::number(IDC_MAX_SUPERELEVATION));
    superRows->addWidget(new QLabel(ToQString("最大超高："), superGroup), 2, 0);
    superRows->addWidget(m_editMaxSuperelevation, 2, 1);
    superRows->addWidget(new QLabel("mm", superGroup), 2, 2);

    auto* wideningGroup = new QGroupBox(ToQString("加宽"), this);
    auto* wideningRow = new QHBoxLayout(wideningGroup);
    m_editRailOffset = new QLineEdit(wideningGroup);
    m_editRailOffset->setObjectName(QString::number(IDC_RAIL_OFFSET));
    wideningRow->addWidget(new QLabel(ToQString("未加宽钢轨顶面测量点至中线距离："), wideningGroup));
    wideningRow->addWidget(m_editRailOffset);
    wideningRow->addWidget(new QLabel(ToQString("米"), wideningGroup));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(speedGroup);
    layout->addWidget(superGroup);
    layout->addWidget(wideningGroup);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

void CRailJkChgDlg::DoDataExchange(CDataExchange* pDX)
{
    // As in MFC, each range check directly follows the transfer of its own field, so that a
    // refusal is tied to that control. Keep the pairs together when adding a field.
    DDX_Text(pDX, m_editSpeed, m_dSpeed);
    DDV_MinMaxDouble(pDX, m_dSpeed, 20.0, 1000.0);
    DDX_Text(pDX, m_cbCoefficient, m_dCoefficient);
    DDV_MinMaxDouble(pDX, m_dCoefficient, 5.0, 15.0);
    DDX_Text(pDX, m_editStep, m_nStep);
    DDV_MinMaxInt(pDX, m_nStep, 1, 10);
    DDX_Text(pDX, m_editRailOffset, m_dRailOffset);
    DDV_MinMaxDouble(pDX, m_dRailOffset, 0.5, 5.0);
    DDX_Text(pDX, m_editMaxSuperelevation, m_nMaxSuperelevation);
    DDV_MinMaxInt(pDX, m_nMaxSuperelevation, 50, 300);
}

void CRailJkChgDlg::OnOK()
{
    // The design runs on figures that have passed their ranges. If the transfer or the design
    // fails, the dialog stays open for correction.
    if (UpdateData(TRUE) && Design(*g_pPmZdView))
        EndDialog(IDOK);
}
