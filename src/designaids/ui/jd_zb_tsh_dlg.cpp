/*
 * Collects and checks what is needed either to place an intersection point from its neighbour or
 * to correct one by its turn; the coordinates themselves are not computed here. OnInitDialog picks
 * the method by whether a turn was handed in, and UpdateControls enables just the fields that
 * method uses. OnOK then tests the inputs of the chosen method alone and leaves them in the
 * members.
 */
#include "designaids/ui/jd_zb_tsh_dlg.h"

#include "app/dialog_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/data_exchange.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A turn so small or so near a half turn that the point it places is unreliable.
bool IsUnusableTurn(double turn)
{
    // Angles are in radians, and 0.001 is about 3.4 minutes of arc. The sign is dropped, so left
    // and right turns are treated alike. Turns beyond a half turn are refused as well: 200° gives
    // 3.142 - 3.491, which is below the limit.
    return std::fabs(turn) < 0.001 || kPi - std::fabs(turn) < 0.001;
}

} // namespace

CJdZbTshDlg::CJdZbTshDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("由上一交点推算本交点坐标"));
    // The two method buttons end up in different group boxes, where Qt's exclusion among siblings
    // wouldn't reach, so a button group ties them together. The angle choice has its own group and
    // stays independent.
    auto* methods = new QButtonGroup(this);
    m_rbInfer = MakeIdRadio(this, IDC_INFER, "推算交点坐标", methods);
    m_rbCorrect = MakeIdRadio(this, IDC_CORRECT, "修正交点坐标", methods);
    auto* angles = new QButtonGroup(this);
    m_rbByAzimuth = MakeIdRadio(this, IDC_BY_AZIMUTH, "上交点至本交点方位角(度.分秒):", angles);
    m_rbByTurn = MakeIdRadio(this, IDC_BY_TURN, "上一交点转角(度.分秒 左负右正):", angles);
    m_stDistance = new QLabel(ToQString("上一交点至本交点的距离(m):"), this);
    m_stDistance->setObjectName(QString::number(IDC_DISTANCE_LABEL));
    m_editDistance = MakeIdEdit(this, IDC_DISTANCE);
    m_editAzimuth = MakeIdEdit(this, IDC_AZIMUTH);
    m_editTurn = MakeIdEdit(this, IDC_TURN);
    m_editDesignTurn = MakeIdEdit(this, IDC_DESIGN_TURN);
    m_editNotes = new QTextEdit(this);
    m_editNotes->setObjectName(QString::number(IDC_NOTES));
    m_editNotes->setReadOnly(true);
    for (QRadioButton* button : {m_rbInfer, m_rbCorrect, m_rbByAzimuth, m_rbByTurn})
        QObject::connect(button, &QRadioButton::clicked, this, [this] { UpdateControls(); });

    auto* inferGroup = new QGroupBox(this);
    auto* infer = new QGridLayout(inferGroup);
    infer->addWidget(m_rbInfer, 0, 0, 1, 2);
    infer->addWidget(m_stDistance, 1, 0);
    infer->addWidget(m_editDistance, 1, 1);
    infer->addWidget(m_rbByAzimuth, 2, 0);
    infer->addWidget(m_editAzimuth, 2, 1);
    infer->addWidget(m_rbByTurn, 3, 0);
    infer->addWidget(m_editTurn, 3, 1);
    auto* correctGroup = new QGroupBox(this);
    auto* correct = new QGridLayout(correctGroup);
    correct->addWidget(m_rbCorrect, 0, 0, 1, 2);
    correct->addWidget(new QLabel(ToQString("本交点转角(度.分秒 左负右正):"), this), 1, 0);
    correct->addWidget(m_editDesignTurn, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inferGroup);
    layout->addWidget(correctGroup);
    layout->addWidget(m_editNotes, 1);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    resize(460, 420);
}

