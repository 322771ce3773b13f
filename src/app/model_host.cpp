#include "model/model_host.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"

namespace model_host {

int FileVersion()
{
    return g_pDoc ? g_pDoc->m_nFileVersion : int(CVazaDoc::CurrentFileVersion);
}

bool IsQuietLoad()
{
    return g_pDoc && g_pDoc->m_bQuietLoad;
}

void ReportTableFault(const CString& message)
{
    ShowNoDrawingText(message);
    if (g_pDrawView2)
        g_pDrawView2->SetNoDrawingText(message);
}

void ShowNoDrawingText(const CString& text)
{
    if (g_pDrawView)
        g_pDrawView->SetNoDrawingText(text);
}

CHdm* CrossSectionModel()
{
    return g_pHdm;
}

CBridge* BridgeModel()
{
    return g_pBridge;
}

} // namespace model_host
