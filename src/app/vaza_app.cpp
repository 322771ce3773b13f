#include "app/vaza_app.h"

#include "alignment/pmzd_view.h"
#include "app/about_dlg.h"
#include "app/command_ids.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "instrument/ui/port_dlg.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/named_mutex.h"
#include "platform/print_job.h"
#include "platform/window_message.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QCoreApplication>

namespace {

const char* const kDocString =
    "Tesselin\n\nTesselin\nTesselin文件 (*.kvf)\n.kvf\nVaza.Document\nTesselin文件";
const char* const kUntitled = "无标题";

} // namespace

CVazaApp::CVazaApp() = default;

CVazaApp::~CVazaApp()
{
    if (GetRecentFileList() == m_pRecentFileList.get())
        SetRecentFileList(nullptr);
    if (g_pDoc == m_pDocument.get())
        g_pDoc = nullptr;
}

BOOL CVazaApp::InitInstance()
{
    // Common controls, OLE, its message filter and the control container have no counterpart:
    // Qt's widgets need no initialisation, and the CAD and spreadsheet exchange runs without OLE.
    CWinApp::InitInstance();
    SetRegistryKey("Orvane");
    LoadStdProfileSettings(6);
    if (g_pPortDlg)
        g_pPortDlg->LoadSettings();

    // The ".kvf" file type is registered by the desktop entry and MIME type that the
    // installation puts in place; the program itself writes nothing into the system.
    CCommandLineInfo commandLine;
    commandLine.Parse(m_arguments);
    m_pCmdInfo = &commandLine;
    const BOOL processed = ProcessShellCommand(commandLine);
    m_pCmdInfo = nullptr;
    if (!processed)
        return FALSE;

    m_pMainWnd->showMaximized();
    m_pMainWnd->update();
    m_pMainWnd->setAcceptDrops(true);

    CreateNamedMutex("Orvane.Tesselin.13.5");
    return TRUE;
}

int CVazaApp::ExitInstance()
{
    if (m_pMainWnd)
        delete m_pMainWnd.data();
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
    return 0;
}

void CVazaApp::LoadStdProfileSettings(UINT recentFileCount)
{
    if (GetRecentFileList() == m_pRecentFileList.get())
        SetRecentFileList(nullptr);
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, "Recent File List",
                                                          "File%d", static_cast<int>(recentFileCount));
    m_pRecentFileList->ReadList(*this);
    SetRecentFileList(m_pRecentFileList.get());
}

BOOL CVazaApp::GetDocString(CString& text, DocStringIndex index) const
{
    const CString whole(kDocString);
    int start = 0;
    for (int i = 0; i < index; ++i) {
        start = whole.Find('\n', start);
        if (start < 0) {
            text.Empty();
            return FALSE;
        }
        ++start;
    }
    const int end = whole.Find('\n', start);
    text = end < 0 ? whole.Mid(start) : whole.Mid(start, end - start);
    return TRUE;
}

BOOL CVazaApp::ProcessShellCommand(CCommandLineInfo& commandLine)
{
    if (!commandLine.m_strRefusal.IsEmpty()) {
        AfxMessageBox(commandLine.m_strRefusal);
        return FALSE;
    }
    switch (commandLine.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(commandLine.m_strFileName) ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing from the shell opens the file, prints it and ends the program, without a
        // fault when the print went to its printer (one that could not print said why).
        if (!OpenDocumentFile(commandLine.m_strFileName))
            return FALSE;
        m_pMainWnd->RunCommand(ID_FILE_PRINT_DIRECT);
        m_nExitCode = LastPrintJobPrinted() ? 0 : 1;
        return FALSE;
    default:
        return TRUE;
    }
}

