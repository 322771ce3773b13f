#pragma once
// The messages of an element chain that cannot be laid out from the intersection points: each
// names the row at fault, the numbers that do not fit and the likely causes with what to try.
// Point indexes count from 0 (the start row); the texts name rows from 1.

#include "alignment/pmzd_view.h"

// The spirals of point i turn through more than its deflection: beta1 and beta2 are their angles.
CString JdSpiralAngleText(CPmZdView& view, int i, double beta1, double beta2);
// The station typed at point i is not the one computed from the point before (computed).
CString JdStationMismatchText(CPmZdView& view, int i, double computed);
// The tangents of point i and the point before overlap: straight is the (negative) room left.
CString JdTangentOverlapText(CPmZdView& view, int i, double straight);
