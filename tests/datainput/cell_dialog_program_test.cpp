// A culvert's structure lines edited in their dialog in the running program: the text reaches the
// cell, an undo step, the culvert record and the saved project; a cancelled dialog changes
// nothing and stores nothing.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "crosssection/ui/section_cell_dlgs.h"
#include "datainput/data_view.h"

#include <QTemporaryDir>

#include <string>

namespace {

using CellDialogProgram = StartedProgramTest;

// The test compares this column's title before using it, so a moved column stops the test there
// instead of editing another cell.
constexpr int kStructureLinesColumn = 11;

// The dialog is run twice on the same cell, first cancelled and then accepted, so the second run
// also shows that the first left nothing behind.
TEST_F(CellDialogProgram, CulvertStructureLinesFromTheirDialogAreStoredAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("culvert.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("PMZD_QH_BODY");
    ASSERT_EQ(grid.GetColumnTitle(kStructureLinesColumn), "结构边线");
    // Typing these two cells creates the one culvert record that the dialog's text is to be stored
    // in.
    TypeCell(grid, 0, 1, "1500");
    TypeCell(grid, 0, 4, "6");
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBody.GetSize(), 1);
    grid.SetCurCell(0, kStructureLinesColumn);
    // Cleared after the typing, so that the mark can only come from the dialog.
    g_pDoc->SetModifiedFlag(FALSE);

    Responder().AnswerDialog<CGetZbData>(IDCANCEL, [](CGetZbData& d) { d.m_strText = "lost"; });
    grid.OnColumnCommand(CDataView::ID_INPUT_COORDINATES_DIALOG);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(grid.GetCellText(0, kStructureLinesColumn), "");
    EXPECT_FALSE(g_pDoc->IsModified()) << "a cancelled dialog stores nothing";

    // Taken after the cancelled run, so that the step found later belongs to the accepted one.
    const int undoSteps = grid.m_arrUndo.GetSize();
    Responder().AnswerDialog<CGetZbData>(IDOK, [](CGetZbData& d) {
        EXPECT_EQ(d.m_strKey, "PMZD_QH_BODY");
        EXPECT_EQ(d.m_nRow, 0);
        d.m_strText = "墙身;QS1;-3;3|前墙;QS3;-2;2";
        d.LoadGrid();
    });
    grid.OnColumnCommand(CDataView::ID_INPUT_COORDINATES_DIALOG);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(grid.GetCellText(0, kStructureLinesColumn), "墙身;QS1;-3;3|前墙;QS3;-2;2");
    EXPECT_GT(grid.m_arrUndo.GetSize(), undoSteps);
    // Still one record: the text went into the existing culvert and did not add another.
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBody.GetSize(), 1);
    EXPECT_EQ(g_pPmZdView->m_QhData.m_arrBody[0].m_strEdgeLines, "墙身;QS1;-3;3|前墙;QS3;-2;2");
    EXPECT_TRUE(g_pDoc->IsModified());

    // The save asks for a file name, so the answer must be ready before the command runs.
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::string saved = ReadFileBytes(path);
    // The block's heading is found first and the text is searched from there on, so an occurrence
    // before the heading does not count.
    const size_t block = saved.find(CString("[小桥涵主体数据]").str());
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(saved.find(CString("墙身;QS1;-3;3|前墙;QS3;-2;2").str(), block), std::string::npos);
}

} // namespace
