// The project file as the document frames it: header lines and markers, plain and enciphered
// round trips, the sections of owners not built yet surviving open and save, the refusals, and
// the faults that must not come back (a wrong password binding an empty project to the real
// file, a failed save destroying the old file).

#include "password_answer.h"
#include "project_document_fixture.h"

#include "document/project_file_format.h"

#include <QDir>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

namespace {

std::string Gbk(const char* text)
{
    return CString(text).str();
}

std::vector<std::string> MarkersIn(const std::vector<std::string>& lines)
{
    std::vector<std::string> markers;
    for (const std::string& line : lines)
        if (FindSectionMarker(CString(line), true) >= 0)
            markers.push_back(line);
    return markers;
}

std::vector<std::string> AllMarkers()
{
    std::vector<std::string> markers;
    for (int section = 0; section < ProjectSectionCount; ++section)
        markers.push_back(ProjectSectionMarker(section));
    return markers;
}

// Two saves of one project differ only in the filler line.
void ExpectSameExceptFiller(const std::string& a, const std::string& b)
{
    auto la = ProjectDocumentTest::Lines(a);
    auto lb = ProjectDocumentTest::Lines(b);
    ASSERT_GE(la.size(), 3u);
    ASSERT_GE(lb.size(), 3u);
    la[2].clear();
    lb[2].clear();
    EXPECT_EQ(la, lb);
}

// A plain project whose sections other than the whole line belong to owners not built yet.
std::string ForeignSections()
{
    return Gbk("Tesselin文件\r\n13500\r\n12001\r\n"
               "--------导线平差--------\r\n[导线]\r\nA,100.5,200.25\r\n[导线结束]\r\n"
               "----------------------------\r\n"
               "--------横断面分层--------\r\n分层1,0.3\r\n----------------------------\r\n"
               "--------隧道--------\r\n[隧道]\r\n----------------------------\r\n"
               "--------图形--------\r\n[图层]\r\n0,7,CONTINUOUS\r\n----------------------------\r\n");
}

// The block of a marker in a file's lines: the marker and the lines up to its section-end line.
std::vector<std::string> BlockOf(const std::vector<std::string>& lines, const char* marker)
{
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line == Gbk(marker))
            inside = true;
        if (inside) {
            block.push_back(line);
            if (line == kSectionEndLine)
                break;
        }
    }
    return block;
}

} // namespace

