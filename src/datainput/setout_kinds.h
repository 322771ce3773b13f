#pragma once
// The radius columns that the clothoid-parameter command reads from a row of a local setting-out
// curve, kept with the curve layouts that place those columns.

#include "platform/cstring.h"

// The columns of the same row that hold the radius at the start and at the end of a transition
// curve; 0 where no radius is passed for that end.
struct SpiralRadiusColumns {
    int start = 0;
    int end = 0;
};

// The radius columns for command 2054 on a column of a setting-out kind; FALSE where that column
// does not carry the command.
BOOL FindSpiralRadiusColumns(const CString& key, int column, SpiralRadiusColumns& radii);
