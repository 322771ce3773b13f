// The tunnel model's checks, drawings and result pages as the data-input view's compute asks for
// them. Until their builders join, each records its call; a check answers that the rows are sound.

#include "model/pending_entry_points.h"
#include "tunnel/sui_dao.h"

void CSuiDao::ShowSlopeAndFitPage(int row)
{
    pending_entry_points::Called("CSuiDao::ShowSlopeAndFitPage", {row});
}

void CSuiDao::ShowShieldAttitudePage(int row)
{
    pending_entry_points::Called("CSuiDao::ShowShieldAttitudePage", {row});
}

void CSuiDao::ShowSegmentAttitudePage()
{
    pending_entry_points::Called("CSuiDao::ShowSegmentAttitudePage");
}

void CSuiDao::ShowContinuousSectionPage(int stage)
{
    pending_entry_points::Called("CSuiDao::ShowContinuousSectionPage", {stage});
}

void CSuiDao::ShowPointQueryPage(int stage, int row)
{
    pending_entry_points::Called("CSuiDao::ShowPointQueryPage", {stage, row});
}

void CSuiDao::ShowContinuousOffsetPage(int stage, int row)
{
    pending_entry_points::Called("CSuiDao::ShowContinuousOffsetPage", {stage, row});
}

void CSuiDao::ShowSingleOffsetTablePage(int row)
{
    pending_entry_points::Called("CSuiDao::ShowSingleOffsetTablePage", {row});
}

int CSuiDao::SplitContinuousSections(int stage)
{
    return pending_entry_points::Called("CSuiDao::SplitContinuousSections", {stage}, 1);
}

void CSuiDao::ComputeSideChambers(int row)
{
    pending_entry_points::Called("CSuiDao::ComputeSideChambers", {row});
}

void CSuiDao::ComputeStructurePointsAlongRange(int row)
{
    pending_entry_points::Called("CSuiDao::ComputeStructurePointsAlongRange", {row});
}

void CSuiDao::ComputePointsByStation()
{
    pending_entry_points::Called("CSuiDao::ComputePointsByStation");
}
