// A radius solved backwards in the running program: typed rows, the grid's right-click command,
// the dialog answered, and the radius reaching the model and the saved project file.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "table/get_data_dlg.h"

#include <QTemporaryDir>

#include <string>

namespace {

using PlanBackCalculationProgram = StartedProgramTest;

TEST_F(PlanBackCalculationProgram, RadiusFromTangentIsStoredAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("plan.kvf"));

    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_PM");
    CListEx& grid = view.m_List;
    const std::vector<std::vector<const char*>> rows = {
        {"QD", "0", "0", "0"},
        {"JD1", "", "500", "0"},
        {"ZD", "", "500", "500"},
    };
    // Cell columns count from 1, so the text at index c goes to column c + 1. Empty texts are
    // skipped, which leaves JD1's and ZD's stations untyped.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (*rows[r][c])
                TypeCell(grid, r, c + 1, rows[r][c]);

    // Drops whatever was recorded during start-up and typing, so that the check for no messages
    // covers the radius command alone.
    Responder().ClearEvents();
    // The answer has to be queued before the command runs, because the dialog opens and closes
    // inside OnColumnCommand.
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) { dialog.m_editValue->setText("100"); });
    grid.SetCurCell(1, 6);
    grid.OnColumnCommand(CDataView::ID_RADIUS_FROM_FIRST_TANGENT);
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(Responder().Messages().empty());
    // With a 90 degree turn and no spirals, T = R·tan 45°, so a tangent of 100 gives a radius of
    // 100.
    EXPECT_EQ(grid.GetCellText(1, 6), "100.0000");
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    EXPECT_EQ(g_pPmZdView->m_arrJd[1].m_strRadius, "100.0000");
    // The curve's tangents of 100 place ZD's station at 400 + 50π + 400.
    EXPECT_EQ(grid.GetCellHint(2, 2), "957.0796");

    // The start point is refused before any dialog, so no answer is queued here.
    grid.SetCurCell(0, 6);
    grid.OnColumnCommand(CDataView::ID_CONVEX_CURVE);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"起点不应设置半径!"});

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    Responder().VerifyAllAnswersUsed();
    const std::string file = ReadFileBytes(path);
    // Each row holds nine fields with the radius sixth; QD's empty sixth field also shows that the
    // refused command stored nothing.
    const std::string block =
        CString("[交点数据]\r\nQD,0,0,0,,,,,\r\nJD1,,500,0,,100.0000,,,\r\nZD,,500,500,,,,,\r\n[交点数据结束]").str();
    EXPECT_NE(file.find(block), std::string::npos);
}

} // namespace
