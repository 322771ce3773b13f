// Start-up: the objects, the frame with its ten views and panes, the command line, dropped
// files, File Open's folder, the recent files and the About box.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/about_dlg.h"
#include "app/command_ids.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "platform/file_paths.h"
#include "platform/recent_file_list.h"
#include "platform/status_bar.h"
#include "platform/window_message.h"
#include "scripted_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <ctime>
#include <vector>

namespace {

// A project file with the sections given, each line ended by CR LF.
QString MakeProjectFile(const QTemporaryDir& folder, const QString& name, const CString& sections = CString())
{
    // The QFile closes itself when this function returns, so the bytes are on disk before a caller
    // passes the path on. EXPECT, not ASSERT, because a function that returns a value cannot use
    // ASSERT.
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Opened without QIODevice::Text, the file gets these bytes exactly as written, CR LF
    // included. The two escaped characters are given byte by byte so that the source file's own
    // encoding plays no part.
    file.write("Tesselin\xce\xc4\xbc\xfe\r\n13500\r\n12345\r\n");
    // The length is passed explicitly, so the default empty text adds nothing and the file ends
    // after the three header lines.
    file.write(sections.GetString(), sections.GetLength());
    return path;
}

// A whole-line section holding the project's name and its parties.
CString PartiesSection(const char* project, const char* contractor)
{
    // Starting from a CString makes each + a string join; two plain char pointers could not be
    // added. The section has no line for the supervising party (监理单位), which the header test below
    // relies on.
    return CString("--------全线测设--------\r\n[项目设置]\r\n工程名称:") + project + "\r\n施工单位:" + contractor +
           "\r\n建设单位:某建设局\r\n设计单位:某设计院\r\n[项目设置结束]\r\n----------------------------\r\n";
}

// Copies the items in their order, so one comparison of vectors checks texts, order and count
// together.
std::vector<CString> ItemsOf(const QComboBox& combo)
{
    std::vector<CString> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(FromQString(combo.itemText(i)));
    return items;
}

} // namespace

TEST_F(StartedProgramTest, StartsMaximisedWithTheUntitledProjectAndTenViewsInPlace)
{
    // ASSERT stops the test here if the start fails; the lines below go through pointers that the
    // start has to set.
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(g_pMainFrame, frame);
    EXPECT_EQ(Title(), CString("Tesselin13.5 - 无标题"));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(frame->acceptDrops());
    ASSERT_NE(g_pDoc, nullptr);
    EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(AfxGetApp(), &App());
    EXPECT_EQ(g_pHdm, &m_objects->m_Hdm);
    EXPECT_EQ(g_pBridge, &m_objects->m_Bridge);

    // The table copies the pointers when it is built, so it has to come after Start; built earlier
    // it would not hold the views just created.
    const struct {
        QWidget* view;
        int id;
    } views[] = {{g_pLeftView, 1001}, {g_pDxView, 1002},   {g_pDrawView, 1003},
                 {g_pDrawView2, 1004}, {g_pDataView, 1005}, {g_pPmZdView, 1006},
                 {g_pDlFyView, 1007}, {g_pAuxView, 1008},  {g_pHelpView, 1009},
                 {g_pJcView, 1010}};
    for (const auto& entry : views) {
        ASSERT_NE(entry.view, nullptr) << entry.id;
        EXPECT_EQ(GetDlgCtrlID(entry.view), entry.id);
        EXPECT_TRUE(frame->isAncestorOf(entry.view)) << entry.id;
    }
    // Both drawing views are compared as QWidget pointers, which shows that 1003 and 1004 are two
    // windows and not one reached by two names.
    EXPECT_NE(static_cast<QWidget*>(g_pDrawView), static_cast<QWidget*>(g_pDrawView2));

    // Navigation panel on the left, data input above the first drawing view on the right.
    EXPECT_EQ(frame->m_wndSplitter->GetPane(0, 0), g_pLeftView);
    // The splitters are nested: the right pane of the outer one is itself a splitter, with the
    // data input in row 0 and the drawing in row 1.
    EXPECT_EQ(frame->GetRightPaneWindow(), frame->m_wndSplitter2);
    EXPECT_EQ(frame->m_wndSplitter2->GetPane(0, 0), g_pDataView);
    EXPECT_EQ(frame->m_wndSplitter2->GetPane(1, 0), g_pDrawView);
    // The casts give the braced list one element type. isVisible() is true only if every parent is
    // shown too, so this also covers the splitters and the frame.
    for (QWidget* shown : {static_cast<QWidget*>(g_pLeftView), static_cast<QWidget*>(g_pDataView),
                           static_cast<QWidget*>(g_pDrawView)})
        EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(frame->m_nLayoutState, 0);
    EXPECT_EQ(frame->m_nHelpPage, 180);
    EXPECT_EQ(frame->minimumSize().width(), 400);
    EXPECT_FALSE(frame->m_strProgramFolder.IsEmpty());
    EXPECT_EQ(frame->m_strProgramFolder.Right(1), CString("\\"));

    // Status bar: message pane, the coordinate panes and the notice.
    ASSERT_EQ(frame->m_wndStatusBar->GetCount(), 4);
    // The comparison is exact, so the blanks after the two coordinate labels count. The fourth
    // pane is only counted above; its text is not compared.
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneText(0), CString("就绪"));
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneText(1), CString("坐标X：            "));
    EXPECT_EQ(frame->m_wndStatusBar->GetPaneText(2), CString("坐标Y：            "));

    // The profile lives under the maker's key; the font size was written back at start.
    EXPECT_EQ(App().GetRegistryKey(), CString("Orvane"));
    // A missing key would give an empty value, whose toInt() is 0, so reading 9 proves that the
    // entry was written.
    EXPECT_EQ(QSettings("Orvane", "Tesselin").value("settings/FontPt").toInt(), 9);
}

