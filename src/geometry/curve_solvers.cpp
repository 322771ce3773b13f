#include "geometry/curve_solvers.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A radius closer than this share of a spiral's length to its outer radius leaves no spiral.
constexpr double kBandShare = 1.0 / 30.0;
constexpr int kBandEntryLimit = 5;
constexpr double kLowerBoundStart = 20.0;
constexpr double kLowerBoundLimit = 100000.0;

// A step search that has stopped must also reproduce its target to the millimetre the tables
// show; otherwise it has run into the end of its range, or onto a jump of the curve, and the
// target cannot be reached.
constexpr double kReachTolerance = 0.001;
// A step this small can no longer move the curve measurably.
constexpr double kStepFloor = 1e-9;
const char* const kSymmetricSpiralOutOfReach =
    "对称基本型由切线长反算缓和曲线长失败，无法达到指定的切线长!";
const char* const kSymmetricRadiusFailed =
    "对称基本型由切线长反算半径R时失败，通常由于切线长太短或缓和曲线太长!";
const char* const kConvexExternalOutOfReach = "凸形曲线由外距反算缓和曲线长失败，无法达到指定的外距!";
const char* const kConvexTangentOutOfReach =
    "凸形曲线由切线长反算缓和曲线长失败，无法达到指定的切线长!";
const char* const kConvexSpiralsUnsuitable = "凸形曲线反算半径R失败，缓和曲线长度不合适!";
const char* const kCompositeOutOfReach = "综合曲线由切线长反算半径R失败，无法达到指定的切线长!";
const char* const kDoubleJdOutOfReach = "双交点曲线由切线长反算半径R失败，无法达到指定的切线长!";
const char* const kBaselineOutOfReach = "切基线曲线反算半径R失败，无法达到两交点间的距离!";

double InputRadius(double radius)
{
    return radius < 1e-10 ? kInfiniteRadius : radius;
}

bool IsFiniteOuterRadius(double radius)
{
    return radius > 1e-6 && radius < 1e9;
}

double StopStep()
{
    return std::min(g_dSpiralLimit, 0.001) / 2.0;
}

enum class Relation {
    Direct,   // f grows with x: a target at most f needs a negative step
    Inverse,  // f shrinks as x grows
    None,     // no step is ever reversed
};

// A step pointing away from the target is reversed and halved; a negative step never takes x
// below zero.
void SteerStep(double x, double f, double target, Relation relation, double* h)
{
    if (relation != Relation::None) {
        bool negative = target <= f;
        if (relation == Relation::Inverse)
            negative = !negative;
        if (negative ? *h > 0.0 : *h < 0.0)
            *h = -*h / 2.0;
    }
    if (*h < 0.0)
        *h = std::max(*h, -x);
}

enum class SearchState { Going, Done, OutOfReach };

// For the searches that stop on a small step. A stop away from the target goes on halving until
// the target is met or the step has shrunk to nothing, so a steep curve still converges while an
// unreachable target is told apart from a solution.
SearchState StateAfterStep(double h, double f, double target)
{
    if (!std::isfinite(f))
        return SearchState::OutOfReach;
    if (std::fabs(h) > StopStep())
        return SearchState::Going;
    if (std::fabs(f - target) <= kReachTolerance)
        return SearchState::Done;
    if (std::fabs(h) < kStepFloor)
        return SearchState::OutOfReach;
    return SearchState::Going;
}

struct SpiralShift {
    double p = 0.0;
    double q = 0.0;
    double tau = 0.0;
};

// The spiral from the outer radius to the circle radius, turning right.
CString ShiftOfSpiral(double length, double outerRadius, double radius, SpiralShift* shift)
{
    CClothoid spiral;
    spiral.SetByLengthRadii(length, outerRadius, radius, 1.0);
    CString error = spiral.GetShiftAndTangentIncrease(&shift->p, &shift->q);
    shift->tau = spiral.m_dTangentChange;
    return error;
}

double TangentChange(double length, double outerRadius, double radius)
{
    CClothoid spiral;
    spiral.SetByLengthRadii(length, outerRadius, radius, 1.0);
    return spiral.m_dTangentChange;
}

