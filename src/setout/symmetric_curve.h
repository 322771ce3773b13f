#pragma once
// The symmetric basic curve at one intersection point JD: two equal spirals of length Ls from the
// tangents to an arc of radius R, solved from any two of Ls, R, T and E, staked from ZH, HY, QZ,
// YH and HZ.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

class CClothoid;

struct CSymmetricCurve {
    double angle = 0.0;       // deflection, left turn negative
    double spiral = 0.0;      // Ls
    double radius = 0.0;
    double tangent = 0.0;
    double external = 0.0;    // computed, or as typed where the curve was solved from it
    double length = 0.0;
    double startStation = 0.0;   // of ZH
    double jdX = 0.0;
    double jdY = 0.0;
    CArray<CDlFyModel::CElement> chain;   // ZH, HY, QZ, YH and HZ
};

// The curve of a row that passed its input check, with spiral as the working spiral (reset once
// the chain is built): empty, or the refusal.
CString SolveSymmetricCurve(const CDlFyModel::CDchJbx& row, CClothoid& spiral, CSymmetricCurve* curve);
