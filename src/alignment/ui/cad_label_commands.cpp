// The whole-line view's CAD annotation commands: each runs its dialog, then brings the
// whole-line tree back to the node whose table shows the result.

#include "alignment/pmzd_view.h"
#include "model/model_host.h"

void CPmZdView::ShowCadPlanLabelDlg()
{
    m_CadBzhDlg.DoModal();
    model_host::SelectTableNode("DDFY");
}

void CPmZdView::ShowCadSectionLabelDlg()
{
    m_CadBzhDmDlg.DoModal();
    model_host::ReselectWholeLineNode();
}
