// The width table in the running program: rows typed per plate at one station are merged by the
// assist command into one row, which the model holds and the project file saves; rows that hold
// different texts in one cell are left as they are.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/window_message.h"

#include <QTemporaryDir>

namespace {

using WidthMergeProgram = StartedProgramTest;

// The lines between a block's opening and closing markers.
std::vector<std::string> BlockLines(const std::string& file, const char* name)
{
    const std::string open = CString(CString("[") + name + "]\r\n").str();
    const std::string close = CString(CString("[") + name + "结束]").str();
    const size_t start = file.find(open);
    const size_t end = file.find(close, start);
    std::vector<std::string> lines;
    if (start == std::string::npos || end == std::string::npos)
        return lines;
    for (size_t at = start + open.size(); at < end;) {
        const size_t next = file.find("\r\n", at);
        lines.push_back(file.substr(at, next - at));
        at = next + 2;
    }
    return lines;
}

TEST_F(WidthMergeProgram, RowsOfOneStationAreMergedStoredAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("widths.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    CPmZdView& line = *g_pPmZdView;

    // A straight line 2 km long, one plate on either side.
    view.ShowDataType("PMZD_PM");
    TypeCell(grid, 0, 1, "QD");
    TypeCell(grid, 0, 2, "0");
    TypeCell(grid, 0, 3, "0");
    TypeCell(grid, 0, 4, "0");
    TypeCell(grid, 1, 1, "ZD");
    TypeCell(grid, 1, 3, "2000");
    TypeCell(grid, 1, 4, "0");
    CPmZdView::CBzhHdm& plates = line.m_BzhHdm;
    plates.m_arrLeft.SetSize(1);
    plates.m_arrLeft[0].m_strName = "左车道";
    plates.m_arrRight.SetSize(1);
    plates.m_arrRight[0].m_strName = "右车道";
    plates.m_nLeftCount = plates.m_nRightCount = 1;
    plates.m_nPlateCount = 2;

    view.ShowDataType("PMZD_LK");
    ASSERT_EQ(grid.GetColumnCount(), 5);
    TypeCell(grid, 0, 1, "1500");
    TypeCell(grid, 0, 3, "3.75");
    TypeCell(grid, 1, 1, "1500");
    TypeCell(grid, 1, 4, "0.5");
    ASSERT_EQ(line.m_arrLkData.GetSize(), 2);

    Responder().ClearEvents();
    SendMessage(&view, WM_COMMAND, CDataView::ID_ASSIST_FIRST + 1);
    EXPECT_TRUE(Responder().Messages().empty());
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellText(0, 1), "1500");
    EXPECT_EQ(grid.GetCellText(0, 3), "3.75");
    EXPECT_EQ(grid.GetCellText(0, 4), "0.5");
    ASSERT_EQ(line.m_arrLkData.GetSize(), 1);
    EXPECT_EQ(line.m_arrLkData[0].m_arrRight[0].m_strText, "0.5");

    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::vector<std::string> saved = BlockLines(ReadFileBytes(path), "路幅宽度数据");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].find("3.75"), std::string::npos);
    EXPECT_NE(saved[0].find("0.5"), std::string::npos);

    // Two texts of one cell at one station: nothing is merged, nothing moves.
    TypeCell(grid, 1, 1, "1600");
    TypeCell(grid, 1, 3, "3.75");
    TypeCell(grid, 2, 1, "1600");
    TypeCell(grid, 2, 3, "3.5");
    Responder().ClearEvents();
    SendMessage(&view, WM_COMMAND, CDataView::ID_ASSIST_FIRST + 1);
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"第2行与第3行桩号相同，但第3列数据不同，无法合并。"}));
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCellText(1, 3), "3.75");
    EXPECT_EQ(grid.GetCellText(2, 3), "3.5");
    ASSERT_EQ(line.m_arrLkData.GetSize(), 3);
    EXPECT_EQ(line.m_arrLkData[2].m_arrLeft[0].m_strText, "3.5");
}

} // namespace
