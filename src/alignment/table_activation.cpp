#include "alignment/pmzd_view.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"

void CPmZdView::ActivateTable(CString key, CString message)
{
    // A file being read quietly must leave every visible state alone.
    if (g_pDoc && g_pDoc->m_bQuietLoad)
        return;
    if (key.IsEmpty())
        SetErrorText(message);
    if (g_pDrawView)
        g_pDrawView->SetNoDrawingText(message);
    if (g_pDrawView2)
        g_pDrawView2->SetNoDrawingText(message);
}
