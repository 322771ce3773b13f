// The cross-section model's terrain-model update and query, stake-out tables and excavation
// check as the data-input view's compute asks for them. Until their builders join, each records
// its call, so that no command takes an unbuilt result for a computed one.

#include "crosssection/hdm.h"
#include "model/pending_entry_points.h"

void CHdm::UpdateTerrainModel(int what)
{
    pending_entry_points::Called("CHdm::UpdateTerrainModel", {what});
}

void CHdm::QueryTerrainPoints(int model)
{
    pending_entry_points::Called("CHdm::QueryTerrainPoints", {model});
}

void CHdm::ComputeWallStakeout(int row, int left)
{
    pending_entry_points::Called("CHdm::ComputeWallStakeout", {row, left});
}

void CHdm::ComputeSideStakesSingle()
{
    pending_entry_points::Called("CHdm::ComputeSideStakesSingle");
}

void CHdm::ComputeSideStakesRange(int row)
{
    pending_entry_points::Called("CHdm::ComputeSideStakesRange", {row});
}

void CHdm::ComputeSectionPointsByOffset(int row)
{
    pending_entry_points::Called("CHdm::ComputeSectionPointsByOffset", {row});
}

void CHdm::ComputeSectionPointsByCoordinates(int row)
{
    pending_entry_points::Called("CHdm::ComputeSectionPointsByCoordinates", {row});
}

void CHdm::CheckExcavation()
{
    pending_entry_points::Called("CHdm::CheckExcavation");
}
