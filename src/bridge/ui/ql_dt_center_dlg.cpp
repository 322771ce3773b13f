/*
 * Edits the cell that holds a pier's centre offset and the directions of its two axes as six
 * fields joined by semicolons. OnInitDialog splits the cell into members and controls, and OnOK
 * joins them again into m_strCenter. The values can also be taken from a drawing: PickFromCad
 * turns three picked points into station, offset and angles in the modes chosen beforehand, shows
 * them, and OnOK then closes the dialog. The mode handlers only keep labels and the angle box in
 * step with the lists.
 */
#include "bridge/ui/ql_dt_center_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "bridge/ui/template_from_cad.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include <cmath>

namespace {

// These words are both list entries and stored fields: cells are read back by them, and
// DescribeCenterAxis compares with the same text, so a changed word would no longer match saved
// cells.
constexpr const char* kObliqueOffset = "斜向偏移";
constexpr const char* kPerpendicularOffset = "垂直偏移";
constexpr const char* kAngleToNeighbour = "夹角";
constexpr const char* kAzimuthMode = "方位角";
constexpr const char* kParallelToRoute = "平行中线";
constexpr const char* kRightAngle = "90";
// The sketch is drawn at this size, centred across its placeholder.
constexpr int kPictureWidth = 350;
constexpr int kPictureHeight = 230;

struct CentreTip {
    int id;
    const char* text;
};

// Each id must belong to a control made in the constructor, because OnInitDialog looks it up and
// uses the result directly.
const CentreTip kCentreTips[] = {
    {CQlDtCenterDlg::IDC_OFFSET_MODE, "墩台中心的偏移方式"},
    {CQlDtCenterDlg::IDC_OFFSET,
     "墩台中心偏离线路中线的值。从中线沿墩台横轴方向偏移为斜向偏移，按垂直线路方向偏移为垂直偏移。在中线上则为0，左负右正。"},
    {CQlDtCenterDlg::IDC_TRANS_MODE, "墩台横轴的定向方式"},
    {CQlDtCenterDlg::IDC_TRANS_ANGLE, "墩台横轴的角度。方式选择夹角，则该角度为与线路的夹角，选择方位角，则该角度为方位角"},
    {CQlDtCenterDlg::IDC_LONG_MODE, "墩台纵轴的定向方式"},
    {CQlDtCenterDlg::IDC_LONG_ANGLE,
     "墩台纵轴的角度。方式选择夹角，则该角度为与横轴之间的夹角，选择方位角，则该角度为方位角，其他该值无效。"},
};

// An axis mode missing or naming the right angle to its neighbour, as older texts wrote it.
bool IsRightAngleMode(const CString& mode)
{
    return mode.IsEmpty() || mode.Find("垂直") >= 0;
}

// The text shown in an angle combo: its first entry that begins with it, else the text itself.
void ExchangeAngle(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, combo, value);
        return;
    }
    // A stored "90" selects the entry, while "85" matches none and goes into the edit field. An
    // empty value matches the first entry, so a missing angle shows as 90.
    const int index = combo->findText(ToQString(value), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(ToQString(value));
}

CString FormatAxisAngle(double angle)
{
    return FormatAngle(NormalizedAngle(angle), AngleStyleCompact, 0, 0).Trim();
}

} // namespace

