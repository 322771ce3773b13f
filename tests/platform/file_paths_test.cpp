// The system's GBK paths with backslashes against Linux's UTF-8 paths, and the file helpers the
// program's folders and backups rely on.

#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const char* gbk)
{
    return GbkToUtf8(gbk);
}

TEST(FilePaths, SystemPathToLinux)
{
    struct Case {
        CString system;
        std::string linux_;
    };
    const std::vector<Case> cases = {
        {"a\\b.txt", "a/b.txt"},
        {"\\home\\用户\\项目.kvf", "/home/" + Utf8("用户") + "/" + Utf8("项目.kvf")},
        {"/tmp\\配置\\", "/tmp/" + Utf8("配置") + "/"},
        // "誠" is D5 5C and "亅" is 81 7C: trail bytes are never separators.
        {"誠\\亅", Utf8("誠") + "/" + Utf8("亅")},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLinuxPath(c.system), c.linux_) << GbkToUtf8(c.system.str());
        EXPECT_EQ(ToQtPath(c.system), QString::fromStdString(c.linux_));
    }
}

TEST(FilePaths, LinuxPathToSystem)
{
    EXPECT_EQ(FromLinuxPath("/home/" + Utf8("用户") + "/a.kvf"), CString("\\home\\用户\\a.kvf"));
    EXPECT_EQ(FromQtPath(QStringLiteral("/数据/誠.txt")), CString("\\数据\\誠.txt"));
    const CString system = "\\tmp\\誠亅\\並.kvf";
    EXPECT_EQ(FromLinuxPath(ToLinuxPath(system)), system);
}

// Names cross through GB18030: a GBK name keeps its bytes, a character GBK lacks becomes its
// four-byte form, whose bytes CString steps over as two pairs and the user sees as the character.
TEST(FilePaths, NamesOutsideGbkKeepEveryCharacter)
{
    const QString native = QStringLiteral(u"/项目/📐plan é.kvf");
    const CString system = FromQtPath(native);
    EXPECT_EQ(system, CString("\\项目\\\x94\x39\xde\x32plan \xa8\xa6.kvf"));
    EXPECT_EQ(ToQtPath(system), native);
    EXPECT_EQ(system.ReverseFind('\\'), 5);
    EXPECT_EQ(ToQString(system.Mid(6)), QStringLiteral(u"📐plan é.kvf"));
    // A real file of that name is found, listed and opened.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral(u"📐plan.kvf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const CString folder = FromQtPath(dir.path());
    EXPECT_TRUE(PathFileExists(folder + "\\" + FromQtPath(QStringLiteral(u"📐plan.kvf"))));
    const CStringArray found = FindFiles(folder + "\\*.kvf");
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(ToQString(found[0]), QStringLiteral(u"📐plan.kvf"));
}

// Every character a Linux name can hold reaches the disk and comes back (titles and messages read
// the same form), and none turns into a separator on the way. All are converted as one text, which
// keeps the test fast; only when that fails are they taken one by one to name the lost ones.
TEST(FilePaths, EveryCharacterRoundTripsThroughTheSystemForm)
{
    std::u32string characters;
    for (char32_t c = 1; c <= 0x10FFFF; ++c)
        if ((c < 0xD800 || c > 0xDFFF) && c != U'/' && c != U'\\')
            characters += c;
    const QString all =
        QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    const CString system = FromQtPath(all);
    EXPECT_EQ(system.Find('\\'), -1);
    if (ToQtPath(system) == all)
        return;
    QStringList lost;
    for (const char32_t c : characters) {
        const QString one = QString::fromUcs4(&c, 1);
        if (ToQtPath(FromQtPath(one)) != one)
            lost << QString::number(c, 16);
    }
    ADD_FAILURE() << lost.size() << " characters lost, among them U+"
                  << lost.mid(0, 30).join(u' ').toStdString();
}

