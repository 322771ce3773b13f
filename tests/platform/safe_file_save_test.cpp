// Saving through a temporary file beside the target: the target changes only on commit, keeps
// its permissions, and a refused or abandoned save leaves it and its folder as they were.

#include "platform/cfile.h"
#include "platform/file_name_text.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

std::string Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void Put(const QString& path, const char* bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(SafeFileSave, TargetChangesOnlyOnCommitAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString native = dir.path() + QStringLiteral("/项目.kvf");
    Put(native, "old");
    ASSERT_EQ(::chmod(native.toUtf8().constData(), 0640), 0);
    const CString target = FromQtPath(native);

    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    ASSERT_TRUE(save.Begin(target, file, 0, &error));
    file.WriteString("new\n");
    file.Flush();
    EXPECT_EQ(Bytes(native), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    ASSERT_TRUE(save.Commit(file, &error));
    EXPECT_EQ(Bytes(native), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(native.toUtf8().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("项目.kvf")});
}

TEST(SafeFileSave, RefusedOrAbandonedSavesLeaveEverythingAsItWas)
{
    QTemporaryDir dir;
    const QString native = dir.path() + QStringLiteral("/a.kvf");
    Put(native, "old");
    const CString target = FromQtPath(native);

    {
        CStdioFile file;
        CSafeFileSave save;
        ASSERT_TRUE(save.Begin(target, file, 0, nullptr));
        file.WriteString("half");
        save.Abandon(file);
    }
    {
        // Dropped without commit, as when a writer throws.
        CStdioFile file;
        CSafeFileSave save;
        ASSERT_TRUE(save.Begin(target, file, 0, nullptr));
        file.WriteString("half");
    }
    EXPECT_EQ(Bytes(native), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.kvf")});

    const struct {
        CString path;
        int cause;
    } cases[] = {
        {FromQtPath(dir.path() + QStringLiteral("/none/a.kvf")), CFileException::badPath},
        {FromQtPath(dir.path()), CFileException::accessDenied},
        {target, CFileException::accessDenied},  // made read-only below
    };
    ASSERT_TRUE(SetFileReadOnly(target, TRUE));
    for (const auto& c : cases) {
        CStdioFile file;
        CSafeFileSave save;
        CFileException error;
        EXPECT_FALSE(save.Begin(c.path, file, 0, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_strFileName, c.path);
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ(Bytes(native), "old");
}

TEST(FileNameText, PathCharactersAreFoundButNeverInsideDoubleByteCharacters)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"A匝道", -1}, {"東億", -1}, {"K0.5 线", -1}, {"a/b", 1}, {"a\\b", 1}, {"C:", 1},
        {"*", 0},      {"a?", 1},    {"\"x\"", 0},    {"<", 0},   {"x>", 1},   {"東|", 2},
        {"a\tb", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindInvalidFileNameChar(c.name), c.index) << c.name;
}
