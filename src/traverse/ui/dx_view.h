#pragma once
// The traverse and levelling adjustment view, a table view of the main frame (window 1002), over
// the adjustment's model. Its tables, sketches, exports and the scheme dialog join it later;
// until then their commands record their calls (model/pending_entry_points.h).

#include "table/table_view.h"
#include "traverse/dx_model.h"

class CDxView : public CTableView, public CDxModel {
public:
    explicit CDxView(QWidget* parent = nullptr) : CTableView(parent) {}

    // The model's reset, and the view's own table settings with it.
    void ResetData();

    // The scheme dialog, then the tables built again.
    void OnSchemeSettings();
    // Builds the tables and shows the one of the key: "SHUJUSHURU", "PMJSH", "GCHJSH", "KZD",
    // "CHENGGUO", "JINGDU", "SEEKERR", or "CUSTABLE" and 0 to 9.
    void BuildTables(CString key);
    // Every table to Word (1) or Excel (0).
    void ExportTables(int toWord);
    void SeekTraverseError();
    void DrawTraverseSketch();
    void DrawHeightSketch();

    CString m_strTableKey;   // of the table shown, empty for none
};
