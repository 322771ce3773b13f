#pragma once
// The value of one plate at a station from the width table or the crossfall table, once the
// table's check has filled its row indexes.

#include "alignment/pmzd_view.h"

// side 0 left, 1 right. Before the first row the first row's value; from the last row on the
// value of the row that last gave one; between rows the transition over the whole stretch from
// the row that gave the value to the next one that gives it. crossfall selects the crossfall
// laws (no quartic). 0 when the table is empty, the plate has no entry or the station lies in no
// interval of the rows.
int LookupPlateValue(const CArray<CPmZdView::CLkHpData>& rows, int side, int plate,
                     double station, bool crossfall, double* value);

// The same in two steps, so that the plates of one station search the rows once: where the
// station falls (0 up to the first row, the row count from the last row on, else the row that
// ends its stretch; -1 for none), then a plate's value there.
int PlateRowAt(const CArray<CPmZdView::CLkHpData>& rows, double station);
int PlateValueAt(const CArray<CPmZdView::CLkHpData>& rows, int row, int side, int plate,
                 double station, bool crossfall, double* value);

// Links row r's typed entry of one plate into the table: every earlier row since the last one that
// gave this plate a value now points to r as the next, and r becomes the last.
void LinkTypedEntry(CArray<CPmZdView::CLkHpData>& rows, int r, int side, int plate, int* last);
