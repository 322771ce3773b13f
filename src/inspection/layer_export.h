#pragma once
// The layered records made in bulk from the generation dialog's section grid: for a layer and a
// batch of sections, one record of every chosen kind, the contractor's from the batch's sections
// and the supervisor's spot check from the sections marked for it, appended behind the rows the
// arrays hold. The ten arrays in their order: each kind's own rows, then its spot checks.

#include "inspection/jc_model.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <array>
#include <functional>
#include <vector>

class CPmZdView;
class CSectionGridCells;

using LayerRowCounts = std::array<int, 2 * CJcModel::LayerKindCount>;

// The row counts of the ten layered arrays.
LayerRowCounts CountLayerRows(CJcModel& records);

class CLayerRecordExport {
public:
    // Measured values for the row of a key just appended: the reason none were made, empty when
    // they were.
    using MeasuredDataMaker = std::function<CString(const CString& key, int row)>;

    // The typed check positions; empty or "默认" for the four standard ones.
    CLayerRecordExport(CJcModel& records, CPmZdView& line, const CString& positions);

    // One layer over the grid's batches, in grid order. Stops at a section row whose station has
    // no layered section: "第" row "行断面不存在", the records of the batches before it kept; makes
    // none where a check position does not read whole.
    CString ExportLayer(int layer, const CSectionGridCells& grid);
    // The records of one batch of sections (indices of the layering, in batch order), to the
    // kinds' own arrays or to their spot checks. A set-up text under three bytes is replaced by
    // the one proposed from the first and last section. Nothing without sections.
    int AddBatchRecords(int layer, const CString& startStation, const CString& endStation, CString setup,
                        const std::vector<int>& sections, bool spotCheck);

    bool m_kinds[CJcModel::LayerKindCount] = {};
    bool m_selfCheck = false;
    bool m_spotCheck = false;
    MeasuredDataMaker m_makeMeasured;   // none: the records get no measured values

    // Records whose measured values could not be made, and the first reason.
    int m_measuredFaults = 0;
    CString m_firstMeasuredFault;

private:
    // "K0+5.5": the project's station decimals less trailing zeros.
    CString StationText(int section) const;
    // A known point's levelling row, or "选择已知点" for a name that is none.
    CString BenchmarkItem(const CString& name) const;

    CJcModel& m_records;
    CPmZdView& m_line;
    CString m_recordPositions;
    CStringArray m_positions;
    CString m_date;
};
