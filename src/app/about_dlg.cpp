/*
 * Shows the About box. The constructor only creates and arranges empty labels; OnInitDialog then
 * fills them, passing the encoded texts through StoredText. The three links share SetLink, which
 * turns a pair of texts into a clickable label.
 */
#include "app/about_dlg.h"

#include "app/maker_web_page.h"
#include "app/stored_text.h"
#include "app/toolbar_icons.h"
#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds what a link displays and where it leads, both encoded. A null target stands for the shared
// web address kMakerWebPage.
struct LinkText {
    const char* shown;
    const char* target;
};

// The box's texts are kept encoded (alphabet 1 of the text codec); the web page's address is the
// one the help shares.
const LinkText kWebPage = {"JxJx!tj|JtA2n*Qq(]Age]cqb", nullptr};
const LinkText kMail1 = {"exR9e]j|J5v1eynTitl2n7TTi7vmns", "i-ANi.X16yHUe.v1eyXbix3OD-Qq!tR^D-U9i]l"};
const LinkText kMail2 = {"eOAmn7Hbix3OD-Qq!tR^D-U9i]l", "i-ANi.X16yHTi]Rzs]j|JtA2n*Qq(]Age]cqb"};
const char* const kVersionPrefix = "R]RzeORmG-^Sb";
const char* const kVersionSuffix = "w!ftb";
const char* const kNotice = "gefBgjKI2(|U9!!L|(Vw)iz:_G6c1mVg1K)ExHi^U4rwZ!(_mG6)NE]Vb";
const char* const kPhone = "1!zEjJGymjGV2mrIgPK6|Iyng)xH:H-:24Ex_m1HCPZP4S";

void SetLink(QLabel* label, const LinkText& link)
{
    // The shared address is used as it stands; only a target given in the pair goes through
    // StoredText.
    const CString target = link.target ? StoredText(link.target) : CString(kMakerWebPage);
    // Links are shown without underline.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"text-decoration:none\">%2</a>")
                       .arg(ToQString(target), ToQString(StoredText(link.shown))));
    label->setTextFormat(Qt::RichText);
    // Qt then opens the link itself, in the browser or mail program, so no handler for a clicked
    // link is needed.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
}

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
    setWindowTitle(QStringLiteral("关于Tesselin"));
    // Each widget gets the dialog as its parent, which deletes it; the icon needs no member
    // because nothing touches it again.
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
    // The order of this list is the order of the lines from top to bottom.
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
    // The version number is a plain literal between two encoded pieces, so it can be changed
    // without encoding anything anew.
    m_stVersion->setText(ToQString(StoredText(kVersionPrefix) + "13.5" + StoredText(kVersionSuffix)));
    m_stNotice->setText(ToQString(StoredText(kNotice)));
    m_stPhone->setText(ToQString(StoredText(kPhone)));
    SetLink(m_linkWeb, kWebPage);
    SetLink(m_linkMail1, kMail1);
    SetLink(m_linkMail2, kMail2);
    return TRUE;
}
