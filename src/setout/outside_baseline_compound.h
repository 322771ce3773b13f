#pragma once
// The curves on an outside baseline: the JDs A and B are joined by a measured baseline, the curve
// enters at ZH through spiral Ls1 into radius R1 and leaves from radius R2 through spiral Ls2 at
// HZ. The compound curve's arcs touch each other at GQ at the same shift from the baseline; the
// oval's arcs keep their own shifts and are joined by a spiral from R1 to R2 with GQ at its
// middle. One radius is typed with its spiral; the rest is solved.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"

#include <array>
#include <vector>

class CClothoid;

struct COutsideBaselineCurve {
    double angleA = 0.0;   // deflections, one sign
    double angleB = 0.0;
    double spiral1 = 0.0;
    double radius1 = 0.0;
    double radius2 = 0.0;
    double spiral2 = 0.0;
    double tangentA = 0.0;   // ZH to JDA
    double tangentB = 0.0;   // JDB to HZ
    double arc1 = 0.0;       // LY1
    double arc2 = 0.0;       // LY2
    double transition = 0.0; // LF, the oval's spiral from R1 to R2
    double length = 0.0;
    double jdaX = 0.0;
    double jdaY = 0.0;
    double jdbX = 0.0;
    double jdbY = 0.0;
    CArray<CDlFyModel::CElement> chain;
};

// One end of the curve: its JD's deflection and the spiral from the tangent into its arc.
struct CBaselineEnd {
    double angle;
    double spiral;
    double radius;
    double shift = 0.0;      // p, of the arc against the tangent
    double increase = 0.0;   // q, the tangent's gain
    double spiralTurn = 0.0; // beta
    const char* radiusName;  // "第一圆曲线半径R1" or "第二圆曲线半径R2"
};

// The solved curve of a row that passed its input check, with spiral as the working spiral:
// empty, or the refusal.
CString SolveOutsideBaselineCompound(const CDlFyModel::CYwFqx& row, CClothoid& spiral, COutsideBaselineCurve* curve);

// Both ends of a row's curve: the typed one (R1 with Ls1, or R2 with Ls2) placed on the baseline,
// the other's radius and spiral left to be solved.
struct CBaselineEnds {
    CBaselineEnd first{};
    CBaselineEnd second{};
    bool firstTyped = true;
    double baseline = 0.0;
    double typedTangent = 0.0;
    double rest = 0.0;   // of the baseline beyond the typed arc's tangent point
    CBaselineEnd& Typed() { return firstTyped ? first : second; }
    CBaselineEnd& Solved() { return firstTyped ? second : first; }
};

// The deflections and both ends of a row, the typed end placed: empty, or the refusal.
CString ReadBaselineEnds(const CString* fields, CClothoid& spiral, COutsideBaselineCurve* curve, CBaselineEnds* ends);
// The shift, tangent gain and turn of the end's spiral: empty, or the spiral's failure.
CString MeasureBaselineEnd(CBaselineEnd* end, CClothoid& spiral);
// With the solved end settled, the curve takes both ends' spirals and radii, and their tangent
// lengths, the solved one its spiral's gain beyond the rest of the baseline.
void TakeBaselineEnds(CBaselineEnds& ends, COutsideBaselineCurve* curve);
// A solved radius at or below 0 leaves no room for the typed end's arc on the baseline.
CString SolvedRadiusRefusal(const CBaselineEnd& typed, double solvedRadius);
// Spirals turning past their deflection leave a negative arc: empty, or which JD cannot take it.
CString NegativeArcRefusal(double arc1, double arc2);

// Where both kinds' chains start: JDA and JDB from the row, ZH on the incoming tangent and HY at
// the end of the first spiral.
struct CBaselineStart {
    double startAzimuth = 0.0;   // from ZH to JDA
    double startStation = 0.0;   // of ZH
    double zhX = 0.0;
    double zhY = 0.0;
    double hyX = 0.0;
    double hyY = 0.0;
    double hyAzimuth = 0.0;
};
// Empty, or the first spiral's failure; the curve's tangents, spirals and radii are known.
CString PlaceBaselineStart(const CString* fields, double baseline, CClothoid& spiral, COutsideBaselineCurve* curve,
                           CBaselineStart* start);

// The row checks of both kinds up to the spirals, fields 2 to 7.
void CheckOutsideBaselineTexts(const CString* fields, CString& messages);

// The end of both kinds' computations: the solution's failure shown, or the chain staked out in two
// halves meeting at element meet, its elements' starts under the names given, and the parameter
// lines shown, the first with the four values given.
struct COutsideBaselineStakeout {
    const char* titleStem;
    int mainPoints;
    std::vector<const char*> pointNames;   // of the chain's elements, in order
    int meet;
    const char* line1;
    std::array<double, 4> line1Values;
};
int StakeOutOutsideBaselineCurve(CDlFyModel& model, const COutsideBaselineStakeout& kind, const CString& failure,
                                 const COutsideBaselineCurve& curve, const CString* fields);
