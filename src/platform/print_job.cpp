#include "platform/print_job.h"

#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"
#include "platform/print_info.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"

#include <QPageSize>
#include <QPrinter>

#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

BOOL g_lastJobPrinted = FALSE;

// The print setup's printer; none without an application.
QPrinter* SetupPrinter()
{
    CWinApp* app = AfxGetApp();
    return app ? &app->GetPrinter() : nullptr;
}

// The printer, the page and the copies; a PDF file chosen for a printer goes with it.
void CopyPrinter(const QPrinter& from, QPrinter& to)
{
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setPrinterName(from.printerName());
    }
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
}

void SetUpPrinter(QPrinter& printer, const CString& printerName)
{
    if (const QPrinter* setup = SetupPrinter())
        CopyPrinter(*setup, printer);
    else
        printer.setPageSize(QPageSize(QPageSize::A4));
    if (!printerName.IsEmpty())
        printer.setPrinterName(ToQString(printerName));
}

// The print dialog's choice for the next job: its printer, and its page when the user changed
// the one the job was offered (a drawing's own sheet is not the next table's).
void KeepChoice(const QPrinter& printer, const QPageLayout& offered)
{
    QPrinter* setup = SetupPrinter();
    if (!setup)
        return;
    const QPageLayout page = setup->pageLayout();
    CopyPrinter(printer, *setup);
    // Margins the printer's own limits moved are no choice of the user's.
    const QPageLayout chosen = printer.pageLayout();
    if (chosen.pageSize().isEquivalentTo(offered.pageSize()) && chosen.orientation() == offered.orientation())
        setup->setPageLayout(page);
}

// Why a job cannot go to the printer, empty when it can. A printer named for the job and not
// found is not replaced by another.
CString PrinterProblem(const QPrinter& printer, const CString& printerName)
{
    const CString name = FromQString(printer.printerName());
    const bool named = printerName.IsEmpty() || name == printerName;
    if (printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                       : printer.isValid() && named)
        return CString();
    if (!named)
        return "找不到打印机“" + printerName + "”，无法打印。";
    if (name.IsEmpty())
        return "没有可用的打印机，无法打印。";
    return "打印机“" + name + "”不可用，无法打印。";
}

// What the user is told of a job that did not print, with its cause when one is known.
CString PrintFailure(const QPrinter& printer, const CString& cause)
{
    const CString failure = printer.outputFormat() == QPrinter::PdfFormat
                                ? "无法写入打印文件“" + DisplayPath(FromQtPath(printer.outputFileName())) + "”，没有打印。"
                                : "打印机“" + FromQString(printer.printerName()) + "”未能开始打印，没有打印。";
    return cause.IsEmpty() ? failure : failure + "\n" + cause;
}

// Qt's PDF writer ends the file with its end-of-file marker.
bool IsWholePdf(std::string_view pdf)
{
    while (!pdf.empty() && (pdf.back() == '\n' || pdf.back() == '\r'))
        pdf.remove_suffix(1);
    return pdf.ends_with("%%EOF");
}

// Paints the PDF of the job into pdf through a file in memory, which Qt's PDF writer takes by its
// name, so that neither a full disk nor a failing device cuts it. FALSE when no whole PDF came
// out, with cause filled when the reason is known.
bool PaintPdfInMemory(QPrinter& printer, const std::function<BOOL(QPrinter&)>& paint, std::string& pdf,
                      CString& cause)
{
    struct MemoryFile {
        int fd = ::memfd_create("tesselin-print", MFD_CLOEXEC);
        ~MemoryFile()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } file;
    if (file.fd < 0)
        return false;
    const QString target = printer.outputFileName();
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(file.fd));
    const BOOL painted = paint(printer);
    printer.setOutputFileName(target);
    if (!painted)
        return false;
    char buffer[1 << 16];
    for (ssize_t got; (got = ::pread(file.fd, buffer, sizeof buffer, static_cast<off_t>(pdf.size()))) > 0;)
        pdf.append(buffer, static_cast<std::size_t>(got));
    // Only memory runs short under a file in memory.
    if (!IsWholePdf(pdf)) {
        cause = "内存不足。";
        return false;
    }
    return true;
}

