#pragma once
// Writes a file so that a failure never leaves it half-written: the caller's file object writes
// a temporary file beside the target, and only Commit, once everything is on disk, puts it in the
// target's place in one step (the target keeps its permissions). Until then, and after any
// failure, the old file stays as it was. The temporary file is removed unless committed.

#include "platform/cfile.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <string>

class CSafeFileSave {
public:
    CSafeFileSave() = default;
    ~CSafeFileSave();
    CSafeFileSave(const CSafeFileSave&) = delete;
    CSafeFileSave& operator=(const CSafeFileSave&) = delete;

    // Opens file for writing on a new temporary file in the target's folder (openFlags add to
    // modeCreate | modeWrite, e.g. typeBinary). FALSE, with error filled, when the target cannot
    // be written: a missing folder, a folder refusing new files, a read-only file or a folder in
    // its place.
    BOOL Begin(const CString& target, CFile& file, UINT openFlags, CFileException* error);
    // Closes file, flushes the temporary file to the disk and moves it over the target. FALSE,
    // with error filled and the target untouched, when any step fails.
    BOOL Commit(CFile& file, CFileException* error);
    // Closes file and removes the temporary file.
    void Abandon(CFile& file);

    // The temporary file's path in the system's form, empty when none is open.
    CString GetTempPath() const { return m_tempSystemPath; }

private:
    void RemoveTemp();

    CString m_target;          // as the caller named it, for messages
    std::string m_nativeTarget;
    std::string m_nativeTemp;
    CString m_tempSystemPath;
    bool m_targetExisted = false;
    unsigned m_targetMode = 0;
};
