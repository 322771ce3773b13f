#pragma once
// The tangent-baseline curve: its arc touches the baseline between JDA and JDB at GQ, which fixes
// the radius.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"
#include "setout/two_jd_curve.h"

class CClothoid;

// The curve of a row that passed its input check, with spiral as the working spiral: empty, or the
// refusal.
CString SolveTangentBaselineCurve(const CDlFyModel::CQjx& row, CClothoid& spiral, CTwoJdCurve* curve);
