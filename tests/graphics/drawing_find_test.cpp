// Find in a drawing through the view's find box and button, and the query under the cursor, on a
// bare view with its controls.

#include "drawing_view_fixture.h"
#include "recording_dc.h"
#include "scripted_interaction.h"

#include "alignment/pm_element.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

class DrawingFindTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().OnInitialUpdate();
        View().resize(800, 600);
        View().NewDrawing(1);
        View().m_dScale = 1000;
        View().SetViewScale(1000);
    }

    void Press(const char* text)
    {
        View().m_cbFind->setEditText(ToQString(CString(text)));
        ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_FIND));
    }

    CString Caption() const { return FromQString(m_pView->m_pFindButton->text()); }
    double MarkX() const { return m_pView->m_ptMark.x; }

    // A straight line due north from (1000, 500), its station 0 at K0+000.
    void LayStraightPlan(double length)
    {
        CPmZdView::CPmElement element;
        const double start = Plan().ParseStation("K0+000");
        element.SetElement('Z', 1, start, 1000.0, 500.0, 0.0, length, 0.0, 0.0);
        Plan().m_arrPmElement.Add(element);
        CPmZdView::CPmElement end;
        end.SetElement(' ', 1, start + length, 1000.0 + length, 500.0, 0.0, 0.0, 0.0, 0.0);
        Plan().m_arrPmElement.Add(end);
        Plan().m_bPlanDone = 1;
    }
};

TEST_F(DrawingFindTest, TheButtonStepsThroughTheMatchesAndStartsAgainAfterTheLast)
{
    View().AddText("注", "一号桥", 10, 10, 1, 0.0, 0);
    View().AddStationMark("桩号", 20, 20, "K0+020", "二号桥", 1, 0.0, 1, 0.0);
    View().AddControlPoint("桥控", 1, 30, 30, "", -1, -1, -1);
    View().AddText("注", "无关", 40, 40, 1, 0.0, 0);
    // Station marks come first, then texts, then control points. The drawing is shown before
    // the first press, and a repaint between presses keeps the position.
    const auto paint = [this] {
        CRecordingDC dc(800, 600);
        View().DrawEntities(&dc);
    };
    paint();
    const double expected[] = {20, 10, 30, 20};
    const char* captions[] = {"下一个", "下一个", "查找", "下一个"};
    for (int press = 0; press < 4; ++press) {
        Press("桥");
        EXPECT_DOUBLE_EQ(MarkX(), expected[press]) << press;
        EXPECT_EQ(Caption(), captions[press]) << press;
        paint();
    }
    // Typing starts at the first match again.
    Press("桥");
    View().m_cbFind->lineEdit()->textEdited(QStringLiteral(u"桥"));
    EXPECT_DOUBLE_EQ(MarkX(), 20);
}

TEST_F(DrawingFindTest, NothingFoundBeepsAndRemovesTheFlag)
{
    View().AddText("注", "一号桥", 10, 10, 1, 0.0, 0);
    Press("桥");
    ASSERT_DOUBLE_EQ(MarkX(), 10);
    const int beeps = Responder().BeepCount();
    Press("隧道");
    EXPECT_EQ(Responder().BeepCount(), beeps + 1);
    EXPECT_DOUBLE_EQ(MarkX(), -1e10);
    EXPECT_EQ(Caption(), "查找");
    EXPECT_EQ(View().m_nFindPos, -1);
}

TEST_F(DrawingFindTest, PlanDrawingsFindAStationNoLabelHoldsOnTheLine)
{
    LayStraightPlan(2000);
    for (const int kind : {10, 18}) {
        View().NewDrawing(kind);
        View().m_dScale = 1000;
        View().AddLine("中线", 1000, 500, 3000, 500);
        View().AddText("注", "K0+500", 1500, 500, 1, 0.0, 0);
        const int beeps = Responder().BeepCount();
        Press("K1+200");
        if (kind == 10) {
            EXPECT_NEAR(MarkX(), 2200, 1e-6);
            EXPECT_NEAR(View().m_ptMark.y, 500, 1e-6);
            EXPECT_EQ(Caption(), "查找");
            EXPECT_EQ(Responder().BeepCount(), beeps);
            // A label that holds the text is found alone.
            Press("K0+500");
            EXPECT_NEAR(MarkX(), 1500, 1e-6);
            EXPECT_EQ(Caption(), "查找");
        } else {
            EXPECT_EQ(Responder().BeepCount(), beeps + 1);
        }
    }
}

TEST_F(DrawingFindTest, TheFindListIsFilledOncePerDrawing)
{
    View().AddStationMark("桩号", 20, 20, "K0+020", "", 1, 0.0, 1, 0.0);
    View().AddText("注", "K0+000~K0+100", 10, 10, 1, 0.0, 0);
    View().AddText("注", "K0+050", 10, 10, 1, 0.0, 0);
    View().AddControlPoint("GP1", 1, 30, 30, "", -1, -1, -1);
    for (int paint = 0; paint < 2; ++paint) {
        CRecordingDC dc(800, 600);
        View().DrawEntities(&dc);
    }
    ASSERT_EQ(View().m_cbFind->count(), 3);
    EXPECT_EQ(View().m_cbFind->itemText(0), QStringLiteral("K0+020"));
    EXPECT_EQ(View().m_cbFind->itemText(1), QStringLiteral("K0+050"));
    EXPECT_EQ(View().m_cbFind->itemText(2), QStringLiteral("GP1"));
    View().ResetFind();
    EXPECT_EQ(View().m_cbFind->count(), 0);
}

TEST_F(DrawingFindTest, QueryFindsTheNearestPointWithinSevenPixelsOrGivesTheCursor)
{
    View().AddControlPoint("GP1", 1, -10, 20, "", -1, -1, -1);
    View().AddLine("线", -10, 30, -20, 30);
    View().m_dMaxX = 0;
    View().m_dMinY = 0;
    View().m_nOriginX = 0;
    View().m_nOriginY = 0;
    CPtEx point;
    CString text;
    // 1:1000: the control point lies at (200, -100); 7 pixels are 18 units.
    CRect mark = View().QueryPoint(210, -95, point, text);
    EXPECT_FALSE(mark.IsRectEmpty());
    EXPECT_DOUBLE_EQ(point.x, -10);
    EXPECT_EQ(text, "点名：GP1\r\nX=-10.000\r\nY=20.000");

    View().m_nTool = CDrawView::ID_DRAW_QUERY_DISTANCE;
    View().m_ptQueryFirst = point;
    mark = View().QueryPoint(301, -99, point, text);
    EXPECT_DOUBLE_EQ(point.y, 30);
    EXPECT_EQ(text, "X=-10.000\r\nY=30.000\r\n距离=10.000\r\n方位角=90°00'00.0\"");

    View().m_nTool = -1;
    point.x = 7;
    mark = View().QueryPoint(500, -500, point, text);
    EXPECT_TRUE(mark.IsRectEmpty());
    EXPECT_DOUBLE_EQ(point.x, 7);
    EXPECT_EQ(text, "X=-50.000\r\nY=50.000");
}

} // namespace
