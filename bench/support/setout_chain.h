#pragma once
// A solved curve's chain for the setting-out benchmarks, built element by element so that each
// starts where the one before ends, and closed at the curve's end.

#include "geometry/clothoid.h"
#include "setout/dlfy_element_chain.h"
#include "setout/dlfy_model.h"

#include <initializer_list>

// Type, name, length, radii (0 an infinite radius) and turn of one element.
struct SetoutElementShape {
    char type;
    const char* name;
    double length;
    double r1;
    double r2;
    int turn;
};

inline void BuildSetoutChain(CArray<CDlFyModel::CElement>& chain,
                             std::initializer_list<SetoutElementShape> shapes, double azimuth)
{
    double x = 3512345.678;
    double y = 512345.678;
    double station = 1000.0;
    CClothoid spiral;
    for (const SetoutElementShape& shape : shapes) {
        CDlFyModel::CElement e;
        e.m_cType = shape.type;
        e.m_strName = shape.name;
        e.m_dLength = shape.length;
        e.m_dRadius1 = shape.r1;
        e.m_dRadius2 = shape.r2;
        e.m_nTurn = shape.turn;
        e.m_dX = x;
        e.m_dY = y;
        e.m_dAzimuth = azimuth;
        e.m_dStation = station;
        chain.Add(e);
        PrepareElementSpiral(e, spiral);
        PointOnElement(e, spiral, e.m_dLength, &x, &y, &azimuth);
        station += e.m_dLength;
    }
    CDlFyModel::CElement end;
    end.m_cType = 'Z';
    end.m_dX = x;
    end.m_dY = y;
    end.m_dAzimuth = azimuth;
    end.m_dStation = station;
    chain.Add(end);
}
