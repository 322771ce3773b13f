// Automatic backups in the running program: their names and folders, the after-save copy, the
// frame's timer driven tick by tick, enciphered copies; and the document's commands on the frame.

#include "../app/started_program_fixture.h"
#include "password_answer.h"

#include "alignment/pmzd_view.h"
#include "app/add_riro_dlg.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "document/save_crypt_dialog.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <utility>

#include <sys/stat.h>
#include <vector>

namespace {

std::string Bytes(const CString& path)
{
    QFile file(ToQtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

// The text after the filler line: what two saves of one project share.
std::string AfterFiller(const std::string& bytes)
{
    size_t at = std::string::npos;
    for (int i = 0; i < 3; ++i) {
        at = bytes.find('\n', at + 1);
        if (at == std::string::npos)
            return std::string();
    }
    return bytes.substr(at + 1);
}

CString NameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

class AutoBackupTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
    }

    CVazaDoc& Doc() { return *App().m_pDocument; }
    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AutoBackupTest, EverySaveLeavesACopyNamedAfterTheProject)
{
    const CString root = CProgramPaths::UserDataFolder() + "自动备份\\";
    // The extension comes off in any letter case, from the backup's name and its folder's.
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {{"K1.kvf", "K1"}, {"fork.kvf", "fork"}, {"CAPS.KVF", "CAPS"}};
    for (const auto& c : cases) {
        const CString path = PathOf(c.name);
        g_pPmZdView->m_strProjectName = c.name;
        Doc().SetPathName(path);
        ASSERT_TRUE(Doc().OnSaveDocument(path));
        const CString named = Doc().BackupPathOf(1);
        EXPECT_EQ(NameOf(named), CString(c.stem) + "_1.kvf");
        const CString folder = NameOf(named.Left(named.ReverseFind('\\')));
        EXPECT_EQ(folder.Left(folder.GetLength() - 9), c.stem);
        EXPECT_EQ(named.Left(root.GetLength()), root);
        EXPECT_EQ(AfterFiller(Bytes(named)), AfterFiller(Bytes(path)));
    }

    // A save that fails still leaves its backup.
    Doc().ClearPathName();
    const CString untitled = Doc().BackupPathOf(1);
    DeleteFile(untitled);
    EXPECT_FALSE(Doc().OnSaveDocument(PathOf("无此文件夹\\K2.kvf")));
    EXPECT_TRUE(PathFileExists(untitled));
    Responder().ClearEvents();
}

TEST_F(AutoBackupTest, TimerWritesKindTwoAndEveryFifthModifiedTickKindThree)
{
    const CString kind2 = Doc().BackupPathOf(2);
    const CString kind3 = Doc().BackupPathOf(3);
    EXPECT_EQ(NameOf(kind2), "无标题_2.kvf");
    EXPECT_EQ(NameOf(kind3), "无标题_3.kvf");

    auto tick = [&](int expectedKind, const char* when) {
        DeleteFile(kind2);
        DeleteFile(kind3);
        Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
        EXPECT_EQ(PathFileExists(kind2) == TRUE, expectedKind == 2) << when;
        EXPECT_EQ(PathFileExists(kind3) == TRUE, expectedKind == 3) << when;
    };

    tick(0, "unmodified");
    Doc().SetModifiedFlag(TRUE);
    const int kinds[] = {2, 2, 2, 2, 3, 2, 2, 2, 2, 3};
    for (int i = 0; i < 10; ++i) {
        if (i == 6) {
            // A save in between stops the counting without resetting it.
            Doc().SetModifiedFlag(FALSE);
            tick(0, "saved");
            tick(0, "saved");
            Doc().SetModifiedFlag(TRUE);
        }
        tick(kinds[i], std::to_string(i + 1).c_str());
    }
    EXPECT_EQ(Doc().m_nBackupTick, 0);

    // Ticks are counted per project: a project started after three modified ticks writes its
    // first kind-3 backup at its own fifth.
    for (int i = 0; i < 3; ++i)
        tick(2, "before the new project");
    Responder().AnswerMessageBox(IDNO, "是否保存");
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    Doc().SetModifiedFlag(TRUE);
    for (int i = 0; i < 5; ++i)
        tick(i < 4 ? 2 : 3, ("new project, " + std::to_string(i + 1)).c_str());

    // Other timers of the frame write nothing.
    DeleteFile(kind2);
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP + 1);
    EXPECT_FALSE(PathFileExists(kind2));
}

