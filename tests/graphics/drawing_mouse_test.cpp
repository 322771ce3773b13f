// The drawing view's mouse tools and edit commands, driven by synthetic mouse, wheel and key
// events on a bare view with its controls.

#include "drawing_view_fixture.h"
#include "scripted_interaction.h"

#include "app/add_point_dlg.h"
#include "geometry/number_text.h"
#include "platform/cdc.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Events are sent straight to the view and handled before the helper returns, so a test can check
// the result on its next line. Edit commands are given a Recorder, which notes their calls in
// m_calls.
class DrawingMouseTest : public DrawingViewTest {
protected:
    // The line gives the drawing extents from (0, 0) to (1000, 1000). View scale 1000 makes the
    // factor 10. The origin is set last, so that tests start from (200, -200) whatever the calls
    // before did to it.
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().OnInitialUpdate();
        View().resize(800, 600);
        View().NewDrawing(1);
        View().AddLine("线", 0, 0, 1000, 1000);
        View().m_dScale = 1000;
        View().SetViewScale(1000);
        View().m_nOriginX = 200;
        View().m_nOriginY = -200;
    }

    // Qt tells apart the button that caused the event and the buttons held during it. A press
    // names its button in both, a move has no causing button, and a release has none held any
    // more.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(View().mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_pView.get(), &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(from, button);
        Move(to, button);
        Release(to, button);
    }
    // The delta is the angle in eighths of a degree, as Qt counts it; 120 is one notch of a common
    // wheel.
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(QPointF(at), QPointF(View().mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pView.get(), &event);
    }
    void CtrlZ()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QApplication::sendEvent(m_pView.get(), &event);
    }

    // The drawing point under a client pixel, and the logical point of a drawing point.
    CPtEx WorldAt(QPoint at)
    {
        // Uses the scale and origin of the moment, so a test must call this before the action that
        // changes them.
        CPtEx world;
        View().ScreenToWorld(View().ClientToLogical(CPoint(at.x(), at.y())), world);
        return world;
    }
    // Rounds to whole logical units, which is why positions compared after a zoom are allowed to
    // be a unit or so apart.
    CPoint LogicalOf(const CPtEx& world) const
    {
        double x, y;
        m_pView->WorldToLogical(world, &x, &y);
        return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }

    // Every call of an edit command, in order.
    struct Call {
        // What x, y, z and text hold depends on the kind of command: a pick passes its search
        // radius in z, a window selection passes its first corner in text, and a point input
        // passes the dialog's values.
        int argument;
        double x, y, z;
        CString text;
    };
    // The result is handed back to the view by the callback. An empty string means success; other
    // text is shown to the user as an error.
    CDrawView::CModifyCommand::Callback Recorder(CString result = CString())
    {
        return [this, result](int argument, double x, double y, double z, CString text) {
            m_calls.push_back({argument, x, y, z, text});
            return result;
        };
    }
    std::vector<Call> m_calls;
};

TEST_F(DrawingMouseTest, ZoomWindowClickZoomsInTenfoldToTheTargetsTopLeft)
{
    View().m_nTool = CDrawView::ID_DRAW_ZOOM_WINDOW;
    const QPoint at(300, 250);
    // Taken before the click, because the zoom changes which drawing point lies under the pixel.
    const CPtEx clicked = WorldAt(at);
    Press(at);
    Release(at);
    // A click without a drag spans no window, so the zoom is held at its tenfold limit: 1000
    // becomes 100. The tool stays chosen for another window.
    EXPECT_DOUBLE_EQ(View().m_dViewScale, 100);
    EXPECT_EQ(View().m_nTool, CDrawView::ID_DRAW_ZOOM_WINDOW);
    // The target: the client area from 22 pixels down, 50 units in from every side.
    const CPoint topLeft = View().ClientToLogical(CPoint(0, 22));
    const CPoint now = LogicalOf(clicked);
    // Logical y grows upwards, so 50 units into the target from its top left corner means adding
    // to x and subtracting from y.
    EXPECT_NEAR(now.x, topLeft.x + 50, 1);
    EXPECT_NEAR(now.y, topLeft.y - 50, 1);
}

