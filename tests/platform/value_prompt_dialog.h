#pragma once
// A value prompt written the way the system's dialogs are: the title set in the initialisation,
// the value moved by data exchange, a wrong value refused with a message.

#include "platform/dialog.h"

#include <QLineEdit>

class CValuePromptDlg : public CDialog {
public:
    CValuePromptDlg() : CDialog(522) { m_edit = new QLineEdit(this); }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText("输入数值");
        ++m_initCount;
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        if (!pDX->m_bSaveAndValidate) {
            m_edit->setText(QString::number(m_value));
            return;
        }
        bool ok = false;
        const double value = m_edit->text().toDouble(&ok);
        if (!ok) {
            MessageBox("请输入一个实数");
            pDX->Fail();
        }
        m_value = value;
    }

    double m_value = 1.5;
    int m_initCount = 0;
    QLineEdit* m_edit;
};
