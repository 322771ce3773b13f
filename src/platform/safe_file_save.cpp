#include "platform/safe_file_save.h"

#include "platform/file_paths.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
    for (int i = 0; i < 6; ++i)
        suffix += kChars[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kChars - 1))];
    return suffix;
}

// Puts what was written to the file on the disk: 0, or the system's error.
int SyncFile(const std::string& nativePath)
{
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int osError = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return osError;
}

// Puts the names in the file's folder on the disk, so that a new or moved name survives a crash.
void SyncFolderOf(const std::string& nativePath)
{
    const std::string folder = fs::path(nativePath).parent_path().string();
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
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
    m_nativeTemp.clear();
    m_tempSystemPath.Empty();
}

BOOL CSafeFileSave::Begin(const CString& target, CFile& file, UINT openFlags, CFileException* error)
{
    RemoveTemp();
    m_target = target;
    fs::path native(ToLinuxPath(FullPath(target)));
    std::error_code ec;
    // A link is kept: the file it points to is the one replaced.
    if (fs::is_symlink(native, ec)) {
        const fs::path resolved = fs::weakly_canonical(native, ec);
        if (!ec)
            native = resolved;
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
    }
    const fs::path folder = native.parent_path();
    if (!fs::is_directory(folder, ec)) {
        Fill(error, ENOENT, target, CFileException::badPath);
        return FALSE;
    }

    // Hidden, and not ending with the target's extension, so no file listing takes it for one.
    // Appended piece by piece: GCC 12 at -O3 takes "." + name for an overflowing copy.
    std::string hiddenName(".");
    hiddenName.append(native.filename().string()).append(".");
    const std::string stem = (folder / hiddenName).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = stem + RandomSuffix();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_nativeTemp = candidate;
            break;
        }
        if (errno != EEXIST) {
            Fill(error, errno, target);
            return FALSE;
        }
    }
    if (m_nativeTemp.empty()) {
        Fill(error, EEXIST, target, CFileException::genericException);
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
    if (m_targetExisted)
        ::chmod(m_nativeTemp.c_str(), m_targetMode);
    if (::rename(m_nativeTemp.c_str(), m_nativeTarget.c_str()) != 0) {
        Fill(error, errno, m_target);
        RemoveTemp();
        return FALSE;
    }
    m_nativeTemp.clear();
    m_tempSystemPath.Empty();

    SyncFolderOf(m_nativeTarget);
    return TRUE;
}

void CSafeFileSave::Abandon(CFile& file)
{
    file.Abort();
    RemoveTemp();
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
    if (SyncFile(native) != 0)
        return FALSE;
    SyncFolderOf(native);
    return TRUE;
}
