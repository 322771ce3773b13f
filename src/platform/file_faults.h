#pragma once
// Every step that puts a written file on the disk asks here first, so that a test can make any of
// them fail as a full disk or a failing device would, with the system's error number it chooses.
// The program installs nothing: every step then runs.

#include "platform/cstring.h"

#include <functional>

enum class FileStep {
    write,       // bytes handed to the file
    flush,       // the file's bytes put on the disk
    close,       // the file closed
    rename,      // a temporary file moved over its target
    folderFlush, // a folder's names put on the disk
};

// path is in the system's form; the hook returns 0 to let the step run.
using FileFaultHook = std::function<int(FileStep step, const CString& path)>;

void SetFileFaultHook(FileFaultHook hook);
// 0, or the error number the step is to fail with.
int FileFault(FileStep step, const CString& path);
