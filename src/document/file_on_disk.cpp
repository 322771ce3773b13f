#include "document/file_on_disk.h"

#include "platform/file_paths.h"

#include <QCryptographicHash>
#include <QFile>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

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
    stamp.time = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return stamp;
}

QByteArray CFileOnDisk::DigestOf(const CString& path)
{
    QFile file(ToQtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

void CFileOnDisk::Take(const CString& path, const CString& password)
{
    m_strPath = FullPath(path);
    m_strPassword = password;
    m_stamp = StampOf(m_strPath);
    m_digest = m_stamp.exists ? DigestOf(m_strPath) : QByteArray();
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
    return DigestOf(m_strPath) != m_digest;
}
