#pragma once
// The curves at one intersection point JD built of a spiral, an arc and a spiral: their chain from
// ZH through HY, QZ and YH to HZ, the points a station may name, and their stake-out methods, which
// stake each half from its own end.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/curve_frame.h"
#include "setout/dlfy_model.h"

#include <vector>

class CClothoid;

struct CJdCurveShape {
    double jdX;
    double jdY;
    double startAzimuth;   // from ZH to JD
    double angle;          // deflection, left turn negative
    double tangent1;       // JD back to ZH
    double tangent2;       // JD on to HZ
    double spiral1;
    double outerRadius1;   // at ZH; below 1e-10 or 1e10 infinite
    double radius;
    double spiral2;
    double outerRadius2;   // at HZ
    double arc;            // length of the arc
    double startStation;   // of ZH
};

// The five elements; spiral is left reset. Empty, or the text of a spiral that cannot be placed.
CString BuildJdCurveChain(const CJdCurveShape& shape, CClothoid& spiral, CArray<CDlFyModel::CElement>* chain);
// ZH, HY, QZ, YH and HZ at the starts of the chain's elements, and JD.
std::vector<CNamedPoint> JdCurvePoints(const CArray<CDlFyModel::CElement>& chain, double jdX, double jdY);
// The halves meet at QZ.
const std::vector<CStakeMethod>& JdCurveStakeMethods();
