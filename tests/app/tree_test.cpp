// The navigation tree control: what it reports to its parent, and the folder images it keeps.

#include "app/tree.h"

#include "platform/codepage.h"
#include "platform/image_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The parent window: records every WM_TREEITEM as (tree index, node code).
class ReportRecorder : public QWidget {
public:
    // Reports arrive as CWindowMessageEvent, and the type test is what makes the static_cast
    // valid. Returning true consumes window messages other than WM_TREEITEM too, without recording
    // them; the rest goes on to QWidget.
    bool event(QEvent* e) override
    {
        if (e->type() == CWindowMessageEvent::EventType()) {
            auto* message = static_cast<CWindowMessageEvent*>(e);
            if (message->m_message == WM_TREEITEM)
                reports.emplace_back(static_cast<int>(message->m_wParam),
                                     static_cast<DWORD_PTR>(message->m_lParam));
            return true;
        }
        return QWidget::event(e);
    }

    // Kept in order of arrival with duplicates, so a comparison with an expected vector checks the
    // number and the sequence of reports as well as their content.
    std::vector<std::pair<int, DWORD_PTR>> reports;
};

// Holds a shown tree with index 3 and two nodes: an expanded folder without item data, reported as
// (3, 0), and its leaf, reported as (3, 2000).
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Six plain pictures give the valid indexes 0 to 5. Red runs from 0 to 200 in steps of 40,
        // so no two are alike.
        m_images.Create(16, 16, ILC_COLOR24, 6, 0);
        for (int i = 0; i < 6; ++i) {
            QPixmap picture(16, 16);
            picture.fill(QColor(i * 40, 0, 0));
            m_images.Add(picture);
        }
        m_tree = new CTree(&m_parent);
        m_tree->m_nIndex = 3;
        m_tree->SetImageList(&m_images);
        m_tree->setGeometry(0, 0, 200, 300);
        m_parent.resize(200, 300);
        m_parent.show();

        m_folder = m_tree->InsertItem("folder", 4, 4);
        m_leaf = m_tree->InsertItem("leaf", 0, 2, m_folder);
        m_tree->SetItemData(m_leaf, 2000);
        // The leaf must be in view, since tests aim the mouse at its visualItemRect; the events
        // processed next let the layout settle before they ask for it.
        m_tree->Expand(m_folder, TVE_EXPAND);
        QApplication::processEvents();
    }

    // Takes viewport coordinates and delivers the event before returning. The buttons still held
    // are none on a release and the left one otherwise, as Qt reports them.
    void Mouse(QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, m_tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(m_tree->viewport(), &event);
    }

    // The four events Qt delivers for a real double click: the second press arrives as
    // MouseButtonDblClick. The first press can therefore change the selection before the double
    // click is handled.
    void DoubleClick(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
        Mouse(QEvent::MouseButtonDblClick, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    // Goes to the tree itself, not to its viewport as the mouse events do, and acts on the node
    // selected before.
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_tree, &press);
    }

    // Starts from -1, which is no index of the list, so a pair left unfilled cannot pass for a
    // real image.
    std::pair<int, int> Images(HTREEITEM item)
    {
        int image = -1;
        int selected = -1;
        m_tree->GetItemImage(item, image, selected);
        return {image, selected};
    }

    // Declared before m_parent and so destroyed after it: the tree, a child of m_parent, was given
    // this list by pointer.
    CImageList m_images;
    ReportRecorder m_parent;
    CTree* m_tree = nullptr;
    HTREEITEM m_folder = nullptr;
    HTREEITEM m_leaf = nullptr;
};

// A label the tree is too narrow for is read whole in a tip; one that fits needs none.
TEST_F(TreeTest, ACutLabelShowsItsWholeTextAsATip)
{
    const CString longLabel = "横断面地面线(单行输入)横断面地面线(单行输入)";
    HTREEITEM cut = m_tree->InsertItem(longLabel, 0, 2, m_folder);
    QApplication::processEvents();
    // The leaf, whose label fits, comes first: a tip opened for the long label could still be
    // showing when the leaf is checked.
    for (const auto& [item, tipped] : {std::pair{m_leaf, false}, std::pair{cut, true}}) {
        const QPoint at = m_tree->visualItemRect(item).center();
        QHelpEvent help(QEvent::ToolTip, at, m_tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_tree->viewport(), &help);
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == ToQString(longLabel), tipped)
            << FromQString(QToolTip::text()).str();
    }
}

} // namespace

