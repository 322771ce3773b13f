// The whole-line view's button row and its settings commands: the project settings dialog,
// filled from the whole line, the cross-section and the tunnel models and applied back to them,
// and the table properties of the result table shown.

#include "alignment/header_text_presets.h"
#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/qx_set_dlg.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "geometry/clothoid.h"
#include "inspection/ui/jc_view.h"
#include "platform/cwinapp.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "table/table_set_dlg.h"
#include "tunnel/sui_dao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr const char* kMedianCrossfallMessage =
    "高程设计线位置选择的是中分带两侧，此时中分带横坡应为0。\n"
    "否则高程设计线位置请采用“道路中线”、“平面设计线左侧”或“平面设计线右侧”等选项。";

// A road's width rows hold its plates' widths, not the rails' distances from the centre line.
constexpr const char* kRailWidthsMessage =
    "道路类型已改为“铁路轨道”，“路幅宽度”中的数据仍为原道路各板块的宽度。\n"
    "请在“路幅宽度”中输入左轨、右轨距线路中线的距离。";

// The station kinds that the settings pages offer one check box each; the structure kinds are
// offered as one.
constexpr int kSingleKindCount = 8;
constexpr int kStructureKinds = 0x700;
constexpr int kMedianAxis = 3;
constexpr int kTrackCentreDatum = 1;   // "纵断设计高程"

// The page numbers that choose the first page of the dialog.
enum FirstPage { PageBase = 1, PagePlan = 3, PageSuperelevation = 5, PageCurveTables = 6,
                 PageSubgrade = 7, PageProfile = 8, PageCoordinates = 9, PageCapping = 10,
                 PageTerrain = 11, PageTunnel = 12 };

// Whether the dialog's values go to the model or the model's to the dialog: one routine per
// group of settings serves both ways, so that a setting cannot be filled and then forgotten.
enum class Way { ToPage, ToModel };

template <class T>
void Pass(Way way, T& model, T& page)
{
    if (way == Way::ToPage)
        page = model;
    else
        model = page;
}

// A length the page shows in millimetres.
void PassMillimetres(Way way, double& metres, double& millimetres)
{
    if (way == Way::ToPage)
        millimetres = InFieldUnit(metres, kMillimetresOfMetres);
    else
        FromFieldUnit(millimetres, kMillimetresOfMetres, metres);
}

// A station-kind mask as check boxes, the ninth (when offered) for the structure kinds; back from
// the check boxes, so that bits no box shows are dropped. The structure box shows the culverts'
// bit alone and stands for all three structure kinds: left as it opened, it keeps the three bits
// as they were, so that a mask holding some of them is not changed by looking at it.
void PassStationKinds(Way way, int& mask, int* kinds, int boxes)
{
    if (way == Way::ToPage) {
        for (int k = 0; k < boxes; ++k)
            kinds[k] = (mask >> k) & 1;
        return;
    }
    int structures = 0;
    if (boxes > kSingleKindCount) {
        const bool opened = ((mask >> kSingleKindCount) & 1) != 0;
        const bool ticked = kinds[kSingleKindCount] != 0;
        structures = ticked == opened ? mask & kStructureKinds : ticked ? kStructureKinds : 0;
    }
    mask = structures;
    for (int k = 0; k < kSingleKindCount; ++k)
        if (kinds[k])
            mask |= 1 << k;
}

void PassProject(Way way, CPmZdView& view, CQxSetProjectDlg& page)
{
    Pass(way, view.m_strProjectName, page.m_strProject);
    Pass(way, view.m_strClient, page.m_strOwner);
    Pass(way, view.m_strDesignUnit, page.m_strDesigner);
    Pass(way, view.m_strContractor, page.m_strContractor);
    Pass(way, view.m_strSupervisingUnit, page.m_strSupervisor);
    Pass(way, view.m_strDesignDate, page.m_strDate);
    Pass(way, view.m_strDesigner, page.m_strDesignName);
    Pass(way, view.m_strChecker, page.m_strCheckName);
    Pass(way, view.m_strReviewer, page.m_strApprovalName);
    Pass(way, view.m_strSupervisor, page.m_strSupervisionName);
    Pass(way, view.m_strDesignerCaption, page.m_strDesignLabel);
    Pass(way, view.m_strCheckerCaption, page.m_strCheckLabel);
    Pass(way, view.m_strReviewerCaption, page.m_strApprovalLabel);
    Pass(way, view.m_strSupervisorCaption, page.m_strSupervisionLabel);
}

