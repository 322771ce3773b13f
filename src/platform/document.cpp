/*
 * Keeps a document's title, path and modified flag through new, open, save and close. SaveModified
 * and DoFileSave lead to DoSave, which settles the target, calls the virtual OnSaveDocument and
 * records the path only once that succeeded. A FALSE from a step, a cancelled chooser included, is
 * handed back up, so the caller of SaveModified knows not to go on. OnOpenDocument does not record
 * the path; that is left to SetPathName.
 */
#include "platform/document.h"

#include "platform/cfile.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"
#include "platform/recent_file_list.h"

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

// For "D:\dir\a.txt" the last separator is at 6, so the title starts at 7. Without a separator cut
// stays -1 and the whole text is returned. Trail bytes are skipped because one can have the value
// 0x5C, the backslash.
CString FileTitleOf(const CString& path)
{
    int cut = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < path.GetLength()) {
            ++i; // a GBK trail byte is never a separator
            continue;
        }
        if (c == '\\' || c == '/')
            cut = i;
    }
    return path.Mid(cut + 1);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    if (m_onTitleChanged)
        m_onTitleChanged();
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToRecentFiles)
{
    m_strPathName = FullPath(CString(path));
    SetTitle(FileTitleOf(m_strPathName));
    if (addToRecentFiles)
        if (CRecentFileList* list = GetRecentFileList())
            list->Add(m_strPathName);
}

void CDocument::ClearPathName()
{
    m_strPathName.Empty();
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    // BOOL is an integer, so both sides are reduced to bool first; going from 1 to 2 is no change.
    const bool changed = (m_bModified != FALSE) != (modified != FALSE);
    m_bModified = modified;
    // The frame's title marks a modified document.
    if (changed && m_onTitleChanged)
        m_onTitleChanged();
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Comes after DeleteContents, so a flag set by an override while it clears the data does not
    // remain.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        error.ReportError();
        return FALSE;
    }
    file.Close();
    // Reached only once the file has opened, so a failed open keeps the present contents.
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    CFile file;
    CFileException error;
    // modeNoTruncate keeps the bytes of an existing file during this check, while modeCreate makes
    // a missing one.
    if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, &error)) {
        error.ReportError();
        return FALSE;
    }
    file.Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents() {}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString target(path);
    if (target.IsEmpty()) {
        CFileDialog dialog(FALSE, nullptr, m_strPathName.IsEmpty() ? m_strTitle : m_strPathName,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        target = dialog.GetPathName();
    }
    if (!OnSaveDocument(target))
        return FALSE;
    // With replace FALSE the document keeps its former path and title.
    if (replace)
        SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // An empty path makes DoSave ask for a name; a vanished or read-only file is treated like a
    // document never saved.
    if (m_strPathName.IsEmpty() || !PathFileExists(m_strPathName) || IsFileReadOnly(m_strPathName))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileTitleOf(m_strPathName);
    CString prompt;
    prompt.Format("是否保存对 %s 的更改?", name.GetString());
    // Yes passes on the result of the save, so cancelling the file chooser also stops the caller.
    // No lands in the default branch and drops the changes.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}
