#pragma once
// The structure inspection tables made from the stake-out and inspection point table: every batch
// of points becomes one table of each chosen kind, the contractor's from all its points and the
// supervisor's spot check from the points marked for it, appended behind the tables there. The
// six lists in their order: stake-out, plan position and levelling, each the contractor's, then
// its spot checks.

#include "inspection/jc_model.h"
#include "platform/cstring.h"

#include <array>

class CPmZdView;
class CPointTableCells;

using StructureTableCounts = std::array<int, 2 * CJcModel::StructureKindCount>;

// The table counts of the six structure lists.
StructureTableCounts CountStructureTables(CJcModel& records);

struct CStructureExportChoice {
    bool kinds[CJcModel::StructureKindCount] = {};
    bool selfCheck = false;
    bool spotCheck = false;
    bool measured = false;      // measured values inside nine tenths of the tolerances
    CString projectPart;        // put before each batch's own part name
    CString tolerance;          // "P;L;U;C[;M]" in millimetres
};

// Every batch of the table into tables of the chosen kinds: a batch's part name and station text
// from its first row, the station text proposed from the control points when empty. A point
// lacking what a kind needs (X and Y, or H) is left out of that kind; a batch without both
// levelling benchmarks among the control points makes no levelling table. The report: the
// number of tables made, and a line for each batch that made no levelling table; or, with no
// table made, the refusal of a point table cell or of a tolerance part that does not read whole.
CString ExportStructureBatches(CJcModel& records, CPmZdView& line, const CPointTableCells& table,
                               const CStructureExportChoice& choice);
