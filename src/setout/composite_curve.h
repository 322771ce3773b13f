#pragma once
// The composite curve at one intersection point JD: a spiral from the radius Rs to the arc's R, the
// arc, and a spiral from R to Re, each outer radius infinite unless given; solved from R or from
// either tangent length.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

class CClothoid;

struct CCompositeCurve {
    double radius = 0.0;
    double outerRadius1 = 0.0;   // Rs as typed, 0 when empty
    double outerRadius2 = 0.0;   // Re
    double tangent1 = 0.0;       // JD back to ZH
    double tangent2 = 0.0;       // JD on to HZ
    double arc = 0.0;            // LY
    double length = 0.0;
    double jdX = 0.0;
    double jdY = 0.0;
    CArray<CDlFyModel::CElement> chain;   // ZH, HY, QZ, YH and HZ
};

// The curve of a row that passed its input check, with spiral as the working spiral: empty, or the
// refusal.
CString SolveCompositeCurve(const CDlFyModel::CZhQx& row, CClothoid& spiral, CCompositeCurve* curve);
