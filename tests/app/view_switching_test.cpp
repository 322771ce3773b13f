// Views moved in and out of the panes by name, and the layout commands.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "scripted_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

namespace {

// Drives the running main frame by view name, layout command and direct call, then reads the
// result back from its two splitters. The outer one holds the left view beside the right-hand
// area; the inner one, when it fills that area, stacks the data view over a result view. Tests
// that check pixel figures first call SetClientSize, since those figures depend on the client
// size. LeftWidth and TopHeight then read the bar positions, and ExpectOthersParked checks the
// views that a layout leaves out.
class ViewSwitchingTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test touches the
        // frame or the global views after a failed start.
        ASSERT_TRUE(Start());
    }

    // Resizes the frame so that the outer splitter's client area is width × height.
    void SetClientSize(int width, int height)
    {
        CMainFrame* frame = Frame();
        // A maximised window would not take the sizes set below, so it goes back to its normal
        // state first.
        frame->showNormal();
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            // Only the frame can be resized, so the splitter's shortfall is added to the frame: a
            // splitter of 1000 × 600 with 1200 × 700 wanted makes the frame 200 wider and 100
            // higher. Further passes correct what the layout changed in between; once the size
            // fits, the difference is zero and a pass changes nothing.
            const QSize missing = QSize(width, height) - frame->m_wndSplitter->size();
            frame->resize(frame->size() + missing);
            QApplication::processEvents();
        }
        ASSERT_EQ(frame->m_wndSplitter->size(), QSize(width, height));
    }

    int LeftWidth()
    {
        int current = 0, minimum = 0;
        Frame()->m_wndSplitter->GetColumnInfo(0, current, minimum);
        return current;
    }

    int TopHeight()
    {
        // Reads the inner splitter itself, so the height can also be asked for while a single view
        // has taken its place in the right-hand area.
        int current = 0, minimum = 0;
        Frame()->m_wndSplitter2->GetRowInfo(0, current, minimum);
        return current;
    }

    // Every view that is in no shown pane shows nothing: hidden, or of empty size as the views
    // the frame made but never placed.
    void ExpectOthersParked(std::initializer_list<QWidget*> placed)
    {
        QWidget* right = Frame()->GetRightPaneWindow();
        // The left view is not listed: it keeps the outer splitter's first pane whichever name is
        // chosen.
        const QWidget* views[] = {g_pDxView,  g_pDrawView, g_pDataView, g_pPmZdView,
                                  g_pDlFyView, g_pAuxView, g_pHelpView, g_pJcView};
        for (const QWidget* view : views) {
            if (std::find(placed.begin(), placed.end(), view) != placed.end())
                continue;
            EXPECT_FALSE(view->isVisible() && !view->geometry().isEmpty()) << GetDlgCtrlID(view);
            // With two panes the right-hand window is the inner splitter, so a view left behind in
            // it is found as its descendant; with a single view it is the view itself.
            EXPECT_FALSE(view == right || right->isAncestorOf(view)) << GetDlgCtrlID(view);
        }
    }
};

} // namespace

