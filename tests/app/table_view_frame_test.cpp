// The result table view inside the started program: its row and column in the status bar, a
// double click that maximises the result pane and gives it back, and the whole-line view's
// button row.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "platform/status_bar.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The event is delivered synchronously, so a test can check its effect on the next line. The
// position is given in the widget's own coordinates, and the global one is derived from it.
void SendFrameMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt reports the buttons still down after the event: none once released, and none for a move,
    // which here is a plain hover. A press or double click counts its own button as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(button);
    // Qt expects a move to name no button as its cause, whatever the caller passed.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class TableViewFrameTest : public StartedProgramTest {
protected:
    // The view exists only once the start-up has run, hence the fatal check before the pointer is
    // taken. The fixed table and size give the cells known places to aim at.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pPmZdView;
        m_view->CreateTable(20, 4, "表");
        m_view->resize(800, 900);
        m_view->repaint();
    }

    QPoint CellCentre(int r, int c) const
    {
        const CPoint centre = m_view->CellRect(r, c).CenterPoint();
        return {centre.x, centre.y};
    }

    // Not owned: it belongs to the started program and dies with it in TearDown.
    CTableView* m_view = nullptr;
};

TEST_F(TableViewFrameTest, StatusPanesNameTheCellUnderThePointer)
{
    CStatusBar* bar = Frame()->m_wndStatusBar;
    SendFrameMouse(m_view, QEvent::MouseMove, CellCentre(12, 3), Qt::NoButton);
    EXPECT_EQ(bar->GetPaneText(1), CString("当前行：12"));
    EXPECT_EQ(bar->GetPaneText(2), CString("当前列：3"));
    // Two pixels in from the bottom left corner there is no cell, so the labels stay and only the
    // numbers go.
    SendFrameMouse(m_view, QEvent::MouseMove, QPoint(2, m_view->height() - 2), Qt::NoButton);
    EXPECT_EQ(bar->GetPaneText(1), CString("当前行："));
    EXPECT_EQ(bar->GetPaneText(2), CString("当前列："));
}

TEST_F(TableViewFrameTest, DoubleClickTogglesTheResultPane)
{
    ASSERT_EQ(Frame()->m_nLayoutState, 0);
    SendFrameMouse(m_view, QEvent::MouseButtonDblClick, CellCentre(2, 2), Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, -1);
    // The cell's centre is worked out anew, as the first double click has changed the layout.
    SendFrameMouse(m_view, QEvent::MouseButtonDblClick, CellCentre(2, 2), Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
}

TEST_F(TableViewFrameTest, TheWholeLineViewShowsNoButtonItDoesNotRun)
{
    Frame()->SwitchView("PMZD_TABLE");
    ASSERT_TRUE(m_view->isVisible());
    // Nothing in this view computes or builds a custom table.
    for (const UINT id : {CTableView::IDC_COMPUTE, CTableView::IDC_CUSTOM_TABLE}) {
        ASSERT_NE(m_view->GetButton(id), nullptr) << id;
        // Asks whether the button itself is hidden within the view, whether or not the window is
        // on screen.
        EXPECT_FALSE(m_view->GetButton(id)->isVisibleTo(m_view)) << id;
        EXPECT_FALSE(m_view->OnCommand(id)) << id;
    }

    // In the order expected on screen, left to right; the drawing buttons follow.
    const std::vector<UINT> tableButtons = {
        CTableView::IDC_PROJECT,      CTableView::IDC_TABLE_SETTINGS, CTableView::IDC_EXPORT_TEXT,
        CTableView::IDC_EXPORT_WORD,  CTableView::IDC_EXPORT_EXCEL,   CTableView::IDC_EXPORT_CAD,
        CTableView::IDC_TOTAL_STATION};
    struct Case {
        int graphicsMode;
        std::vector<UINT> drawingButtons;
        int width;
    };
    // The last case repeats mode 2 at half the width, so all nine buttons must still fit in one
    // row.
    const Case cases[] = {
        {0, {}, 800},
        {1, {CTableView::IDC_GRAPHICS}, 800},
        {2, {CTableView::IDC_GRAPHICS, CTableView::IDC_SECTION_GRAPHICS}, 800},
        {2, {CTableView::IDC_GRAPHICS, CTableView::IDC_SECTION_GRAPHICS}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.graphicsMode << ", width " << c.width);
        m_view->ShowGraphicsButtons(c.graphicsMode);
        m_view->resize(c.width, 600);
        std::vector<QPushButton*> shown;
        for (QPushButton* button : m_view->m_pButtons)
            if (button->isVisibleTo(m_view))
                shown.push_back(button);
        // Sorted by position, so the comparison below checks the order on screen and not the order
        // of the array.
        std::sort(shown.begin(), shown.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        std::vector<UINT> expected = tableButtons;
        expected.insert(expected.end(), c.drawingButtons.begin(), c.drawingButtons.end());
        std::vector<UINT> ids;
        for (QPushButton* button : shown)
            ids.push_back(static_cast<UINT>(GetDlgCtrlID(button)));
        EXPECT_EQ(ids, expected);
        // One row from the left edge, no hole where the hidden buttons were, within the view.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front()->x(), 2);
        for (std::size_t k = 1; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k]->y(), shown[0]->y());
            // QRect::right() is the last pixel inside, so 3 more leaves a gap of two: a button
            // ending at 81 puts the next at 84.
            EXPECT_EQ(shown[k]->x(), shown[k - 1]->geometry().right() + 3) << k;
        }
        EXPECT_LT(shown.back()->geometry().right(), c.width);
    }
}

} // namespace
