#include "crosssection/hdm.h"

#include "model/pending_entry_points.h"

void CHdm::GenerateGroundLinesFromTin(int model)
{
    pending_entry_points::Called("CHdm::GenerateGroundLinesFromTin", {model});
}

int CHdm::ShowClassedEarthworkTable()
{
    return pending_entry_points::Called("CHdm::ShowClassedEarthworkTable");
}

int CHdm::ShowEarthworkTable(bool intervalOnEarlierRow)
{
    return pending_entry_points::Called("CHdm::ShowEarthworkTable", {intervalOnEarlierRow});
}

int CHdm::ShowEarthworkPerKmTable()
{
    return pending_entry_points::Called("CHdm::ShowEarthworkPerKmTable");
}

int CHdm::ShowSlopeAreaTable()
{
    return pending_entry_points::Called("CHdm::ShowSlopeAreaTable");
}

int CHdm::ShowStagedEarthworkTable(bool intervalOnEarlierRow)
{
    return pending_entry_points::Called("CHdm::ShowStagedEarthworkTable", {intervalOnEarlierRow});
}

int CHdm::ComputeStagedQuantities()
{
    return pending_entry_points::Called("CHdm::ComputeStagedQuantities");
}

void CHdm::DrawGroundLineSection(int index)
{
    pending_entry_points::Called("CHdm::DrawGroundLineSection", {index});
}

void CHdm::DrawConstructionLines(int index)
{
    pending_entry_points::Called("CHdm::DrawConstructionLines", {index});
}

void CHdm::DrawStagedSections()
{
    pending_entry_points::Called("CHdm::DrawStagedSections");
}
