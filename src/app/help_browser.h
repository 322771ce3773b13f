#pragma once
// The browser of the help pages, under the help view and the help dialog. The pages are our own
// HTML pages built into the program as resources "qrc:/help/<id>", their pictures beside them;
// a page names another page or a picture by its bare id. Web addresses open in the desktop's
// browser. The start page's index groups open and close through the link handler: a link
// "#group<n>" toggles group n, whose list stands between the comments "group<n>" and "/group<n>".

#include "platform/cstring.h"

#include <QTextBrowser>

#include <set>

class CHelpBrowser : public QTextBrowser {
public:
    enum { StartPage = 179 };

    explicit CHelpBrowser(QWidget* parent = nullptr);

    // The address of a page, at a bookmark when one is given.
    static QUrl PageUrl(int page, const CString& bookmark = CString());
    void LoadFromResource(int page);
    // A web address opens in the desktop's browser: the help browser shows no web pages.
    void Navigate(const CString& address);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void OnLinkClicked(const QUrl& link);

    std::set<int> m_openGroups;
};
