// Saving through a temporary file beside the target: the target changes only on commit, keeps
// its permissions, and a refused or abandoned save leaves it and its folder as they were.

#include "platform/cfile.h"
#include "platform/file_faults.h"
#include "platform/file_name_text.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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

unsigned ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(path.toUtf8().constData(), &info) == 0 ? info.st_mode & 07777 : 0;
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
    // The new text is the target's readers' alone while it is written.
    EXPECT_EQ(ModeOf(ToQtPath(save.GetTempPath())), 0600u);
    ASSERT_TRUE(save.Commit(file, &error));
    EXPECT_EQ(Bytes(native), "new\r\n");
    EXPECT_EQ(ModeOf(native), 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("项目.kvf")});
}

// A copy that keeps the readers of another file: its group and others get no more than that file
// gives them, whatever the copy had before; the owner's permissions are the copy's own.
TEST(SafeFileSave, ACopyKeepsTheReadersOfItsOriginal)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("项目.kvf"));
    Put(original, "project");
    const QString copy = dir.filePath(QStringLiteral("副本.kvf"));
    const mode_t mask = ::umask(022);
    const struct {
        unsigned original; // 0: none exists
        unsigned copyBefore; // 0: the copy is new
        unsigned copyAfter;
    } cases[] = {
        {0600, 0, 0600}, {0600, 0644, 0600}, {0640, 0, 0640}, {0640, 0666, 0640},
        {0644, 0, 0644}, {0400, 0600, 0600}, {0, 0, 0644},    {0, 0664, 0664},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "original " << c.original << ", copy "
                                        << c.copyBefore);
        QFile::remove(copy);
        if (c.copyBefore) {
            Put(copy, "old copy");
            ASSERT_EQ(::chmod(copy.toUtf8().constData(), c.copyBefore), 0);
        }
        const QString source = c.original ? original : dir.filePath(QStringLiteral("无此文件.kvf"));
        if (c.original) {
            ASSERT_EQ(::chmod(original.toUtf8().constData(), c.original), 0);
        }
        CStdioFile file;
        CSafeFileSave save;
        save.KeepReadersOf(FromQtPath(source));
        ASSERT_TRUE(save.Begin(FromQtPath(copy), file, 0, nullptr));
        EXPECT_EQ(ModeOf(ToQtPath(save.GetTempPath())) & ~c.copyAfter & 0077, 0u) << "while written";
        file.WriteString("copy\n");
        ASSERT_TRUE(save.Commit(file, nullptr));
        EXPECT_EQ(ModeOf(copy), c.copyAfter);
    }
    ::umask(mask);
}

// The file in the target's place keeps the target's group, or takes the group of the file whose
// readers it keeps, so that its group's permissions reach the same users.
TEST(SafeFileSave, TheReplacedFileKeepsTheGroupOfItsReaders)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can give a file any group";
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("项目.kvf"));
    const QString original = dir.filePath(QStringLiteral("原件.kvf"));
    const auto groupOf = [](const QString& path) {
        struct stat info {};
        return ::stat(path.toUtf8().constData(), &info) == 0 ? info.st_gid : static_cast<gid_t>(-1);
    };
    Put(original, "original");
    ASSERT_EQ(::chown(original.toUtf8().constData(), static_cast<uid_t>(-1), 4322), 0);
    const struct {
        const char* what;
        bool exists;
        bool readersOfOriginal;
        gid_t group;
    } cases[] = {
        {"an existing target", true, false, 4321},
        {"a new copy", false, true, 4322},
        {"an existing copy", true, true, 4322},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        if (c.exists) {
            Put(target, "old");
            ASSERT_EQ(::chown(target.toUtf8().constData(), static_cast<uid_t>(-1), 4321), 0);
            ASSERT_EQ(::chmod(target.toUtf8().constData(), 0664), 0);
        }
        CStdioFile file;
        CSafeFileSave save;
        if (c.readersOfOriginal)
            save.KeepReadersOf(FromQtPath(original));
        ASSERT_TRUE(save.Begin(FromQtPath(target), file, 0, nullptr));
        file.WriteString("new\n");
        ASSERT_TRUE(save.Commit(file, nullptr));
        EXPECT_EQ(groupOf(target), c.group);
    }
}

