// The automatic widening and superelevation design and the input assistant in the running
// program: a plan typed into the grid, the design run from the width table's assist item, the
// tables shown, kept in the document and saved; a rail track runs its own dialog.

#include "../../app/started_program_fixture.h"
#include "../../datainput/grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "app/command_ids.h"
#include "app/help_browser.h"
#include "app/html_help_dlg.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "designaids/ui/widening_designers.h"
#include "designaids/ui/widening_input_dlg.h"
#include "platform/window_message.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace {

// Runs the designers through the real command path: a test sets the plates, types a plan, shows a
// table, and sends the data view an assist command as a menu pick would. The fixture's helpers and
// the tests share the program's globals, so what Plates and TypePlan leave in g_pPmZdView is the
// input of the design, and its result is read back from the same object. Dialogs and message boxes
// are answered by the scripted responder, whose answers must be queued before the command that
// opens them. The two road tests then save the document and count the rows that reached the file.
class AutoWideningProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure here makes the framework skip the test body, so no test works on a
        // program that did not start.
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    }

    // A curve of radius 200 with spirals of 80 m between two straights, typed as intersection
    // points.
    void TypePlan()
    {
        CDataView& view = *g_pDataView;
        view.ShowDataType("PMZD_PM");
        // The legs of 1000 m leave room for the curve: at a right angle, with R 200 and spirals of
        // 80 m, its tangent is about 241 m.
        const std::vector<std::vector<const char*>> rows = {
            {"QD", "0", "0", "0"},
            {"JD1", "", "1000", "0", "80", "200", "80"},
            {"ZD", "", "1000", "1000"},
        };
        // Grid columns are one ahead of the array index, so JD1's "1000" at index 2 goes to column
        // 3. Empty strings are skipped, which leaves those cells as the grid has them. No row is
        // inserted here; row r has to exist by the time it is typed.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (*rows[r][c])
                    TypeCell(view.m_List, r, c + 1, rows[r][c]);
        // A failed ASSERT returns from this helper alone; the calling test goes on, so look at
        // this failure first when later ones follow it.
        ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    }

    CVazaDoc& Doc() { return *App().m_pDocument; }

    void Plates(int riroType)
    {
        // This is a reference into the view, so the plates set here are the ones the design reads.
        // The defaults are loaded first and the type stored beside them; CheckPlates comes last
        // because it has to accept the finished set.
        CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
        plates.SetDefaultsForType(riroType);
        plates.m_nRiroType = riroType;
        ASSERT_EQ(plates.CheckPlates(), 1);
    }

    // The number of data lines of a block of the saved file.
    static int BlockLines(const std::string& file, const char* name)
    {
        const std::string open = CString(CString("[") + name + "]\r\n").str();
        const std::string close = CString(CString("[") + name + "结束]").str();
        const size_t start = file.find(open);
        const size_t end = file.find(close, start);
        // A missing mark gives -1, which keeps a block that was not written apart from an empty
        // one, which gives 0.
        if (start == std::string::npos || end == std::string::npos)
            return -1;
        int lines = 0;
        // Starts behind the opening mark and steps from line end to line end until the closing
        // mark: "[N]", "a", "b", "[N结束]" on four lines counts 2.
        for (size_t at = start + open.size(); at < end; at = file.find("\r\n", at) + 2)
            ++lines;
        return lines;
    }
};

TEST_F(AutoWideningProgram, TheWidthTablesAssistItemDesignsBothTablesAndTheyAreSaved)
{
    Plates(1);
    TypePlan();
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_LK");
    // Typing the plan is an edit too, so the flag is cleared here to make the later checks speak
    // for the assist command alone.
    Doc().SetModifiedFlag(FALSE);

    // The help button first, then OK on the dialog's defaults.
    Responder().AnswerDialog<CAutoJkChg>(IDCANCEL, [](CAutoJkChg& d) { d.m_btnHelp->click(); });
    // The dialog runs inside this call: the queued action clicks Help, then the dialog is
    // cancelled. The checks below show that help opens from within the dialog and that cancelling
    // writes no rows and leaves the document unmodified.
    SendMessage(&view, WM_COMMAND, CDataView::ID_ASSIST_FIRST);
    ASSERT_NE(Frame()->m_dlgHelp, nullptr);
    EXPECT_EQ(Frame()->m_dlgHelp->m_pBrowser->source(), QUrl("qrc:/help/189"));
    EXPECT_TRUE(g_pPmZdView->m_arrLkData.IsEmpty());
    EXPECT_FALSE(Doc().IsModified());

    Responder().AnswerDialog<CAutoJkChg>(IDOK);
    SendMessage(&view, WM_COMMAND, CDataView::ID_ASSIST_FIRST);
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(Responder().Messages().empty());
    // Widened by 0.8 m and superelevated to 8 % over each spiral.
    const CPmZdView& line = *g_pPmZdView;
    // Row 2 lies in the middle of the five, at full widening: 4.55 less the 0.8 m added is a plate
    // of 3.75 m.
    ASSERT_EQ(line.m_arrLkData.GetSize(), 5);
    EXPECT_EQ(line.m_arrLkData[2].m_arrRight[0].m_strText, "4.55");
    ASSERT_EQ(line.m_arrHpData.GetSize(), 7);
    EXPECT_EQ(line.m_arrHpData[3].m_arrLeft[0].m_strText, "8");
    EXPECT_TRUE(Doc().IsModified());
    // Both tables were written, yet the tree and the grid must stay on the width table the command
    // came from.
    EXPECT_EQ(g_pLeftView->GetTree(CLeftView::ModeWholeLine)->GetSelectedItem(),
              g_pLeftView->GetTableNode("LK"));
    EXPECT_EQ(view.m_strDataType, CString("PMZD_LK"));
    EXPECT_EQ(view.m_List.GetRowCount(), 6) << "the rows and the blank one";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The save asks for a file name, so the answer has to be waiting before the command runs.
    Responder().AnswerFileDialog(FromQString(folder.filePath("widened.kvf")));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::string file = ReadFileBytes(FromQString(folder.filePath("widened.kvf")));
    EXPECT_EQ(BlockLines(file, "路幅宽度数据"), 5);
    EXPECT_EQ(BlockLines(file, "路幅横坡数据"), 7);
}