TEST_F(StartedProgramTest, ProjectFileOnTheCommandLineIsOpenWhenTheFrameShows)
{
    QTemporaryDir folder;
    const QString path = MakeProjectFile(folder, QStringLiteral("K1.kvf"));
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Title(), CString("Tesselin13.5 - K1.kvf"));
    EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(path));
    // Checked before it is followed: the next line dereferences the list. Index 0 is the newest
    // entry, so a file opened from the command line joins the list like one opened by hand.
    ASSERT_NE(GetRecentFileList(), nullptr);
    EXPECT_EQ((*GetRecentFileList())[0], FromQtPath(path));
}

// The texts a table offers for its header and sign-off lines name the parties of the project
// just opened, whether the program opened it as it started or later.
TEST_F(StartedProgramTest, HeaderTextChoicesNameTheOpenedProjectsParties)
{
    QTemporaryDir folder;
    // The two files differ only in project name and contractor, so after the second is opened just
    // the entries built from those two may change.
    const QString first = MakeProjectFile(folder, QStringLiteral("甲线.kvf"), PartiesSection("一号路", "一公司"));
    const QString second = MakeProjectFile(folder, QStringLiteral("乙线.kvf"), PartiesSection("二号路", "二公司"));
    ASSERT_TRUE(Start({first}));
    char today[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%Y.%m.%d", std::localtime(&now));
    // The contractor fills two entries, 测量单位 and 施工单位. 监理单位 ends at its colon because the file
    // names no such party. The date is offered twice, once blank for filling in by hand and once
    // with today's date, zero-padded as in 2031.04.07.
    const std::vector<CString> expected = {
        "工程名称：一号路", "　　　公路　　　段", "第   页  共   页", "等级：", "测量单位：一公司",
        "施工单位：一公司", "建设单位：某建设局", "设计单位：某设计院", "监理单位：", "设计：", "计算：",
        "编制：", "监理：", "项目负责：", "复核：", "审核：", "日期：", CString("日期：") + today};
    EXPECT_EQ(ItemsOf(g_pPmZdView->m_wndInPlaceCombo), expected);

    ASSERT_NE(App().OpenDocumentFile(FromQtPath(second)), nullptr);
    const std::vector<CString> reopened = ItemsOf(g_pPmZdView->m_wndInPlaceCombo);
    // Again 18: the choices are replaced when a project opens, not appended to the old ones, which
    // would give 36. The size is asserted first because the indexes below need it.
    ASSERT_EQ(reopened.size(), 18u);
    EXPECT_EQ(reopened[0], "工程名称：二号路");
    EXPECT_EQ(reopened[4], "测量单位：二公司");
    EXPECT_EQ(reopened[5], "施工单位：二公司");
}

TEST_F(StartedProgramTest, FileArgumentThatCannotBeOpenedEndsTheStartUp)
{
    QTemporaryDir folder;
    // A start that fails leaves no frame behind, and the exit code 1 sets it apart from a start
    // that ended because its work was done.
    EXPECT_FALSE(Start({folder.filePath(QStringLiteral("无此文件.kvf"))}));
    EXPECT_EQ(App().m_nExitCode, 1);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(g_pMainFrame, nullptr);
    ASSERT_EQ(Responder().Messages().size(), 1u);
}

// An argument beginning with '-' is a flag, else a file of that name; one that is neither is
// named, and the start-up ends as for a file that cannot be opened.
TEST_F(StartedProgramTest, ArgumentNotUnderstoodIsNamedAndEndsTheStartUp)
{
    QTemporaryDir folder;
    const QString path = MakeProjectFile(folder, QStringLiteral("K1.kvf"));
    // The second argument is a valid project, yet it is not opened. CCommandLineInfo::Parse on its
    // own still settles on opening the file that follows an unknown flag, so the start must end
    // for the flag's sake.
    EXPECT_FALSE(Start({QStringLiteral("-x.kvf"), path}));
    EXPECT_EQ(App().m_nExitCode, 1);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"无法识别命令行参数“-x.kvf”：它既不是本软件的选项，也不是一个存在的文件。"});
}

