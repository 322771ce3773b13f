// The platform pieces of the shell: the command line, the recent-file list, the named mutex,
// fonts, window messages and the document's life cycle.

#include "platform/cfont.h"
#include "platform/codepage.h"
#include "platform/command_line.h"
#include "platform/cwinapp.h"
#include "platform/document.h"
#include "platform/file_faults.h"
#include "platform/file_paths.h"
#include "platform/named_mutex.h"
#include "platform/recent_file_list.h"
#include "platform/window_message.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

TEST(CommandLine, FileNamesOpenAndDashFlagsPrint)
{
    struct Case {
        QStringList arguments;
        int command;
        const char* file;
        const char* printer;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", ""},
        {{QStringLiteral("/home/甲/K1.kvf")}, CCommandLineInfo::FileOpen, "/home/甲/K1.kvf", ""},
        {{"-p", "/a/K1.kvf"}, CCommandLineInfo::FilePrint, "/a/K1.kvf", ""},
        {{"-pt", "/a/K1.kvf", QStringLiteral("打印机"), "drv", "lpt"}, CCommandLineInfo::FilePrintTo, "/a/K1.kvf",
         "打印机"},
        {{"-unknown", "/a/K2.kvf", "/a/K3.kvf"}, CCommandLineInfo::FileOpen, "/a/K2.kvf", ""},
    };
    for (const Case& c : cases) {
        CCommandLineInfo info;
        info.Parse(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_strFileName, *c.file ? FromQtPath(ToQString(c.file)) : CString());
        EXPECT_EQ(info.m_strPrinterName, CString(c.printer));
    }
    // A relative name is taken from the working folder.
    CCommandLineInfo relative;
    relative.Parse({"K9.kvf"});
    EXPECT_EQ(relative.m_strFileName, FromQtPath(QDir::current().filePath("K9.kvf")));
}

TEST(RecentFileList, NewestFirstWithoutRepeatsAndKeptInTheProfile)
{
    QSettings("Orvane", "Tesselin").clear();
    CWinApp app;
    app.SetRegistryKey("Orvane");
    CRecentFileList list(57616, "Recent File List", "File%d", 4);
    for (const char* path : {"/p/A.kvf", "/p/B.kvf", "/p/C.kvf", "/p/a.kvf", "/p/D.kvf", "/p/E.kvf"})
        list.Add(path);
    // "a.kvf" took A's place as the same file, letter case aside; the oldest fell off.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], CString("/p/E.kvf"));
    EXPECT_EQ(list[1], CString("/p/D.kvf"));
    EXPECT_EQ(list[2], CString("/p/a.kvf"));
    EXPECT_EQ(list[3], CString("/p/C.kvf"));
    list.Remove(1);
    EXPECT_EQ(list[1], CString("/p/a.kvf"));
    EXPECT_TRUE(list[3].IsEmpty());
    list.WriteList(app);

    QSettings profile("Orvane", "Tesselin");
    EXPECT_EQ(profile.value("Recent File List/File1").toString(), QStringLiteral("/p/E.kvf"));
    EXPECT_FALSE(profile.contains("Recent File List/File4"));
    CRecentFileList again(57616, "Recent File List", "File%d", 4);
    again.ReadList(app);
    EXPECT_EQ(again.GetCount(), 3);
    EXPECT_EQ(again[2], CString("/p/C.kvf"));
}

// The list goes to the profile in one write: one that fails leaves the list the profile held, not
// a section emptied before its entries, and is told.
TEST(RecentFileList, AListThatCannotBeWrittenIsToldAndTheOldOneKept)
{
    QSettings("Orvane", "Tesselin").clear();
    CWinApp app;
    app.SetRegistryKey("Orvane");
    CRecentFileList list(57616, "Recent File List", "File%d", 4);
    list.Add("/p/A.kvf");
    list.Add("/p/B.kvf");
    list.WriteList(app);
    const CString profile = FromQtPath(QSettings("Orvane", "Tesselin").fileName());
    const std::string old = ReadFileBytes(profile);

    list.Add("/p/C.kvf");
    // Only the first rename fails: a list written entry by entry would still be written in part.
    int renames = 0;
    SetFileFaultHook([&renames](FileStep step, const CString&) {
        return step == FileStep::rename && renames++ == 0 ? ENOSPC : 0;
    });
    Responder().ClearEvents();
    list.WriteList(app);
    SetFileFaultHook({});
    EXPECT_EQ(ReadFileBytes(profile), old);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "设置未能保存：\n磁盘已满，无法写入 " + DisplayPath(profile) + "。");
    CRecentFileList again(57616, "Recent File List", "File%d", 4);
    again.ReadList(app);
    EXPECT_EQ(again.GetCount(), 2);
    EXPECT_EQ(again[0], CString("/p/B.kvf"));
}