TEST_F(DrawingMouseTest, ZoomWindowLargerThanTheTargetZoomsOutAtMostTenfold)
{
    View().m_nTool = CDrawView::ID_DRAW_ZOOM_WINDOW;
    // Fitting 6000 pixels into a view of 800 by 600 would need more than the limit allows, so the
    // scale stops at ten times 1000.
    Drag(QPoint(-3000, -3000), QPoint(3000, 3000));
    EXPECT_DOUBLE_EQ(View().m_dViewScale, 10000);
    // A window a little larger than the target zooms out by less.
    View().SetViewScale(1000);
    // The height is the tighter side: 1000 pixels into the 578 below the button row is already
    // 1.73 times, and the margins add a little, which still stays under 2.
    Drag(QPoint(0, 0), QPoint(1000, 1000));
    EXPECT_GT(View().m_dViewScale, 1000);
    EXPECT_LT(View().m_dViewScale, 2000);
}

TEST_F(DrawingMouseTest, RubberBandInvertsTheShownPictureUntilTheZoom)
{
    View().show();
    View().m_nTool = CDrawView::ID_DRAW_ZOOM_WINDOW;
    // The last band spans (200, 200) to (400, 350), so (300, 200) is on its top edge and (300,
    // 275) inside it. The band before ended at y = 260, so (250, 260) was on its lower edge and
    // must be white again.
    Press(QPoint(200, 200));
    Move(QPoint(300, 260));
    Move(QPoint(400, 350));
    QApplication::processEvents();
    QImage shown = View().grab().toImage();
    // The band's edge inverts the white picture; its inside and the earlier band's edge stay white.
    EXPECT_EQ(shown.pixelColor(300, 200), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(300, 275), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(250, 260), QColor(Qt::white));
    Release(QPoint(400, 350));
    QApplication::processEvents();
    shown = View().grab().toImage();
    EXPECT_EQ(shown.pixelColor(300, 200), QColor(Qt::white));
}

TEST_F(DrawingMouseTest, WheelZoomsAboutTheMouseBeyondTenUnits)
{
    const QPoint at(500, 350);
    const CPtEx under = WorldAt(at);
    const CPoint logical = View().ClientToLogical(CPoint(at.x(), at.y()));
    // Deltas of up to ten units either way are ignored, so the factor stays 10.
    for (const int small : {10, -10}) {
        Wheel(at, small);
        EXPECT_DOUBLE_EQ(View().m_dViewFactor, 10) << small;
    }
    Wheel(at, 120);
    // One notch forward multiplies the factor by 1.5, and one back divides by it: 10 to 15, then
    // back to 10 and on to 6.67. The origin is rounded at each step, so after three of them two
    // units of drift are allowed.
    EXPECT_NEAR(View().m_dViewFactor, 15, 1e-9);
    EXPECT_NEAR(LogicalOf(under).x, logical.x, 1);
    EXPECT_NEAR(LogicalOf(under).y, logical.y, 1);
    Wheel(at, -120);
    Wheel(at, -120);
    EXPECT_NEAR(View().m_dViewFactor, 10 / 1.5, 1e-9);
    EXPECT_NEAR(LogicalOf(under).x, logical.x, 2);
    EXPECT_NEAR(LogicalOf(under).y, logical.y, 2);
}

TEST_F(DrawingMouseTest, DragZoomKeepsTheButtonDownPointHoweverManySteps)
{
    View().m_nTool = CDrawView::ID_DRAW_ZOOM;
    const QPoint down(400, 300);
    const CPtEx under = WorldAt(down);
    const CPoint logical = View().ClientToLogical(CPoint(down.x(), down.y()));
    Press(down);
    // Five moves of 10 pixels upwards multiply the factor by 1.2 each, giving 10·1.2⁵, about 24.9.
    for (int y = 290; y >= 250; y -= 10)
        Move(QPoint(400, y));
    Move(QPoint(400, 250)); // same height: nothing
    Release(QPoint(400, 250));
    EXPECT_NEAR(View().m_dViewFactor, 10 * std::pow(1.2, 5), 1e-6);
    // One unit is the limit here even after five steps, so the rounding of the steps must not add
    // up.
    EXPECT_NEAR(LogicalOf(under).x, logical.x, 1);
    EXPECT_NEAR(LogicalOf(under).y, logical.y, 1);
    // Dragging down again zooms out.
    Press(down);
    Move(QPoint(400, 310));
    Release(QPoint(400, 310));
    EXPECT_NEAR(View().m_dViewFactor, 10 * std::pow(1.2, 4), 1e-6);
}

