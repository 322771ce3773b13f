#include "platform/safe_file_save.h"

#include "platform/file_faults.h"
#include "platform/file_paths.h"

#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The length of the random part of a temporary file's name.
constexpr int kSuffixLength = 6;

void Fill(CFileException* error, int osError, const CString& fileName, int cause = -1)
{
    if (!error)
        return;
    error->m_cause = cause >= 0 ? cause : CFileException::OsErrorToException(osError);
    error->m_lOsError = osError;
    error->m_strFileName = fileName;
}

std::string RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += kChars[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kChars - 1))];
    return suffix;
}

// Puts what was written to the file on the disk: 0, or the system's error.
int SyncFile(const std::string& nativePath)
{
    if (const int injected = FileFault(FileStep::flush, FromLinuxPath(nativePath)))
        return injected;
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int osError = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return osError;
}

// Puts the names in the file's folder on the disk, so that a new or moved name survives a crash:
// 0, or the system's error.
int SyncFolderOf(const std::string& nativePath)
{
    const std::string folder = fs::path(nativePath).parent_path().string();
    if (const int injected = FileFault(FileStep::folderFlush, FromLinuxPath(nativePath)))
        return injected;
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return errno;
    const int osError = ::fsync(folderFd) == 0 ? 0 : errno;
    ::close(folderFd);
    return osError;
}

// What this program's temporary files carry after ".<name>.", before their random suffix: a
// mark no user and no other program gives a file, so that a sweep never takes one of theirs.
// An older build's temporary files carried none and stay.
constexpr char kTempMark[] = "tesselin-save-";

bool IsTempFileName(const std::string& name, const std::string& stem)
{
    const std::size_t suffixAt = stem.size() + sizeof kTempMark - 1;
    if (name.size() != suffixAt + kSuffixLength || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(stem.size(), sizeof kTempMark - 1, kTempMark) != 0)
        return false;
    for (std::size_t i = suffixAt; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// A temporary file's name, or such a name followed by "." and more: what a writer that works in
// a temporary file of ours leaves beside it (Qt's lock file of a settings draft).
bool IsLeftoverName(const std::string& name, const std::string& stem)
{
    const std::size_t tempLength = stem.size() + sizeof kTempMark - 1 + kSuffixLength;
    if (name.size() > tempLength && name[tempLength] != '.')
        return false;
    return IsTempFileName(name.substr(0, tempLength), stem);
}

std::string TempStemOf(const std::string& targetName)
{
    // The target's name cut so that the temporary's name fits on the disk as well.
    const int room = kFileNameBytes - 2 - static_cast<int>(sizeof kTempMark - 1) - kSuffixLength;
    const CString name = CutToLinuxNameBytes(FromLinuxPath(targetName), room);
    // Appended piece by piece: GCC 12 at -O3 takes "." + name for an overflowing copy.
    std::string stem = ".";
    stem.append(ToLinuxPath(name)).append(".");
    return stem;
}

// The temporary files that saves of the target left when they were ended before their rename.
// A save in progress holds a lock on its temporary file, so only the dead ones are removed.
void RemoveLeftoverTemps(const fs::path& folder, const std::string& stem)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsLeftoverName(name, stem) || !it->is_regular_file(ec))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// The links a save follows to the file it writes, as many as the system follows in one path.
constexpr int kMaxLinks = 40;

// The file a path names through its links: a link is kept, and the file it points to is the one
// written, made where it does not exist yet. ELOOP for links that never end in a file name.
int FollowLinks(fs::path& native)
{
    std::error_code ec;
    bool followed = false;
    for (int depth = 0; fs::is_symlink(native, ec); ++depth) {
        if (depth == kMaxLinks)
            return ELOOP;
        const fs::path to = fs::read_symlink(native, ec);
        if (ec)
            return ec.value();
        native = to.is_absolute() ? to : native.parent_path() / to;
        followed = true;
    }
    if (followed) {
        const fs::path resolved = fs::weakly_canonical(native, ec);
        if (!ec)
            native = resolved;
    }
    return 0;
}

} // namespace

CSafeFileSave::~CSafeFileSave()
{
    RemoveTemp();
}

void CSafeFileSave::RemoveTemp()
{
    if (!m_nativeTemp.empty())
        ::unlink(m_nativeTemp.c_str());
    ReleaseTemp();
}

void CSafeFileSave::ReleaseTemp()
{
    if (m_tempLockFd >= 0)
        ::close(m_tempLockFd);
    m_tempLockFd = -1;
    m_nativeTemp.clear();
    m_tempSystemPath.Empty();
}

void CSafeFileSave::KeepReadersOf(const CString& file)
{
    struct stat info {};
    const bool exists = ::stat(ToLinuxPath(FullPath(file)).c_str(), &info) == 0;
    m_sharedMode = exists ? info.st_mode & 0077 : 0077;
    m_readersGroup = exists ? info.st_gid : kNoGroup;
}

unsigned CSafeFileSave::AllowedMode(unsigned mode) const
{
    return mode & ~(0077 & ~m_sharedMode);
}

void CSafeFileSave::GiveTempItsReaders() const
{
    struct stat temp {};
    if (::stat(m_nativeTemp.c_str(), &temp) != 0)
        return;
    unsigned mode = m_targetExisted ? AllowedMode(m_targetMode) : temp.st_mode & 07777;
    // A file made by this process takes its group: where it cannot be given the group its readers
    // are in, the group's permissions would go to another group, and they go.
    const gid_t group = m_readersGroup != kNoGroup ? m_readersGroup : m_targetGroup;
    if (group != kNoGroup && temp.st_gid != group &&
        ::chown(m_nativeTemp.c_str(), static_cast<uid_t>(-1), group) != 0)
        mode &= ~0070u;
    ::chmod(m_nativeTemp.c_str(), mode);
}

