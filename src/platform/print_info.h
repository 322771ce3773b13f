#pragma once
// What a print job tells the view printing it: the page range, the page being printed, and
// whether the job goes on. A page range left at its default runs until the view stops it.

#include "platform/types.h"

class QPrinter;

struct CPrintInfo {
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    static constexpr UINT kDefaultMaxPage = 0xFFFF;

    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;          // no printer dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    QPrinter* m_pPrinter = nullptr;  // the printer the job goes to, once chosen

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kDefaultMaxPage;
};
