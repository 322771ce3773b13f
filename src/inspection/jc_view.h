#pragma once
// The construction inspection records view, a table view of the main frame (window 1010). Its
// layering, records, sheets and project-file section join it later; until then its commands record
// their calls (model/pending_entry_points.h).

#include "platform/types.h"
#include "table/table_view.h"

class CJcView : public CTableView {
public:
    explicit CJcView(QWidget* parent = nullptr) : CTableView(parent) {}

    // Whether the layering has been done, which records need; it tells the user otherwise.
    BOOL CheckReadyForRecords();
    // The records' data settings dialog.
    void OnDataSettings();
    // The subgrade layering command.
    void OnLayering();
    // The inspection sheets of a record row: the layers' station, plan position, levelling,
    // elevation-and-crossfall and width records, and the structures' station, plan and levelling
    // records; supervisor 1 for the supervisor's spot check.
    void MakeStakeoutRecordTable(int supervisor, int row);
    void MakePlanPositionTable(int supervisor, int row);
    void MakeLevellingRecordTable(int supervisor, int row);
    void MakeElevationSlopeTable(int supervisor, int row);
    void MakeWidthTable(int supervisor, int row);
    void MakeStructureStakeoutTable(int supervisor, int row);
    void MakeStructurePlanTable(int supervisor, int row);
    void MakeStructureLevellingTable(int supervisor, int row);
};
