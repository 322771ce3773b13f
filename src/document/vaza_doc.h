#pragma once
// The project document. So far it holds the state that the section owners consult while they run;
// opening, saving and resetting join it later.

#include "platform/cstring.h"
#include "platform/document.h"
#include "platform/types.h"

class CVazaDoc : public CDocument {
public:
    enum { CurrentFileVersion = 13500 };

    CVazaDoc() = default;
    ~CVazaDoc() override = default;
    CVazaDoc(const CVazaDoc&) = delete;
    CVazaDoc& operator=(const CVazaDoc&) = delete;

    int m_nFileVersion = CurrentFileVersion; // of the file being read; readers convert older rows by it
    BOOL m_bLocked = FALSE;                  // the user's lock
    CString m_strFolder;                     // folder of the opened project file
    CString m_strPassword;                   // empty, or up to 8 letters or digits
    BOOL m_bQuietLoad = FALSE;               // set while a file is read: no visible state changes
};
