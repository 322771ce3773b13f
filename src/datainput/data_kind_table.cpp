/*
 * Finds, for the text key of a data kind, the constant row that says how the input view shows it:
 * one or two layouts, an argument, a mode and help texts. FindDataKind walks the rows from the top
 * and returns the first that matches, comparing either the whole key or, for numbered kinds, only
 * its beginning. NumberOf then reads the number out of the same key, and the layout's function
 * takes the view together with an argument and a number. Everything is constant data without
 * shared state, so calls need no particular order.
 */
#include "datainput/data_kind_table.h"

#include "datainput/data_view.h"

#include <cctype>
#include <climits>
#include <cstring>

namespace {

// Every layout the table names, with the optional buttons it turns on.
constexpr CDataKindLayout kShowChainBreaks{"ShowChainBreaks", [](CDataView& view, int, int) { view.ShowChainBreaks(); }, 0, nullptr};
// PMZD_PM lists this layout first and the element table second, and its two help texts stand in
// the same order, so the two lists have to be changed together. ComputePlan writes hints into
// whichever of the two grids is shown.
constexpr CDataKindLayout kShowPiTable{"ShowPiTable", [](CDataView& view, int, int) { view.ShowPiTable(); }, CDataKindLayout::CadImport, "转线元"};
// The counterpart of the layout above: each carries a conversion caption naming the other form, so
// a change to one caption usually concerns both.
constexpr CDataKindLayout kShowElementTable{"ShowElementTable", [](CDataView& view, int, int) { view.ShowElementTable(); }, CDataKindLayout::CadImport, "转交点"};
// The two integers stay unnamed because the layout needs neither, but they must be declared: all
// layouts share one function type. A 0 and a null pointer mean no optional button and no caption.
constexpr CDataKindLayout kShowProfileGround{"ShowProfileGround", [](CDataView& view, int, int) { view.ShowProfileGround(); }, 0, nullptr};
constexpr CDataKindLayout kShowProfileDesign{"ShowProfileDesign", [](CDataView& view, int, int) { view.ShowProfileDesign(); }, 0, nullptr};
// PMZD_LK has one layout but two help texts, H5b before H5a, with the variant TrackLine. The
// variant therefore concerns the help here and not the grid.
constexpr CDataKindLayout kShowWidthTable{"ShowWidthTable", [](CDataView& view, int, int) { view.ShowWidthTable(); }, CDataKindLayout::CadImport, nullptr};
// Built like the width table's kind: a single layout with two help texts, H6b before H6a, under
// the variant TrackLine.
constexpr CDataKindLayout kShowCrossfall{"ShowCrossfall", [](CDataView& view, int, int) { view.ShowCrossfall(); }, 0, nullptr};
// One layout for both sides. PMZD_DLBXL gives the argument 1 and PMZD_DLBXR none; n is what
// follows the ten characters of the key, so PMZD_DLBXL3 shows number 3 of the left side.
constexpr CDataKindLayout kShowEdgeLines{"ShowEdgeLines", [](CDataView& view, int leftSide, int n) { view.ShowEdgeLines(leftSide, n); }, CDataKindLayout::CadImport, nullptr};
constexpr CDataKindLayout kShowBridgesTunnels{"ShowBridgesTunnels", [](CDataView& view, int, int) { view.ShowBridgesTunnels(); }, 0, nullptr};
// The key PMZD_JCHK is also the beginning of PMZD_JCHKFY. Both are compared whole, so neither row
// takes the other's key.
constexpr CDataKindLayout kShowIntersections{"ShowIntersections", [](CDataView& view, int, int) { view.ShowIntersections(); }, 0, nullptr};
constexpr CDataKindLayout kShowExtraStations{"ShowExtraStations", [](CDataView& view, int, int) { view.ShowExtraStations(); }, 0, nullptr};
// ComputeControlPoints writes the computed stations as hints into column 6, row for row, so moving
// that column means changing the compute routine as well.
constexpr CDataKindLayout kShowControlPoints{"ShowControlPoints", [](CDataView& view, int, int) { view.ShowControlPoints(); }, CDataKindLayout::TotalStation, nullptr};
constexpr CDataKindLayout kShowStationQuery{"ShowStationQuery", [](CDataView& view, int, int) { view.ShowStationQuery(); }, 0, nullptr};
// The buttons are bits joined with |, so a test for one of them has to mask it out rather than
// compare the whole value.
constexpr CDataKindLayout kShowCoordinateQuery{"ShowCoordinateQuery", [](CDataView& view, int, int) { view.ShowCoordinateQuery(); }, CDataKindLayout::CadImport | CDataKindLayout::TotalStation, nullptr};
// Its compute carries a notBuilt text: the grid can be filled and stored, and the pane then says
// that the query is not implemented.
constexpr CDataKindLayout kShowPlateQuery{"ShowPlateQuery", [](CDataView& view, int, int) { view.ShowPlateQuery(); }, 0, nullptr};
// PMZD_ZHXQJ1 and PMZD_ZHXQJ2 differ in their last character but carry no number: each is an exact
// key with a layout of its own, this one and the next.
constexpr CDataKindLayout kShowLineIntersections{"ShowLineIntersections", [](CDataView& view, int, int) { view.ShowLineIntersections(); }, 0, nullptr};
constexpr CDataKindLayout kShowLineIntersectionStakeout{"ShowLineIntersectionStakeout", [](CDataView& view, int, int) { view.ShowLineIntersectionStakeout(); }, 0, nullptr};
// The compute of PMZD_JZBFY passes the current row on, unlike the query kinds above, which are
// computed by key alone.
constexpr CDataKindLayout kShowPolarStakeout{"ShowPolarStakeout", [](CDataView& view, int, int) { view.ShowPolarStakeout(); }, 0, nullptr};
constexpr CDataKindLayout kShowQuadStructureStakeout{"ShowQuadStructureStakeout", [](CDataView& view, int, int) { view.ShowQuadStructureStakeout(); }, 0, nullptr};
// The first of three culvert kinds. Only this one has a compute that makes a table; the two that
// follow just keep their rows.
constexpr CDataKindLayout kShowCulvertBodies{"ShowCulvertBodies", [](CDataView& view, int, int) { view.ShowCulvertBodies(); }, 0, nullptr};
// Computing this kind or the cone slopes stores the rows and puts a text into the drawing views,
// since there is nothing to draw.
constexpr CDataKindLayout kShowCulvertWingWalls{"ShowCulvertWingWalls", [](CDataView& view, int, int) { view.ShowCulvertWingWalls(); }, 0, nullptr};
constexpr CDataKindLayout kShowCulvertConeSlopes{"ShowCulvertConeSlopes", [](CDataView& view, int, int) { view.ShowCulvertConeSlopes(); }, 0, nullptr};
// Single, grouped and range stakes are three exact keys that start alike, PMZD_DZHFY_D, _FZ and
// _LX. All three set helpFirst, and each has a second notBuilt text for rail tracks.
constexpr CDataKindLayout kShowSideStakesSingle{"ShowSideStakesSingle", [](CDataView& view, int, int) { view.ShowSideStakesSingle(); }, 0, nullptr};
constexpr CDataKindLayout kShowSideStakesGrouped{"ShowSideStakesGrouped", [](CDataView& view, int, int) { view.ShowSideStakesGrouped(); }, 0, nullptr};
// Shares mode 1 and the help text H12 with the grouped layout, so a change to that text shows in
// both kinds.
constexpr CDataKindLayout kShowSideStakesRange{"ShowSideStakesRange", [](CDataView& view, int, int) { view.ShowSideStakesRange(); }, 0, nullptr};
constexpr CDataKindLayout kShowStructureCoordinates{"ShowStructureCoordinates", [](CDataView& view, int, int) { view.ShowStructureCoordinates(); }, 0, nullptr};
// One of the kinds with helpFirst set. The key PMZD_DDFY is separate from HDM_DDFY, which has its
// own layout further down.
constexpr CDataKindLayout kShowPointStakeout{"ShowPointStakeout", [](CDataView& view, int, int) { view.ShowPointStakeout(); }, CDataKindLayout::CadImport | CDataKindLayout::TotalStation, nullptr};
constexpr CDataKindLayout kShowTrackPileAdjust{"ShowTrackPileAdjust", [](CDataView& view, int, int) { view.ShowTrackPileAdjust(); }, CDataKindLayout::TotalStation, nullptr};
// The compute hands the grid row straight to DrawPierTemplate, so the row order of this grid
// decides which template is drawn.
constexpr CDataKindLayout kShowPierTemplates{"ShowPierTemplates", [](CDataView& view, int, int) { view.ShowPierTemplates(); }, CDataKindLayout::CadImport, nullptr};
constexpr CDataKindLayout kShowVarSectionTemplates{"ShowVarSectionTemplates", [](CDataView& view, int, int) { view.ShowVarSectionTemplates(); }, 0, nullptr};
// The flag is fixed to false here, so the row's argument has no influence on this layout.
constexpr CDataKindLayout kShowVarSectionStakeout{"ShowVarSectionStakeout", [](CDataView& view, int, int) { view.ShowVarSectionStakeout(false); }, 0, nullptr};
// n is read behind the eleven characters of PMZD_BRIDGE, one more than for the edge lines; the row
// therefore uses After11. The key without digits gives 0.
constexpr CDataKindLayout kShowBridgeData{"ShowBridgeData", [](CDataView& view, int, int n) { view.ShowBridgeData(n); }, CDataKindLayout::CadImport, nullptr};
// Belongs to PMZD_JCHKFY, whose compute passes the current row; the intersections themselves are
// typed under PMZD_JCHK.
constexpr CDataKindLayout kShowIntersectionStakeout{"ShowIntersectionStakeout", [](CDataView& view, int, int) { view.ShowIntersectionStakeout(); }, CDataKindLayout::TotalStation, nullptr};
constexpr CDataKindLayout kShowConeSlopeStakeout{"ShowConeSlopeStakeout", [](CDataView& view, int, int) { view.ShowConeSlopeStakeout(); }, 0, nullptr};
constexpr CDataKindLayout kShowConeSlopeExcavationCheck{"ShowConeSlopeExcavationCheck", [](CDataView& view, int, int) { view.ShowConeSlopeExcavationCheck(); }, 0, nullptr};
// The argument chooses the terrain model: TIN_PT_1 leaves it out and TIN_PT_2 gives 1. The compute
// rows use the same indexes, 0 and 1, for drawing the points.
constexpr CDataKindLayout kShowDtmPoints{"ShowDtmPoints", [](CDataView& view, int model, int) { view.ShowDtmPoints(model); }, CDataKindLayout::CadImport | CDataKindLayout::TotalStation, nullptr};
// Takes the model the same way as the points layout, so the query of TIN_CHX_2 has to keep the
// argument 1 that TIN_PT_2 uses.
constexpr CDataKindLayout kShowDtmPointQuery{"ShowDtmPointQuery", [](CDataView& view, int model, int) { view.ShowDtmPointQuery(model); }, CDataKindLayout::TotalStation, nullptr};
// Concerns both models at once and so takes no model argument.
constexpr CDataKindLayout kShowDtmTwoModelQuery{"ShowDtmTwoModelQuery", [](CDataView& view, int, int) { view.ShowDtmTwoModelQuery(); }, CDataKindLayout::TotalStation, nullptr};
// After a change of this boundary the compute updates the terrain model and draws both models
// again, not only one.
constexpr CDataKindLayout kShowEarthworkBoundary{"ShowEarthworkBoundary", [](CDataView& view, int, int) { view.ShowEarthworkBoundary(); }, CDataKindLayout::CadImport | CDataKindLayout::TotalStation, nullptr};
// One row is one section here: the compute of HDM_DMX passes the grid row directly as the section
// to draw.
constexpr CDataKindLayout kShowGroundLines{"ShowGroundLines", [](CDataView& view, int, int) { view.ShowGroundLines(); }, CDataKindLayout::CadImport, "转格式"};
// Several rows make up a section, and only the first of them carries the section number in column
// 0. SectionAboveRow depends on that column and on numbers that start at 1.
constexpr CDataKindLayout kShowGroundLinePoints{"ShowGroundLinePoints", [](CDataView& view, int, int) { view.ShowGroundLinePoints(); }, 0, nullptr};
constexpr CDataKindLayout kShowQuantityDeductions{"ShowQuantityDeductions", [](CDataView& view, int, int) { view.ShowQuantityDeductions(); }, 0, nullptr};
// The compute looks the grid row up in m_arEditSjx to find its section, so rows and entries must
// keep the same order. A row without a section leads to a message instead of a drawing.
constexpr CDataKindLayout kShowSectionDesignLines{"ShowSectionDesignLines", [](CDataView& view, int, int) { view.ShowSectionDesignLines(); }, CDataKindLayout::CadImport, nullptr};
// HDM_XGHDM has no compute row, so computing it only stores the grid. The same holds for the kinds
// of the layouts that follow, down to the soil and rock ratios.
constexpr CDataKindLayout kShowSectionEdits{"ShowSectionEdits", [](CDataView& view, int, int) { view.ShowSectionEdits(); }, 0, nullptr};
constexpr CDataKindLayout kShowLandTakeWidening{"ShowLandTakeWidening", [](CDataView& view, int, int) { view.ShowLandTakeWidening(); }, 0, nullptr};
// The key HDM_LC is also the beginning of HDM_LCHT. Comparing whole keys keeps the two apart; as a
// prefix row it would take both.
constexpr CDataKindLayout kShowTroughDepth{"ShowTroughDepth", [](CDataView& view, int, int) { view.ShowTroughDepth(); }, 0, nullptr};
// Left and right have separate layouts here, with no side argument, so a change to one side has to
// be repeated in the other.
constexpr CDataKindLayout kShowLeftOverfillWidths{"ShowLeftOverfillWidths", [](CDataView& view, int, int) { view.ShowLeftOverfillWidths(); }, 0, nullptr};
constexpr CDataKindLayout kShowRightOverfillWidths{"ShowRightOverfillWidths", [](CDataView& view, int, int) { view.ShowRightOverfillWidths(); }, 0, nullptr};
// HDM_LPSGLP begins with HDM_LPSG, a template kind with another layout. Both rows compare the
// whole key, so their order does not matter.
constexpr CDataKindLayout kShowLeftDitchLevels{"ShowLeftDitchLevels", [](CDataView& view, int, int) { view.ShowLeftDitchLevels(); }, 0, nullptr};
constexpr CDataKindLayout kShowRightDitchLevels{"ShowRightDitchLevels", [](CDataView& view, int, int) { view.ShowRightDitchLevels(); }, 0, nullptr};
constexpr CDataKindLayout kShowTopsoilStripping{"ShowTopsoilStripping", [](CDataView& view, int, int) { view.ShowTopsoilStripping(); }, 0, nullptr};
constexpr CDataKindLayout kShowSoilRockRatios{"ShowSoilRockRatios", [](CDataView& view, int, int) { view.ShowSoilRockRatios(); }, 0, nullptr};
// The compute of HDM_MBK draws the current row without a check before it, unlike the template
// kinds of the next layout.
constexpr CDataKindLayout kShowTemplateLibrary{"ShowTemplateLibrary", [](CDataView& view, int, int) { view.ShowTemplateLibrary(); }, 0, nullptr};
// Shared by the fourteen template kinds from HDM_LTBP to HDM_RJSG. Their rows give no argument, so
// the side and the type lie in the key alone, and the compute passes that key on for the same
// reason.
constexpr CDataKindLayout kShowSlopeDitchTemplates{"ShowSlopeDitchTemplates", [](CDataView& view, int, int) { view.ShowSlopeDitchTemplates(); }, 0, nullptr};
// The walls placed by HDM_LDQSET and HDM_RDQSET show heights taken from library walls, as hints
// for cells left empty.
constexpr CDataKindLayout kShowWallLibrary{"ShowWallLibrary", [](CDataView& view, int, int) { view.ShowWallLibrary(); }, 0, nullptr};
constexpr CDataKindLayout kShowFaceWallLibrary{"ShowFaceWallLibrary", [](CDataView& view, int, int) { view.ShowFaceWallLibrary(); }, 0, nullptr};
// Serves the left and the right wall kinds alike. ComputeWallPlacement writes library heights as
// hints into columns 5 to 8, so the layout of these columns is bound to that routine.
constexpr CDataKindLayout kShowWallSegments{"ShowWallSegments", [](CDataView& view, int, int) { view.ShowWallSegments(); }, 0, nullptr};
// The side is 1 for HDM_DQFY_L and left out for HDM_DQFY_R, matching the 1 and 0 that the compute
// rows pass for the same keys.
constexpr CDataKindLayout kShowWallStakeout{"ShowWallStakeout", [](CDataView& view, int side, int) { view.ShowWallStakeout(side); }, 0, nullptr};
// Shared by both sides without an argument. The compute only checks the placement, with 1 for the
// left kind and 0 for the right, and draws nothing of its own.
constexpr CDataKindLayout kShowFaceWallSegments{"ShowFaceWallSegments", [](CDataView& view, int, int) { view.ShowFaceWallSegments(); }, 0, nullptr};
// HDM_DZHFY_D and HDM_DZHFY_LX use one help text, H26, but differ in mode: 2 for this layout and 1
// for the range.
constexpr CDataKindLayout kShowSectionSideStakesSingle{"ShowSectionSideStakesSingle", [](CDataView& view, int, int) { view.ShowSectionSideStakesSingle(); }, 0, nullptr};
constexpr CDataKindLayout kShowSectionSideStakesRange{"ShowSectionSideStakesRange", [](CDataView& view, int, int) { view.ShowSectionSideStakesRange(); }, 0, nullptr};
// The key HDM_DZHFY is the beginning of the two side stake keys above, which stand before it in
// the table. They are exact rows, so none takes another's key.
constexpr CDataKindLayout kShowSectionStationStakeout{"ShowSectionStationStakeout", [](CDataView& view, int, int) { view.ShowSectionStationStakeout(); }, CDataKindLayout::TotalStation, nullptr};
constexpr CDataKindLayout kShowSectionPointStakeout{"ShowSectionPointStakeout", [](CDataView& view, int, int) { view.ShowSectionPointStakeout(); }, CDataKindLayout::TotalStation, nullptr};
constexpr CDataKindLayout kShowSectionExcavationCheck{"ShowSectionExcavationCheck", [](CDataView& view, int, int) { view.ShowSectionExcavationCheck(); }, 0, nullptr};
// The integer argument becomes a bool, so any value but 0 asks for the spot check. LJFC_QZHY
// leaves it out and LJFC_QZHY_JL gives 1; the compute of the _JL kind likewise runs with
// Supervisor true.
constexpr CDataKindLayout kShowLayerStationCheck{"ShowLayerStationCheck", [](CDataView& view, int spotCheck, int) { view.ShowLayerStationCheck(spotCheck != 0); }, 0, nullptr};
constexpr CDataKindLayout kShowLayerPlaneCheck{"ShowLayerPlaneCheck", [](CDataView& view, int spotCheck, int) { view.ShowLayerPlaneCheck(spotCheck != 0); }, 0, nullptr};
// One layout serves LJFC_SHZH and LJFC_SHZH_JL, so a column added for one kind appears in the
// other too, unless the flag is used to tell them apart.
constexpr CDataKindLayout kShowLayerLevelCheck{"ShowLayerLevelCheck", [](CDataView& view, int spotCheck, int) { view.ShowLayerLevelCheck(spotCheck != 0); }, 0, nullptr};
constexpr CDataKindLayout kShowLayerCrossfallCheck{"ShowLayerCrossfallCheck", [](CDataView& view, int spotCheck, int) { view.ShowLayerCrossfallCheck(spotCheck != 0); }, 0, nullptr};
constexpr CDataKindLayout kShowLayerWidthCheck{"ShowLayerWidthCheck", [](CDataView& view, int spotCheck, int) { view.ShowLayerWidthCheck(spotCheck != 0); }, 0, nullptr};
// The structure checks follow the layer checks: the same flag, the same pairs of keys, and mode 1
// throughout. There are three of them against five for the layers.
constexpr CDataKindLayout kShowStructureStationCheck{"ShowStructureStationCheck", [](CDataView& view, int spotCheck, int) { view.ShowStructureStationCheck(spotCheck != 0); }, 0, nullptr};
constexpr CDataKindLayout kShowStructurePlaneCheck{"ShowStructurePlaneCheck", [](CDataView& view, int spotCheck, int) { view.ShowStructurePlaneCheck(spotCheck != 0); }, 0, nullptr};
constexpr CDataKindLayout kShowStructureLevelCheck{"ShowStructureLevelCheck", [](CDataView& view, int spotCheck, int) { view.ShowStructureLevelCheck(spotCheck != 0); }, 0, nullptr};
// HDM_FQSHGX lists this layout and the next, chosen by the variant ConstructionLinePoints. Both
// get n from behind the ten characters of the key: HDM_FQSHGX12 is table 12.
constexpr CDataKindLayout kShowConstructionLineTable{"ShowConstructionLineTable", [](CDataView& view, int, int n) { view.ShowConstructionLineTable(n); }, CDataKindLayout::CadImport, "转格式"};
// In this form a section may take several rows, so the compute searches column 0 upwards for the
// section when the input mode is not 0.
constexpr CDataKindLayout kShowConstructionLinePoints{"ShowConstructionLinePoints", [](CDataView& view, int, int n) { view.ShowConstructionLinePoints(n); }, CDataKindLayout::CadImport, nullptr};
// The compute passes the grid row as the section to draw, together with -1 for the end.
constexpr CDataKindLayout kShowTunnelSectionLibrary{"ShowTunnelSectionLibrary", [](CDataView& view, int, int) { view.ShowTunnelSectionLibrary(); }, 0, nullptr};
// The centre line plan is drawn only after the offset table has passed its check, so rows that
// fail leave the drawing as it is.
constexpr CDataKindLayout kShowTunnelOffset{"ShowTunnelOffset", [](CDataView& view, int, int) { view.ShowTunnelOffset(); }, 0, nullptr};
// The compute of SD_UPDOWN only checks the table; it asks for no drawing itself.
constexpr CDataKindLayout kShowTunnelLift{"ShowTunnelLift", [](CDataView& view, int, int) { view.ShowTunnelLift(); }, 0, nullptr};
// The grid row indexes m_arShjDmSet in the compute, where the entry gives the first and the last
// section to draw.
constexpr CDataKindLayout kShowTunnelSectionAssignment{"ShowTunnelSectionAssignment", [](CDataView& view, int, int) { view.ShowTunnelSectionAssignment(); }, 0, nullptr};
// The stage is the last character of the key, one digit at most: SD_LXCLDM2 is stage 2. The
// compute writes stations as text into column 6, and the row is the only one with sortFirst set.
constexpr CDataKindLayout kShowTunnelMeasuredPoints{"ShowTunnelMeasuredPoints", [](CDataView& view, int, int stage) { view.ShowTunnelMeasuredPoints(stage); }, CDataKindLayout::CadImport | CDataKindLayout::TotalStation, nullptr};
// Reads its stage like the measured points, so the same final digit in both keys means the same
// stage.
constexpr CDataKindLayout kShowTunnelPointQuery{"ShowTunnelPointQuery", [](CDataView& view, int, int stage) { view.ShowTunnelPointQuery(stage); }, CDataKindLayout::TotalStation, nullptr};
// Also numbered by the last character, but with mode 1, where the point query has mode 2 and the
// measured points give none.
constexpr CDataKindLayout kShowTunnelBlastHoles{"ShowTunnelBlastHoles", [](CDataView& view, int, int stage) { view.ShowTunnelBlastHoles(stage); }, 0, nullptr};
constexpr CDataKindLayout kShowTunnelStructureStakeout{"ShowTunnelStructureStakeout", [](CDataView& view, int, int) { view.ShowTunnelStructureStakeout(); }, 0, nullptr};
// SD_ZHXZBCHX begins with SD_ZHX, the key of the offset table; both are compared whole.
constexpr CDataKindLayout kShowTunnelCoordinateQuery{"ShowTunnelCoordinateQuery", [](CDataView& view, int, int) { view.ShowTunnelCoordinateQuery(); }, 0, nullptr};
// Its compute and that of the circle fit SD_FIT open the same page with the current row, though
// each kind has its own grid.
constexpr CDataKindLayout kShowPortalSlope{"ShowPortalSlope", [](CDataView& view, int, int) { view.ShowPortalSlope(); }, CDataKindLayout::TotalStation, nullptr};
// Kept apart from the attitude table that follows: SD_DGZT_ZERO is checked through its markers,
// while SD_DGZT_KZH opens a page.
constexpr CDataKindLayout kShowShieldInitialAttitude{"ShowShieldInitialAttitude", [](CDataView& view, int, int) { view.ShowShieldInitialAttitude(); }, 0, nullptr};
constexpr CDataKindLayout kShowShieldAttitude{"ShowShieldAttitude", [](CDataView& view, int, int) { view.ShowShieldAttitude(); }, 0, nullptr};
constexpr CDataKindLayout kShowSegmentAttitude{"ShowSegmentAttitude", [](CDataView& view, int, int) { view.ShowSegmentAttitude(); }, 0, nullptr};
constexpr CDataKindLayout kShowTunnelEmbeddedParts{"ShowTunnelEmbeddedParts", [](CDataView& view, int, int) { view.ShowTunnelEmbeddedParts(); }, 0, nullptr};
constexpr CDataKindLayout kShowTunnelSideChambers{"ShowTunnelSideChambers", [](CDataView& view, int, int) { view.ShowTunnelSideChambers(); }, 0, nullptr};
constexpr CDataKindLayout kShowTunnelCircleFit{"ShowTunnelCircleFit", [](CDataView& view, int, int) { view.ShowTunnelCircleFit(); }, CDataKindLayout::TotalStation, nullptr};
// The grid row indexes both the sections and their analyses in the compute, so one row stands for
// one measured section.
constexpr CDataKindLayout kShowTunnelMeasuredSection{"ShowTunnelMeasuredSection", [](CDataView& view, int, int) { view.ShowTunnelMeasuredSection(); }, 0, nullptr};
constexpr CDataKindLayout kShowSectionBlastHoles{"ShowSectionBlastHoles", [](CDataView& view, int, int) { view.ShowSectionBlastHoles(); }, 0, nullptr};
// The first of the DLFY_ kinds. Their keys lose the prefix before they are handed to the
// calculation, so the rest of the key is what names the curve there and cannot be changed in this
// table alone.
constexpr CDataKindLayout kShowLocalLineStakeout{"ShowLocalLineStakeout", [](CDataView& view, int, int) { view.ShowLocalLineStakeout(); }, 0, nullptr};
constexpr CDataKindLayout kShowLocalArcStakeout{"ShowLocalArcStakeout", [](CDataView& view, int, int) { view.ShowLocalArcStakeout(); }, 0, nullptr};
constexpr CDataKindLayout kShowLocalClothoidStakeout{"ShowLocalClothoidStakeout", [](CDataView& view, int, int) { view.ShowLocalClothoidStakeout(); }, 0, nullptr};
constexpr CDataKindLayout kShowSimplePiCurve{"ShowSimplePiCurve", [](CDataView& view, int, int) { view.ShowSimplePiCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowSymmetricBasicCurve{"ShowSymmetricBasicCurve", [](CDataView& view, int, int) { view.ShowSymmetricBasicCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowCompositeCurve{"ShowCompositeCurve", [](CDataView& view, int, int) { view.ShowCompositeCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowTangentBaseCurve{"ShowTangentBaseCurve", [](CDataView& view, int, int) { view.ShowTangentBaseCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowVirtualPiCurve{"ShowVirtualPiCurve", [](CDataView& view, int, int) { view.ShowVirtualPiCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowConvexCurve{"ShowConvexCurve", [](CDataView& view, int, int) { view.ShowConvexCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowSOrCCurve{"ShowSOrCCurve", [](CDataView& view, int, int) { view.ShowSOrCCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowOuterBaseCompoundCurve{"ShowOuterBaseCompoundCurve", [](CDataView& view, int, int) { view.ShowOuterBaseCompoundCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowOvalCurve{"ShowOvalCurve", [](CDataView& view, int, int) { view.ShowOvalCurve(); }, 0, nullptr};
// Typed and computed like the plan curves around it: mode 1, no help text, and the key's remainder
// SHQX passed on with the row.
constexpr CDataKindLayout kShowLocalVerticalCurve{"ShowLocalVerticalCurve", [](CDataView& view, int, int) { view.ShowLocalVerticalCurve(); }, 0, nullptr};
constexpr CDataKindLayout kShowLocalConeSlopeStakeout{"ShowLocalConeSlopeStakeout", [](CDataView& view, int, int) { view.ShowLocalConeSlopeStakeout(); }, 0, nullptr};
// The one DLFY_ kind that does not go through the common calculation: its compute calls
// FitCircleCentre with the row. It is also the only one of them with the total station button.
constexpr CDataKindLayout kShowPlaneCircleFit{"ShowPlaneCircleFit", [](CDataView& view, int, int) { view.ShowPlaneCircleFit(); }, CDataKindLayout::TotalStation, nullptr};

// In the order of comparison: a prefix row takes every longer key that begins with its text.
const CDataKindRow kDataKinds[] = {
    {.key = "PMZD_DUANLIAN", .layout = {&kShowChainBreaks}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H1}},
    {.key = "PMZD_PM", .layout = {&kShowPiTable, &kShowElementTable}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H2a, DataKindHelp::H2b}, .variant = KindVariant::ElementMethod},
    {.key = "PMZD_ZDMDMX", .layout = {&kShowProfileGround}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H3}},
    {.key = "PMZD_ZDMSHJ", .layout = {&kShowProfileDesign}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H4}},
    {.key = "PMZD_LK", .layout = {&kShowWidthTable}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H5b, DataKindHelp::H5a}, .variant = KindVariant::TrackLine},
    {.key = "PMZD_HP", .layout = {&kShowCrossfall}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H6b, DataKindHelp::H6a}, .variant = KindVariant::TrackLine},
    {.key = "PMZD_DLBXL", .number = KindNumber::After10, .layout = {&kShowEdgeLines}, .argument = 1, .place = HelpPlace::Drawing, .help = {DataKindHelp::H7}},
    {.key = "PMZD_DLBXR", .number = KindNumber::After10, .layout = {&kShowEdgeLines}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H7}},
    {.key = "PMZD_QLSD", .layout = {&kShowBridgesTunnels}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H8}},
    {.key = "PMZD_JCHK", .layout = {&kShowIntersections}},
    {.key = "PMZD_JZH", .layout = {&kShowExtraStations}},
    {.key = "PMZD_KZD", .layout = {&kShowControlPoints}},
    {.key = "PMZD_ZHCHX", .layout = {&kShowStationQuery}, .place = HelpPlace::Table, .help = {DataKindHelp::H9}},
    {.key = "PMZD_ZBCHX", .layout = {&kShowCoordinateQuery}, .place = HelpPlace::Table, .help = {DataKindHelp::H10}},
    {.key = "PMZD_BKCHX", .layout = {&kShowPlateQuery}},
    {.key = "PMZD_ZHXQJ1", .layout = {&kShowLineIntersections}},
    {.key = "PMZD_ZHXQJ2", .layout = {&kShowLineIntersectionStakeout}},
    {.key = "PMZD_JZBFY", .layout = {&kShowPolarStakeout}, .mode = 1},
    {.key = "PMZD_SBXJGW", .layout = {&kShowQuadStructureStakeout}},
    {.key = "PMZD_QH_BODY", .layout = {&kShowCulvertBodies}},
    {.key = "PMZD_QH_BZQ", .layout = {&kShowCulvertWingWalls}},
    {.key = "PMZD_QH_ZHP", .layout = {&kShowCulvertConeSlopes}},
    {.key = "PMZD_DZHFY_D", .layout = {&kShowSideStakesSingle}, .place = HelpPlace::Table, .help = {DataKindHelp::H11}, .helpFirst = true},
    {.key = "PMZD_DZHFY_FZ", .layout = {&kShowSideStakesGrouped}, .mode = 1, .place = HelpPlace::Table, .help = {DataKindHelp::H12}, .helpFirst = true},
    {.key = "PMZD_DZHFY_LX", .layout = {&kShowSideStakesRange}, .mode = 1, .place = HelpPlace::Table, .help = {DataKindHelp::H12}, .helpFirst = true},
    {.key = "PMZD_JGWZB", .layout = {&kShowStructureCoordinates}},
    {.key = "PMZD_DDFY", .layout = {&kShowPointStakeout}, .mode = 2, .place = HelpPlace::Table, .help = {DataKindHelp::H13}, .helpFirst = true},
    {.key = "PMZD_GDJZHCHT", .layout = {&kShowTrackPileAdjust}},
    {.key = "PMZD_QLDTMB", .layout = {&kShowPierTemplates}, .mode = 2},
    {.key = "PMZD_BJMQLJG_MB", .layout = {&kShowVarSectionTemplates}, .mode = 2},
    {.key = "PMZD_BJMQLJG_FY", .layout = {&kShowVarSectionStakeout}, .mode = 1},
    {.key = "PMZD_BRIDGE", .number = KindNumber::After11, .layout = {&kShowBridgeData}},
    {.key = "PMZD_JCHKFY", .layout = {&kShowIntersectionStakeout}, .mode = 1},
    {.key = "PMZD_ZHPFY", .layout = {&kShowConeSlopeStakeout}, .mode = 2},
    {.key = "PMZD_ZHPCHQW", .layout = {&kShowConeSlopeExcavationCheck}, .mode = 1},
    {.key = "TIN_PT_1", .layout = {&kShowDtmPoints}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H14}},
    {.key = "TIN_CHX_1", .layout = {&kShowDtmPointQuery}},
    {.key = "TIN_PT_2", .layout = {&kShowDtmPoints}, .argument = 1, .place = HelpPlace::Drawing, .help = {DataKindHelp::H15}},
    {.key = "TIN_CHX_2", .layout = {&kShowDtmPointQuery}, .argument = 1},
    {.key = "TIN_CHX_TWO", .layout = {&kShowDtmTwoModelQuery}},
    {.key = "HDM_GRIDDEM_BOUNDARY", .layout = {&kShowEarthworkBoundary}, .mode = 2},
    {.key = "HDM_DMX", .layout = {&kShowGroundLines}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H16}},
    {.key = "HDM_DMX2", .layout = {&kShowGroundLinePoints}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H17}},
    {.key = "HDM_FLKCHQJ", .layout = {&kShowQuantityDeductions}, .mode = 2},
    {.key = "HDM_SJX", .layout = {&kShowSectionDesignLines}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H18}},
    {.key = "HDM_XGHDM", .layout = {&kShowSectionEdits}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H19}},
    {.key = "HDM_ZHDJK", .layout = {&kShowLandTakeWidening}, .mode = 2},
    {.key = "HDM_LC", .layout = {&kShowTroughDepth}, .mode = 2},
    {.key = "HDM_LCHT", .layout = {&kShowLeftOverfillWidths}, .mode = 2},
    {.key = "HDM_RCHT", .layout = {&kShowRightOverfillWidths}, .mode = 2},
    {.key = "HDM_LPSGLP", .layout = {&kShowLeftDitchLevels}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H20}},
    {.key = "HDM_RPSGLP", .layout = {&kShowRightDitchLevels}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H20}},
    {.key = "HDM_QCHBT", .layout = {&kShowTopsoilStripping}, .mode = 2},
    {.key = "HDM_TSHFLBL", .layout = {&kShowSoilRockRatios}, .mode = 2},
    {.key = "HDM_MBK", .layout = {&kShowTemplateLibrary}, .mode = 2},
    {.key = "HDM_LTBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RTBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LWBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RWBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LGWTBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RGWTBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LGWWBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RGWWBP", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LBG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RBG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LPSG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RPSG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_LJSG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_RJSG", .layout = {&kShowSlopeDitchTemplates}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H21}},
    {.key = "HDM_DQK", .layout = {&kShowWallLibrary}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H22}},
    {.key = "HDM_HMQK", .layout = {&kShowFaceWallLibrary}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H23}},
    {.key = "HDM_LDQSET", .layout = {&kShowWallSegments}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H24}},
    {.key = "HDM_RDQSET", .layout = {&kShowWallSegments}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H24}},
    {.key = "HDM_DQFY_L", .layout = {&kShowWallStakeout}, .argument = 1, .mode = 2},
    {.key = "HDM_DQFY_R", .layout = {&kShowWallStakeout}, .mode = 2},
    {.key = "HDM_LHMQSET", .layout = {&kShowFaceWallSegments}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H25}},
    {.key = "HDM_RHMQSET", .layout = {&kShowFaceWallSegments}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H25}},
    {.key = "HDM_DZHFY_D", .layout = {&kShowSectionSideStakesSingle}, .mode = 2, .place = HelpPlace::Table, .help = {DataKindHelp::H26}},
    {.key = "HDM_DZHFY_LX", .layout = {&kShowSectionSideStakesRange}, .mode = 1, .place = HelpPlace::Table, .help = {DataKindHelp::H26}},
    {.key = "HDM_DZHFY", .layout = {&kShowSectionStationStakeout}, .mode = 2, .place = HelpPlace::Table, .help = {DataKindHelp::H27}},
    {.key = "HDM_DDFY", .layout = {&kShowSectionPointStakeout}, .mode = 2, .place = HelpPlace::Table, .help = {DataKindHelp::H28}},
    {.key = "HDM_CHQWJC", .layout = {&kShowSectionExcavationCheck}, .mode = 2, .place = HelpPlace::Drawing, .help = {DataKindHelp::H29}},
    {.key = "LJFC_QZHY", .layout = {&kShowLayerStationCheck}, .mode = 1},
    {.key = "LJFC_PM", .layout = {&kShowLayerPlaneCheck}, .mode = 1},
    {.key = "LJFC_SHZH", .layout = {&kShowLayerLevelCheck}, .mode = 1},
    {.key = "LJFC_HP", .layout = {&kShowLayerCrossfallCheck}, .mode = 1},
    {.key = "LJFC_KD", .layout = {&kShowLayerWidthCheck}, .mode = 1},
    {.key = "LJFC_QZHY_JL", .layout = {&kShowLayerStationCheck}, .argument = 1, .mode = 1},
    {.key = "LJFC_PM_JL", .layout = {&kShowLayerPlaneCheck}, .argument = 1, .mode = 1},
    {.key = "LJFC_SHZH_JL", .layout = {&kShowLayerLevelCheck}, .argument = 1, .mode = 1},
    {.key = "LJFC_HP_JL", .layout = {&kShowLayerCrossfallCheck}, .argument = 1, .mode = 1},
    {.key = "LJFC_KD_JL", .layout = {&kShowLayerWidthCheck}, .argument = 1, .mode = 1},
    {.key = "JGWJC_QZHY", .layout = {&kShowStructureStationCheck}, .mode = 1},
    {.key = "JGWJC_PM", .layout = {&kShowStructurePlaneCheck}, .mode = 1},
    {.key = "JGWJC_SHZH", .layout = {&kShowStructureLevelCheck}, .mode = 1},
    {.key = "JGWJC_QZHY_JL", .layout = {&kShowStructureStationCheck}, .argument = 1, .mode = 1},
    {.key = "JGWJC_PM_JL", .layout = {&kShowStructurePlaneCheck}, .argument = 1, .mode = 1},
    {.key = "JGWJC_SHZH_JL", .layout = {&kShowStructureLevelCheck}, .argument = 1, .mode = 1},
    {.key = "HDM_FQSHGX", .number = KindNumber::After10, .layout = {&kShowConstructionLineTable, &kShowConstructionLinePoints}, .mode = 2, .variant = KindVariant::ConstructionLinePoints},
    {.key = "SD_SHJDMK", .layout = {&kShowTunnelSectionLibrary}, .mode = 1},
    {.key = "SD_ZHX", .layout = {&kShowTunnelOffset}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H30}},
    {.key = "SD_UPDOWN", .layout = {&kShowTunnelLift}, .place = HelpPlace::Drawing, .help = {DataKindHelp::H31}},
    {.key = "SD_SHJDMSET", .layout = {&kShowTunnelSectionAssignment}, .mode = 2},
    {.key = "SD_LXCLDM", .number = KindNumber::LastCharacter, .layout = {&kShowTunnelMeasuredPoints}, .sortFirst = true},
    {.key = "SD_LXDDCHX", .number = KindNumber::LastCharacter, .layout = {&kShowTunnelPointQuery}, .mode = 2},
    {.key = "SD_LXDMPYZB", .number = KindNumber::LastCharacter, .layout = {&kShowTunnelBlastHoles}, .mode = 1},
    {.key = "SD_LXJGWFY", .layout = {&kShowTunnelStructureStakeout}, .mode = 1},
    {.key = "SD_ZHXZBCHX", .layout = {&kShowTunnelCoordinateQuery}},
    {.key = "SD_YP", .layout = {&kShowPortalSlope}, .mode = 1},
    {.key = "SD_DGZT_ZERO", .layout = {&kShowShieldInitialAttitude}, .mode = 2},
    {.key = "SD_DGZT_KZH", .layout = {&kShowShieldAttitude}, .mode = 1},
    {.key = "SD_GPZT_KZH", .layout = {&kShowSegmentAttitude}},
    {.key = "SD_ALERT", .layout = {&kShowTunnelEmbeddedParts}},
    {.key = "SD_FSDSH", .layout = {&kShowTunnelSideChambers}, .mode = 1},
    {.key = "SD_FIT", .layout = {&kShowTunnelCircleFit}, .mode = 1},
    {.key = "SD_DCLDM", .layout = {&kShowTunnelMeasuredSection}, .mode = 1},
    {.key = "SD_DDMPYZB", .layout = {&kShowSectionBlastHoles}, .mode = 1},
    {.key = "DLFY_ZHXFY", .layout = {&kShowLocalLineStakeout}, .mode = 1},
    {.key = "DLFY_YQXFY", .layout = {&kShowLocalArcStakeout}, .mode = 1},
    {.key = "DLFY_HXXFY", .layout = {&kShowLocalClothoidStakeout}, .mode = 1},
    {.key = "DLFY_YQX", .layout = {&kShowSimplePiCurve}, .mode = 1},
    {.key = "DLFY_DCHJBX", .layout = {&kShowSymmetricBasicCurve}, .mode = 1},
    {.key = "DLFY_ZHQX", .layout = {&kShowCompositeCurve}, .mode = 1},
    {.key = "DLFY_QJXQX", .layout = {&kShowTangentBaseCurve}, .mode = 1},
    {.key = "DLFY_XJDQX", .layout = {&kShowVirtualPiCurve}, .mode = 1},
    {.key = "DLFY_TXQX", .layout = {&kShowConvexCurve}, .mode = 1},
    {.key = "DLFY_SXQX", .layout = {&kShowSOrCCurve}, .mode = 1},
    {.key = "DLFY_YWFQX", .layout = {&kShowOuterBaseCompoundCurve}, .mode = 1},
    {.key = "DLFY_YWLXX", .layout = {&kShowOvalCurve}, .mode = 1},
    {.key = "DLFY_SHQX", .layout = {&kShowLocalVerticalCurve}, .mode = 1},
    {.key = "DLFY_ZHPFY", .layout = {&kShowLocalConeSlopeStakeout}, .mode = 1},
    {.key = "DLFY_YXNH", .layout = {&kShowPlaneCircleFit}, .mode = 1},
};