TEST_F(ViewSwitchingTest, EveryViewNamePutsItsViewsIntoThePanes)
{
    struct Case {
        const char* name;
        QWidget* single;  // the view filling the right-hand area, null for the two panes
        QWidget* bottom;  // the result view under the data input
    };
    // Exactly one of single and bottom is set in each row, and the loop picks its checks by
    // single. Twelve names give 144 ordered pairs, among them each name followed by itself.
    const Case cases[] = {
        {"DX", g_pDxView, nullptr},
        {"DRAW", g_pDrawView, nullptr},
        {"PMZD_TABLE", g_pPmZdView, nullptr},
        {"JC_TABLE", g_pJcView, nullptr},
        {"DATA", g_pDataView, nullptr},
        {"AUX", g_pAuxView, nullptr},
        {"HELP", g_pHelpView, nullptr},
        {"PMZD_DATADRAW", nullptr, g_pDrawView},
        {"DLFY_DATADRAW", nullptr, g_pDrawView},
        {"PMZD_DATATABLE", nullptr, g_pPmZdView},
        {"JC_DATATABLE", nullptr, g_pJcView},
        {"DLFY_DATATABLE", nullptr, g_pDlFyView},
    };
    CMainFrame* frame = Frame();
    // Each name after each other name, so every way out of every layout is taken.
    for (const Case& before : cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(before.name) + " then " + c.name);
            frame->SwitchView(before.name);
            frame->SwitchView(c.name);
            EXPECT_EQ(frame->m_wndSplitter->GetPane(0, 0), g_pLeftView);
            CFlatSplitterWnd* inner = frame->m_wndSplitter2;
            // The inner splitter always has both panes filled.
            ASSERT_EQ(inner->count(), 2);
            if (c.single) {
                EXPECT_EQ(frame->GetRightPaneWindow(), c.single);
                EXPECT_TRUE(c.single->isVisible());
                EXPECT_FALSE(inner->isVisible());
                // While a single view is shown, the inner splitter is taken out of the outer one
                // but stays a child of the frame, ready for the next layout with two panes.
                EXPECT_EQ(inner->parentWidget(), frame);
                ExpectOthersParked({c.single});
            } else {
                EXPECT_EQ(frame->GetRightPaneWindow(), inner);
                EXPECT_EQ(inner->GetPane(0, 0), g_pDataView);
                EXPECT_EQ(inner->GetPane(1, 0), c.bottom);
                EXPECT_TRUE(g_pDataView->isVisible());
                EXPECT_TRUE(c.bottom->isVisible());
                ExpectOthersParked({g_pDataView, c.bottom});
            }
        }
    }
    // An unknown name raises a message, so silence here also shows that all the names in the table
    // were recognised.
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ViewSwitchingTest, UnknownNameIsReportedAndLeavesTheRightHandAreaAsItWas)
{
    Frame()->SwitchView("DX");
    // Differs from a valid name only in case, so the lookup has to be case-sensitive.
    Frame()->SwitchView("dx");
    EXPECT_EQ(Frame()->GetRightPaneWindow(), g_pDxView);
    EXPECT_TRUE(g_pDxView->isVisible());
    ASSERT_EQ(Responder().Events().size(), 1u);
    EXPECT_EQ(Responder().Events()[0].text, CString("指定的视图不存在!"));
    // The mask drops the icon bits, leaving only the set of buttons to compare.
    EXPECT_EQ(Responder().Events()[0].type & MB_TYPEMASK, MB_OK);
}

TEST_F(ViewSwitchingTest, DefaultLayoutAt1200By700)
{
    SetClientSize(1200, 700);
    // The 216 below is 18 × 12, so it holds only for this text height.
    ASSERT_EQ(g_nTextHeight, 12);
    Frame()->RestoreDefaultLayout();
    // min(18 × 12, max(1200 / 5, 180)) and 2 × 700 / 7.
    EXPECT_EQ(LeftWidth(), 216);
    EXPECT_EQ(g_pLeftView->width(), 216);
    EXPECT_EQ(TopHeight(), 200);
    EXPECT_EQ(g_pDataView->height(), 200);

    SetClientSize(850, 700);
    Frame()->RestoreDefaultLayout();
    // 850 / 5 = 170 is raised to the floor of 180, which is below 216 and so wins.
    EXPECT_EQ(LeftWidth(), 180);
}

TEST_F(ViewSwitchingTest, ReturningTheDataViewSlidesTheBarBackToTwoSevenths)
{
    SetClientSize(1200, 700);
    CMainFrame* frame = Frame();
    frame->SwitchView("PMZD_DATADRAW");
    frame->RunCommand(ID_LAYOUT_MAXIMIZE_DATA);
    EXPECT_EQ(frame->m_nLayoutState, 1);
    const int maximised = TopHeight();
    EXPECT_GT(maximised, 600);

    // The same layout again moves nothing.
    frame->SwitchView("PMZD_DATADRAW");
    EXPECT_EQ(TopHeight(), maximised);

    frame->SwitchView("DATA");
    // The data view now fills the right-hand area alone, and the holder takes its old place to
    // keep the inner splitter at two panes.
    EXPECT_EQ(frame->m_wndSplitter2->GetPane(0, 0), frame->m_wndPaneHolderTop);
    frame->SwitchView("JC_DATATABLE");
    EXPECT_EQ(TopHeight(), 200);
    EXPECT_EQ(frame->m_nLayoutState, 0);
    EXPECT_FALSE(frame->m_wndPaneHolderTop->isVisible());
    EXPECT_FALSE(g_pDrawView->isVisible());
}

