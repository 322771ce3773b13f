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

// The project file's name without ".kvf", or "无标题" for a project that has no path yet.
CString ProjectNameOf(const CString& path)
{
    CString name = path;
    const int slash = path.ReverseFind('\\');
    if (slash > 0) {
        name = path.Mid(slash + 1);
        if (name.GetLength() >= 4 && name.Right(4) == ".kvf")
            name = name.Left(name.GetLength() - 4);
    }
    return name.IsEmpty() ? CString(kUntitledName) : name;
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

CString CVazaDoc::BackupPathOf(int kind) const
{
    CString name;
    name.Format("%s_%d.kvf", ProjectNameOf(m_strPathName).GetString(), kind);
    return BackupFolderOf(m_strPathName) + name;
}

int CVazaDoc::AutoBackup(int kind)
{
    // A backup never disturbs the user's work: whatever fails, it stays silent.
    try {
        if (!DocumentViews().MainWindow())
            return 0;
        const CString path = BackupPathOf(kind);
        CreateFolder(BackupFolderOf(m_strPathName));
        return SaveToFile(path, TRUE) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
