// The online update in the started program against a local HTTPS server: the check's decisions
// and texts, the answer's reading, the download with its verification, the user's consent, the
// start of the installer, "退出" during a download and the start-up check.

#include "started_program_fixture.h"

#include "app/command_ids.h"
#include "app/process_objects.h"
#include "app/update_dlg.h"
#include "document/base64.h"
#include "platform/file_paths.h"
#include "https_test_server.h"
#include "installer_signing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <functional>

namespace {

using Kind = CScriptedInteraction::Kind;
using Answer = CHttpsTestServer::Answer;

// Checks the condition before the clock, so one that already holds returns true without any event
// being processed. Otherwise it runs this thread's event loop, which queued results need to
// arrive, and gives up with false once the time, 10 seconds by default, has passed.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A short pause between rounds leaves the processor to the threads being waited for.
        QThread::msleep(2);
    }
    return true;
}

class UpdateDlgTest : public StartedProgramTest {
protected:
    // Qt on Linux takes the user's cache folder from XDG_CACHE_HOME, so pointing it at m_cache
    // keeps the test's files out of the real one. Both this and the server address are in place
    // before a test starts the program.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_previousCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        QSettings("Orvane", "Tesselin").setValue("settings/UpdateServer", m_server.Url(""));
    }

    // The program is closed first, while the temporary cache folder is still the one in force. A
    // variable that was unset before comes back as empty, which the XDG rules treat as unset.
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        qputenv("XDG_CACHE_HOME", m_previousCache);
    }

    // Starts the program without its start-up check.
    bool StartQuietly()
    {
        // With 0 here the program sends no check of its own, so the requests a test counts come
        // from its own key presses.
        QSettings("Orvane", "Tesselin").setValue("settings/zdsj", 0);
        return Start();
    }

    // Valid only while the program is open: Frame() is null once the main window is gone, and
    // Info(), Bar() and InstallerPath() all go through here.
    CUpdateDlg& Dialog() { return *Frame()->m_dlgUpdate; }
    CString Info() { return FromQString(Dialog().m_editInfo->toPlainText()); }
    // The text written on the bar, not its position; tests that watch progress read value()
    // instead.
    CString Bar() { return FromQString(Dialog().m_progress->format()); }

    // The server's answer to the request mode's check, encoded as the server sends it.
    void AnswerCheck(const CString& text, int alphabet = 2, const QByteArray& path = "/check")
    {
        // Must be served before the check is started. The defaults fit the check by F3; the one by
        // Alt+F3 needs alphabet 1 and the path /latest.
        Answer answer;
        answer.body = QByteArray(m_codec.Encode(text, alphabet).GetString());
        m_server.Serve(path, answer);
    }

    // Runs F3; true once the check has ended.
    bool PressF3(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key is handled within sendEvent, while the check runs on a thread of its own;
        // m_hCheckThread becoming null marks its end. False means that it was still running after
        // 10 seconds.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, modifiers);
        QCoreApplication::sendEvent(Frame(), &press);
        return WaitUntil([&] { return !Dialog().m_hCheckThread; });
    }

    // An installer served for download with its size, digest and signature; the answer's lines.
    CString ServeInstaller(const QByteArray& installer, bool signatureGood = true)
    {
        // For a bad signature the bytes "x" are signed in place of the installer. Size and digest
        // still match the file, so the signature alone is what fails. The returned key and value
        // lines are meant to be appended to the text of a check's answer.
        Answer file;
        file.body = installer;
        m_server.Serve("/download", file);
        CString lines = "size\n" + CString(QByteArray::number(installer.size()).constData()) + "\n";
        lines += "sha256\n" + InstallerDigest(installer) + "\n";
        lines += "signature\n" + InstallerSignature(signatureGood ? installer : QByteArray("x")) + "\n";
        return lines;
    }

    // Where the finished download lies. While it is being received, the file carries the further
    // ending ".upg".
    CString InstallerPath() { return Dialog().m_strInstallerPath; }

    QTemporaryDir m_cache;
    QByteArray m_previousCache;
    CBase64 m_codec;
    CHttpsTestServer m_server;
    InstallerSigningScope m_signing;
};

