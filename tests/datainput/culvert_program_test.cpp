// Culverts typed into the running program: the bodies reach the project file and are offered to
// the wing walls by station and name, and the wing walls keep the station of the body picked.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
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

    // Two walls of the first body, picked from the list as it commits a choice, or with the whole
    // entry as a cell dialog writes it; the numbers typed as the user likes.
    TypeCell(grid, 0, 1, "1500.208,钢筋混凝土箱涵");
    TypeCell(grid, 0, 2, "左前");
    TypeCell(grid, 0, 12, "1.20");
    TypeCell(grid, 0, 8, "-3.75");
    TypeCell(grid, 1, 1, "1500.208");
    TypeCell(grid, 1, 2, "右前");
    EXPECT_TRUE(Responder().Messages().empty()) << "a picked body is no typing fault";
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBzq.GetSize(), 2);

    view.ShowDataType("");
    view.ShowDataType("PMZD_QH_BZQ");
    EXPECT_EQ(grid.GetCellText(0, 1), "1500.208");   // the station, as the file holds it
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_EQ(grid.m_arrColAttrib[1].m_strHint, "同上");
    EXPECT_EQ(grid.GetCellText(0, 12), "1.2");
    EXPECT_EQ(grid.GetCellText(0, 8), "-3.75");
    EXPECT_EQ(grid.GetCellText(0, 7), "0");
    EXPECT_TRUE(Responder().Messages().empty());
}

// Wing walls and cone slopes have no geometry to compute: every field is kept through the store,
// the save and the reopening, and computing them says they are only kept.
TEST_F(CulvertProgram, WingWallsAndConeSlopesAreKeptWholeAndSaySo)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("walls.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    view.ShowDataType("PMZD_QH_BODY");
    TypeCell(grid, 0, 1, "1500");
    TypeCell(grid, 0, 10, "箱涵");

    const char* const walls[2][14] = {
        {"1500", "左前", "15", "4.5", "-0.4", "2.5", "3.25", "-3.75", "0.4", "0.5", "0.2", "0.8", "水平", "墙身"},
        {"", "右后", "30", "6", "0.2", "1.5", "2", "4", "-0.46", "-0.23", "0.4", "1.2", "-1", "全部"},
    };
    const char* const cones[2][6] = {
        {"1500", "左前", "3.5", "6", "4", "0.5"},
        {"", "右后", "2", "5.5", "3", "1.5"},
    };
    // The body is given as the list offers it, station and name; the file keeps its station.
    view.ShowDataType("PMZD_QH_BZQ");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 14; ++c)
            TypeCell(grid, r, c + 1, c == 0 && r == 0 ? "1500,箱涵" : walls[r][c]);
    view.ShowDataType("PMZD_QH_ZHP");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            TypeCell(grid, r, c + 1, c == 0 && r == 0 ? "1500,箱涵" : cones[r][c]);
    ASSERT_TRUE(Responder().Messages().empty()) << GbkToUtf8(Responder().Messages().front().str());

    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBzq.GetSize(), 0);
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrBzq.GetSize(), 2);
    ASSERT_EQ(g_pPmZdView->m_QhData.m_arrZhp.GetSize(), 2);

    // Read back through the grids, as the user sees them; the station is carried down.
    view.ShowDataType("PMZD_QH_BZQ");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(grid.GetCellText(r, c + 1), CString(walls[r][c])) << r << " " << c;
    EXPECT_EQ(g_pPmZdView->m_QhData.m_arrBzq[1].m_strCenterStation, g_pPmZdView->m_QhData.m_arrBzq[0].m_strCenterStation);
    view.ShowDataType("PMZD_QH_ZHP");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(grid.GetCellText(r, c + 1), CString(cones[r][c])) << r << " " << c;
    EXPECT_EQ(g_pPmZdView->m_QhData.m_arrZhp[1].m_strCenterStation, g_pPmZdView->m_QhData.m_arrZhp[0].m_strCenterStation);

    for (const char* kind : {"PMZD_QH_BZQ", "PMZD_QH_ZHP"}) {
        SCOPED_TRACE(kind);
        view.ShowDataType(kind);
        for (CDrawView* drawing : {g_pDrawView, g_pDrawView2})
            drawing->SetNoDrawingText("");
        SendMessage(&view, WM_COMMAND, CDataView::IDC_COMPUTE, 0);
        for (CDrawView* drawing : {g_pDrawView, g_pDrawView2})
            EXPECT_EQ(drawing->m_strNoDrawingText, CString("八字墙和锥坡数据仅作保存，不参与计算与绘图。"));
        EXPECT_TRUE(g_pDrawView->isVisible());
    }
}

} // namespace
