#pragma once
// The traverse and levelling adjustment view, a table view of the main frame (window 1002). So far
// it holds what the navigation trees read of it: the traverse type, the ten custom result tables
// and the rows of its input table. The scheme, the adjustment, its tables and the project-file
// section join it later.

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

    CCusTable customTables[CustomTableCount];
    // "导线类型": 0 closed or connecting traverse, 1 non-oriented, 2 open, 3 special or network,
    // 4 coordinate traverse, 5 single-run levelling.
    int m_nTraverseType = 0;
    CArray<CUnit> rows;
};
