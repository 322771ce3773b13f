#pragma once
// A small grid of texts made from one text: rows at one separator, cells at another. The measured
// points of an inspection row are held so ("|" between points, ";" between cells).

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

class CSheet {
public:
    class CRow {
    public:
        CStringArray m_cells;
    };

    // FALSE for an empty text, the rows kept. Blanks around pieces are dropped; an empty row has
    // no cells; a cell count above 0 pads or cuts every other row to it.
    BOOL Parse(const CString& text, char rowSeparator, char cellSeparator, int cellCount);

    CArray<CRow> m_rows;
};