void PassStations(Way way, CPmZdView& view, CQxSetBaseDlg& page)
{
    Pass(way, view.m_dStationInterval, page.m_dInterval);
    if (way == Way::ToModel)
        view.m_dStationInterval = std::clamp(view.m_dStationInterval, 0.1, 100000.0);
    PassMillimetres(way, view.m_dStationTolerance, page.m_dStationTolerance);
    PassMillimetres(way, view.m_dProfileStationTolerance, page.m_dProfileTolerance);
    Pass(way, view.m_dBackCalcExtension, page.m_dBackCalcExtension);
    Pass(way, view.m_bStationPrefix, page.m_bPrefix);
    Pass(way, view.m_strStationPrefix, page.m_strPrefix);
    Pass(way, view.m_nPrefixIncrement, page.m_nPrefixIncrement);
    Pass(way, view.m_nStationIncrement, page.m_nNumberingMode);
    Pass(way, view.m_bIntervalOnly, page.m_nRangeMode);
    Pass(way, view.m_strIntervalStart, page.m_strRangeStart);
    Pass(way, view.m_strIntervalEnd, page.m_strRangeEnd);
}

// The table page; the fonts and the print fitting are the inspection view's as well, and the
// earthwork and area decimals the cross-section model's.
void PassTablePage(Way way, CPmZdView& view, CHdm* sections, CQxSetXshQwDlg& page)
{
    if (way == Way::ToPage) {
        page.m_nDisplayHeight = view.m_nTextHeight;
        page.m_dPrintHeight = view.m_dPrintTextHeight;
    }
    Pass(way, view.m_bFitPaperWidth, page.m_bFitWidth);
    Pass(way, view.m_bFitPaperHeight, page.m_bFillHeight);
    Pass(way, view.m_nAngleUnit, page.m_nAngleUnit);
    Pass(way, view.m_nMarginTop, page.m_nMargins[0]);
    Pass(way, view.m_nMarginBottom, page.m_nMargins[1]);
    Pass(way, view.m_nMarginLeft, page.m_nMargins[2]);
    Pass(way, view.m_nMarginRight, page.m_nMargins[3]);
    Pass(way, view.m_nHeaderLines, page.m_nHeaderRows);
    Pass(way, view.m_nFooterLines, page.m_nFooterRows);
    Pass(way, view.m_nAngleDecimals, page.m_nDecimals[CQxSetXshQwDlg::ANGLE]);
    Pass(way, view.m_nDistanceDecimals, page.m_nDecimals[CQxSetXshQwDlg::DISTANCE]);
    Pass(way, view.m_nHeightDiffDecimals, page.m_nDecimals[CQxSetXshQwDlg::HEIGHT_DIFFERENCE]);
    Pass(way, view.m_nElevationDecimals, page.m_nDecimals[CQxSetXshQwDlg::ELEVATION]);
    Pass(way, view.m_nCoordDecimals, page.m_nDecimals[CQxSetXshQwDlg::COORDINATE]);
    Pass(way, view.m_nStationDecimals, page.m_nDecimals[CQxSetXshQwDlg::STATION]);
    Pass(way, view.m_nSlopeDecimals, page.m_nDecimals[CQxSetXshQwDlg::GRADE]);
    Pass(way, view.m_nLatLonDecimals, page.m_nDecimals[CQxSetXshQwDlg::LATLONG]);
    Pass(way, view.m_bStripStationZeros, page.m_bStripZeros);
    if (sections) {
        Pass(way, sections->m_nEarthworkDecimals, page.m_nEarthworkDecimals);
        Pass(way, sections->m_nAreaDecimals, page.m_nAreaDecimals);
    }
    if (way == Way::ToModel && g_pJcView) {
        g_pJcView->m_bFitPaperWidth = page.m_bFitWidth;
        g_pJcView->m_bFitPaperHeight = page.m_bFillHeight;
        g_pJcView->m_nAngleUnit = page.m_nAngleUnit;
    }
}