// The radii within width of a spiral's outer radius, which the radius searches step over.
struct RadiusBand {
    double outer = kInfiniteRadius;
    double width = 0.0;
    int entries = 0;
};

double JumpPastBand(const RadiusBand& band, double extra, double h)
{
    const double direction = h >= 0.0 ? 1.0 : -1.0;
    double r = band.outer + direction * (band.width + extra);
    // Rounding can leave the edge a hair inside the band, where it would count as a new entry.
    while (std::fabs(r - band.outer) < band.width)
        r = std::nextafter(r, direction * HUGE_VAL);
    return r;
}

// Moves the radius out of both bands in the step's direction; returns 1 or 2 when that band has
// been entered the fifth time, else 0.
int StepOverBands(RadiusBand* first, RadiusBand* second, double extra, double h, double* r)
{
    for (;;) {
        bool moved = false;
        RadiusBand* bands[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            RadiusBand& band = *bands[i];
            if (std::fabs(*r - band.outer) < band.width) {
                if (++band.entries >= kBandEntryLimit)
                    return i + 1;
                *r = JumpPastBand(band, extra, h);
                moved = true;
            }
        }
        if (!moved)
            return 0;
    }
}

// Raises *r to a radius at which the spiral turns through no more than delta; the second spiral
// of a curve only raises the bound the first one left. False once the radius passes its limit.
bool RaiseToSpiralBound(double length, const RadiusBand& band, double extra, double delta,
                        bool second, double* r)
{
    // A spiral of no length bounds nothing, whatever its outer radius: it starts like one from
    // the straight, where a bound of Ls / 2delta = 0 would leave the search no step to take.
    if (IsFiniteOuterRadius(band.outer) && length >= 1e-6) {
        const double bound = length / (2.0 * delta);
        *r = second ? std::max(bound, *r) : bound;
        return true;
    }
    *r = second ? std::max(kLowerBoundStart, *r) : kLowerBoundStart;
    while (TangentChange(length, band.outer, *r) > delta) {
        if (*r > kLowerBoundLimit)
            return false;
        *r *= 1.2;
        if (std::fabs(*r - band.outer) < band.width)
            *r = band.outer + band.width + extra;
    }
    return true;
}

// A radius met with spirals that turn through more than the curve does leaves an arc of negative
// length: no curve has that tangent length.
bool ArcFits(double arcTurn, double radius)
{
    return arcTurn * radius >= -kReachTolerance;
}

bool SpiralsFitTurn(double ls1, double r1, double ls2, double r2, double radius, double turn)
{
    return ArcFits(turn - TangentChange(ls1, r1, radius) - TangentChange(ls2, r2, radius), radius);
}

// Tangent length of the symmetric curve with spirals from the straights, by the series itself.
CString SymmetricTangent(double ls, double radius, double alpha, double* f, double* p, double* q)
{
    CClothoid spiral;
    spiral.SetByLengthRadii(ls, kInfiniteRadius, radius, 1.0);
    double x = 0.0;
    double y = 0.0;
    CString error = spiral.SeriesCoordinates(ls, std::sqrt(ls * radius), &x, &y);
    if (!error.IsEmpty())
        return error;
    const double beta = ls / (2.0 * radius);
    *q = x - radius * std::sin(beta);
    *p = y - radius * (1.0 - std::cos(beta));
    *f = (radius + *p) * std::tan(alpha / 2.0) + *q;
    return CString();
}

// Tangent length (or external distance) of the convex curve with spirals of length ls.
CString ConvexCurveValue(double alpha, double ls, bool external, double* f, double* radius)
{
    *radius = ls / alpha;
    SpiralShift shift;
    CString error = ShiftOfSpiral(ls, kInfiniteRadius, *radius, &shift);
    if (!error.IsEmpty())
        return error;
    if (external)
        *f = (*radius + shift.p) / std::cos(alpha / 2.0) - *radius;
    else
        *f = (*radius + shift.p) * std::tan(alpha / 2.0) + shift.q;
    return CString();
}

