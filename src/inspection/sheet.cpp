/*
 * Cuts a text into rows and the rows into cells, replacing what the sheet held.
 */
#include "inspection/sheet.h"

#include "geometry/number_text.h"

BOOL CSheet::Parse(const CString& text, char rowSeparator, char cellSeparator, int cellCount)
{
    if (text.IsEmpty())
        return FALSE;
    CStringArray pieces;
    SplitString(text, pieces, rowSeparator);
    // Emptied first because SetSize keeps existing elements, and an empty piece would then show an
    // old row's cells.
    m_rows.RemoveAll();
    m_rows.SetSize(pieces.GetSize());
    for (int r = 0; r < pieces.GetSize(); ++r) {
        if (pieces[r].IsEmpty())
            continue;
        CStringArray& cells = m_rows[r].m_cells;
        SplitString(pieces[r], cells, cellSeparator);
        if (cellCount > 0)
            cells.SetSize(cellCount);
    }
    return TRUE;
}
