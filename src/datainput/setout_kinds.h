#pragma once
// The radius columns that the clothoid-parameter command reads from a row of a local setting-out
// curve, kept with the curve layouts that place those columns.

#include "platform/cstring.h"
#include "setout/dlfy_kind_columns.h"

// The radius columns for command 2054 on a column of a setting-out kind; FALSE where that column
// does not carry the command.
BOOL FindSpiralRadiusColumns(const CString& key, int column, SpiralRadiusColumns& radii);
