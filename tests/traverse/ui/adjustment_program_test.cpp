// The adjustment view in the started program: a levelling net typed into the input table,
// computed by the "计算" button, and its tables reached through the navigation tree.

#include "../../app/started_program_fixture.h"
#include "openpyxl_reading.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "zip_reading.h"

#include "app/left_view.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "traverse/ui/dx_view.h"
#include "traverse/ui/fan_set_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AdjustmentProgramTest : public StartedProgramTest {};

} // namespace

TEST_F(AdjustmentProgramTest, ALevellingNetTypedComputedAndShown)
{
    ASSERT_TRUE(StartAndRefresh());
    CDxView& view = *g_pDxView;
    view.m_nTraverseType = CDxModel::Network;
    view.rows.SetSize(3);
    g_pLeftView->BuildTrees(CLeftView::ModeTraverse);
    g_pLeftView->SelectMode(CLeftView::ModeTraverse);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTraverse);
    const CLeftView::CTraverseNodes& nodes = g_pLeftView->m_traverseNodes;
    tree.SelectItem(nodes.hInput);
    ASSERT_EQ(view.m_strTableKey, CString(CDxView::kInputTable));
    ASSERT_EQ(view.GetRowCount(), 3);

    const char* typed[3][9] = {{"A", "", "", "0.6", "1", "", "", "0", ""},
                               {"P", "", "", "0.42", "1", "", "", "", ""},
                               {"B", "", "", "", "", "", "", "1", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            if (*typed[r][c])
                view.SetCellText(r + 1, c + 1, typed[r][c]);
    view.OnCommand(CTableView::IDC_COMPUTE);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hHeightTable);
    EXPECT_EQ(view.m_strTitle, CString("水准路线平差计算表"));
    ASSERT_EQ(view.GetRowCount(), 3);
    EXPECT_EQ(view.GetCellText(1, 1), CString("A"));
    EXPECT_EQ(view.GetCellText(3, 1), CString("B"));
    EXPECT_EQ(view.GetCellText(1, 5), CString("+0.590"));
    EXPECT_EQ(view.GetCellText(2, 5), CString("+0.410"));
    EXPECT_EQ(view.GetCellText(1, 4), CString("-10.00"));
    EXPECT_EQ(view.GetCellText(2, 4), CString("-10.00"));
    EXPECT_EQ(view.GetCellText(2, 6), CString("0.590"));
    EXPECT_EQ(view.GetCellText(3, 6), CString("1.000"));

    view.BuildTables("JINGDU");
    EXPECT_EQ(view.GetCellText(2, 8), CString("10.00"));
    EXPECT_EQ(view.m_strNotes[1], CString("  高程：单位权中误差(每公里) = 447.21mm"));

    // Back on the input table the typed texts are there.
    tree.SelectItem(nodes.hInput);
    EXPECT_EQ(view.GetCellText(2, 4), CString("0.42"));
    EXPECT_EQ(view.GetCellText(1, 8), CString("0"));

    // Saved with the project, without a word, and opened again: the rows and the scheme are
    // there, the results to be computed.
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.filePath("net.kvf"));
    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    Frame()->RunCommand(ID_FILE_SAVE);
    for (const CString& message : Responder().Messages())
        EXPECT_NE(message.Find("以下数据尚不能保存到项目文件："), 0) << message.str();
    view.ResetData();
    ASSERT_TRUE(static_cast<CVazaDoc*>(g_pDoc)->OnOpenDocument(path));
    EXPECT_EQ(view.m_nTraverseType, CDxModel::Network);
    EXPECT_EQ(view.isComputed, 0);
    ASSERT_EQ(view.rows.GetSize(), 3);
    EXPECT_EQ(view.rows[1].textHeightDiff, CString("0.42"));
    EXPECT_EQ(view.rows[2].textH, CString("1"));
}

