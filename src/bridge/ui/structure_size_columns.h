#pragma once
// The table of a structure's positions and sizes, whose columns follow its shape: piles by
// number, centre and diameter; outlines of "其他" by corner points and arc radii; the other shapes
// by first point number, centre and lengths, and a corner radius for "圆角" shapes. Both the
// structure editor and the template selection's direct entry show it.

#include "platform/cstring.h"

class CListEx;

// Inserts the row-number column and the shape's data columns into an empty grid; readOnly makes
// every data column read-only.
void AddStructureSizeColumns(CListEx& grid, const CString& shape, bool readOnly);