// Runs the job on its printer: paint paints all of it and ends its painting. A PDF file chosen
// for the printer is replaced only by a whole PDF, through the safe save. A job that did not
// print is told; TRUE when it printed.
BOOL PaintOnPrinter(QPrinter& printer, const std::function<BOOL(QPrinter&)>& paint)
{
    BOOL printed = FALSE;
    CString cause;
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        printed = paint(printer);
    } else if (std::string pdf; PaintPdfInMemory(printer, paint, pdf, cause)) {
        cause = SaveFileBytes(FromQtPath(printer.outputFileName()), pdf);
        printed = cause.IsEmpty();
    }
    if (!printed)
        AfxMessageBox(PrintFailure(printer, cause), MB_OK | MB_ICONERROR);
    return printed;
}

// The job may go to the printer; else the user is told why.
BOOL PrinterReady(const QPrinter& printer, const CString& printerName)
{
    const CString problem = PrinterProblem(printer, printerName);
    if (problem.IsEmpty())
        return TRUE;
    AfxMessageBox(problem, MB_OK | MB_ICONERROR);
    return FALSE;
}

} // namespace

BOOL PrintJobPages(CPrintJobView& view, CDC* pDC, CPrintInfo* pInfo)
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
            if (printer->printerState() == QPrinter::Aborted)
                break;
            if (printer->printerState() == QPrinter::Error)
                return FALSE;
            if (page > pInfo->GetMinPage() && !printer->newPage())
                break;
            if (!pDC->StartPage())
                return FALSE;
        }
        view.OnPrint(pDC, pInfo);
    }
    return TRUE;
}

void RunPrintJob(CPrintJobView& view, BOOL askUser, BOOL preview, QWidget* owner, const CString& printerName)
{
    g_lastJobPrinted = FALSE;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, printerName);
    const QPageLayout offered = view.StartingPage(printer.pageLayout());
    printer.setPageLayout(offered);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = !askUser;
    info.m_bPreview = preview;
    if (preview) {
        if (!view.OnPreparePrinting(&info))
            return;
        GetUserInteraction().ShowPrintPreview(
            printer,
            [&view, &info](QPrinter& target) {
                CPrintInfo job = info;
                job.m_pPrinter = &target;
                CDC dc(&target, TRUE);
                PrintJobPages(view, &dc, &job);
            },
            owner);
        KeepChoice(printer, offered);
        g_lastJobPrinted = TRUE;
        return;
    }
    if (!view.OnPreparePrinting(&info))
        return;
    if (askUser)
        KeepChoice(printer, offered);
    if (!PrinterReady(printer, printerName))
        return;
    g_lastJobPrinted = PaintOnPrinter(printer, [&view, &info](QPrinter& target) {
        CDC dc(&target, TRUE);
        return PrintJobPages(view, &dc, &info);
    });
}

void RunDocumentPrintJob(const std::function<void(QPrinter&)>& print, BOOL askUser, BOOL preview,
                         QWidget* owner, const CString& printerName)
{
    g_lastJobPrinted = FALSE;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, printerName);
    const QPageLayout offered = printer.pageLayout();
    if (preview) {
        GetUserInteraction().ShowPrintPreview(printer, print, owner);
        KeepChoice(printer, offered);
        g_lastJobPrinted = TRUE;
        return;
    }
    if (!GetUserInteraction().ChoosePrinter(printer, askUser, owner))
        return;
    if (askUser)
        KeepChoice(printer, offered);
    if (!PrinterReady(printer, printerName))
        return;
    g_lastJobPrinted = PaintOnPrinter(printer, [&print](QPrinter& target) {
        print(target);
        return TRUE;
    });
}

BOOL LastPrintJobPrinted()
{
    return g_lastJobPrinted;
}
