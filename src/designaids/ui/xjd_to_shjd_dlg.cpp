/*
 * Replaces the virtual intersection point of a switchback, a curve turning more than 180 degrees,
 * by two real points. The virtual point and its neighbours are not exchanged with any field, so
 * they must be set before the dialog opens. OnOK finds the direction of both legs, by one of two
 * methods, lets FitTurn adjust them to the design turn if asked, and lays off the new points along
 * them. The results are in the m_dJd1 and m_dJd2 members once the dialog ends with IDOK.
 */
#include "designaids/ui/xjd_to_shjd_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// One unset coordinate makes the whole point unset. The test is a threshold, so it needs no exact
// match of the marker, and (0, 0) remains a valid point.
bool IsUnsetPoint(double x, double y)
{
    return x < -1e15 || y < -1e15;
}

// The turn between two directions in (-π, π], then as the reflex turn of a switchback.
double SwitchbackTurn(double a1, double a2)
{
    // From 30° to 230° the difference is 200°, which wraps to -160° and comes out as the reflex
    // turn 200°. From 230° to 30° it is -200°, then 160°, then -200°.
    double turn = a2 - a1;
    if (turn > kPi)
        turn -= kTwoPi;
    else if (turn < -kPi)
        turn += kTwoPi;
    return turn > 0 ? turn - kTwoPi : turn + kTwoPi;
}

// In radians, about 41 seconds of arc.
constexpr double kTurnTolerance = 0.0002;

// A main point's coordinate, which the user may leave empty: it is then unset, never (0, 0).
void DDX_Coordinate(CDataExchange* pDX, QLineEdit* edit, double& value)
{
    if (pDX->m_bSaveAndValidate && edit->text().trimmed().isEmpty()) {
        // Set by hand because this path skips DDX_Text.
        pDX->m_pLastControl = edit;
        value = CXjdToShjdDlg::kUnset;
    } else if (!pDX->m_bSaveAndValidate && IsUnsetPoint(value, 0.0)) {
        // An unset value shows as an empty field instead of a huge negative number.
        pDX->m_pLastControl = edit;
        edit->clear();
    } else {
        DDX_Text(pDX, edit, value);
    }
}

} // namespace

