// The program's own CAD stand-in: the viewer window answers a pick by a click snapped to a
// vertex or by typed coordinates, a selection by clicks and Enter, and Esc cancels.

#include "graphics/cad_viewer_window.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

class CadViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_program.OpenDrawing(FromQtPath(QString(TESSELIN_FIXTURES) +
                                                   "/dxf_r12_closed_polyline.dxf")),
                  "");
        m_program.Activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_program.Window()));
    }

    // What the user does once the window waits for an answer.
    static void WhenWaiting(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

    QPoint PixelOf(double x, double y)
    {
        double px = 0, py = 0;
        EXPECT_TRUE(m_program.Window().PixelOf({x, y, 0, 0}, px, py));
        return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    }

    CCadViewerProgram m_program;
};

TEST_F(CadViewerTest, AClickNearAVertexPicksTheVertex)
{
    const QPoint near = PixelOf(100.0, 50.0) + QPoint(3, -2);
    WhenWaiting([&] { QTest::mouseClick(m_program.Window().DrawView(), Qt::LeftButton, {}, near); });
    CDxfVertex point;
    ASSERT_TRUE(m_program.PickPoint("请点取", point, FALSE));
    EXPECT_EQ(point.x, 100.0);
    EXPECT_EQ(point.y, 50.0);
    EXPECT_EQ(point.z, 5.0);
}

TEST_F(CadViewerTest, TypedCoordinatesAnswerAPickAndEscCancels)
{
    WhenWaiting([&] {
        QLineEdit* line = m_program.Window().CommandLine();
        QTest::keyClicks(line, "12.5,-3,7");
        QTest::keyClick(line, Qt::Key_Return);
    });
    CDxfVertex point;
    ASSERT_TRUE(m_program.PickPoint("请点取", point, FALSE));
    EXPECT_EQ(point.x, 12.5);
    EXPECT_EQ(point.y, -3.0);
    EXPECT_EQ(point.z, 7.0);

    WhenWaiting([&] { QTest::keyClick(m_program.Window().DrawView(), Qt::Key_Escape); });
    EXPECT_FALSE(m_program.PickPoint("请点取", point, FALSE));
}

TEST_F(CadViewerTest, ClicksSelectEntitiesAndEnterEndsTheSelection)
{
    // The middle of the polyline's first side, and of the line.
    const QPoint onPolyline = PixelOf(50.0, 0.0);
    const QPoint onLine = PixelOf(2.5, 3.5);
    CString hint;
    WhenWaiting([&] {
        hint = FromQString(m_program.Window().HintLine()->text());
        CDrawView* view = m_program.Window().DrawView();
        QTest::mouseClick(view, Qt::LeftButton, {}, onPolyline);
        QTest::mouseClick(view, Qt::LeftButton, {}, onLine);
        QTest::keyClick(view, Qt::Key_Return);
    });
    std::vector<const CDxfEntity*> selected;
    m_program.Prompt("\n选择对象\n");
    m_program.Select(selected);
    // The command line's request stands on the hint line without its line breaks.
    EXPECT_EQ(hint, "选择对象");
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0]->type, DxfEntityType::Polyline2d);
    EXPECT_EQ(selected[1]->type, DxfEntityType::Line);
}

} // namespace
