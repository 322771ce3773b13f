/*
 * Runs a modal message box whose result is kept in a member instead of being the base dialog's
 * return value. RunMessageDlg fills the public strings before DoModal, because OnInitDialog and
 * DoDataExchange copy them into the widgets that the constructor built. A button stores its index
 * and closes through OnCancel, and DoModal hands back m_nResult however the dialog ended.
 */
#include "app/message_dlg.h"

#include "platform/codepage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CMessageDlg::CMessageDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("提示"));
    m_editMessage = new QPlainTextEdit(this);
    m_editMessage->setReadOnly(true);
    m_editMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    static const char16_t* const kTemplateTexts[4] = {u"确定", u"按钮1", u"按钮2", u"按钮3"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        m_btnButton[i] = new QPushButton(QString::fromUtf16(kTemplateTexts[i]), this);
        // Enter must not press a button: it closes the dialog like Esc.
        m_btnButton[i]->setAutoDefault(false);
        buttons->addWidget(m_btnButton[i]);
        QObject::connect(m_btnButton[i], &QPushButton::clicked, this, [this, i] { OnButton(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editMessage, 1);
    layout->addLayout(buttons);
    resize(420, 260);
}

int CMessageDlg::DoModal()
{
    CDialog::DoModal();
    return m_nResult;
}

BOOL CMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    // Button 0 is never hidden, so an empty first label gets a default text, while buttons 1 to 3
    // disappear when their label is empty.
    if (m_strLabel[0].IsEmpty())
        m_strLabel[0] = "确定";
    m_btnButton[0]->setText(ToQString(m_strLabel[0]));
    for (int i = 1; i < 4; ++i) {
        m_btnButton[i]->setText(ToQString(m_strLabel[i]));
        m_btnButton[i]->setVisible(!m_strLabel[i].IsEmpty());
    }
    return FALSE;
}

void CMessageDlg::DoDataExchange(CDataExchange* pDX)
{
    // The field is read-only, so nothing comes back from it.
    if (pDX->m_bSaveAndValidate)
        return;
    QString text = ToQString(m_strMessage);
    // Each CR LF pair becomes one line feed; a lone carriage return stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_editMessage->setPlainText(text);
}

void CMessageDlg::OnButton(int index)
{
    // Stored before closing, because DoModal reads it as soon as the base dialog returns.
    m_nResult = index;
    OnCancel();
}

void CMessageDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    CDialog::keyPressEvent(event);
}

int RunMessageDlg(CString caption, CString text, CString label0, CString label1, CString label2,
                  CString label3)
{
    CMessageDlg dialog;
    dialog.m_strCaption = caption;
    dialog.m_strMessage = text;
    dialog.m_strLabel[0] = label0;
    dialog.m_strLabel[1] = label1;
    dialog.m_strLabel[2] = label2;
    dialog.m_strLabel[3] = label3;
    return dialog.DoModal();
}
