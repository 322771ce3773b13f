/*
 * Computes a spiral's parameter A from its length, or the length from A, given the radii at both
 * ends, with 0 for a straight end. The chosen direction decides which field may be edited and
 * which formula Compute applies. Compute works on the members alone, so the button and OK first
 * read the controls with UpdateData(TRUE), and it writes the result back itself.
 */
#include "designaids/ui/hxx_csh_dlg.h"

#include "app/dialog_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "platform/data_exchange.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Radii below this are the straight end of the spiral.
constexpr double kStraightRadius = 1e-6;

} // namespace

CHxxCshDlg::CHxxCshDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("回旋线参数计算"));
    auto* directions = new QButtonGroup(this);
    m_rbAToL = MakeIdRadio(this, IDC_A_TO_L, "由回旋参数计算长度", directions);
    m_rbLToA = MakeIdRadio(this, IDC_L_TO_A, "由长度计算回旋参数", directions);
    // Qt emits clicked for a user's click but not when a button is checked by code, so
    // OnInitDialog has to call these handlers itself.
    QObject::connect(m_rbAToL, &QRadioButton::clicked, this, [this] { OnBnClickedAToL(); });
    QObject::connect(m_rbLToA, &QRadioButton::clicked, this, [this] { OnBnClickedLToA(); });

    auto* fields = new QGridLayout;
    m_editStartRadius = AddLabelledField<QLineEdit>(this, fields, 0, IDC_START_RADIUS, "起点处半径：");
    m_editEndRadius = AddLabelledField<QLineEdit>(this, fields, 1, IDC_END_RADIUS, "终点处半径：");
    m_editA = AddLabelledField<QLineEdit>(this, fields, 2, IDC_PARAMETER, "回旋参数A：");
    m_editLength = AddLabelledField<QLineEdit>(this, fields, 3, IDC_LENGTH, "回旋线长度L：");

    m_btnCompute = new QPushButton(ToQString("计算"), this);
    m_btnCompute->setObjectName(QString::number(IDC_COMPUTE));
    QObject::connect(m_btnCompute, &QPushButton::clicked, this, [this] { OnBnClickedCompute(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->insertWidget(1, m_btnCompute);

    auto* layout = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_rbAToL);
    modes->addWidget(m_rbLToA);
    layout->addLayout(modes);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

BOOL CHxxCshDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tips.Create(this);
    m_tips.Add(m_editStartRadius, "回旋线起点处半径。输0表示无穷大");
    m_tips.Add(m_editEndRadius, "回旋线终点处半径。输0表示无穷大");
    m_tips.Add(m_editA, "回旋参数A。");
    m_tips.Add(m_editLength, "回旋线长度。");
    m_tips.Add(m_btnCompute, "计算。");
    m_tips.Add(m_btnOK, "计算并关闭对话框，自动将计算结果填写在数据窗口。");
    // The dialog opens on the input that belongs to the value handed in: a length to be computed
    // shows the parameter it has now.
    const bool radiiDiffer = std::fabs(m_dStartRadius - m_dEndRadius) > 1.0;
    // The opening computation runs opposite to the chosen direction and leaves m_nDirection alone.
    // The guards on radii and value are stricter than Compute's own checks, so unsuitable starting
    // values do not bring up a message box while the dialog opens.
    if (m_nDirection == ParameterFromLength) {
        OnBnClickedLToA();
        if (radiiDiffer && m_dA > 1.0)
            Compute(LengthFromParameter);
    } else {
        OnBnClickedAToL();
        if (radiiDiffer && m_dLength > 1.0)
            Compute(ParameterFromLength);
    }
    return TRUE;
}

void CHxxCshDlg::DoDataExchange(CDataExchange* pDX)
{
    // The button order must match the direction values, since the index is stored directly in
    // m_nDirection.
    DDX_Radio(pDX, {m_rbAToL, m_rbLToA}, m_nDirection);
    DDX_Text(pDX, m_editStartRadius, m_dStartRadius);
    DDX_Text(pDX, m_editEndRadius, m_dEndRadius);
    DDX_Text(pDX, m_editA, m_dA);
    DDX_Text(pDX, m_editLength, m_dLength);
}

// Returns FALSE after a message when the input cannot give a result, and then neither the members
// nor the controls are changed.
BOOL CHxxCshDlg::Compute(int direction)
{
    const double r1 = m_dStartRadius;
    const double r2 = m_dEndRadius;
    const bool straightStart = r1 < kStraightRadius;
    const bool straightEnd = r2 < kStraightRadius;
    // Two straight ends, or two equal radii, describe no spiral. In the general case equal radii
    // would make the divisor below zero.
    const bool radiiTooClose = (straightStart && straightEnd) ||
                               (!straightStart && !straightEnd && std::fabs(r2 - r1) < kStraightRadius);
    if (direction == ParameterFromLength) {
        if (m_dLength < kStraightRadius) {
            MessageBox("回旋线长度设置太小");
            return FALSE;
        }
        if (radiiTooClose) {
            MessageBox("回旋线起终点处半径相差太小");
            return FALSE;
        }
        double squared = 0.0;
        // With one straight end A·A is simply the length times the other radius: 50 and 200 give
        // 10000, so A is 100.
        if (straightStart)
            squared = m_dLength * r2;
        else if (straightEnd)
            squared = m_dLength * r1;
        else
            squared = std::max(r1, r2) * (std::min(r1, r2) * m_dLength / std::fabs(r1 - r2));
        // Between two curved ends A·A = L·r1·r2 / |r1 - r2|. Radii 200 and 500 with a length of 30
        // give 500 · (200 · 30 / 300) = 10000, so A is again 100.
        m_dA = std::sqrt(squared);
    } else {
        if (m_dA < 1.0) {
            MessageBox("回旋参数A设置太小");
            return FALSE;
        }
        if (radiiTooClose) {
            MessageBox("回旋线起终点处半径相差太小");
            return FALSE;
        }
        // The same relation solved for the length: A = 100 between radii 500 and 200 gives 10000 /
        // 500 · 300 / 200 = 30. The order of the two radii makes no difference.
        const double squared = m_dA * m_dA;
        if (straightEnd)
            m_dLength = squared / r1;
        else if (straightStart)
            m_dLength = squared / r2;
        else
            m_dLength = squared / std::max(r1, r2) * std::fabs(r1 - r2) / std::min(r1, r2);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CHxxCshDlg::OnOK()
{
    // A failed read or computation keeps the dialog open, so the caller gets IDOK only with a
    // fresh result.
    if (UpdateData(TRUE) && Compute(m_nDirection))
        EndDialog(IDOK);
}

void CHxxCshDlg::OnBnClickedCompute()
{
    if (UpdateData(TRUE))
        Compute(m_nDirection);
}

void CHxxCshDlg::OnBnClickedAToL()
{
    // Only the editing rights change here. The direction itself reaches m_nDirection at the next
    // UpdateData(TRUE), and the locked field keeps its old value until then.
    m_editA->setReadOnly(false);
    m_editLength->setReadOnly(true);
}

void CHxxCshDlg::OnBnClickedLToA()
{
    m_editA->setReadOnly(true);
    m_editLength->setReadOnly(false);
}
