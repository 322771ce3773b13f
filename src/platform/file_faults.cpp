/*
 * Holds the program's single fault hook and asks it about a file step; without a hook the answer
 * is 0.
 */
#include "platform/file_faults.h"

namespace {

FileFaultHook& InstalledHook()
{
    static FileFaultHook hook;
    return hook;
}

} // namespace

void SetFileFaultHook(FileFaultHook hook)
{
    InstalledHook() = std::move(hook);
}

int FileFault(FileStep step, const CString& path)
{
    const FileFaultHook& hook = InstalledHook();
    return hook ? hook(step, path) : 0;
}
