#pragma once
// A polyline drawn in a cross-section (x the offset from the centre line, left negative; y the
// elevation) cut into its left and its right part at the centre line.

#include "model/cad_pt.h"
#include "platform/carray.h"

// 1 when the polyline starts or ends on the centre line or runs from one side to the other; both
// parts then run from the centre line outwards, a part that crosses back included in the far
// side's. Points repeating their predecessor within 0.001 m are dropped. 0 when both ends lie on
// one side.
int SplitPolylineAtCentre(const CArray<CCadPt>& points, CArray<CCadPt>& left, CArray<CCadPt>& right);
