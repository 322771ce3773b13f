// Texts beyond GBK typed into the sample project as a user types them, through an input method:
// stake names into the cells of its extra stations, a project name and a designer into the project
// settings, which the plan sheets' frames show. Each reaches the project file, its backup, the
// project opened again, the text, Excel and Word exports and the DXF of a table and of a drawing
// whole, while the texts GBK holds keep their bytes.

#include "navigation_tree_helpers.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "dxf_audit.h"
#include "scripted_interaction.h"
#include "table_exports.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/qx_set_dlg.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "table/export_text_set_dlg.h"
#include "table/list_ex.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The stake names, each typed into a row of the extra stations with its station: the sample's own
// first name typed again over itself, the others in new rows after the sample's two.
const struct {
    int row;
    const char* station;
    QString name;
} kStakes[] = {
    {0, "450", QStringLiteral(u"箱涵中心")},
    {2, "600", QStringLiteral(u"A€B")},
    {3, "800", QStringLiteral(u"桩€한국어😀㘎")},
    {4, "900", QStringLiteral(u"𠀀")},
};
const QString kProject = QStringLiteral(u"示例公路€한국어😀㘎");
const QString kDesigner = QStringLiteral(u"김𠀀");

class KeptTextsProgramTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_path = FromQtPath(m_folder.filePath(QStringLiteral("sample.kvf")));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), ToQtPath(m_path)));
        ASSERT_TRUE(Start({ToQtPath(m_path)}));
        Frame()->resize(1600, 1000);
        QApplication::processEvents();
        SetDocumentLocked(false);
        Responder().ClearEvents();
    }

    static CListEx& Grid() { return g_pDataView->m_List; }

    // The cell's editor opened by a double click, its text replaced: keys for plain text, the
    // input method's commit for any other.
    static void TypeIntoCell(int row, int col, const QString& text)
    {
        CRect cell;
        Grid().GetCellRect(row, col, &cell);
        const QPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        QWidget* viewport = Grid().viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, viewport) << "no editor opened";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.toLatin1() == text.toUtf8()) {
            QTest::keyClicks(editor, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(editor, &commit);
        }
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // A result of the whole-line tree shown.
    static void ShowResult(const char* node)
    {
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
        CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeWholeLine);
        g_pLeftView->SelectTreeNode(FindNode(tree, {"计算成果", node}));
        QApplication::processEvents();
    }

    // Whether a text of the list holds the text wanted.
    static bool Holds(const QStringList& texts, const QString& wanted)
    {
        return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(wanted); });
    }

    CString PathOf(const char* name) const { return FromQtPath(m_folder.filePath(name)); }

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
    CString m_path;
};

