// The side-stake table in the running program: rows typed on a riro reach the project file as
// the riro columns showed them, also when the line became a track line in between, and come
// back in the track columns; the result-table switchers of the stake-out kinds report sound
// tables without marking an input table.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"

#include <QTemporaryDir>

#include <string>

namespace {

using StakeoutProgram = StartedProgramTest;

// Column 5 means the crossfall mode on a riro and the rotation on a track line, so the 按车道 typed
// in row 0 reveals which set of columns was in force while storing, saving and reading back.
TEST_F(StakeoutProgram, SideStakesTypedOnARiroAreSavedAndShownOnATrack)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("stakes.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    CPmZdView& line = *g_pPmZdView;

    // The type must be set before the table is shown, because the column titles depend on it: the
    // same ShowDataType call gives 横坡方式 here and 超高旋转 at the end of the test.
    line.m_BzhHdm.m_nRiroType = 0;
    view.ShowDataType("PMZD_DZHFY_D");
    ASSERT_EQ(grid.GetColumnTitle(5), "横坡方式");
    TypeCell(grid, 0, 1, "1200");
    TypeCell(grid, 0, 3, "-3;3");
    TypeCell(grid, 0, 5, "按车道");
    // Clearing here ties the single message counted below to the edit with the comma.
    Responder().ClearEvents();
    // The project file separates the fields of a row by ASCII commas, so the remark is kept with
    // the full-width one; otherwise 左 and 右 would read as two fields.
    TypeCell(grid, 0, 8, "左,右");
    EXPECT_EQ(Responder().Messages().size(), 1u);   // the comma was replaced
    TypeCell(grid, 1, 1, "1300");

    // The line becomes a track line while the riro columns are shown; the next edit still
    // stores them as riro columns.
    line.m_BzhHdm.m_nRiroType = 6;
    // After this edit row 0 must still hold 按车道 as its crossfall mode and an empty rotation,
    // although type 6 gives column 5 the other meaning.
    TypeCell(grid, 1, 4, "0.5");
    ASSERT_EQ(line.m_arrDzhFyD.GetSize(), 2);
    EXPECT_EQ(line.m_arrDzhFyD[0].m_strCrossfallMode, "按车道");
    EXPECT_EQ(line.m_arrDzhFyD[0].m_strRotation, "");
    EXPECT_EQ(line.m_arrDzhFyD[0].m_strRemark, "左，右");
    EXPECT_EQ(line.m_arrDzhFyD[1].m_strHeightDiff, "0.5");

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    const std::string file = ReadFileBytes(path);
    // Empty fields are written too, nine to a row, so a value keeps its place: 0.5 stays the
    // fourth field and the remark the eighth.
    EXPECT_NE(file.find(CString("[单桩号定桩放样数据]\r\n1200,,-3;3,,按车道,,,左，右,\r\n1300,,,0.5,,,,,\r\n"
                                "[单桩号定桩放样数据结束]")
                            .str()),
              std::string::npos);

    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    // The names line, view and grid were bound before the file was reopened, so this part relies
    // on the views staying the same objects.
    ASSERT_TRUE(line.IsTrackLine());
    view.ShowDataType("PMZD_DZHFY_D");
    ASSERT_EQ(grid.GetColumnTitle(5), "超高旋转");
    // Two stakes and the blank row at the end.
    ASSERT_EQ(grid.GetRowCount(), 3);
    // The 按车道 of row 0 appears nowhere here: column 5 is now the empty rotation, and the remark
    // has moved from column 8 to column 7.
    const char* const shown[] = {"1200", "", "-3;3", "", "", "", "左，右"};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(grid.GetCellText(0, c), shown[c - 1]) << c;
    EXPECT_EQ(grid.GetCellText(1, 4), "0.5");
}

TEST_F(StakeoutProgram, TableSwitchersClearTheReasonTextsAndMarkNoInputTable)
{
    ASSERT_TRUE(StartAndRefresh());
    CPmZdView& line = *g_pPmZdView;
    ASSERT_TRUE(g_pDrawView && g_pDrawView2 && g_pLeftView);
    CTree* tree = g_pLeftView->GetTree(CLeftView::ModeWholeLine);
    ASSERT_TRUE(tree);
    const char* const tables[] = {"DUANLIAN", "PM", "ZDMDMX", "ZDMSHJ", "LK", "HP", "QLSD", "JCHK", "QLJGMB", "DDFY"};
    std::vector<HTREEITEM> nodes;
    // An id without a node is skipped, but eight of the ten must be found, or the image check at
    // the end would cover too little.
    for (const char* id : tables)
        if (HTREEITEM node = g_pLeftView->GetTableNode(id))
            nodes.push_back(node);
    ASSERT_GE(nodes.size(), 8u);
    // The fault image serves as a marker: a switcher that gave one of these tables another image
    // would be caught by the last loop.
    for (HTREEITEM node : nodes)
        g_pLeftView->SetNodeImages(node, CLeftView::ImageFault, CLeftView::ImageFault);
    // Has to run again before each switcher, since a successful one empties both texts and the
    // next check would then pass whatever the switcher did.
    auto giveReasons = [] {
        g_pDrawView->SetNoDrawingText("旧的原因");
        g_pDrawView2->SetNoDrawingText("旧的原因");
    };
    auto reasonsCleared = [] {
        return g_pDrawView->m_strNoDrawingText.IsEmpty() && g_pDrawView2->m_strNoDrawingText.IsEmpty();
    };

    giveReasons();
    // Without records the switcher returns false and must leave both old texts standing; a single
    // default record is enough for it to succeed.
    line.m_arrSbxJgw.RemoveAll();
    EXPECT_FALSE(line.ActivateCodedStructureTable());
    EXPECT_EQ(g_pDrawView->m_strNoDrawingText, "旧的原因");
    EXPECT_EQ(g_pDrawView2->m_strNoDrawingText, "旧的原因");
    line.m_arrSbxJgw.SetSize(1);
    EXPECT_TRUE(line.ActivateCodedStructureTable());
    EXPECT_TRUE(reasonsCleared());

    giveReasons();
    EXPECT_TRUE(line.ActivateCodedTable1());
    EXPECT_TRUE(reasonsCleared());
    giveReasons();
    EXPECT_TRUE(line.ActivateCodedTable2(0));
    EXPECT_TRUE(reasonsCleared());
    giveReasons();
    EXPECT_TRUE(line.ActivateCodedTable3());
    EXPECT_TRUE(reasonsCleared());

    for (HTREEITEM node : nodes) {
        int image = -1, selected = -1;
        ASSERT_TRUE(tree->GetItemImage(node, image, selected));
        EXPECT_EQ(image, CLeftView::ImageFault);
        EXPECT_EQ(selected, CLeftView::ImageFault);
    }
}

} // namespace
