// Printing a drawing through the platform's print loop: one page per sheet at the drawing's own
// scale, the page's centre on its sheet, the entities painted by the painter's printer case. A
// drawing without sheets that its page does not hold whole is printed all the same, but the user
// is told first what the page leaves out.

#include "graphics/draw_view.h"

#include "geometry/number_text.h"
#include "platform/cdc.h"
#include "platform/print_info.h"
#include "platform/user_interaction.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// The resolution a page is tried at: a hairline still leaves a dot, and the largest paper takes
// no more than about two million dots.
int TrialDotsPerInch(const QSizeF& inches)
{
    const double area = std::max(1.0, inches.width() * inches.height());
    return std::clamp(static_cast<int>(std::sqrt(2.0e6 / area)), 4, 48);
}

bool AnyDotPainted(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* dots = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(dots, dots + picture.width(), [](QRgb dot) { return qAlpha(dot) != 0; }))
            return true;
    }
    return false;
}

CString Millimetres(double width, double height)
{
    return FormatDouble(std::ceil(width), 0) + "×" + FormatDouble(std::ceil(height), 0) + "毫米";
}

} // namespace

BOOL CDrawView::OnPreparePrinting(CPrintInfo* pInfo)
{
    QPrinter& printer = *pInfo->m_pPrinter;
    if (!pInfo->m_bPreview && !GetUserInteraction().ChoosePrinter(printer, !pInfo->m_bDirect, this))
        return FALSE;
    const CString shortfall = PageShortfall(printer.pageLayout());
    if (shortfall.IsEmpty())
        return TRUE;
    if (pInfo->m_bPreview) {
        AfxMessageBox(shortfall, MB_OK | MB_ICONINFORMATION);
        return TRUE;
    }
    return AfxMessageBox(shortfall + "\n\n仍然打印吗？", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

CString CDrawView::PageShortfall(const QPageLayout& page)
{
    if (m_nSheetCount >= 2 || !m_bHasExtents)
        return CString();
    const QSizeF printable = page.paintRect(QPageLayout::Millimeter).size();
    const double paperPerMetre = 1000.0 / m_dScale;
    const double width = (m_dMaxY - m_dMinY) * paperPerMetre;
    const double height = (m_dMaxX - m_dMinX) * paperPerMetre;
    if (width <= printable.width() && height <= printable.height())
        return CString();
    const char* const printed = PagePrintsSomething(printable)
                                    ? "只打印出图形中间的一部分。"
                                    : "正落在图形中间的空白处，打印出来的是一张白纸。";
    return "按图形比例1：" + FormatDouble(m_dScale, -3) + "打印，图形需要" + Millimetres(width, height) +
           "的纸面，这一页可打印的只有" + Millimetres(printable.width(), printable.height()) + "，" + printed +
           "\n要打印整个图形，请打印分页的图纸：横断面图打印“横断面分页”，平面总图打印“平面分页图”。";
}

bool CDrawView::PagePrintsSomething(const QSizeF& printable)
{
    const QSizeF inches = printable / 25.4;
    const int dpi = TrialDotsPerInch(inches);
    QImage picture(std::max(1, qRound(inches.width() * dpi)), std::max(1, qRound(inches.height() * dpi)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDotsPerMeterX(qRound(dpi / 0.0254));
    picture.setDotsPerMeterY(qRound(dpi / 0.0254));
    picture.fill(Qt::transparent);
    {
        CDC dc(&picture, TRUE);
        CPrintInfo info;
        OnPrint(&dc, &info);
    }
    return AnyDotPainted(picture);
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
