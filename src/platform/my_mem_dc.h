#pragma once
// The off-screen device context of every owner-painted control and view: drawing goes into a
// bitmap of the area, filled with the background first, which is copied onto the target at the
// same logical place when the context is destroyed, so nothing flickers. A printing target is
// drawn on directly and nothing is filled. A window that paints often may keep the bitmap between
// paints; it is made again only when the area's size changes.

#include "platform/cdc.h"

class CMyMemDC : public CDC {
public:
    CMyMemDC(CDC* pDC, CRect rect, COLORREF crBack, CBitmap* pKeptBitmap = nullptr);
    ~CMyMemDC() override;
    CMyMemDC(const CMyMemDC&) = delete;
    CMyMemDC& operator=(const CMyMemDC&) = delete;

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;       // in the target's logical coordinates
    BOOL m_bMemDC;      // FALSE when the target is a printer
};
