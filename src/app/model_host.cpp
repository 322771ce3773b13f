#include "model/model_host.h"

#include "app/left_view.h"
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

void MarkWholeLineTable(const CString& id, bool faulty)
{
    if (!g_pLeftView)
        return;
    HTREEITEM node = g_pLeftView->GetTableNode(id);
    if (!faulty) {
        g_pLeftView->SetNodeImages(node, CLeftView::ImageLeaf, CLeftView::ImageLeafSelected);
        return;
    }
    g_pLeftView->SetNodeImages(node, CLeftView::ImageFault, CLeftView::ImageFault);
    if (g_pLeftView->GetMode() == CLeftView::ModeWholeLine)
        g_pLeftView->SelectTreeNode(node);
}

void MarkControlPoints(bool sound)
{
    if (g_pLeftView)
        g_pLeftView->SetNodeImages(g_pLeftView->m_wholeLineNodes.hControlPoints,
                                   sound ? CLeftView::ImageLeafSelected : CLeftView::ImageFault,
                                   CLeftView::ImageLeafSelectedAlt);
}

void SelectPlanDataNode()
{
    if (g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_wholeLineNodes.hPlan);
}

void ShowConstructionLines(const CStringArray& names)
{
    if (g_pLeftView)
        g_pLeftView->ShowConstructionLines(names);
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
