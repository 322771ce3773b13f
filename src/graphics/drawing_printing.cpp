// Printing a drawing through the platform's print loop: one page per sheet at the drawing's own
// scale, the page's centre on its sheet, the entities painted by the painter's printer case.

#include "graphics/draw_view.h"

#include "platform/cdc.h"
#include "platform/print_info.h"
#include "platform/user_interaction.h"

#include <QPageSize>

#include <algorithm>

BOOL CDrawView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return GetUserInteraction().ChoosePrinter(*pInfo->m_pPrinter, !pInfo->m_bDirect, this);
}

void CDrawView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, m_nSheetCount)));
}

void CDrawView::OnPrepareDC(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CDrawView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Printing sets the view factor to the paper's; the window keeps its own zoom, also when it
    // is painted while a preview is up.
    const double factor = m_dViewFactor;
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetViewportOrg(pDC->GetDeviceCaps(HORZRES) / 2, pDC->GetDeviceCaps(VERTRES) / 2);
    m_dViewFactor = 10000.0 / m_dScale;
    CPtEx centre;
    if (m_nSheetCount < 2) {
        centre.x = (m_dMinX + m_dMaxX) / 2.0;
        centre.y = (m_dMinY + m_dMaxY) / 2.0;
    } else {
        centre.x = m_dSheetHeight / 2.0;
        centre.y = (m_dScale / 10.0 + m_dSheetWidth) * (static_cast<int>(pInfo->m_nCurPage) - 1) + m_dSheetWidth / 2.0;
    }
    const CPoint origin = WorldToScreen(centre);
    pDC->SetWindowOrg(origin.x, origin.y);
    OnDraw(pDC);
    m_dViewFactor = factor;
}

void CDrawView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CDrawView::OnFilePrint(const CPrintRequest& request)
{
    if (!CheckDrawingScale())
        return;
    RunPrintJob(*this, request.m_nCommand == ID_FILE_PRINT, request.m_nCommand == ID_FILE_PRINT_PREVIEW, this,
                request.m_strPrinterName);
}

QPageLayout CDrawView::StartingPage(const QPageLayout& setup)
{
    if (m_dSheetWidth <= 0 || m_dSheetHeight <= 0 || m_dScale <= 0)
        return setup;
    const double width = m_dSheetWidth * 1000.0 / m_dScale;
    const double height = m_dSheetHeight * 1000.0 / m_dScale;
    // The sheet has its own margin inside its frame: the paper's would cut the frame.
    const QPageSize paper(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter);
    return QPageLayout(paper, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       setup.units());
}
