/*
 * Passes each command of the records view on to pending_entry_points::Called, under the method's
 * qualified name and with its arguments in declaration order. The methods share no state and can
 * be called in any order. CheckReadyForRecords alone hands back a result; the rest drop whatever
 * Called returns.
 */
#include "inspection/jc_view.h"

#include "model/pending_entry_points.h"

// The answer is whatever Called gives back, with TRUE passed in as its third argument; no layering
// is looked at here.
BOOL CJcView::CheckReadyForRecords()
{
    return pending_entry_points::Called("CJcView::CheckReadyForRecords", {}, TRUE);
}

void CJcView::OnDataSettings()
{
    pending_entry_points::Called("CJcView::OnDataSettings");
}

void CJcView::OnLayering()
{
    pending_entry_points::Called("CJcView::OnLayering");
}

// The name is a hand-written string, so renaming a method means changing its text too. The braces
// keep supervisor before row, as in the sheet commands below.
void CJcView::MakeStakeoutRecordTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStakeoutRecordTable", {supervisor, row});
}

void CJcView::MakePlanPositionTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakePlanPositionTable", {supervisor, row});
}

void CJcView::MakeLevellingRecordTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeLevellingRecordTable", {supervisor, row});
}

void CJcView::MakeElevationSlopeTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeElevationSlopeTable", {supervisor, row});
}

void CJcView::MakeWidthTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeWidthTable", {supervisor, row});
}

void CJcView::MakeStructureStakeoutTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructureStakeoutTable", {supervisor, row});
}

void CJcView::MakeStructurePlanTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructurePlanTable", {supervisor, row});
}

void CJcView::MakeStructureLevellingTable(int supervisor, int row)
{
    pending_entry_points::Called("CJcView::MakeStructureLevellingTable", {supervisor, row});
}
