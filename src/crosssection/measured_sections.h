#pragma once
// The cross-sections surveyed on site, kept beside the designed ones: the rows as typed and the
// sections built from them. The project file keeps neither; the sections go with every result.

#include "alignment/station_records.h"
#include "platform/carray.h"
#include "platform/cstring.h"

class CHdmFx {
public:
    // A row of measured-section data as typed.
    class CClData {
    public:
        CString m_str[6];
    };

    // A measured point of a section: offset from the centre line and elevation.
    class CClPt {
    public:
        double m_dOffset = 0.0;
        double m_dElev = 0.0;
    };

    // One measured section: its evaluated station and its points.
    class CHdmFxDm {
    public:
        CZh m_Zh;
        CArray<CClPt> m_arPts;
    };

    // Drops the sections built from the rows; the rows stay.
    void Clear() { m_arHdmFxDm.RemoveAll(); }

    CArray<CClData> m_arClData;
    CArray<CHdmFxDm> m_arHdmFxDm;
};
