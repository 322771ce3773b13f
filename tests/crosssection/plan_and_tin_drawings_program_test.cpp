// The plans of capped sections and the terrain-model drawings in the started program: the
// cross-section tree's nodes draw them into the main drawing view, which paints them.

#include "../app/started_program_fixture.h"
#include "drawing_picture.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/window_message.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>
#include <vector>

namespace {

// Each test starts the program, switches the tree to the cross-section mode and then acts as a
// user would: it fills the model, sends a node's code and inspects the layers of the main drawing
// view.
class PlanAndTinDrawingsProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // The calls below use the left view through its global pointer, so a failed start must end
        // the set-up here.
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        QApplication::processEvents();
    }

    CHdm& Model() { return *g_pHdm; }
    CDrawView& Drawing() { return *g_pDrawView; }

    void Dispatch(DWORD_PTR code)
    {
        // SendMessage returns after the node's handler has run. Pending Qt events are then
        // processed, so that queued work is done before a test looks at the drawing.
        SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeCrossSection),
                    static_cast<LPARAM>(code));
        QApplication::processEvents();
    }

    // Six capped stakes 20 m apart on a line due north, with catch points and land boundaries.
    void AddCappedStakes()
    {
        for (int k = 0; k <= 5; ++k) {
            CHdm::CDDmSj section;
            CZh& z = section.m_Zh;
            z.station = 1000000.0 + 20.0 * k;
            // North is x, so the stakes advance in x by 20 m and y stays put: stake 5 has station
            // 1000100 and x 3500100.
            z.x = 3500000.0 + 20.0 * k;
            z.y = 500000.0;
            z.azimuth = 0.0;
            z.doneFlags = CZh::DonePlan;
            section.m_OuterL = CDataUnit{8.0, 98.0, 0.0, 0};
            section.m_OuterR = CDataUnit{9.0, 99.0, 0.0, 0};
            for (CArray<CDataUnit>* ground : {&section.m_arGroundL, &section.m_arGroundR}) {
                ground->Add(CDataUnit{0.0, 100.0, 0.0, 0});
                ground->Add(CDataUnit{20.0, 97.0, 0.0, 0});
            }
            // Each land boundary lies 1 m outside its catch point, at 9 against 8 on the left and
            // 10 against 9 on the right.
            section.m_dLandL = 9.0;
            section.m_dLandR = 10.0;
            Model().m_arDDmSj.Add(section);
        }
        // The range includes both ends, so 0 to 5 covers the six sections. With the capped flag it
        // stands in for a run of the capping driver.
        Model().m_nCalcFirst = 0;
        Model().m_nCalcLast = 5;
        Model().m_bCapped = 1;
    }

    // Takes one of the counters below and applies it to the first layer of the given name. A
    // missing layer counts as 0, the same as an empty one.
    int Count(int layerEntities(const CDrawView&, int), const char* layer)
    {
        const CDrawView& d = Drawing();
        for (int i = 0; i < d.m_arrLayers.GetSize(); ++i)
            if (d.m_arrLayers[i].m_strName == layer)
                return layerEntities(d, i);
        return 0;
    }
    static int Lines(const CDrawView& d, int layer)
    {
        int n = 0;
        // The view keeps its own count beside the array, so the loop stops at that count and not
        // at the array's size. The comparison adds 1 for a match and 0 otherwise.
        for (int i = 0; i < d.m_nLineCount; ++i)
            n += d.m_arrLines[i].m_nLayer == layer;
        return n;
    }
    static int Marks(const CDrawView& d, int layer)
    {
        int n = 0;
        for (int i = 0; i < d.m_nStationMarkCount; ++i)
            n += d.m_arrStationMarks[i].m_nLayer == layer;
        return n;
    }
    static int Texts(const CDrawView& d, int layer)
    {
        int n = 0;
        for (int i = 0; i < d.m_nTextCount; ++i)
            n += d.m_arrTexts[i].m_nLayer == layer;
        return n;
    }

    // A left click at a drawing point of the view as it is fitted.
    void ClickAt(double x, double y)
    {
        CPtEx world;
        world.x = x;
        world.y = y;
        // This point is still in logical units. Mouse events need device pixels, so it goes
        // through the view's metric mapping below.
        CPoint pixel = Drawing().WorldToScreen(world);
        {
            // The inner scope releases the device context before the click is sent to the view.
            CDC dc(&Drawing());
            Drawing().SetMetricMapMode(&dc);
            dc.LPtoDP(&pixel);
        }
        const QPointF at(pixel.x, pixel.y);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons still held after the event, hence the left button on the
            // press and none on the release.
            QMouseEvent event(type, at, QPointF(Drawing().mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&Drawing(), &event);
        }
    }

    // Dark pixels of the drawing fitted into the view and painted.
    int Ink()
    {
        Drawing().ZoomAll();
        const QImage image = PaintedDrawing(Drawing());
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y).lightness() < 200;
        return ink;
    }
};