TEST_F(StartedProgramTest, PrintingFromTheShellPrintsTheOpenedFileAndEndsWithoutFault)
{
    QTemporaryDir folder;
    const QString path = MakeProjectFile(folder, QStringLiteral("K1.kvf"));
    // With -pt the file is followed by printer, driver and port; of these only the printer's name
    // is checked afterwards. With -p that name stays empty.
    const struct {
        QStringList arguments;
        const char* printer;
    } cases[] = {
        {{QStringLiteral("-p"), path}, ""},
        {{QStringLiteral("-pt"), path, QStringLiteral("绘图仪"), QStringLiteral("驱动"),
          QStringLiteral("端口")},
         "绘图仪"},
    };
    for (const auto& c : cases) {
        // The drawing view shown prints the project's drawing without asking.
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        // Both cases print to the same path. Without this removal the first case's output would
        // satisfy the check of the second.
        QFile::remove(pdf);
        // Set before Start, because the printing happens inside it.
        Responder().AnswerPrinter(FromQtPath(pdf));
        // The work is done: the start-up ends the program, without a fault.
        EXPECT_FALSE(Start(c.arguments));
        EXPECT_TRUE(QFile::exists(pdf));
        // Start returns false both for a failure and for finished work; only the exit code tells
        // them apart, 0 here and 1 in the tests of failed starts.
        EXPECT_EQ(App().m_nExitCode, 0);
        EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(path));
        // The frame starts with the data input above the first drawing view.
        EXPECT_EQ(g_pDrawView->m_lastPrint.m_nCommand, ID_FILE_PRINT_DIRECT);
        EXPECT_EQ(g_pDrawView->m_lastPrint.m_strPrinterName, CString(c.printer));
        // Ends this run so the next case starts a new program. The framework calls TearDown once
        // more after the test, so it has to bear being called again.
        TearDown();
    }
}

