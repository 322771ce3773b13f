// "从CAD导入" of the coordinate tables: a polyline picked in the CAD stand-in from a DXF drawing,
// its vertices written from the current row on or into an emptied table.

#include "data_view_fixture.h"

#include "graphics/input_cad_dlg.h"
#include "platform/file_paths.h"
#include "scripted_cad_program.h"

namespace {

enum { kName = 1, kX = 3, kY = 4 };

class CadCoordinates : public DataViewFixture {
protected:
    // The plan table of four intersection points, current row row.
    void ShowPlan(int row)
    {
        const char* const points[4][3] = {{"QD", "0", "0"}, {"JD1", "500", "0"}, {"JD2", "500", "500"}, {"ZD", "900", "500"}};
        m_line.m_arrJd.SetSize(4);
        for (int i = 0; i < 4; ++i) {
            m_line.m_arrJd[i].m_strName = points[i][0];
            m_line.m_arrJd[i].m_strX = points[i][1];
            m_line.m_arrJd[i].m_strY = points[i][2];
        }
        m_line.m_arrJd[0].m_strStation = "0";
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_PM");
        m_view.m_List.SetCurCell(row, 1);
        Responder().ClearEvents();
    }

    // The polyline of the fixture drawing picked in the dialog, then the question answered.
    void PickPolyline(int answer)
    {
        // CAD asks for the drawing once; it stays open for later picks.
        if (!m_bDrawingOpen)
            m_cad.QueueDrawingFile(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/polyline_3.dxf"));
        m_bDrawingOpen = true;
        m_cad.QueueSelection({0});
        Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& dialog) { dialog.OnImport(); });
        if (answer)
            Responder().AnswerMessageBox(answer, "数据中已输入有数据");
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_PICK_POLYLINE_FROM_CAD));
        Responder().VerifyAllAnswersUsed();
    }

    int DataRows() { return m_view.m_List.GetRowCount() - 1; }
    CString Cell(int row, int col) { return m_view.m_List.GetCellText(row, col); }

    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    bool m_bDrawingOpen = false;
};

TEST_F(CadCoordinates, AnswerNoOverwritesFromTheCurrentRowAndKeepsTheNames)
{
    ShowPlan(1);
    PickPolyline(IDNO);
    ASSERT_EQ(DataRows(), 4);
    EXPECT_EQ(Cell(0, kX), "0");
    EXPECT_EQ(Cell(1, kName), "JD1");
    // Survey X is the drawing's y.
    EXPECT_EQ(Cell(1, kX), "2.0000");
    EXPECT_EQ(Cell(1, kY), "1.0000");
    EXPECT_EQ(Cell(2, kX), "7.5000");
    EXPECT_EQ(Cell(2, kY), "5.2500");
    EXPECT_EQ(Cell(3, kName), "ZD");
    EXPECT_EQ(Cell(3, kY), "12.0000");
    EXPECT_EQ(m_line.m_arrJd[2].m_strX, "7.5000");
    EXPECT_TRUE(m_doc.IsModified());

    // From the last data row on, rows are added for the vertices beyond it.
    ShowPlan(3);
    PickPolyline(IDNO);
    ASSERT_EQ(DataRows(), 6);
    EXPECT_EQ(Cell(3, kName), "ZD");
    EXPECT_EQ(Cell(3, kX), "2.0000");
    EXPECT_EQ(Cell(5, kName), "");
    EXPECT_EQ(Cell(5, kY), "12.0000");
}

TEST_F(CadCoordinates, AnswerYesReplacesTheRowsByTheVertices)
{
    ShowPlan(2);
    PickPolyline(IDYES);
    ASSERT_EQ(DataRows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Cell(r, kName), "");
    EXPECT_EQ(Cell(0, kX), "2.0000");
    EXPECT_EQ(Cell(2, kY), "12.0000");
}

TEST_F(CadCoordinates, AnEmptyBoundaryTableIsFilledWithoutAQuestion)
{
    m_view.ShowDataType("HDM_GRIDDEM_BOUNDARY");
    ASSERT_EQ(DataRows(), 0);
    PickPolyline(0);
    ASSERT_EQ(DataRows(), 3);
    EXPECT_EQ(Cell(1, 2), "7.5000");
    EXPECT_EQ(Cell(1, 3), "5.2500");
    // No question; the terrain models drawn over the boundary have no points to be built from.
    const CString noModel = "：三维点少于3个或全部位于一条直线上，无法生成数模。";
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"自然地形数模" + noModel, "设计地形数模" + noModel}));
}

TEST_F(CadCoordinates, ADialogEndedWithoutVerticesChangesNothing)
{
    ShowPlan(1);
    Responder().AnswerDialog<CInputCadDlg>(IDOK);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_PICK_POLYLINE_FROM_CAD));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未导入有效的多段线顶点。"});
    ASSERT_EQ(DataRows(), 4);
    EXPECT_EQ(Cell(1, kX), "500");

    // A cancelled pick asks nothing either.
    Responder().ClearEvents();
    Responder().AnswerDialog<CInputCadDlg>(IDCANCEL);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_PICK_POLYLINE_FROM_CAD));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    EXPECT_EQ(DataRows(), 4);
}

} // namespace