// The plan page but its method and the default choice, which take a conversion and the profile.
void PassPlanSteps(Way way, CPmZdView& view, CQxSetPmDlg& page)
{
    PassMillimetres(way, g_dSpiralLimit, page.m_dClothoidPrecision);
    Pass(way, view.m_bAutoStep, page.m_bAutoStep);
    Pass(way, view.m_nPolylineCorner, page.m_nCornerTreatment);
    Pass(way, view.m_dClothoidStep, page.m_dSpiralStep);
    Pass(way, view.m_dEdgeLineStep, page.m_dEdgeStep);
}

void PassResultTables(Way way, CPmZdView& view, CQxSetDlg& dialog)
{
    Pass(way, view.m_nCurveTableType, dialog.m_dlgZhqb.m_nCurveTableType);
    Pass(way, view.m_nElementTableType, dialog.m_dlgZhqb.m_nElementTableType);
    CQxSetZhzhZbDlg& coordinates = dialog.m_dlgZhzhZb;
    Pass(way, view.m_nStationTableColumns, coordinates.m_nCentreColumns);
    Pass(way, view.m_nStationTableType, coordinates.m_nCoordTableKind);
    Pass(way, view.m_bPlanLabelHundreds, coordinates.m_bHundredOnly);
    Pass(way, view.m_bFullStationsInPlan, coordinates.m_bFullStation);
    Pass(way, view.m_nPlanLabelDirection, coordinates.m_nLabelDirection);
    PassStationKinds(way, view.m_nStationTableStations, coordinates.m_bKinds, 9);
    Pass(way, view.m_nSubgradeTableType, dialog.m_dlgLjb.m_nTableStyle);
    PassStationKinds(way, view.m_nSubgradeTableStations, dialog.m_dlgLjb.m_bKinds, 8);
    CQxSetZdmDlg& profile = dialog.m_dlgZdm;
    Pass(way, view.m_bExactVerticalCurves, profile.m_nCurveMethod);
    Pass(way, view.m_dPavementThickness, profile.m_dPavementThickness);
    PassStationKinds(way, view.m_nProfileStations, profile.m_bKinds, 9);
}