BOOL CJdZbTshDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Start mode changes wording only; the fields and the checks in OnOK stay the same.
    if (m_nStartMode) {
        SetWindowText("由下一交点推算起点坐标");
        m_stDistance->setText(ToQString("起点至下一交点的距离(m)"));
        m_rbByAzimuth->setText(ToQString("起点至下一交点的方位角(。' \")"));
        m_rbByTurn->setText(ToQString("下一交点转角(。' \")"));
    }
    m_editNotes->setPlainText(ToQString(
        "  1、推算交点坐标主要适用于某交点坐标未知，或者起点和终点坐标精度不足的情况。\r\n"
        "2、修正交点坐标用于中间交点已知坐标但小数位数不足及转角过小与过大的情况，软件根据转角修正坐标使之与转角相符。\r\n"
        "  3、角度应至少精确到秒，距离至少到毫米。如推算起点或终点坐标，距离可使用切线长。"));
    // Keeps the turn as handed in, because UpdateData(TRUE) overwrites m_strDesignTurn and OnOK
    // compares the two.
    m_strProposedTurn = m_strDesignTurn;
    // Only a point whose turn the coordinates give can be corrected.
    m_nMethod = m_strDesignTurn.IsEmpty() ? Infer : Correct;
    // No UpdateData(FALSE) follows, so the button for the method just picked is checked by hand,
    // before UpdateControls reads it.
    m_rbCorrect->setEnabled(!m_strDesignTurn.IsEmpty());
    (m_nMethod == Correct ? m_rbCorrect : m_rbInfer)->setChecked(true);
    UpdateControls();
    return TRUE;
}

void CJdZbTshDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editDistance, m_dDistance);
    DDX_Text(pDX, m_editAzimuth, m_dAzimuth);
    // This range and the next apply under either method, since every field is exchanged whichever
    // is chosen.
    DDV_MinMaxDouble(pDX, m_dAzimuth, 0.0, 360.0);
    DDX_Text(pDX, m_editTurn, m_dTurn);
    DDV_MinMaxDouble(pDX, m_dTurn, -360.0, 360.0);
    // The position in the list becomes the number stored, so the order of the buttons must agree
    // with the values of ByTurn, Infer and Correct.
    DDX_Radio(pDX, {m_rbByAzimuth, m_rbByTurn}, m_nAngleChoice);
    DDX_Radio(pDX, {m_rbInfer, m_rbCorrect}, m_nMethod);
    // Exchanged as text, so a blank field can be told from a turn of zero.
    DDX_Text(pDX, m_editDesignTurn, m_strDesignTurn);
}

void CJdZbTshDlg::UpdateControls()
{
    // Reads the buttons, not the members, which lag behind until UpdateData(TRUE). m_rbInfer is
    // never disabled here, so the user can always switch back.
    const bool correct = m_rbCorrect->isChecked();
    const bool byTurn = m_rbByTurn->isChecked();
    m_editDesignTurn->setEnabled(correct);
    m_rbByAzimuth->setEnabled(!correct);
    m_rbByTurn->setEnabled(!correct);
    m_editDistance->setEnabled(!correct);
    m_editTurn->setEnabled(!correct && byTurn);
    m_editAzimuth->setEnabled(!correct && !byTurn);
}

void CJdZbTshDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nMethod == Infer) {
        // Zero and negative distances are refused by this test too.
        if (m_dDistance < 0.1) {
            MessageBox("距离不可过小");
            return;
        }
        // The turn counts only when it is the chosen angle; an azimuth needs no more than its
        // range check.
        if (m_nAngleChoice == ByTurn && IsUnusableTurn(DmsToRadian(m_dTurn))) {
            MessageBox("交点转角不可过小或过于接近180度。如确实存在，请在半径处按右键，选用“特殊曲线”计算");
            return;
        }
        EndDialog(IDOK);
        return;
    }
    // Without a turn at opening the correction can't be chosen, so this meets a field the user has
    // cleared.
    if (m_strDesignTurn.IsEmpty()) {
        MessageBox("修正交点坐标，必须输入本交点转角。");
        return;
    }
    const double turn = ParseAngleText(m_strDesignTurn);
    if (IsUnusableTurn(turn)) {
        MessageBox("本交点转角不可过小或过于接近180度。如确实存在，请在半径处按右键，选用“特殊曲线”计算");
        return;
    }
    // The correction mends rounding of the coordinates, not a different alignment.
    if (std::fabs(turn - ParseAngleText(m_strProposedTurn)) > 0.01) {
        // The limit of 0.01 radian is about 34 minutes of arc: against a proposed 20°, 20°30'
        // passes (0.0087 apart) and 21° does not (0.0175). The sign counts, so 20° typed to the
        // wrong side differs by 0.70.
        MessageBox("修正交点坐标仅用于修正坐标误差，本交点原根据坐标计算的转角为：" + m_strProposedTurn + "，现输入为：" +
                   m_strDesignTurn + "。相差过大，可能有误，请检查该转角及原输入的坐标。");
        return;
    }
    EndDialog(IDOK);
}
