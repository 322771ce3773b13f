// Culverts typed into the running program: the bodies reach the project file and are offered to
// the wing walls by station and name, and the wing walls show what was stored.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/codepage.h"

#include <QTemporaryDir>

#include <string>

namespace {

using CulvertProgram = StartedProgramTest;

TEST_F(CulvertProgram, TypedBodiesAreSavedAndNameTheirWingWalls)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("culverts.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("PMZD_QH_BODY");
    TypeCell(grid, 0, 1, "1500.208");
    TypeCell(grid, 0, 12, "钢筋混凝土箱涵");
    TypeCell(grid, 0, 10, "箱涵");
    TypeCell(grid, 1, 1, "1600");
    TypeCell(grid, 1, 10, "圆管涵");
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBody.GetSize(), 2);

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    const std::string block = CString("[小桥涵主体数据]\r\n1500.208,,,,,,,钢筋混凝土箱涵,,,,箱涵,全部\r\n"
                                      "1600,,,,,,,,,,,圆管涵,全部\r\n[小桥涵主体数据结束]")
                                  .str();
    EXPECT_NE(ReadFileBytes(path).find(block), std::string::npos);

    view.ShowDataType("PMZD_QH_BZQ");
    const CStringArray& bodies = grid.m_arrColAttrib[1].m_arrChoices;
    ASSERT_EQ(bodies.GetSize(), 2);
    EXPECT_EQ(bodies[0], "1500.208,钢筋混凝土箱涵");
    EXPECT_EQ(bodies[1], "1600,圆管涵");

    // Two walls of the first body, picked from the list; the numbers typed as the user likes.
    TypeCell(grid, 0, 1, "1500.208,钢筋混凝土箱涵");
    TypeCell(grid, 0, 2, "左前");
    TypeCell(grid, 0, 12, "1.20");
    TypeCell(grid, 0, 8, "-3.75");
    TypeCell(grid, 1, 1, "1500.208,钢筋混凝土箱涵");
    TypeCell(grid, 1, 2, "右前");
    EXPECT_TRUE(Responder().Messages().empty()) << "a picked body is no typing fault";
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBzq.GetSize(), 2);

    view.ShowDataType("");
    view.ShowDataType("PMZD_QH_BZQ");
    EXPECT_EQ(grid.GetCellText(0, 1), "1500.208，钢筋混凝土箱涵");   // as the file holds it
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_EQ(grid.m_arrColAttrib[1].m_strHint, "同上");
    EXPECT_EQ(grid.GetCellText(0, 12), "1.2");
    EXPECT_EQ(grid.GetCellText(0, 8), "-3.75");
    EXPECT_EQ(grid.GetCellText(0, 7), "0");
    EXPECT_TRUE(Responder().Messages().empty());
}

} // namespace
