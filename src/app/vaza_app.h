#pragma once
// The application object: the program's start-up (profile, recent files, the one document and its
// frame, the command line, the maximised frame taking dropped files) and the commands File New,
// File Open, the recent files, Exit and About.

#include "platform/command_line.h"
#include "platform/cstring.h"
#include "platform/cwinapp.h"
#include "platform/recent_file_list.h"
#include "platform/types.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class CDocument;
class CMainFrame;
class CVazaDoc;

class CVazaApp : public CWinApp {
public:
    // The document template: window title, document base name, File New name, filter name,
    // filter extension, file-type identifier and file-type name.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId,
                          regFileTypeName };

    CVazaApp();
    ~CVazaApp() override;

    BOOL InitInstance() override;
    // Ends the frame if it still lives and saves the recent-file list.
    int ExitInstance() override;

    void LoadStdProfileSettings(UINT recentFileCount);
    BOOL ProcessShellCommand(CCommandLineInfo& commandLine);
    BOOL GetDocString(CString& text, DocStringIndex index) const;

    // The single-document template's open: the current document may refuse to close; the frame is
    // made with the first document. A null path starts a new, empty project. Null on failure.
    CDocument* OpenDocumentFile(LPCTSTR path);

    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    BOOL OnOpenRecentFile(UINT id);

    // The command line after the program name; the program passes its own.
    QStringList m_arguments;
    // The program's exit code when the start-up returns FALSE: 1 for a failed start-up, 0 when
    // the command line's work (printing a file) was done.
    int m_nExitCode = 1;
    QPointer<CMainFrame> m_pMainWnd;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CVazaDoc> m_pDocument;

private:
    void RegisterCommands(CMainFrame& frame);
    // The framework's initial update of the views, after a document was created or opened.
    void InitialUpdateViews();
};