// Save, Save As and a new route each back up the file they wrote, under its name; no other
// project's backup changes, the untitled projects' included.
TEST_F(AutoBackupTest, EachSaveBacksUpTheFileItWrote)
{
    const CString untitled = Doc().BackupPathOf(1);
    ASSERT_TRUE(CreateFolder(CVazaDoc::BackupFolderOf(CString())));
    const std::string another = "another untitled project";
    WriteFileBytes(untitled, another);

    std::vector<std::pair<CString, std::string>> written; // backups with their bytes
    const auto backedUp = [&](const char* what, const char* name) {
        SCOPED_TRACE(what);
        const CString backup = Doc().BackupPathOf(1);
        EXPECT_EQ(NameOf(backup), name);
        EXPECT_NE(AfterFiller(Bytes(backup)), "");
        EXPECT_EQ(AfterFiller(Bytes(backup)), AfterFiller(Bytes(Doc().GetPathName())));
        for (const auto& [path, bytes] : written)
            EXPECT_TRUE(Bytes(path) == bytes) << NameOf(path) << " was written again";
        EXPECT_EQ(Bytes(untitled), another);
        written.emplace_back(backup, Bytes(backup));
    };

    g_pPmZdView->m_strProjectName = "新项目";
    Doc().SetModifiedFlag(TRUE);
    Responder().AnswerFileDialog(PathOf("K1.kvf"));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    backedUp("Save of a new project", "K1_1.kvf");

    g_pPmZdView->m_strProjectName = "另存的项目";
    Responder().AnswerFileDialog(PathOf("K2.kvf"));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    backedUp("Save As", "K2_1.kvf");

    Responder().AnswerDialog<CAddRiroDlg>(
        IDOK, [](CAddRiroDlg& dialog) { dialog.m_cbRiroName->setEditText(QStringLiteral("c")); });
    g_pLeftView->OnNewRoute();
    ASSERT_EQ(Doc().GetPathName(), FullPath(PathOf("c.kvf")));
    backedUp("a new route", "c_1.kvf");
    Responder().VerifyAllAnswersUsed();
}

// Backups written before a save changed the password would still open without it: they go; one
// written under the new password stays.
TEST_F(AutoBackupTest, ASaveThatChangesThePasswordLeavesNoBackupUnderTheOldOne)
{
    g_pPmZdView->m_strProjectName = "机密";
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    ASSERT_TRUE(App().OpenDocumentFile(path));
    Doc().SetModifiedFlag(TRUE);
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    ASSERT_EQ(Doc().AutoBackup(4), 1);

    AnswerPassword("K9");
    ASSERT_TRUE(Frame()->RunCommand(ID_SET_PASSWORD));
    ASSERT_EQ(Doc().AutoBackup(3), 1);
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));

    EXPECT_FALSE(PathFileExists(Doc().BackupPathOf(2)));
    EXPECT_FALSE(PathFileExists(Doc().BackupPathOf(4)));
    for (const CString& backup : {Doc().BackupPathOf(1), Doc().BackupPathOf(3)}) {
        const CString copy = PathOf("restored") + NameOf(backup);
        ASSERT_TRUE(CopyFile(backup, copy, FALSE)) << NameOf(backup);
        Doc().SetModifiedFlag(FALSE);
        g_pPmZdView->m_strProjectName.Empty();
        AnswerPassword("K9");
        ASSERT_TRUE(App().OpenDocumentFile(copy)) << NameOf(backup);
        EXPECT_EQ(g_pPmZdView->m_strProjectName, "机密") << NameOf(backup);
    }
    Responder().VerifyAllAnswersUsed();
}