CString ConvexCurveSpiralSearch(double alpha, double target, double start, double firstStep,
                                bool external, double* ls, double* radius)
{
    const double a = std::fabs(alpha);
    double x = start;
    double h = firstStep;
    for (int round = 0; round < kRoundLimit; ++round) {
        x += h;
        *ls = x;
        double f = 0.0;
        CString error = ConvexCurveValue(a, x, external, &f, radius);
        if (!error.IsEmpty())
            return error;
        SteerStep(x, f, target, Relation::Direct, &h);
        const SearchState state = StateAfterStep(h, f, target);
        if (state == SearchState::Done)
            return CString();
        if (state == SearchState::OutOfReach)
            break;
    }
    return external ? kConvexExternalOutOfReach : kConvexTangentOutOfReach;
}

} // namespace

CString ComputeCurveTangentLengths(double alpha, double ls1, double radius, double ls2, double r1,
                                   double r2, double* t1, double* t2)
{
    if (radius < 1e-10) {
        *t1 = 0.0;
        *t2 = 0.0;
        return CString();
    }
    if (std::fabs(std::fabs(alpha) - kPi) < 0.001)
        return "交点转角接近180度，为避免误差扩大，请选择“特殊曲线”进行计算!";
    double a = std::fabs(alpha);
    bool loop = false;
    if (a > kPi) {
        a = kTwoPi - a;
        loop = true;
    }
    if (a < 1e-6) {
        *t1 = 0.0;
        *t2 = 0.0;
        return CString();
    }
    SpiralShift first;
    SpiralShift second;
    CString error = ShiftOfSpiral(ls1, InputRadius(r1), radius, &first);
    if (!error.IsEmpty())
        return error;
    error = ShiftOfSpiral(ls2, InputRadius(r2), radius, &second);
    if (!error.IsEmpty())
        return error;

    // Distances of the shifted circle's centre from the two tangents, and the share of the
    // deflection on the first side.
    const double s1 = radius + first.p;
    const double s2 = radius + second.p;
    double beta1 = std::atan2(s2 - s1 * std::cos(a), s1 * std::sin(a));
    if (beta1 < -1e-5 || a - std::max(beta1, 0.0) < -1e-5) {
        CString text;
        text.Format("计算切线长时出错!两缓和曲线转角之和大于交点转角：交点转角为%f度，"
                    "第一缓和曲线转角为%f度，第二缓和曲线转角为%f度。",
                    a * kDegreesPerRadian, first.tau * kDegreesPerRadian,
                    second.tau * kDegreesPerRadian);
        return text;
    }
    beta1 = std::max(beta1, 0.0);
    const double beta2 = std::max(a - beta1, 0.0);
    // A reverse loop has its JD behind the spirals' starts.
    const double sign = loop ? -1.0 : 1.0;
    *t1 = s1 * std::tan(beta1) + sign * first.q;
    *t2 = s2 * std::tan(beta2) + sign * second.q;
    return CString();
}

CString SymmetricCurveSpiralFromTangent(double radius, double alpha, double tangent, double* ls,
                                        double* p, double* q)
{
    if (radius <= 0.0 || tangent <= 0.0) {
        *ls = 0.0;
        return "对称基本型由切线长反算缓和曲线长时，半径R与切线长T都应大于0";
    }
    const double a = std::fabs(alpha);
    // Even the plain arc is longer: the curve keeps no spirals, and that is no error.
    if (tangent <= radius * std::tan(a / 2.0)) {
        *ls = 0.0;
        *p = 0.0;
        *q = 0.0;
        return CString();
    }
    double x = radius * a; // the whole deflection in spirals
    double h = -x / 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        x += h;
        *ls = x;
        double f = 0.0;
        CString error = SymmetricTangent(x, radius, a, &f, p, q);
        if (!error.IsEmpty())
            return error;
        SteerStep(x, f, tangent, Relation::Direct, &h);
        const SearchState state = StateAfterStep(h, f, tangent);
        if (state == SearchState::Done && ArcFits(a - x / radius, radius))
            return CString();
        if (state != SearchState::Going)
            break;
    }
    return kSymmetricSpiralOutOfReach;
}

