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
};
