#include "crosssection/terrain_model.h"

#include "crosssection/hdm.h"
#include "model/pending_entry_points.h"

int CHdm::BuildTerrainModel(int model, int flag)
{
    return pending_entry_points::Called("CHdm::BuildTerrainModel", {model, flag});
}
