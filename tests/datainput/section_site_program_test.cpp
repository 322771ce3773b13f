// The section stake-out table in the running program: a measured point typed into the grid is
// stored, kept through switches of the table, the compute command, a save and an open.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "app/command_ids.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"

#include <QTemporaryDir>

#include <vector>

namespace {

using SectionSiteProgram = StartedProgramTest;

TEST_F(SectionSiteProgram, TypedMeasuredPointOutlivesSwitchesComputeAndSave)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("stakeout.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("HDM_DDFY");
    // Each pair is a column and the text typed there. Column 5 and the other columns left out stay
    // blank, which the later row check relies on.
    const std::vector<std::pair<int, const char*>> typed = {
        {1, "P1"}, {2, "3000100.5"}, {3, "500020.25"}, {4, "101.3"}, {7, "按车道"},
    };
    for (const auto& [col, text] : typed)
        TypeCell(grid, 0, col, text);
    ASSERT_EQ(g_pHdm->m_arHdmDdFy.GetSize(), 1);
    const CHdm::CHdmDdFy& point = g_pHdm->m_arHdmDdFy[0];
    EXPECT_EQ(point.m_strPointName, "P1");
    EXPECT_EQ(point.m_strY, "500020.25");
    EXPECT_EQ(point.m_strCrossfallMode, "按车道");

    CBridge::CQl bridge;
    bridge.m_strName = "A";
    // The choices of the next table are three fixed words followed by the bridge names, so this
    // bridge must be added before that table is shown to appear fourth.
    g_pBridge->m_aQl.Add(bridge);
    view.ShowDataType("HDM_FLKCHQJ");
    const CStringArray& notes = grid.m_arrColAttrib[3].m_arrChoices;
    EXPECT_EQ(std::vector<CString>(notes.begin(), notes.end()), (std::vector<CString>{"桥梁", "隧道", "交叉口", "A"}));

    // Two rows means the typed one plus the blank row at the end. A column that was not typed is
    // expected to be empty, so text that strays into column 5, for example, fails here.
    auto expectTypedRow = [&] {
        ASSERT_EQ(grid.GetRowCount(), 2);
        for (int c = 1; c < grid.GetColumnCount(); ++c) {
            CString expected;
            for (const auto& [col, text] : typed)
                if (col == c)
                    expected = text;
            EXPECT_EQ(grid.GetCellText(0, c), expected) << c;
        }
    };
    view.ShowDataType("HDM_DDFY");
    expectTypedRow();
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    expectTypedRow();
    ASSERT_EQ(g_pHdm->m_arHdmDdFy.GetSize(), 1);
    EXPECT_EQ(g_pHdm->m_arHdmDdFy[0].m_strX, "3000100.5");

    Responder().ClearEvents();
    // The answer has to be waiting before the save command runs, because the file dialog is
    // answered from within it.
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    // Opening with no path empties the document first. Without this step the last check could pass
    // on rows still held in memory.
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_TRUE(g_pHdm->m_arHdmDdFy.IsEmpty());
    ASSERT_TRUE(App().OpenDocumentFile(path));
    view.ShowDataType("HDM_DDFY");
    expectTypedRow();
}

} // namespace
