#pragma once
// The convex curve at one intersection point JD: two spirals from the tangents that meet at the
// radius R in HH, with no arc between them; solved from R (with either spiral), from T or E of the
// symmetric curve, or from both spiral lengths.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

class CClothoid;

struct CConvexCurve {
    double spiral1 = 0.0;
    double spiral2 = 0.0;
    double radius = 0.0;
    double tangent1 = 0.0;   // JD back to ZH
    double tangent2 = 0.0;   // JD on to HZ
    double external = 0.0;   // of a symmetric curve only
    double length = 0.0;
    double jdX = 0.0;
    double jdY = 0.0;
    CArray<CDlFyModel::CElement> chain;   // ZH, HH and HZ
};

// The curve of a row that passed its input check, with spiral as the working spiral: empty, or the
// refusal.
CString SolveConvexCurve(const CDlFyModel::CTxQx& row, CClothoid& spiral, CConvexCurve* curve);
