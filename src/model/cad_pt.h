#pragma once
// One point read from a CAD drawing: a polyline vertex, a line end or a point entity.

#include "platform/cstring.h"

class CCadPt {
public:
    double x = 0.0;       // drawing x, east
    double y = 0.0;       // drawing y, north
    double z = -1e10;     // set only above -1e9
    double bulge = 0.0;   // of the polyline segment that starts here; positive counter-clockwise
    CString name;
};