// The leading decimal integer of a text, after blanks and an optional sign; 0 when there is none.
// A number too large for an int names nothing that exists and is held at the int's limit.
int LeadingInteger(const char* text)
{
    // Example: two blanks and "-12ab" give -12; "M" and an empty text give 0. Reading stops at the
    // first character that is not a digit.
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    // The step past the sign happens only when there is one; the postfix ++ still compares the
    // sign itself.
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    // The cast is needed because isdigit is undefined for negative values, which a plain char of a
    // non-ASCII text can have. Once the value passes INT_MAX further digits are skipped, so it
    // stays below about 2.2e10 and cannot overflow a long long.
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        if (value <= INT_MAX)
            value = value * 10 + (*text - '0');
    // "99999999999" stops growing at 9999999999 and is held at 2147483647. With a minus sign the
    // result is -2147483647, so the negation always fits an int.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

} // namespace

// Whether a key is compared whole or by its beginning follows from the number setting, not from a
// flag of its own. Giving a row a number therefore also makes it match longer keys.
bool CDataKindRow::Matches(const CString& text) const
{
    if (number == KindNumber::None)
        return text == key;
    // The key without any number matches as well: PMZD_DLBXL is taken by its own row, and NumberOf
    // then gives 0.
    return std::strncmp(text.GetString(), key, std::strlen(key)) == 0;
}