CXjdToShjdDlg::CXjdToShjdDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("虚交点转双交点"));
    // The two buttons end up in different group boxes, where Qt would not make them exclusive by
    // themselves; the button group does.
    auto* methods = new QButtonGroup(this);
    m_rbByPosition = MakeIdRadio(this, IDC_BY_POSITION, "转换方式一", methods);
    m_rbByMainPoints = MakeIdRadio(this, IDC_BY_MAIN_POINTS, "转换方式二", methods);
    m_cbPosition = new QComboBox(this);
    m_cbPosition->setObjectName(QString::number(IDC_POSITION));
    // OnOK compares the stored index with OnFirstLeg and OnSecondLeg, so the items must keep this
    // order.
    for (const char* item : {"前后交点线的反向延长线上", "前交点与双交点中第一交点的连线上", "后交点与双交点中第二交点的连线上"})
        m_cbPosition->addItem(ToQString(item));
    m_cbExtension = new QComboBox(this);
    m_cbExtension->setObjectName(QString::number(IDC_EXTENSION));
    m_cbExtension->setEditable(true);
    // A typed distance is used without being added to the list.
    m_cbExtension->setInsertPolicy(QComboBox::NoInsert);
    m_cbExtension->addItems({"50", "100", "150", "200", "300", "500", "700", "1000"});
    m_editAx = MakeIdEdit(this, IDC_AX);
    m_editAy = MakeIdEdit(this, IDC_AY);
    m_editBx = MakeIdEdit(this, IDC_BX);
    m_editBy = MakeIdEdit(this, IDC_BY);
    m_chkCheckTurn = new QCheckBox(ToQString("校核转角。设计转角为："), this);
    m_chkCheckTurn->setObjectName(QString::number(IDC_CHECK_TURN));
    m_editDesignTurn = MakeIdEdit(this, IDC_TURN);

    auto* check = new QHBoxLayout;
    check->addWidget(m_chkCheckTurn);
    check->addWidget(m_editDesignTurn);
    check->addWidget(new QLabel(ToQString("(左转为负右转为正)"), this));
    auto* checkNote = new QLabel(ToQString("请尽量选择校核转角以提高精度。注意正负号，角度单位：度.分分秒秒。设计转角精度很低时不要选择校核。"), this);
    checkNote->setWordWrap(true);

    auto* positionGroup = new QGroupBox(this);
    auto* position = new QGridLayout(positionGroup);
    position->addWidget(m_rbByPosition, 0, 0, 1, 2);
    position->addWidget(new QLabel(ToQString("虚交点位于："), this), 1, 0);
    position->addWidget(m_cbPosition, 1, 1);
    position->addWidget(new QLabel(ToQString("延伸距离："), this), 2, 0);
    position->addWidget(m_cbExtension, 2, 1);
    auto* positionNote = new QLabel(ToQString("如该虚交点前后仍为虚交点时不要选择本转换方式。延伸距离至少要大于前后交点切线长中的最大值，如切线长最大为100，可以输入150或200。"), this);
    positionNote->setWordWrap(true);
    position->addWidget(positionNote, 3, 0, 1, 2);

    auto* pointsGroup = new QGroupBox(this);
    auto* points = new QGridLayout(pointsGroup);
    points->addWidget(m_rbByMainPoints, 0, 0, 1, 4);
    points->addWidget(new QLabel(ToQString("ZH(或ZY)点坐标X:"), this), 1, 0);
    points->addWidget(m_editAx, 1, 1);
    points->addWidget(new QLabel(ToQString("Y:"), this), 1, 2);
    points->addWidget(m_editAy, 1, 3);
    points->addWidget(new QLabel(ToQString("HZ(或YZ)点坐标X:"), this), 2, 0);
    points->addWidget(m_editBx, 2, 1);
    points->addWidget(new QLabel(ToQString("Y:"), this), 2, 2);
    points->addWidget(m_editBy, 2, 3);

    m_btnHelp = MakeIdButton(this, IDC_HELP, "帮助");
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnBnClickedHelp(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->addWidget(m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(check);
    layout->addWidget(checkNote);
    layout->addWidget(positionGroup);
    layout->addWidget(pointsGroup);
    layout->addLayout(buttons);
}

void CXjdToShjdDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, {m_rbByPosition, m_rbByMainPoints}, m_nMethod);
    DDX_Coordinate(pDX, m_editAx, m_dAx);
    DDX_Coordinate(pDX, m_editBx, m_dBx);
    DDX_Coordinate(pDX, m_editAy, m_dAy);
    DDX_Coordinate(pDX, m_editBy, m_dBy);
    DDX_CBIndex(pDX, m_cbPosition, m_nPosition);
    DDX_Check(pDX, m_chkCheckTurn, m_bCheckTurn);
    DDX_Text(pDX, m_editDesignTurn, m_dDesignTurn);
    DDX_Text(pDX, m_cbExtension, m_dExtension);
    // The range check follows directly on the exchange of its field, so that a refusal refers to
    // the extension distance.
    DDV_MinMaxDouble(pDX, m_dExtension, 10.0, 2000.0);
}

BOOL CXjdToShjdDlg::FitTurn(double& a1, double& a2) const
{
    // The design turn is typed as degrees.minutes-seconds, so 200.3000 means 200°30'00". Its sign
    // counts: a design of -200° against a computed +200° is far outside the tolerance.
    const double misfit = DmsToRadian(m_dDesignTurn) - SwitchbackTurn(a1, a2);
    if (std::fabs(misfit) > kTurnTolerance)
        return FALSE;
    // Each direction takes half of the misfit, so a2 - a1 grows by exactly the misfit and meets
    // the design turn. When the fit is refused both stay as they were, and OnOK can still report
    // the computed turn.
    a1 -= misfit / 2;
    a2 += misfit / 2;
    return TRUE;
}

void CXjdToShjdDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (IsUnsetPoint(m_dVirtualX, m_dVirtualY)) {
        MessageBox("请先输入虚交点坐标后再使用本功能");
        return;
    }
    // The whole part of the typed value is degrees, so it can be compared with 180 without
    // conversion.
    if (m_bCheckTurn && std::fabs(m_dDesignTurn) < 180) {
        MessageBox("您选择了校核转角，转角应正确输入，本功能仅用于转角大于180度的回头曲线");
        return;
    }
    if (m_nMethod == ByPosition) {
        if (IsUnsetPoint(m_dPrevX, m_dPrevY)) {
            MessageBox("您选择的是转换方式一，请先输入虚交点的前一交点坐标后再使用本功能");
            return;
        }
        if (IsUnsetPoint(m_dNextX, m_dNextY)) {
            MessageBox("您选择的是转换方式一，请先输入虚交点的后一交点坐标后再使用本功能");
            return;
        }
        // Directions along the legs towards the new points, and the previous and next points'
        // distances from the virtual point measured along them.
        double a1 = 0.0;
        double d1 = 0.0;
        if (m_nPosition == OnFirstLeg) {
            InverseAzimuth(m_dPrevX, m_dPrevY, m_dVirtualX, m_dVirtualY, &a1, &d1);
            // The virtual point lies between the previous point and the new one here, so the
            // previous point is behind it and its distance counts as negative.
            d1 = -d1;
        } else {
            InverseAzimuth(m_dVirtualX, m_dVirtualY, m_dPrevX, m_dPrevY, &a1, &d1);
        }
        double a2 = 0.0;
        double d2 = 0.0;
        if (m_nPosition == OnSecondLeg) {
            InverseAzimuth(m_dVirtualX, m_dVirtualY, m_dNextX, m_dNextY, &a2, &d2);
            d2 = -d2;
        } else {
            InverseAzimuth(m_dNextX, m_dNextY, m_dVirtualX, m_dVirtualY, &a2, &d2);
        }
        // Both new points lie this far from the virtual point, beyond the farther neighbour by at
        // least 20. With d1 = 300, d2 = 250 and an extension of 150, reach is 450: the first point
        // lies 150 past the previous one, the second 200 past the next one. With d1 = -300 and the
        // same d2 and extension, reach is 400 and the first point lies 700 from the previous one.
        const double reach = std::max(d1, d2) + std::max(20.0, m_dExtension);
        if (m_bCheckTurn && !FitTurn(a1, a2)) {
            MessageBox("您选择的是转换方式一，根据虚交点位置计算的转角为" +
                       FormatAngle(SwitchbackTurn(a1, a2), AngleStyleBlanks, 2, 1) +
                       "\n与所输入的设计转角相差过大，请检查转角、虚交点及前后交点的坐标，可结合设计图形切换虚交点位置。");
            return;
        }
        PolarPoint(m_dPrevX, m_dPrevY, a1, reach - d1, &m_dJd1X, &m_dJd1Y);
        // a2 runs in the direction of travel, towards the next point from the new one, so the new
        // point is laid off backwards, half a turn round.
        PolarPoint(m_dNextX, m_dNextY, a2 + kPi, reach - d2, &m_dJd2X, &m_dJd2Y);
    } else {
        if (IsUnsetPoint(m_dAx, m_dAy) || IsUnsetPoint(m_dBx, m_dBy)) {
            MessageBox("您选择的是转换方式二，请先输入ZH(或ZY)点与HZ(或YZ)点坐标后再使用本功能");
            return;
        }
        // Twice the distance between the two main points, but at least 30: a distance of 40 gives
        // 80, one of 10 gives 30. This method reads neither neighbour, so those may be unset.
        const double reach = std::max(30.0, 2 * PointDistance(m_dAx, m_dAy, m_dBx, m_dBy));
        double a1 = AzimuthOf(m_dVirtualX, m_dVirtualY, m_dAx, m_dAy);
        double a2 = AzimuthOf(m_dBx, m_dBy, m_dVirtualX, m_dVirtualY);
        if (m_bCheckTurn && !FitTurn(a1, a2)) {
            MessageBox("您选择的是转换方式二，根据坐标所计算的转角与所输入的设计转角不符，请检查数据。");
            return;
        }
        // The reach counts from the main points here, not from the virtual point, so each new
        // point lies beyond its main point on the same tangent.
        PolarPoint(m_dAx, m_dAy, a1, reach, &m_dJd1X, &m_dJd1Y);
        PolarPoint(m_dBx, m_dBy, a2 + kPi, reach, &m_dJd2X, &m_dJd2Y);
    }
    // Every refusal above returns before the new points are written, so they change only when the
    // dialog closes with IDOK.
    EndDialog(IDOK);
}

void CXjdToShjdDlg::OnBnClickedHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(223, CString(), this);
}
