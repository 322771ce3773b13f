// Which part of the drawing the view shows: fitting the extents into the window and bringing a
// point into its middle. Origins are worked out in double and held in the int range.

#include "graphics/draw_view.h"

#include "platform/cdc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The zoom limits of the mouse tools: 1:0.1 to 1:1e9.
constexpr double kMinViewScale = 0.1;
constexpr double kMaxViewScale = 1e9;

int HoldInIntRange(double value)
{
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

void CDrawView::ZoomAll()
{
    CRect rcFit = ClientRect();
    rcFit.top += 22;
    {
        CDC dc(this);
        SetMetricMapMode(&dc);
        dc.DPtoLP(&rcFit);
    }
    rcFit.NormalizeRect();
    rcFit.DeflateRect(200, 200);
    ZoomAllInto(rcFit);
    RedrawAll();
}

void CDrawView::ZoomAllInto(CRect rcFit)
{
    m_nOriginX = 200;
    m_nOriginY = -200;
    m_nTool = ID_DRAW_ZOOM_ALL;
    m_nFittedKind = m_nDrawingKind;
    m_bUserMovedView = false;
    const double dx = m_dMaxX - m_dMinX;
    const double dy = m_dMaxY - m_dMinY;
    if (dx < 1e-10 && dy < 1e-10) {
        SetViewScale(10000);
        return;
    }
    const double width = std::max(1, std::abs(rcFit.Width()));
    const double height = std::max(1, std::abs(rcFit.Height()));
    double scale = 0.0;
    if (dx != 0) {
        scale = dx * 10000 / height;
        if (dy != 0)
            scale = std::max(scale, dy * 10000 / width);
    } else {
        scale = dy * 10000 / width;
    }
    // A drawing a few micrometres across would need a factor whose origin no int holds.
    m_dViewScale = std::clamp(scale, kMinViewScale, kMaxViewScale);
    m_dViewFactor = 10000 / m_dViewScale;
    m_nOriginX = HoldInIntRange((rcFit.left + rcFit.right) / 2 - std::trunc(dy / 2 * m_dViewFactor));
    m_nOriginY = HoldInIntRange((rcFit.top + rcFit.bottom) / 2 + std::trunc(dx / 2 * m_dViewFactor));
}

void CDrawView::FitNewDrawing()
{
    m_bFitQueued = false;
    m_bFitWhenSized = false;
    if (!m_bHasExtents)
        return;
    // Out of sight, or not yet given a pane, a view has no size to fit into: it fits once it has.
    if (!isVisible() || rect().isEmpty()) {
        m_bFitWhenSized = true;
        return;
    }
    const bool placedByCommand = m_nOriginX != m_nNewDrawingOriginX || m_nOriginY != m_nNewDrawingOriginY
                                 || m_dViewScale != m_dNewDrawingViewScale;
    if (placedByCommand)
        return;
    if (m_nDrawingKind == m_nFittedKind && m_bUserMovedView && ExtentsInView())
        return;
    ZoomAll();
}

bool CDrawView::ExtentsInView()
{
    CRect window = ClientRect();
    {
        CDC dc(this);
        SetMetricMapMode(&dc);
        dc.DPtoLP(&window);
    }
    window.NormalizeRect();
    // The extents in logical units: north is up, from the origin at the north-west corner.
    const double left = m_nOriginX;
    const double right = m_nOriginX + (m_dMaxY - m_dMinY) * m_dViewFactor;
    const double top = m_nOriginY;
    const double bottom = m_nOriginY - (m_dMaxX - m_dMinX) * m_dViewFactor;
    return right >= window.left && left <= window.right && top >= window.top && bottom <= window.bottom;
}

BOOL CDrawView::CenterOn(double x, double y, BOOL bZoom)
{
    return CenterOnInClient(x, y, bZoom, ClientRect());
}

BOOL CDrawView::CenterOnInClient(double x, double y, BOOL bZoom, const CRect& rcClient)
{
    if (!(x >= m_dMinX && x <= m_dMaxX && y >= m_dMinY && y <= m_dMaxY))
        return FALSE;
    if (rcClient.Width() < 100 || rcClient.Height() < 100)
        return FALSE;
    CPoint centre((rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2);
    CRect rcLogical = rcClient;
    {
        CDC dc(this);
        SetMetricMapMode(&dc);
        dc.DPtoLP(&centre);
        dc.DPtoLP(&rcLogical);
    }
    bool zoomed = false;
    if (bZoom) {
        if (m_dViewScale > 30 * m_dScale) {
            SetViewScale(30 * m_dScale);
            zoomed = true;
        } else if (m_dViewScale < 0.1 * m_dScale) {
            SetViewScale(0.1 * m_dScale);
            zoomed = true;
        }
    }
    CPtEx point;
    point.x = x;
    point.y = y;
    double px, py;
    WorldToLogical(point, &px, &py);
    const double dxLogical = centre.x - std::trunc(px);
    const double dyLogical = centre.y - std::trunc(py);
    if (zoomed || std::abs(dxLogical) > std::abs(rcLogical.Width()) / 4 ||
        std::abs(dyLogical) > std::abs(rcLogical.Height()) / 4) {
        m_nOriginX = HoldInIntRange(m_nOriginX + dxLogical);
        m_nOriginY = HoldInIntRange(m_nOriginY + dyLogical);
    }
    m_ptMark.x = x;
    m_ptMark.y = y;
    if (isVisible())
        repaint();
    return TRUE;
}
