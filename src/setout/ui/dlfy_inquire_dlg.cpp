/*
 * Answers two opposite questions on the curve held by the model, and collects the answers in one
 * growing text. The direction radios and the skew box decide which inputs are enabled, and Compute
 * first reads all controls into the members, then asks StationAnswer or PointAnswer for the lines.
 * Both build into a local text, so a failed query leaves the earlier answers as they were. Number
 * formats come from the model's stake table, and the model is held by reference, so it must
 * outlive the dialog.
 */
#include "setout/ui/dlfy_inquire_dlg.h"

#include "alignment/station_text.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/result_table.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "setout/dlfy_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr const char* kRule = "--------------------------------------";

CString PointText(const char* label, double x, double y, int decimals)
{
    // The precision of %.*f is an int argument standing before its value, so decimals has to
    // precede both x and y.
    CString text;
    text.Format("%sX=%.*f  Y=%.*f\r\n", label, decimals, x, decimals, y);
    return text;
}

} // namespace

// Creates the controls with their ids as object names and lays them out. The input states are not
// set here but in OnInitDialog, through UpdateControls.
CDlFyInquireDlg::CDlFyInquireDlg(CDlFyModel& model) : CDialog(IDD), m_model(model)
{
    setWindowTitle(ToQString("查询"));
    auto* directions = new QButtonGroup(this);
    m_radioByStation = MakeIdRadio(this, IDC_BY_STATION, "根据桩号查询坐标", directions);
    m_radioByPoint = MakeIdRadio(this, IDC_BY_POINT, "根据坐标查询桩号", directions);
    m_editStation = MakeIdEdit(this, IDC_STATION);
    m_chkSkew = new QCheckBox(ToQString("计算（斜）支距"), this);
    m_chkSkew->setObjectName(QString::number(IDC_SKEW));
    m_editSkewAngle = MakeIdEdit(this, IDC_SKEW_ANGLE);
    m_editSkewDistance = MakeIdEdit(this, IDC_SKEW_DISTANCE);
    m_editX = MakeIdEdit(this, IDC_X);
    m_editY = MakeIdEdit(this, IDC_Y);
    m_editResult = new QPlainTextEdit(this);
    m_editResult->setObjectName(QString::number(IDC_RESULT));
    m_editResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_btnCompute = MakeIdButton(this, IDC_COMPUTE, "计算");
    m_btnCompute->setDefault(true);
    m_btnClear = MakeIdButton(this, IDC_CLEAR, "清空");
    m_btnExit = MakeIdButton(this, IDCANCEL, "退出");

    auto* inputs = new QGridLayout;
    inputs->addWidget(m_radioByStation, 0, 0, 1, 2);
    inputs->addWidget(new QLabel(ToQString("桩号："), this), 1, 0);
    inputs->addWidget(m_editStation, 1, 1);
    inputs->addWidget(m_chkSkew, 2, 0, 1, 2);
    inputs->addWidget(new QLabel(ToQString("斜交角(°′″)："), this), 3, 0);
    inputs->addWidget(m_editSkewAngle, 3, 1);
    inputs->addWidget(new QLabel(ToQString("斜支距(m)"), this), 4, 0);
    inputs->addWidget(m_editSkewDistance, 4, 1);
    inputs->addWidget(m_radioByPoint, 5, 0, 1, 2);
    inputs->addWidget(new QLabel(ToQString("坐标X(m)："), this), 6, 0);
    inputs->addWidget(m_editX, 6, 1);
    inputs->addWidget(new QLabel(ToQString("坐标Y(m)："), this), 7, 0);
    inputs->addWidget(m_editY, 7, 1);
    auto* results = new QGroupBox(ToQString("查询结果"), this);
    auto* resultLayout = new QVBoxLayout(results);
    resultLayout->addWidget(m_editResult);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCompute);
    buttons->addWidget(m_btnClear);
    buttons->addWidget(m_btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(results, 1);
    layout->addLayout(buttons);

    // The signal is clicked, not toggled: Qt does not emit it when code sets a check state, so an
    // exchange that writes the buttons cannot re-enter OnModeChanged.
    for (QAbstractButton* mode : {static_cast<QAbstractButton*>(m_radioByStation),
                                  static_cast<QAbstractButton*>(m_radioByPoint),
                                  static_cast<QAbstractButton*>(m_chkSkew)})
        connect(mode, &QAbstractButton::clicked, this, [this] { OnModeChanged(); });
    connect(m_btnCompute, &QPushButton::clicked, this, [this] { OnBnClickedCompute(); });
    connect(m_btnClear, &QPushButton::clicked, this, [this] { OnBnClickedClear(); });
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL CDlFyInquireDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Reads the controls back, so it has to follow the base class's initialisation.
    UpdateControls();
    m_tips.Create(this);
    m_tips.Add(m_editStation, "输入待查询的桩号");
    m_tips.Add(m_chkSkew, "选择则计算斜支距，不选则如果数据窗口中输入了边距就计算垂直于中线的边桩，否则仅计算中桩坐标");
    m_tips.Add(m_editSkewAngle, "输入与中桩切线方位的夹角，相对于前进方向，右边为正，左为负。");
    m_tips.Add(m_editSkewDistance, "输入斜支距，即待计算点与所输桩号中桩的距离。");
    m_tips.Add(m_editX, "待查询点的X坐标。");
    m_tips.Add(m_editY, "待查询点的Y坐标。");
    return TRUE;
}

