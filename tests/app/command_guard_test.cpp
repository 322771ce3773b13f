// A command that throws (a bad index, a file error) never ends the program, wherever the
// exception leaves its handler: a menu command, a tree item, a dialog's event, a button or a
// timer. The user is told which command failed, by the words it carries, and why, once for a
// view that fails at every paint; a modified project is kept in its backup and stays modified,
// and a file half read is never backed up in its place; the program goes on.

#include "started_program_fixture.h"
#include "navigation_tree_helpers.h"
#include "../datainput/grid_typing.h"

#include "alignment/pmzd_view.h"
#include "app/command_failure.h"
#include "app/command_ids.h"
#include "app/frame_document_views.h"
#include "app/process_objects.h"
#include "crosssection/ui/data_out_set_dlg.h"
#include "crosssection/ui/input_tin_dlg.h"
#include "datainput/data_view.h"
#include "document/save_crypt_dialog.h"
#include "platform/carray.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// A command id no menu item carries, registered for these tests only.
constexpr UINT kThrowingCommand = 59990;

const CFileException kDiskFull(CFileException::diskFull, ENOSPC, "D:\\数据\\地形.ktn");

using CommandGuardTest = StartedProgramTest;

// The project with unsaved work: a 3-D point typed into the natural model's table, its backup of
// the modified state not yet written.
class UnsavedWorkTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        Tree().SelectItem(g_pLeftView->m_crossSectionNodes.hTinPoints[0]);
        ASSERT_EQ(g_pDataView->m_strDataType, CString("TIN_PT_1"));
        CListEx& grid = g_pDataView->m_List;
        TypeCell(grid, 0, 1, "P1");
        TypeCell(grid, 0, 2, "3500017.25");
        TypeCell(grid, 0, 3, "500000");
        TypeCell(grid, 0, 4, "100");
        ASSERT_TRUE(g_pDoc->IsModified());
        QFile::remove(ToQtPath(g_pDoc->BackupPathOf(2)));
        Responder().ClearEvents();
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }

    // The failure was told once, the typed point kept in the backup, the project still modified.
    void ExpectToldAndKept(const CString& message)
    {
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{message});
        EXPECT_TRUE(g_pDoc->IsModified());
        EXPECT_NE(ReadFileBytes(g_pDoc->BackupPathOf(2)).find("3500017.25"), std::string::npos);
    }
};

} // namespace

TEST(CommandWords, ComeFromTheMenuTextWithoutKeysAndDots)
{
    const struct {
        const char16_t* shown;
        const char* words;
    } cases[] = {
        {u"另存为(&A)...", "另存为"},
        {u"新建(&N)", "新建"},
        {u"关于 Tesselin(&A)...", "关于 Tesselin"},
        {u"保存\tCtrl+S", "保存"},
        {u"&1 D:\\a&&b.kvf", "1 D:\\a&b.kvf"},
        {u"中边线综合平面图(桥涵详图)", "中边线综合平面图(桥涵详图)"},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandWordsOf(QString::fromUtf16(c.shown)), CString(c.words));
}