// Meant for a text that this row matches: the text is not compared again, so another kind's key
// would give a number without meaning.
int CDataKindRow::NumberOf(const CString& text) const
{
    switch (number) {
    case KindNumber::None:
        return 0;
    case KindNumber::After10:
        // The offset 10 is the length of PMZD_DLBXL, PMZD_DLBXR and HDM_FQSHGX; a key of another
        // length needs its own setting. The length test keeps the pointer inside the text:
        // PMZD_DLBXL3 gives 3, the bare key 0.
        return text.GetLength() > 10 ? LeadingInteger(text.GetString() + 10) : 0;
    case KindNumber::After11:
        // The same reading for the eleven characters of PMZD_BRIDGE; with the offset 10 it would
        // start at the final E and give 0.
        return text.GetLength() > 11 ? LeadingInteger(text.GetString() + 11) : 0;
    case KindNumber::LastCharacter: {
        // Builds a one-character text for LeadingInteger. An empty key gives an empty text and so
        // 0, a final letter also gives 0, and of SD_LXCLDM12 only the 2 counts.
        const char last[2] = {text.IsEmpty() ? '\0' : text[text.GetLength() - 1], '\0'};
        return LeadingInteger(last);
    }
    }
    // Reached only for a value outside the four settings, since each case above returns.
    return 0;
}

// The result points into the constant table, so it stays valid for the whole run and is not to be
// freed. An empty or unknown key gives null, which callers have to test; OnCompute then uses 0 as
// the number.
const CDataKindRow* FindDataKind(const CString& key)
{
    // Rows that match a prefix and exact rows are tried in one pass, so a new key that begins with
    // a numbered kind's text belongs above that kind.
    for (const CDataKindRow& row : kDataKinds)
        if (row.Matches(key))
            return &row;
    return nullptr;
}

// Taken from the array itself, so adding a row needs no change here.
int DataKindCount()
{
    return static_cast<int>(std::size(kDataKinds));
}

// For walking the table together with DataKindCount: the index must lie between 0 and the count
// less one, as it is not tested here.
const CDataKindRow& DataKindAt(int index)
{
    return kDataKinds[index];
}