TEST_F(ViewSwitchingTest, MaximisedPanesAndTheirCommandStates)
{
    SetClientSize(1200, 700);
    CMainFrame* frame = Frame();
    frame->RunCommand(ID_LAYOUT_MAXIMIZE_RESULT);
    // The state is -1 with the result pane maximised, 1 with the data pane maximised and 0 for the
    // normal split.
    EXPECT_EQ(frame->m_nLayoutState, -1);
    EXPECT_EQ(TopHeight(), 0);
    EXPECT_TRUE(g_pLeftView->GetAutoHide());
    EXPECT_EQ(LeftWidth(), g_nRowHeight) << "only the tab strip stays";
    EXPECT_EQ(frame->QueryCommandUI(ID_LAYOUT_MAXIMIZE_RESULT).m_nCheck, 1);

    frame->RunCommand(ID_LAYOUT_RESTORE_RIGHT);
    EXPECT_EQ(TopHeight(), 200);
    EXPECT_EQ(frame->m_nLayoutState, 0);

    // A single view: maximising the result pane only collapses the panel.
    frame->SwitchView("AUX");
    frame->RestoreDefaultLayout();
    const int top = TopHeight();
    EXPECT_FALSE(frame->QueryCommandUI(ID_LAYOUT_MAXIMIZE_DATA).m_bEnabled);
    EXPECT_FALSE(frame->QueryCommandUI(ID_LAYOUT_RESTORE_RIGHT).m_bEnabled);
    // Called directly because the commands are disabled for a single view. The state still
    // changes, but the hidden inner splitter's bar must not move.
    frame->MaximizeResultPane();
    EXPECT_EQ(frame->m_nLayoutState, -1);
    EXPECT_EQ(LeftWidth(), g_nRowHeight);
    EXPECT_EQ(TopHeight(), top);
    frame->MaximizeDataPane();
    EXPECT_EQ(frame->m_nLayoutState, 1);
    EXPECT_EQ(TopHeight(), top);

    frame->RunCommand(ID_LAYOUT_DEFAULT);
    EXPECT_EQ(frame->m_nLayoutState, 0);
    EXPECT_FALSE(g_pLeftView->GetAutoHide());
    EXPECT_EQ(LeftWidth(), 216);
}

TEST_F(ViewSwitchingTest, ResizingAfterTheDataPaneWasMaximisedRestoresTheDefaultLayout)
{
    SetClientSize(1200, 700);
    Frame()->MaximizeDataPane();
    EXPECT_LT(Frame()->height() - TopHeight(), 200);
    // No layout command follows: the resize alone has to reset the state and both bars.
    SetClientSize(1000, 650);
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
    // Integer division: 1300 / 7 gives 185. The width below is 1000 / 5 = 200, between the floor
    // of 180 and the 216 from the text height.
    EXPECT_EQ(TopHeight(), 2 * 650 / 7);
    EXPECT_EQ(LeftWidth(), 200);
}

TEST_F(ViewSwitchingTest, AutoHideToggleCollapsesAndWidensTheLeftPane)
{
    SetClientSize(1200, 700);
    Frame()->RunCommand(ID_LAYOUT_AUTO_HIDE_LEFT);
    EXPECT_TRUE(g_pLeftView->GetAutoHide());
    EXPECT_EQ(LeftWidth(), g_nRowHeight);
    EXPECT_EQ(Frame()->QueryCommandUI(ID_LAYOUT_AUTO_HIDE_LEFT).m_nCheck, 1);
    Frame()->RunCommand(ID_LAYOUT_AUTO_HIDE_LEFT);
    EXPECT_FALSE(g_pLeftView->GetAutoHide());
    // The row height less 20 plus a fifth of the frame's width, held between 180 and 200.
    EXPECT_EQ(LeftWidth(), g_nRowHeight - 20 + 200);
}

TEST_F(ViewSwitchingTest, ADraggedBarIsHeldAwayFromTheEdges)
{
    SetClientSize(1200, 700);
    CFlatSplitterWnd* outer = Frame()->m_wndSplitter;
    // setSizes moves the bar without a mouse drag, so the release handler that applies the limits
    // is called by hand. The sizes need not add up to the client width, as QSplitter fits them to
    // the space it has.
    outer->setSizes({10, 1200});
    outer->OnBarReleased();
    EXPECT_EQ(LeftWidth(), 44);
    outer->setSizes({1190, 10});
    outer->OnBarReleased();
    // 1180 leaves 20 of the 1200 pixels on the right.
    EXPECT_EQ(LeftWidth(), 1180);

    CFlatSplitterWnd* inner = Frame()->m_wndSplitter2;
    inner->setSizes({5, 700});
    inner->OnBarReleased();
    EXPECT_EQ(TopHeight(), 70);
    inner->setSizes({700, 0});
    inner->OnBarReleased();
    // Measured from the bottom edge, so the limit follows the splitter's real height.
    EXPECT_EQ(TopHeight(), inner->height() - 40);
}
