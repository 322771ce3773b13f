// The terrain-model point tables and the staged-construction manager in the running program: the
// point check on its tree node and in the drawing view, the drawing view's add and delete
// commands on the table shown, and the construction-line list of the navigation tree.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "scripted_interaction.h"

#include "app/add_point_dlg.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/shgx_gl_dlg.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "graphics/draw_view.h"
#include "model/pending_entry_points.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <vector>

namespace {

// Drives the point tables and the construction-line manager inside a started program, so each
// action is judged by what it leaves in the model arrays, the grid, the drawing view and the
// navigation tree together. Start-up and the choice of the cross-section tree come before any test
// body. ShowFivePoints has to run before DeleteIn, because it works out the tool ids that DeleteIn
// uses. Answers to dialogs are queued before the action that opens them. The staging tests inherit
// the same start-up and raise state flags before the call that must drop them.
class TinPointsProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A failed start returns from SetUp here, so the tree pointer on the next line is not used
        // without a running program.
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    }
    void TearDown() override
    {
        // These entries live outside the fixture object, so they are emptied here to keep one
        // test's record from reaching the next.
        pending_entry_points::Clear();
        StartedProgramTest::TearDown();
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }
    CHdm& Model() { return *g_pHdm; }

    // Fills the texts only; CheckTinPoints derives the numeric fields from them.
    static CHdm::CTinPt Point(const char* name, const char* x, const char* y, const char* h)
    {
        CHdm::CTinPt point;
        point.m_strName = name;
        point.m_strX = x;
        point.m_strY = y;
        point.m_strH = h;
        return point;
    }

    // Shows model 0's table of points i at (10 i, 0), elevation 100 + i, for i from 1 to 5, points
    // 2 and 5 raised to Y 50, and draws them with the drawing's two commands.
    void ShowFivePoints(const char* key = "TIN_PT_1", int model = 0)
    {
        // Rows are appended without emptying the table first, so the later counts hold only if the
        // model starts empty. For i = 2 the row is P2 at (20, 50) with elevation 102.
        for (int i = 1; i <= 5; ++i) {
            CString x, y, h, name;
            x.Format("%d", 10 * i);
            y = i == 2 || i == 5 ? "50" : "0";
            h.Format("%d", 100 + i);
            name.Format("P%d", i);
            Model().m_arTinPt[model].Add(Point(name, x, y, h));
        }
        // The check comes before the drawing because it turns the texts into numbers.
        ASSERT_EQ(Model().CheckTinPoints(model), 1);
        // Selecting the node is what puts the table into the data view. The key and the model
        // index must therefore be passed as a pair: model 1 goes with TIN_PT_2.
        Tree().SelectItem(g_pLeftView->m_crossSectionNodes.hTinPoints[model]);
        ASSERT_EQ(g_pDataView->m_strDataType, key);
        Model().DrawTinPoints(model, 0);
        CDrawView& view = *g_pDrawView;
        // DrawTinPoints has just put its add and delete commands at the end of the list, add
        // first. With n commands their ids are the first id plus n - 2 and plus n - 1.
        m_addTool = CDrawView::ID_DRAW_MODIFY_FIRST + view.m_arrModifyCommands.GetSize() - 2;
        m_deleteTool = m_addTool + 1;
        // Filling the table is not the change under test, so the flag is lowered and a later TRUE
        // can only come from the command.
        g_pDoc->SetModifiedFlag(FALSE);
        pending_entry_points::Clear();
    }

    // The delete command as the view runs it after a rectangle dragged from the corner given
    // as text to (x, y).
    CString DeleteIn(double x, double y, const char* corner)
    {
        CDrawView& view = *g_pDrawView;
        // Makes the delete tool current, as choosing the command would; the callback is then
        // called directly, with no mouse events.
        view.OnModifyCommand(m_deleteTool);
        // Undoes the id arithmetic of ShowFivePoints: the id less the first id is the index in the
        // command list.
        const CDrawView::CModifyCommand& command = view.m_arrModifyCommands[m_deleteTool - CDrawView::ID_DRAW_MODIFY_FIRST];
        // An empty result means the command was accepted; otherwise the text is the error message.
        return command.m_pfnCallback(command.m_nArgument, x, y, 0.0, corner);
    }

    std::vector<CString> GridNames()
    {
        std::vector<CString> names;
        const CListEx& grid = g_pDataView->m_List;
        // The last grid row is the blank entry row and is left out: 7 rows give the names of rows
        // 0 to 5. A grid without rows gives an empty list.
        for (int r = 0; r + 1 < grid.GetRowCount(); ++r)
            names.push_back(grid.GetCellText(r, 1));
        return names;
    }
    std::vector<CString> ModelNames(int model = 0)
    {
        std::vector<CString> names;
        for (const CHdm::CTinPt& point : Model().m_arTinPt[model])
            names.push_back(point.m_strName);
        return names;
    }
    int DrawnPoints() { return g_pDrawView->m_arrDetailPoints.GetSize(); }

    UINT m_addTool = 0;
    UINT m_deleteTool = 0;
};

