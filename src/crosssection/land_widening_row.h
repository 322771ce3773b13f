#pragma once
// A row of the land-occupation widening table ("占地加宽"). The table shows fill before cut on
// each side; the record keeps cut before fill.

#include "crosssection/hdm.h"

class CHdm::CZhdJk {
public:
    CString m_strStation;       // "中桩桩号"
    double m_dStation = -1e10;  // continuous; resolved by the model's check
    double m_dCutWidenL = 0.0;  // "左挖加宽"
    double m_dFillWidenL = 0.0; // "左填加宽"
    double m_dCutWidenR = 0.0;  // "右挖加宽"
    double m_dFillWidenR = 0.0; // "右填加宽"
};
