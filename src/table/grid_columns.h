#pragma once
// A dialog grid's columns described as plain records: heading, width weight, editor type, grey
// hint and choices, set up in one go.

#include "table/list_ex.h"

#include <initializer_list>

struct CDialogGridColumn {
    const char* heading;
    int width;
    int type;           // 0 the grid's default
    const char* hint;
    std::initializer_list<const char*> choices;
};

// Replaces the grid's columns by these and fits their widths to the window.
void SetUpGrid(CListEx& grid, std::initializer_list<CDialogGridColumn> columns);
