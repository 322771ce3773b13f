#pragma once
// The document of a single-document application with the class library's life cycle: a title, the
// path of its file, the modified flag, and the virtual steps of new, open, save and close that a
// program's own document replaces. The base reads and writes no data of its own.

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>

class CDocument {
public:
    CDocument();
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // Records the path, makes its file name the title and, when asked, adds the path to the
    // application's recent-file list.
    virtual void SetPathName(LPCTSTR path, BOOL addToRecentFiles = TRUE);
    void ClearPathName();

    BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    // A new, empty document: contents deleted, path cleared, not modified.
    virtual BOOL OnNewDocument();
    // The base only checks that the file can be read; the program's document reads it.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // The base only checks that the file can be written; the program's document writes it.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    virtual void DeleteContents();

    // Saves under the path, or under a name the user picks when the path is empty; with replace
    // the document takes the saved path.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    // Save: without a dialog when the document's file exists and is writable.
    BOOL DoFileSave();
    // Asks whether to save a modified document: TRUE when the caller may go on.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame() { return SaveModified(); }

    // Called whenever the title or the modified flag changes, so the frame can show them.
    std::function<void()> m_onTitleChanged;

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
};

// The title the class library gives a file: its name after the last folder separator.
CString FileTitleOf(const CString& path);
