#pragma once
// What the plan computation gives back to the plan table of the data-input view: the computed
// values of the cells the user left empty as their grey hints, and in the element table a
// description of every element. Hints are set without repainting the grid.

#include "alignment/pmzd_view.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/list_ex.h"

// By the plan's input method: stations and spiral radii of the intersection points, or stations,
// coordinates, azimuths, spiral radii and descriptions of the elements.
void WritePlanHints(CListEx& grid, CPmZdView& line);
// The description of element i, the last one saying that the line ends there or goes on.
CString DescribeElement(const CArray<CPmZdView::CJm>& elements, int i);
