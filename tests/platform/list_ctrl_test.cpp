// The report list as its owners use it: rows below the header band, a row height from the small
// image list, scrolling by rows and pixels, the header's items and dividers, and the beep seam.

#include "scripted_interaction.h"

#include "platform/image_list.h"
#include "platform/list_ctrl.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// LVS_OWNERDATA makes the list keep a row count and no texts: SetItemCount decides how many rows
// there are, and GetItemText answers with an empty string.
constexpr DWORD kReportStyle = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA;

// A header whose height the test chooses, as the grids' header is.
class CFixedHeightHeader : public CHeaderCtrl {
public:
    void OnLayout(CRect* area, CRect* header) override
    {
        // The band and the remaining area share the edge at top + 30. Both lines must use the same
        // height, or the first row would slide under the header or leave a gap. Each 30 in the
        // expected rectangles below comes from here.
        header->SetRect(area->left, area->top, area->right, area->top + 30);
        area->top += 30;
    }
};

// Shows a list of three columns in a 300 by 200 window. The columns add up to 100 + 150 + 150 =
// 400 pixels, wider than the window, so there is something to scroll sideways.
class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(300, 200);
        m_list.Create(kReportStyle, CRect(0, 0, 300, 200), &m_window, 1010);
        m_list.SubclassHeader(&m_header);
        // Only the height of 20 matters to these tests: the small image list sets the row height
        // even though it holds no image.
        m_images.Create(1, 20, ILC_COLOR4, 0, 0);
        m_list.SetImageList(&m_images, LVSIL_SMALL);
        m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, "桩号", LVCFMT_LEFT, 150);
        m_list.InsertColumn(2, "高程", LVCFMT_LEFT, 150);
        m_window.show();
    }

    CRect Client() const
    {
        CRect client;
        m_list.GetClientRect(&client);
        return client;
    }

    // Declared first so that it is destroyed last: members go in reverse order, and a QWidget
    // deletes the children it still has.
    QWidget m_window;
    CListCtrl m_list;
    CFixedHeightHeader m_header;
    CImageList m_images;
};

TEST_F(ListCtrlTest, RowsStartBelowTheHeaderAndTakeTheImageHeight)
{
    m_list.SetItemCount(100);
    EXPECT_EQ(m_list.GetItemCount(), 100);
    EXPECT_EQ(m_list.GetItemText(0, 0), CString()) << "an owner-data list keeps no texts";
    CRect row;
    ASSERT_TRUE(m_list.GetItemRect(2, &row, LVIR_BOUNDS));
    // Row 2 runs from 30 + 40 = 70 to 90. Its width is the sum of the columns, not the width of
    // the client area.
    EXPECT_EQ(row, CRect(0, 30 + 2 * 20, 400, 30 + 3 * 20));
    EXPECT_FALSE(m_list.GetItemRect(100, &row, LVIR_BOUNDS));
    // The integer division drops a row cut off at the bottom: a client height of 200 would give
    // 170 / 20 = 8.
    EXPECT_EQ(m_list.GetCountPerPage(), (Client().Height() - 30) / 20);

    CImageList taller;
    taller.Create(1, 25, ILC_COLOR4, 0, 0);
    // The call hands back the list it replaces, and the row height follows at once: the top of row
    // 2 moves from 70 to 80.
    EXPECT_EQ(m_list.SetImageList(&taller, LVSIL_SMALL), &m_images);
    m_list.GetItemRect(2, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.top, 30 + 2 * 25);
}

TEST_F(ListCtrlTest, EnsureVisibleScrollsWholeRowsIntoView)
{
    m_list.SetItemCount(100);
    const int perPage = m_list.GetCountPerPage();
    ASSERT_GT(perPage, 2);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    m_list.EnsureVisible(perPage - 1, FALSE);
    EXPECT_EQ(m_list.GetTopIndex(), 0) << "already visible";
    // The row cut off at the bottom is not visible enough without partialOK.
    m_list.EnsureVisible(perPage, FALSE);
    // With 8 whole rows a page, rows 0 to 7 are in view, and asking for row 8 moves the top by
    // just one.
    EXPECT_EQ(m_list.GetTopIndex(), 1);
    m_list.EnsureVisible(50, FALSE);
    // Scrolling down stops as soon as the row is the last whole one, at 8 a page with rows 43 to
    // 50 in view. Scrolling up, as for row 10 below, makes it the first.
    EXPECT_EQ(m_list.GetTopIndex(), 50 - perPage + 1);
    m_list.EnsureVisible(10, FALSE);
    EXPECT_EQ(m_list.GetTopIndex(), 10);
    CRect row;
    m_list.GetItemRect(10, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.top, 30);
    // The vertical position counts rows, so it is 10 here and not 200 pixels.
    EXPECT_EQ(m_list.GetScrollPos(SB_VERT), 10);
}

