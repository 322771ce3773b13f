#pragma once
// A terrain model of the cross-section model: its 3-D points and their value range. The
// triangulation joins it with the terrain-model issue.

#include "platform/carray.h"

class CVertex {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class CTin {
public:
    // Empties the model and makes room for reserve points; the range goes back to none.
    void Clear(int reserve);
    void AddPoint(double x, double y, double z);

    const CArray<CVertex>& GetPoints() const { return m_arPoints; }

    // The range of the points' values; the minima +1e20 and the maxima -1e20 while it is empty.
    double m_dMinX = 1e20, m_dMaxX = -1e20;
    double m_dMinY = 1e20, m_dMaxY = -1e20;
    double m_dMinZ = 1e20, m_dMaxZ = -1e20;

private:
    CArray<CVertex> m_arPoints;
};
