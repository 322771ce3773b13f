// The automatic widening and superelevation design and the input assistant: the preconditions on
// the plates and the plan, then the designer that suits the line, which writes the width and
// crossfall tables.

#include "alignment/pm_element.h"
#include "alignment/ui/whole_line_dialogs.h"
#include "designaids/widening_walk.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

namespace {

// The designers need checked plates and a computed plan.
bool PlatesAndPlanReady(CPmZdView& view)
{
    CPmZdView::CBzhHdm& plates = view.m_BzhHdm;
    if (!plates.m_bValid && !plates.CheckPlates()) {
        AfxMessageBox(plates.m_strError);
        return false;
    }
    // The plan computation reports its own faults; its table is brought up to mend them.
    if (!view.m_bPlanDone && !view.ComputePlan()) {
        model_host::SelectTableNode("PM");
        return false;
    }
    return true;
}

// The grid is filled anew from the tables a designer wrote.
void ShowWrittenRows()
{
    model_host::ShowDataType("");
    model_host::ClearTableSelection();
    model_host::SelectTableNode("LK");
}

} // namespace

int CPmZdView::AutoWidenAndSuperelevate()
{
    if (m_BzhHdm.m_nWidthType != 0) {
        AfxMessageBox("自动加宽超高设计，只适用于项目设置中“道路类型与板块设置”的宽度类型选择“板块宽度”"
                      "时使用。");
        return 0;
    }
    if (!PlatesAndPlanReady(*this))
        return 0;
    if (m_arrPmElement.GetSize() == 0) {
        AfxMessageBox("请先输入平面数据。");
        model_host::SelectTableNode("PM");
        return 0;
    }

    if (IsTrackLine()) {
        WholeLineDialogsOf(*this).m_RailJkChgDlg.DoModal();
    } else {
        const int left = m_BzhHdm.m_nLeftCarriageway;
        const int right = m_BzhHdm.m_nRightCarriageway;
        if (!HasBothCarriageways(m_BzhHdm) || m_BzhHdm.m_arrLeft[left].m_dWidth < 1e-6 ||
            m_BzhHdm.m_arrRight[right].m_dWidth < 1e-6 ||
            m_BzhHdm.m_arrLeft[left].m_dWidth != m_BzhHdm.m_arrRight[right].m_dWidth) {
            AfxMessageBox(kCarriagewaysRequired);
            return 0;
        }
        if (m_BzhHdm.m_arrLeft[left].m_dCrossfall != m_BzhHdm.m_arrRight[right].m_dCrossfall) {
            AfxMessageBox("项目设置的道路板块中左右车道横坡度应相等才能进行自动的加宽超高设计。\n否则请直接"
                          "输入路幅宽度与横坡数据进行计算。");
            return 0;
        }
        WholeLineDialogsOf(*this).m_AutoJkChg.DoModal();
    }
    ShowWrittenRows();
    return 0;
}

void InputWideningAndSuperelevation(CPmZdView& view)
{
    if (!PlatesAndPlanReady(view))
        return;
    WholeLineDialogsOf(view).m_JkChgDlg.DoModal();
    ShowWrittenRows();
}
