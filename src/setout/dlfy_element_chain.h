#pragma once
// Points on one element of a solved curve's chain, shared by the station evaluation and the
// stake walk, which sets a clothoid element up once for all its stakes.

#include "geometry/clothoid.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

// Sets spiral up from the element and places it at the element's start when the element is a
// clothoid; the other types need no spiral.
void PrepareElementSpiral(const CDlFyModel::CElement& element, CClothoid& spiral);
// The point and tangent azimuth at distance d into the element; a clothoid is read from spiral
// as PrepareElementSpiral left it. Empty on success, else the clothoid's text with the outputs
// untouched.
CString PointOnElement(const CDlFyModel::CElement& element, CClothoid& spiral, double d, double* x,
                       double* y, double* azimuth);
