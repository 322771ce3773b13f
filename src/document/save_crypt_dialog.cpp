/*
 * Asks for the file password in two masked edits and accepts it when both match and hold just
 * letters and digits. The constructor builds the widgets, DoDataExchange moves the text between
 * them and the members, and OnOK checks the members after that. m_bAskForOpen has to be set before
 * OnInitDialog runs; it changes only the title and the note, so a password for opening is typed
 * twice and checked too.
 */
#include "document/save_crypt_dialog.h"

#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* MakePasswordEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    // The control id becomes the object name, by which the edit can be found.
    edit->setObjectName(QString::number(id));
    edit->setEchoMode(QLineEdit::Password);
    // IsValidFilePassword does not test the length, so this limit is what holds typed text to 8
    // characters.
    edit->setMaxLength(CSaveCryptDlg::kMaxPasswordLength);
    return edit;
}

} // namespace

bool IsValidFilePassword(const CString& password)
{
    // Bytes are tested one by one, so a double-byte character fails on its first byte, which lies
    // outside ASCII.
    for (const char ch : password.view()) {
        const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        const bool digit = ch >= '0' && ch <= '9';
        if (!letter && !digit)
            return false;
    }
    return true;
}

CSaveCryptDlg::CSaveCryptDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("设置文件密码");

    m_editPassword = MakePasswordEdit(this, IDC_PASSWORD);
    m_editPassword2 = MakePasswordEdit(this, IDC_PASSWORD2);
    m_wndNote = new QLabel(ToQString("说明：密码为8位以内的字母或数字，丢失密码会导致文件无法正常"
                                     "打开，不设密码请留空。设置密码后，重新保存时将以加密形式保存文件。"),
                           this);
    m_wndNote->setObjectName(QString::number(IDC_NOTE));
    m_wndNote->setWordWrap(true);
    m_btnOk = new QPushButton(ToQString("确定"), this);
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(ToQString("输入密码："), this), 0, 0);
    grid->addWidget(m_editPassword, 0, 1);
    grid->addWidget(new QLabel(ToQString("确认密码："), this), 1, 0);
    grid->addWidget(m_editPassword2, 1, 1);
    grid->addWidget(m_wndNote, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    QObject::connect(m_btnOk, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL CSaveCryptDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bAskForOpen) {
        SetWindowText("输入文件密码");
        m_wndNote->setText(ToQString("说明：密码为8位以内的字母或数字，密码错误会导致文件无法正常打开"
                                     "甚至程序终止运行。"));
    }
    return TRUE;
}

void CSaveCryptDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        m_editPassword->setText(ToQString(m_strPassword));
        m_editPassword2->setText(ToQString(m_strPassword2));
        return;
    }
    m_strPassword = FromQString(m_editPassword->text());
    m_strPassword2 = FromQString(m_editPassword2->text());
}

void CSaveCryptDlg::OnOK()
{
    // The checks below read the members, so the typed text is fetched first. A failed check leaves
    // the dialog open for another try.
    if (!UpdateData(TRUE))
        return;
    if (!IsValidFilePassword(m_strPassword)) {
        MessageBox("密码只能输入字母或数字，请重新输入!");
        m_editPassword->setFocus();
        return;
    }
    if (m_strPassword2 != m_strPassword) {
        MessageBox("两次输入的密码不一致，请重新输入!");
        m_editPassword->setFocus();
        return;
    }
    EndDialog(IDOK);
}