TEST_F(DrawingMouseTest, LeftDragWithoutToolAndMiddleDragPan)
{
    // A pan shifts the origin by the distance dragged in logical units, not pixels. The middle
    // button then drags the same way back, which must restore the origin exactly.
    const CPoint a = View().ClientToLogical(CPoint(100, 100));
    const CPoint b = View().ClientToLogical(CPoint(160, 140));
    Drag(QPoint(100, 100), QPoint(160, 140));
    EXPECT_EQ(View().m_nOriginX, 200 + b.x - a.x);
    EXPECT_EQ(View().m_nOriginY, -200 + b.y - a.y);
    Drag(QPoint(160, 140), QPoint(100, 100), Qt::MiddleButton);
    EXPECT_EQ(View().m_nOriginX, 200);
    EXPECT_EQ(View().m_nOriginY, -200);
    // Moving without a button held does nothing.
    Move(QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(View().m_nOriginX, 200);
}

TEST_F(DrawingMouseTest, StepsThatWouldLeaveTheIntRangeAreIgnored)
{
    // A drawing 100 km wide at the largest zoom: its far end lies beyond the int range.
    constexpr int kFar = std::numeric_limits<int>::max() - 100;
    View().AddLine("线", 0, 0, 0, 100000);
    View().SetViewScale(0.1);
    View().m_nOriginX = kFar;
    // Dragging 200 pixels to the right adds more than the 100 units left below the int maximum, so
    // the origin must stay. Dragging left moves away from the limit and is carried out.
    Drag(QPoint(100, 100), QPoint(300, 100));
    EXPECT_EQ(View().m_nOriginX, kFar);
    Drag(QPoint(300, 100), QPoint(100, 100));
    EXPECT_LT(View().m_nOriginX, kFar);
    // A wheel step beyond the zoom limit, and one whose new origin would overflow.
    View().m_nOriginX = kFar;
    Wheel(QPoint(400, 300), 120);
    EXPECT_DOUBLE_EQ(View().m_dViewFactor, 100000);
    // At scale 1 the factor is 10000, and a step to 15000 would be within the zoom limit. The
    // origin scaled along with it would not fit an int, so the step is dropped as a whole: neither
    // value may change alone.
    View().SetViewScale(1);
    Wheel(QPoint(400, 300), 120);
    EXPECT_DOUBLE_EQ(View().m_dViewFactor, 10000);
    EXPECT_EQ(View().m_nOriginX, kFar);
}

TEST_F(DrawingMouseTest, RightButtonCancelsAndCursorsFollowTheTool)
{
    View().show();
    // The cursors are compared by their pictures, as they have no name or id to compare.
    const auto cursorIs = [this](UINT id) {
        return View().cursor().pixmap().toImage() == CDrawView::LoadToolCursor(id).pixmap().toImage();
    };
    View().m_nTool = CDrawView::ID_DRAW_ZOOM_WINDOW;
    Move(QPoint(300, 300), Qt::NoButton);
    EXPECT_TRUE(cursorIs(CDrawView::IDC_DRAW_WINDOW));
    // The button row keeps the arrow.
    Move(QPoint(300, 10), Qt::NoButton);
    EXPECT_EQ(View().cursor().shape(), Qt::ArrowCursor);

    View().AddModifyCommand("删除三角形", 0, CDrawView::MODIFY_PICK, Recorder());
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY_FIRST));
    Move(QPoint(300, 300), Qt::NoButton);
    EXPECT_TRUE(cursorIs(CDrawView::IDC_DRAW_PICK));
    // Two cursors without a picture would also compare equal, so this makes sure that the
    // comparison above had something to compare.
    EXPECT_FALSE(CDrawView::LoadToolCursor(CDrawView::IDC_DRAW_PICK).pixmap().isNull());

    Press(QPoint(300, 300), Qt::RightButton);
    EXPECT_EQ(View().m_nTool, -1);
    EXPECT_EQ(View().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DrawingMouseTest, QueryClickCopiesTheTextAndTheDistanceNeedsTwoClicks)
{
    View().AddControlPoint("K1", 1, 900, 100, "", -1, -1, -1);
    CPtEx point;
    point.x = 900;
    point.y = 100;
    const CPoint logical = LogicalOf(point);
    CDC dc(m_pView.get());
    // The conversion to pixels must use the view's own mapping, so the mode has to be set before
    // LPtoDP.
    View().SetMetricMapMode(&dc);
    CPoint pixel = logical;
    dc.LPtoDP(&pixel);
    const QPoint at(pixel.x, pixel.y);

    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_QUERY_POINT));
    Move(at, Qt::NoButton);
    EXPECT_FALSE(View().m_rcQueryMark.IsRectEmpty());
    Press(at);
    Release(at);
    EXPECT_TRUE(Responder().ClipboardText().Find("点名：K1") == 0) << Responder().ClipboardText();

    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_QUERY_DISTANCE));
    Press(at);
    Release(at);
    // Exactly 900, although a pixel rarely falls on a round coordinate: the click takes the
    // position of the control point found, not that of the mouse.
    EXPECT_DOUBLE_EQ(View().m_ptQueryFirst.x, 900);
    Press(at + QPoint(30, 0));
    EXPECT_GE(Responder().ClipboardText().Find("距离="), 0);
    // The second press ends the measurement and unsets the first point, so the next click starts a
    // new pair.
    EXPECT_LT(View().m_ptQueryFirst.x, -1e20);
}