TEST_F(CommandGuardTest, CommandThatThrowsIsReportedByNameAndTheProgramStaysUp)
{
    ASSERT_TRUE(Start());
    g_pPmZdView->m_strProjectName = "一号线";
    const struct {
        UINT id;
        std::function<void()> handler;
        CString message;
    } cases[] = {
        {kThrowingCommand,
         [] {
             CArray<int> empty;
             empty[3] = 1;
         },
         "命令未能完成：CArray index out of range"},
        {ID_FILE_SAVE, [] { throw kDiskFull; }, "命令“保存”未能完成：" + kDiskFull.GetErrorMessage()},
        // A button of the data-input view is named by its text, never by its id.
        {CDataView::IDC_EXPORT, [] { throw kDiskFull; }, "命令“导出”未能完成：" + kDiskFull.GetErrorMessage()},
        {kThrowingCommand, [] { throw std::bad_alloc(); }, "命令未能完成：内存不足。"},
        {kThrowingCommand, [] { throw 7; }, "命令未能完成：未知错误"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        Frame()->SetCommandHandler(c.id, c.handler);
        EXPECT_TRUE(Frame()->RunCommand(c.id));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
    EXPECT_EQ(g_pPmZdView->m_strProjectName, "一号线");

    // The frame goes on running commands.
    Responder().ClearEvents();
    Frame()->SetCommandHandler(kThrowingCommand, [] {});
    EXPECT_TRUE(Frame()->RunCommand(kThrowingCommand));
    EXPECT_TRUE(Responder().Messages().empty());
}

// The export of a terrain model that hit a full disk used to end the program from the tree's
// "数模管理", outside every command's guard, losing the unsaved work.
TEST_F(UnsavedWorkTest, TreeItemWhoseWorkThrowsIsToldByItsTextAndTheWorkKept)
{
    Responder().AnswerDialog<CInputTinDlg>(IDOK, [](CInputTinDlg&) { throw kDiskFull; });
    Tree().SelectItem(FindNode(Tree(), {"数模与方格网土石方", "自然地形数模", "数模管理"}));
    Responder().VerifyAllAnswersUsed();
    ExpectToldAndKept("命令“数模管理”未能完成：" + kDiskFull.GetErrorMessage());

    // The tree goes on dispatching.
    Tree().SelectItem(FindNode(Tree(), {"数模与方格网土石方", "设计地形数模", "三维坐标点"}));
    EXPECT_EQ(g_pDataView->m_strDataType, CString("TIN_PT_2"));
}

// An event of a dialog's own event loop that throws is told under the command that opened the
// dialog; the dialog's loop goes on and the user closes it.
TEST_F(UnsavedWorkTest, DialogEventThatThrowsIsToldUnderItsCommandAndTheDialogGoesOn)
{
    bool loopWentOn = false;
    Responder().AnswerDialog<CDataOutSetDlg>(IDCANCEL, [&](CDataOutSetDlg& dialog) {
        QEventLoop loop;
        QMetaObject::invokeMethod(&dialog, [] { throw kDiskFull; }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        loopWentOn = true;
    });
    Frame()->RunCommand(CDataView::IDC_EXPORT);
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(loopWentOn);
    const auto dialogs = Responder().EventsOf(CScriptedInteraction::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].answer, IDCANCEL);
    ExpectToldAndKept("命令“导出”未能完成：" + kDiskFull.GetErrorMessage());
}

// Outside every command: a button's own event is told by the button's text, a timer's by none.
TEST_F(UnsavedWorkTest, EventOutsideEveryCommandIsToldByWhatTheUserActedOn)
{
    QMetaObject::invokeMethod(g_pDataView->GetButton(CDataView::IDC_COMPUTE), [] { throw kDiskFull; },
                              Qt::QueuedConnection);
    QApplication::processEvents();
    ExpectToldAndKept("命令“计算”未能完成：" + kDiskFull.GetErrorMessage());

    Responder().ClearEvents();
    QFile::remove(ToQtPath(g_pDoc->BackupPathOf(2)));
    QTimer timer(Frame());
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { throw std::invalid_argument("CArray::SetSize"); });
    timer.start(0);
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    ExpectToldAndKept("命令未能完成：CArray::SetSize");
}

// A view that fails at every paint used to be told at each repaint, one box after the other: it is
// told once, its work still kept at each failure, until the user acts again.
TEST_F(UnsavedWorkTest, ViewThatFailsAtEveryPaintIsToldOnceUntilTheUserActs)
{
    class ViewShortOfMemory : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override { throw std::bad_alloc(); }
    };
    ViewShortOfMemory view(Frame());
    view.resize(40, 30);
    const auto repaint = [&view] {
        QPaintEvent paint(view.rect());
        QApplication::sendEvent(&view, &paint);
    };
    repaint();
    repaint();
    ExpectToldAndKept("命令未能完成：内存不足。");

    Responder().ClearEvents();
    QFile::remove(ToQtPath(g_pDoc->BackupPathOf(2)));
    repaint();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NE(ReadFileBytes(g_pDoc->BackupPathOf(2)).find("3500017.25"), std::string::npos);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &press);
    repaint();
    ExpectToldAndKept("命令未能完成：内存不足。");
}

// 打开 of a file whose reading fails: before the project shown is reset, that project stays, still
// modified and backed up; after it, the file half read goes and is never backed up as the project.
TEST_F(UnsavedWorkTest, OpenThatFailsWhileReadingBacksUpOnlyTheProjectShownBefore)
{
    const std::vector<CString> said{"是否保存对 无标题 的更改?", "命令“打开”未能完成：内存不足。"};
    QTemporaryDir folder;
    const CString ciphered = FromQtPath(folder.path()) + "\\密.kvf";
    g_pDoc->m_strPassword = "abc";
    ASSERT_TRUE(g_pDoc->SaveToFile(ciphered, TRUE));
    g_pDoc->m_strPassword.Empty();
    Responder().AnswerFileDialog(ciphered);
    Responder().AnswerMessageBox(IDNO, "是否保存");
    Responder().AnswerDialog<CSaveCryptDlg>(IDOK, [](CSaveCryptDlg&) { throw std::bad_alloc(); });
    Frame()->RunCommand(ID_FILE_OPEN);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages(), said);
    EXPECT_TRUE(g_pDoc->IsModified());
    const std::string backup = ReadFileBytes(g_pDoc->BackupPathOf(2));
    EXPECT_NE(backup.find("3500017.25"), std::string::npos);

    // A tools section that runs out of memory, after the whole line was read.
    class ToolsShortOfMemory : public CFrameDocumentViews {
    public:
        bool ReadToolsSection(CCryptFile&, CSectionReadStatus&) override { throw std::bad_alloc(); }
    } shortage;
    const CString plain = FromQtPath(folder.path()) + "\\另一.kvf";
    g_pPmZdView->m_strProjectName = "另一文件";
    ASSERT_TRUE(g_pDoc->SaveToFile(plain, TRUE));
    g_pPmZdView->m_strProjectName.Empty();
    Responder().ClearEvents();
    Responder().AnswerFileDialog(plain);
    Responder().AnswerMessageBox(IDNO, "是否保存");
    CDocumentViews* frameViews = SetDocumentViews(&shortage);
    Frame()->RunCommand(ID_FILE_OPEN);
    SetDocumentViews(frameViews);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages(), said);
    EXPECT_FALSE(g_pDoc->IsModified());
    EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
    EXPECT_TRUE(g_pPmZdView->m_strProjectName.IsEmpty());
    EXPECT_TRUE(ReadFileBytes(g_pDoc->BackupPathOf(2)) == backup);
}