TEST_F(UpdateDlgTest, UpToDateAnswerKeepsTheCheckButtonGreyed)
{
    ASSERT_TRUE(StartQuietly());
    // 13500 is not newer than the running program, whereas the 13600 of the other tests is.
    AnswerCheck("version\n13500\n");
    ASSERT_TRUE(PressF3());
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Info(), CString("当前使用的是最新版本，不需升级"));
    EXPECT_EQ(Bar(), CString("已是最新版本"));
    EXPECT_FALSE(Dialog().m_btnCheck->isEnabled());
    EXPECT_FALSE(Dialog().m_btnDownload->isEnabled());
    // The request names the product and version only, encoded with alphabet 2 behind the date.
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, QByteArray("POST"));
    // A date such as 2026-12-01 has its first dash at index 4, so finding it there shows that
    // alphabet 2 decodes the body.
    EXPECT_EQ(m_codec.Decode(CString(requests[0].body.constData()), 2).GetAt(4), '-');
}

TEST_F(UpdateDlgTest, AnAnswerLongerThanAnyUpdateIsRefusedAndSaid)
{
    ASSERT_TRUE(StartQuietly());
    // 2 << 20 is 2,097,152 characters, twice the limit of 1024 KB, and the encoding only makes the
    // answer longer.
    AnswerCheck("version\n13600\nnotes\n" + CString(std::string(2 << 20, 'x')) + "\n");
    ASSERT_TRUE(PressF3());
    EXPECT_EQ(Info(), CString("检测更新失败，服务器返回的数据超过1024KB，已停止接收。"));
    EXPECT_EQ(Bar(), CString("检测更新失败"));
    // After a failure the check can be tried again, unlike after an up-to-date answer, but there
    // is nothing to download.
    EXPECT_TRUE(Dialog().m_btnCheck->isEnabled());
    EXPECT_FALSE(Dialog().m_btnDownload->isEnabled());
}

TEST_F(UpdateDlgTest, AnswerLinesAreReadInPairs)
{
    ASSERT_TRUE(StartQuietly());
    // Builds the window's controls without running a check, so answers can be handed straight to
    // OnCheckAnswer, as plain text and without the server.
    Dialog().Create();
    const struct {
        const char* answer;
        const char* latest;
        const char* date;
        const char* why;
    } cases[] = {
        {"version\r\n13600\r\ndate\r\n2026-12-01\r\n", "13600", "2026-12-01", "CR LF like LF"},
        {"colour\nblue\nversion\n13600\ndate\n", "13600", "", "unknown pair and a last key alone"},
        {"  version \n 13600\n", "13600", "", "lines lose their blanks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The date outlives a call: without this, the 2026-12-01 of the first case would still
        // stand in the second, whose last key "date" has no value and must give an empty one.
        Dialog().m_strUpdateDate.Empty();
        Dialog().OnCheckAnswer(c.answer);
        EXPECT_EQ(Dialog().m_strLatestVersion, CString(c.latest));
        EXPECT_EQ(Dialog().m_strUpdateDate, CString(c.date));
    }
    // The </p> inside the notes turns into a line break, and the line after them still counts as
    // notes, so three lines are expected: first, second, third.
    Dialog().OnCheckAnswer("version\n13600\nnotes\nfirst</p>second\nthird\n");
    // The message area keeps line breaks as LF.
    EXPECT_GE(Info().Find("检测到新版本，请升级软件。\n"), 0);
    EXPECT_GE(Info().Find("  软件最近更新：\nfirst\nsecond\nthird\n"), 0);
    EXPECT_TRUE(Dialog().m_btnDownload->isEnabled());
    EXPECT_FALSE(Dialog().isVisible()) << "no level: a check does not show the window";
}

TEST_F(UpdateDlgTest, DirectModeWithoutDownloadAddressReportsTheCheckFailure)
{
    ASSERT_TRUE(StartQuietly());
    // Alt+F3 asks by GET at /latest and reads the answer with alphabet 1. A newer version alone is
    // not enough in this mode: without a download address the check ends as failed.
    AnswerCheck("version\n13600\n", 1, "/latest");
    ASSERT_TRUE(PressF3(Qt::AltModifier));
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, QByteArray("GET"));
    EXPECT_EQ(Info().Left(CString("检测更新失败，请稍后重试或检查").GetLength()), CString("检测更新失败，请稍后重试或检查"));
    EXPECT_EQ(Bar(), CString("检测更新失败"));
    EXPECT_TRUE(Dialog().m_btnCheck->isEnabled());
}