TEST_F(KeptTextsProgramTest, EveryTypedTextReachesEveryFileWhole)
{
    g_pDataView->ShowDataType("PMZD_JZH");
    QApplication::processEvents();
    for (const auto& stake : kStakes) {
        TypeIntoCell(stake.row, 1, QString::fromLatin1(stake.station));
        TypeIntoCell(stake.row, 2, stake.name);
    }
    Responder().AnswerDialog<CQxSetDlg>(IDOK, [](CQxSetDlg& dialog) {
        dialog.m_dlgProject.Item<QComboBox>(CQxSetProjectDlg::IDC_PROJECT)->setEditText(kProject);
        dialog.m_dlgProject.Item<QLineEdit>(CQxSetProjectDlg::IDC_DESIGN_NAME)->setText(kDesigner);
        dialog.m_dlgPage.Item<QCheckBox>(CQxSetPageDlg::IDC_PRINT_NAMES)->setChecked(true);
    });
    g_pPmZdView->OnCommand(CTableView::IDC_PROJECT);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});

    // Saved, backed up, and opened again: the texts as typed, and the file as it was saved.
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::string saved = ReadFileBytes(m_path);
    std::string rows = CString("[加桩数据]\r\n450,箱涵中心\r\n1115.5,地质钻孔ZK1\r\n").str();
    for (const auto& stake : kStakes)
        if (stake.row > 0)
            rows += std::string(stake.station) + "," + FromQString(stake.name).str() + "\r\n";
    EXPECT_NE(saved.find(rows + CString("[加桩数据结束]").str()), std::string::npos);
    EXPECT_NE(saved.find(CString("\r\n工程名称:" + FromQString(kProject) + "\r\n").str()), std::string::npos);
    EXPECT_NE(saved.find(CString("\r\n设计者:" + FromQString(kDesigner) + "\r\n").str()), std::string::npos);
    const CString first = PathOf("first.kvf");
    WriteFileBytes(first, saved);
    const CString backup = g_pDoc->BackupPathOf(1);
    EXPECT_EQ(FirstProjectDifference(ToLinuxPath(first), ToLinuxPath(backup)), "");
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    ASSERT_TRUE(App().OpenDocumentFile(m_path));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    g_pDataView->ShowDataType("PMZD_JZH");
    for (const auto& stake : kStakes)
        EXPECT_EQ(ToQString(Grid().GetCellText(stake.row, 2)), stake.name);
    EXPECT_EQ(ToQString(g_pPmZdView->m_strProjectName), kProject);
    EXPECT_EQ(ToQString(g_pPmZdView->m_strDesigner), kDesigner);
    SetDocumentLocked(false);
    g_pDoc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_EQ(FirstProjectDifference(ToLinuxPath(first), ToLinuxPath(m_path)), "");

    // The coordinate table lists the stakes by name (the culvert's name before the sample's).
    ShowResult("中线逐桩坐标表1");
    CTableView& table = *g_pPmZdView;
    const CString workbook = PathOf("table.xlsx");
    const CString document = PathOf("table.docx");
    ExportTableToOffice(table, CTableView::IDC_EXPORT_EXCEL, workbook);
    ExportTableToOffice(table, CTableView::IDC_EXPORT_WORD, document);
    const CString text = PathOf("table.txt");
    Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [](CExportTextSetDlg& dialog) {
        dialog.m_cbEncoding->setCurrentIndex(CExportTextSetDlg::ENCODING_UTF8);
    });
    Responder().AnswerFileDialog(text);
    table.OnCommand(CTableView::IDC_EXPORT_TEXT);
    Responder().VerifyAllAnswersUsed();
    QStringList exported[3];
    for (const QString& line : QString::fromStdString(ReadFileBytes(text)).split(QStringLiteral("\r\n")))
        exported[0] << line.split(u'\t');
    for (const auto& [cell, column] : ExportedTextColumns(workbook, "xlsx"))
        exported[1] << QString::fromStdString(cell);
    for (const auto& [cell, column] : ExportedTextColumns(document, "docx"))
        exported[2] << QString::fromStdString(cell);
    const CString tableDxf = PathOf("table.dxf");
    ASSERT_TRUE(table.OutputTableToDxf(tableDxf, nullptr));
    const std::optional<QStringList> tableTexts = EzdxfTexts(ToQtPath(tableDxf));
    for (const auto& stake : kStakes) {
        for (const QStringList& cells : exported)
            EXPECT_TRUE(Holds(cells, stake.name)) << stake.name.toStdString();
        if (tableTexts) {
            EXPECT_TRUE(Holds(*tableTexts, stake.name)) << stake.name.toStdString();
        }
    }

    // The plan sheets name each stake, and the project and the designer in their frames.
    ShowResult("平面分页图");
    const CString planDxf = PathOf("plan.dxf");
    ASSERT_TRUE(g_pDrawView->ExportToFile(planDxf, nullptr));
    const std::optional<QStringList> planTexts = EzdxfTexts(ToQtPath(planDxf));
    if (!planTexts)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    for (const auto& stake : kStakes)
        EXPECT_TRUE(Holds(*planTexts, stake.name)) << stake.name.toStdString();
    EXPECT_TRUE(Holds(*planTexts, kProject));
    EXPECT_TRUE(Holds(*planTexts, kDesigner));
}

} // namespace
