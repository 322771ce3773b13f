#pragma once
// The folders the program works with, in the system's path form, each ending with a backslash.

#include "platform/cstring.h"

#include <string>

class CProgramPaths {
public:
    // The folder of the program file.
    static CString ProgramFolder();
    // The data shipped with the program, the folder holding "配置": <prefix>/share/tesselin/ of an
    // installation, or src/resources/ of the source tree when the program runs from a build folder.
    static CString DataFolder();
    // The user's own writable folder (created when missing) for what the program writes, such as
    // backups: <XDG data home>/Orvane/Tesselin/.
    static CString UserDataFolder();
    // The folder for temporary files.
    static CString TempFolder();

    // Points DataFolder at another folder (tests); an empty path goes back to the search.
    static void SetDataFolder(const CString& folder);

    // The search behind DataFolder, starting from a program folder given as a Linux path.
    static CString FindDataFolder(const std::string& programFolder);
};
