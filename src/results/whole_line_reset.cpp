// The project reset of the whole line and the discarding of its computed results.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "model/model_host.h"
#include "platform/cwinapp.h"

void CPmZdView::SetDefaultSettings()
{
    SetHeaderText(0, "　　　公路　　　段");
    SetHeaderText(1, "");

    m_BzhHdm.SetDefaultsForType(0);

    g_dSpiralLimit = 0.0001;
    m_bStationPrefix = 0;
    m_strStationPrefix = "A";
    m_nPrefixIncrement = 0;
    m_nStationIncrement = 0;
    m_nPolylineCorner = 0;
    m_bAutoStep = 1;
    m_dClothoidStep = 1.0;
    m_dEdgeLineStep = 1.0;
    m_dSuperAxisOffset = 0.0;
    m_nSuperAxis = 0;
    m_dStationTolerance = 0.005;
    m_dProfileStationTolerance = 0.02;
    m_dBackCalcExtension = 20.0;
    m_bIntervalOnly = 0;
    m_strIntervalStart = "0";
    m_strIntervalEnd = "0";
    m_nCurveTableType = 2;
    m_nSubgradeTableType = 1;
    m_nElementTableType = 1;
    m_nSubgradeTableStations = 183;
    m_nStationTableStations = 959;
    m_nStationTableType = 1;
    m_bPlanLabelHundreds = 0;
    m_nPlanLabelDirection = 0;
    m_nProfileStations = 970;
    m_dProfileExaggeration = 10.0;
    m_nProfileScalePrecision = 2;
    m_dPavementThickness = 0.0;
    m_nPaperType = 3;
    m_dPaperWidth = 420.0;
    m_dPaperHeight = 297.0;
    m_dPageMargin = 10.0;
    m_strProjectName.Empty();
    m_strClient.Empty();
    m_strDesignUnit.Empty();
    m_strContractor.Empty();
    m_strSupervisingUnit.Empty();
    m_strDesignDate.Empty();
    m_strDesigner.Empty();
    m_strReviewer.Empty();
    m_strChecker.Empty();
    m_strDesignerCaption = "设计";
    m_strReviewerCaption = "审核";
    m_strCheckerCaption = "复核";
    m_strSupervisorCaption = "监理";
    m_nFrameType = 0;
    m_nTunnelFrameType = 1;
    m_strPlanTitle = "路 线 平 面 图";
    m_strPlanNumber = "SV-2";
    m_strProfileTitle = "路 线 纵 断 面 图";
    m_strProfileNumber = "SV-3";
    m_strSectionTitle = "路 线 横 断 面 图";
    m_strSectionNumber = "SV-4";
    m_strTunnelTitle = "隧 道 断 面 分 析 图";
    m_strTunnelNumber = "SV-5";
    m_bPrintNames = 0;
    m_nStationTableColumns = 3;
    static const int kBands[ProfileBandCount] = {0, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < ProfileBandCount; ++i)
        m_nProfileBands[i] = kBands[i];
    m_bExactVerticalCurves = 0;
    m_bFullStationsInPlan = 0;

    m_nAngleDecimals = 1;
    m_nCoordDecimals = 3;
    m_nElevationDecimals = 3;
    m_nStationDecimals = 3;
    m_nSlopeDecimals = 3;
    m_bStripStationZeros = 0;
    m_bFitPaperWidth = 1;
    m_bFitPaperHeight = 1;

    m_nCurrentTable = -1;
    SetErrorText("");

    ClearResults();
    m_QhData.RemoveAll();
    m_dStationInterval = 20.0;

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
    m_keptBridgeBlocks.Reset();

    CWinApp* app = AfxGetApp();
    m_nPlanDataType = (app && app->GetProfileInt("settings", "PMLX", 0) != 0) ? 1 : 0;
}

void CPmZdView::ClearResults()
{
    m_Clothoid.Reset();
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
    if (CBridge* bridgeModel = model_host::BridgeModel())
        bridgeModel->ClearComputed();
    m_arrDlQj.RemoveAll();
    m_arrPmElement.RemoveAll();
    DropPlanChainIndex();
    m_arrBpd.RemoveAll();
    m_arrZh.RemoveAll();
}
