#pragma once
// The open and save file chooser with the class library's interface, run through the
// interaction seam. Paths come back as GBK text with "\\" as the folder separator.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QStringList>

class QWidget;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The settings a caller may change between construction and DoModal. The pointers must stay
// valid until DoModal returns.
struct CFileDialogOptions {
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
};

class CFileDialog {
public:
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr,
                         LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR filter = nullptr, QWidget* parent = nullptr);

    // IDOK when a file was chosen, IDCANCEL otherwise.
    int DoModal();

    CString GetPathName() const;   // the first chosen path
    CString GetFileName() const;   // its name with extension
    CString GetFileExt() const;    // its extension without the dot
    CString GetFileTitle() const;  // its name without extension
    CString GetFolderPath() const; // its folder, without a trailing separator
    const CStringArray& GetPathNames() const { return m_paths; }

    CFileDialogOptions m_ofn;

private:
    BOOL m_open;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_filter;
    QWidget* m_parent;
    CStringArray m_paths;
};

// The "描述|*.a;*.b|描述|*.c||" filter as Qt name filters ("描述 (*.a *.b)"); the text is turned
// into Unicode before it is split, so a GBK trail byte equal to "|" never splits it.
QStringList FileFilterToNameFilters(const CString& filter);

// A chosen path with the default extension added when its file name has none.
CString AddDefaultExtension(const CString& path, const CString& defaultExtension);