CString SymmetricCurveRadiusFromTangent(double ls, double alpha, double tangent, double* radius,
                                        double* p, double* q)
{
    if (tangent <= 0.0) {
        *radius = 0.0;
        return "对称基本型由切线长反算半径R时失败，切线长应大于0!";
    }
    const double a = std::fabs(alpha);
    double x = ls / a;
    double h = x / 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        x += h;
        *radius = x;
        double f = 0.0;
        if (!SymmetricTangent(ls, x, a, &f, p, q).IsEmpty())
            return kSymmetricRadiusFailed;
        SteerStep(x, f, tangent, Relation::Direct, &h);
        const SearchState state = StateAfterStep(h, f, tangent);
        if (state == SearchState::Done && ArcFits(a - ls / x, x))
            return CString();
        if (state != SearchState::Going)
            break;
    }
    return kSymmetricRadiusFailed;
}

CString ConvexCurveSpiralFromExternal(double alpha, double external, double* ls, double* radius)
{
    *radius = 0.0;
    if (external <= 0.0) {
        *ls = 0.0;
        return "凸形曲线由外距反算缓和曲线长时，外距E应大于0";
    }
    return ConvexCurveSpiralSearch(alpha, external, 50.0, 5.0, true, ls, radius);
}

CString ConvexCurveSpiralFromTangent(double alpha, double tangent, double* ls, double* radius)
{
    *radius = 0.0;
    if (tangent <= 0.0) {
        *ls = 0.0;
        return "凸形曲线由切线长反算缓和曲线长时，切线长T应大于0";
    }
    return ConvexCurveSpiralSearch(alpha, tangent, tangent, tangent / 10.0, false, ls, radius);
}

CString CheckConvexCurveSpirals(double alpha, double radius, double* ls1, double* ls2)
{
    const double a = std::fabs(alpha);
    if (*ls1 > 1e-10) {
        const double rest = a - *ls1 / (2.0 * radius);
        if (rest < 0.0)
            return "凸形曲线的第一缓和曲线转角大于交点转角，无法设置第二缓和曲线!";
        *ls2 = 2.0 * rest * radius;
    } else if (*ls2 > 1e-10) {
        const double rest = a - *ls2 / (2.0 * radius);
        if (rest < 0.0)
            return "凸形曲线的第二缓和曲线转角大于交点转角，无法设置第一缓和曲线!";
        *ls1 = 2.0 * rest * radius;
    } else {
        *ls1 = a * radius;
        *ls2 = a * radius;
    }
    return CString();
}

CString ConvexCurveRadiusFromSpirals(double alpha, double ls1, double ls2, double r1, double r2,
                                     double* radius)
{
    const double a = std::fabs(alpha);
    RadiusBand first{InputRadius(r1), ls1 * kBandShare};
    RadiusBand second{InputRadius(r2), ls2 * kBandShare};
    double r = IsFiniteOuterRadius(first.outer) ? ls1 / (2.0 * a) : 0.0;
    r = IsFiniteOuterRadius(second.outer) ? std::max(r, ls2 / (2.0 * a)) : 100.0;
    double h = r / 10.0;
    // When the spirals turn through more than the deflection even as R grows without end, the
    // search marches outward for good; the round limit ends it.
    for (int round = 0; round < kRoundLimit; ++round) {
        const int band = StepOverBands(&first, &second, 0.0, h, &r);
        *radius = r;
        if (band == 1)
            return "凸形曲线反算半径R失败，可能由于第一缓和曲线起终点半径相差太小!";
        if (band == 2)
            return "凸形曲线反算半径R失败，可能由于第二缓和曲线起终点半径相差太小!";
        const double f =
            TangentChange(ls1, first.outer, r) + TangentChange(ls2, second.outer, r);
        if (!std::isfinite(f) || !std::isfinite(r))
            break;
        if (std::fabs(f - a) * r < 0.0002)
            return CString();
        SteerStep(r, f, a, Relation::Inverse, &h);
        if (h < 0.0 && r < 5.0)
            return kConvexSpiralsUnsuitable;
        if (std::fabs(h) < kStepFloor)
            break;
        r += h;
    }
    return kConvexSpiralsUnsuitable;
}

