/*
 * Asks for one number and refuses OK until its magnitude reaches the caller's limit. The caller
 * sets the texts, the starting value and the limit before the dialog starts, and takes m_dValue
 * after IDOK.
 */
#include "table/get_data_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CGetDataDlg::CGetDataDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("获取数据"));
    auto* input = new QGroupBox(ToQString("数据输入"), this);
    m_stPrompt = new QLabel(ToQString("提示"), input);
    m_stPrompt->setObjectName(QString::number(IDC_PROMPT));
    m_editValue = new QLineEdit(input);
    m_editValue->setObjectName(QString::number(IDC_VALUE));
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->addWidget(m_stPrompt);
    inputLayout->addWidget(m_editValue);

    auto* explanation = new QGroupBox(ToQString("说明"), this);
    m_stNote = new QLabel(explanation);
    m_stNote->setObjectName(QString::number(IDC_NOTE));
    m_stNote->setWordWrap(true);
    auto* noteLayout = new QVBoxLayout(explanation);
    noteLayout->addWidget(m_stNote);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(explanation, 1);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    resize(340, 260);
}

BOOL CGetDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The caller sets m_strTitle after construction, so the constructor's title is replaced only
    // here.
    SetWindowText(m_strTitle);
    return TRUE;
}

void CGetDataDlg::DoDataExchange(CDataExchange* pDX)
{
    // Prompt and note are labels with nothing to read back, so they are written only when the
    // fields go to the controls.
    if (!pDX->m_bSaveAndValidate) {
        m_stPrompt->setText(ToQString(m_strPrompt));
        m_stNote->setText(ToQString(m_strNote));
    }
    DDX_Text(pDX, m_editValue, m_dValue);
}

void CGetDataDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // With a minimum of 0.5, the values 0.5 and -0.7 pass and 0.2 is refused. The refused number
    // is already in m_dValue by then.
    if (m_dMinAbs > std::fabs(m_dValue)) {
        MessageBox("输入的数值太小，请重输！");
        m_editValue->setFocus();
        return;
    }
    EndDialog(IDOK);
}