TEST(NamedMutex, LivesWithTheProcessAndASecondClaimDoesNotStopAnything)
{
    // The name is machine-wide: a fixed one would collide with a run of this test in another
    // process at the same time.
    const std::string owned = "Orvane.Tesselin.test-mutex." + std::to_string(getpid());
    const char* name = owned.c_str();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(CreateNamedMutex(name) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's claim ended with it, so this process can take the name, once.
    EXPECT_TRUE(CreateNamedMutex(name));
    EXPECT_FALSE(CreateNamedMutex(name));
}

TEST(Font, PointFontHeightFollowsTheScreenAndDescribesItsFace)
{
    CFont font;
    EXPECT_FALSE(font.GetSafeHandle());
    ASSERT_TRUE(font.CreatePointFont(90, "宋体"));
    EXPECT_FALSE(font.CreatePointFont(120, "宋体")) << "a held font is not created over";
    LOGFONT logFont;
    ASSERT_TRUE(font.GetLogFont(&logFont));
    EXPECT_EQ(logFont.lfHeight, -(ScreenDotsPerInchY() * 90 / 720));
    EXPECT_EQ(font.ToQFont().pixelSize(), ScreenDotsPerInchY() * 90 / 720);
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_FALSE(font.DeleteObject());
    ASSERT_TRUE(font.CreateFont(15, 8, 0, 0, FW_HEAVY, 0, 0, 0, DEFAULT_CHARSET, "宋体"));
    EXPECT_EQ(font.ToQFont().weight(), QFont::Black);
}

TEST(WindowMessage, SentMessagesReachTheWindowWithTheirParameters)
{
    struct Receiver : QWidget {
        bool event(QEvent* e) override
        {
            if (e->type() != CWindowMessageEvent::EventType())
                return QWidget::event(e);
            auto* message = static_cast<CWindowMessageEvent*>(e);
            message->m_result = static_cast<LRESULT>(message->m_message + message->m_wParam) +
                                message->m_lParam;
            return true;
        }
    } receiver;
    EXPECT_EQ(SendMessage(&receiver, 2024, 2025, 1), 2024 + 2025 + 1);
    EXPECT_EQ(SendMessage(nullptr, 2024, 2025, 1), 0);
    SetDlgCtrlID(&receiver, 1006);
    EXPECT_EQ(GetDlgCtrlID(&receiver), 1006);
}

TEST(Document, SavingAModifiedDocumentIsAskedAndCancelStopsTheCaller)
{
    CDocument document;
    document.SetTitle("无标题");
    EXPECT_TRUE(document.SaveModified()) << "an unmodified document closes without a question";
    document.SetModifiedFlag(TRUE);
    Responder().AnswerMessageBox(IDCANCEL, "是否保存对 无标题 的更改?");
    EXPECT_FALSE(document.SaveModified());
    Responder().AnswerMessageBox(IDNO);
    EXPECT_TRUE(document.SaveModified());
    // Yes with no file yet asks for a name; cancelling that keeps the document open.
    Responder().AnswerMessageBox(IDYES);
    Responder().CancelFileDialog();
    EXPECT_FALSE(document.SaveModified());
    EXPECT_TRUE(document.IsModified());
}

TEST(Document, PathGivesTheTitleAndJoinsTheRecentFiles)
{
    CRecentFileList list(57616, "Recent File List", "File%d", 6);
    SetRecentFileList(&list);
    CDocument document;
    int titleChanges = 0;
    document.m_onTitleChanged = [&] { ++titleChanges; };
    document.SetPathName("/项目/K1.kvf");
    EXPECT_EQ(document.GetTitle(), CString("K1.kvf"));
    EXPECT_EQ(list[0], CString("\\项目\\K1.kvf"));
    EXPECT_EQ(titleChanges, 1);
    SetRecentFileList(nullptr);
    EXPECT_EQ(FileTitleOf("D:\\工程\\表.kvf"), CString("表.kvf"));
}
