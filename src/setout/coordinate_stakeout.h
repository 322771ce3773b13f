#pragma once
// A straight line, a circular arc or a transition curve placed by plane coordinates, staked out by
// polar coordinates as one element of a two-element chain.

#include "platform/cstring.h"

class CClothoid;

// The spiral from (x0, y0) between the radii r1 and r2 (0: infinite) whose end meets (xE, yE):
// its length and start azimuth, fitted along the chord, and the passes the fit took. Empty, or
// the refusal when no such spiral was found; spiral is left as the last pass set it.
struct CSpiralFit {
    double length = 0.0;
    double startAzimuth = 0.0;
    int passes = 0;
};
CString FitSpiralToEndPoint(CClothoid& spiral, double x0, double y0, double xE, double yE, double r1, double r2,
                            int turn, CSpiralFit* fit);
