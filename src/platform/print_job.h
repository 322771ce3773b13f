#pragma once
// The framework's print loop for a view that prints pages: the print dialog (or the default
// printer, or a preview window), one print step per page with a new page between them, and the
// view's end step on every path out of the loop. A document that lays out its own pages gets the
// same choice of printer without the loop.
//
// A job starts on the printer and page of the print setup (the application's printer), A4
// portrait before one is set; the view may start it on a page of its own. What the user chooses
// in the print dialog holds for the next job. A job that cannot print says why. A job printed to
// a PDF file replaces that file only once the whole PDF is made, and keeps it when it cannot.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QPageLayout>

#include <functional>

class CDC;
class QPrinter;
class QWidget;
struct CPrintInfo;

class CPrintJobView {
public:
    // Chooses the printer in pInfo->m_pPrinter, or for a preview (m_bPreview) only prepares;
    // FALSE cancels the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    // Before each page; clearing m_bContinuePrinting ends the job.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    // The page the job starts on, before the print dialog, given the print setup's.
    virtual QPageLayout StartingPage(const QPageLayout& setup) { return setup; }

protected:
    CPrintJobView() = default;
    CPrintJobView(const CPrintJobView&) = default;
    CPrintJobView& operator=(const CPrintJobView&) = default;
    ~CPrintJobView() = default;
};

// Every page of the job on the context, from its first to its last page; FALSE when the printer
// could not start a page.
BOOL PrintJobPages(CPrintJobView& view, CDC* pDC, CPrintInfo* pInfo);
// Runs a whole job: askUser shows the print dialog, preview the preview window instead of a
// printer. A printer name (the shell's print-to) selects that printer.
void RunPrintJob(CPrintJobView& view, BOOL askUser, BOOL preview, QWidget* owner,
                 const CString& printerName = CString());
// A job that lays out its own pages, as a text document does: print prints all of it on the
// printer it is given, chosen as for a view's job.
void RunDocumentPrintJob(const std::function<void(QPrinter&)>& print, BOOL askUser, BOOL preview,
                         QWidget* owner, const CString& printerName = CString());
// TRUE when the program's last job went to its printer or preview; FALSE before any job and after
// one that was cancelled or could not print.
BOOL LastPrintJobPrinted();
