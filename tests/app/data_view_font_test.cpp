// The data-view font size: heights, the toolbar's scale and its font-size box, the profile.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "inspection/ui/jc_view.h"
#include "traverse/ui/dx_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>

namespace {

// Starts the program and sets the data view's font size by direct call, menu command, toolbar box
// or stored profile value, then reads back the heights, toolbar and profile. The font, its point
// size and both heights are globals that outlast a started program, so the fixture resets them
// after each test. A profile value under test is written before Start(), which takes the size from
// it.
class DataViewFontTest : public StartedProgramTest {
protected:
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        // The next test starts from the values before any frame.
        g_Font.DeleteObject();
        g_nFontPt = 9;
        g_nTextHeight = 12;
        g_nRowHeight = 24;
    }

    QSettings Profile() { return QSettings("Orvane", "Tesselin"); }
};

} // namespace

TEST_F(DataViewFontTest, SizesGiveTheirTextAndRowHeightsAndTheToolbarScale)
{
    ASSERT_TRUE(Start());
    struct Case {
        int points;
        int textHeight;
        int rowHeight;
        int image;
        int box;  // the box's unit H
    };
    // At 96 dots per inch: height = 96 × points / 72, row = max(22, 1.5 × height + 6).
    const Case cases[] = {
        {9, 12, 24, 20, 12}, {10, 13, 25, 20, 12}, {12, 16, 30, 30, 18},
        {14, 18, 33, 30, 18}, {16, 21, 37, 30, 18}, {18, 24, 42, 40, 24},
    };
    // The table holds at this density: 14 points give 18.67, cut to 18, and a row of 1.5 × 18 + 6
    // = 33. At another density the numbers would differ, so the test stops here.
    ASSERT_EQ(ScreenDotsPerInchY(), 96);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Frame()->ApplyFontSize(c.points);
        EXPECT_EQ(g_nFontPt, c.points);
        EXPECT_EQ(g_nTextHeight, c.textHeight);
        EXPECT_EQ(g_nRowHeight, c.rowHeight);
        EXPECT_EQ(Profile().value("settings/FontPt").toInt(), c.points);
        EXPECT_EQ(Frame()->m_wndToolBar->iconSize(), QSize(c.image, c.image));
        EXPECT_EQ(Frame()->m_cbFontHeight->currentText(), QString::number(c.points));
        EXPECT_EQ(Frame()->m_stFontHeight->width(), 3 * c.box);
        // Every table view follows the new height.
        EXPECT_EQ(g_pPmZdView->m_nTextHeight, c.textHeight);
        // This view has its own row rule: 12 gives 20.01, cut to 20, and 21 gives 33.51, cut to
        // 33.
        EXPECT_EQ(g_pJcView->m_nRowHeight, static_cast<int>(1.5 * c.textHeight + 2.01));
        EXPECT_DOUBLE_EQ(g_pDxView->m_dPrintTextHeight, 3.0);
    }
    LOGFONT logFont;
    ASSERT_TRUE(g_Font.GetLogFont(&logFont));
    // A negative LOGFONT height means the height of the characters, not of the cell; 18 points,
    // the last case, are 24 pixels.
    EXPECT_EQ(logFont.lfHeight, -24);
    EXPECT_EQ(logFont.lfFaceName, CString("宋体"));
    EXPECT_EQ(RowHeightForTextHeight(8), 22) << "a row is never lower than 22 pixels";
}

TEST_F(DataViewFontTest, FontBoxSlotAtNinePoints)
{
    ASSERT_TRUE(Start());
    QAction* slot = Frame()->ToolbarItem(CMainFrame::FontBoxItem);
    ASSERT_NE(slot, nullptr);
    QWidget* box = Frame()->m_wndToolBar->widgetForAction(slot);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 84);
    EXPECT_EQ(Frame()->m_stFontHeight->width(), 36);
    EXPECT_EQ(Frame()->m_cbFontHeight->width(), 43);
    EXPECT_EQ(Frame()->m_stFontHeight->text(), QStringLiteral("字高:"));
    QStringList sizes;
    for (int i = 0; i < Frame()->m_cbFontHeight->count(); ++i)
        sizes << Frame()->m_cbFontHeight->itemText(i);
    EXPECT_EQ(sizes, QStringList({"9", "10", "12", "14", "16", "18"}));
}

TEST_F(DataViewFontTest, TheSameSizeAgainWritesNothing)
{
    ASSERT_TRUE(Start());
    Frame()->ApplyFontSize(12);
    Profile().remove("settings/FontPt");
    Frame()->ApplyFontSize(12);
    // The entry was removed between the two calls, so a second write would have brought it back.
    EXPECT_FALSE(Profile().contains("settings/FontPt"));
    EXPECT_EQ(g_nTextHeight, 16);
}

TEST_F(DataViewFontTest, ProfileSizesBelowNineAreKeptAndZeroCreatesNoFont)
{
    Profile().setValue("settings/FontPt", 5);
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_nFontPt, 5);
    // 96 × 5 / 72 is 6.67, cut to 6; the row would be 15 and is raised to 22.
    EXPECT_EQ(g_nTextHeight, 6);
    EXPECT_EQ(g_nRowHeight, 22);
    EXPECT_EQ(Frame()->m_cbFontHeight->currentIndex(), -1);
    // Ends the first run by hand so that a second can start in the same test; the framework's own
    // call ends the second.
    TearDown();

    SetUp();
    Profile().setValue("settings/FontPt", 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_nFontPt, 0);
    EXPECT_FALSE(g_Font.GetSafeHandle());
    // These are the values TearDown() put back, since no font was made to change them.
    EXPECT_EQ(g_nTextHeight, 12);
    EXPECT_EQ(g_nRowHeight, 24);
    EXPECT_EQ(Frame()->m_cbFontHeight, nullptr) << "no size was applied, so no box was made";
}

TEST_F(DataViewFontTest, SizesOutsideTheListSelectTheirNeighbour)
{
    ASSERT_TRUE(Start());
    const struct {
        int points;
        // Position in the list 9, 10, 12, 14, 16, 18: 11 falls back to 10 at 1 and 17 to 16 at 4,
        // 7 rises to 9 at 0, and 20 selects nothing.
        int index;
    } cases[] = {{7, 0}, {11, 1}, {13, 2}, {17, 4}, {20, -1}};
    for (const auto& c : cases) {
        Frame()->ApplyFontSize(c.points);
        EXPECT_EQ(Frame()->m_cbFontHeight->currentIndex(), c.index) << c.points;
    }
}

TEST_F(DataViewFontTest, MenuCommandsAndTheBoxApplySizesAndCheckTheCurrentOne)
{
    ASSERT_TRUE(Start());
    const int sizes[] = {9, 10, 12, 14, 16, 18};
    for (UINT i = 0; i < 6; ++i) {
        ASSERT_TRUE(Frame()->RunCommand(ID_FONT_HEIGHT_9 + i));
        EXPECT_EQ(g_nFontPt, sizes[i]);
        for (UINT j = 0; j < 6; ++j)
            EXPECT_EQ(Frame()->QueryCommandUI(ID_FONT_HEIGHT_9 + j).m_nCheck, i == j ? 1 : 0);
    }
    QComboBox* box = Frame()->m_cbFontHeight;
    box->setCurrentIndex(2);
    // Qt sends this signal for a user's choice but not for setCurrentIndex(), so the test sends
    // it. The loop above ended at 18 points, so 12 can come from the box alone.
    emit box->activated(2);
    EXPECT_EQ(g_nFontPt, 12);
}