CString CompositeCurveRadiusFromTangent(double alpha, double ls1, double ls2, double r1, double r2,
                                        double tangent1, double* radius)
{
    if (tangent1 <= 0.0) {
        *radius = 0.0;
        return "综合曲线由切线长反算半径R时T应大于0";
    }
    const double a = std::fabs(alpha);
    if (ls1 < 1e-6 && ls2 < 1e-6) {
        *radius = tangent1 / std::tan(a / 2.0);
        return CString();
    }
    RadiusBand first{InputRadius(r1), ls1 * kBandShare};
    RadiusBand second{InputRadius(r2), ls2 * kBandShare};
    constexpr double extra = 1e-6;
    double r = 0.0;
    if (!RaiseToSpiralBound(ls1, first, extra, a, false, &r) ||
        !RaiseToSpiralBound(ls2, second, extra, a, true, &r)) {
        *radius = r;
        return "综合曲线由切线长反算半径R失败，改变缓和曲线长度或起终点处半径后重试";
    }
    double h = r / 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        *radius = r;
        double t1 = 0.0;
        double t2 = 0.0;
        if (std::fabs(h) <= StopStep()) {
            CString error = ComputeCurveTangentLengths(a, ls1, r, ls2, first.outer, second.outer,
                                                       &t1, &t2);
            if (!error.IsEmpty())
                return error;
            const SearchState state = StateAfterStep(h, t1, tangent1);
            if (state == SearchState::Done &&
                SpiralsFitTurn(ls1, first.outer, ls2, second.outer, r, a))
                return CString();
            if (state != SearchState::Going)
                break;
        }
        if (StepOverBands(&first, &second, extra, h, &r) != 0) {
            *radius = r;
            return "综合曲线由切线长反算半径R失败，可能由于缓和曲线起终点半径相差太小!";
        }
        *radius = r;
        CString error =
            ComputeCurveTangentLengths(a, ls1, r, ls2, first.outer, second.outer, &t1, &t2);
        if (!error.IsEmpty())
            return error;
        if (!std::isfinite(t1))
            break;
        SteerStep(r, t1, tangent1, Relation::Direct, &h);
        r += h;
    }
    return kCompositeOutOfReach;
}

CString ComputeDoubleJdCurve(double alphaA, double alphaB, double distance, double ls1,
                             double radius, double ls2, double r1, double r2, double* t1,
                             double* t2)
{
    if ((alphaA < 0.0 && alphaB > 0.0) || (alphaA > 0.0 && alphaB < 0.0))
        return "对于双交点曲线，两交点转向应该相同，即转角应同号";
    const double a = std::fabs(alphaA);
    const double b = std::fabs(alphaB);
    double virtual1 = 0.0;
    double virtual2 = 0.0;
    CString error =
        ComputeCurveTangentLengths(a + b, ls1, radius, ls2, r1, r2, &virtual1, &virtual2);
    if (!error.IsEmpty())
        return error;
    // The virtual JD of the outer legs and the JDs A and B form a triangle solved by the sines.
    if (a + b >= kPi) {
        const double k = distance / std::sin(a + b - kPi);
        *t1 = k * std::sin(kPi - b) - virtual1;
        *t2 = k * std::sin(kPi - a) - virtual2;
    } else {
        const double k = distance / std::sin(kPi - a - b);
        *t1 = virtual1 - k * std::sin(b);
        *t2 = virtual2 - k * std::sin(a);
    }
    return CString();
}

