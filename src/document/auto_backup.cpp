// Automatic backups of the project: complete project files, one per project and backup kind,
// in the user's data folder.

#include "document/vaza_doc.h"

#include "document/document_views.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace {

const char* const kUntitledName = "无标题";
// What follows the name in its backup folder's name: "_" and 8 hex digits, more than the "_1.kvf"
// of a backup file's.
const int kFolderSuffixBytes = 9;

// The project file's name without ".kvf", or "无标题" for a project that has no path yet; cut so
// that its backup folder's name, the longer one, fits on the disk.
CString ProjectNameOf(const CString& path)
{
    CString name = path;
    const int slash = path.ReverseFind('\\');
    if (slash > 0) {
        name = path.Mid(slash + 1);
        if (name.GetLength() >= 4 && name.Right(4).CompareNoCase(".kvf") == 0)
            name = name.Left(name.GetLength() - 4);
    }
    return name.IsEmpty() ? CString(kUntitledName)
                          : CutToLinuxNameBytes(name, kFileNameBytes - kFolderSuffixBytes);
}

} // namespace

CString CVazaDoc::BackupFolderOf(const CString& projectPath)
{
    CString folder = CProgramPaths::UserDataFolder() + "自动备份\\";
    if (projectPath.IsEmpty())
        return folder + kUntitledName + "\\";
    // The project's name for the reader, and a digest of its whole path to keep projects of one
    // name apart.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromStdString(ToLinuxPath(FullPath(projectPath))), QCryptographicHash::Sha1);
    return folder + ProjectNameOf(projectPath) + "_" +
           CString(digest.toHex().left(8).toStdString()) + "\\";
}

CString CVazaDoc::BackupFileOf(const CString& projectPath, int kind)
{
    CString name;
    name.Format("%s_%d.kvf", ProjectNameOf(projectPath).GetString(), kind);
    return BackupFolderOf(projectPath) + name;
}

CString CVazaDoc::BackupProjectPath() const
{
    if (!m_strPathName.IsEmpty())
        return m_strPathName;
    // What was read of a damaged file goes under the name its save proposes, beside the file.
    if (IsReadDamaged())
        return m_strFolder + "\\" + ProposedFileName();
    return CString();
}

CString CVazaDoc::BackupPathOf(int kind) const
{
    return BackupFileOf(BackupProjectPath(), kind);
}

int CVazaDoc::AutoBackup(int kind)
{
    return WriteBackup(kind, BackupProjectPath());
}

int CVazaDoc::WriteBackup(int kind, const CString& projectPath)
{
    // A backup never disturbs the user's work: whatever fails, it stays silent.
    try {
        // While the combined drawings read the routes, the models hold another route under this
        // project's name.
        if (!DocumentViews().MainWindow() || m_bQuietLoad)
            return 0;
        CreateFolder(BackupFolderOf(projectPath));
        // Open to no more users than the project: its file, or the damaged file it was read from.
        const CString original = PathFileExists(projectPath) ? projectPath : m_strDamagedFile;
        return WriteProjectFile(BackupFileOf(projectPath, kind), TRUE, original) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void CVazaDoc::RemoveBackupsUnderOtherKeys(const CString& projectPath)
{
    // The after-save backup is written anew by the save itself.
    for (int kind = 2; kind <= 4; ++kind) {
        const CString backup = BackupFileOf(projectPath, kind);
        if (PathFileExists(backup) && !OpensWithPassword(backup, m_strPassword))
            DeleteFile(backup);
    }
}
