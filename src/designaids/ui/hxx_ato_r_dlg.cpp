/*
 * Computes the radius at one end of a spiral from A·A = R·L, where L is measured from the spiral's
 * straight end. The known radius is turned into such a distance, the spiral's length is added or
 * subtracted, and the result is turned back into a radius. Both the compute button and OK go
 * through the same handler, which reports success in m_bComputed.
 */
#include "designaids/ui/hxx_ato_r_dlg.h"

#include "app/dialog_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "platform/data_exchange.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CHxxAtoRDlg::CHxxAtoRDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("由缓和曲线参数推算半径"));
    auto* fields = new QGridLayout;
    m_editA = AddLabelledField<QLineEdit>(this, fields, 0, IDC_PARAMETER, "回旋参数A：");
    m_editLength = AddLabelledField<QLineEdit>(this, fields, 1, IDC_LENGTH, "回旋线长度L：");
    m_editKnownRadius = AddLabelledField<QLineEdit>(this, fields, 2, IDC_KNOWN_RADIUS, "回旋线已知端点半径R1：");
    m_editSoughtRadius = AddLabelledField<QLineEdit>(this, fields, 4, IDC_SOUGHT_RADIUS, "回旋线待求端点半径R2：");
    m_editSoughtRadius->setReadOnly(true);
    auto* changes = new QButtonGroup(this);
    m_rbDecreasing = MakeIdRadio(this, IDC_DECREASING, "R2 < R1", changes);
    m_rbIncreasing = MakeIdRadio(this, IDC_INCREASING, "R2 > R1", changes);
    auto* changeRow = new QHBoxLayout;
    changeRow->addWidget(m_rbDecreasing);
    changeRow->addWidget(m_rbIncreasing);
    // The choice goes into row 3, which the labelled fields above leave free.
    fields->addLayout(changeRow, 3, 1);

    m_btnCompute = new QPushButton(ToQString("计算"), this);
    m_btnCompute->setObjectName(QString::number(IDC_COMPUTE));
    QObject::connect(m_btnCompute, &QPushButton::clicked, this, [this] { OnBnClickedCompute(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->insertWidget(1, m_btnCompute);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

BOOL CHxxAtoRDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tips.Create(this);
    m_tips.Add(m_editKnownRadius, "如为无穷大则输入0");
    m_tips.Add(m_rbDecreasing, "该缓和曲线从已知半径的一端到待求半径的一端，半径逐渐减小。");
    m_tips.Add(m_rbIncreasing, "该缓和曲线从已知半径的一端到待求半径的一端，半径逐渐增大。");
    m_tips.Add(m_editSoughtRadius, "如为无穷大则输出0。");
    return TRUE;
}

void CHxxAtoRDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editA, m_dA);
    // The lower limits of 1 also keep the later division by the length away from zero.
    DDV_MinMaxDouble(pDX, m_dA, 1.0, 100000.0);
    DDX_Text(pDX, m_editLength, m_dLength);
    DDV_MinMaxDouble(pDX, m_dLength, 1.0, 100000.0);
    DDX_Text(pDX, m_editKnownRadius, m_dKnownRadius);
    // The button order must match Decreasing = 0 and Increasing = 1.
    DDX_Radio(pDX, {m_rbDecreasing, m_rbIncreasing}, m_nChange);
    DDX_Text(pDX, m_editSoughtRadius, m_dSoughtRadius);
}

void CHxxAtoRDlg::OnBnClickedCompute()
{
    // Cleared first, so that each early return below leaves OnOK with a failed result and the
    // dialog open.
    m_bComputed = FALSE;
    if (!UpdateData(TRUE))
        return;
    const double squared = m_dA * m_dA;
    if (m_dKnownRadius <= 0.0) {
        // From a straight end the radius can only fall.
        m_nChange = Decreasing;
        // The whole length counts from the straight end: A = 100 and L = 50 give 200.
        m_dSoughtRadius = squared / m_dLength;
    } else {
        // The known end's distance from the spiral's straight end.
        const double knownDistance = squared / m_dKnownRadius;
        // With A = 100 and R1 = 200 the known distance is 50. A length of 30 leaves 20, so R2 is
        // 500; a length of 50 leaves nothing and gives 0 for a straight end; a length of 60 would
        // pass beyond the straight end and is refused.
        if (m_nChange == Increasing) {
            const double left = knownDistance - m_dLength;
            if (left < -0.001) {
                MessageBox("半径R2 > R1 选项可能选择不正确。\r\n也可能数据有一定误差，可尝试直接在软件中将该半径输入为无穷大");
                return;
            }
            m_dSoughtRadius = left > 0.001 ? squared / left : 0.0;
        } else {
            // Moving away from the straight end adds the lengths: the same A and R1 with L = 30
            // give 10000 / 80 = 125.
            m_dSoughtRadius = squared / (m_dLength + knownDistance);
        }
    }
    UpdateData(FALSE);
    m_bComputed = TRUE;
}

void CHxxAtoRDlg::OnOK()
{
    // Computes again, so that the result belongs to the fields as they are now, even after an
    // edit.
    OnBnClickedCompute();
    if (m_bComputed)
        EndDialog(IDOK);
}