void PassCrossSection(Way way, CHdm& sections, CQxSetDlg& dialog)
{
    CHdmSetDlg1& capping = dialog.m_dlgHdmSet1;
    Pass(way, sections.m_nGroundOffsetType, capping.m_nOffsetType);
    Pass(way, sections.m_nGroundHeightType, capping.m_nHeightType);
    Pass(way, sections.m_dDrainOutsideDz, capping.m_dDitchTolerance);
    Pass(way, sections.m_nGroundExtendMode, capping.m_nExtension);
    Pass(way, sections.m_bPageColumnsSet, capping.m_bColumnsFixed);
    Pass(way, sections.m_nPageColumns, capping.m_nColumns);
    Pass(way, sections.m_bGroundAutoCut, capping.m_bTruncate);
    Pass(way, sections.m_dGroundCutWidth, capping.m_dTruncateWidth);
    Pass(way, sections.m_bGroundLabel, capping.m_bLabelGround);
    Pass(way, sections.m_dDrawSpacing, capping.m_dVerticalSpacing);
    Pass(way, sections.m_dDrawKmSpacing, capping.m_dKmSpacing);
    Pass(way, sections.m_nSlopeNumber, capping.m_nNumberLabels);
    Pass(way, sections.m_bDrainSlopeAsFill, capping.m_bDitchAsFill);
    Pass(way, sections.m_nPageHAdjust, capping.m_nHorizontalAdjust);
    Pass(way, sections.m_bDrawPageByKm, capping.m_bSplitByKm);
    Pass(way, sections.m_nOutsideDitchFillMode, capping.m_bFillOutsideDitch);
    Pass(way, sections.m_bDrawGrid, capping.m_nGrid);
    Pass(way, sections.m_nPlateLabel, capping.m_nPlateLabels);
    Pass(way, sections.m_bSlopeLabel, capping.m_bLabelSlopes);
    Pass(way, sections.m_bPlateElevOnly, capping.m_bElevationsOnly);

    CHdmSetDlg2& earthwork = dialog.m_dlgHdmSet2;
    for (int i = 0; i < 4; ++i)
        Pass(way, sections.m_dLooseFactor[i], earthwork.m_dSwell[i]);
    Pass(way, sections.m_bPreferRockFill, earthwork.m_bRockFirst);
    Pass(way, sections.m_nVolumeMethod, earthwork.m_nVolumeMethod);
    Pass(way, sections.m_nTopsoilMode, earthwork.m_nTopsoil);
    Pass(way, sections.m_bCountOverfill, earthwork.m_bOverfill);
    Pass(way, sections.m_bFillTroughExtend, earthwork.m_bFillTrough);
    Pass(way, sections.m_bCutWallNoVolume, earthwork.m_bCutWallsExcluded);
    Pass(way, sections.m_bBenching, earthwork.m_bBenching);
    Pass(way, sections.m_bFillWallNoBuriedVolume, earthwork.m_bFillWallsExcluded);
    Pass(way, sections.m_dBenchMinSlope, earthwork.m_dBenchSlope);
    Pass(way, sections.m_dBenchSlope, earthwork.m_dBenchCrossfall);
    Pass(way, sections.m_dBenchWidth, earthwork.m_dBenchWidth);
    Pass(way, sections.m_bCutWallAboveGround, earthwork.m_bWallsAboveGround);
    Pass(way, sections.m_nWallLengthMode, earthwork.m_nWallLength);
    Pass(way, sections.m_bCutTroughExtend, earthwork.m_bCutTrough);

    CTinSetDlg& terrain = dialog.m_dlgTinSet;
    Pass(way, sections.m_nTinEdgeFactor, terrain.m_nEdgeMultiple);
    Pass(way, sections.m_nTinEdgeAngle, terrain.m_nMinAngle);
    Pass(way, sections.m_dGridSpacing, terrain.m_dGridSpacing);
    Pass(way, sections.m_nGridFormula, terrain.m_nFormula);
    Pass(way, sections.m_dGridBeyondTin, terrain.m_dExtent);
    Pass(way, sections.m_nTinPointShow, terrain.m_nPointLabel);
}

void PassTunnel(Way way, CSuiDao& tunnel, CQxSetSdDlg& page)
{
    Pass(way, tunnel.m_nSplitMode, page.m_nSplitMode);
    Pass(way, tunnel.m_dSplitTolerance, page.m_dTolerance);
    Pass(way, tunnel.m_strSplitCode, page.m_strCode);
    Pass(way, tunnel.m_nPointOrdering, page.m_bClockwise);
    Pass(way, tunnel.m_dDrawingSpacing, page.m_dSpacing);
    Pass(way, tunnel.m_bShowPointNames, page.m_bPointNames);
    Pass(way, tunnel.m_bEliminateChainageDiff, page.m_bRemoveDifference);
    Pass(way, tunnel.m_nPagedAdjust, page.m_nVerticalAdjust);
    Pass(way, tunnel.m_nPageCount, page.m_nColumns);
    Pass(way, tunnel.m_nCrownHeightMode, page.m_nDatum);
    Pass(way, tunnel.m_nOverUnderSign, page.m_nSign);
    Pass(way, tunnel.m_nOverUnderUnit, page.m_nUnit);
    Pass(way, tunnel.m_nAreaMode, page.m_nAreaMethod);
    Pass(way, tunnel.m_dAreaInterval, page.m_dAreaGap);
    Pass(way, tunnel.m_bPartialAreas, page.m_bLocalArea);
    Pass(way, tunnel.m_bShowOverUnder, page.m_bShowExcavation);
}

