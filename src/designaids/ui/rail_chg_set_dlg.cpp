/*
 * Turns the short text of a cell into one of three modes plus an offset and an elevation choice,
 * and back again. Opening parses the text into the members and then shows them; OK reads the
 * controls back and composes the text from the chosen mode. The offset and the elevation choice
 * reach the text in the third mode alone, the other two being written as a single word.
 */
#include "designaids/ui/rail_chg_set_dlg.h"

#include "app/dialog_rows.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CRailChgSetDlg::CRailChgSetDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("铁路轨道超高方式");
    auto* modes = new QButtonGroup(this);
    m_rbNoRotation = MakeIdRadio(this, IDC_NO_ROTATION, "不旋转(平面为相对中线平距，高程水平，施工高差相对于设计高程)", modes);
    m_rbRotation = MakeIdRadio(this, IDC_ROTATION, "旋转(平距与高程都随超高旋转变化，施工高差垂直于轨顶)", modes);
    m_rbOther = MakeIdRadio(this, IDC_OTHER, "其他(平面不旋转，平距不变)", modes);
    m_cbOffset = new QComboBox(this);
    m_cbOffset->setObjectName(QString::number(IDC_OFFSET));
    m_cbOffset->setEditable(true);
    // A typed offset is accepted without being added to the drop-down list.
    m_cbOffset->setInsertPolicy(QComboBox::NoInsert);
    m_cbOffset->addItems({"0.255", "0.515"});
    m_cbElevationRotation = new QComboBox(this);
    m_cbElevationRotation->setObjectName(QString::number(IDC_ELEVATION_ROTATION));

    auto* other = new QGridLayout;
    other->addWidget(new QLabel(ToQString("平面偏移高差："), this), 0, 0);
    other->addWidget(m_cbOffset, 0, 1);
    other->addWidget(new QLabel(ToQString("按该高差旋转后的偏移位置计算平面坐标"), this), 0, 2);
    other->addWidget(new QLabel(ToQString("高程旋转："), this), 1, 0);
    other->addWidget(m_cbElevationRotation, 1, 1);
    other->addWidget(new QLabel(ToQString("旋转则平行于轨顶，否则按水平计算"), this), 1, 2);

    // 帮助 has no page of its own.
    m_btnHelp = MakeIdButton(this, IDC_HELP, "帮助");
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->addWidget(m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* mode : {m_rbNoRotation, m_rbRotation, m_rbOther})
        layout->addWidget(mode);
    layout->addLayout(other);
    layout->addLayout(buttons);
}

BOOL CRailChgSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list index is stored directly as m_nElevationRotation, so the order blank, 是, 否 must
    // match RotationUnset, RotationYes and RotationNo.
    m_cbElevationRotation->clear();
    for (const char* item : {"", "是", "否"})
        m_cbElevationRotation->addItem(ToQString(item));
    // An offset a file kept that does not read whole is named, and the cell is typed anew.
    ReadText();
    if (const CString fault = KeptTextFault(kSignedNumberInput, m_strOffsetTaken); !fault.IsEmpty()) {
        AfxMessageBox(fault);
        // Ends before the controls are filled, with m_strText untouched.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

// For example "0.515;是" gives Other with offset 0.515 and RotationYes, while "0.255" alone gives
// Other with RotationUnset. Every branch sets the mode, so its initial value does not show
// through.
void CRailChgSetDlg::ReadText()
{
    if (m_strText == "否") {
        m_nMode = NoRotation;
    } else if (m_strText.IsEmpty() || m_strText == "是") {
        // An empty cell counts as rotation, and pressing OK writes it out as "是".
        m_nMode = Rotation;
    } else if (m_strText == "旋转不偏移") {
        // This phrase stands for a zero offset with the elevation rotated. OK writes the offset
        // form ending in ";是" instead of the phrase.
        m_nMode = Other;
        m_dOffset = 0.0;
        m_nElevationRotation = RotationYes;
    } else {
        m_nMode = Other;
        CStringArray parts;
        SplitString(m_strText, parts, ';');
        m_strOffsetTaken = parts[0];
        m_dOffset = TakenNumber(m_strOffsetTaken);
        // Stays unset when the second part is absent or is neither of the two words.
        m_nElevationRotation = RotationUnset;
        if (parts.GetSize() >= 2) {
            if (parts[1] == "是")
                m_nElevationRotation = RotationYes;
            else if (parts[1] == "否")
                m_nElevationRotation = RotationNo;
        }
    }
}

void CRailChgSetDlg::DoDataExchange(CDataExchange* pDX)
{
    // The position of a button in this list is the mode number: NoRotation, Rotation, Other.
    DDX_Radio(pDX, {m_rbNoRotation, m_rbRotation, m_rbOther}, m_nMode);
    DDX_Text(pDX, m_cbOffset, m_dOffset);
    DDX_CBIndex(pDX, m_cbElevationRotation, m_nElevationRotation);
}

void CRailChgSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nMode == NoRotation) {
        m_strText = "否";
    } else if (m_nMode == Rotation) {
        m_strText = "是";
    } else {
        // An unset elevation choice adds nothing after the offset, which ReadText takes as unset
        // again.
        m_strText = NumberTextKept(m_strOffsetTaken, m_dOffset);
        if (m_nElevationRotation == RotationYes)
            m_strText += ";是";
        else if (m_nElevationRotation == RotationNo)
            m_strText += ";否";
    }
    EndDialog(IDOK);
}
