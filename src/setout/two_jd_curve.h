#pragma once
// The curves given by two intersection points, JDA on the incoming tangent and JDB on the
// outgoing one: a spiral, the arc in two parts, and a spiral, from ZH before JDA to HZ beyond
// JDB. The tangent-baseline curve splits its arc where it touches the baseline (GQ), the
// virtual-intersection curve at its middle (QZ).

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/curve_frame.h"
#include "setout/dlfy_model.h"

#include <vector>

class CClothoid;

struct CTwoJdCurve {
    double angleA = 0.0;      // deflections at JDA and JDB, one sign
    double angleB = 0.0;
    double spiral1 = 0.0;
    double radius = 0.0;
    double spiral2 = 0.0;
    double tangentA = 0.0;    // ZH to JDA
    double tangentB = 0.0;    // JDB to HZ
    double arc = 0.0;         // LY
    double length = 0.0;
    double jdaX = 0.0;
    double jdaY = 0.0;
    double jdbX = 0.0;
    double jdbY = 0.0;
    CArray<CDlFyModel::CElement> chain;   // ZH, HY, GQ or QZ, YH and HZ
};

enum class ArcSplit { AtBaseline, AtMiddle };

// What the deflections at JDA and JDB may be besides each lying within (0, 180) degrees.
enum class TwoJdTurns {
    Any,
    Same,
    SameNotNearHalfTurn,   // a sum within 0.1 of a half turn is refused too
};

// The deflections at JDA and JDB from their texts: empty, or the refusal.
CString ReadTwoJdDeflections(const CString& textA, const CString& textB, TwoJdTurns turns, double* a, double* b);

// The lines of the input check on the distance between the JDs and the two deflections, fields 2
// to 4 of every kind given by two JDs, each kind with its own text for a missing distance.
void CheckTwoJdTexts(const CString* fields, const char* missingDistance, CString& messages);

// The stake-out methods of a curve staked in two halves meeting at element meet: offsets and
// deflections from ZH toward JDA and from HZ toward JDB, chord offsets between ZH and HZ.
std::vector<CStakeMethod> TwoJdHalfMethods(int meet, int last);

// With the deflections, spirals, radius and tangent lengths filled in: the arc, JDA and JDB and the
// chain from ZH, from the texts of JDA's station, its coordinates and the azimuth from ZH to it.
// Empty, or the refusal.
CString BuildTwoJdCurve(CTwoJdCurve* curve, double baseline, const CString& jdaStation, const CString& jdaX,
                        const CString& jdaY, const CString& startAzimuth, ArcSplit split, CClothoid& spiral);

// The end of both kinds' computations: the solution's failure shown, or the curve staked out and
// its parameter lines shown.
int StakeOutTwoJdCurve(CDlFyModel& model, const char* titleStem, const CString& failure, const CTwoJdCurve& curve,
                       const CCurveStakeoutTexts& texts);

