#include "app/html_help_dlg.h"

#include "app/help_browser.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/window_message.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

CHtmlHelpDlg::CHtmlHelpDlg() : CDialog(IDD)
{
    SetWindowText("Tesselin帮助");
    auto button = [this](int id, const char16_t* text) {
        auto* pushButton = new QPushButton(QString::fromUtf16(text), this);
        pushButton->setAutoDefault(false);
        SetDlgCtrlID(pushButton, id);
        return pushButton;
    };
    m_btnHome = button(IDC_HOME, u"首页");
    m_btnBack = button(IDC_BACK, u"后退");
    m_btnForward = button(IDC_FORWARD, u"前进");
    m_btnContactSupport = button(IDC_CONTACT_SUPPORT, u"联系技术支持");
    m_pBrowser = new CHelpBrowser(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* pushButton : {m_btnHome, m_btnBack, m_btnForward, m_btnContactSupport})
        buttons->addWidget(pushButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pBrowser, 1);

    connect(m_btnHome, &QPushButton::clicked, this, [this] { OnHome(); });
    connect(m_btnBack, &QPushButton::clicked, this, [this] { OnBack(); });
    connect(m_btnForward, &QPushButton::clicked, this, [this] { OnForward(); });
    connect(m_btnContactSupport, &QPushButton::clicked, this, [this] { OnContactSupport(); });
}

void CHtmlHelpDlg::Create(QWidget* owner)
{
    winId();
    if (owner && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    OnInitDialog();
}

BOOL CHtmlHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pBrowser->LoadFromResource(CHelpBrowser::StartPage);
    return TRUE;
}

void CHtmlHelpDlg::ShowPage(int nPage, CString strBookmark)
{
    m_pBrowser->setSource(CHelpBrowser::PageUrl(nPage, strBookmark));
}

void CHtmlHelpDlg::OnHome()
{
    m_pBrowser->LoadFromResource(CHelpBrowser::StartPage);
}

void CHtmlHelpDlg::OnBack()
{
    m_pBrowser->backward();
}

void CHtmlHelpDlg::OnForward()
{
    m_pBrowser->forward();
}

void CHtmlHelpDlg::OnContactSupport()
{
    g_pMainFrame->OnContactSupport();
}