BOOL CSafeFileSave::Begin(const CString& target, CFile& file, UINT openFlags, CFileException* error)
{
    RemoveTemp();
    m_targetGroup = kNoGroup;
    m_target = target;
    fs::path native(ToLinuxPath(FullPath(target)));
    if (const int osError = FollowLinks(native)) {
        Fill(error, osError, target);
        return FALSE;
    }
    m_nativeTarget = native.string();

    struct stat info {};
    m_targetExisted = ::stat(m_nativeTarget.c_str(), &info) == 0;
    if (m_targetExisted) {
        if (S_ISDIR(info.st_mode)) {
            Fill(error, EISDIR, target);
            return FALSE;
        }
        // A file the user made read-only is not replaced behind their back.
        if (!(info.st_mode & S_IWUSR)) {
            Fill(error, EACCES, target);
            return FALSE;
        }
        m_targetMode = info.st_mode & 07777;
        m_targetGroup = info.st_gid;
    }
    const fs::path folder = native.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Fill(error, ENOENT, target, CFileException::badPath);
        return FALSE;
    }

    // Hidden, and not ending with the target's extension, so no file listing takes it for one.
    m_tempStem = TempStemOf(native.filename().string());
    const std::string stem = (folder / m_tempStem).string() + kTempMark;
    // A folder that takes no new file is named itself: the target may well be writable.
    const CString folderName = FromLinuxPath(folder.string());
    // A file replaced is readable by no one else while its new text is written, its permissions
    // given at the commit; a new file takes the usual ones within what its readers may be.
    const unsigned createMode = m_targetExisted ? 0600 : AllowedMode(0666);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = stem + RandomSuffix();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd >= 0) {
            // Held until the save ends, so that no other save takes the file for a leftover.
            ::flock(fd, LOCK_EX);
            m_tempLockFd = fd;
            m_nativeTemp = candidate;
            break;
        }
        if (errno != EEXIST) {
            Fill(error, errno, folderName);
            return FALSE;
        }
    }
    if (m_nativeTemp.empty()) {
        Fill(error, EEXIST, folderName, CFileException::genericException);
        return FALSE;
    }
    m_tempSystemPath = FromLinuxPath(m_nativeTemp);
    if (!file.Open(m_tempSystemPath, CFile::modeCreate | CFile::modeWrite | openFlags, error)) {
        if (error)
            error->m_strFileName = target;
        RemoveTemp();
        return FALSE;
    }
    return TRUE;
}

BOOL CSafeFileSave::Commit(CFile& file, CFileException* error)
{
    m_bReplaced = FALSE;
    if (m_nativeTemp.empty()) {
        Fill(error, EBADF, m_target, CFileException::invalidFile);
        return FALSE;
    }
    try {
        file.Close();
    } catch (const CFileException& failure) {
        Fill(error, failure.m_lOsError, m_target, failure.m_cause);
        RemoveTemp();
        return FALSE;
    }

    if (const int osError = SyncFile(m_nativeTemp)) {
        Fill(error, osError, m_target);
        RemoveTemp();
        return FALSE;
    }
    GiveTempItsReaders();
    int osError = FileFault(FileStep::rename, m_tempSystemPath);
    if (!osError && ::rename(m_nativeTemp.c_str(), m_nativeTarget.c_str()) != 0)
        osError = errno;
    if (osError) {
        Fill(error, osError, m_target);
        RemoveTemp();
        return FALSE;
    }
    ReleaseTemp();
    m_bReplaced = TRUE;

    // The new file is in place but its name may not survive a power cut: not done.
    if (const int folderError = SyncFolderOf(m_nativeTarget)) {
        Fill(error, folderError, m_target);
        return FALSE;
    }
    RemoveLeftoverTemps(fs::path(m_nativeTarget).parent_path(), m_tempStem);
    return TRUE;
}

void CSafeFileSave::Abandon(CFile& file)
{
    file.Abort();
    RemoveTemp();
}

bool IsSaveTempFileOf(const CString& fileName, const CString& target)
{
    return IsTempFileName(ToLinuxPath(fileName), TempStemOf(fs::path(ToLinuxPath(target)).filename().string()));
}

CString SaveThroughTempFile(const CString& path,
                            const std::function<CString(const CString& tempPath)>& writeTemp)
{
    CSafeFileSave save;
    CFile file;
    CFileException error;
    if (!save.Begin(path, file, CFile::typeBinary, &error))
        return error.GetErrorMessage();
    CString reason;
    try {
        reason = writeTemp(save.GetTempPath());
    } catch (const CFileException& failure) {
        CFileException named(failure);
        named.m_strFileName = path;
        reason = named.GetErrorMessage();
    }
    if (!reason.IsEmpty()) {
        save.Abandon(file);
        return reason;
    }
    if (!save.Commit(file, &error))
        return error.GetErrorMessage();
    return CString();
}

CString SaveFileBytes(const CString& path, const std::string& bytes)
{
    return SaveThroughTempFile(path, [&bytes](const CString& tempPath) {
        CFile file(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
        return CString();
    });
}

BOOL FlushToDisk(const CString& path)
{
    const std::string native = ToLinuxPath(FullPath(path));
    return SyncFile(native) == 0 && SyncFolderOf(native) == 0;
}

BOOL FlushFolderEntry(const CString& path)
{
    return SyncFolderOf(ToLinuxPath(FullPath(path))) == 0;
}