// A node renamed shows its new name, and the tree widens to it: a name longer than the control
// is reached by the horizontal scroll bar.
TEST_F(TreeTest, ARenamedNodeShowsItsNewNameAndWidensTheTree)
{
    const CString name = "自定义成果表：一段很长很长的成果表名称";
    ASSERT_TRUE(m_tree->SetItemText(m_leaf, name));
    // Qt's item views put off their layout, so the scroll range is read only after the pending
    // events have run. A maximum above 0 means that content reaches beyond the viewport.
    QApplication::processEvents();
    EXPECT_EQ(m_tree->GetItemText(m_leaf), name);
    EXPECT_GT(m_tree->horizontalScrollBar()->maximum(), 0);
}

TEST_F(TreeTest, ReportsTheSelectedNodeOnEverySelectionChangeButNotItsClearing)
{
    m_tree->SelectItem(m_folder);
    m_tree->SelectItem(m_leaf);
    m_tree->SelectItem(m_leaf);   // no change, nothing to report
    m_tree->SelectItem(nullptr);
    // Four calls give two reports: the folder with code 0, then the leaf with 2000. Neither the
    // repeated selection nor the cleared one adds an entry.
    const std::vector<std::pair<int, DWORD_PTR>> expected{{3, 0}, {3, 2000}};
    EXPECT_EQ(m_parent.reports, expected);
}

TEST_F(TreeTest, DoubleClickReportsTheSelectedItemWhereverItLands)
{
    const QPoint onLeaf = m_tree->visualItemRect(m_leaf).center();
    DoubleClick(onLeaf);
    // Once for the selection of the first click, once for the double click.
    const std::vector<std::pair<int, DWORD_PTR>> twice{{3, 2000}, {3, 2000}};
    EXPECT_EQ(m_parent.reports, twice);

    m_parent.reports.clear();
    // Five pixels above the lower edge of the viewport, far beneath the two rows, so the double
    // click hits no node. It still reports the leaf, once, because the selection does not change.
    const QPoint below(onLeaf.x(), m_tree->viewport()->height() - 5);
    DoubleClick(below);
    const std::vector<std::pair<int, DWORD_PTR>> once{{3, 2000}};
    EXPECT_EQ(m_parent.reports, once);
    EXPECT_EQ(m_tree->GetSelectedItem(), m_leaf);

    m_tree->SelectItem(nullptr);
    m_parent.reports.clear();
    DoubleClick(below);
    EXPECT_TRUE(m_parent.reports.empty());
}

TEST_F(TreeTest, FolderImagesFollowOnlyTheUsersCollapseAndExpand)
{
    // Inserted with other images than the folder pictures: the user's action decides.
    m_tree->SetItemImage(m_folder, 1, 1);
    // The arrow keys act on the selected node: Left collapses the folder and gives it image 4,
    // Right expands it and gives it image 5, each for both the plain and the selected picture.
    m_tree->SelectItem(m_folder);
    Key(Qt::Key_Left);
    EXPECT_FALSE(m_folder->isExpanded());
    EXPECT_EQ(Images(m_folder), std::make_pair(4, 4));
    Key(Qt::Key_Right);
    EXPECT_TRUE(m_folder->isExpanded());
    EXPECT_EQ(Images(m_folder), std::make_pair(5, 5));

    // Images 1 and 1 differ from both folder pictures, so a change made by the Expand calls or by
    // SelectItem would show in the last comparison.
    m_tree->SetItemImage(m_folder, 1, 1);
    m_tree->Expand(m_folder, TVE_COLLAPSE);
    m_tree->Expand(m_folder, TVE_EXPAND);
    m_tree->Expand(m_folder, TVE_COLLAPSE);
    m_tree->SelectItem(m_leaf);   // opens the folder again to show the leaf
    EXPECT_TRUE(m_folder->isExpanded());
    EXPECT_EQ(Images(m_folder), std::make_pair(1, 1));
}

TEST_F(TreeTest, RightClickLeavesTheSelectionAlone)
{
    m_tree->SelectItem(m_folder);
    // Selecting the folder has itself been reported; without clearing, the check for no reports
    // would fail on that entry.
    m_parent.reports.clear();
    const QPoint onLeaf = m_tree->visualItemRect(m_leaf).center();
    QMouseEvent press(QEvent::MouseButtonPress, onLeaf, m_tree->viewport()->mapToGlobal(onLeaf),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &press);
    EXPECT_EQ(m_tree->GetSelectedItem(), m_folder);
    EXPECT_TRUE(m_parent.reports.empty());
}