void PassDrawings(Way way, CPmZdView& view, CQxSetDlg& dialog)
{
    for (int i = 0; i < CPmZdView::ProfileBandCount; ++i)
        Pass(way, view.m_nProfileBands[i], dialog.m_dlgZdm.m_bBands[i]);
    Pass(way, view.m_nProfileScalePrecision, dialog.m_dlgZdm.m_nRulerInterval);
    CQxSetPageDlg& sheets = dialog.m_dlgPage;
    Pass(way, view.m_nPaperType, sheets.m_nPaper);
    Pass(way, view.m_dPaperWidth, sheets.m_dWidth);
    Pass(way, view.m_dPaperHeight, sheets.m_dHeight);
    Pass(way, view.m_dPageMargin, sheets.m_dMargin);
    Pass(way, view.m_nFrameType, sheets.m_nFrameStyle);
    Pass(way, view.m_nTunnelFrameType, sheets.m_nTunnelFrame);
    Pass(way, view.m_strPlanTitle, sheets.m_strPlanTitle);
    Pass(way, view.m_strPlanNumber, sheets.m_strPlanNumber);
    Pass(way, view.m_strProfileTitle, sheets.m_strProfileTitle);
    Pass(way, view.m_strProfileNumber, sheets.m_strProfileNumber);
    Pass(way, view.m_strSectionTitle, sheets.m_strSectionTitle);
    Pass(way, view.m_strSectionNumber, sheets.m_strSectionNumber);
    Pass(way, view.m_strTunnelTitle, sheets.m_strTunnelTitle);
    Pass(way, view.m_strTunnelNumber, sheets.m_strTunnelNumber);
    Pass(way, view.m_bPrintNames, sheets.m_bPrintNames);
}

// The pages as the dialog opens, every group of settings in turn.
void FillPages(CPmZdView& view, CQxSetDlg& dialog)
{
    constexpr Way way = Way::ToPage;
    PassProject(way, view, dialog.m_dlgProject);
    PassStations(way, view, dialog.m_dlgBase);
    PassTablePage(way, view, g_pHdm, dialog.m_dlgXshQw);
    dialog.m_dlgPm.m_nPlanDataType = view.m_nPlanDataType;
    dialog.m_dlgPm.m_bMakeDefault = 0;
    PassPlanSteps(way, view, dialog.m_dlgPm);
    dialog.m_dlgBzhHdm.m_BzhHdm = view.m_BzhHdm;
    dialog.m_dlgBzhHdm.m_nRiroType = view.m_BzhHdm.m_nRiroType;
    dialog.m_dlgBzhHdm.m_nEdgeInput = view.m_BzhHdm.m_nWidthType;
    Pass(way, view.m_nSuperAxis, dialog.m_dlgJkChg.m_nAxis);
    Pass(way, view.m_dSuperAxisOffset, dialog.m_dlgJkChg.m_dAxisOffset);
    PassResultTables(way, view, dialog);
    if (g_pHdm)
        PassCrossSection(way, *g_pHdm, dialog);
    if (g_pSuiDao)
        PassTunnel(way, *g_pSuiDao, dialog.m_dlgSd);
    PassDrawings(way, view, dialog);
}

// The texts offered for a header or footer text of a table, the project's parties filled in: the
// ones an opened project offers, with the rail section's line after the road's.
CStringArray ProjectHeaderTexts(const CPmZdView& view)
{
    CStringArray texts;
    BuildHeaderTextPresets(view, texts);
    texts.InsertAt(2, CString("　　　铁路　　　段"));
    return texts;
}

