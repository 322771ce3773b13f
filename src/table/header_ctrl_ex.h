#pragma once
// The column header of the grids: its height is the owner's choice (m_nHeight), it paints
// nothing, since the owner list draws the header picture into its own client area, and while a
// divider is dragged it has the owner repaint at once so that the grid follows the divider.

#include "platform/header_ctrl.h"

class CHeaderCtrlEx : public CHeaderCtrl {
public:
    CHeaderCtrlEx() = default;

    void OnLayout(CRect* area, CRect* header) override;

    int m_nHeight = 24;   // pixels, written by the owner

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void InvalidateOwner();
};