TEST_F(ListCtrlTest, HorizontalScrollingIsInPixels)
{
    m_list.SetItemCount(3);
    ASSERT_LT(Client().Width(), 400);
    m_list.Scroll(CSize(37, 0));
    EXPECT_EQ(m_list.GetScrollPos(SB_HORZ), 37);
    CRect row;
    m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.left, -37);
    EXPECT_EQ(m_header.geometry().left(), -37) << "the header moves with the rows";
    // 37 - 100 would be -63; the position stops at 0.
    m_list.Scroll(CSize(-100, 0));
    EXPECT_EQ(m_list.GetScrollPos(SB_HORZ), 0);
}

TEST_F(ListCtrlTest, ItemsOfAListWithTexts)
{
    CListCtrl list;
    // Without LVS_OWNERDATA this list stores its own rows and texts.
    list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 100), &m_window, 1011);
    list.InsertColumn(0, "图层名称", LVCFMT_LEFT, 150);
    list.InsertColumn(1, "开关", LVCFMT_LEFT, 80);
    EXPECT_EQ(list.InsertItem(0, "中线"), 0);
    EXPECT_EQ(list.InsertItem(5, "地面线"), 1) << "past the end appends";
    EXPECT_TRUE(list.SetItemText(1, 1, "1"));
    EXPECT_FALSE(list.SetItemText(1, 2, "x")) << "no such column";
    // The row behind the deleted one moves up to index 0 and brings the text of its second column
    // along.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), CString("地面线"));
    EXPECT_EQ(list.GetItemText(0, 1), CString("1"));
}

TEST_F(ListCtrlTest, HeaderItemsAndTheirDividers)
{
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    ASSERT_EQ(header, &m_header);
    EXPECT_EQ(header->GetItemCount(), 3) << "the subclassed header took the columns over";
    CRect item;
    ASSERT_TRUE(header->GetItemRect(1, &item));
    EXPECT_EQ(item, CRect(100, 0, 250, 30));

    // A Chinese character takes two bytes in GBK, so three bytes hold one character and the
    // terminating null.
    char buffer[3];
    HDITEM text;
    text.mask = HDI_TEXT;
    text.pszText = buffer;
    text.cchTextMax = sizeof(buffer);
    ASSERT_TRUE(header->GetItem(1, &text));
    EXPECT_EQ(CString(buffer), CString("桩")) << "cut to the buffer";

    // Dragging the divider after column 0 from x 100 to x 60 narrows that column.
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        // The button that changed is the left one in each event; the buttons argument is what is
        // still held afterwards, hence none on release.
        QMouseEvent event(type, QPointF(x, 10), QPointF(x, 10), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(header, &event);
    };
    // The press lands two pixels beside the divider and still takes hold of it. The new width is
    // the pointer's x, 60, not 100 less the distance moved, which would be 58.
    send(QEvent::MouseButtonPress, 102, Qt::LeftButton);
    EXPECT_TRUE(header->HasCapture());
    send(QEvent::MouseMove, 60, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 60, Qt::NoButton);
    EXPECT_FALSE(header->HasCapture());
    EXPECT_EQ(m_list.GetColumnWidth(0), 60);
    CRect row;
    m_list.SetItemCount(1);
    m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Width(), 60 + 150 + 150);

    // The dividers now stand at 60, 210 and 360, so 160 is far from each of them.
    send(QEvent::MouseButtonPress, 160, Qt::LeftButton);
    EXPECT_FALSE(header->HasCapture()) << "no divider there";
}

TEST(MessageBeep, GoesThroughTheInteractionSeam)
{
    // The responder is reached through a global function, so events left by earlier tests are
    // dropped before counting.
    Responder().ClearEvents();
    MessageBeep(0xFFFFFFFF);
    MessageBeep(0xFFFFFFFF);
    EXPECT_EQ(Responder().BeepCount(), 2);
    EXPECT_TRUE(Responder().Messages().empty());
}

} // namespace
