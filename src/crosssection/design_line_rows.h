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

// A named line of a section, such as a lining line; its name is the drawing layer.
class CHdm::CHdmx {
public:
    int m_nKind = 0;               // non-zero: a line of the left side
    CString m_strName;
    CArray<CDataUnit> m_arPts;
};
