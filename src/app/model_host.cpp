/*
 * Implements the model's calls into the application as free functions that reach the document, the
 * frame and the views through global pointers. Functions that work on such an object test its
 * pointer first, so the model can run while a view is absent: actions then do nothing and queries
 * give a fallback. The Mark functions show a table's state through the images of its navigation
 * node. Some of them also select a faulty node, but only while the panel is in the mode of that
 * tree.
 */
#include "model/model_host.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/select_dlg.h"
#include "app/stored_text.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "platform/status_bar.h"
#include "tunnel/sui_dao.h"

namespace model_host {

int FileVersion()
{
    return g_pDoc ? g_pDoc->m_nFileVersion : int(CVazaDoc::CurrentFileVersion);
}

bool IsQuietLoad()
{
    return g_pDoc && g_pDoc->m_bQuietLoad;
}

void SetModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
}

int AutoBackup(int kind)
{
    return g_pDoc ? g_pDoc->AutoBackup(kind) : 0;
}

// Gives -1 when the dialog is not closed with OK, so a caller must test the result before using it
// as an index into choices.
int ChooseOne(const CString& prompt, const CStringArray& choices)
{
    CSelectDlg dialog;
    dialog.SetPrompt(prompt);
    for (int i = 0; i < choices.GetSize(); ++i)
        dialog.AddItem(choices[i]);
    if (dialog.DoModal() != IDOK)
        return -1;
    return dialog.GetSelection();
}

void SelectTableNode(const CString& key)
{
    // An unknown key gives a null node, which SelectTreeNode ignores, so the old selection stays.
    if (g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->GetTableNode(key));
}

void ClearTableSelection()
{
    if (!g_pLeftView)
        return;
    if (CTree* tree = g_pLeftView->GetTree(CLeftView::ModeWholeLine))
        tree->SelectItem(nullptr);
}

void ShowDataType(const CString& key)
{
    if (g_pDataView)
        g_pDataView->ShowDataType(key);
}

void ShowViews(const CString& layout)
{
    if (g_pMainFrame && g_pMainFrame->m_strCurrentView != layout)
        g_pMainFrame->SwitchView(layout);
}

void ShowReadProgress(int percent)
{
    if (!g_pMainFrame || !g_pMainFrame->m_wndStatusBar)
        return;
    // A negative percent brings back this idle text; 45 shows "正在读取文件……45%".
    CString text = "就绪";
    if (percent >= 0)
        text.Format("正在读取文件……%d%%", percent);
    // Reading holds the event loop; the pane is painted at once.
    g_pMainFrame->m_wndStatusBar->SetPaneText(0, text);
}

