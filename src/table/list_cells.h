#pragma once
// Cell geometry, grid lines and the header picture shared by the owner-painted report lists: a
// cell is its row's bounds from the left edges of the earlier columns, as wide as its column, one
// pixel shorter than the row so that the row's grid line stays outside.

#include "platform/geometry_types.h"

#include <functional>

class CDC;
class CHeaderCtrl;
class CListCtrl;

// A one-pixel raised frame: highlight top and left, dark shadow right and bottom.
void DrawRaisedFrame(CDC* dc, const CRect& rect);
void GetListCellRect(const CListCtrl& list, int row, int col, CRect* rect);
// The first cell, rows from 0 down and in each row columns from 0 rightward, that holds point:
// row and col are set to it, both -1 when none does. Columns narrower than minWidth hold nothing.
void HitTestListCells(const CListCtrl& list, CPoint point, int* row, int* col, int minWidth = 0);
// Repaints the row, if the list has it.
void RedrawListRow(CListCtrl& list, int row);
// Paints the visible rows and the one cut off at the bottom: paintRow draws a row (its bounds in
// client coordinates), then the row's grid line follows one pixel above its bottom edge, and
// after the last row the column lines one pixel inside each column's right edge, all in the
// selected pen.
void PaintListRows(CDC* dc, const CListCtrl& list,
                   const std::function<void(int row, const CRect& bounds)>& paintRow);
// The header picture: a band of width in the dialog face colour, each item's title centred on
// one line, band and items framed raised; items scroll left by scroll pixels. itemBack, when
// given, paints behind an item's title and chooses its colour.
void DrawListHeader(CDC* dc, const CHeaderCtrl& header, int width, int scroll,
                    const std::function<void(int col, const CRect& item)>& itemBack = {});
