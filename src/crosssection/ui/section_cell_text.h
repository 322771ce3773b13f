#pragma once
// The data-input grid whose current row the section-line dialogs write into, and the values they
// join into its cells, fields by ";" and rows by "|". A separator inside a value would shift every
// later value of the cell, so it becomes its full-width twin, and the changed values are named to
// the user once the cell is written.

#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"

class CListEx;

// The data-input view's grid; null without the view.
CListEx* DataInputGrid();
// The data kind the data-input view shows ("HDM_DMX", "HDM_LTBP" ...); empty without the view.
CString DataInputKey();

// The vertices of a polyline the user brings from CAD; false when the CAD dialog is cancelled,
// brings none (pasted LIST text may hold no vertex line) or brings arcs the user will not see
// become chords: the section lines hold points only.
bool TakeCadPolyline(CArray<CCadPt>& vertices);

// A number text of the other sign, without parsing it: "-" taken off or put in front ("0" gives
// "-0"); an empty text stays empty.
CString FlipSign(const CString& text);

class CSeparatorsInValues {
public:
    // The value as it can be joined; place names it in the message when it had to change.
    CString Take(CString value, const CString& place);
    // The message naming the changed values, when there were any.
    void Report() const;
    bool IsEmpty() const { return m_nCount == 0; }

private:
    CString m_strPlaces;
    int m_nCount = 0;
};