TEST_F(StartedProgramTest, PrintingFromTheShellWithoutAPrinterSaysWhyAndEndsWithAFault)
{
    // The first expected message depends on the machine having no printer at all, so the test is
    // skipped where one is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir folder;
    const QString path = MakeProjectFile(folder, QStringLiteral("K1.kvf"));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("-p"), path}, "没有可用的打印机，无法打印。"},
        {{QStringLiteral("-pt"), path, QStringLiteral("绘图仪"), QStringLiteral("驱动"),
          QStringLiteral("端口")},
         "找不到打印机“绘图仪”，无法打印。"},
    };
    for (const auto& c : cases) {
        Responder().AnswerPrinterAsSetUp();
        EXPECT_FALSE(Start(c.arguments));
        EXPECT_EQ(App().m_nExitCode, 1);
        // The whole list is compared, so a second message would fail the test as well as a wrong
        // one.
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(c.message)});
        // Without this the second case would find the first one's message still in the list and
        // see two.
        Responder().ClearEvents();
        TearDown();
    }
}

TEST_F(StartedProgramTest, DroppedFilesOpenOneAfterTheOtherAndTheLastStaysOpen)
{
    QTemporaryDir folder;
    const QString first = MakeProjectFile(folder, QStringLiteral("甲线.kvf"));
    const QString second = MakeProjectFile(folder, QStringLiteral("乙线.kvf"));
    ASSERT_TRUE(Start());
    // The files are opened in the order given, so the last one ends up as the document and at the
    // top of the recent files, with the first just below it.
    Frame()->OnDropFiles({first, second});
    EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(second));
    EXPECT_EQ(Title(), CString("Tesselin13.5 - 乙线.kvf"));
    EXPECT_EQ((*GetRecentFileList())[0], FromQtPath(second));
    EXPECT_EQ((*GetRecentFileList())[1], FromQtPath(first));
}

TEST_F(StartedProgramTest, FileOpenStartsInTheProjectFolderOnceOneWasOpened)
{
    QTemporaryDir folder;
    const QString path = MakeProjectFile(folder, QStringLiteral("K2.kvf"));
    ASSERT_TRUE(Start());

    Responder().CancelFileDialog();
    // RunCommand tells whether the command ran, not whether a file was opened: it is true although
    // the dialog is cancelled.
    EXPECT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    Responder().AnswerFileDialog(FromQtPath(path));
    // Set directly on the document, between the two commands, so the first dialog sees no folder
    // and the second sees this one.
    static_cast<CVazaDoc*>(g_pDoc)->m_strFolder = FromQtPath(folder.path());
    EXPECT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));

    std::vector<CFileChoice> choices;
    // The responder records other kinds of event too; only the file dialogs are kept, in the order
    // shown, so index 0 is the cancelled one.
    for (const auto& event : Responder().Events())
        if (event.kind == CScriptedInteraction::Kind::FileDialog)
            choices.push_back(event.file);
    ASSERT_EQ(choices.size(), 2u);
    for (const CFileChoice& choice : choices) {
        EXPECT_TRUE(choice.open);
        EXPECT_EQ(choice.title, CString("打开"));
        EXPECT_EQ(choice.filter, CString("Tesselin文件(*.kvf)|*.kvf||"));
        EXPECT_EQ(choice.defaultExtension, CString("kvf"));
    }
    EXPECT_TRUE(choices[0].initialFolder.IsEmpty());
    EXPECT_EQ(choices[1].initialFolder, FromQtPath(folder.path()));
    EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(path));
}