// Takes the confirmed pages into the models, in the order in which one setting may depend on
// another stored before it.
void StorePages(CPmZdView& view, CQxSetDlg& dialog)
{
    constexpr Way way = Way::ToModel;
    PassProject(way, view, dialog.m_dlgProject);
    view.ResetInPlaceCombo(ProjectHeaderTexts(view));
    PassStations(way, view, dialog.m_dlgBase);
    PassTablePage(way, view, g_pHdm, dialog.m_dlgXshQw);

    // The rows of the other method come from converting this one's; declined, the method stays.
    if (dialog.m_dlgPm.m_nPlanDataType != view.m_nPlanDataType && view.ConvertJdToElementData() &&
        g_pDataView)
        g_pDataView->ShowDataType("");
    if (dialog.m_dlgPm.m_bMakeDefault)
        if (CWinApp* app = AfxGetApp())
            app->SaveProfileChanges(CProfileChanges().Int("settings", "PMLX", view.m_nPlanDataType));
    PassPlanSteps(way, view, dialog.m_dlgPm);

    const bool wasTrack = view.IsTrackLine() != 0;
    view.m_BzhHdm.AssignFrom(dialog.m_dlgBzhHdm.m_BzhHdm);
    if (view.IsTrackLine())
        view.m_BzhHdm.m_nWidthType = 0;
    view.m_BzhHdm.CheckPlates();
    if (!wasTrack && view.IsTrackLine() && view.m_arrLkData.GetSize() > 0)
        AfxMessageBox(kRailWidthsMessage);

    Pass(way, view.m_nSuperAxis, dialog.m_dlgJkChg.m_nAxis);
    Pass(way, view.m_dSuperAxisOffset, dialog.m_dlgJkChg.m_dAxisOffset);
    if (view.m_nSuperAxis == kMedianAxis) {
        const CPmZdView::CBzhHdm& plates = view.m_BzhHdm;
        const bool leftSloped = plates.m_nLeftMedian >= 0 &&
                                plates.m_arrLeft[plates.m_nLeftMedian].m_dCrossfall != 0.0;
        const bool rightSloped = plates.m_nRightMedian >= 0 &&
                                 plates.m_arrRight[plates.m_nRightMedian].m_dCrossfall != 0.0;
        if (leftSloped || rightSloped)
            AfxMessageBox(kMedianCrossfallMessage);
    }

    const CQxSetXshQwDlg& table = dialog.m_dlgXshQw;
    view.SetFontHeight(table.m_nDisplayHeight, table.m_dPrintHeight);
    if (g_pJcView)
        g_pJcView->SetFontHeight(table.m_nDisplayHeight, table.m_dPrintHeight);

    PassResultTables(way, view, dialog);
    if (g_pHdm)
        PassCrossSection(way, *g_pHdm, dialog);
    if (g_pSuiDao) {
        PassTunnel(way, *g_pSuiDao, dialog.m_dlgSd);
        if (view.IsTrackLine())
            g_pSuiDao->m_nCrownHeightMode = kTrackCentreDatum;
    }
    PassDrawings(way, view, dialog);

    if (view.m_BzhHdm.m_nWidthType == 1)
        view.BindEdgeLinesToPlates();
    SetDocumentModified();
}

// The page that suits what the navigation panel shows.
int FirstPageNumber()
{
    if (!g_pLeftView)
        return PageBase;
    if (g_pLeftView->GetMode() == CLeftView::ModeCrossSection) {
        const bool terrainPointsOnly = g_pHdm && g_pHdm->m_arDmx.IsEmpty() &&
                                       (!g_pHdm->m_arTinPt[0].IsEmpty() ||
                                        !g_pHdm->m_arTinPt[1].IsEmpty());
        return terrainPointsOnly ? PageTerrain : PageCapping;
    }
    if (g_pLeftView->GetMode() == CLeftView::ModeTunnel)
        return PageTunnel;
    const CTree* tree = g_pLeftView->GetTree(CLeftView::ModeWholeLine);
    const HTREEITEM node = tree ? tree->GetSelectedItem() : nullptr;
    if (!node)
        return PageBase;
    const CLeftView::CWholeLineNodes& nodes = g_pLeftView->m_wholeLineNodes;
    const CString text = tree->GetItemText(node);
    if (node == nodes.hPlan)
        return PagePlan;
    if (node == nodes.hWidths || node == nodes.hCrossfalls)
        return PageSuperelevation;
    if (text.Find("转角表") >= 0 || text.Find("线元") >= 0)
        return PageCurveTables;
    if (text.Find("路基设计") >= 0)
        return PageSubgrade;
    if (node == nodes.hProfile || text.Find("纵断面高程") >= 0)
        return PageProfile;
    if (text.Find("逐桩坐标") >= 0)
        return PageCoordinates;
    return PageBase;
}

// The code of a tree's selected node, 0 for none.
DWORD_PTR SelectedCode(int mode)
{
    const CTree* tree = g_pLeftView->GetTree(mode);
    const HTREEITEM node = tree ? tree->GetSelectedItem() : nullptr;
    return node ? tree->GetItemData(node) : 0;
}

// Selects the node of a code again in its rebuilt tree, or the fallback where there was none or
// it was the tree's own settings node, whose action opens these settings.
void SelectAgain(int mode, DWORD_PTR code, HTREEITEM fallback)
{
    constexpr DWORD_PTR kSettingsNode = 1;
    CTree* tree = g_pLeftView->GetTree(mode);
    if (!tree)
        return;
    const HTREEITEM node =
        code == 0 || code == kSettingsNode ? nullptr : tree->FindNodeByCode(code);
    tree->SelectItem(node ? node : fallback);
}

