#pragma once
// Design lines typed per section, and the named lines a section carries besides its own.

#include "geometry/data_unit.h"
#include "crosssection/hdm.h"

// The edited design lines of one section ("[编辑单断面设计线数据]").
class CHdm::CStrSjx {
public:
    CString m_strStation;
    CString m_strDesignL;
    CString m_strDesignR;
    CString m_strTroughL;          // riro-trough lines
    CString m_strTroughR;
    CString m_strClearL;           // clearing lines
    CString m_strClearR;
    CString m_strOtherLines;       // "其他线"
    int m_nSection = -1;           // the section record the row is linked to, -1 none
};

// A per-stake design-line row of five texts; not saved.
class CHdm::CZhdSjx {
public:
    CString m_str[5];
};

class CDrawingBuilder;

// A named line of a section, such as a lining line; its name is the drawing layer.
class CHdm::CHdmx {
public:
    // Adds the line to a drawing (null: the first drawing view's) as a polyline on the layer of
    // its name, placed by the horizontal shift h and the vertical shift e; numbered marks every
    // point with its number.
    void AddToDrawing(double h, double e, BOOL numbered, CDrawingBuilder* view = nullptr) const;
    int m_nKind = 0;               // non-zero: a line of the left side
    CString m_strName;
    CArray<CDataUnit> m_arPts;
};

// The slope ratio "1:m" of the segment from (h1, e1) to (h2, e2) (drawn offset, elevation) beside
// its middle, shifted by se up and sh across, along the segment; into the first drawing view
// when no view is given. A level segment gets none.
void DrawSlopeRatioLabel(double h1, double e1, double h2, double e2, double se, double sh, int mode,
                         CDrawingBuilder* view = nullptr);