TEST_F(AdjustmentProgramTest, EveryResultTableIntoOneWorkbookOrDocument)
{
    ASSERT_TRUE(StartAndRefresh());
    CDxView& view = *g_pDxView;
    // Nothing typed: the input table opens the scheme first, which is cancelled.
    Responder().AnswerDialog<CFAnSetDlg>(IDCANCEL);
    g_pLeftView->SelectMode(CLeftView::ModeTraverse);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTraverse);
    const CLeftView::CTraverseNodes& nodes = g_pLeftView->m_traverseNodes;
    const char* const refusal = "请先输入数据并计算成功后再输出";

    // Nothing typed: refused before any file is asked for, the group item selected.
    Responder().ClearEvents();
    EXPECT_EQ(view.ExportTables(0), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{refusal});
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).empty());
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hResults);

    // A levelling net without a known height fails the input check: its message, then the refusal.
    view.m_nTraverseType = CDxModel::Network;
    const char* typed[3][3] = {{"A", "0.6", ""}, {"P", "0.42", ""}, {"B", "", ""}};
    view.rows.SetSize(3);
    for (int r = 0; r < 3; ++r) {
        view.rows[r].name = typed[r][0];
        view.rows[r].textHeightDiff = typed[r][1];
        view.rows[r].textWeight = *typed[r][1] ? "1" : "";
    }
    Responder().ClearEvents();
    EXPECT_EQ(view.ExportTables(0), 0);
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"您输入了高差，程序将进行高程计算，此时应至少输入一个高程已知点！", refusal}));
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::FileDialog).empty());

    // With its known heights it is computed first, then every table with rows is written: the plane
    // table is empty and skipped, but keeps its number in the progress texts.
    view.rows[0].textH = "0";
    view.rows[2].textH = "1";
    QStringList progress;
    QObject recording;
    QObject::connect(view.m_dlgProgress.m_editStatus, &QPlainTextEdit::textChanged, &recording,
                     [&] { progress << view.m_dlgProgress.m_editStatus->toPlainText(); });
    QTemporaryDir folder;
    const CString book = FromQtPath(folder.filePath("net.xlsx"));
    Responder().ClearEvents();
    Responder().AnswerFileDialog(book);
    EXPECT_EQ(view.ExportTables(0), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile).size(), 1u);
    std::vector<std::string> titles;
    for (const std::string& sheet : ReadBackWithOpenpyxl(book))
        titles.push_back(sheet.substr(0, sheet.find('|')));
    EXPECT_EQ(titles, (std::vector<std::string>{GbkToUtf8("水准路线平差计算表"), GbkToUtf8("控制点成果表"),
                                                 GbkToUtf8("平差计算成果表"), GbkToUtf8("精度评定表")}));
    QStringList started;
    for (const QString& text : progress)
        if (text.startsWith(QString::fromUtf16(u"正在导出表：")))
            started << text;
    EXPECT_EQ(started, (QStringList{QString::fromUtf16(u"正在导出表：2/5\n\n当前表格：\n水准路线平差计算表"),
                                    QString::fromUtf16(u"正在导出表：3/5\n\n当前表格：\n控制点成果表"),
                                    QString::fromUtf16(u"正在导出表：4/5\n\n当前表格：\n平差计算成果表"),
                                    QString::fromUtf16(u"正在导出表：5/5\n\n当前表格：\n精度评定表")}));
    HTREEITEM last = tree.GetChildItem(nodes.hResults);
    while (tree.GetNextSiblingItem(last))
        last = tree.GetNextSiblingItem(last);
    EXPECT_EQ(tree.GetSelectedItem(), last);

    // The same tables into one Word document, one ruled table each (a sign-off line is a table
    // of its own, without rules).
    const CString document = FromQtPath(folder.filePath("net.docx"));
    Responder().AnswerFileDialog(document);
    EXPECT_EQ(view.ExportTables(1), 1);
    std::string xml;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(document), nullptr))
        if (entry.name == "word/document.xml")
            xml = entry.data;
    std::size_t tables = 0;
    for (std::size_t at = xml.find("<w:tblBorders>"); at != std::string::npos; at = xml.find("<w:tblBorders>", at + 1))
        ++tables;
    EXPECT_EQ(tables, 4u);
    EXPECT_NE(xml.find(GbkToUtf8("精度评定表")), std::string::npos);

    // Cancel in the save dialog: nothing written, the group item still selected.
    Responder().ClearEvents();
    Responder().CancelFileDialog();
    EXPECT_EQ(view.ExportTables(1), 0);
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hResults);
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile).empty());
}

