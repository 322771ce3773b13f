#include "app/about_dlg.h"

#include "app/maker_web_page.h"
#include "app/toolbar_icons.h"
#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct LinkText {
    const char* shown;
    const char* target;
};

const LinkText kWebPage = {"www.orvane.example", kMakerWebPage};
const LinkText kMail1 = {"support@orvane.example", "mailto:support@orvane.example"};
const LinkText kMail2 = {"sales@orvane.example", "mailto:sales@orvane.example"};

void SetLink(QLabel* label, const LinkText& link)
{
    // Links are shown without underline.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"text-decoration:none\">%2</a>")
                       .arg(QString::fromLatin1(link.target), QString::fromLatin1(link.shown)));
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
}

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("关于Tesselin"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ToolbarIcon("tesselin", 48).pixmap(48, 48));
    m_stVersion = new QLabel(this);
    m_stNotice = new QLabel(this);
    m_stNotice->setWordWrap(true);
    m_stPhone = new QLabel(this);
    m_linkWeb = new QLabel(this);
    m_linkMail1 = new QLabel(this);
    m_linkMail2 = new QLabel(this);
    m_btnCancel = new QPushButton(QStringLiteral("取消"), this);
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {m_stVersion, m_stNotice, m_stPhone, m_linkWeb, m_linkMail1, m_linkMail2})
        texts->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_stVersion->setText(ToQString(CString("Tesselin ") + "13.5" + " 版"));
    m_stNotice->setText(ToQString("道路与轨道测设软件。本软件受著作权法保护。"));
    m_stPhone->setText(ToQString("技术支持：请访问官方网站或发送邮件"));
    SetLink(m_linkWeb, kWebPage);
    SetLink(m_linkMail1, kMail1);
    SetLink(m_linkMail2, kMail2);
    return TRUE;
}
