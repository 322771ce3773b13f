#pragma once
// The table of a structure's positions and sizes, whose columns follow its shape: piles by
// number, centre and diameter; outlines of "其他" by corner points and arc radii; the other shapes
// by first point number, centre and lengths, and a corner radius for "圆角" shapes. Both the
// structure editor and the template selection's direct entry show it.

#include "platform/cstring.h"

class CListEx;

// The parts and shapes a structure is chosen from.
inline constexpr const char* kStructurePartChoices[] = {"桩基", "承台", "系梁", "墩柱", "墩身", "盖梁",
                                                        "托盘", "垫石", "支座", "侧墙", "背墙", "挡块"};
inline constexpr const char* kStructureShapeChoices[] = {"圆形", "四边形", "圆端形", "圆角形", "其他"};

// Inserts the row-number column and the shape's data columns into an empty grid; readOnly makes
// every data column read-only.
void AddStructureSizeColumns(CListEx& grid, const CString& shape, bool readOnly);
// Empties the grid, gives it the shape's columns and loads the size text (rows by "|", cells by ";").
void FillStructureSizeGrid(CListEx& grid, const CString& shape, const CString& sizes, bool readOnly);
// Another shape picked: the grid's rows become the size text and are loaded again under the new
// shape's columns, each value keeping its column position. False when the shape did not change.
bool ChangeStructureShape(CListEx& grid, const CString& picked, CString& shape, CString& sizes, bool readOnly);
