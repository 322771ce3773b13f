#include "crosssection/hdm.h"
#include "crosssection/ui/shgx_gl_dlg.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

namespace {

// Node codes 1000 to 1499 name the construction lines.
constexpr int kMaxConstructionLines = 500;

} // namespace

void CHdm::ManageConstructionLines()
{
    CShgxGlDlg dlg(m_arShgX);
    dlg.m_nStartIndex = m_nMeasureStartLine + 1;
    dlg.m_nEndIndex = m_nMeasureEndLine;
    dlg.m_nInputMode = m_nShgXInputMode;
    dlg.m_nMeasureMode = m_nStagedMeasure;
    dlg.m_nCloseMode = m_nShgXCloseMode;
    dlg.DoModal();
    m_nMeasureStartLine = dlg.m_nStartIndex - 1;
    m_nMeasureEndLine = dlg.m_nEndIndex;
    m_nShgXInputMode = dlg.m_nInputMode;
    m_nStagedMeasure = dlg.m_nMeasureMode;
    m_nShgXCloseMode = dlg.m_nCloseMode;

    // A project file or a cancelled dialog may hold more lines than the tree can name; the user
    // learns how many are dropped.
    const int excess = m_arShgX.GetSize() - kMaxConstructionLines;
    if (excess > 0) {
        CString message;
        message.Format("施工线数量不能大于500，请删除部分施工线。\n已删除超出的%d条施工线。", excess);
        AfxMessageBox(message);
        m_arShgX.SetSize(kMaxConstructionLines);
    }
    FillConstructionLineTree();
    if (g_pLeftView && !g_pLeftView->m_arrConstructionLineNodes.IsEmpty())
        if (CTree* tree = g_pLeftView->GetTree(CLeftView::ModeCrossSection))
            tree->SelectItem(g_pLeftView->m_arrConstructionLineNodes[0]);
    m_bCapped = 0;
    m_bPrepared = 0;
    m_bStagedDone = 0;
    model_host::SetModified();
}
