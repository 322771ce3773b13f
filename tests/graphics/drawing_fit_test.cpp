// A new drawing is shown whole once the command that made it has run, instead of at the scale
// of the drawing before it, which could clip it or leave the view blank.

#include "drawing_view_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

class DrawingFitTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().OnInitialUpdate();
        View().resize(800, 600);
        View().show();
    }

    // A drawing of the kind: a diagonal line across size metres, as a command makes it.
    void Draw(int kind, double size)
    {
        View().NewDrawing(kind);
        View().AddLine("线", 0, 0, size, size);
    }

    // The scale the program's own zoom-all gives the drawing shown.
    double FittedScale()
    {
        const double scale = View().m_dViewScale;
        const int x = View().m_nOriginX;
        const int y = View().m_nOriginY;
        View().ZoomAll();
        const double fitted = View().m_dViewScale;
        View().SetViewScale(scale);
        View().m_nOriginX = x;
        View().m_nOriginY = y;
        return fitted;
    }
};

TEST_F(DrawingFitTest, ANewDrawingIsShownWholeUnlessItsViewWasChosen)
{
    Draw(11, 10000);
    QTest::qWait(1);
    const double large = View().m_dViewScale;
    EXPECT_DOUBLE_EQ(large, FittedScale()) << "the first drawing is fitted";

    // A drawing of another kind, a hundred times smaller: fitted, not a dot at the old scale.
    Draw(18, 100);
    EXPECT_DOUBLE_EQ(View().m_dViewScale, large) << "nothing moves while the command runs";
    QTest::qWait(1);
    EXPECT_NEAR(View().m_dViewScale, large / 100, large / 1e4);
    EXPECT_TRUE(View().ExtentsInView());

    // The user zooms in; the same drawing made again keeps that view.
    QWheelEvent wheel(QPointF(400, 300), QPointF(View().mapToGlobal(QPoint(400, 300))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &wheel);
    const double zoomed = View().m_dViewScale;
    ASSERT_GT(std::abs(zoomed / (large / 100) - 1), 0.01) << "the wheel zooms";
    Draw(18, 100);
    QTest::qWait(1);
    EXPECT_DOUBLE_EQ(View().m_dViewScale, zoomed) << "the user's view of the same drawing stays";

    // ... unless nothing of the drawing is left in it.
    View().m_nOriginX = 1000000;
    Draw(18, 100);
    QTest::qWait(1);
    EXPECT_DOUBLE_EQ(View().m_dViewScale, FittedScale());

    // A command that centres the view on a point keeps its view.
    Draw(11, 10000);
    ASSERT_TRUE(View().CenterOn(5000, 5000, TRUE));
    const double centred = View().m_dViewScale;
    QTest::qWait(1);
    EXPECT_DOUBLE_EQ(View().m_dViewScale, centred);
}

// A view drawn into while out of sight (parked at no size, or hidden) has nothing to fit into
// then: it is shown whole when it next appears.
TEST_F(DrawingFitTest, ADrawingMadeOutOfSightIsShownWholeWhenItAppears)
{
    Draw(11, 10000);
    QTest::qWait(1);
    const double large = View().m_dViewScale;
    for (const bool parked : {true, false}) {
        if (parked)
            View().setGeometry(0, 0, 0, 0);
        else
            View().hide();
        Draw(18, 100);
        QTest::qWait(1);
        EXPECT_DOUBLE_EQ(View().m_dViewScale, large) << parked;
        View().resize(800, 600);
        View().show();
        QTest::qWait(1);
        EXPECT_NEAR(View().m_dViewScale, large / 100, large / 1e4) << parked;
        EXPECT_DOUBLE_EQ(View().m_dViewScale, FittedScale()) << parked;
        Draw(11, 10000);
        QTest::qWait(1);
        ASSERT_DOUBLE_EQ(View().m_dViewScale, large);
    }
}

} // namespace
