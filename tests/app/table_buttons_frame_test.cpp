// The table view's commands that reach other windows of the started program: the exchange with a
// graphics view and the total-station dialog.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "scripted_interaction.h"
#include "started_program_fixture.h"
#include "table/flat_splitter_wnd.h"

#include <QLineEdit>

namespace {

class TableButtonsFrameTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // The navigation panel's first refresh switches views: it is over before a test switches.
        ASSERT_TRUE(StartAndRefresh());
        m_view = g_pPmZdView;
        m_view->CreateTable(8, 3, "表");
    }

    CTableView* m_view = nullptr;
};

TEST_F(TableButtonsFrameTest, GraphicsButtonsPutAGraphicsViewInTheTablesPane)
{
    struct Case {
        const char* view;
        UINT command;
        CDrawView** shown;
    };
    const Case cases[] = {{"PMZD_DATATABLE", CTableView::IDC_GRAPHICS, &g_pDrawView},
                          {"PMZD_DATATABLE", CTableView::IDC_SECTION_GRAPHICS, &g_pDrawView2},
                          {"PMZD_TABLE", CTableView::IDC_GRAPHICS, &g_pDrawView}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Frame()->SwitchView(c.view);
        auto* splitter = static_cast<CFlatSplitterWnd*>(m_view->parentWidget());
        const int pane = splitter->indexOf(m_view);
        ASSERT_GE(pane, 0);
        const int tableId = GetDlgCtrlID(m_view);
        ASSERT_TRUE(m_view->OnCommand(c.command));
        EXPECT_EQ(splitter->widget(pane), *c.shown);
        EXPECT_EQ(GetDlgCtrlID(*c.shown), tableId);
        EXPECT_TRUE((*c.shown)->isVisible());
        EXPECT_FALSE(m_view->isVisible());
        EXPECT_EQ(splitter->indexOf(m_view), -1);
        // The graphics view's own switch brings the table back.
        (*c.shown)->OnShowTable();
        EXPECT_EQ(splitter->indexOf(m_view), pane);
    }
}

TEST_F(TableButtonsFrameTest, WithoutTheGraphicsViewNothingMoves)
{
    Frame()->SwitchView("PMZD_TABLE");
    CDrawView* second = g_pDrawView2;
    g_pDrawView2 = nullptr;
    QWidget* parent = m_view->parentWidget();
    m_view->OnCommand(CTableView::IDC_SECTION_GRAPHICS);
    g_pDrawView2 = second;
    EXPECT_EQ(m_view->parentWidget(), parent);
    EXPECT_TRUE(m_view->isVisible());
}

TEST_F(TableButtonsFrameTest, TotalStationCommandsGiveTheDialogTheRows)
{
    CPortDlg& port = *g_pPortDlg;
    Frame()->SwitchView("PMZD_TABLE");

    m_view->SelectCell(4, 2, 0);
    m_view->SelectCell(6, 1, MK_SHIFT);
    Responder().AnswerDialog("CPortDlg::CWindow", IDCANCEL);
    m_view->OnCommand(CTableView::ID_UPLOAD_TO_TOTAL_STATION);
    EXPECT_EQ(port.m_pTableView, m_view);
    EXPECT_EQ(port.m_nFirstRow, 4);
    EXPECT_EQ(port.m_nLastRow, 6);
    EXPECT_EQ(port.GetStartMode(), CPortDlg::StartBatchUpload);
    Responder().VerifyAllAnswersUsed();

    // The button does the same; without a selection the whole table goes.
    m_view->m_nAnchorRow = m_view->m_nCurRow = 0;
    port.m_pTableView = nullptr;
    // The dialog shows the rows it was given; building its list then takes 0 as the last row.
    QString firstRow, lastRow;
    Responder().AnswerDialog<CPortDlg::CWindow>(IDCANCEL, [&](CPortDlg::CWindow& window) {
        firstRow = window.m_editFirstRow->text();
        lastRow = window.m_editLastRow->text();
    });
    m_view->OnCommand(CTableView::IDC_TOTAL_STATION);
    EXPECT_EQ(port.m_pTableView, m_view);
    EXPECT_EQ(firstRow, "1");
    EXPECT_EQ(lastRow, "0");
    Responder().VerifyAllAnswersUsed();

    // Stake-out opens modeless on the anchor row, replacing an open window.
    Responder().ClearEvents();
    m_view->SelectCell(5, 2, 0);
    m_view->SelectCell(7, 2, MK_SHIFT);
    m_view->OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
    QPointer<CPortDlg::CWindow> first = port.GetWindow();
    ASSERT_TRUE(first);
    m_view->OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
    EXPECT_FALSE(first);
    ASSERT_NE(port.GetWindow(), nullptr);
    EXPECT_EQ(port.GetWindow()->parentWidget(), m_view);
    EXPECT_FALSE(port.GetWindow()->isModal());
    EXPECT_EQ(port.m_nFirstRow, 5);
    EXPECT_EQ(port.m_nLastRow, 5);
    EXPECT_EQ(port.GetStartMode(), CPortDlg::StartStakeOut);
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
}

} // namespace
