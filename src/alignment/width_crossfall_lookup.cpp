/*
 * Finds a plate's width or crossfall at a station in two steps: PlateRowAt places the station
 * among the rows, and PlateValueAt follows the row indexes stored in the plate's entry to the rows
 * that hold its values. LinkTypedEntry writes the next indexes, without which a lookup between
 * rows cannot reach the later value.
 */
#include "alignment/width_crossfall_lookup.h"

#include "alignment/station_search.h"
#include "geometry/plane_geometry.h"

namespace {

const CPmZdView::CLkHpData::CBk* Entry(const CPmZdView::CLkHpData& row, int side, int plate)
{
    const CArray<CPmZdView::CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
    if (plate < 0 || plate >= entries.GetSize())
        return nullptr;
    return &entries[plate];
}

}  // namespace

int PlateRowAt(const CArray<CPmZdView::CLkHpData>& rows, double station)
{
    const int m = rows.GetSize();
    if (m == 0)
        return -1;
    if (station <= rows[0].m_dStation)
        return 0;
    if (station >= rows[m - 1].m_dStation)
        return m;
    // The check keeps the rows in increasing station order.
    const int after = FirstReached(1, m, [&](int k) { return station <= rows[k].m_dStation; });
    // A numeric station meets a row here, as the last row lies beyond it; NaN fails every
    // comparison, leaves the search at m and gives -1.
    return after < m ? after : -1;
}

int PlateValueAt(const CArray<CPmZdView::CLkHpData>& rows, int row, int side, int plate,
                 double station, bool crossfall, double* value)
{
    const int m = rows.GetSize();
    if (row < 0 || row > m)
        return 0;

    if (row == 0) {
        const CPmZdView::CLkHpData::CBk* entry = Entry(rows[0], side, plate);
        if (!entry)
            return 0;
        *value = entry->m_dValue;
        return 1;
    }

    if (row == m) {
        const CPmZdView::CLkHpData::CBk* entry = Entry(rows[m - 1], side, plate);
        if (!entry)
            return 0;
        // A plate left empty in the last row keeps the value of the row that gave it one.
        const int a = entry->m_nPrevRow;
        const CPmZdView::CLkHpData::CBk* given =
            a >= 0 && a < m ? Entry(rows[a], side, plate) : nullptr;
        *value = given ? given->m_dValue : entry->m_dValue;
        return 1;
    }

    const CPmZdView::CLkHpData::CBk* entry = Entry(rows[row - 1], side, plate);
    if (!entry)
        return 0;
    // The indexes may reach past neighbouring rows: with 2 and 5 stored in row 3, a station
    // between rows 3 and 4 is valued on the stretch from row 2 to row 5.
    const int a = entry->m_nPrevRow;
    const int b = entry->m_nNextRow;
    if (a < 0 || a >= m)
        return 0;
    const CPmZdView::CLkHpData::CBk* start = Entry(rows[a], side, plate);
    const CPmZdView::CLkHpData::CBk* end = a < b && b < m ? Entry(rows[b], side, plate) : nullptr;
    if (!start)
        return 0;
    // With no later value to run towards, the last one given is held.
    if (!end) {
        *value = start->m_dValue;
        return 1;
    }
    const double length = rows[b].m_dStation - rows[a].m_dStation;
    const double distance = station - rows[a].m_dStation;
    if (crossfall)
        CrossfallTransitionValue(rows[a].m_nTransitionType != 0, start->m_dValue, end->m_dValue,
                                 length, distance, value);
    else
        TransitionValue(rows[a].m_nTransitionType, start->m_dValue, end->m_dValue, length,
                        distance, value);
    return 1;
}

int LookupPlateValue(const CArray<CPmZdView::CLkHpData>& rows, int side, int plate,
                     double station, bool crossfall, double* value)
{
    return PlateValueAt(rows, PlateRowAt(rows, station), side, plate, station, crossfall, value);
}

void LinkTypedEntry(CArray<CPmZdView::CLkHpData>& rows, int r, int side, int plate, int* last)
{
    // With *last at 2 and r at 5, rows 2, 3 and 4 get 5 as next. Calls must go up through the
    // rows, and those rows must already have an entry for this plate.
    for (int k = *last; k < r; ++k) {
        CArray<CPmZdView::CLkHpData::CBk>& earlier = side == 0 ? rows[k].m_arrLeft : rows[k].m_arrRight;
        earlier[plate].m_nNextRow = r;
    }
    *last = r;
}
