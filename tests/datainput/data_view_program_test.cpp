// The data-input view in the running program: rows typed into the plan grid reach the project
// file through the compute and save commands, and come back when it is opened.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/cfile.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using DataViewProgram = StartedProgramTest;

TEST_F(DataViewProgram, TypedPlanRowsAreComputedSavedAndOpened)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("plan.kvf"));

    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_PM");
    CListEx& grid = view.m_List;
    const char* headings[] = {"交点名", "桩号", "坐标X(m)", "坐标Y(m)", "前缓长度(m)",
                              "圆曲半径(m)", "后缓长度(m)", "起点半径(m)", "终点半径(m)"};
    for (int col = 1; col <= 9; ++col)
        grid.InsertColumn(col, headings[col - 1], LVCFMT_LEFT, 80, col);
    view.MarkLaidOut();
    ASSERT_EQ(grid.GetColumnCount(), 10);

    // A start point 78 m before JD1, a 20-degree turn there, the end point 500 m on.
    const std::vector<std::vector<const char*>> rows = {
        {"QD", "", "440", "550"},
        {"JD1", "100", "500", "600", "30", "200", "40", "", ""},
        {"ZD", "", "751.5", "1032.1"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (*rows[r][c])
                TypeCell(grid, r, c + 1, rows[r][c]);
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);

    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(g_pPmZdView->m_strLastReport.IsEmpty()) << g_pPmZdView->m_strLastReport;
    EXPECT_TRUE(view.StoreGridToDoc(FALSE));

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    Responder().VerifyAllAnswersUsed();

    std::ifstream in(folder.filePath("plan.kvf").toStdString(), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string block = CString("[交点数据]\r\nQD,,440,550,,,,,\r\nJD1,100,500,600,30,200,40,,\r\n"
                                      "ZD,,751.5,1032.1,,,,,\r\n[交点数据结束]")
                                  .str();
    EXPECT_NE(file.find(block), std::string::npos);

    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_EQ(g_pPmZdView->m_arrJd.GetSize(), 0);
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    const CPmZdView::CJd& jd = g_pPmZdView->m_arrJd[1];
    EXPECT_EQ(jd.m_strName, "JD1");
    EXPECT_EQ(jd.m_strRadius, "200");
    EXPECT_EQ(jd.m_strLs2, "40");
    EXPECT_EQ(g_pPmZdView->m_arrJd[2].m_strY, "1032.1");
}

} // namespace
