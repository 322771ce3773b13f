#pragma once
// Writes a file so that a failure never leaves it half-written: the caller's file object writes
// a temporary file beside the target, and only Commit, once everything is on disk, puts it in the
// target's place in one step (the target keeps its group and permissions; until then its new text
// is readable by its owner alone). Until then, and after any failure, the old file stays as it
// was. A link is kept: the file it points to is written, made where it does not exist yet. The
// temporary file is removed unless committed, and a commit removes those that earlier saves of the
// target left when they were ended midway.

#include "platform/cfile.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <string>

#include <sys/types.h>

class CSafeFileSave {
public:
    CSafeFileSave() = default;
    ~CSafeFileSave();
    CSafeFileSave(const CSafeFileSave&) = delete;
    CSafeFileSave& operator=(const CSafeFileSave&) = delete;

    // Opens file for writing on a new temporary file in the target's folder (openFlags add to
    // modeCreate | modeWrite, e.g. typeBinary). FALSE, with error filled, when the target cannot
    // be written: a missing folder, a folder refusing new files (error names the folder), a
    // read-only file or a folder in its place.
    BOOL Begin(const CString& target, CFile& file, UINT openFlags, CFileException* error);
    // Before Begin: the file written is open to no more users than that file (a copy of a private
    // project stays private): it takes that file's group, and its group's and others' permissions
    // go no wider than that file's. A file that does not exist limits nothing.
    void KeepReadersOf(const CString& file);
    // Closes file, flushes the temporary file to the disk and moves it over the target. FALSE,
    // with error filled and the target untouched, when any step fails; FALSE too, the new file
    // in place, when its folder cannot be flushed after the move.
    BOOL Commit(CFile& file, CFileException* error);
    // Closes file and removes the temporary file.
    void Abandon(CFile& file);

    // The last Commit put the new file in the target's place, whether or not it then failed.
    BOOL IsTargetReplaced() const { return m_bReplaced; }

    // The temporary file's path in the system's form, empty when none is open.
    CString GetTempPath() const { return m_tempSystemPath; }

private:
    void RemoveTemp();
    // The permissions mode takes within what KeepReadersOf allows.
    unsigned AllowedMode(unsigned mode) const;
    // The temporary file's group and permissions as the file in the target's place: the target's,
    // or those of KeepReadersOf's file.
    void GiveTempItsReaders() const;
    // Forgets the temporary file without removing it.
    void ReleaseTemp();

    CString m_target;          // as the caller named it, for messages
    std::string m_nativeTarget;
    std::string m_nativeTemp;
    std::string m_tempStem; // ".<name>.", what the temporary file's name starts with
    int m_tempLockFd = -1;
    CString m_tempSystemPath;
    bool m_targetExisted = false;
    BOOL m_bReplaced = FALSE;
    static constexpr gid_t kNoGroup = static_cast<gid_t>(-1);
    unsigned m_targetMode = 0;
    gid_t m_targetGroup = kNoGroup;
    unsigned m_sharedMode = 0077; // the group's and others' permissions the file may have
    gid_t m_readersGroup = kNoGroup; // the group of KeepReadersOf's file
};

// Whether the file name (without its folder) is one a save of the target gives its temporary file
// (a save through a link names it after the file linked to).
bool IsSaveTempFileOf(const CString& fileName, const CString& target);

// Writes a whole file through a temporary file beside it: writeTemp fills the temporary file,
// named by its path, and returns why it failed (empty when it did not). Returns the reason for
// the user when anything failed, empty when the file was written; the old file is then as it was.
CString SaveThroughTempFile(const CString& path,
                            const std::function<CString(const CString& tempPath)>& writeTemp);
// The bytes as the whole file, in the same way.
CString SaveFileBytes(const CString& path, const std::string& bytes);
// Puts a written file and its name in its folder on the disk, as a save's commit does to its
// file; FALSE when the file cannot be flushed.
BOOL FlushToDisk(const CString& path);
// Puts the name of a file or folder in its folder on the disk; FALSE when that fails.
BOOL FlushFolderEntry(const CString& path);
