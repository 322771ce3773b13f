// The project reset of the whole line and the discarding of its computed results.

#include "alignment/file/whole_line_settings.h"
#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "model/model_host.h"

// Returns the view to an empty project. ClearResults drops what was computed, and the removals
// after it drop the remaining project arrays, so a new project array has to be added here as well.
void CPmZdView::SetDefaultSettings()
{
    // The riro-section title is the project's; the other header texts are the user's table set-up.
    SetHeaderText(0, "　　　公路　　　段");
    SetHeaderText(1, "");
    m_BzhHdm.SetDefaultsForType(0);
    ResetWholeLineSettings(*this);

    m_strCurrentTable.Empty();
    m_nCurrentRow = -1;
    SetErrorText("");

    // This clears just the computed part of m_QhData; the RemoveAll that follows drops its entries
    // too.
    ClearResults();
    m_QhData.RemoveAll();
    m_strSetupStationName.Empty();
    m_dSetupStationX = 0.0;
    m_dSetupStationY = 0.0;
    m_dSetupStationElevation = 0.0;
    m_strInstrumentHeight.Empty();
    // Unlike the set-up values around it, this one goes back to a working height, not to zero or
    // empty text.
    m_dPrismHeight = 1.68;

    m_arrKzd.RemoveAll();
    m_arrDuanLian.RemoveAll();
    m_arrJd.RemoveAll();
    m_arrJm.RemoveAll();
    m_arrZdmDmx.RemoveAll();
    m_arrZdmShj.RemoveAll();
    m_arrLkData.RemoveAll();
    m_arrHpData.RemoveAll();
    m_arrDlBxLeft.RemoveAll();
    m_arrDlBxRight.RemoveAll();
    m_arrQlSd.RemoveAll();
    m_arrJchk.RemoveAll();
    m_arrJzh.RemoveAll();
    m_arrDzhChx.RemoveAll();
    m_arrDdChx.RemoveAll();
    m_arrBkChx.RemoveAll();
    m_arrZhxQj.RemoveAll();
    m_arrZhxQjFy.RemoveAll();
    m_arrJzbFy.RemoveAll();
    m_arrSbxJgw.RemoveAll();
    m_arrDzhFyD.RemoveAll();
    m_arrDzhFyLx.RemoveAll();
    m_arrDzhFyFz.RemoveAll();
    m_arrJgwZb.RemoveAll();
    m_arrDdFy.RemoveAll();
    m_arrJchkFy.RemoveAll();
    m_arrGdJzhCht.RemoveAll();
    m_arrZhpFy.RemoveAll();
    m_arrZhpChqw.RemoveAll();
}

// Discards results but leaves arrays such as m_arrJd and m_arrKzd alone, so it can run while the
// project's input is kept.
void CPmZdView::ClearResults()
{
    CreateTable(0, 0, "", TRUE);
    m_Clothoid.Reset();
    // The done flags fall together with the data; one left at 1 would claim results that are gone.
    m_bWholeLineDone = 0;
    m_bPlanDone = 0;
    m_bProfileStationsDone = 0;
    m_bChainBreaksDone = 0;
    m_bGroundLineDone = 0;
    m_bProfileDesignDone = 0;
    m_bWidthsDone = 0;
    m_bCrossfallsDone = 0;
    m_bControlPointsDone = 0;
    m_bJunctionsDone = 0;
    m_QhData.ClearComputed();
    // A null bridge or cross-section model is skipped, and the rest is still cleared.
    if (CBridge* bridgeModel = model_host::BridgeModel())
        bridgeModel->ClearComputed();
    if (CHdm* sections = model_host::CrossSectionModel())
        sections->ResetResults();
    m_arrDlQj.RemoveAll();
    m_arrPmElement.RemoveAll();
    DropPlanChainIndex();
    m_arrBpd.RemoveAll();
    m_arrZh.RemoveAll();
}
