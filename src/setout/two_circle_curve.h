#pragma once
// The curves of two circles given by two intersection points: curve A (spiral Ls1, R1, spiral Ls2)
// at JDA and curve B (spiral Ls3, R2, spiral Ls4) at JDB share the line JDA-JDB as their tangent.
// With no inner spirals the circles meet on that line (compound curve); turning one way, a single
// inner spiral joins R1 to R2 (oval) and two meet in a straight point (C curve); turning both
// ways, the curve reverses on the line (S curve). One radius is typed, the other solved.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

class CClothoid;

struct CTwoCircleCurve {
    double angleA = 0.0;   // deflections, left turn negative
    double angleB = 0.0;
    double spiral1 = 0.0;
    double radius1 = 0.0;
    double spiral2 = 0.0;
    double spiral3 = 0.0;
    double radius2 = 0.0;
    double spiral4 = 0.0;
    double tangent1 = 0.0;   // ZH to JDA
    double tangent2 = 0.0;   // JDA to where the curves meet
    double tangent3 = 0.0;   // from there to JDB
    double tangent4 = 0.0;   // JDB to HZ
    double arcA = 0.0;
    double arcB = 0.0;
    double length = 0.0;
    double jdaX = 0.0;
    double jdaY = 0.0;
    double jdbX = 0.0;
    double jdbY = 0.0;
    const char* name = "";   // "复曲线", "卵形线", "C形曲线" or "S形曲线"
    // ZH, HY1, QZ1, YH1, HH (where the curves meet), HY2, QZ2, YH2 and HZ.
    CArray<CDlFyModel::CElement> chain;
};

// The curve of a row that passed its input check, with spiral as the working spiral: empty, or the
// refusal.
CString SolveTwoCircleCurve(const CDlFyModel::CSxQx& row, CClothoid& spiral, CTwoCircleCurve* curve);
