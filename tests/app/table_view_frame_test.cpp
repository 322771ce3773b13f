// The result table view inside the started program: its row and column in the status bar, and
// a double click that maximises the result pane and gives it back.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "platform/status_bar.h"

#include <QMouseEvent>

namespace {

void SendFrameMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class TableViewFrameTest : public StartedProgramTest {
protected:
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
        const CPoint centre = m_view->m_arrRows[r].m_arrCols[c].m_rect.CenterPoint();
        return {centre.x, centre.y};
    }

    CTableView* m_view = nullptr;
};

TEST_F(TableViewFrameTest, StatusPanesNameTheCellUnderThePointer)
{
    CStatusBar* bar = Frame()->m_wndStatusBar;
    SendFrameMouse(m_view, QEvent::MouseMove, CellCentre(12, 3), Qt::NoButton);
    EXPECT_EQ(bar->GetPaneText(1), CString("当前行：12"));
    EXPECT_EQ(bar->GetPaneText(2), CString("当前列：3"));
    SendFrameMouse(m_view, QEvent::MouseMove, QPoint(2, m_view->height() - 2), Qt::NoButton);
    EXPECT_EQ(bar->GetPaneText(1), CString("当前行："));
    EXPECT_EQ(bar->GetPaneText(2), CString("当前列："));
}

TEST_F(TableViewFrameTest, DoubleClickTogglesTheResultPane)
{
    ASSERT_EQ(Frame()->m_nLayoutState, 0);
    SendFrameMouse(m_view, QEvent::MouseButtonDblClick, CellCentre(2, 2), Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, -1);
    SendFrameMouse(m_view, QEvent::MouseButtonDblClick, CellCentre(2, 2), Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
}

} // namespace