TEST_F(ProjectDocumentTest, PlainProjectSavedAndOpenedGivesTheSameModel)
{
    FillWholeLine(View());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    const std::string saved = Bytes(path);
    const auto lines = Lines(saved);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], Gbk("Tesselin文件"));
    EXPECT_EQ(lines[1], "13500");
    const int filler = std::atoi(lines[2].c_str());
    EXPECT_TRUE(filler >= 10000 && filler <= 14999) << lines[2];
    EXPECT_EQ(lines[3], Gbk("--------导线平差--------"));
    EXPECT_EQ(MarkersIn(lines), AllMarkers());
    EXPECT_NE(saved.find("\r\n"), std::string::npos);

    Restart();
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    EXPECT_EQ(View().m_strProjectName, "东塊公路改建");
    ASSERT_EQ(View().m_arrJd.GetSize(), 3);
    EXPECT_EQ(View().m_arrJd[1].m_strName, "JD1");
    EXPECT_EQ(View().m_arrJd[1].m_strRadius, "500");
    EXPECT_EQ(Doc().GetPathName(), FullPath(path));
    EXPECT_EQ(Doc().m_strFolder, FromQtPath(m_dir.path()));
    EXPECT_TRUE(Doc().m_bLocked);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_nFileVersion, 13500);

    const CString again = PathOf("K1b.kvf");
    ASSERT_TRUE(Doc().SaveToFile(again, FALSE));
    ExpectSameExceptFiller(saved, Bytes(again));
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ProjectDocumentTest, PasswordEnciphersEverySectionLineAndOpeningAsksForIt)
{
    FillWholeLine(View());
    const CString plainPath = PathOf("plain.kvf");
    ASSERT_TRUE(Doc().SaveToFile(plainPath, FALSE));
    Doc().m_strPassword = "abc";
    const CString path = PathOf("secret.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));

    const auto plain = Lines(Bytes(plainPath));
    const auto lines = Lines(Bytes(path));
    ASSERT_EQ(lines.size(), plain.size());
    EXPECT_EQ(lines[0], Gbk("Tesselin加密文件"));
    EXPECT_EQ(lines[1], "13500");
    const CString key = CCryptFile::MakeKey("abc");
    for (size_t i = 3; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find('-'), std::string::npos) << "line " << i << " is readable";
        CString deciphered;
        ASSERT_TRUE(CCryptFile::Decipher(CString(lines[i]), key, deciphered)) << i;
        EXPECT_EQ(deciphered.str(), plain[i]) << i;
    }

    Restart();
    AnswerPassword("abc");
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    EXPECT_EQ(View().m_strProjectName, "东塊公路改建");
    EXPECT_EQ(View().m_arrJd.GetSize(), 3);
    EXPECT_EQ(Doc().m_strPassword, "abc");
    // A confirmed password prompt marks the project modified.
    EXPECT_TRUE(Doc().IsModified());
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ProjectDocumentTest, WrongOrCancelledPasswordLeavesTheCurrentProjectAsItWas)
{
    FillWholeLine(View());
    Doc().m_strPassword = "abc";
    const CString secret = PathOf("secret.kvf");
    ASSERT_TRUE(Doc().SaveToFile(secret, FALSE));
    const std::string secretBytes = Bytes(secret);

    Restart();
    View().m_strProjectName = "当前项目";
    const CString current = PathOf("current.kvf");
    ASSERT_TRUE(Doc().SaveToFile(current, FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(current));
    ASSERT_TRUE(Doc().m_bLocked);

    const struct {
        const char* typed;
        int answer;
        std::vector<CString> messages;
    } cases[] = {
        {"abd", IDOK, {"文件密码错误，无法读取该文件！"}},
        {"ABC", IDOK, {"文件密码错误，无法读取该文件！"}},
        {"", IDOK, {"文件密码错误，无法读取该文件！"}},
        {"abc", IDCANCEL, {}},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        AnswerPassword(c.typed, c.answer);
        EXPECT_FALSE(Doc().OnOpenDocument(secret)) << c.typed;
        EXPECT_EQ(Responder().Messages(), c.messages) << c.typed;
        EXPECT_EQ(View().m_strProjectName, "当前项目") << c.typed;
        EXPECT_EQ(View().m_arrJd.GetSize(), 0) << c.typed;
        EXPECT_EQ(Doc().GetPathName(), FullPath(current)) << c.typed;
        EXPECT_TRUE(Doc().m_bLocked) << c.typed;
        EXPECT_TRUE(Doc().m_strPassword.IsEmpty()) << c.typed;
        EXPECT_FALSE(Doc().IsModified()) << c.typed;
    }
    EXPECT_EQ(Bytes(secret), secretBytes);
}

TEST_F(ProjectDocumentTest, RefusedFilesLeaveTheCurrentProjectAsItWas)
{
    View().m_strProjectName = "当前项目";
    const CString current = PathOf("current.kvf");
    ASSERT_TRUE(Doc().SaveToFile(current, FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(current));

    // A copy in the backup folder, or in one of its project folders.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(ToQtPath("自动备份\\K1_0a1b2c3d")));
    const CString backupCopy = PathOf("自动备份\\K1_1.kvf");
    Put(backupCopy, Bytes(current));
    const CString projectBackup = PathOf("自动备份\\K1_0a1b2c3d\\K1_2.kvf");
    Put(projectBackup, Bytes(current));
    const CString newer = PathOf("newer.kvf");
    Put(newer, Gbk("Tesselin文件\r\n13501\r\n12000\r\n"));
    const CString other = PathOf("other.kvf");
    Put(other, Gbk(" Tesselin文件\r\n13500\r\n"));
    // A version whose digits do not read whole is read by no layout, never as the digits before it.
    const CString slipped = PathOf("slipped.kvf");
    Put(slipped, Gbk("Tesselin文件\r\n1350O\r\n10001\r\n"));

    const struct {
        CString path;
        const char* message;
    } cases[] = {
        {newer, "软件版本过低，无法读取高版本数据！\n请退出本消息框后，在键盘上按“F3”键，\n在线升级到最新版本，"
                "然后再打开该文件。"},
        {other, "不是Tesselin计算文件！"},
        {slipped, "不是Tesselin计算文件！"},
        {backupCopy, "您正在打开的文件是由软件自动备份生成的副本。\n\n如需进行文件恢复，请从“自动备份”文件夹中"
                     "复制到其他位置再打开"},
        {projectBackup, "您正在打开的文件是由软件自动备份生成的副本。"},
        {PathOf("missing.kvf"), "找不到文件"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        EXPECT_FALSE(Doc().OnOpenDocument(c.path)) << c.message;
        ASSERT_EQ(Responder().Messages().size(), 1u) << c.message;
        EXPECT_NE(Responder().Messages()[0].Find(c.message), -1) << Responder().Messages()[0];
        EXPECT_EQ(View().m_strProjectName, "当前项目");
        EXPECT_EQ(Doc().GetPathName(), FullPath(current));
        EXPECT_TRUE(Doc().m_bLocked);
    }

    // The same backup copy opens once it is copied elsewhere, also where a name merely holds the
    // backup folder's.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(ToQtPath("自动备份资料")));
    for (const char* elsewhere : {"restored.kvf", "自动备份.kvf", "自动备份资料\\K1.kvf"}) {
        const CString restored = PathOf(elsewhere);
        Put(restored, Bytes(backupCopy));
        EXPECT_TRUE(Doc().OnOpenDocument(restored)) << elsewhere;
    }
}

TEST_F(ProjectDocumentTest, LooseHeadersVersionsAndMarkers)
{
    const struct {
        const char* bytes;
        int version;
        const char* projectName;
    } cases[] = {
        // Blanks after the header are ignored; only the three header lines: an empty project.
        {"Tesselin文件  \r\n13500\r\n10001\r\n", 13500, ""},
        // A version line of text reads as version 0.
        {"Tesselin文件\r\n版本\r\n10001\r\n", 0, ""},
        // A marker with other text around it still starts its section; LF line ends are read.
        {"Tesselin文件\n13500\n10001\n注:--------全线测设--------:注\n[项目设置]\n工程名称:甲线\n"
         "[项目设置结束]\n----------------------------\n",
         13500, "甲线"},
    };
    for (const auto& c : cases) {
        Restart();
        View().m_strProjectName = "旧项目";
        const CString path = PathOf("loose.kvf");
        Put(path, Gbk(c.bytes));
        EXPECT_TRUE(Doc().OnOpenDocument(path)) << c.bytes;
        EXPECT_EQ(Doc().m_nFileVersion, c.version) << c.bytes;
        EXPECT_EQ(View().m_strProjectName, c.projectName) << c.bytes;
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ProjectDocumentTest, SectionsOfOwnersNotBuiltYetSurviveOpenAndSave)
{
    const CString path = PathOf("foreign.kvf");
    const std::string original = ForeignSections();
    Put(path, original);
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    const CString saved = PathOf("saved.kvf");
    ASSERT_TRUE(Doc().SaveToFile(saved, FALSE));

    const auto before = Lines(original);
    const auto after = Lines(Bytes(saved));
    for (const char* marker : {"--------导线平差--------", "--------横断面分层--------", "--------图形--------"})
        EXPECT_EQ(BlockOf(after, marker), BlockOf(before, marker)) << Gbk(marker);
    // Sections the file did not hold are written empty, so every marker is there.
    EXPECT_EQ(BlockOf(after, "--------常用工具--------"),
              (std::vector<std::string>{Gbk("--------常用工具--------"), kSectionEndLine}));

    // Through a password and back, nothing changes either.
    Doc().m_strPassword = "K9";
    const CString secret = PathOf("secret.kvf");
    ASSERT_TRUE(Doc().SaveToFile(secret, FALSE));
    Restart();
    AnswerPassword("K9");
    ASSERT_TRUE(Doc().OnOpenDocument(secret));
    Doc().m_strPassword.Empty();
    const CString plainAgain = PathOf("again.kvf");
    ASSERT_TRUE(Doc().SaveToFile(plainAgain, FALSE));
    ExpectSameExceptFiller(Bytes(saved), Bytes(plainAgain));
}

TEST_F(ProjectDocumentTest, SectionCutShortEndsAtTheNextMarker)
{
    const CString path = PathOf("cut.kvf");
    Put(path, Gbk("Tesselin文件\r\n13500\r\n12001\r\n"
                  "--------导线平差--------\r\n[导线]\r\nA,1,2\r\n"
                  "--------桥梁--------\r\n桥1\r\n----------------------------\r\n"
                  "--------局部测设--------\r\n曲线1\r\n"));
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    EXPECT_EQ(Doc().GetKeptSection(SectionTraverse).GetLineCount(), 2);
    EXPECT_EQ(Doc().GetKeptSection(SectionLocalSetout).GetLineCount(), 1);

    const CString saved = PathOf("saved.kvf");
    ASSERT_TRUE(Doc().SaveToFile(saved, FALSE));
    const auto lines = Lines(Bytes(saved));
    EXPECT_EQ(BlockOf(lines, "--------导线平差--------"),
              (std::vector<std::string>{Gbk("--------导线平差--------"), Gbk("[导线]"), "A,1,2",
                                        kSectionEndLine}));
    EXPECT_EQ(BlockOf(lines, "--------局部测设--------"),
              (std::vector<std::string>{Gbk("--------局部测设--------"), Gbk("曲线1"), kSectionEndLine}));
}

TEST_F(ProjectDocumentTest, LockedProjectAsksBeforeSaving)
{
    FillWholeLine(View());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    const std::string onDisk = Bytes(path);
    View().m_strProjectName = "改过";
    Doc().SetModifiedFlag(TRUE);

    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再保存。\n是否解锁?");
    EXPECT_FALSE(Doc().OnSaveDocument(path));
    EXPECT_EQ(Bytes(path), onDisk);
    EXPECT_TRUE(Doc().m_bLocked);
    EXPECT_TRUE(Doc().IsModified());

    // Save As onto another existing file, then No: that file stays as it was.
    const CString other = PathOf("other.kvf");
    Put(other, "other bytes");
    Responder().AnswerFileDialog(other);
    Responder().AnswerMessageBox(IDNO, "文件已锁定");
    EXPECT_FALSE(Doc().DoSave(nullptr));
    EXPECT_EQ(Bytes(other), "other bytes");
    EXPECT_EQ(Doc().GetPathName(), FullPath(path));

    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    EXPECT_TRUE(Doc().OnSaveDocument(path));
    EXPECT_FALSE(Doc().m_bLocked);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_NE(Bytes(path).find(Gbk("改过")), std::string::npos);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ProjectDocumentTest, SaveAsProposesTheTitleAndTakesTheNewPath)
{
    Doc().SetModifiedFlag(TRUE);
    const CString target = PathOf("新线.kvf");
    Responder().AnswerFileDialog(target);
    ASSERT_TRUE(Doc().DoSave(nullptr));
    const auto& events = Responder().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].file.fileName, "无标题.kvf");
    EXPECT_EQ(events[0].file.title, "另存为");
    EXPECT_EQ(events[0].file.defaultExtension, "kvf");
    EXPECT_EQ(Doc().GetPathName(), FullPath(target));
    EXPECT_EQ(Doc().GetTitle(), "新线.kvf");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Lines(Bytes(target))[0], Gbk("Tesselin文件"));
    // The project folder is the saved file's: its routes are those beside it.
    EXPECT_EQ(Doc().m_strFolder, FullPath(FromQtPath(m_dir.path())));
}

TEST_F(ProjectDocumentTest, FailedSaveReportsTheReasonAndKeepsTheOldFile)
{
    FillWholeLine(View());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    const std::string old = Bytes(path);

    // Enough rows that the new file outgrows what the process may write, so the write fails
    // half-way whoever runs the test (a read-only folder does not stop the superuser).
    for (int i = 0; i < 400; ++i) {
        CPmZdView::CJd jd;
        jd.m_strName.Format("JD%d", i + 2);
        jd.m_strX = "1234.5678";
        jd.m_strY = "8765.4321";
        View().m_arrJd.Add(jd);
    }
    Doc().SetModifiedFlag(TRUE);
    rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const BOOL saved = Doc().OnSaveDocument(path);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Bytes(path), old);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_NE(Responder().Messages()[0].Find("K1.kvf"), -1) << Responder().Messages()[0];
    // No temporary file is left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("K1.kvf")});

    // A folder that does not exist: reported, nothing written; a silent save shows nothing.
    Responder().ClearEvents();
    const CString lost = PathOf("无此文件夹\\K1.kvf");
    EXPECT_FALSE(Doc().SaveToFile(lost, FALSE));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_NE(Responder().Messages()[0].Find("路径无效"), -1) << Responder().Messages()[0];
    EXPECT_FALSE(Doc().SaveToFile(lost, TRUE));
    EXPECT_EQ(Responder().Messages().size(), 1u);
}

