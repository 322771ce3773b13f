#pragma once
// The traverse and levelling adjustment view, a table view of the main frame (window 1002). So far
// it holds what the navigation trees read of it: the traverse type, the ten custom result tables
// and the rows of its input table, and the key of the table it was last asked to show. The scheme,
// the adjustment, its tables, sketches and exports and the project-file section join it later;
// until then their commands record their calls (model/pending_entry_points.h).

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "table/table_view.h"

class CDxView : public CTableView {
public:
    enum { CustomTableCount = 10 };

    // A result table whose columns the user chooses; an empty name means not yet defined.
    class CCusTable {
    public:
        CString name;
        CStringArray keys;
    };

    // One row of the input table; its fields join with the input table.
    class CUnit {
    };

    explicit CDxView(QWidget* parent = nullptr) : CTableView(parent) {}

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

    CCusTable customTables[CustomTableCount];
    // "导线类型": 0 closed or connecting traverse, 1 non-oriented, 2 open, 3 special or network,
    // 4 coordinate traverse, 5 single-run levelling.
    int m_nTraverseType = 0;
    CArray<CUnit> rows;
    CString m_strTableKey;   // of the table shown, empty for none
};