void CDlFyInquireDlg::DoDataExchange(CDataExchange* pDX)
{
    // The position in this list is the value of m_nDirection, so the order must match
    // StationToPoint = 0 and PointToStation = 1.
    DDX_Radio(pDX, {m_radioByStation, m_radioByPoint}, m_nDirection);
    DDX_Text(pDX, m_editStation, m_dStation);
    DDX_Check(pDX, m_chkSkew, m_bSkew);
    DDX_Text(pDX, m_editSkewAngle, m_dSkewAngle);
    DDX_Text(pDX, m_editSkewDistance, m_dSkewDistance);
    DDX_Text(pDX, m_editX, m_dX);
    DDX_Text(pDX, m_editY, m_dY);
}

void CDlFyInquireDlg::UpdateControls()
{
    // When the exchange fails, the enabled states stay as they were, since the members may not
    // match the controls.
    if (!UpdateData(TRUE))
        return;
    const bool byStation = m_nDirection == StationToPoint;
    m_editStation->setEnabled(byStation);
    m_chkSkew->setEnabled(byStation);
    // The skew inputs need both the station direction and the check box, so switching to the point
    // query disables them without clearing the box.
    m_editSkewAngle->setEnabled(byStation && m_bSkew);
    m_editSkewDistance->setEnabled(byStation && m_bSkew);
    m_editX->setEnabled(!byStation);
    m_editY->setEnabled(!byStation);
}

void CDlFyInquireDlg::OnModeChanged()
{
    UpdateControls();
}

int CDlFyInquireDlg::EvaluateStation(double station, double& x, double& y, double& azimuth)
{
    return m_model.EvaluateStation(station, &x, &y, &azimuth);
}

double CDlFyInquireDlg::FindStation(double x, double y, CString& position)
{
    return m_model.FindStation(x, y, &position);
}

