/*
 * Leaves layout and mouse handling to the base class, then corrects the height and, while the
 * mouse is captured, has the parent's client area repainted.
 */
#include "table/header_ctrl_ex.h"

#include "platform/window_message.h"

void CHeaderCtrlEx::OnLayout(CRect* area, CRect* header)
{
    CHeaderCtrl::OnLayout(area, header);
    header->bottom = header->top + m_nHeight;
    area->top = header->top + m_nHeight;
}

void CHeaderCtrlEx::OnPaint() {}

void CHeaderCtrlEx::OnMouseMove(UINT flags, CPoint point)
{
    CHeaderCtrl::OnMouseMove(flags, point);
    if (HasCapture())
        InvalidateOwner();
}

void CHeaderCtrlEx::OnLButtonUp(UINT flags, CPoint point)
{
    // Read before the base call, which may release the capture and so hide that a drag has just
    // ended.
    const bool dragging = HasCapture();
    CHeaderCtrl::OnLButtonUp(flags, point);
    if (dragging)
        InvalidateOwner();
}

void CHeaderCtrlEx::InvalidateOwner()
{
    if (QWidget* owner = GetParent())
        ClientAreaOf(owner)->update();
}
