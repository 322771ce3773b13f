#pragma once
// The section grid of the layered records' generation: one row a layered cross-section (its
// station, centre fill or cut, the deepest layer of each side, the spot-check mark and, on a
// batch's first row, the batch's station set-up), rows without a station cutting the sections
// into batches, and one empty row closing the grid. The grid is a window's; what is worked out on
// its cells is here.

#include "alignment/station_records.h"
#include "platform/cstring.h"

class CJcModel;
class CPmZdView;

class CSectionGridCells {
public:
    enum Column { Number, Station, CentreFill, LeftLayers, RightLayers, SpotCheck, StationSetup, ColumnCount };

    virtual ~CSectionGridCells() = default;
    virtual int GetRowCount() const = 0;
    virtual CString GetCellText(int row, int col) const = 0;
    virtual void SetCellText(int row, int col, const CString& text) = 0;
    // Count rows, every cell empty.
    virtual void ResetRows(int count) = 0;

    // A negative row, the closing row and a row without a station hold no section.
    bool IsNoSectionRow(int row) const;
    // Numbers the section rows batch by batch ("2-3": the third row of the second batch), gives
    // the others a blank number and "否"; the statistics of batches, sections and marks.
    CString RenumberAndCount();
    // The spot-check marks of every batch: ratio percent of each batch's rows marked "是", evenly
    // spaced or at random; with no spot check, or a ratio of 0.01 or less, none; from 99.99 on,
    // every section. Renumbers and counts; the statistics.
    CString SampleSpotChecks(bool spotCheck, double ratio, bool random);
    // Marks ceil(ratio × n / 100) of the batch's n rows first..last, "否" on the others.
    void SampleBatch(int first, int last, double ratio, bool random);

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