// A link stays a link: the file it names is written, made where it does not exist yet, through
// as many links as lead to it; links that never end are refused.
TEST(SafeFileSave, ALinkIsWrittenThroughToItsFileMadeWhereMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dotfiles")));
    const QString place = dir.filePath(QStringLiteral("设置.conf"));
    const QString dotfiles = dir.filePath(QStringLiteral("dotfiles"));
    const auto kept = [&](const char* name) { return dotfiles + u'/' + QLatin1String(name); };
    const struct {
        const char* what;
        QString link; // what the link at place holds
        QString file; // the file written through it
        bool exists;
    } cases[] = {
        {"to an existing file", kept("a.conf"), kept("a.conf"), true},
        {"dangling", kept("b.conf"), kept("b.conf"), false},
        {"dangling, relative", QStringLiteral("dotfiles/c.conf"), kept("c.conf"), false},
        {"to a dangling link", QStringLiteral("dotfiles/d.conf"), kept("e.conf"), false},
    };
    // d.conf is itself a link, relative to its own folder.
    ASSERT_EQ(::symlink("e.conf", kept("d.conf").toUtf8().constData()), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(place);
        if (c.exists)
            Put(c.file, "old");
        ASSERT_EQ(::symlink(c.link.toUtf8().constData(), place.toUtf8().constData()), 0);
        EXPECT_EQ(SaveFileBytes(FromQtPath(place), "new"), CString());
        EXPECT_EQ(std::filesystem::read_symlink(place.toStdString()).string(), c.link.toStdString());
        EXPECT_EQ(Bytes(c.file), "new");
        // Nothing is left beside the link or the file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 1);
        EXPECT_EQ(QDir(dotfiles).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    QFile::remove(place);
    // A link to itself.
    ASSERT_EQ(::symlink(QFileInfo(place).fileName().toUtf8().constData(), place.toUtf8().constData()), 0);
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    EXPECT_FALSE(save.Begin(FromQtPath(place), file, 0, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_EQ(error.m_strFileName, FromQtPath(place));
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

// A save ended before its rename leaves its temporary file; the next commit of that target
// removes it, but not the temporary file of a save still going on, nor any file that is not
// known to be one of ours: the user's, another target's, or an older build's that carried no mark.
TEST(SafeFileSave, ACommitRemovesOnlyTheTemporaryFilesEndedSavesOfItsTargetLeft)
{
    QTemporaryDir dir;
    const CString target = FromQtPath(dir.path() + QStringLiteral("/a.kvf"));
    const QStringList kept = {QStringLiteral(".a.kvf.backup"), QStringLiteral(".a.kvf.notes1"),
                              QStringLiteral(".a.kvf.Ab12Cd"), QStringLiteral(".a.kvf.notours"),
                              QStringLiteral("a.kvf.Ab12Cd"),
                              QStringLiteral(".a.kvf.tesselin-save-Ab12Cdlock")};
    for (const QString& name : kept)
        Put(dir.filePath(name), "left");
    // What a save killed before its rename leaves: its temporary file, no longer locked.
    QString killed;
    {
        CStdioFile file;
        CSafeFileSave save;
        ASSERT_TRUE(save.Begin(target, file, 0, nullptr));
        killed = ToQtPath(save.GetTempPath());
        save.Abandon(file);
    }
    Put(killed, "half");
    // What a writer working in that temporary file left of its own beside it.
    Put(killed + QStringLiteral(".lock"), "left");
    EXPECT_TRUE(IsSaveTempFileOf(FromQtPath(QFileInfo(killed).fileName()), target));
    for (const QString& name : kept)
        EXPECT_FALSE(IsSaveTempFileOf(FromQtPath(name), target)) << name.toStdString();

    CStdioFile running;
    CSafeFileSave inProgress;
    ASSERT_TRUE(inProgress.Begin(target, running, 0, nullptr));
    const QString runningName = QFileInfo(ToQtPath(inProgress.GetTempPath())).fileName();

    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    ASSERT_TRUE(save.Begin(target, file, 0, &error));
    file.WriteString("new\n");
    ASSERT_TRUE(save.Commit(file, &error));

    QStringList expected = kept + QStringList{QStringLiteral("a.kvf"), runningName};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    inProgress.Abandon(running);
}

TEST(SafeFileSave, AFolderThatTakesNoNewFileIsNamedItself)
{
    // The system's own folder refuses new files whoever asks, even the administrator.
    if (!QFileInfo(QStringLiteral("/sys")).isDir())
        GTEST_SKIP() << "no /sys";
    const CString target = FromQtPath(QStringLiteral("/sys/a.kvf"));
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    ASSERT_FALSE(save.Begin(target, file, 0, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(error.m_strFileName, FromQtPath(QStringLiteral("/sys")));
}

// The folder's flush after the rename fails: the new file is in place, but the save is no success.
TEST(SafeFileSave, AFailedFolderFlushAfterTheRenameFailsTheCommit)
{
    QTemporaryDir dir;
    const QString native = dir.path() + QStringLiteral("/a.kvf");
    Put(native, "old");
    const CString target = FromQtPath(native);
    SetFileFaultHook([](FileStep step, const CString&) { return step == FileStep::folderFlush ? EIO : 0; });
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    ASSERT_TRUE(save.Begin(target, file, 0, &error));
    file.WriteString("new\n");
    EXPECT_FALSE(save.Commit(file, &error));
    EXPECT_TRUE(save.IsTargetReplaced());
    EXPECT_EQ(error.m_cause, CFileException::hardIO);
    EXPECT_EQ(error.m_strFileName, target);
    EXPECT_EQ(Bytes(native), "new\r\n");

    // A folder made for saves is flushed in its parent, each new level of it.
    int flushes = 0;
    SetFileFaultHook([&flushes](FileStep step, const CString&) {
        flushes += step == FileStep::folderFlush;
        return 0;
    });
    EXPECT_TRUE(CreateFolder(FromQtPath(dir.path() + QStringLiteral("/备份/项目/"))));
    EXPECT_EQ(flushes, 2);
    SetFileFaultHook([](FileStep step, const CString&) { return step == FileStep::folderFlush ? EIO : 0; });
    EXPECT_FALSE(CreateFolder(FromQtPath(dir.path() + QStringLiteral("/另一个"))));
    SetFileFaultHook({});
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
