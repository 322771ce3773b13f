/*
 * Shows a status text and a percentage in a window whose widgets are built once, after which it is
 * just shown and hidden. Because the constructor makes the widgets, SetPos and SetText also work
 * before Create and after DestroyWindow. Button presses reach the owner through Notify, and
 * m_bHasWindow records whether the window counts as open.
 */
#include "app/progress_dlg.h"

#include "platform/codepage.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CProgressDlg::CProgressDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("进度"));
    setModal(false);
    m_editStatus = new QPlainTextEdit(this);
    m_editStatus->setReadOnly(true);
    m_editStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_btnStart = new QPushButton(QStringLiteral("开始"), this);
    m_btnFinish = new QPushButton(QStringLiteral("完成"), this);
    // Qt makes push buttons in a dialog auto-default, so without this Enter could press one of
    // them.
    m_btnStart->setAutoDefault(false);
    m_btnFinish->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnStart);
    buttons->addWidget(m_btnFinish);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editStatus, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(360, 220);

    QObject::connect(m_btnStart, &QPushButton::clicked, this, [this] { OnStart(); });
    QObject::connect(m_btnFinish, &QPushButton::clicked, this, [this] { OnFinish(); });
}

BOOL CProgressDlg::Create(QWidget* owner)
{
    m_pOwner = owner;
    m_bHasWindow = true;
    OnInitDialog();
    show();
    return TRUE;
}

BOOL CProgressDlg::DestroyWindow()
{
    // A call before Create, or a second one in a row, changes nothing and returns FALSE.
    if (!m_bHasWindow)
        return FALSE;
    m_bHasWindow = false;
    hide();
    return TRUE;
}

void CProgressDlg::SetPos(int position)
{
    m_progress->setValue(position);
}

void CProgressDlg::SetText(CString text)
{
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_editStatus->setPlainText(shown);
}

BOOL CProgressDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CProgressDlg::Notify(WPARAM code)
{
    if (m_pOwner)
        SendMessage(m_pOwner, WM_PROGRESS_NOTIFY, code, 0);
}

void CProgressDlg::OnStart()
{
    Notify(PROGRESS_START);
}

void CProgressDlg::OnFinish()
{
    Notify(PROGRESS_FINISH);
    // The owner is told first; if it already closed the window in its handler, this call does
    // nothing.
    DestroyWindow();
}

void CProgressDlg::OnCancel()
{
    Notify(PROGRESS_FINISH);
    CDialog::OnCancel();
}
