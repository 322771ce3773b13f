#include "app/get_one_data_dlg.h"

#include "app/dialog_rows.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGetOneDataDlg::CGetOneDataDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("请输入"));
    m_stPrompt = new QLabel(this);
    m_stPrompt->setWordWrap(true);
    m_cbValue = new QComboBox(this);
    m_cbValue->setEditable(true);
    m_cbValue->setInsertPolicy(QComboBox::NoInsert);
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stPrompt);
    layout->addWidget(m_cbValue);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(300, 140);
}

BOOL CGetOneDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_stPrompt->setVisible(!m_strPrompt.IsEmpty());
    // Filling the list must not replace the text already in the field.
    const QString typed = m_cbValue->currentText();
    for (int i = 0; i < m_arrChoices.GetSize(); ++i)
        m_cbValue->addItem(ToQString(m_arrChoices[i]));
    m_cbValue->setEditText(typed);
    return TRUE;
}

void CGetOneDataDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_strValue = FromQString(m_cbValue->currentText());
        return;
    }
    m_stPrompt->setText(ToQString(m_strPrompt));
    m_cbValue->setEditText(ToQString(m_strValue));
}

void CGetOneDataDlg::Refuse(const char* message)
{
    MessageBox(message);
    m_cbValue->setFocus();
}

void CGetOneDataDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    switch (m_nValueType) {
    case ValueReal:
        if (!IsNumericText(m_strValue)) {
            Refuse("请输入一个实数");
            return;
        }
        break;
    case ValueInteger:
        if (!IsNumericText(m_strValue) || m_strValue.Find('.') >= 0) {
            Refuse("请输入一个整数");
            return;
        }
        break;
    case ValuePositiveInteger:
        if (!IsNumericText(m_strValue) || m_strValue.Find('.') >= 0 || m_strValue.Find('-') >= 0) {
            Refuse("请输入一个正整数");
            return;
        }
        break;
    default:
        break;
    }
    if (m_pExistingNames && m_pExistingNames->GetSize() > 0) {
        if (m_strValue.IsEmpty()) {
            Refuse("请输入一个数据");
            return;
        }
        for (int i = 0; i < m_pExistingNames->GetSize(); ++i) {
            if (m_strValue == (*m_pExistingNames)[i]) {
                Refuse("已存在同名数据，请重新输入");
                return;
            }
        }
    }
    EndDialog(IDOK);
}
