// The inspection view's part of a new project, its error display and its button row.

#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// One field of each sort is first set to a value the defaults do not have, so the checks show that
// SetDefaults puts them back and not merely that a fresh view starts that way.
TEST(CJcView, ANewProjectsSignOffTextsAndPageOptions)
{
    CJcView view;
    view.SetHeaderText(1, "旧");
    view.m_bFitPaperWidth = 1;
    view.m_nHeaderLines = 0;
    view.SetDefaults();
    EXPECT_EQ(view.GetSignOffLine(), "签署栏:承包单位：,,合同号：,监理单位：,,编　号：,工程名称：,部位：,日　期：,测量：,复核：,监理：");
    EXPECT_EQ(view.m_bFitPaperWidth, 0);
    EXPECT_EQ(view.m_bFitPaperHeight, 1);
    EXPECT_EQ(view.m_nHeaderLines, 3);
    EXPECT_EQ(view.m_nFooterLines, 1);
    EXPECT_EQ(view.m_layerPresets.GetSize(), 4);
}

TEST(CJcView, AnErrorReplacesTheTableAndBothDrawings)
{
    CJcView view;
    CDrawView plan, sections;
    g_pDrawView = &plan;
    g_pDrawView2 = &sections;
    view.ShowError("层名不存在。");
    EXPECT_EQ(view.m_strErrorText, "层名不存在。");
    EXPECT_EQ(plan.m_strNoDrawingText, "层名不存在。");
    EXPECT_EQ(sections.m_strNoDrawingText, "层名不存在。");
    view.SetErrorTextAll("");
    EXPECT_EQ(view.m_strErrorText, "");
    EXPECT_EQ(sections.m_strNoDrawingText, "");
    // Both globals point at locals of this test, so they are cleared before those go out of scope.
    g_pDrawView = g_pDrawView2 = nullptr;
}

TEST(CJcView, ButtonsStandInOneRowOfNine)
{
    CJcView view;
    view.OnInitialUpdate();
    // Listed in the order the buttons stand from left to right, since the index k gives the
    // expected x below.
    const UINT placed[] = {CTableView::IDC_PROJECT,       CTableView::IDC_TABLE_SETTINGS, CTableView::IDC_EXPORT_TEXT,
                           CTableView::IDC_EXPORT_WORD,   CTableView::IDC_EXPORT_EXCEL,   CTableView::IDC_EXPORT_CAD,
                           CTableView::IDC_TOTAL_STATION, CTableView::IDC_GRAPHICS,       CTableView::IDC_SECTION_GRAPHICS};
    const QRect computeBefore = view.GetButton(CTableView::IDC_COMPUTE)->geometry();
    struct Case {
        int width;
        int step;
    };
    const int wide = view.m_nRowHeight + 4 * (view.m_nTextHeight + 3);
    const Case cases[] = {
        {150, 20},              // narrower than 170: the least width
        {2000, wide},           // room enough: the font's width
        {8 * 50 + 10, 50},      // the client width shared by eight
    };
    // The step is (width - 10) / 8, held between 20 and the font's width: 410 gives 50, while 150
    // would give 17 and is raised to 20.
    for (const Case& c : cases) {
        view.resize(c.width, 300);
        view.LayoutButtons();
        for (int k = 0; k < 9; ++k) {
            const QRect button = view.GetButton(placed[k])->geometry();
            // Each button is two pixels narrower than its step, which leaves the gap to the next:
            // at step 50, button 2 starts at 102 and is 48 wide.
            EXPECT_EQ(button.x(), 2 + k * c.step) << c.width << " button " << k;
            EXPECT_EQ(button.y(), 2);
            EXPECT_EQ(button.width(), c.step - 2);
        }
    }
    EXPECT_EQ(view.GetButton(CTableView::IDC_COMPUTE)->geometry(), computeBefore) << "not placed";
}

} // namespace