CString DoubleJdCurveRadius(double alphaA, double alphaB, double distance, double ls1, double ls2,
                            double r1, double r2, double tangent1, double* radius)
{
    const double total = std::fabs(alphaA + alphaB);
    if (tangent1 <= 0.0) {
        *radius = 0.0;
        return "双交点曲线由切线长反算半径R时T应大于0";
    }
    RadiusBand first{InputRadius(r1), ls1 * kBandShare};
    RadiusBand second{InputRadius(r2), ls2 * kBandShare};
    double r = 0.0;
    if (!RaiseToSpiralBound(ls1, first, 0.0, total, false, &r)) {
        *radius = r;
        return "双交点曲线由切线长反算半径R失败，改变第一缓和曲线长度或起点处半径后重试";
    }
    if (!RaiseToSpiralBound(ls2, second, 0.0, total, true, &r)) {
        *radius = r;
        return "双交点曲线由切线长反算半径R失败，改变第二缓和曲线长度或终点处半径后重试";
    }
    const Relation relation = total < kPi   ? Relation::Direct
                              : total > kPi ? Relation::Inverse
                                            : Relation::None;
    double h = r / 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        const int band = StepOverBands(&first, &second, 0.0, h, &r);
        *radius = r;
        if (band == 1)
            return "双交点曲线由切线长反算半径R失败，可能由于第一缓和曲线起终点半径相差太小!";
        if (band == 2)
            return "双交点曲线由切线长反算半径R失败，可能由于第二缓和曲线起终点半径相差太小!";
        double t1 = 0.0;
        double t2 = 0.0;
        CString error = ComputeDoubleJdCurve(alphaA, alphaB, distance, ls1, r, ls2, first.outer,
                                             second.outer, &t1, &t2);
        if (!error.IsEmpty())
            return error;
        if (std::fabs(tangent1 - t1) < 0.0005) {
            if (SpiralsFitTurn(ls1, first.outer, ls2, second.outer, r, total))
                return CString();
            break;
        }
        if (!std::isfinite(t1))
            break;
        SteerStep(r, t1, tangent1, relation, &h);
        // Reaching the wanted length is this search's only way out; a length out of reach leaves
        // the step halving (or pinned at zero by the radius) for good.
        if (std::fabs(h) < kStepFloor)
            break;
        r += h;
    }
    return kDoubleJdOutOfReach;
}

CString TangentBaselineCurveRadius(double alphaA, double alphaB, double baseline, double ls1,
                                   double ls2, double r1, double r2, double* radius)
{
    if ((alphaA < 0.0 && alphaB > 0.0) || (alphaA > 0.0 && alphaB < 0.0))
        return "切基线曲线交点A转向与交点B转向应该相同，即转角应同号";
    const double a = std::fabs(alphaA);
    const double b = std::fabs(alphaB);
    RadiusBand first{InputRadius(r1), ls1 * kBandShare};
    RadiusBand second{InputRadius(r2), ls2 * kBandShare};
    double r = 0.0;
    if (!RaiseToSpiralBound(ls1, first, 0.0, a, false, &r)) {
        *radius = r;
        return "切基线曲线由切线长反算半径R失败，改变第一缓和曲线长度或起点处半径后重试";
    }
    if (!RaiseToSpiralBound(ls2, second, 0.0, b, true, &r)) {
        *radius = r;
        return "切基线曲线反算半径R失败，改变第二缓和曲线长度或终点处半径后重试";
    }
    double h = r / 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        const int band = StepOverBands(&first, &second, 0.0, h, &r);
        *radius = r;
        if (band == 1)
            return "切基线曲线反算半径R失败，可能由于第一缓和曲线起终点半径相差太小!";
        if (band == 2)
            return "切基线曲线反算半径R失败，可能由于第二缓和曲线起终点半径相差太小!";
        // The two tangent lengths along the baseline, from A and from B to the arc's touch point.
        double a1 = 0.0;
        double a2 = 0.0;
        CString error =
            ComputeCurveTangentLengths(a, ls1, r, 0.0, first.outer, kInfiniteRadius, &a1, &a2);
        if (!error.IsEmpty())
            return error;
        double b1 = 0.0;
        double b2 = 0.0;
        error = ComputeCurveTangentLengths(b, 0.0, r, ls2, kInfiniteRadius, second.outer, &b1,
                                           &b2);
        if (!error.IsEmpty())
            return error;
        const double f = a2 + b1;
        SteerStep(r, f, baseline, Relation::Direct, &h);
        const SearchState state = StateAfterStep(h, f, baseline);
        // The arc must reach the baseline from both sides.
        if (state == SearchState::Done && ArcFits(a - TangentChange(ls1, first.outer, r), r) &&
            ArcFits(b - TangentChange(ls2, second.outer, r), r))
            return CString();
        if (state != SearchState::Going)
            break;
        r += h;
    }
    return kBaselineOutOfReach;
}
