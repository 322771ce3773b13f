#include "app/help_browser.h"

#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace {

const QLatin1String kGroupLink("group");

} // namespace

CHelpBrowser::CHelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Every link goes through OnLinkClicked, which keeps the pages' own links inside the browser.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { OnLinkClicked(link); });
}

QUrl CHelpBrowser::PageUrl(int page, const CString& bookmark)
{
    CString address = CString("qrc:/help/") + FormatInt(page);
    if (!bookmark.IsEmpty())
        address += "#" + bookmark;
    return QUrl(ToQString(address));
}

void CHelpBrowser::LoadFromResource(int page)
{
    setSource(PageUrl(page));
}

void CHelpBrowser::Navigate(const CString& address)
{
    OpenUrl(address);
}

QVariant CHelpBrowser::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || name.path() != QStringLiteral("/help/179"))
        return resource;
    // The start page without the lists of its closed groups.
    QString page = QString::fromUtf8(resource.toByteArray());
    static const QRegularExpression group(
        QStringLiteral("<!--group(\\d+)-->.*?<!--/group\\1-->"),
        QRegularExpression::DotMatchesEverythingOption);
    QString shown;
    qsizetype from = 0;
    for (auto match = group.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        shown += page.mid(from, found.capturedStart() - from);
        if (m_openGroups.count(found.captured(1).toInt()))
            shown += found.captured(0);
        from = found.capturedEnd();
    }
    shown += page.mid(from);
    return shown;
}

void CHelpBrowser::OnLinkClicked(const QUrl& link)
{
    const QUrl target = source().resolved(link);
    const QString fragment = target.fragment();
    if (target.path() == source().path() && fragment.startsWith(kGroupLink)) {
        const int group = fragment.mid(kGroupLink.size()).toInt();
        if (!m_openGroups.erase(group))
            m_openGroups.insert(group);
        const int scrolled = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(scrolled);
        return;
    }
    if (target.scheme() == QLatin1String("qrc"))
        setSource(target);
    else
        OpenUrl(FromQString(target.toString()));
}
