#pragma once
// The centre elevations of the ground-line table and of the construction-line tables, filled
// where they were left empty: from the profile's ground line at the same stake, or else
// between the first points left and right of the centre.

#include "platform/cstring.h"

class CHdm;
class CPmZdView;

// The rows of such a table as the data-input grid holds them, the entry row left out: column 1
// the stake, 2 the centre elevation, 3 the left line, 4 the right line.
class CCentreElevationRows {
public:
    enum { ColStation = 1, ColCentre = 2, ColLeft = 3, ColRight = 4 };
    virtual ~CCentreElevationRows() = default;
    virtual int GetRowCount() const = 0;
    virtual const CString& GetCellText(int row, int col) const = 0;
    virtual void SetCellText(int row, int col, const CString& text) = 0;
};

struct CCentreElevationResult {
    bool refused = false; // a message box said why, and no cell changed
    CString error;        // for the command's caller, set by the height-type refusal only
    int filled = 0;
    int missed = 0;
};

// Fills the empty centre elevations of the table that key names ("HDM_DMX", or "HDM_FQSHGX"
// and a construction line's index). Cells already filled stay as typed.
CCentreElevationResult FillCentreElevations(CHdm& sections, CPmZdView& line, const CString& key,
                                            CCentreElevationRows& rows);
// What the command tells the user after filling that many cells and missing that many.
CString CentreElevationReport(int filled, int missed);
