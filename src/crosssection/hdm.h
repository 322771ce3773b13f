#pragma once
// The cross-section model, one process-wide object reached through g_pHdm. Its templates,
// sections, earthwork and project-file section join it later; constructing it touches nothing
// but itself.

#include "platform/carray.h"
#include "platform/cstring.h"

class CHdm {
public:
    // A stretch whose earthwork is not counted, such as a bridge, a tunnel or a junction.
    class CFlKchQj {
    public:
        CString m_strStartStation;
        CString m_strEndStation;
        CString m_strName;              // "扣除说明"
        double m_dStartStation = -1e10; // continuous; -1e10 until a check fills it
        double m_dEndStation = -1e10;
    };

    CHdm() = default;
    CHdm(const CHdm&) = delete;
    CHdm& operator=(const CHdm&) = delete;

    // Kept in the settings block of the whole-line section.
    int m_nEarthworkDecimals = 2;   // "土石方取位"
    int m_nAreaDecimals = 3;        // "面积取位"

    CArray<CFlKchQj> m_arFlKchQj;   // earthwork deduction ranges
};