// Names typed and names of files are one form: what GBK holds keeps its GBK bytes, the euro sign
// included; GB18030's two-byte forms ending in 0x5C stay inside their character.
TEST(FilePaths, NamesOfTheTwoByteAreaAreOneFormWithTypedText)
{
    const struct {
        QString name;
        const char* system;
    } cases[] = {
        {QStringLiteral(u"预算€.kvf"), "预算\x80.kvf"},
        {QStringLiteral(u"㘎x.kvf"), "\xFE\x5Cx.kvf"},
        {QStringLiteral(u"ḿǹ︐.kvf"), "\xA8\xBC\xA8\xBF\xA6\xD9.kvf"},
    };
    for (const auto& c : cases) {
        const CString path = FromQtPath(QStringLiteral("/项目/") + c.name);
        EXPECT_EQ(path, CString("\\项目\\") + c.system) << c.name.toStdString();
        EXPECT_EQ(path.ReverseFind('\\'), 5) << c.name.toStdString();
        EXPECT_EQ(ToQtPath(path), QStringLiteral("/项目/") + c.name);
    }
    EXPECT_EQ(FromQString(QStringLiteral(u"预算€")), FromQtPath(QStringLiteral(u"预算€")));
}

// A name is cut between characters to the bytes it takes on the disk, in UTF-8.
TEST(FilePaths, NamesAreCutToTheirBytesOnTheDisk)
{
    const struct {
        QString name;
        int bytes;
        QString cut;
    } cases[] = {
        {QStringLiteral(u"abc"), 3, QStringLiteral(u"abc")},
        {QStringLiteral(u"ab线路"), 7, QStringLiteral(u"ab线")},   // each Chinese character takes 3
        {QStringLiteral(u"ab线路"), 8, QStringLiteral(u"ab线路")},
        {QStringLiteral(u"a📐b"), 4, QStringLiteral(u"a")},       // the emoji takes 4
        {QStringLiteral(u"a📐b"), 5, QStringLiteral(u"a📐")},
        {QStringLiteral(u"€x"), 3, QStringLiteral(u"€")},
    };
    for (const auto& c : cases) {
        const CString name = FromQtPath(c.name);
        const CString cut = CutToLinuxNameBytes(name, c.bytes);
        EXPECT_EQ(ToQtPath(cut), c.cut) << c.name.toStdString() << " " << c.bytes;
        EXPECT_LE(LinuxNameBytes(cut), c.bytes);
    }
    EXPECT_EQ(LinuxNameBytes(FromQtPath(QStringLiteral(u"线€📐"))), 10);
}

TEST(FilePaths, DisplayPathUsesTheSystemSeparator)
{
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"\\home\\用户\\target.kvf", "/home/用户/target.kvf"},
        // 0x5C as the trail byte of a double-byte character is no separator.
        {"\\a\\\x95\x5c.kvf", "/a/\x95\x5c.kvf"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayPath(c.path), CString(c.shown));
        // A field or list shows the same text, and reads it back as the path it showed.
        EXPECT_EQ(ToQtPath(c.path), ToQString(c.shown));
        EXPECT_EQ(FromQtPath(ToQtPath(c.path)), CString(c.path));
    }
}

// A name kept in a file someone else made is joined to its folder only when it stays there.
TEST(FilePaths, PathInFolderTakesOnlyAPlainName)
{
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"D:\\模板\\", "表.xlsx", "D:\\模板\\表.xlsx"},
        {"D:\\模板", "表.xlsx", "D:\\模板\\表.xlsx"},
        {"/home/u/t/", "a..b.xlsx", "/home/u/t/a..b.xlsx"},
        // "誠" ends in 0x5C, which is no separator there.
        {"D:\\誠", "a.xlsx", "D:\\誠\\a.xlsx"},
        {"D:\\模板\\", "../工资.xlsx", ""},
        {"D:\\模板\\", "..\\工资.xlsx", ""},
        {"D:\\模板\\", "/home/u/工资.xlsx", ""},
        {"D:\\模板\\", "C:工资.xlsx", ""},
        {"D:\\模板\\", "..", ""},
        {"D:\\模板\\", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathInFolder(c.folder, c.name), CString(c.path)) << c.folder << " + " << c.name;
}