void ShowStatusText(const CString& text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(text);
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

void ShowResultPaneText(const CString& text)
{
    if (g_pPmZdView)
        g_pPmZdView->ActivateTable("", text);
}

double ParseStation(const CString& text)
{
    // Without the whole-line view the answer is -1e10, which a caller has to tell apart from a
    // real station.
    return g_pPmZdView ? g_pPmZdView->ParseStation(text) : -1e10;
}

double StationTolerance()
{
    return g_pPmZdView ? g_pPmZdView->m_dStationTolerance : 0.0;
}

void MarkWholeLineTable(const CString& id, bool faulty)
{
    if (!g_pLeftView)
        return;
    HTREEITEM node = g_pLeftView->GetTableNode(id);
    // A sound table gets the plain leaf images and the selection is left alone. A faulty one gets
    // the fault image in both states, so that the mark is seen even while the node is selected.
    if (!faulty) {
        g_pLeftView->SetNodeImages(node, CLeftView::ImageLeaf, CLeftView::ImageLeafSelected);
        return;
    }
    g_pLeftView->SetNodeImages(node, CLeftView::ImageFault, CLeftView::ImageFault);
    if (g_pLeftView->GetMode() == CLeftView::ModeWholeLine)
        g_pLeftView->SelectTreeNode(node);
}

void MarkCrossSectionTable(const CString& key, bool faulty, bool selectFault)
{
    if (!g_pLeftView)
        return;
    HTREEITEM node = g_pLeftView->GetCrossSectionTableNode(key);
    // Here ImageLeafSelected is the unselected image of a sound table, because plain ImageLeaf
    // marks a table that is still being prepared. The selected image is the same in every state,
    // so a fault does not show while its node is selected.
    g_pLeftView->SetNodeImages(node, faulty ? CLeftView::ImageFault : CLeftView::ImageLeafSelected,
                               CLeftView::ImageLeafSelectedAlt);
    if (faulty && selectFault && g_pLeftView->GetMode() == CLeftView::ModeCrossSection)
        g_pLeftView->SelectTreeNode(node);
}

void MarkCrossSectionTablePreparing(const CString& key)
{
    if (g_pLeftView)
        g_pLeftView->SetNodeImages(g_pLeftView->GetCrossSectionTableNode(key), CLeftView::ImageLeaf,
                                   CLeftView::ImageLeafSelectedAlt);
}

void MarkControlPoints(bool sound)
{
    if (g_pLeftView)
        g_pLeftView->SetNodeImages(g_pLeftView->m_wholeLineNodes.hControlPoints,
                                   sound ? CLeftView::ImageLeafSelected : CLeftView::ImageFault,
                                   CLeftView::ImageLeafSelectedAlt);
}

void ReselectWholeLineNode()
{
    if (!g_pLeftView || g_pLeftView->GetMode() != CLeftView::ModeWholeLine)
        return;
    CTree* tree = g_pLeftView->GetTree(CLeftView::ModeWholeLine);
    if (tree)
        tree->SelectItem(tree->GetSelectedItem());
}

void ShowConstructionLines(const CStringArray& names)
{
    if (g_pLeftView)
        g_pLeftView->ShowConstructionLines(names);
}

void MarkTunnelCurrentNode(bool sound)
{
    if (!g_pLeftView)
        return;
    // The selected tunnel node is taken to be the table in question, so call this while that node
    // is still selected.
    if (CTree* tree = g_pLeftView->GetTree(CLeftView::ModeTunnel))
        g_pLeftView->SetNodeImages(tree->GetSelectedItem(),
                                   sound ? CLeftView::ImageLeafSelected : CLeftView::ImageFault,
                                   CLeftView::ImageLeafSelectedAlt);
}

void MarkTunnelTable(TunnelTable table, bool sound, int stage)
{
    if (!g_pLeftView)
        return;
    const CLeftView::CTunnelNodes& nodes = g_pLeftView->m_tunnelNodes;
    HTREEITEM node = nullptr;
    switch (table) {
    case TunnelTable::Library: node = nodes.hDesignLibrary; break;
    case TunnelTable::Layout: node = nodes.hLayout; break;
    case TunnelTable::CentreOffset: node = nodes.hCentreOffset; break;
    case TunnelTable::Lift: node = nodes.hLift; break;
    case TunnelTable::StagePoints:
        // The stage is used as an array index and must be in range; the other tables ignore it.
        if (stage < 0 || stage >= CSuiDao::StageCount)
            return;
        node = nodes.hStageMeasured[stage];
        break;
    }
    g_pLeftView->SetNodeImages(node, sound ? CLeftView::ImageLeafSelected : CLeftView::ImageFault,
                               CLeftView::ImageLeafSelectedAlt);
    // A stage whose points cannot be split brings its points up, so that the rows at fault are seen.
    if (table == TunnelTable::StagePoints && !sound && g_pLeftView->GetMode() == CLeftView::ModeTunnel)
        g_pLeftView->SelectTreeNode(node);
}

void StartPlanDrawing()
{
    // An edit of a long plan table leaves the drawing shown until the plan is drawn anew.
    if (g_pDrawView && !(g_pDataView && g_pDataView->IsPlanDrawingHeld()))
        g_pDrawView->NewDrawing(10);
}

void RenewMainDrawing()
{
    // Passing the current kind back draws the same drawing again.
    if (g_pDrawView)
        g_pDrawView->NewDrawing(g_pDrawView->m_nDrawingKind);
}

CDrawingBuilder* MainDrawing()
{
    return g_pDrawView;
}

CDrawingBuilder* SecondDrawing()
{
    return g_pDrawView2;
}

void ShowDrawingSwitchButtons(int mode)
{
    if (g_pDrawView)
        g_pDrawView->ShowSwitchButtons(mode);
}

bool IsTrackLine()
{
    return g_pPmZdView && g_pPmZdView->IsTrackLine();
}

bool TurnsPlanStationLabels()
{
    return g_pPmZdView && g_pPmZdView->m_nPlanLabelDirection == 1;
}

// Gives the address of the view's own field, so a caller can both read and write the value. The
// pointer lives only as long as the view and is null for an unknown number, so fetch and test it
// at each use.
double* SectionDrawingValue(int which)
{
    if (!g_pDrawView)
        return nullptr;
    switch (which) {
    case 0:
        return &g_pDrawView->m_dSectionScale;
    case 1:
        return &g_pDrawView->m_dTemplateScale;
    case 2:
        return &g_pDrawView->m_dSectionTextHeight;
    default:
        return nullptr;
    }
}

void ResetInspectionResults()
{
    if (g_pJcView)
        g_pJcView->ResetData();
}

CString StoredText(const char* encoded)
{
    // The leading colons are needed: without them the name would find this very function, which
    // would call itself without end.
    return ::StoredText(encoded);
}

CPmZdView* WholeLineModel()
{
    return g_pPmZdView;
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
