/*
 * Unpacks the window message a Qt event carries and fills the caller's request when it is a print
 * command; anything else returns FALSE and leaves the request untouched.
 */
#include "platform/print_command.h"

#include "platform/command_line.h"
#include "platform/cwinapp.h"
#include "platform/window_message.h"

BOOL ReceivePrintCommand(const QEvent* event, CPrintRequest& request)
{
    if (event->type() != CWindowMessageEvent::EventType())
        return FALSE;
    const auto* message = static_cast<const CWindowMessageEvent*>(event);
    const UINT id = static_cast<UINT>(message->m_wParam);
    if (message->m_message != WM_COMMAND ||
        (id != ID_FILE_PRINT && id != ID_FILE_PRINT_DIRECT && id != ID_FILE_PRINT_PREVIEW))
        return FALSE;
    request.m_nCommand = id;
    request.m_strPrinterName.Empty();
    const CWinApp* app = AfxGetApp();
    // Only a direct print under a print-to command line names a printer; otherwise the name stays
    // empty.
    if (id == ID_FILE_PRINT_DIRECT && app && app->m_pCmdInfo &&
        app->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo)
        request.m_strPrinterName = app->m_pCmdInfo->m_strPrinterName;
    return TRUE;
}
