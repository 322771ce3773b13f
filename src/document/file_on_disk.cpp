#include "document/file_on_disk.h"

#include "platform/file_paths.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <chrono>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The coarsest time a file system keeps of a write (FAT keeps two seconds): a file written
// longer ago than that is told from any later write by its time alone.
constexpr std::chrono::seconds kTimeResolution{2};

} // namespace

CFileOnDisk::Stamp CFileOnDisk::StampOf(const CString& path)
{
    Stamp stamp;
    const fs::path native(ToLinuxPath(path));
    std::error_code error;
    const std::uintmax_t size = fs::file_size(native, error);
    if (error)
        return stamp;
    const fs::file_time_type time = fs::last_write_time(native, error);
    if (error)
        return stamp;
    stamp.exists = true;
    stamp.size = size;
    stamp.time = time;
    return stamp;
}

std::optional<std::size_t> CFileOnDisk::DigestOf(const CString& path)
{
    QFile file(ToQtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Told apart from another program's write, not from an attacker: a fast hash serves.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    std::size_t digest = 0;
    qint64 read = 0;
    while ((read = file.read(chunk.data(), chunk.size())) > 0)
        digest = qHashBits(chunk.constData(), static_cast<std::size_t>(read), digest);
    if (read < 0)
        return std::nullopt;
    return digest;
}

void CFileOnDisk::Take(const CString& path, const CString& password)
{
    m_strPath = FullPath(path);
    m_strPassword = password;
    m_stamp = StampOf(m_strPath);
    const bool recent = fs::file_time_type::clock::now() - m_stamp.time < kTimeResolution;
    m_digest = m_stamp.exists && recent ? DigestOf(m_strPath) : std::nullopt;
}

bool CFileOnDisk::IsOf(const CString& path) const
{
    return !m_strPath.IsEmpty() && FullPath(path) == m_strPath;
}

bool CFileOnDisk::HasChanged() const
{
    if (m_strPath.IsEmpty())
        return false;
    const Stamp now = StampOf(m_strPath);
    if (!now.exists)
        return false;
    if (!m_stamp.exists || now.size != m_stamp.size || now.time != m_stamp.time)
        return true;
    return m_digest && DigestOf(m_strPath) != m_digest;
}