TEST_F(TinPointsProgram, CheckShowsTheFirstFaultAndMarksTheModelsNodeWithoutSelectingIt)
{
    // Kept so that every case can show that repainting a node does not move the selection.
    const HTREEITEM selected = Tree().GetSelectedItem();
    // The cases run in this order on shared state: the empty table at the end follows two faulty
    // ones, so it also shows that an old message and an old fault image are cleared. Row numbers
    // in the messages count from 1.
    const struct {
        int model;
        std::vector<CHdm::CTinPt> points;
        const char* fault;
    } cases[] = {
        // A lone point needs only its elevation.
        {0, {Point("", "", "", "125.3")}, ""},
        {1, {Point("", "", "", "125.3"), Point("", "1", "2", "3")}, "数字地面模型第1行三维点坐标XY必须输入"},
        {0, {Point("", "1", "2", "3"), Point("", "4", "5", "")}, "数字地面模型第2行三维点高程必须输入完整"},
        {1, {}, ""},
    };
    for (const auto& c : cases) {
        // Both models are used twice, so rows of an earlier case would otherwise shift the row
        // number reported.
        Model().m_arTinPt[c.model].RemoveAll();
        for (const CHdm::CTinPt& point : c.points)
            Model().m_arTinPt[c.model].Add(point);
        const bool sound = CString(c.fault).IsEmpty();
        EXPECT_EQ(Model().CheckTinPoints(c.model), sound ? 1 : 0) << c.fault;
        EXPECT_EQ(Model().m_bTinPtChecked[c.model], sound ? 1 : 0);
        EXPECT_EQ(g_pDrawView->m_strNoDrawingText, c.fault);
        // Only the first image of the pair depends on the outcome; the second stays the same for
        // sound and faulty tables.
        EXPECT_EQ(NodeImages(Tree(), g_pLeftView->m_crossSectionNodes.hTinPoints[c.model]),
                  std::make_pair(int(sound ? CLeftView::ImageLeafSelected : CLeftView::ImageFault),
                                 int(CLeftView::ImageLeafSelectedAlt)));
        EXPECT_EQ(Tree().GetSelectedItem(), selected);
    }
    // Numbers come from the texts, an empty one reading 0.
    Model().m_arTinPt[0].RemoveAll();
    Model().m_arTinPt[0].Add(Point("", "", "", "125.3"));
    Model().CheckTinPoints(0);
    EXPECT_EQ(Model().m_arTinPt[0][0].m_dH, 125.3);
    EXPECT_EQ(Model().m_arTinPt[0][0].m_dX, 0.0);

    // Another model index changes nothing.
    g_pDrawView->SetNoDrawingText("旧");
    // The valid indexes are 0 and 1, and these two lie just outside. The result 0 is also that of
    // a faulty table, so the untouched text and flag below are what show that nothing ran.
    EXPECT_EQ(Model().CheckTinPoints(2), 0);
    EXPECT_EQ(Model().CheckTinPoints(-1), 0);
    EXPECT_EQ(g_pDrawView->m_strNoDrawingText, "旧");
    EXPECT_EQ(Model().m_bTinPtChecked[0], 1);
}

TEST_F(TinPointsProgram, AddedPointGoesAboveTheEntryRowAndIntoTheDrawing)
{
    ShowFivePoints();
    CDrawView& view = *g_pDrawView;
    view.OnModifyCommand(m_addTool);
    // Queued before the click, because the dialog opens and closes while the mouse events are
    // being handled.
    Responder().AnswerDialog<CAddPointDlg>(IDOK, [](CAddPointDlg& dialog) {
        dialog.m_editName->setText(QStringLiteral("P9"));
        dialog.m_editX->setText(QStringLiteral("12.25"));
        dialog.m_editY->setText(QStringLiteral("-3.5"));
        dialog.m_editH->setText(QStringLiteral("12.5"));
    });
    // The expected coordinates are the typed ones, so the click only has to fall inside the view.
    const QPoint at(view.width() / 2, view.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons still held after the event, hence the left button for the press
        // and none for the release.
        QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent returns only after the view has handled the event, so the results can be read
        // without running an event loop.
        QApplication::sendEvent(&view, &event);
    }
    // Fails if the click never opened the dialog, which would leave the queued answer unused.
    Responder().VerifyAllAnswersUsed();

    ASSERT_EQ(Model().m_arTinPt[0].GetSize(), 6);
    const CHdm::CTinPt& added = Model().m_arTinPt[0][5];
    EXPECT_EQ(added.m_strName, "P9");
    EXPECT_EQ(added.m_strX, "12.25");
    EXPECT_EQ(added.m_strY, "-3.5");
    EXPECT_EQ(added.m_strH, "12.5");
    EXPECT_TRUE(added.m_strCode.IsEmpty());
    EXPECT_EQ(added.m_dH, 12.5);
    const CListEx& grid = g_pDataView->m_List;
    // Six points and the entry row: the new point takes row 5 and the blank row moves down to 6.
    ASSERT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.GetCellText(5, 1), "P9");
    EXPECT_EQ(grid.GetCellText(5, 2), "12.25");
    EXPECT_EQ(grid.GetCellText(5, 4), "12.5");
    EXPECT_TRUE(grid.IsRowEmpty(6));
    ASSERT_GE(view.m_nStationMarkCount, 1);
    // The new point's mark is expected last, after those of the five points already drawn.
    const CDrawView::CDlZh& mark = view.m_arrStationMarks[view.m_nStationMarkCount - 1];
    EXPECT_EQ(view.m_arrLayers[mark.m_nLayer].m_strName, "数模高程点");
    EXPECT_EQ(mark.m_strText1, "P9");
    EXPECT_EQ(mark.m_strText2, "12.5");
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(Model().m_bTinPtChecked[0], 1);
}

