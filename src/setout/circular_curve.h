#pragma once
// The circular curve at one intersection point JD: one arc between the two tangents, solved from
// its radius, tangent length or external distance, staked from ZY, QZ and YZ.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

struct CCircularCurve {
    double angle = 0.0;       // deflection, left turn negative
    double radius = 0.0;
    double tangent = 0.0;
    double external = 0.0;
    double length = 0.0;
    double startStation = 0.0;   // of ZY
    double jdX = 0.0;
    double jdY = 0.0;
    CArray<CDlFyModel::CElement> chain;   // ZY to QZ, QZ to YZ, and YZ
};

// The curve of a row that passed its input check: empty, or the refusal.
CString SolveCircularCurve(const CDlFyModel::CYqx& row, CCircularCurve* curve);
