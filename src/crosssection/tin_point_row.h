#pragma once
// One point of a terrain model's 3-D point table, or a point of its query tables: the texts as
// typed, and the numbers the model derives from them before use.

#include "crosssection/hdm.h"

class CHdm::CTinPt {
public:
    // Provided, so that a table growing by a point in place makes it without zeroing it first:
    // the section read makes millions.
    CTinPt() {}

    CString m_strName;          // "点号"
    CString m_strX;
    CString m_strY;
    CString m_strH;
    CString m_strCode;          // "属性", a free code describing the point
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dH = 0.0;
    double m_dResult = -1e10;   // what a query found
};