TEST_F(DrawingMouseTest, UndoRunsTheFirstImmediateCommandAndTheMenuEither)
{
    EXPECT_TRUE(View().m_pModifyButton->isHidden());
    View().AddModifyCommand("撤销修改\tCtrl+Z", 1, CDrawView::MODIFY_IMMEDIATE, Recorder());
    EXPECT_FALSE(View().m_pModifyButton->isHidden());
    View().AddModifyCommand("恢复", 2, CDrawView::MODIFY_IMMEDIATE, Recorder());

    // Ctrl+Z takes the first immediate command in the list, so the argument is 1 and not 2.
    CtrlZ();
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].argument, 1);

    // Commands get consecutive ids in the order they were added. The answer must be set
    // beforehand, because the menu opens and closes within RunCommand.
    Responder().AnswerMenu(CDrawView::ID_DRAW_MODIFY_FIRST + 1);
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY));
    const auto menu = Responder().LastMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].label, "撤销修改\tCtrl+Z");
    EXPECT_EQ(menu[1].id, CDrawView::ID_DRAW_MODIFY_FIRST + 1);
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[1].argument, 2);
    EXPECT_EQ(m_calls[1].text, "");

    // The chosen command is the tool now, and a left drag pans.
    EXPECT_EQ(View().m_nTool, static_cast<int>(CDrawView::ID_DRAW_MODIFY_FIRST + 1));
    // An immediate command has run by the time it becomes the tool and wants no clicks, so the
    // drag pans and the number of calls stays at 2.
    Drag(QPoint(100, 100), QPoint(150, 100));
    EXPECT_GT(View().m_nOriginX, 200);
    EXPECT_EQ(m_calls.size(), 2u);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(DrawingMouseTest, UndoWithoutCommandsBeepsAndErrorsAreShownWithTheMenuText)
{
    CtrlZ();
    EXPECT_EQ(Responder().BeepCount(), 1);
    EXPECT_TRUE(Responder().Messages().empty());

    View().AddModifyCommand("删除三角形", 0, CDrawView::MODIFY_PICK, Recorder("未找到三角形"));
    View().AddModifyCommand("撤销", 0, CDrawView::MODIFY_IMMEDIATE, Recorder("无可撤销的修改"));
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY_FIRST));
    const QPoint at(300, 300);
    const CPtEx picked = WorldAt(at);
    Press(at);
    Release(at);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_NEAR(m_calls[0].x, picked.x, 1e-9);
    EXPECT_NEAR(m_calls[0].y, picked.y, 1e-9);
    // Seven pixels in metres at 1:1000 on screen, within the rounding to whole units.
    CDC dc(m_pView.get());
    // Metres on the ground for one pixel: 0.0254 m to the inch, divided by the dots per inch,
    // times the drawing scale of 1000. At 96 dots that is about 0.265 m, so seven pixels are about
    // 1.85 m.
    const double pixel = 0.0254 / dc.GetDeviceCaps(LOGPIXELSY) * 1000;
    EXPECT_NEAR(m_calls[0].z, 7 * pixel, 0.1);
    // The pick command stands first in the list, but Ctrl+Z passes over it to the first immediate
    // one. Both callbacks return an error, and each message carries its command's menu text.
    CtrlZ();
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"删除三角形功能使用错误:\n未找到三角形", "撤销撤销遇到错误:\n无可撤销的修改"}));
}

