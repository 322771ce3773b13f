// The program's own CAD stand-in: the viewer window answers a pick by a click snapped to a
// vertex or by typed coordinates, a selection by clicks and Enter, and Esc cancels; between
// requests "打开" puts another drawing in place of the one shown.

#include "graphics/cad_viewer_window.h"
#include "graphics/draw_view.h"
#include "graphics/dxf_reader.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

class CadViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_program.OpenDrawing(Fixture("dxf_r12_closed_polyline.dxf")), "");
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

    static CString Fixture(const char* name) { return FromQtPath(QString(TESSELIN_FIXTURES) + "/" + name); }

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

TEST_F(CadViewerTest, OpenPutsAnotherDrawingInPlaceStartingFromTheOneShown)
{
    CCadViewerWindow& window = m_program.Window();
    const CString first = Fixture("dxf_r12_closed_polyline.dxf");
    EXPECT_EQ(FromQString(window.windowTitle()), "CAD图形 - " + DisplayPath(first));
    // Put away after a command, the window stays within the user's reach.
    m_program.Minimize();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());

    // A drawing is not changed under a request waiting for its answer.
    bool enabledWhileWaiting = true;
    WhenWaiting([&] {
        enabledWhileWaiting = window.OpenButton()->isEnabled();
        QTest::keyClick(window.DrawView(), Qt::Key_Escape);
    });
    CDxfVertex point;
    EXPECT_FALSE(m_program.PickPoint("请点取", point, FALSE));
    EXPECT_FALSE(enabledWhileWaiting);
    ASSERT_TRUE(window.OpenButton()->isEnabled());

    // The labels added to the drawing shown are saved into its file before it goes, when the
    // user says so; 取消 keeps it.
    QTemporaryDir dir;
    const CString copy = FromQtPath(dir.filePath("road.dxf"));
    WriteFileBytes(copy, ReadFileBytes(first));
    ASSERT_EQ(m_program.OpenDrawing(copy), "");
    m_program.Document()->Add(MakeCadEntity(DxfEntityType::Line, {{1, 2, 0, 0}, {3, 4, 0, 0}}));
    const CString second = Fixture("cad/readers.dxf");
    Responder().AnswerFileDialog(second);
    Responder().AnswerMessageBox(IDCANCEL, "中有新增的图元尚未保存");
    QTest::mouseClick(window.OpenButton(), Qt::LeftButton);
    EXPECT_EQ(m_program.Document()->m_strPath, copy);

    Responder().ClearEvents();
    Responder().AnswerFileDialog(second);
    Responder().AnswerMessageBox(IDYES, "中有新增的图元尚未保存");
    QTest::mouseClick(window.OpenButton(), Qt::LeftButton);
    Responder().VerifyAllAnswersUsed();
    const auto asked = Responder().EventsOf(CScriptedInteraction::Kind::FileDialog);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file.fileName, copy);
    EXPECT_EQ(m_program.Document()->m_strPath, second);
    EXPECT_EQ(FromQString(window.windowTitle()), "CAD图形 - " + DisplayPath(second));
    CDxfDrawing saved;
    ASSERT_EQ(ReadDxfFile(copy, saved), "");
    EXPECT_EQ(saved.m_entities.size(), 3u);
}

} // namespace
