#include "platform/print_job.h"

#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/print_info.h"
#include "platform/user_interaction.h"

#include <QPageSize>
#include <QPrinter>

namespace {

void SetUpPrinter(QPrinter& printer, const CString& printerName)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!printerName.IsEmpty())
        printer.setPrinterName(ToQString(printerName));
}

} // namespace

void PrintJobPages(CPrintJobView& view, CDC* pDC, CPrintInfo* pInfo)
{
    // Whatever ends the job, the view gets its end step.
    struct EndPrinting {
        CPrintJobView& view;
        CDC* dc;
        CPrintInfo* info;
        ~EndPrinting() { view.OnEndPrinting(dc, info); }
    };
    view.OnBeginPrinting(pDC, pInfo);
    EndPrinting end{view, pDC, pInfo};
    for (UINT page = pInfo->GetMinPage(); page <= pInfo->GetMaxPage(); ++page) {
        pInfo->m_nCurPage = page;
        view.OnPrepareDC(pDC, pInfo);
        if (!pInfo->m_bContinuePrinting)
            break;
        QPrinter* printer = pInfo->m_pPrinter;
        if (printer) {
            if (printer->printerState() == QPrinter::Aborted || printer->printerState() == QPrinter::Error)
                break;
            if (page > pInfo->GetMinPage() && !printer->newPage())
                break;
            pDC->StartPage();
        }
        view.OnPrint(pDC, pInfo);
    }
}

void RunPrintJob(CPrintJobView& view, BOOL askUser, BOOL preview, QWidget* owner, const CString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, printerName);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = !askUser;
    info.m_bPreview = preview;
    if (preview) {
        GetUserInteraction().ShowPrintPreview(
            printer,
            [&view, &info](QPrinter& target) {
                CPrintInfo job = info;
                job.m_pPrinter = &target;
                CDC dc(&target, TRUE);
                PrintJobPages(view, &dc, &job);
            },
            owner);
        return;
    }
    if (!view.OnPreparePrinting(&info))
        return;
    CDC dc(&printer, TRUE);
    PrintJobPages(view, &dc, &info);
}

void RunDocumentPrintJob(const std::function<void(QPrinter&)>& print, BOOL askUser, BOOL preview,
                         QWidget* owner, const CString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, printerName);
    if (preview)
        GetUserInteraction().ShowPrintPreview(printer, print, owner);
    else if (GetUserInteraction().ChoosePrinter(printer, askUser, owner))
        print(printer);
}
