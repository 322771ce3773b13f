#pragma once
// Working data of the grid (square-mesh) earthwork over the terrain models. The computation that
// fills it is still to come; the cross-section model owns one and empties it with its results.

#include "platform/carray.h"

class CGridEarthwork {
public:
    // A point of the grid.
    class CPt {
    public:
        double m_dValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
        int m_nFlag = 0;
        int m_nLink1 = -1;
        int m_nLink2 = -1;
    };

    // A line of the grid.
    class CGridLine {
    public:
        int m_nFirst = -1;
        int m_nLast = -1;
        double m_dValue[4] = {-1e20, -1e20, -1e20, -1e20};
        int m_nFlag1 = 0;
        int m_nFlag2 = 0;
    };

    // One cell of the mesh.
    class CGridUnit {
    public:
        CArray<int> m_arIndex;
        CArray<CPt> m_arPts;
        double m_dValue[9] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    };

    CGridEarthwork() { Reset(); }

    // Back to an empty grid: no cells or points, empty ranges, the spacings of a new grid. The
    // line sets are left for the computation to rebuild.
    void Reset()
    {
        m_dMinX = m_dMinY = 1e20;
        m_dMaxX = m_dMaxY = -1e20;
        m_dSpacing = 20.0;
        m_dSubSpacing = 10.0;
        m_nColumns = m_nRows = 0;
        for (int& counter : m_nCounters)
            counter = 0;
        m_dValue = 0.0;
        m_arCells.RemoveAll();
        m_arPoints.RemoveAll();
    }

    int m_nColumns = 0;
    int m_nRows = 0;
    double m_dSpacing = 20.0;
    double m_dSubSpacing = 10.0;
    int m_nCounters[5] = {0, 0, 0, 0, 0};
    CArray<CPt> m_arPoints;
    CArray<CGridUnit> m_arCells;
    double m_dMinX = 1e20, m_dMaxX = -1e20;
    double m_dMinY = 1e20, m_dMaxY = -1e20;
    double m_dValue = 0.0;
    CArray<CGridLine> m_arLinesX;
    CArray<CGridLine> m_arLinesY;
};