TEST(FilePaths, FullPathResolvesRelativeParts)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(FullPath("a\\.\\b\\..\\c.txt"), FromQtPath(dir.path()) + "\\a\\c.txt");
    EXPECT_EQ(FullPath("\\x\\y\\..\\z"), CString("\\x\\z"));
    QDir::setCurrent(previous);
}

class FileHelpersTest : public ::testing::Test {
protected:
    CString Path(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }
    void Touch(const CString& path, const QByteArray& bytes = "x") const
    {
        QFile file(ToQtPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Contents(const CString& path) const
    {
        QFile file(ToQtPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

TEST_F(FileHelpersTest, FoldersAndExistence)
{
    const CString folder = Path("配置\\路基分层资料模板\\");
    EXPECT_FALSE(FolderExists(folder));
    EXPECT_TRUE(CreateFolder(folder));
    EXPECT_TRUE(CreateFolder(folder)) << "an existing folder is no failure";
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_TRUE(PathFileExists(folder)) << "a folder is a path that exists";

    const CString file = Path("配置\\标准挡墙库.txt");
    EXPECT_FALSE(PathFileExists(file));
    Touch(file);
    EXPECT_TRUE(PathFileExists(file));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_FALSE(CreateFolder(file + "\\sub")) << "a file stands in the way";
    EXPECT_FALSE(PathFileExists(""));
}

TEST_F(FileHelpersTest, DeleteCopyAndMove)
{
    const CString a = Path("甲.kvf");
    const CString b = Path("乙.kvf");
    Touch(a, "first");
    Touch(b, "second");

    EXPECT_FALSE(CopyFile(a, b, TRUE)) << "failIfExists keeps the target";
    EXPECT_EQ(Contents(b), "second");
    EXPECT_TRUE(CopyFile(a, b, FALSE));
    EXPECT_EQ(Contents(b), "first");
    EXPECT_FALSE(CopyFile(Path("无.kvf"), b, FALSE));

    EXPECT_FALSE(MoveFile(a, b)) << "a rename never replaces a file";
    EXPECT_TRUE(MoveFile(a, Path("丙.kvf")));
    EXPECT_FALSE(PathFileExists(a));
    EXPECT_EQ(Contents(Path("丙.kvf")), "first");

    ASSERT_TRUE(CreateFolder(Path("folder")));
    EXPECT_FALSE(DeleteFile(Path("folder"))) << "DeleteFile removes files only";
    EXPECT_TRUE(DeleteFile(b));
    EXPECT_FALSE(PathFileExists(b));
    EXPECT_FALSE(DeleteFile(b));
}

TEST_F(FileHelpersTest, MoveToAnotherFileSystem)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/tesselin-XXXXXX"));
    if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(m_dir.path()).device())
        GTEST_SKIP() << "no second file system to move to";
    const CString source = Path("下载.upg");
    Touch(source, "installer");
    const CString target = FromQtPath(other.path()) + "\\安装.exe";
    EXPECT_TRUE(MoveFile(source, target));
    EXPECT_FALSE(PathFileExists(source));
    EXPECT_EQ(Contents(target), "installer");
}

TEST_F(FileHelpersTest, ReadOnlyAttribute)
{
    const CString file = Path("模板.xlsx");
    Touch(file);
    EXPECT_FALSE(IsFileReadOnly(file));
    EXPECT_TRUE(SetFileReadOnly(file, TRUE));
    EXPECT_TRUE(IsFileReadOnly(file));
    EXPECT_FALSE(QFileInfo(ToQtPath(file)).permissions() & QFile::WriteOwner);
    EXPECT_TRUE(SetFileReadOnly(file, FALSE));
    EXPECT_FALSE(IsFileReadOnly(file));
    EXPECT_FALSE(SetFileReadOnly(Path("无"), FALSE));
}

TEST_F(FileHelpersTest, FindFilesMatchesThePattern)
{
    for (const char* name : {"右线.kvf", "A匝道.KVF", "b.kvf", "notes.txt", "a.kvf.bak", "x.kv"})
        Touch(Path(name));
    ASSERT_TRUE(CreateFolder(Path("旧.kvf")));

    const CStringArray found = FindFiles(Path("*.kvf"));
    std::vector<CString> names;
    for (int i = 0; i < found.GetSize(); ++i)
        names.push_back(found[i]);
    // Letter case ignored in the match and the order; folders are found as the file search did.
    EXPECT_EQ(names, (std::vector<CString>{"A匝道.KVF", "b.kvf", "右线.kvf", "旧.kvf"}));

    EXPECT_EQ(FindFiles(Path("?.kv")).GetSize(), 1);
    EXPECT_EQ(FindFiles(Path("*")).GetSize(), 7);
    EXPECT_EQ(FindFiles(Path("无此目录\\*.kvf")).GetSize(), 0);

    // A name with a backslash has no system form: joined to its folder it would name another file.
    QFile odd(m_dir.filePath(QStringLiteral("c\\d.kvf")));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.close();
    EXPECT_EQ(FindFiles(Path("*.kvf")).GetSize(), 4);
    EXPECT_FALSE(HasSystemForm(odd.fileName()));
    EXPECT_TRUE(HasSystemForm(m_dir.filePath(QStringLiteral("b.kvf"))));
}

TEST(ProgramPaths, FoldersEndWithABackslash)
{
    const CString program = CProgramPaths::ProgramFolder();
    ASSERT_FALSE(program.IsEmpty());
    EXPECT_EQ(program[program.GetLength() - 1], '\\');
    EXPECT_EQ(ToQtPath(program), QCoreApplication::applicationDirPath() + u'/');

    const CString temp = CProgramPaths::TempFolder();
    EXPECT_EQ(ToQtPath(temp), QDir::tempPath() + u'/');
}

TEST(ProgramPaths, DataFolderOfAnInstallationAndOfABuildTree)
{
    QTemporaryDir root;
    const QString r = root.path();
    ASSERT_TRUE(QDir().mkpath(r + "/prefix/bin"));
    ASSERT_TRUE(QDir().mkpath(r + QStringLiteral("/prefix/share/tesselin/配置")));
    ASSERT_TRUE(QDir().mkpath(r + QStringLiteral("/source/src/resources/配置")));
    ASSERT_TRUE(QDir().mkpath(r + "/source/build-x/tests"));
    QFile cmake(r + "/source/CMakeLists.txt");
    ASSERT_TRUE(cmake.open(QIODevice::WriteOnly));
    cmake.close();

    EXPECT_EQ(ToQtPath(CProgramPaths::FindDataFolder((r + "/prefix/bin/").toStdString())),
              r + "/prefix/share/tesselin/");
    EXPECT_EQ(ToQtPath(CProgramPaths::FindDataFolder((r + "/source/build-x/tests/").toStdString())),
              r + "/source/src/resources/");
    EXPECT_EQ(ToQtPath(CProgramPaths::FindDataFolder((r + "/source/build-x").toStdString())),
              r + "/source/src/resources/");
    // Neither layout: the installed place is named, so a missing file is reported against it.
    EXPECT_EQ(ToQtPath(CProgramPaths::FindDataFolder((r + "/elsewhere/bin/").toStdString())),
              r + "/elsewhere/share/tesselin/");

    CProgramPaths::SetDataFolder(FromQtPath(r + QStringLiteral("/数据")));
    EXPECT_EQ(CProgramPaths::DataFolder(), FromQtPath(r + QStringLiteral("/数据/")));
    CProgramPaths::SetDataFolder("");
    EXPECT_NE(CProgramPaths::DataFolder(), FromQtPath(r + QStringLiteral("/数据/")));
}

TEST(ProgramPaths, UserDataFolderIsCreatedUnderTheDataHome)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const CString folder = CProgramPaths::UserDataFolder();
    if (previous.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);

    EXPECT_EQ(ToQtPath(folder), home.path() + "/Orvane/Tesselin/");
    EXPECT_TRUE(FolderExists(folder));
}

} // namespace
