#pragma once
// The section grid of the layered records' generation: one row a layered cross-section (its
// station, centre fill or cut, the deepest layer of each side, the spot-check mark and, on a
// batch's first row, the batch's station set-up), rows without a station cutting the sections
// into batches, and one empty row closing the grid.

#include "alignment/station_records.h"
#include "inspection/batch_grid.h"
#include "platform/cstring.h"

class CJcModel;
class CPmZdView;

class CSectionGridCells : public CBatchGridCells {
public:
    enum Column { Number, Station, CentreFill, LeftLayers, RightLayers, SpotCheck, StationSetup, ColumnCount };

    CSectionGridCells() : CBatchGridCells(Station, Station, SpotCheck, "批数:0\r\n点数:0\r\n抽取:0") {}
    // Count rows, every cell empty.
    virtual void ResetRows(int count) = 0;

    // One row a layered section of the records, in section order: its station, its centre fill
    // or cut, and the deepest layer line of each side; one batch, no marks, no set-ups. A
    // message, and nothing changed, when the layering has no sections.
    CString FillAllSections(const CJcModel& records, CPmZdView* line);
    // The station set-up of every batch proposed from the control points nearest to it, on the
    // batch's first row. A message when it cannot be done; the batches before a batch off the
    // plan keep their new set-ups.
    CString SetUpStations(CPmZdView& line);
};

// Four control-point names joined by ";": the two plane points nearest the middle of the batch
// from first to last (the station and its backsight), then the points of any kind nearest to its
// ends (its benchmarks); out the four indices, -1 for none. Empty when either station is off the
// plan or no point is found.
CString ProposeStationSetup(CPmZdView& line, const CZh& first, const CZh& last, int out[4]);
