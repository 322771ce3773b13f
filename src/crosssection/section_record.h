#pragma once
// The section record of one stake, built by the section preparation. What exists of it so far is
// what the checks of the typed section rows read.

#include "alignment/station_records.h"
#include "crosssection/hdm.h"

class CHdm::CDDmSj {
public:
    CZh m_Zh;                      // the stake's station record; station is its chainage
    // Earthwork deduction: d+1 where range d starts, -(d+1) inside it, 0 none. A negative kind is
    // not capped automatically.
    int m_nCapKind = 0;
};
