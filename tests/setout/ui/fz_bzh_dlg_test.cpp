// The grouped side stakes' dialog: the packed text read into rows and written back, the choices
// of the distance columns by the project's kind, and the window's width by the number of stakes.

#include "../../alignment/whole_line_model_fixture.h"
#include "scripted_interaction.h"

#include "platform/screen_size.h"
#include "setout/ui/fz_bzh_dlg.h"

#include <QPushButton>

#include <vector>

namespace {

class GroupedSideStakes : public WholeLineModelTest {
protected:
    void SetUp() override
    {
        WholeLineModelTest::SetUp();
        SetPlates(1);
    }
    void TearDown() override
    {
        SetScreenWidthForTest(0);
        WholeLineModelTest::TearDown();
    }

    void SetPlates(int riroType)
    {
        CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        plates.SetDefaultsForType(riroType);
        plates.m_nRiroType = riroType;
    }

    // The rows of the grid as "station|angle|entry;entry...", its blank last row included.
    static std::vector<CString> Rows(const CFzBzhDlg& dialog)
    {
        std::vector<CString> rows;
        for (int r = 0; r < dialog.m_grid.GetRowCount(); ++r) {
            CString row = dialog.m_grid.GetCellText(r, 1) + "|" + dialog.m_grid.GetCellText(r, 2) + "|";
            for (int k = 0; k < dialog.m_nCount; ++k)
                row += (k > 0 ? ";" : "") + dialog.m_grid.GetCellText(r, 3 + k);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(GroupedSideStakes, TextReadIntoRowsAndWrittenBack)
{
    struct Case {
        int count;
        const char* text;
        std::vector<CString> rows;
        const char* composed;
    };
    const Case cases[] = {
        {2, "K0+100|90|-5;6|K0+120|90|中桩;左行车道", {"K0+100|90|-5;6", "K0+120|90|中桩;左行车道", "||;"},
         "K0+100|90|-5;6|K0+120|90|中桩;左行车道"},
        // Only complete groups of three fields are stakes.
        {2, "K0+100|90|-5;6|K0+120|90|1;2|K0+140", {"K0+100|90|-5;6", "K0+120|90|1;2", "||;"},
         "K0+100|90|-5;6|K0+120|90|1;2"},
        {2, "K0+100|90|1;2;3", {"K0+100|90|1;2", "||;"}, "K0+100|90|1;2"},
        {2, "K0+100|90|1", {"K0+100|90|1;", "||;"}, "K0+100|90|1;"},
        {2, "K0+100|90|;", {"K0+100|90|;", "||;"}, "K0+100|90|;"},
        // A single stake left empty, and a row without a station, are no stakes.
        {1, "K0+100||", {"K0+100||", "||"}, ""},
        {1, "|90|5|K0+100|0|6", {"|90|5", "K0+100|0|6", "||"}, "K0+100|0|6"},
        {3, "", {"||;;"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFzBzhDlg dialog;
        dialog.m_nCount = c.count;
        dialog.m_strText = c.text;
        dialog.BeginModalSession();
        EXPECT_EQ(Rows(dialog), c.rows);
        EXPECT_EQ(dialog.m_grid.GetColumnCount(), c.count + 3);
        dialog.OnOK();
        EXPECT_TRUE(dialog.IsModalSessionEnded());
        EXPECT_EQ(dialog.m_strText, c.composed);
    }
}

TEST_F(GroupedSideStakes, DistanceColumnsOfferTheCentreAndThePlates)
{
    for (int riroType : {1, 6}) {
        SCOPED_TRACE(riroType);
        SetPlates(riroType);
        CFzBzhDlg dialog;
        dialog.m_nCount = 2;
        dialog.BeginModalSession();
        const CListEx::CColAttrib& column = dialog.m_grid.m_arrColAttrib[4];
        EXPECT_EQ(column.m_strTitle, "边距2");
        EXPECT_EQ(column.m_nType, 9);
        EXPECT_EQ(column.m_strHint, "输入边桩至中线的距离，左负右正。");
        std::vector<CString> expected = {"中桩"};
        if (riroType != 6) {
            expected.push_back("中左");
            expected.push_back("中右");
        }
        const CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        for (const auto* side : {&plates.m_arrLeft, &plates.m_arrRight})
            for (int k = 0; k < side->GetSize(); ++k)
                expected.push_back((*side)[k].m_strName);
        ASSERT_GT(expected.size(), riroType == 6 ? 1u : 3u);
        EXPECT_EQ(std::vector<CString>(column.m_arrChoices.begin(), column.m_arrChoices.end()), expected);
        EXPECT_EQ(dialog.m_grid.m_arrColAttrib[1].m_strHint, "输入对应的中桩桩号。");
    }
}

TEST_F(GroupedSideStakes, WindowWidensForItsStakesWithinTheScreen)
{
    struct Case {
        int screen;
        int count;
        int width;
    };
    const Case cases[] = {
        {1024, 40, 924},                             // capped by the screen less 100
        {1024, 1, CFzBzhDlg::TemplateWidth},         // 295, then 400: narrower than the template
        {1024, 8, 8 * 60 + 235},                     // 715 grows the window
        {800, 10, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SetScreenWidthForTest(c.screen);
        CFzBzhDlg dialog;
        dialog.m_nCount = c.count;
        dialog.BeginModalSession();
        EXPECT_EQ(dialog.width(), c.width);
        EXPECT_GE(dialog.minimumWidth(), 400);
        EXPECT_GE(dialog.minimumHeight(), 300);
    }

    // The grid fills the client area but for the button row; the buttons sit at its bottom right.
    CFzBzhDlg dialog;
    dialog.m_nCount = 2;
    dialog.BeginModalSession();
    dialog.OnSize(600, 400);
    EXPECT_EQ(dialog.m_grid.geometry(), QRect(10, 10, 580, 350));
    EXPECT_EQ(dialog.m_btnCancel->geometry(), QRect(510, 370, 80, 20));
    EXPECT_EQ(dialog.m_btnOK->geometry(), QRect(410, 370, 80, 20));
}

} // namespace
