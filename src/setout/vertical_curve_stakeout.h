#pragma once
// The parabolic vertical curve at a grade point, staked as an elevation table along its stations.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"

struct CVerticalCurve {
    double station = 0.0;     // of the grade point
    double elevation = 0.0;
    double gradeIn = 0.0;     // as fractions, rising positive
    double gradeOut = 0.0;
    double radius = 0.0;
    double tangent = 0.0;
    double external = 0.0;
};

// The curve of a row that passed its input check, from the one of radius, tangent length and
// external distance typed: empty, or the refusal.
CString SolveVerticalCurve(const CDlFyModel::CShqx& row, CVerticalCurve* curve);
