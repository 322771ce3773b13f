// The drawing views in the started program: their controls, their commands run by id, the
// double-clicks on the layout, and what a paint shows: the hint, the reason box or the drawing.

#include "../app/started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "recording_dc.h"
#include "scripted_interaction.h"
#include "table/flat_splitter_wnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

class DrawingViewWindowTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        ASSERT_NE(g_pDrawView, nullptr);
        ASSERT_NE(g_pDrawView2, nullptr);
        Frame()->resize(1200, 900);
        QApplication::processEvents();
    }

    // A paint of the view into an image of its size.
    static std::unique_ptr<CRecordingDC> PaintOf(CDrawView& view)
    {
        auto dc = std::make_unique<CRecordingDC>(view.width(), view.height());
        view.OnDraw(dc.get());
        return dc;
    }

    static void DoubleClick(CDrawView& view, Qt::MouseButton button)
    {
        const QPointF at(50, 100);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, view.mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    // Pixels of text or lines in the rows from top to bottom, the window's edge columns left out.
    static int DarkPixels(const QImage& image, int top, int bottom)
    {
        int count = 0;
        for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                count += image.pixelColor(x, y).lightness() < 128;
        return count;
    }
};

TEST_F(DrawingViewWindowTest, ControlsAreMadeOnceAndLaidOutInSlots)
{
    CDrawView& view = *g_pDrawView;
    const auto buttons = view.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size();
    EXPECT_EQ(buttons, 12);
    view.OnInitialUpdate();
    EXPECT_EQ(view.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), buttons);
    EXPECT_TRUE(view.m_pModifyButton->isHidden());
    EXPECT_TRUE(view.m_pSwitchButtons[0]->isHidden());

    g_pDrawView2->ShowSwitchButtons(2);
    EXPECT_FALSE(g_pDrawView2->m_pSwitchButtons[1]->isHidden());
    EXPECT_EQ(g_pDrawView2->m_pSwitchButtons[1]->text(), QStringLiteral(u"平面图"));
    view.ShowSwitchButtons(2);
    EXPECT_EQ(view.m_pSwitchButtons[1]->text(), QStringLiteral(u"断面图"));
    view.ShowSwitchButtons(1);
    EXPECT_TRUE(view.m_pSwitchButtons[1]->isHidden());

    EXPECT_EQ(CDrawView::ButtonSlotWidth(12, 24, 1000), 71);
    EXPECT_EQ(CDrawView::ButtonSlotWidth(12, 24, 2000), 84);
    EXPECT_EQ(CDrawView::ButtonSlotWidth(12, 24, 200), 20);
}

TEST_F(DrawingViewWindowTest, CommandsByIdFitSwitchAndSwap)
{
    CDrawView& view = *g_pDrawView;
    Frame()->SwitchView("PMZD_DATADRAW");
    view.NewDrawing(1);
    view.AddLine("线", 0, 0, 100, 10);
    view.SetViewScale(123);
    ASSERT_TRUE(view.RunCommand(CDrawView::ID_DRAW_ZOOM_ALL));
    EXPECT_NE(view.m_dViewScale, 123);
    EXPECT_EQ(view.m_nTool, 1226);

    // The drawing swaps with the second one in its pane.
    ASSERT_TRUE(view.RunCommand(CDrawView::ID_DRAW_SWAP_VIEWS));
    EXPECT_EQ(Frame()->m_wndSplitter2->GetPane(1, 0), g_pDrawView2);
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(view.m_nTool, -1);
    ASSERT_TRUE(g_pDrawView2->RunCommand(CDrawView::ID_DRAW_SWAP_VIEWS));
    EXPECT_EQ(Frame()->m_wndSplitter2->GetPane(1, 0), g_pDrawView);

    // The table button brings the frame's layout back.
    Frame()->SwitchView("PMZD_DATATABLE");
    Frame()->m_wndSplitter2->SetPane(1, 0, g_pDrawView);
    ASSERT_TRUE(view.RunCommand(CDrawView::ID_DRAW_SHOW_TABLE));
    EXPECT_EQ(Frame()->m_wndSplitter2->GetPane(1, 0), static_cast<QWidget*>(g_pPmZdView));
    EXPECT_EQ(view.m_nTool, -1);

    Responder().AnswerDialog("CDrawSetDlg", IDCANCEL);
    for (const UINT tool : {1225u, 1227u, 1228u, 1229u, 1203u, 1231u, 1232u}) {
        ASSERT_TRUE(view.RunCommand(tool));
        EXPECT_EQ(view.m_nTool, static_cast<int>(tool));
    }
}

TEST_F(DrawingViewWindowTest, DoubleClicksMaximiseTheResultPaneAndRestoreIt)
{
    Frame()->SwitchView("PMZD_DATADRAW");
    CDrawView& view = *g_pDrawView;
    DoubleClick(view, Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, -1);
    DoubleClick(view, Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
    Frame()->MaximizeDataPane();
    DoubleClick(view, Qt::LeftButton);
    EXPECT_EQ(Frame()->m_nLayoutState, -1);
    DoubleClick(view, Qt::MiddleButton);
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
    DoubleClick(view, Qt::MiddleButton);
    EXPECT_EQ(Frame()->m_nLayoutState, -1);
}

TEST_F(DrawingViewWindowTest, APaintShowsTheHintTheReasonOrTheDrawing)
{
    CDrawView& view = *g_pDrawView;
    view.NewDrawing(10);
    view.SetHintText("先输入平面数据");
    // The first text row below the strip holds the hint's title or the scale read-out; the hint's
    // own text follows a blank row.
    const int firstRow = g_nRowHeight + 20;
    const int firstRowEnd = firstRow + 2 * g_nTextHeight;
    const int hintRow = firstRow + 3 * g_nTextHeight;
    const int hintRowEnd = hintRow + 2 * g_nTextHeight;

    Frame()->SwitchView("PMZD_DATADRAW");
    auto dc = PaintOf(view);
    EXPECT_GT(DarkPixels(dc->m_image, hintRow, hintRowEnd), 20);

    Frame()->SwitchView("PMZD_DATATABLE");
    dc = PaintOf(view);
    EXPECT_EQ(DarkPixels(dc->m_image, hintRow, hintRowEnd), 0);
    EXPECT_GT(DarkPixels(dc->m_image, firstRow, firstRowEnd), 20);
    // White below the button strip, which has the button face.
    EXPECT_EQ(DarkPixels(dc->m_image, firstRowEnd, view.height() - 2), 0);
    EXPECT_EQ(dc->m_image.pixelColor(view.width() / 2, 5), QColor(240, 240, 240));

    view.SetNoDrawingText("平面数据有误");
    dc = PaintOf(view);
    EXPECT_EQ(DarkPixels(dc->m_image, firstRow, view.height() - 2), 0);
    ASSERT_FALSE(view.m_edReason->isHidden());
    EXPECT_EQ(view.m_edReason->toPlainText(), QStringLiteral(u"当前图形无法显示：\n\n平面数据有误"));
    EXPECT_EQ(view.m_edReason->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(view.m_edReason->palette().color(QPalette::Base), QColor(Qt::white));
    view.SetNoDrawingText("");
    dc = PaintOf(view);
    EXPECT_TRUE(view.m_edReason->isHidden());

    // Lower than two rows: nothing at all, not even the strip.
    view.resize(view.width(), 2 * g_nRowHeight - 1);
    dc = PaintOf(view);
    EXPECT_TRUE(dc->m_primitives.empty());
    EXPECT_EQ(dc->m_image.pixelColor(5, 5), QColor(Qt::white));
}

} // namespace
