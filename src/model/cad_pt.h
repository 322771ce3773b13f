#pragma once
// One point read from a CAD drawing: a polyline vertex, a line end or a point entity.

#include "platform/carray.h"
#include "platform/cstring.h"

class CCadPt {
public:
    static constexpr double kUnsetZ = -1e10;

    double x = 0.0;       // drawing x, east
    double y = 0.0;       // drawing y, north
    double z = kUnsetZ;   // set only above -1e9
    double bulge = 0.0;   // of the polyline segment that starts here; positive counter-clockwise
    CString name;
};

// Appends the point record; every reader of CAD points builds its records through this.
inline int AddCadPt(CArray<CCadPt>& points, double x, double y, double z, double bulge, const CString& name)
{
    CCadPt pt;
    pt.x = x;
    pt.y = y;
    pt.z = z;
    pt.bulge = bulge;
    pt.name = name;
    return points.Add(std::move(pt));
}
