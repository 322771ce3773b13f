#include "app/help_view.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/print_command.h"
#include "platform/print_job.h"

#include <QPrinter>

CHelpView::CHelpView(QWidget* parent) : CHelpBrowser(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void CHelpView::OnInitialUpdate()
{
    LoadFromResource(180);
}

bool CHelpView::event(QEvent* event)
{
    CPrintRequest request;
    if (!ReceivePrintCommand(event, request))
        return CHelpBrowser::event(event);
    // The spooler lists the job by the page's title.
    RunDocumentPrintJob(
        [this](QPrinter& printer) {
            printer.setDocName(documentTitle());
            document()->print(&printer);
        },
        request.m_nCommand == ID_FILE_PRINT, request.m_nCommand == ID_FILE_PRINT_PREVIEW, this,
        request.m_strPrinterName);
    return true;
}

void CHelpView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (g_pMainFrame)
        g_pMainFrame->ToggleLeftAutoHide();
    CHelpBrowser::mouseDoubleClickEvent(event);
}