TEST_F(TinPointsProgram, RectangleDeletesItsPointsBorderIncludedAndKeepsTheTool)
{
    ShowFivePoints();
    // Points 2 (20, 50) and 5 (50, 50) on the border, point 5 on the corner; 3 and 4 below it.
    EXPECT_TRUE(DeleteIn(50, 50, "15,45").IsEmpty());
    // The rectangle spans X 15 to 50 and Y 45 to 50, so only the two raised points are in it.
    EXPECT_EQ(ModelNames(), (std::vector<CString>{"P1", "P3", "P4"}));
    EXPECT_EQ(GridNames(), ModelNames());
    EXPECT_EQ(DrawnPoints(), 3);
    EXPECT_EQ(g_pDrawView->m_nTool, int(m_deleteTool));
    EXPECT_TRUE(g_pDoc->IsModified());

    // The corners in any order: point 1 (10, 0) on the border goes.
    EXPECT_TRUE(DeleteIn(10, 20, "9,-5").IsEmpty());
    // The corners (10, 20) and (9, -5) span X 9 to 10 and Y -5 to 20 once put in order.
    EXPECT_EQ(ModelNames(), (std::vector<CString>{"P3", "P4"}));
    EXPECT_EQ(GridNames(), ModelNames());

    // An empty rectangle changes nothing and computes nothing.
    g_pDoc->SetModifiedFlag(FALSE);
    // A marker line: redrawing the points would change the line count, so an equal count below
    // shows that no redraw took place.
    g_pDrawView->AddLine("未重画", 0, 0, 1, 1);
    const int lines = g_pDrawView->m_nLineCount;
    EXPECT_TRUE(DeleteIn(0, 0, "1,1").IsEmpty());
    EXPECT_EQ(ModelNames(), (std::vector<CString>{"P3", "P4"}));
    EXPECT_EQ(g_pDrawView->m_nLineCount, lines);
    EXPECT_FALSE(g_pDoc->IsModified());

    // Neither text holds two numbers. If the empty one were read as (0, 0), the rectangle to (100,
    // 100) would take both remaining points.
    for (const char* corner : {"", "45"})
        EXPECT_EQ(DeleteIn(100, 100, corner), "错误数据") << corner;
    EXPECT_EQ(ModelNames(), (std::vector<CString>{"P3", "P4"}));
}

TEST_F(TinPointsProgram, CommandsWorkOnTheModelShownAndRefuseOtherTables)
{
    ShowFivePoints("TIN_PT_2", 1);
    // The rectangle reaches Y 40, so P1 at (10, 0) goes while P2 at (20, 50) stays.
    EXPECT_TRUE(DeleteIn(0, 0, "20,40").IsEmpty());
    EXPECT_EQ(ModelNames(1), (std::vector<CString>{"P2", "P3", "P4", "P5"}));
    EXPECT_EQ(GridNames(), ModelNames(1));
    EXPECT_TRUE(Model().m_arTinPt[0].IsEmpty());

    // With another table shown, the commands must refuse even though model 1 still holds points.
    // The rectangle below covers all four of them, so only the refusal keeps them.
    g_pDataView->ShowDataType("HDM_DMX");
    EXPECT_EQ(CHdm::DeleteTinPointsInRect(g_pHdm, 0, 0, 0, "100,100"), "错误数据");
    EXPECT_EQ(CHdm::AddTinPointByPick(g_pHdm, 1, 2, 3, "P"), "错误数据");
    EXPECT_EQ(ModelNames(1), (std::vector<CString>{"P2", "P3", "P4", "P5"}));
}