// The combined drawings read every route of the folder into the models before they reopen the
// project: a tick of the timer while one of their boxes is up (a damaged route named, the
// project's password asked again, a wrong password refused, the project named as not read back)
// writes no backup of another route under this project's name.
TEST_F(AutoBackupTest, TicksWhileTheCombinedDrawingAsksWriteNoBackupOfAnotherRoute)
{
    const auto saveRoute = [&](const char* name, const char* x, const char* password) {
        g_pPmZdView->m_strProjectName = name;
        g_pPmZdView->m_arrJd.SetSize(2);
        g_pPmZdView->m_arrJd[0].m_strName = "QD";
        g_pPmZdView->m_arrJd[0].m_strStation = "K0+000";
        g_pPmZdView->m_arrJd[0].m_strX = x;
        g_pPmZdView->m_arrJd[0].m_strY = "2000";
        g_pPmZdView->m_arrJd[1].m_strName = "ZD";
        g_pPmZdView->m_arrJd[1].m_strX = x;
        g_pPmZdView->m_arrJd[1].m_strY = "3000";
        Doc().m_strPassword = password;
        ASSERT_TRUE(Doc().SaveToFile(PathOf(name), FALSE));
    };
    saveRoute("D.kvf", "500", "");
    std::string cut = Bytes(PathOf("D.kvf"));
    cut.resize(cut.find(CString("[交点数据结束]").str()));
    WriteFileBytes(PathOf("D.kvf"), cut);
    saveRoute("Z.kvf", "9000", "abc");
    saveRoute("A.kvf", "1000", "abc");
    const CString project = FullPath(PathOf("A.kvf"));
    AnswerPassword("abc");
    ASSERT_TRUE(App().OpenDocumentFile(project));
    // Opened with its password, the project is modified: the timer backs it up.
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    const CString backups = CVazaDoc::BackupFolderOf(project);
    const std::string backup = Bytes(backups + "A_2.kvf");
    ASSERT_FALSE(backup.empty());

    int ticks = 0;
    const auto tick = [&] {
        ++ticks;
        Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    };
    Responder().WhileMessageShown(tick);
    const char* const answers[] = {"abc", "abd"};
    for (const char* password : answers) {
        SCOPED_TRACE(password);
        Responder().AnswerDialog<CSaveCryptDlg>(IDOK, [&, password](CSaveCryptDlg& dlg) {
            tick();
            dlg.m_editPassword->setText(QString::fromLatin1(password));
            dlg.m_editPassword2->setText(QString::fromLatin1(password));
        });
        Doc().DrawRouteCentreLines();
        Responder().VerifyAllAnswersUsed();
        // Not written again: even its filler line is the same.
        EXPECT_EQ(QDir(ToQtPath(backups)).entryList(QDir::Files).join(u' ').toStdString(), "A_2.kvf");
        EXPECT_TRUE(Bytes(backups + "A_2.kvf") == backup);
    }
    Responder().WhileMessageShown({});
    // The damaged route named twice, the password asked twice, the wrong one refused and the
    // project then named as not read back.
    EXPECT_EQ(ticks, 6);
    const std::vector<CString> said = Responder().Messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "文件密码错误，无法读取该文件！");
    EXPECT_EQ(said.back().Find("项目文件“" + DisplayPath(project) + "”未能重新打开。"), 0) << said.back();
}

// A private project's backups are private too, those written before it became private included:
// the timer's of every kind and the save's.
TEST_F(AutoBackupTest, BackupsOfAPrivateProjectAreOpenToNoOtherUser)
{
    const mode_t mask = ::umask(022);
    const CString path = PathOf("私人.kvf");
    const std::string native = ToLinuxPath(FullPath(path));
    g_pPmZdView->m_strProjectName = "私人";
    Doc().SetPathName(path);
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    Doc().SetModifiedFlag(TRUE);
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    const auto othersMayRead = [](const CString& file) {
        struct stat info {};
        return ::stat(ToLinuxPath(file).c_str(), &info) == 0 && (info.st_mode & 0044) != 0;
    };
    ASSERT_TRUE(othersMayRead(Doc().BackupPathOf(1)) && othersMayRead(Doc().BackupPathOf(2)));

    ASSERT_EQ(::chmod(native.c_str(), 0600), 0);
    for (int tick = 0; tick < 5; ++tick)
        Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    for (int kind = 1; kind <= 3; ++kind) {
        struct stat info {};
        ASSERT_EQ(::stat(ToLinuxPath(Doc().BackupPathOf(kind)).c_str(), &info), 0) << kind;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << kind;
    }
    ::umask(mask);
}

