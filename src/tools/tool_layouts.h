#pragma once
// The tables of the 26 survey calculation tools: title, columns and input count of each, as data.
// Two tools follow a setting: the trigonometric heights ("SJGCH") the distance type, the detail
// survey ("SBCLDATA") the observation mode.

#include "platform/cstring.h"

#include <vector>

struct CToolColumn {
    CString line1;      // empty under an earlier column's span
    int span = 1;
    CString line2;
    int width = 4;      // minimum characters
    int inputType = 8;  // 3 number, 4 signed number, 7 angle text, 8 any text
    int carry = 0;
    CString hint;       // default part, then "|row|text" parts
};

struct CToolLayout {
    CString key;
    CString title;
    int inputCount = 0;    // columns 1..n are typed and stored
    int clearsNotes = 0;   // the transformation tools show no title notes
    int hasDrawing = 1;    // 0: the "图形" button is disabled
    std::vector<CToolColumn> columns;
};

// The layout of a tool key; FALSE for a key that is no tool.
BOOL GetToolLayout(const CString& key, int distanceType, int observationMode, CToolLayout* layout);
