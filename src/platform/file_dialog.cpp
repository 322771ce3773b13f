/*
 * Runs the open or save chooser and takes the chosen path apart. DoModal gathers the constructor's
 * arguments and m_ofn into a CFileChoice, lets the interaction seam fill a list of paths and
 * stores each with the default extension added. The Get functions work on the first stored path,
 * so they give empty texts before DoModal and after a cancel.
 */
#include "platform/file_dialog.h"

#include "platform/codepage.h"
#include "platform/user_interaction.h"

namespace {

// ReverseFind gives -1 when there is no separator, so Mid(0) returns the whole path.
CString FileNamePart(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName,
                         DWORD flags, LPCTSTR filter, QWidget* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension), m_fileName(fileName),
      m_filter(filter), m_parent(parent)
{
    m_ofn.Flags = flags;
}

int CFileDialog::DoModal()
{
    CFileChoice choice;
    choice.open = m_open;
    choice.title = m_ofn.lpstrTitle;
    choice.defaultExtension = m_defaultExtension;
    choice.fileName = m_fileName;
    choice.initialFolder = m_ofn.lpstrInitialDir;
    choice.filter = m_filter;
    choice.flags = m_ofn.Flags;
    choice.owner = m_parent;

    CStringArray paths;
    // Emptied before asking, so a cancelled second run does not leave the paths of the first.
    m_paths.RemoveAll();
    // An OK without a path counts as a cancel, so IDOK guarantees at least one path.
    if (GetUserInteraction().ChooseFiles(choice, paths) != IDOK || paths.IsEmpty())
        return IDCANCEL;
    for (int i = 0; i < paths.GetSize(); ++i)
        m_paths.Add(AddDefaultExtension(paths[i], m_defaultExtension));
    return IDOK;
}

CString CFileDialog::GetPathName() const
{
    return m_paths.IsEmpty() ? CString() : m_paths[0];
}

CString CFileDialog::GetFileName() const
{
    return FileNamePart(GetPathName());
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    // The last dot decides: "a.tar.gz" has the extension "gz" and, in GetFileTitle, the title
    // "a.tar".
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}

QStringList FileFilterToNameFilters(const CString& filter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes description and patterns in pairs; a last part without a partner is dropped.
    // "文本|*.txt;*.csv||" splits into four parts, giving "文本 (*.txt *.csv)" and then an empty
    // description that stops the loop.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (description.isEmpty())
            break; // the "||" that ends the list
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                patterns << trimmed;
        }
        // A description without patterns still yields a filter, one that matches every name.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

CString AddDefaultExtension(const CString& path, const CString& defaultExtension)
{
    CString extension = defaultExtension;
    // Lets callers give the extension as "txt" or ".txt".
    extension.TrimLeft('.');
    if (extension.IsEmpty() || path.IsEmpty())
        return path;
    const CString name = FileNamePart(path);
    // Any dot in the name counts as an extension: with "txt", "report" becomes "report.txt" but
    // "report.v2" stays. A path ending in a separator has no name to extend.
    if (name.IsEmpty() || name.Find('.') >= 0)
        return path;
    return path + "." + extension;
}
