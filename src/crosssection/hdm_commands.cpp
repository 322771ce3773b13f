/*
 * Hands the index, with the method's own name, to pending_entry_points::Called.
 */
#include "crosssection/hdm.h"

#include "model/pending_entry_points.h"

void CHdm::DrawGroundLineSection(int index)
{
    pending_entry_points::Called("CHdm::DrawGroundLineSection", {index});
}