TEST_F(AdjustmentProgramTest, TheSchemeCommandSizesTheRowsByTheNewTypeAndSetsUpTheGeodesy)
{
    ASSERT_TRUE(StartAndRefresh());
    CDxView& view = *g_pDxView;
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTraverse);
    const CLeftView::CTraverseNodes& nodes = g_pLeftView->m_traverseNodes;

    // Without rows, Cancel moves on to the custom tables' folder and shows the empty table, once.
    Responder().AnswerDialog<CFAnSetDlg>(IDCANCEL);
    g_pLeftView->SelectMode(CLeftView::ModeTraverse);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hCustomTables);
    EXPECT_EQ(view.m_strTableKey, CString());
    EXPECT_EQ(view.rows.GetSize(), 0);

    // Ten rows of type 0 hold six unknown points; as an open traverse they are eight rows.
    const char* const names[] = {"A", "B", "P1", "P2", "P3", "P4", "P5", "P6", "C", "D"};
    view.rows.SetSize(10);
    for (int r = 0; r < 10; ++r)
        view.rows[r].name = names[r];
    Responder().AnswerDialog<CFAnSetDlg>(IDOK, [](CFAnSetDlg& dialog) {
        EXPECT_EQ(dialog.m_editUnknownCount->text(), QString("6"));
        dialog.m_cbType->setCurrentIndex(CDxModel::OpenTraverse);
        dialog.OnTypeChanged();
        dialog.m_cbCoordSystem->setCurrentIndex(1);
    });
    static_cast<CVazaDoc*>(g_pDoc)->SetModifiedFlag(FALSE);
    tree.SelectItem(nodes.hScheme);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view.m_nTraverseType, CDxModel::OpenTraverse);
    ASSERT_EQ(view.rows.GetSize(), 8);
    EXPECT_EQ(view.rows[0].name, CString("A"));
    EXPECT_EQ(view.rows[7].name, CString("P6"));
    EXPECT_EQ(tree.GetSelectedItem(), g_pLeftView->m_traverseNodes.hInput);
    EXPECT_EQ(view.m_strTableKey, CString(CDxView::kInputTable));
    EXPECT_EQ(view.GetRowCount(), 8);
    EXPECT_TRUE(g_pDoc->IsModified());
    CGeodesy beijing;
    beijing.SetEllipsoid(1, 0, 0.0, 0.0, 0.0, 0.0, 0);
    double x = 0.0;
    double y = 0.0;
    double expectedX = 0.0;
    double expectedY = 0.0;
    view.geodesy.GaussForward(0.6, 2.0, 2.01, &x, &y);
    beijing.GaussForward(0.6, 2.0, 2.01, &expectedX, &expectedY);
    EXPECT_EQ(x, expectedX);

    // A locked project answered No keeps its scheme and rows.
    SetDocumentLocked(true);
    Responder().AnswerDialog<CFAnSetDlg>(IDOK, [](CFAnSetDlg& dialog) {
        dialog.m_cbType->setCurrentIndex(CDxModel::Network);
        dialog.OnTypeChanged();
    });
    Responder().AnswerMessageBox(IDNO, "文件已锁定，是否解除锁定，使改动生效？");
    view.OnSchemeSettings();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view.m_nTraverseType, CDxModel::OpenTraverse);
    EXPECT_EQ(view.rows.GetSize(), 8);
}
