#include "platform/my_mem_dc.h"

CMyMemDC::CMyMemDC(CDC* pDC, CRect rect, COLORREF crBack, CBitmap* pKeptBitmap)
    : m_pDC(pDC), m_rect(rect), m_bMemDC(!pDC->IsPrinting())
{
    if (m_bMemDC) {
        CreateCompatibleDC(pDC);
        CBitmap* bitmap = pKeptBitmap ? pKeptBitmap : &m_bitmap;
        if (bitmap->Image().size() != QSize(m_rect.Width(), m_rect.Height())) {
            bitmap->DeleteObject();
            bitmap->CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
        }
        m_pOldBitmap = SelectObject(bitmap);
        // Drawing keeps the target's logical coordinates: the bitmap starts at rect's corner.
        SetWindowOrg(m_rect.left, m_rect.top);
        FillSolidRect(m_rect, crBack);
    } else {
        ShareState(pDC);
        m_bPrinting = pDC->IsPrinting();
    }
}

CMyMemDC::~CMyMemDC()
{
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                      m_rect.top, SRCCOPY);
        SelectObject(m_pOldBitmap);
    } else {
        ForgetSharedState();
    }
}
