// The frame's splitter: where a released bar comes to rest in wide and narrow windows, and the
// flat bar and pane borders it draws.

#include "table/flat_splitter_wnd.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QColor kFace(240, 240, 240);
const QColor kPane(Qt::red);

class FlatSplitterTest : public ::testing::Test {
protected:
    // Panes that paint themselves red, so that what the splitter paints shows beside them.
    void Fill(CFlatSplitterWnd& splitter)
    {
        for (int i = 0; i < 2; ++i) {
            auto* pane = new QWidget;
            pane->setAutoFillBackground(true);
            QPalette red = pane->palette();
            red.setColor(QPalette::Window, kPane);
            pane->setPalette(red);
            if (splitter.GetColumnCount() > 1)
                splitter.SetPane(0, i, pane);
            else
                splitter.SetPane(i, 0, pane);
        }
    }

    // Drags the bar to put the first pane at size and releases it; the first pane's size then.
    static int Release(CFlatSplitterWnd& splitter, int size)
    {
        const bool columns = splitter.GetColumnCount() > 1;
        const QRect inside = splitter.contentsRect();
        const int panes = (columns ? inside.width() : inside.height()) - splitter.handleWidth();
        splitter.setSizes({size, std::max(panes - size, 0)});
        splitter.OnBarReleased();
        int current = 0, minimum = 0;
        if (columns)
            splitter.GetColumnInfo(0, current, minimum);
        else
            splitter.GetRowInfo(0, current, minimum);
        return current;
    }
};

TEST_F(FlatSplitterTest, AReleasedBarKeepsTheNearPaneUnlessTheFarEndNeedsTheRoom)
{
    // Columns: 44 pixels at least, 20 left to the window's far end; rows 70 and 40.
    const struct Case {
        int rows, columns;
        int width, height;
        int dragged;
        int rests;
    } cases[] = {
        {1, 2, 1200, 700, 10, 44},    {1, 2, 1200, 700, 1195, 1180}, {1, 2, 1200, 700, 300, 300},
        {1, 2, 50, 700, 10, 30},      {1, 2, 50, 700, 45, 30},       {1, 2, 15, 700, 10, 0},
        {2, 1, 900, 700, 5, 70},      {2, 1, 900, 700, 690, 660},    {2, 1, 900, 100, 5, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " dragged to " << c.dragged);
        CFlatSplitterWnd splitter(c.rows, c.columns);
        Fill(splitter);
        splitter.resize(c.width, c.height);
        splitter.show();
        QApplication::processEvents();
        ASSERT_EQ(splitter.size(), QSize(c.width, c.height));
        EXPECT_EQ(Release(splitter, c.dragged), c.rests);
    }
}

TEST_F(FlatSplitterTest, PanesLieInAFlatBorderOnEitherSideOfASevenPixelBar)
{
    CFlatSplitterWnd splitter(1, 2);
    Fill(splitter);
    splitter.resize(400, 300);
    splitter.show();
    QApplication::processEvents();
    ASSERT_EQ(Release(splitter, 150), 150);
    EXPECT_EQ(splitter.handleWidth(), 7);

    QWidget* left = splitter.GetPane(0, 0);
    QWidget* right = splitter.GetPane(0, 1);
    EXPECT_EQ(left->geometry(), QRect(1, 1, 150, 298));
    EXPECT_EQ(right->geometry(), QRect(1 + 150 + 7, 1, 400 - 2 - 7 - 150, 298));

    const QImage picture = splitter.grab().toImage();
    // The border at each edge, the bar with the borders beside it, and the panes themselves.
    for (const QPoint face : {QPoint(0, 150), QPoint(399, 150), QPoint(200, 0), QPoint(200, 299),
                              QPoint(151, 150), QPoint(154, 150), QPoint(157, 150)})
        EXPECT_EQ(picture.pixelColor(face), kFace) << face.x() << "," << face.y();
    for (const QPoint pane : {QPoint(1, 1), QPoint(150, 150), QPoint(158, 150), QPoint(398, 298)})
        EXPECT_EQ(picture.pixelColor(pane), kPane) << pane.x() << "," << pane.y();
}

TEST_F(FlatSplitterTest, ASplitterInAPaneLeavesTheBorderToTheOneAroundIt)
{
    CFlatSplitterWnd outer(1, 2);
    auto* inner = new CFlatSplitterWnd(2, 1, &outer);
    Fill(*inner);
    outer.SetPane(0, 0, new QWidget);
    outer.SetPane(0, 1, inner);
    outer.resize(400, 300);
    outer.show();
    QApplication::processEvents();
    EXPECT_EQ(inner->contentsRect(), inner->rect());
    EXPECT_EQ(inner->GetPane(0, 0)->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(inner->height(), 298);
}

} // namespace