// The corners are not sorted: the handler gets the point of release in x and y and the point of
// the press as text, so it can tell the direction of the drag. z stays 0.
TEST_F(DrawingMouseTest, WindowSelectionPassesTheUpPointAndTheDownPointAsText)
{
    View().AddModifyCommand("删除坐标点", 5, CDrawView::MODIFY_WINDOW, Recorder());
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY_FIRST));
    // Right to left and bottom to top.
    const QPoint down(500, 400);
    const QPoint up(300, 200);
    const CPtEx from = WorldAt(down);
    const CPtEx to = WorldAt(up);
    Press(down);
    Move(QPoint(400, 300));
    Move(up);
    Release(up);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].argument, 5);
    EXPECT_DOUBLE_EQ(m_calls[0].x, to.x);
    EXPECT_DOUBLE_EQ(m_calls[0].y, to.y);
    EXPECT_EQ(m_calls[0].z, 0.0);
    CString expected;
    // The text starts with the x of the press, written with eight decimals and without trailing
    // zeros, followed by a comma. Comparing exactly that many characters checks the number without
    // assuming how y is written.
    expected.Format("%.8f", from.x);
    StripTrailingZeros(expected);
    EXPECT_EQ(m_calls[0].text.Left(expected.GetLength()), expected);
    EXPECT_EQ(m_calls[0].text.Mid(expected.GetLength(), 1), ",");
}

TEST_F(DrawingMouseTest, PointInputRunsTheDialogAndCancelCallsNothing)
{
    View().AddModifyCommand("添加坐标点", 0, CDrawView::MODIFY_POINT, Recorder());
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY_FIRST));
    // Answers are set before the press, because the dialog opens and closes while the press is
    // being handled.
    Responder().AnswerDialog<CAddPointDlg>(IDCANCEL);
    Press(QPoint(300, 300));
    Release(QPoint(300, 300));
    EXPECT_TRUE(m_calls.empty());

    CString shownX;
    bool slipRefused = false;
    // Runs while the dialog is open. What it sees is kept in the two variables above and checked
    // after the dialog has closed.
    Responder().AnswerDialog<CAddPointDlg>(IDOK, [&](CAddPointDlg& dialog) {
        shownX = FromQString(dialog.m_editX->text());
        dialog.m_editName->setText(QStringLiteral("P9"));
        dialog.m_editX->setText(QStringLiteral("12.5"));
        // A coordinate is read whole: a slip keeps the dialog open, named as a number field names it.
        dialog.m_editH->setText(QStringLiteral("1O2"));
        dialog.OnOK();
        slipRefused = !dialog.IsModalSessionEnded() && Responder().Messages() == std::vector<CString>{"请输入一个数字。"};
        // With the height emptied the dialog can be accepted, and the handler gets 0 for z.
        dialog.m_editH->setText(QString());
    });
    const CPtEx clicked = WorldAt(QPoint(300, 300));
    Press(QPoint(300, 300));
    Release(QPoint(300, 300));
    EXPECT_TRUE(slipRefused);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(shownX, FormatDouble(clicked.x, -4));
    EXPECT_EQ(m_calls[0].text, "P9");
    EXPECT_DOUBLE_EQ(m_calls[0].x, 12.5);
    // y was left as the dialog showed it, with four decimals, so it may differ from the clicked
    // value by the rounding. x comes from the typed 12.5.
    EXPECT_NEAR(m_calls[0].y, clicked.y, 1e-4);
    EXPECT_EQ(m_calls[0].z, 0.0);
}

TEST_F(DrawingMouseTest, LockedDocumentAsksBeforeTheMenu)
{
    View().AddModifyCommand("撤销", 0, CDrawView::MODIFY_IMMEDIATE, Recorder());
    Doc().m_bLocked = TRUE;
    // On "no" the document stays locked and no menu opens, yet RunCommand returns true, as the
    // command was handled. On "yes" the lock is lifted and the menu follows in the same call.
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY));
    EXPECT_TRUE(Responder().LastMenu().empty());
    EXPECT_TRUE(Doc().m_bLocked);
    Responder().AnswerMessageBox(IDYES);
    ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY));
    EXPECT_EQ(Responder().LastMenu().size(), 1u);
    EXPECT_FALSE(Doc().m_bLocked);
}

TEST_F(DrawingMouseTest, TargetBoundHandlersShareTheCommandList)
{
    // Stands in for an object that owns an undo step. The view calls Pick on this very object,
    // which the counter proves, so the object must live as long as the command is in the list.
    struct Model {
        int picks = 0;
        CString Pick(int, double, double, double, CString)
        {
            ++picks;
            return CString();
        }
    } model;
    View().AddUndoStep("重组三角形", &model, CDrawView::MODIFY_IMMEDIATE, &Model::Pick);
    ASSERT_EQ(View().m_arrModifyCommands.GetSize(), 1);
    EXPECT_TRUE(View().RunUndoCommand());
    EXPECT_EQ(model.picks, 1);
    // A new drawing drops the commands and hides the button.
    View().NewDrawing(1);
    EXPECT_TRUE(View().m_arrModifyCommands.IsEmpty());
    EXPECT_TRUE(View().m_pModifyButton->isHidden());
}

} // namespace
