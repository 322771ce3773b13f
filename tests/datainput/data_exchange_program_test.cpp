// The batch export of the running program: the stake-out rows of a straight line, each row's
// result table rebuilt in the lower pane and handed to one Excel workbook or Word document.

#include "../app/started_program_fixture.h"
#include "data_view_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/ui/data_out_set_dlg.h"
#include "datainput/data_view.h"
#include "table/flat_splitter_wnd.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh fixture, so the two batches share neither a running program nor an output
// folder.
class DataExchangeProgram : public StartedProgramTest {
protected:
    // Three stake-out rows from a station given by its coordinates, shown with their table.
    void ShowThreeStakeOutRows()
    {
        ASSERT_TRUE(StartAndRefresh());
        ComputeStraightPlan(*g_pPmZdView);
        Frame()->SwitchView("PMZD_DATATABLE");
        CDataView& view = *g_pDataView;
        view.ShowDataType("PMZD_JZBFY");
        // The ranges abut: row 1 runs from K0+100, where row 0 ends, to K0+200. Column 2, the back
        // sight, is left untouched.
        const char* const ranges[][2] = {{"K0+000", "K0+100"}, {"K0+100", "K0+200"}, {"K0+200", "K0+300"}};
        for (int row = 0; row < 3; ++row) {
            TypeCell(view.m_List, row, 1, "150;-30");
            TypeCell(view.m_List, row, 3, ranges[row][0]);
            TypeCell(view.m_List, row, 4, ranges[row][1]);
        }
        // The batch takes its tables from the view in the lower pane and refuses to run without
        // one, so the pane is checked before any export.
        ASSERT_TRUE(Frame()->IsInnerSplitterShown());
        ASSERT_EQ(Frame()->m_wndSplitter2->GetPane(1, 0), static_cast<QWidget*>(g_pPmZdView));
    }

    // Runs the batch to target; the progress texts of its tables in order.
    std::vector<CString> RunBatch(int target, const CString& path)
    {
        std::vector<CString> progress;
        QPlainTextEdit* status = g_pPmZdView->m_dlgProgress.m_editStatus;
        // The lambda holds references to locals of this method, so it has to be disconnected
        // before the return.
        const QMetaObject::Connection watch = QObject::connect(status, &QPlainTextEdit::textChanged, [&] {
            CString text = FromQString(status->toPlainText());
            text.Remove('\r');
            // Only texts that begin with the export heading count; whatever else the control shows
            // during the run is passed over.
            if (text.Find("正在导出表：") == 0)
                progress.push_back(text);
        });
        // The answers are queued before the command, because both dialogs open while it runs.
        // UpdateData(FALSE) puts the chosen values into the controls, from which accepting the
        // dialog would read them back.
        Responder().AnswerDialog<CDataOutSetDlg>(IDOK, [=](CDataOutSetDlg& dialog) {
            dialog.m_nTarget = target;
            dialog.m_nContent = CDataOutSetDlg::ContentAllTables;
            dialog.UpdateData(FALSE);
        });
        Responder().AnswerFileDialog(path);
        Frame()->RunCommand(CDataView::IDC_EXPORT);
        QObject::disconnect(watch);
        Responder().VerifyAllAnswersUsed();
        return progress;
    }

    QTemporaryDir m_folder;
};

TEST_F(DataExchangeProgram, BatchWritesEveryRowsTableIntoOneWorkbook)
{
    ShowThreeStakeOutRows();
    const CString title = g_pPmZdView->m_strTitle;
    const CString path = FromQString(m_folder.filePath("tables.xlsx"));
    const std::vector<CString> progress = RunBatch(CDataOutSetDlg::TargetExcel, path);
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(progress.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        CString expected;
        // For k = 0 this gives "1/3". Just the beginning is compared, so the text after the last
        // line break is left open.
        expected.Format("正在导出表：%d/3\n\n当前表格：\n", k + 1);
        EXPECT_EQ(progress[k].Left(expected.GetLength()), expected);
    }
    // Rows count from zero: the batch ends on the third one.
    EXPECT_EQ(g_pDataView->m_List.GetCurRow(), 2);
    // One file asked for, one written and opened, with a worksheet per row.
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).size(), 1u);
    const auto opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, path);
    // A workbook is a zip archive, which keeps its entry names uncompressed, so the sheet names
    // can be searched for in the raw bytes.
    const std::string bytes = ReadFileBytes(path);
    for (const char* sheet : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml"})
        EXPECT_NE(bytes.find(sheet), std::string::npos) << sheet;
    EXPECT_EQ(bytes.find("xl/worksheets/sheet4.xml"), std::string::npos);
    EXPECT_FALSE(title.IsEmpty());
}

TEST_F(DataExchangeProgram, BatchToWordWritesOneDocumentAndACancelledFileExportsNothing)
{
    ShowThreeStakeOutRows();
    const CString path = FromQString(m_folder.filePath("tables.docx"));
    EXPECT_EQ(RunBatch(CDataOutSetDlg::TargetWord, path).size(), 3u);
    EXPECT_FALSE(ReadFileBytes(path).empty());

    // Drops the first run's events; otherwise its opened document would be found below.
    Responder().ClearEvents();
    // The options are accepted as they stand, so it is the cancelled file dialog that ends this
    // run.
    Responder().AnswerDialog<CDataOutSetDlg>(IDOK);
    Responder().CancelFileDialog();
    Frame()->RunCommand(CDataView::IDC_EXPORT);
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile).empty());
    EXPECT_FALSE(g_pPmZdView->m_dlgProgress.HasWindow());
}

} // namespace
