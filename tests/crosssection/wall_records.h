#pragma once
// Retaining-wall shapes as the wall library holds them, for the wall tests.

#include "crosssection/hdm.h"

// A wall drawn counter-clockwise: (0, 0), (-0.1, 0), (-0.1, -1.5), (0.775, -1.5), (0.4, 0) and
// back to (0, 0), the fourth segment a battered outer face.
inline const char* const kOutline = "1000; -0.1 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4";

inline CHdm::CDqMb Wall(const char* type, const char* outline, const char* exposed = "", const char* fill = "",
                        const char* name = "墙1")
{
    CHdm::CDqMb wall;
    wall.m_strName = name;
    wall.m_strType = type;
    wall.m_strOutline = outline;
    wall.m_strExposedHeight = exposed;
    wall.m_strFillHeight = fill;
    return wall;
}
