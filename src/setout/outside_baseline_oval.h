#pragma once
// The oval on an outside baseline: each arc keeps its own shift from the baseline, and a spiral
// from R1 to R2, GQ at its middle, joins them.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"
#include "setout/outside_baseline_compound.h"

class CClothoid;

// The solved curve of record, index row of its list, that passed its input check, with spiral as
// the working spiral: empty, or the refusal. The chain runs forwards from JDA to GQ and backwards
// from JDB to HY2.
CString SolveOutsideBaselineOval(const CDlFyModel::CYwLxx& record, int row, CClothoid& spiral,
                                 COutsideBaselineCurve* curve);