// A damaged "a:b.kvf" beside the whole "a.kvf" is backed up, and proposes its save, under its own
// whole name: what it holds never replaces a.kvf's backups.
TEST_F(AutoBackupTest, ADamagedProjectWithAColonInItsNameKeepsItsNameWhole)
{
    g_pPmZdView->m_strProjectName = "甲";
    const CString whole = PathOf("a.kvf");
    ASSERT_TRUE(Doc().SaveToFile(whole, FALSE));
    ASSERT_TRUE(App().OpenDocumentFile(whole));
    Doc().SetModifiedFlag(TRUE);
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const CString wholeBackups = CVazaDoc::BackupFolderOf(FullPath(whole));
    const auto folderBytes = [](const CString& folder) {
        std::vector<std::pair<QString, std::string>> files;
        for (const QString& name : QDir(ToQtPath(folder)).entryList(QDir::Files))
            files.emplace_back(name, Bytes(folder + FromQtPath(name)));
        return files;
    };
    const auto before = folderBytes(wholeBackups);
    ASSERT_EQ(before.size(), 2u);

    std::string cut = Bytes(whole);
    cut.resize(cut.find(CString("--------桥梁--------").str()));
    const CString damaged = PathOf("a:b.kvf");
    WriteFileBytes(damaged, cut);
    ASSERT_TRUE(App().OpenDocumentFile(damaged));
    ASSERT_TRUE(Doc().IsReadDamaged());
    EXPECT_EQ(Doc().GetTitle(), "a:b（已损坏）");
    Doc().SetModifiedFlag(TRUE);
    Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
    EXPECT_EQ(NameOf(Doc().BackupPathOf(2)), "a:b（已损坏）_2.kvf");
    EXPECT_TRUE(PathFileExists(Doc().BackupPathOf(2)));

    const CString repaired = PathOf("a:b（已损坏）.kvf");
    Responder().ClearEvents();
    Responder().AnswerFileDialog(repaired);
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    Responder().VerifyAllAnswersUsed();
    const auto asked = Responder().EventsOf(CScriptedInteraction::Kind::FileDialog);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file.fileName, "a:b（已损坏）.kvf");
    EXPECT_TRUE(PathFileExists(CVazaDoc::BackupFolderOf(FullPath(repaired)) + "a:b（已损坏）_1.kvf"));
    EXPECT_TRUE(folderBytes(wholeBackups) == before) << "a.kvf's backups were written over";
    EXPECT_EQ(Bytes(damaged), cut);
}

TEST_F(AutoBackupTest, ProjectsOfOneNameInDifferentFoldersKeepTheirOwnBackups)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("b")));
    const CString first = PathOf("a\\K1.kvf");
    const CString second = PathOf("b\\K1.kvf");

    g_pPmZdView->m_strProjectName = "甲";
    Doc().SetPathName(first);
    ASSERT_TRUE(Doc().OnSaveDocument(first));
    const CString firstBackup = Doc().BackupPathOf(1);
    g_pPmZdView->m_strProjectName = "乙";
    Doc().SetPathName(second);
    ASSERT_TRUE(Doc().OnSaveDocument(second));
    const CString secondBackup = Doc().BackupPathOf(1);

    EXPECT_NE(firstBackup, secondBackup);
    EXPECT_EQ(NameOf(firstBackup), "K1_1.kvf");
    EXPECT_EQ(NameOf(secondBackup), "K1_1.kvf");
    EXPECT_EQ(AfterFiller(Bytes(firstBackup)), AfterFiller(Bytes(first)));
    EXPECT_EQ(AfterFiller(Bytes(secondBackup)), AfterFiller(Bytes(second)));
}

