#pragma once
// A row of the riro-trough depth table: one depth per plate of each half of the standard
// cross-section, from the row's station to the next row's.

#include "crosssection/hdm.h"

class CHdm::CLcShd {
public:
    CString m_strStation;
    double m_dStation = -1e10;  // continuous; the table's store resolves it
    CArray<double> m_arDepthL;  // one per left plate, in the plates' order
    CArray<double> m_arDepthR;
    // Whether a side has a trough depth; neither the table nor the project file carries them.
    int m_bHasDepthL = 0;
    int m_bHasDepthR = 0;
};
