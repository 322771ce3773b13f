#pragma once
// The project file as the document last read or wrote it: its size, time and contents, and the
// password it was written with, so that a save can tell whether another program (another window
// on the same file) has written the file since.

#include "platform/cstring.h"

#include <QByteArray>

#include <cstdint>

class CFileOnDisk {
public:
    // Takes the file at path as it stands now, written with password.
    void Take(const CString& path, const CString& password);
    void Forget() { *this = CFileOnDisk(); }

    bool IsOf(const CString& path) const;
    const CString& Password() const { return m_strPassword; }
    // Whether the file holds other bytes than when it was taken: by its size or time, or, where
    // both are the same (a write within the time's resolution), by its contents. A file that is
    // gone has nothing left to write over.
    bool HasChanged() const;

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t time = 0; // nanoseconds of the last write
    };
    static Stamp StampOf(const CString& path);
    static QByteArray DigestOf(const CString& path);

    CString m_strPath; // full path; empty when no file is held
    CString m_strPassword;
    Stamp m_stamp;
    QByteArray m_digest;
};