// The trees are built again for what the settings changed, and their nodes run again, which
// shows their data, tables and drawings from the settings now in force.
void RebuildNavigation(int firstPage)
{
    if (g_pLeftView) {
        const DWORD_PTR sectionCode = SelectedCode(CLeftView::ModeCrossSection);
        const DWORD_PTR tunnelCode = SelectedCode(CLeftView::ModeTunnel);
        g_pLeftView->BuildTrees(-1);
        if (CTree* wholeLine = g_pLeftView->GetTree(CLeftView::ModeWholeLine)) {
            wholeLine->SelectItem(nullptr);
            wholeLine->SelectItem(g_pLeftView->m_wholeLineNodes.hPlan);
        }
        const CLeftView::CCrossSectionNodes& sections = g_pLeftView->m_crossSectionNodes;
        SelectAgain(CLeftView::ModeCrossSection, sectionCode,
                    firstPage == PageTerrain ? sections.hTinPoints[0] : sections.hGroundLine);
        SelectAgain(CLeftView::ModeTunnel, tunnelCode, g_pLeftView->m_tunnelNodes.hDesignLibrary);
    }
    if (g_pJcView && g_pJcView->isVisible()) {
        if (g_pLeftView)
            g_pLeftView->SelectTreeNode(g_pLeftView->m_inspectionNodes.hLayered);
    } else if (g_pDataView && g_pDataView->isVisible()) {
        g_pDataView->OnCompute();
    }
}

} // namespace

void CPmZdView::OnSettings()
{
    if (IsTrackLine() && g_pSuiDao)
        g_pSuiDao->m_nCrownHeightMode = kTrackCentreDatum;
    CQxSetDlg dialog;
    FillPages(*this, dialog);
    dialog.m_nFirstPage = FirstPageNumber();
    if (dialog.DoModal() == IDOK && AskToUnlock(kUnlockToApplyQuestion)) {
        ClearResults();
        if (g_pSuiDao)
            g_pSuiDao->Reset();
        StorePages(*this, dialog);
    }
    RebuildNavigation(dialog.m_nFirstPage);
}

BOOL CPmZdView::OnCommand(UINT id)
{
    if (id != IDC_PROJECT)
        return CTableView::OnCommand(id);
    OnSettings();
    return TRUE;
}

void CPmZdView::OnInitialUpdate()
{
    CTableView::OnInitialUpdate();
    for (const UINT id : {IDC_COMPUTE, IDC_CUSTOM_TABLE})
        GetButton(id)->hide();
    LayoutButtons();
}

void CPmZdView::LayoutButtons()
{
    // The graphics buttons come last: showing or hiding them leaves no gap.
    PlaceButtonsInRow({IDC_PROJECT, IDC_TABLE_SETTINGS, IDC_EXPORT_TEXT, IDC_EXPORT_WORD,
                       IDC_EXPORT_EXCEL, IDC_EXPORT_CAD, IDC_TOTAL_STATION, IDC_GRAPHICS,
                       IDC_SECTION_GRAPHICS},
                      9, g_nRowHeight, g_nTextHeight);
}

void CPmZdView::resizeEvent(QResizeEvent* event)
{
    CTableView::resizeEvent(event);
    LayoutButtons();
}

void CPmZdView::OnTableSettings()
{
    CTableSetDlg dialog;
    FillTableSetDlg(dialog);
    // This view's print fitting and margins are set on the project settings' table page.
    QWidget* const printPage[] = {dialog.m_chkFitHeight,   dialog.m_chkFitWidth,
                                  dialog.m_editMarginTop,  dialog.m_editMarginBottom,
                                  dialog.m_editMarginLeft, dialog.m_editMarginRight};
    for (QWidget* control : printPage)
        control->setEnabled(false);
    if (dialog.DoModal() != IDOK)
        return;
    StoreTableSetDlg(dialog, FALSE);
    SetDocumentModified();
    ShowCalcTable(m_strCurrentTable, m_nCurrentRow);
}
