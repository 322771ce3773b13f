#pragma once
// The project file as the document last read or wrote it: its size, time and contents, and the
// password it was written with, so that a save can tell whether another program (another window
// on the same file) has written the file since.

#include "platform/cstring.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

class CFileOnDisk {
public:
    // Takes the file at path as it stands now, written with password.
    void Take(const CString& path, const CString& password);
    void Forget() { *this = CFileOnDisk(); }

    bool IsOf(const CString& path) const;
    const CString& Password() const { return m_strPassword; }
    // Whether the file holds other bytes than when it was taken: by its size or time, or, where
    // neither can tell (a write within the time's resolution of the one taken), by its contents.
    // A file that is gone has nothing left to write over.
    bool HasChanged() const;

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time; // of the last write
    };
    static Stamp StampOf(const CString& path);
    // A fingerprint of the file's bytes; none when it cannot be read.
    static std::optional<std::size_t> DigestOf(const CString& path);

    CString m_strPath; // full path; empty when no file is held
    CString m_strPassword;
    Stamp m_stamp;
    // Only for a file written so recently that a later write may carry the same time.
    std::optional<std::size_t> m_digest;
};
