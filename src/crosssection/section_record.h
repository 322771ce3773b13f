#pragma once
// The section record of one stake, built by the section preparation. What exists of it so far is
// what the checks of the typed section rows and the fetch of the automatic design lines read.

#include "alignment/station_records.h"
#include "crosssection/design_line_rows.h"
#include "crosssection/hdm.h"
#include "geometry/data_unit.h"
#include "platform/carray.h"

class CHdm::CDDmSj {
public:
    CZh m_Zh;                      // the stake's station record; station is its chainage
    int m_nEditSjx = -1;           // the edited design-line row used for the section, -1 none
    double m_dDesignElev = 0.0;    // design elevation at the centre stake
    int m_bCutL = 0;               // the side is in cut
    int m_bCutR = 0;
    // Lines of the section, offsets from the centre counted outward on both sides.
    CArray<CDataUnit> m_arWallL;   // retaining-wall outlines
    CArray<CDataUnit> m_arWallR;
    CArray<CDataUnit> m_arClearL;  // ground after topsoil clearing
    CArray<CDataUnit> m_arClearR;
    CArray<CDataUnit> m_arSurfaceL;    // riro surface from the plates
    CArray<CDataUnit> m_arSurfaceR;
    CArray<CDataUnit> m_arRiroL;   // riro trough: the surface lowered by the trough depths
    CArray<CDataUnit> m_arRiroR;
    CArray<CDataUnit> m_arSideL;   // side ditch, then slope, beyond the riro edge
    CArray<CDataUnit> m_arSideR;
    CArray<CDataUnit> m_arOuterL;  // outer ditch and the slope beyond it
    CArray<CDataUnit> m_arOuterR;
    CArray<CHdmx> m_arExtraLine;   // named lines, such as lining lines
    // Earthwork deduction: d+1 where range d starts, -(d+1) inside it, 0 none. A negative kind is
    // not capped automatically.
    int m_nCapKind = 0;
    int m_nSideDitchPtsL = 0;      // leading points of the side line that belong to the side ditch
    int m_nSideDitchPtsR = 0;
};
