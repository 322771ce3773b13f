// The tunnel computations the data-input view's compute asks for that have no builder yet: each
// records its call.

#include "model/pending_entry_points.h"
#include "tunnel/sui_dao.h"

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
