// The whole-line view's CAD annotation commands: each runs its dialog, then brings the
// whole-line tree back to the node whose table shows the result.

#include "alignment/pmzd_view.h"
#include "alignment/ui/whole_line_dialogs.h"
#include "model/model_host.h"

void CPmZdView::ShowCadPlanLabelDlg()
{
    WholeLineDialogsOf(*this).m_CadBzhDlg.DoModal();
    model_host::SelectTableNode("DDFY");
}

void CPmZdView::ShowCadSectionLabelDlg()
{
    WholeLineDialogsOf(*this).m_CadBzhDmDlg.DoModal();
    model_host::ReselectWholeLineNode();
}
