// The help pages built into the program: every page the help tree and the dialogs name exists,
// and every link by bare id and every picture of every page resolves.

#include "app/help_browser.h"
#include "app/left_view.h"
#include "app/maker_web_page.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

// The ids run from 179 to 231 without 195 to 199 and 202: 53 numbers less 6 leaves the 47 the test
// below asserts. A page added or removed needs both places changed.
std::vector<int> PageIds()
{
    std::vector<int> ids;
    for (int id = 179; id <= 231; ++id)
        if (id <= 194 || id >= 203 || id == 200 || id == 201)
            ids.push_back(id);
    return ids;
}

// Pages and pictures share one prefix and are told apart by number alone.
QString ResourceOf(int id)
{
    return QStringLiteral(":/help/%1").arg(id);
}

// A page that cannot be opened gives an empty string, so one check for emptiness covers both a
// missing and a blank page.
QString PageText(int id)
{
    QFile file(ResourceOf(id));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpPages, EveryLinkAndPictureOfEveryPageResolves)
{
    const std::vector<int> ids = PageIds();
    ASSERT_EQ(ids.size(), 47u);
    static const QRegularExpression reference(QStringLiteral("(href|src)=\"([^\"]*)\""));
    // A page number with an optional anchor, such as "208#DQMB".
    static const QRegularExpression bareId(QStringLiteral("^\\d+(#\\w+)?$"));
    for (int id : ids) {
        SCOPED_TRACE(id);
        const QString page = PageText(id);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.contains(QStringLiteral("Tesselin 13.5")));
        if (id != CHelpBrowser::StartPage) {
            EXPECT_TRUE(page.contains(QStringLiteral("相关帮助：")));
        }
        // The order of the branches matters: pictures are sorted out by attribute first, then web
        // links and the group anchors of the start page, and whatever is left must be a bare id.
        for (auto match = reference.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString target = found.captured(2);
            SCOPED_TRACE(target.toStdString());
            if (found.captured(1) == QLatin1String("src")) {
                // Decoding the picture also catches a resource that exists but is not a readable
                // image.
                EXPECT_FALSE(QImage(ResourceOf(target.toInt())).isNull());
            } else if (target.startsWith(QLatin1String("https://"))) {
                EXPECT_EQ(target, QString::fromLatin1(kMakerWebPage));
            } else if (target.startsWith(QLatin1String("#group"))) {
                EXPECT_EQ(id, CHelpBrowser::StartPage);
            } else {
                ASSERT_TRUE(bareId.match(target).hasMatch());
                // The anchor is cut off first, since toInt gives 0 for "208#DQMB" but 208 for
                // "208".
                const QString anchorless = target.section(QLatin1Char('#'), 0, 0);
                EXPECT_TRUE(QFile::exists(ResourceOf(anchorless.toInt())));
            }
        }
    }
}

TEST(HelpPages, EveryNodeOfTheHelpTreeAndEveryBookmarkOfTheDialogsHasItsPage)
{
    CLeftView panel;
    panel.OnInitialUpdate();
    const CTree& tree = *panel.GetTree(CLeftView::ModeHelp);
    std::set<DWORD_PTR> codes;
    // A null entry stands for the top level of the tree; each node found is pushed in turn, so its
    // children are visited later.
    std::vector<HTREEITEM> pending = {nullptr};
    while (!pending.empty()) {
        HTREEITEM parent = pending.back();
        pending.pop_back();
        for (HTREEITEM node = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); node;
             node = tree.GetNextSiblingItem(node)) {
            codes.insert(tree.GetItemData(node));
            pending.push_back(node);
        }
    }
    // Nodes whose data is 0 name no page.
    codes.erase(0);
    codes.erase(500); // the maker's web page
    // The count keeps the loop below from passing on an empty or half-filled tree.
    EXPECT_EQ(codes.size(), 46u);
    for (DWORD_PTR code : codes)
        EXPECT_TRUE(QFile::exists(ResourceOf(static_cast<int>(code)))) << code;

    const struct {
        int page;
        const char* bookmark;
    } bookmarks[] = {{186, "JDFTSHQX"}, {191, "CAD_BZH_PM"}, {191, "CAD_BZH_DM"}, {208, "DQMB"},
                     {219, "QLJGMB"}};
    for (const auto& b : bookmarks)
        EXPECT_TRUE(PageText(b.page).contains(QStringLiteral("name=\"%1\"").arg(b.bookmark)))
            << b.page << " " << b.bookmark;
}

} // namespace
