#pragma once
// The virtual-intersection curve: one curve of typed radius for the deflections at JDA and JDB
// together, as if at the intersection point of its tangents, which is not used.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"
#include "setout/two_jd_curve.h"

class CClothoid;

// The curve of a row that passed its input check, with spiral as the working spiral: empty, or the
// refusal.
CString SolveVirtualJdCurve(const CDlFyModel::CXjdQx& row, CClothoid& spiral, CTwoJdCurve* curve);