// Looks up the centre stake first, since the side points are measured from it along its tangent
// azimuth. The skew box then chooses between one free point and the offsets left in the model by
// its last computation.
bool CDlFyInquireDlg::StationAnswer(CString& lines)
{
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    if (!EvaluateStation(m_dStation, x, y, azimuth)) {
        MessageBox("桩号未找到，请确认该桩位于当前计算的路段内。");
        return false;
    }
    const CResultTable& table = m_model.StakeTable();
    const int coordinates = table.GetDecimals(CResultTable::Quantity::Coordinate);
    const int distances = table.GetDecimals(CResultTable::Quantity::Distance);
    lines = "桩号：" + FormatStationK(m_dStation, table.GetDecimals(CResultTable::Quantity::Station)) + "\r\n";
    lines += PointText("中桩坐标：", x, y, coordinates);
    lines += "切线方位：" +
             FormatAngle(azimuth, AngleStyleBlanks, table.GetDecimals(CResultTable::Quantity::Angle), FALSE) + "\r\n";
    double px = 0.0;
    double py = 0.0;
    if (m_bSkew) {
        // The typed angle is degrees, minutes and seconds packed into one number, so -45.3000
        // means 45 degrees 30 minutes to the left of the forward tangent, and 90 is square to the
        // right.
        PolarPoint(x, y, azimuth + DmsToRadian(m_dSkewAngle), m_dSkewDistance, &px, &py);
        lines += PointText("边桩(斜)坐标：", px, py, coordinates);
        return true;
    }
    // The same side stakes as the stake-out table's rows.
    const auto appendSide = [&](const CArray<double>& offsets, double direction, const char* side) {
        for (int k = 0; k < offsets.GetSize(); ++k) {
            PolarPoint(x, y, direction, offsets[k], &px, &py);
            CString label;
            label.Format("%s%.*fm：", side, distances, offsets[k]);
            lines += PointText(label, px, py, coordinates);
        }
    };
    // Left and right lie on one line through the stake, half a turn apart. With a tangent azimuth
    // of 0 and a side angle of 90 degrees, left points to 270 and right to 90; with 60 degrees
    // they point to 240 and 60. Empty offset lists add no lines.
    appendSide(m_model.m_arLeftOffsets, azimuth + kPi + m_model.m_dSideAngle, "左");
    appendSide(m_model.m_arRightOffsets, azimuth + m_model.m_dSideAngle, "右");
    return true;
}

// Repeats the typed point ahead of the station found, so that an appended answer can be understood
// without the input fields.
bool CDlFyInquireDlg::PointAnswer(CString& lines)
{
    CString position;
    const double station = FindStation(m_dX, m_dY, position);
    if (station < 0.0) {
        MessageBox("该点坐标未找到，请确认该点位于当前计算的路段内。");
        return false;
    }
    const CResultTable& table = m_model.StakeTable();
    lines = PointText("待查询点坐标：", m_dX, m_dY, table.GetDecimals(CResultTable::Quantity::Coordinate));
    lines += "桩号：" + FormatStationK(station, table.GetDecimals(CResultTable::Quantity::Station)) + "\r\n";
    lines += "桩位：" + position + "\r\n";
    return true;
}

void CDlFyInquireDlg::OnBnClickedCompute()
{
    if (!UpdateData(TRUE))
        return;
    CString lines;
    // Either answer function has already shown its message when it returns false, so nothing more
    // is reported here.
    if (!(m_nDirection == StationToPoint ? StationAnswer(lines) : PointAnswer(lines)))
        return;
    if (!m_strResult.IsEmpty())
        m_strResult += "\r\n";
    // The lines end in a line break, which puts the closing rule on a line of its own. The break
    // added above separates it from the next answer's opening rule.
    m_strResult += CString(kRule) + "\r\n" + lines + kRule;
    // The whole box is refilled from m_strResult, so text typed into it by hand is replaced at the
    // next answer. The member keeps CR LF; the control gets plain LF.
    m_editResult->setPlainText(ToQString(m_strResult).replace("\r\n", "\n"));
    // The maximum has to be read after the text is set, or the view would stop at the end of the
    // previous text.
    m_editResult->verticalScrollBar()->setValue(m_editResult->verticalScrollBar()->maximum());
}

void CDlFyInquireDlg::OnBnClickedClear()
{
    // Both copies must go: clearing just the control would bring the old answers back with the
    // next Compute.
    m_strResult.Empty();
    m_editResult->clear();
}