CDocument* CVazaApp::OpenDocumentFile(LPCTSTR path)
{
    const CString target = path && *path ? FullPath(CString(path)) : CString();
    if (!m_pDocument) {
        m_pDocument = std::make_unique<CVazaDoc>();
        g_pDoc = m_pDocument.get();
    } else {
        // The project already open is only brought to the front.
        if (!target.IsEmpty() && target == m_pDocument->GetPathName()) {
            if (m_pMainWnd)
                m_pMainWnd->activateWindow();
            return m_pDocument.get();
        }
        if (!m_pDocument->SaveModified())
            return nullptr;
    }

    bool frameCreated = false;
    if (!m_pMainWnd) {
        auto* frame = new CMainFrame;
        if (!frame->LoadFrame(m_pDocument.get())) {
            delete frame;
            return nullptr;
        }
        RegisterCommands(*frame);
        m_pMainWnd = frame;
        frameCreated = true;
        if (!target.IsEmpty()) {
            // A large project takes a while to read: the window, with the reading's progress in
            // its status bar, is there first.
            frame->showMaximized();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

    CVazaDoc* document = m_pDocument.get();
    if (target.IsEmpty()) {
        CString name;
        GetDocString(name, docName);
        document->SetTitle(name.IsEmpty() ? CString(kUntitled) : name);
        if (!document->OnNewDocument()) {
            if (frameCreated)
                delete m_pMainWnd.data();
            return nullptr;
        }
        InitialUpdateViews();
        return document;
    }

    const BOOL wasModified = document->IsModified();
    document->SetModifiedFlag(FALSE);
    const auto undoOpen = [&] {
        if (frameCreated) {
            delete m_pMainWnd.data();
        } else if (!document->IsModified()) {
            // The project shown before is untouched.
            document->SetModifiedFlag(wasModified);
        } else {
            // A half-read project is replaced by an empty one.
            document->SetTitle(kUntitled);
            document->OnNewDocument();
        }
    };
    BOOL opened = FALSE;
    try {
        opened = document->OnOpenDocument(target);
    } catch (...) {
        // Undone before the failure is told, so that what goes to the modified project's backup
        // is the project shown before, never the file half read.
        undoOpen();
        throw;
    }
    if (!opened) {
        undoOpen();
        return nullptr;
    }
    // A damaged file is never the document's own: a plain Save must not overwrite it.
    if (!document->IsReadDamaged())
        document->SetPathName(target);
    InitialUpdateViews();
    return document;
}

void CVazaApp::InitialUpdateViews()
{
    if (g_pLeftView)
        g_pLeftView->OnInitialUpdate();
    if (g_pHelpView)
        g_pHelpView->OnInitialUpdate();
    for (CDrawView* view : {g_pDrawView, g_pDrawView2})
        if (view)
            view->OnInitialUpdate();
    for (CTableView* view : std::initializer_list<CTableView*>{g_pDxView, g_pPmZdView, g_pDlFyView,
                                                               g_pAuxView, g_pJcView})
        if (view)
            view->OnInitialUpdate();
    // Every project starts naming uploaded points by their sequence, which any instrument takes.
    if (g_pPmZdView && g_pPortDlg)
        g_pPortDlg->m_nPointNameConversion = 1;
}

void CVazaApp::OnFileNew()
{
    OpenDocumentFile(nullptr);
}

void CVazaApp::OnFileOpen()
{
    CFileDialog dialog(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Tesselin文件(*.kvf)|*.kvf||", m_pMainWnd);
    dialog.m_ofn.lpstrTitle = "打开";
    if (m_pDocument && !m_pDocument->m_strFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = m_pDocument->m_strFolder;
    if (dialog.DoModal() != IDOK)
        return;
    OpenDocumentFile(dialog.GetPathName());
}

void CVazaApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

BOOL CVazaApp::OnOpenRecentFile(UINT id)
{
    if (!m_pRecentFileList)
        return FALSE;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    // A file that cannot be opened leaves the list.
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CVazaApp::RegisterCommands(CMainFrame& frame)
{
    frame.SetCommandHandler(ID_FILE_NEW, [this] { OnFileNew(); });
    frame.SetCommandHandler(ID_FILE_OPEN, [this] { OnFileOpen(); });
    frame.SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    frame.SetCommandHandler(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(m_pMainWnd); });
    m_pDocument->RegisterCommands(frame);
    frame.SetCommandHandler(ID_APP_EXIT, [this] {
        if (m_pMainWnd)
            m_pMainWnd->close();
    });
    for (UINT i = 0; i < 6; ++i) {
        const UINT id = ID_FILE_MRU_FILE1 + i;
        frame.SetCommandHandler(id, [this, id] { OnOpenRecentFile(id); }, [this, i](CCmdUI& ui) {
            ui.Enable(m_pRecentFileList && !(*m_pRecentFileList)[static_cast<int>(i)].IsEmpty());
        });
    }
}
