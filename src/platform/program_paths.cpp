/*
 * Finds the program's folders as Linux paths and passes them through FolderWithSeparator, so that
 * a caller can append a file name directly. DataFolder prefers the override, which a mutex guards,
 * and otherwise searches again on each call, starting from the program's own folder.
 */
#include "platform/program_paths.h"

#include "platform/file_paths.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::mutex g_overrideMutex;
CString g_dataFolderOverride;

// Tested on the Linux form: in GBK a last trail byte may equal a backslash.
CString FolderWithSeparator(const std::string& nativeFolder)
{
    // An empty folder must stay empty: with a separator added it would name the root.
    if (nativeFolder.empty() || nativeFolder.back() == '/')
        return FromLinuxPath(nativeFolder);
    return FromLinuxPath(nativeFolder + '/');
}

} // namespace

CString CProgramPaths::ProgramFolder()
{
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !program.has_parent_path())
        return CString();
    return FolderWithSeparator(program.parent_path().string());
}

CString CProgramPaths::DataFolder()
{
    {
        std::lock_guard lock(g_overrideMutex);
        if (!g_dataFolderOverride.IsEmpty())
            return g_dataFolderOverride;
    }
    return FindDataFolder(ToLinuxPath(ProgramFolder()));
}

CString CProgramPaths::UserDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Orvane/Tesselin");
    QDir().mkpath(folder);
    return FolderWithSeparator(folder.toStdString());
}

CString CProgramPaths::TempFolder()
{
    return FolderWithSeparator(QDir::tempPath().toStdString());
}

void CProgramPaths::SetDataFolder(const CString& folder)
{
    std::lock_guard lock(g_overrideMutex);
    g_dataFolderOverride = folder.IsEmpty() ? CString() : FolderWithSeparator(ToLinuxPath(folder));
}

CString CProgramPaths::FindDataFolder(const std::string& programFolder)
{
    std::error_code ec;
    const fs::path start = fs::path(programFolder).lexically_normal();
    // A trailing slash leaves no file name: "/opt/x/bin/" becomes "/opt/x/bin", so that the
    // installed data is sought in "/opt/x/share/tesselin".
    const fs::path bin = start.has_filename() ? start : start.parent_path();
    const fs::path installed = bin.parent_path() / "share" / "tesselin";
    if (fs::is_directory(installed, ec))
        return FolderWithSeparator(installed.string());

    // A build folder lies somewhere below the source tree.
    for (fs::path folder = bin; !folder.empty(); folder = folder.parent_path()) {
        const fs::path resources = folder / "src" / "resources";
        if (fs::is_directory(resources, ec) && fs::is_regular_file(folder / "CMakeLists.txt", ec))
            return FolderWithSeparator(resources.string());
        // The root is its own parent, so without this stop the walk would never end.
        if (folder == folder.parent_path())
            break;
    }
    // Nothing was found: the result is the installed location all the same, so a returned path is
    // no proof that the folder exists.
    return FolderWithSeparator(installed.string());
}