TEST_F(UpdateDlgTest, WithoutAServerTheCheckFailsToConnect)
{
    // Takes back the address SetUp wrote, before the program starts; the empty request list at the
    // end shows that the test server was not contacted.
    QSettings("Orvane", "Tesselin").remove("settings/UpdateServer");
    ASSERT_TRUE(StartQuietly());
    ASSERT_TRUE(PressF3());
    EXPECT_EQ(Bar(), CString("连接服务器失败"));
    EXPECT_EQ(Info().Left(CString("连接服务器失败，，请稍后重试").GetLength()), CString("连接服务器失败，，请稍后重试"));
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(UpdateDlgTest, UrgentUpdateDownloadsVerifiesAndAsksBeforeInstalling)
{
    ASSERT_TRUE(StartQuietly());
    const QByteArray installer(40000, 's');
    // Level 3 shows the window, locks its exit button and starts the download by itself; no call
    // to OnDownload is needed here, as it is at level 1.
    AnswerCheck("version\n13600\nlevel\n3\n" + ServeInstaller(installer));
    // Given before the check, because the question comes up while WaitUntil is processing events,
    // where the test has no chance to answer.
    Responder().AnswerMessageBox(IDNO, "13600");
    ASSERT_TRUE(PressF3());
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().m_btnExit->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return Bar() == CString("下载升级文件完成"); }));
    // No: the verified installer stays, nothing is started, the program stays open.
    EXPECT_EQ(ReadFileBytes(InstallerPath()), installer.toStdString());
    EXPECT_TRUE(Responder().EventsOf(Kind::StartProgram).empty());
    EXPECT_TRUE(Frame()->isVisible());
    Dialog().OnExit();
    EXPECT_TRUE(Dialog().isVisible()) << "退出 is locked";

    // Yes, with a modified project saved when asked: the installer starts and the program closes.
    const CString project = FromQString(m_cache.filePath("p.kvf"));
    // A modified project makes closing ask whether to save, so three answers are lined up: the
    // consent to install, the wish to save, and the file name for it.
    g_pDoc->SetModifiedFlag(TRUE);
    Responder().AnswerMessageBox(IDYES, "13600");
    Responder().AnswerMessageBox(IDYES, "保存所做的修改");
    Responder().AnswerFileDialog(project);
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S in the update window takes up the installer already downloaded and asks for consent
    // again, so the earlier No is not final.
    QCoreApplication::sendEvent(&Dialog(), &ctrlS);
    EXPECT_TRUE(QFile::exists(ToQtPath(project)));
    const auto started = Responder().EventsOf(Kind::StartProgram);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text, InstallerPath());
    ASSERT_EQ(started[0].labels.GetSize(), 2);
    EXPECT_EQ(started[0].labels[0], CString("/SILENT"));
    EXPECT_EQ(started[0].labels[1], "/DIR=" + Frame()->m_strProgramFolder);
    // A downloaded file is not executable by default on Linux, so the owner's permission has to be
    // set for the installer to start.
    EXPECT_TRUE(QFile::permissions(ToQtPath(InstallerPath())) & QFile::ExeOwner);
    // Qt runs deferred deletions only from an event loop at the proper level, so they are sent
    // explicitly here; only then is the main window really gone and Frame() null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frame(), nullptr);
}