TEST_F(AutoWideningProgram, TheInputAssistantOnItsDefaultsWritesBothTables)
{
    Plates(1);
    TypePlan();
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_LK");
    const int item = 2;
    // Guards the index below. The assistant is the third item, which the road plates offer and the
    // rail track does not.
    ASSERT_GT(view.m_arrAssist.GetSize(), item);
    EXPECT_EQ(view.m_arrAssist[item].m_strText, "加宽超高辅助输入");
    Doc().SetModifiedFlag(FALSE);

    Responder().AnswerDialog<CJkChgDlg>(IDOK);
    Responder().AnswerMessageBox(IDYES, "即将自动生成加宽与超高数据。");
    // Assist commands are numbered in the order of m_arrAssist, so the item's index is added to
    // the first identifier.
    SendMessage(&view, WM_COMMAND, CDataView::ID_ASSIST_FIRST + item);
    Responder().VerifyAllAnswersUsed();
    // Widened by 0.8 m over each spiral; on each, the crown, both sides at 2 % and 8 %.
    const CPmZdView& line = *g_pPmZdView;
    ASSERT_EQ(line.m_arrLkData.GetSize(), 5);
    EXPECT_EQ(line.m_arrLkData[2].m_arrRight[0].m_strText, "4.55");
    // Three rows for each of the two spirals make six of the seven; row 3, the middle one, holds
    // the full 8 %.
    ASSERT_EQ(line.m_arrHpData.GetSize(), 7);
    EXPECT_EQ(line.m_arrHpData[3].m_arrLeft[0].m_strText, "8");
    EXPECT_EQ(line.m_arrHpData[3].m_arrLeft[1].m_strText, "5") << "the hard shoulder turns too, to 5 %";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view.m_strDataType, CString("PMZD_LK"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Responder().AnswerFileDialog(FromQString(folder.filePath("assisted.kvf")));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::string file = ReadFileBytes(FromQString(folder.filePath("assisted.kvf")));
    EXPECT_EQ(BlockLines(file, "路幅宽度数据"), 5);
    EXPECT_EQ(BlockLines(file, "路幅横坡数据"), 7);
}

TEST_F(AutoWideningProgram, ARailTrackRunsItsOwnDesigner)
{
    Plates(6);
    TypePlan();
    g_pDataView->ShowDataType("PMZD_HP");
    // The crossfall table is shown this time, and its first item must still fill the width table
    // as well.
    EXPECT_EQ(g_pDataView->m_arrAssist.GetSize(), 2) << "no input assistant for a track";
    Responder().AnswerDialog<CRailJkChgDlg>(IDOK);
    SendMessage(g_pDataView, WM_COMMAND, CDataView::ID_ASSIST_FIRST);
    Responder().VerifyAllAnswersUsed();
    // R 200: gauge widening of 7.5 mm at either spiral; 150 mm at 300 km/h, the cap.
    ASSERT_EQ(g_pPmZdView->m_arrLkData.GetSize(), 4);
    // Values are in metres: 0.75 plus the 7.5 mm of widening is 0.7575, and the 150 mm of
    // superelevation reads 0.15.
    EXPECT_EQ(g_pPmZdView->m_arrLkData[1].m_arrLeft[0].m_strText, "0.7575");
    ASSERT_EQ(g_pPmZdView->m_arrHpData.GetSize(), 4);
    EXPECT_EQ(g_pPmZdView->m_arrHpData[1].m_arrLeft[0].m_strText, "0.15");
}

} // namespace