// Two windows on one file: a save over what the other window saved since asks first, and No
// leaves the file as the other wrote it and this project modified. A write that keeps the file's
// size and time (within the time's resolution) is told by the contents.
TEST_F(ProjectDocumentTest, ASaveOverAFileWrittenElsewhereSinceAsksFirst)
{
    FillWholeLine(View());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    const struct {
        const char* what;
        std::function<void()> writeElsewhere;
    } cases[] = {
        {"the other window saved its change",
         [&] {
             CVazaDoc other;
             ASSERT_TRUE(other.OnOpenDocument(path));
             other.m_bLocked = FALSE;
             View().m_strProjectName = "另一窗口的修改";
             ASSERT_TRUE(other.OnSaveDocument(path));
         }},
        {"one byte changed, the size and time kept",
         [&] {
             const std::filesystem::path native(ToLinuxPath(path));
             const auto time = std::filesystem::last_write_time(native);
             std::string bytes = Bytes(path);
             bytes[bytes.size() - 3] = '=';
             Put(path, bytes);
             std::filesystem::last_write_time(native, time);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Doc().OnOpenDocument(path));
        Doc().m_bLocked = FALSE;
        c.writeElsewhere();
        const std::string theirs = Bytes(path);

        View().m_strProjectName = "本窗口的修改";
        Doc().SetModifiedFlag(TRUE);
        Responder().AnswerMessageBox(IDNO, "文件“K1.kvf”已被其他程序修改。\n是否覆盖？");
        EXPECT_FALSE(Doc().OnSaveDocument(path));
        EXPECT_TRUE(Bytes(path) == theirs);
        EXPECT_TRUE(Doc().IsModified());

        Responder().AnswerMessageBox(IDYES, "已被其他程序修改");
        EXPECT_TRUE(Doc().OnSaveDocument(path));
        EXPECT_FALSE(Bytes(path) == theirs);
        // The file is this window's again: the next save asks nothing.
        EXPECT_TRUE(Doc().OnSaveDocument(path));
        Responder().VerifyAllAnswersUsed();
    }
}

TEST_F(ProjectDocumentTest, NewProjectClearsLockPasswordAndPathButKeepsTheFolder)
{
    FillWholeLine(View());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(path));
    Doc().m_strPassword = "abc";
    Doc().SetModifiedFlag(TRUE);

    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_FALSE(Doc().m_bLocked);
    EXPECT_TRUE(Doc().m_strPassword.IsEmpty());
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_strFolder, FromQtPath(m_dir.path()));
    EXPECT_EQ(View().m_arrJd.GetSize(), 0);
}

TEST_F(ProjectDocumentTest, PasswordCommandTakesEffectAtTheNextSave)
{
    AnswerPassword("abc", IDCANCEL);
    Doc().OnSetPassword();
    EXPECT_TRUE(Doc().m_strPassword.IsEmpty());
    EXPECT_FALSE(Doc().IsModified());

    AnswerPassword("abc");
    Doc().OnSetPassword();
    EXPECT_EQ(Doc().m_strPassword, "abc");
    EXPECT_TRUE(Doc().IsModified());
    const CString path = PathOf("K1.kvf");
    ASSERT_TRUE(Doc().SaveToFile(path, FALSE));
    EXPECT_EQ(Lines(Bytes(path))[0], Gbk("Tesselin加密文件"));
    Responder().VerifyAllAnswersUsed();
}