TEST_F(StartedProgramTest, RecentFilesSurviveARestartAndAFileThatVanishedLeavesTheList)
{
    QTemporaryDir folder;
    const QString kept = MakeProjectFile(folder, QStringLiteral("K3.kvf"));
    const QString gone = MakeProjectFile(folder, QStringLiteral("K4.kvf"));
    ASSERT_TRUE(Start({kept}));
    // Opened second, so the file about to vanish is the newest and takes the first entry of the
    // menu.
    App().OpenDocumentFile(FromQtPath(gone));
    // Leaving the instance and dropping the objects stands for closing the program. The file is
    // deleted only afterwards, so the next start meets a list that still names it.
    App().ExitInstance();
    m_objects.reset();
    QFile::remove(gone);

    ASSERT_TRUE(Start());
    // GetSize is the number of places, 6, however many are filled; GetCount, used below, is the
    // number of filled ones.
    EXPECT_EQ(GetRecentFileList()->GetSize(), 6);
    EXPECT_EQ((*GetRecentFileList())[0], FromQtPath(gone));
    EXPECT_EQ((*GetRecentFileList())[1], FromQtPath(kept));
    // The command counts as run although the file is gone. Its entry is dropped, so the other file
    // moves from index 1 to 0, the count falls to 1 and the untitled project stays open.
    EXPECT_TRUE(Frame()->RunCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ((*GetRecentFileList())[0], FromQtPath(kept));
    EXPECT_EQ(GetRecentFileList()->GetCount(), 1);
    EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
    EXPECT_FALSE(Frame()->RunCommand(ID_FILE_MRU_FILE1 + 1)) << "an empty entry is greyed";
}

TEST_F(StartedProgramTest, AboutBoxShowsTheVersionAndClosesWithCancel)
{
    ASSERT_TRUE(Start());
    CString version, notice, mail;
    // The function runs while the box is open and copies the texts into locals, which are compared
    // after the box has closed.
    Responder().AnswerDialog<CAboutDlg>(IDCANCEL, [&](CAboutDlg& dialog) {
        version = FromQString(dialog.m_stVersion->text());
        notice = FromQString(dialog.m_stNotice->text());
        mail = FromQString(dialog.m_linkMail1->text());
        EXPECT_EQ(dialog.GetWindowText(), CString("关于Tesselin"));
    });
    EXPECT_TRUE(Frame()->RunCommand(ID_APP_ABOUT));
    // The box's texts are kept encoded and shown decoded.
    EXPECT_EQ(version, CString("Tesselin 13.5 版"));
    EXPECT_EQ(notice, CString("道路与轨道测设软件。本软件受著作权法保护。"));
    // Find gives a position, or -1 when the text is absent, so 0 or more means that the label
    // contains the link.
    EXPECT_GE(mail.Find("mailto:support@orvane.example"), 0);
    EXPECT_EQ(Title(), CString("Tesselin13.5 - 无标题"));
}

TEST_F(StartedProgramTest, CommandsWithoutAHandlerAreGreyedAndCannotRun)
{
    ASSERT_TRUE(Start());
    // Brings the menu actions up to date first; the isEnabled checks below read the state this
    // leaves.
    Frame()->UpdateCommandUI();
    // A command that has a handler must stay enabled, or the loop below would also pass with
    // everything greyed.
    EXPECT_TRUE(Frame()->QueryCommandUI(ID_FILE_NEW).m_bEnabled);
    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        EXPECT_FALSE(Frame()->QueryCommandUI(id).m_bEnabled) << id;
        EXPECT_FALSE(Frame()->RunCommand(id)) << id;
        for (QAction* action : Frame()->ActionsOf(id))
            EXPECT_FALSE(action->isEnabled()) << id;
    }
}

TEST_F(StartedProgramTest, ExitClosesTheFrameAfterAskingAboutAModifiedProject)
{
    ASSERT_TRUE(Start());
    // Without the flag the project would close unasked and the scripted answers would go unused.
    g_pDoc->SetModifiedFlag(TRUE);
    Responder().AnswerMessageBox(IDCANCEL, "无标题");
    EXPECT_TRUE(Frame()->RunCommand(ID_APP_EXIT));
    // Lets anything the exit command queued take place before the frame is checked as still there.
    QApplication::processEvents();
    ASSERT_NE(Frame(), nullptr) << "cancel keeps the program running";

    Responder().AnswerMessageBox(IDNO);
    EXPECT_TRUE(Frame()->RunCommand(ID_APP_EXIT));
    // Qt deletes an object given to deleteLater() through a posted DeferredDelete event. Sending
    // those events here makes the deletion happen now, so the pointers can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(g_pMainFrame, nullptr);
    // The views are children of the frame and go with it, so their process-wide pointers must be
    // cleared too, not left pointing at deleted windows.
    EXPECT_EQ(g_pPmZdView, nullptr);
}