TEST_F(AutoBackupTest, EncipheredBackupOpensElsewhereWithThePassword)
{
    g_pPmZdView->m_strProjectName = "加密项目";
    Doc().m_strPassword = "abc";
    const CString path = PathOf("K1.kvf");
    Doc().SetPathName(path);
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    const CString backup = Doc().BackupPathOf(1);
    EXPECT_EQ(Bytes(backup).rfind(CString("Tesselin加密文件").str(), 0), 0u);

    // The backup folder itself is refused; a copy elsewhere opens with the password.
    EXPECT_FALSE(App().OpenDocumentFile(backup));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_NE(Responder().Messages()[0].Find("自动备份"), -1);

    const CString copy = PathOf("restored.kvf");
    ASSERT_TRUE(CopyFile(backup, copy, FALSE));
    g_pPmZdView->m_strProjectName.Empty();
    Doc().SetModifiedFlag(FALSE);
    AnswerPassword("abc");
    ASSERT_TRUE(App().OpenDocumentFile(copy));
    EXPECT_EQ(g_pPmZdView->m_strProjectName, "加密项目");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(AutoBackupTest, FileCommandsOfTheFrame)
{
    g_pPmZdView->m_strProjectName = "命令";
    Doc().SetModifiedFlag(TRUE);
    const CString path = PathOf("K1.kvf");
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_EQ(Doc().GetPathName(), FullPath(path));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(PathFileExists(path));

    // Opening sets the lock; the lock command toggles it and shows it checked.
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    ASSERT_TRUE(App().OpenDocumentFile(path));
    EXPECT_TRUE(Doc().m_bLocked);
    EXPECT_EQ(Frame()->QueryCommandUI(ID_TOGGLE_LOCK).m_nCheck, 1);
    ASSERT_TRUE(Frame()->RunCommand(ID_TOGGLE_LOCK));
    EXPECT_FALSE(Doc().m_bLocked);
    EXPECT_EQ(Frame()->QueryCommandUI(ID_TOGGLE_LOCK).m_nCheck, 0);
    EXPECT_FALSE(Doc().IsModified());

    AnswerPassword("K9");
    ASSERT_TRUE(Frame()->RunCommand(ID_SET_PASSWORD));
    EXPECT_EQ(Doc().m_strPassword, "K9");
    EXPECT_TRUE(Doc().IsModified());

    const CString other = PathOf("K2.kvf");
    Responder().AnswerFileDialog(other);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(Doc().GetPathName(), FullPath(other));
    EXPECT_EQ(Bytes(other).rfind(CString("Tesselin加密文件").str(), 0), 0u);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(AutoBackupTest, WrongPasswordThroughFileOpenKeepsTheProjectShown)
{
    g_pPmZdView->m_strProjectName = "加密";
    Doc().m_strPassword = "abc";
    const CString secret = PathOf("secret.kvf");
    ASSERT_TRUE(Doc().SaveToFile(secret, FALSE));

    Doc().m_strPassword.Empty();
    g_pPmZdView->m_strProjectName = "当前";
    const CString current = PathOf("current.kvf");
    ASSERT_TRUE(Doc().SaveToFile(current, FALSE));
    ASSERT_TRUE(App().OpenDocumentFile(current));
    g_pPmZdView->m_strProjectName = "当前改过";
    Doc().SetModifiedFlag(TRUE);

    // The class library first offers to save the changes: No.
    Responder().AnswerMessageBox(IDNO);
    AnswerPassword("abd");
    EXPECT_FALSE(App().OpenDocumentFile(secret));
    EXPECT_EQ(g_pPmZdView->m_strProjectName, "当前改过");
    EXPECT_EQ(Doc().GetPathName(), FullPath(current));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Doc().m_bLocked);
    ASSERT_EQ(Responder().Messages().size(), 2u);
    EXPECT_EQ(Responder().Messages()[1], "文件密码错误，无法读取该文件！");
    Responder().VerifyAllAnswersUsed();
}