class StagingProgram : public TinPointsProgram {
protected:
    HTREEITEM LinesNode() { return g_pLeftView->m_crossSectionNodes.hConstructionLines; }
    void SetLines(int count)
    {
        Model().m_arShgX.SetSize(count);
        for (int i = 0; i < count; ++i)
            Model().m_arShgX[i].m_strName.Format("%d期", i + 1);
    }
    void SetStateFlags()
    {
        // Raises what ExpectStateDropped later expects to be lowered, and lowers the modified flag
        // it expects to be raised; call it just before the action under test.
        Model().m_bCapped = Model().m_bPrepared = Model().m_bStagedDone = 1;
        g_pDoc->SetModifiedFlag(FALSE);
    }
    void ExpectStateDropped()
    {
        EXPECT_EQ(Model().m_bCapped, 0);
        EXPECT_EQ(Model().m_bPrepared, 0);
        EXPECT_EQ(Model().m_bStagedDone, 0);
        EXPECT_TRUE(g_pDoc->IsModified());
    }
};

TEST_F(StagingProgram, ManagerListsTheLinesAndShowsTheFirst)
{
    SetLines(3);
    Model().m_nMeasureStartLine = 1;
    Model().m_nMeasureEndLine = 2;
    // Starts at a value the dialog cannot be expected to show, so a dialog that never opened fails
    // the comparison.
    int shownStart = -1;
    Responder().AnswerDialog<CShgxGlDlg>(IDOK, [&shownStart](CShgxGlDlg& dialog) {
        shownStart = dialog.m_nStartIndex;
        EXPECT_EQ(dialog.m_nEndIndex, 2);
        dialog.m_nStartIndex = 0;                          // "地面线"
        dialog.m_nEndIndex = dialog.m_arLines.GetSize();   // "设计线"
        dialog.m_nInputMode = 1;
        dialog.m_nMeasureMode = 1;
        dialog.m_nCloseMode = 2;
        // Copies the members into the controls; otherwise OK would read the old control values
        // back over them.
        dialog.UpdateData(FALSE);
    });
    SetStateFlags();
    Model().ManageConstructionLines();
    EXPECT_EQ(shownStart, 2);
    // Entry 0 of the start list is stored as -1, and the entry after the three lines of the end
    // list as 3.
    EXPECT_EQ(Model().m_nMeasureStartLine, -1);
    EXPECT_EQ(Model().m_nMeasureEndLine, 3);
    EXPECT_EQ(Model().m_nShgXInputMode, 1);
    EXPECT_EQ(Model().m_nStagedMeasure, 1);
    EXPECT_EQ(Model().m_nShgXCloseMode, 2);
    EXPECT_EQ(ChildTexts(Tree(), LinesNode()), (std::vector<CString>{"1期", "2期", "3期"}));
    // A line's node code is 1000 plus its index.
    EXPECT_EQ(ChildCodes(Tree(), LinesNode()), (std::vector<DWORD_PTR>{1000, 1001, 1002}));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetChildItem(LinesNode()));
    EXPECT_EQ(g_pDataView->m_strDataType, "HDM_FQSHGX0");
    ExpectStateDropped();
}

TEST_F(StagingProgram, CancelKeepsTheSettingsAndStillResets)
{
    SetLines(0);
    Model().FillConstructionLineTree();
    // Taken after the tree is filled, so that only the manager's own effect on the selection is
    // compared.
    const HTREEITEM selected = Tree().GetSelectedItem();
    Responder().AnswerDialog<CShgxGlDlg>(IDCANCEL, [](CShgxGlDlg& dialog) { dialog.m_nCloseMode = 1; });
    SetStateFlags();
    Model().ManageConstructionLines();
    EXPECT_EQ(Model().m_nShgXCloseMode, 1);
    EXPECT_EQ(Tree().GetChildItem(LinesNode()), nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), selected);
    // The state is dropped although the dialog was cancelled.
    ExpectStateDropped();
}

TEST_F(StagingProgram, LinesBeyondFiveHundredAreCutAndTheUserIsTold)
{
    SetLines(501);
    // Cancelling does not prevent the cut: the surplus line is still gone afterwards.
    Responder().AnswerDialog<CShgxGlDlg>(IDCANCEL);
    // The messages are compared as a complete list, so earlier ones must not be in it.
    Responder().ClearEvents();
    Model().ManageConstructionLines();
    EXPECT_EQ(Model().m_arShgX.GetSize(), 500);
    // The cut takes lines from the end: the first 500 keep their places, and the last node has
    // code 1000 + 499.
    EXPECT_EQ(Model().m_arShgX[499].m_strName, "500期");
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"施工线数量不能大于500，请删除部分施工线。\n已删除超出的1条施工线。"}));
    EXPECT_EQ(ChildCodes(Tree(), LinesNode()).back(), 1499u);
}

} // namespace