CQlDtCenterDlg::CQlDtCenterDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("墩台中心位置与轴线方向");
    const CDialogUnits units(this);
    const auto dropList = [&](int id, std::initializer_list<const char*> items, int x, int y, int w) {
        QComboBox* combo = units.AddCombo(id, false, x, y, w, 13);
        for (const char* item : items)
            combo->addItem(ToQString(item));
        return combo;
    };
    const auto angleCombo = [&](int id, int y) {
        QComboBox* combo = units.AddCombo(id, true, 246, y, 64, 13);
        combo->addItem(ToQString(kRightAngle));
        return combo;
    };
    const auto label = [&](int id, const char* text, int x, int y, int w) {
        QLabel* control = units.AddLabel(text, x, y, w, 14);
        control->setObjectName(QString::number(id));
        return control;
    };
    units.AddLabel("中心偏移方式:", 7, 7, 64, 14);
    // The order of the entries matters: the handlers go by index, with 0 for the oblique offset
    // here and for the included angle in both axis lists.
    m_cbOffsetMode = dropList(IDC_OFFSET_MODE, {kObliqueOffset, kPerpendicularOffset}, 74, 7, 88);
    m_stOffsetLabel = label(IDC_OFFSET_LABEL, "墩中心偏距:", 179, 7, 62);
    m_edOffset = new QLineEdit(this);
    m_edOffset->setObjectName(QString::number(IDC_OFFSET));
    units.Place(m_edOffset, 246, 7, 64, 12);
    units.AddLabel("横轴定向方式:", 7, 28, 58, 12);
    m_cbTransMode = dropList(IDC_TRANS_MODE, {kAngleToNeighbour, kAzimuthMode}, 73, 28, 89);
    m_stTransLabel = label(IDC_TRANS_LABEL, "横轴角度:", 177, 26, 62);
    m_cbTransAngle = angleCombo(IDC_TRANS_ANGLE, 28);
    units.AddLabel("纵轴定向方式:", 7, 50, 58, 12);
    // The parallel mode must stay at index 1, which OnSelChangeLongMode uses to disable the angle
    // box.
    m_cbLongMode = dropList(IDC_LONG_MODE, {kAngleToNeighbour, kParallelToRoute, kAzimuthMode}, 73, 50, 89);
    m_stLongLabel = label(IDC_LONG_LABEL, "纵轴角度:", 177, 48, 63);
    m_cbLongAngle = angleCombo(IDC_LONG_ANGLE, 50);
    m_stPicture = label(IDC_PICTURE, "", 7, 74, 303);
    units.Place(m_stPicture, 7, 74, 303, 128);
    // The label only reserves a rectangle; paintEvent draws the sketch there, on the dialog
    // itself.
    m_stPicture->hide();
    units.AddLabel("提示：如从CAD导入，请设置中心偏移方式、纵横轴定向方式3项后，点“从CAD导入”。", 7, 233, 303, 8);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 37, 250, 57, 14);
    QPushButton* pick = units.AddButton(IDC_PICK_FROM_CAD, "从CAD导入", 111, 250, 57, 14);
    QPushButton* ok = units.AddButton(IDOK, "确定", 185, 250, 57, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 253, 250, 57, 14);
    units.ResizeDialog(317, 271);

    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(pick, &QPushButton::clicked, this, [this] { OnPickFromCad(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // Qt sends activated only for a choice by the user, so code that sets these lists must call
    // the handlers itself, as OnInitDialog does.
    connect(m_cbOffsetMode, &QComboBox::activated, this, [this] { OnSelChangeOffsetMode(); });
    connect(m_cbTransMode, &QComboBox::activated, this, [this] { OnSelChangeTransMode(); });
    connect(m_cbLongMode, &QComboBox::activated, this, [this] { OnSelChangeLongMode(); });
}

void CQlDtCenterDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBSelectedString(pDX, m_cbOffsetMode, m_strOffsetMode);
    DDX_Text(pDX, m_edOffset, m_dOffset);
    DDX_CBSelectedString(pDX, m_cbTransMode, m_strTransMode);
    ExchangeAngle(pDX, m_cbTransAngle, m_strTransAngle);
    DDX_CBSelectedString(pDX, m_cbLongMode, m_strLongMode);
    ExchangeAngle(pDX, m_cbLongAngle, m_strLongAngle);
}

BOOL CQlDtCenterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tip.CreateStandard(this);
    for (const CentreTip& tip : kCentreTips) {
        QWidget* control = findChild<QWidget*>(QString::number(tip.id));
        m_tip.AddTool(control, tip.text);
        // Without tracking, Qt sends move events only while a mouse button is down, and the tips
        // would miss plain hovering.
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

    CStringArray items;
    SplitString(m_strCenter, items, ';');
    // Short or empty cells are padded to six fields so the indexes below exist. A cell holding
    // only a mode and an offset thus gets both axes at an included angle of 90.
    items.SetSize(6);
    // Any text without 垂直, an empty one included, counts as an oblique offset.
    m_strOffsetMode = items[0].Find("垂直") >= 0 ? kPerpendicularOffset : kObliqueOffset;
    // The offset's text is kept beside its number because OnOK passes both to NumberTextKept when
    // it writes the field.
    m_strOffsetTaken = items[1];
    // The axes are shown as they stand; an offset a file kept that does not read whole is named,
    // and the cell is typed anew.
    const CInputColumn& offset = bridge_columns::kCentreFields[1];
    if (const CString fault = KeptTextFault(offset, m_strOffsetTaken); !fault.IsEmpty()) {
        AfxMessageBox(fault);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_dOffset = TakenNumber(offset, m_strOffsetTaken);
    m_strTransMode = items[2];
    m_strTransAngle = items[3];
    // A right-angle mode is rewritten as an included angle of 90, since the lists have no entry
    // for it; an angle stored beside it is replaced.
    if (IsRightAngleMode(m_strTransMode)) {
        m_strTransMode = kAngleToNeighbour;
        m_strTransAngle = kRightAngle;
    }
    m_strLongMode = items[4];
    m_strLongAngle = items[5];
    if (IsRightAngleMode(m_strLongMode)) {
        m_strLongMode = kAngleToNeighbour;
        m_strLongAngle = kRightAngle;
    }
    UpdateData(FALSE);
    // Filling the controls does not trigger the handlers, so they are called here to set the
    // labels and the state of the longitudinal angle box.
    OnSelChangeOffsetMode();
    OnSelChangeLongMode();
    OnSelChangeTransMode();
    return TRUE;
}

void CQlDtCenterDlg::OnSelChangeOffsetMode()
{
    m_stOffsetLabel->setText(ToQString(m_cbOffsetMode->currentIndex() <= 0 ? "墩中心斜向偏距:" : "墩中心垂直偏距:"));
}

void CQlDtCenterDlg::OnSelChangeTransMode()
{
    m_stTransLabel->setText(ToQString(m_cbTransMode->currentIndex() <= 0 ? "横轴与线路夹角:" : "横轴方位角:"));
}

void CQlDtCenterDlg::OnSelChangeLongMode()
{
    const int index = m_cbLongMode->currentIndex();
    // A parallel axis takes its direction from the route, so its angle cannot be edited and the
    // label keeps its last text.
    m_cbLongAngle->setEnabled(index != 1);
    if (index == 0)
        m_stLongLabel->setText(ToQString("纵轴与横轴夹角:"));
    else if (index != 1)
        m_stLongLabel->setText(ToQString("纵轴方位角:"));
}

void CQlDtCenterDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // An axis list without a selection gives an empty mode; both fields are then filled, so the
    // cell never holds an angle without its mode.
    if (m_strTransMode.IsEmpty()) {
        m_strTransMode = kAngleToNeighbour;
        m_strTransAngle = kRightAngle;
    }
    if (m_strLongMode.IsEmpty()) {
        m_strLongMode = kAngleToNeighbour;
        m_strLongAngle = kRightAngle;
    }
    // A longitudinal axis parallel to the route has no value of its own.
    const CString longValue = m_strLongMode == kParallelToRoute ? CString() : m_strLongAngle;
    // The order is offset mode, offset, transverse mode, transverse angle, longitudinal mode,
    // longitudinal angle, the one OnInitDialog and DescribeCenterAxis read. An empty last field
    // still keeps its semicolon.
    CString text = m_strOffsetMode + ";" + NumberTextKept(m_strOffsetTaken, m_dOffset, -4) + ";" + m_strTransMode + ";" + m_strTransAngle +
                   ";" + m_strLongMode + ";" + longValue;
    text.Remove(',');
    // Full-width signs, easily typed with a Chinese input method, become the ASCII minus and
    // decimal point.
    text.Replace("－", "-");
    text.Replace("。", ".");
    text.Replace('k', 'K');
    m_strCenter = text;
    EndDialog(IDOK);
}

void CQlDtCenterDlg::OnPickFromCad()
{
    // An offset that is not a number would leave the modes read after it as they were.
    if (!UpdateData(TRUE))
        return;
    // Results of an earlier pick are cleared first, so a pick that stops early does not leave an
    // old station or template name behind.
    m_strTemplateName.Empty();
    m_strStation.Empty();
    CPmZdView* line = g_pPmZdView;
    // Station and route azimuth come from the computed plan, so it must be ready before the user
    // is sent to the drawing.
    if (!line || (!line->m_bPlanDone && !line->ComputePlan())) {
        MessageBox("平面设计线数据计算失败");
        return;
    }
    if (line->GetPlanElementCount() == 0) {
        MessageBox("请先输入平面设计线数据");
        return;
    }
    CCadLink link;
    RunCadCommand(link, [&] {
        CString error;
        link.Connect(error);
        link.ActivateApp();
        // A completed pick is accepted at once through OnOK; a stopped one leaves the dialog open.
        if (PickFromCad(link))
            OnOK();
    });
}

void CQlDtCenterDlg::StopPick(CCadLink& link, const char* message)
{
    // Minimised first, so the drawing window does not cover the message.
    link.MinimizeApp();
    MessageBox(message);
}

// Needs the route's plan computed and the modes already read from the controls. When a check stops
// the pick, m_dOffset may already have changed, but the controls have not, and the next
// UpdateData(TRUE) restores it from them.
bool CQlDtCenterDlg::PickFromCad(CCadLink& link)
{
    CPmZdView& line = *g_pPmZdView;
    // Drawing points enter the survey frame swapped: X is the drawing's y.
    double cx = 0.0, cy = 0.0, z = 0.0;
    if (!link.GetPoint(cy, cx, z, "请拾取墩台纵横轴线的交点：")) {
        StopPick(link, "未拾取到墩台纵横轴线的交点。");
        return false;
    }
    double px = 0.0, py = 0.0;
    if (!link.GetPoint(py, px, z, "请拾取墩台横轴线右侧端点：")) {
        StopPick(link, "未拾取到墩台横轴线右侧端点。");
        return false;
    }
    double transverse = AzimuthOf(cx, cy, px, py);
    if (!link.GetPoint(py, px, z, "请拾取墩台纵轴线大里程方向的端点：")) {
        StopPick(link, "未拾取到墩台纵轴线大里程方向的端点。");
        return false;
    }
    double longitudinal = AzimuthOf(cx, cy, px, py);

    double station = 0.0;
    double routeAzimuth = 0.0;
    // A perpendicular offset is measured from the foot of the centre on the route. An oblique one
    // runs along the transverse axis, so there the station is where that axis crosses the route.
    if (m_strOffsetMode == kPerpendicularOffset) {
        if (!line.PointToStationOffset(cx, cy, &station, &m_dOffset)) {
            StopPick(link, "墩台中心无法找到其对应的中线桩号，请检查平面设计线数据。");
            return false;
        }
        CZh foot;
        foot.station = station;
        line.EvaluatePlan(foot, true);
        routeAzimuth = foot.azimuth;
    } else {
        double rx = 0.0, ry = 0.0;
        if (!line.IntersectLineWithRoute(cx, cy, transverse, &station, &rx, &ry, &routeAzimuth)) {
            StopPick(link, "横轴线与线路无交点。");
            return false;
        }
        double azimuth = 0.0, distance = 0.0;
        InverseAzimuth(rx, ry, cx, cy, &azimuth, &distance);
        // Cuts to four decimals: 12.34567 becomes 12.3456. The small addend keeps 2.5 from
        // becoming 2.4999 when its product lands just below 25000.
        const double offset = std::trunc(distance * 10000 + 0.00005) / 10000;
        // The offset is positive when the direction from the route to the centre lies within 90
        // degrees of the route's right-hand side. With a route azimuth of 0, a centre at azimuth
        // 80 is 10 degrees from the right and positive; one at 260 is 170 degrees away and
        // negative.
        const bool right = std::fabs(AngleDifference(NormalizedAngle(routeAzimuth + kHalfPi), azimuth, 0)) < kHalfPi;
        m_dOffset = right ? offset : -offset;
    }

    // Both axes are turned to point right of the route and towards increasing station.
    double toTransverse = AngleDifference(routeAzimuth, transverse, 1);
    // If the left end was picked, the angle exceeds 180 degrees: 270 becomes 90, and the azimuth
    // turns by half a circle with it.
    if (toTransverse > kPi) {
        toTransverse -= kPi;
        transverse = NormalizedAngle(transverse - kPi);
    }
    // Near 0 or 180 degrees the axis almost follows the route, and the crossing point would be
    // poorly defined.
    if (toTransverse < kLeastPierAxisAngle || toTransverse > kMostPierAxisAngle) {
        StopPick(link, "横轴线与线路夹角不可过小或过大。");
        return false;
    }
    // Measured from the longitudinal to the transverse axis, so the transverse one must already be
    // turned. With that at azimuth 90, a longitudinal end picked backwards at 180 gives 270; it is
    // reduced to 90 and the axis turned to azimuth 0.
    double toLongitudinal = AngleDifference(longitudinal, transverse, 1);
    if (toLongitudinal > kPi) {
        toLongitudinal -= kPi;
        longitudinal = NormalizedAngle(longitudinal - kPi);
    }
    if (toLongitudinal < kLeastPierAxisAngle || toLongitudinal > kMostPierAxisAngle) {
        StopPick(link, "纵轴线与横轴线夹角不可过小或过大。");
        return false;
    }

    m_strStation = line.FormatStation(station, 0, -100);
    m_strTransAngle = FormatAxisAngle(m_strTransMode == kAzimuthMode ? transverse
                                                                      : AngleDifference(routeAzimuth, transverse, 0));
    // In the parallel mode the route's azimuth is only shown, since OnOK stores an empty field for
    // it.
    m_strLongAngle = FormatAxisAngle(m_strLongMode == kAzimuthMode       ? longitudinal
                                     : m_strLongMode == kParallelToRoute ? routeAzimuth
                                                                         : AngleDifference(longitudinal, transverse, 0));
    // OnOK begins by reading the controls, so without this the old entries would overwrite the
    // picked values.
    UpdateData(FALSE);

    if (!m_bVarSection && g_pBridge) {
        CDispatchList selected;
        link.SelectEntities(selected, "是否继续导入桥梁结构？导入请拾取各桥梁结构，不导入则按ESC键退出：", 0);
        link.MinimizeApp();
        // The name is read from the last template row, which relies on the import leaving its rows
        // at the end of the table. An empty selection leaves the name empty, and the pick still
        // succeeds.
        if (!selected.IsEmpty() && ImportTemplateFromCad(*g_pBridge, cx, cy, transverse, longitudinal, selected, link))
            m_strTemplateName = g_pBridge->m_aJgMb[g_pBridge->m_aJgMb.GetSize() - 1].m_strMbName;
    }
    link.MinimizeApp();
    return true;
}

void CQlDtCenterDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, m_bVarSection == 1 ? "BJMQLJG" : "QLDT", this);
}

bool CQlDtCenterDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on afterwards, so the control still reacts to it. The cast relies on the
    // filter being installed on widgets, as OnInitDialog does.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return CDialog::eventFilter(watched, event);
}

void CQlDtCenterDlg::paintEvent(QPaintEvent* event)
{
    // The base class paints first so that the sketch lies on top of the background.
    CDialog::paintEvent(event);
    const QRect place = m_stPicture->geometry();
    QPainter painter(this);
    QSvgRenderer sketch(QStringLiteral(":/icons/pier_centre_sketch.svg"));
    sketch.render(&painter, QRectF((place.width() - kPictureWidth) / 2, place.top(), kPictureWidth, kPictureHeight));
}
