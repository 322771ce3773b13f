#include "crosssection/hdm.h"

#include "model/pending_entry_points.h"

void CHdm::DrawTin(int model, int a, int b)
{
    pending_entry_points::Called("CHdm::DrawTin", {model, a, b});
}

void CHdm::DrawTinArea(int model)
{
    pending_entry_points::Called("CHdm::DrawTinArea", {model});
}

void CHdm::GenerateGroundLinesFromTin(int model)
{
    pending_entry_points::Called("CHdm::GenerateGroundLinesFromTin", {model});
}

void CHdm::ShowGroundLineSurveyTable()
{
    pending_entry_points::Called("CHdm::ShowGroundLineSurveyTable");
}

void CHdm::ShowGroundLineTable()
{
    pending_entry_points::Called("CHdm::ShowGroundLineTable");
}

void CHdm::ShowGroundLineXyzTable(int variant)
{
    pending_entry_points::Called("CHdm::ShowGroundLineXyzTable", {variant});
}

void CHdm::ShowClearingLineTable()
{
    pending_entry_points::Called("CHdm::ShowClearingLineTable");
}

void CHdm::ShowTopsoilBenchingTable()
{
    pending_entry_points::Called("CHdm::ShowTopsoilBenchingTable");
}

void CHdm::ShowClassedEarthworkTable()
{
    pending_entry_points::Called("CHdm::ShowClassedEarthworkTable");
}

void CHdm::ShowEarthworkTable(int variant)
{
    pending_entry_points::Called("CHdm::ShowEarthworkTable", {variant});
}

void CHdm::ShowEarthworkPerKmTable()
{
    pending_entry_points::Called("CHdm::ShowEarthworkPerKmTable");
}

void CHdm::ShowSlopeEdgeTable()
{
    pending_entry_points::Called("CHdm::ShowSlopeEdgeTable");
}

void CHdm::ShowSlopeAreaTable()
{
    pending_entry_points::Called("CHdm::ShowSlopeAreaTable");
}

void CHdm::ShowLandBoundaryTable()
{
    pending_entry_points::Called("CHdm::ShowLandBoundaryTable");
}

void CHdm::ShowLandAreaTable()
{
    pending_entry_points::Called("CHdm::ShowLandAreaTable");
}

void CHdm::ShowStagedEarthworkTable(int variant)
{
    pending_entry_points::Called("CHdm::ShowStagedEarthworkTable", {variant});
}

void CHdm::DrawGroundLineSection(int index)
{
    pending_entry_points::Called("CHdm::DrawGroundLineSection", {index});
}

void CHdm::FindFailedSections()
{
    pending_entry_points::Called("CHdm::FindFailedSections");
}

void CHdm::DrawSections(int index)
{
    pending_entry_points::Called("CHdm::DrawSections", {index});
}

void CHdm::DrawSectionSheets(int mode)
{
    pending_entry_points::Called("CHdm::DrawSectionSheets", {mode});
}

void CHdm::DrawSlopeEdgePlan()
{
    pending_entry_points::Called("CHdm::DrawSlopeEdgePlan");
}

void CHdm::DrawLandUseMap()
{
    pending_entry_points::Called("CHdm::DrawLandUseMap");
}

void CHdm::DrawConstructionLines(int index)
{
    pending_entry_points::Called("CHdm::DrawConstructionLines", {index});
}

void CHdm::DrawStagedSections()
{
    pending_entry_points::Called("CHdm::DrawStagedSections");
}

void CHdm::DrawStagedSectionSheets()
{
    pending_entry_points::Called("CHdm::DrawStagedSectionSheets");
}