TEST_F(UpdateDlgTest, BadSignatureDeletesTheDownloadAndStartsNothing)
{
    ASSERT_TRUE(StartQuietly());
    AnswerCheck("version\n13600\nlevel\n3\n" + ServeInstaller(QByteArray(40000, 's'), false));
    ASSERT_TRUE(PressF3());
    // The download runs on after the check has ended, so the test waits for the message that
    // reports the failed verification before it looks at the files.
    ASSERT_TRUE(WaitUntil([&] { return Info() == CString("升级文件校验失败，已删除，请重新检测更新。"); }));
    // Neither the finished file nor the partial one may remain, or a later install could pick up
    // what failed the verification.
    EXPECT_FALSE(QFile::exists(ToQtPath(InstallerPath())));
    EXPECT_FALSE(QFile::exists(ToQtPath(InstallerPath() + ".upg")));
    EXPECT_TRUE(Responder().EventsOf(Kind::StartProgram).empty());
    // Ctrl+S finds nothing to install.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(&Dialog(), &ctrlS);
    EXPECT_EQ(Info(), CString("下载升级文件没有成功，请重新下载。"));
    EXPECT_TRUE(Responder().EventsOf(Kind::StartProgram).empty());
}

TEST_F(UpdateDlgTest, ExitDuringASlowDownloadClosesAtOnceAndLeavesNoPartialFile)
{
    ASSERT_TRUE(StartQuietly());
    Answer slow;
    slow.body = QByteArray(100000, 'z');
    // The server stops after 30,000 of 100,000 bytes, so the download stays unfinished for as long
    // as the test needs it to be.
    slow.stallAfter = 30000;
    m_server.Serve("/download", slow);
    AnswerCheck("version\n13600\nlevel\n1\n");
    ASSERT_TRUE(PressF3());
    Dialog().OnDownload();
    // A value above 0 shows that data has arrived, so the exit falls in the middle of the transfer
    // and a partial file exists.
    ASSERT_TRUE(WaitUntil([&] { return Dialog().m_progress->value() > 0; }));
    EXPECT_TRUE(QFile::exists(ToQtPath(InstallerPath() + ".upg")));
    QElapsedTimer clock;
    clock.start();
    Dialog().m_btnExit->click();
    // The bound of one second shows that closing does not wait for the stalled connection to end.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(Dialog().isVisible());
    // Kept as a string of its own, because InstallerPath() reads the dialog, which no longer
    // exists after the TearDown further down.
    const QString partial = ToQtPath(InstallerPath() + ".upg");
    EXPECT_FALSE(QFile::exists(partial));

    // The program closing during a download leaves none either.
    Dialog().OnDownload();
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(partial) && Dialog().m_progress->value() > 0; }));
    // Closes the program early, so that its effect on the file can be checked; the fixture's own
    // TearDown runs the base one again afterwards.
    StartedProgramTest::TearDown();
    EXPECT_FALSE(QFile::exists(partial));
}

TEST_F(UpdateDlgTest, StartUpCheckFollowsTheAutomaticPromptBox)
{
    AnswerCheck("version\n13600\n");
    QSettings("Orvane", "Tesselin").setValue("settings/zdsj", 0);
    ASSERT_TRUE(Start());
    // A request that should not come cannot be waited for, so an unwanted check gets 200 ms to
    // reach the server before the list is found empty.
    QThread::msleep(200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(Dialog().m_bAutoPrompt, 0);
    // The box turned on is written back; the next start checks, hidden.
    Dialog().Create();
    Dialog().m_chkAutoPrompt->click();
    EXPECT_EQ(QSettings("Orvane", "Tesselin").value("settings/zdsj").toInt(), 1);
    // Closing and starting again makes the program read the setting the click has just written.
    StartedProgramTest::TearDown();
    ASSERT_TRUE(Start());
    // Both parts are needed: the thread handle is also null before the check begins, so a request
    // must have arrived as well before the check counts as done.
    ASSERT_TRUE(WaitUntil([&] { return !m_server.Requests().empty() && !Dialog().m_hCheckThread; }));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Dialog().m_btnDownload->isEnabled());
    EXPECT_EQ(QSettings("Orvane", "Tesselin").value("settings/AutoUpdate").toInt(), 1);
}

} // namespace