TEST_F(PlanAndTinDrawingsProgram, PlanNodesDrawTheCappedSections)
{
    AddCappedStakes();
    Dispatch(851);
    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
    EXPECT_TRUE(Drawing().GetShownText().IsEmpty());
    EXPECT_EQ(Count(Marks, "中桩"), 6);
    EXPECT_EQ(Count(Marks, "坡口坡脚标注"), 12);
    EXPECT_EQ(Count(Lines, "坡口坡脚"), 12);
    EXPECT_GT(Ink(), 0);

    Dispatch(870);
    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
    // Still 6 and not 12: the second node replaces the first drawing instead of adding to it.
    EXPECT_EQ(Count(Marks, "中桩"), 6);
    EXPECT_EQ(Count(Texts, "用地标注"), 12);
    EXPECT_EQ(Count(Lines, "公路用地图"), 12);
    EXPECT_GT(Ink(), 0);
}

TEST_F(PlanAndTinDrawingsProgram, TerrainNodesDrawTheModelAndItsAreas)
{
    // A 6 x 6 grid of points 10 m apart on a plane.
    for (int j = 0; j < 6; ++j) {
        for (int i = 0; i < 6; ++i) {
            CHdm::CTinPt row;
            row.m_strX = FormatInt(3500000 + 10 * i);
            row.m_strY = FormatInt(500000 + 10 * j);
            // The plane rises 0.2 m per step of i and falls 0.1 m per step of j, so i = 5, j = 0
            // gives 101.000 and i = 0, j = 5 gives 99.500.
            row.m_strH = FormatDouble(100.0 + 0.02 * 10 * i - 0.01 * 10 * j, 3);
            Model().m_arTinPt[0].Add(row);
        }
    }
    // With both flags cleared, the node itself has to turn the rows into a terrain model, which
    // the assertion after the dispatch confirms.
    Model().m_bTinPtChecked[0] = 0;
    Model().m_bTinBuilt[0] = 0;

    Dispatch(20);
    ASSERT_EQ(Model().m_bTinBuilt[0], 1);
    EXPECT_EQ(Drawing().GetDrawingKind(), 13);
    EXPECT_EQ(Count(Texts, "数模高程点"), 36);
    int live = 0;
    for (int e = 0; e < Model().m_tin[0].GetEdgeCount(); ++e) {
        // Edges whose first end comes back negative are left out, so the drawing is compared with
        // the edges in use and not with the size of the edge table.
        int a = -1, b = -1;
        Model().m_tin[0].GetEdge(e, a, b);
        live += a >= 0;
    }
    EXPECT_EQ(Count(Lines, "数模三角网"), live);
    std::vector<std::pair<CString, int>> commands;
    for (const CDrawView::CModifyCommand& command : Drawing().m_arrModifyCommands)
        commands.emplace_back(command.m_strMenuText, command.m_nCommandKind);
    // The order counts as well: the menu answer below picks the delete command by its index, 1.
    EXPECT_EQ(commands, (std::vector<std::pair<CString, int>>{
                            {"重组三角形", CDrawView::MODIFY_PICK},
                            {"删除三角形", CDrawView::MODIFY_PICK},
                            {"撤销修改\tCtrl+Z", CDrawView::MODIFY_IMMEDIATE}}));
    EXPECT_GT(Ink(), 0);

    // Deleting at an inner edge through the view's menu and a click is refused with the model's
    // reason after the command's name.
    Responder().ClearEvents();
    // The answer is prepared before the command runs, because the menu opens inside RunCommand().
    Responder().AnswerMenu(CDrawView::ID_DRAW_MODIFY_FIRST + 1);
    ASSERT_TRUE(Drawing().RunCommand(CDrawView::ID_DRAW_MODIFY));
    // The middle of the grid edge from x 3500020 to 3500030 on the row y 500020, well inside the
    // grid. The click relies on the view having been fitted by Ink() above.
    ClickAt(3500025.0, 500020.0);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"删除三角形功能使用错误:\n请选择三角网边缘的一条边进行删除，中间三角形不可删除。"});

    Dispatch(26);
    EXPECT_EQ(Drawing().GetDrawingKind(), 11);
    // The expected counts come from the built model, one number and two area texts for each node.
    EXPECT_EQ(Count(Texts, "数模编号"), Model().m_tin[0].GetNodeCount());
    EXPECT_EQ(Count(Texts, "数模面积"), 2 * Model().m_tin[0].GetNodeCount());
    EXPECT_GT(Ink(), 0);
}

} // namespace
