/*
 * Solves a two-JD curve from the baseline and one typed radius with its spiral, then hands it over
 * for stake-out. The typed end is placed first, the baseline left over fixes the other radius, and
 * that end's spiral is searched until both shifts agree. Only then are the tangents known, from
 * which ZH and, point by point, the chain up to HZ follow. Each step returns an empty text to go
 * on or a refusal that ends the solution, and all of them share one working spiral that is loaded
 * again before each use.
 */
#include "setout/outside_baseline_compound.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/curve_solvers.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/stakeout_inputs.h"
#include "setout/two_jd_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// The solved end's spiral lengthened or shortened until its arc lies at the typed end's shift.
CString MatchShift(const CBaselineEnd& typed, CBaselineEnd* solved, CClothoid& spiral)
{
    // Never looser than 0.001; a smaller g_dSpiralLimit tightens it.
    const double tolerance = std::min(0.001, g_dSpiralLimit);
    double step = 0.5;
    // The negated comparison also enters the loop when a shift is NaN, so that the finite test
    // below can refuse it; a plain "greater than" would end the search as a success.
    for (int round = 0; !(std::fabs(solved->shift - typed.shift) <= tolerance); ++round) {
        if (round >= kRoundLimit || !std::isfinite(solved->shift))
            return "反算缓和曲线长度失败，无法使两圆曲线内移值相等";
        // The step keeps its size until the shift passes the target, then turns back at half size.
        // If a length of 50.3 is wanted and the search starts at 50, it tries 50.5, 50.25, 50.375,
        // 50.3125 and so on.
        if ((solved->shift < typed.shift && step < 0.0) || (solved->shift > typed.shift && step > 0.0))
            step = -step / 2.0;
        solved->spiral += step;
        const CString error = MeasureBaselineEnd(solved, spiral);
        if (!error.IsEmpty())
            return error;
    }
    return CString();
}

// The typed end measured, its tangent length, and what its arc leaves of the baseline beyond the
// tangent point.
CString PlaceTypedBaselineEnd(CBaselineEnd* end, double baseline, CClothoid& spiral, double* tangent, double* rest)
{
    if (end->radius < 1e-6)
        return CString(end->radiusName) + "应大于0";
    const CString error = MeasureBaselineEnd(end, spiral);
    if (!error.IsEmpty())
        return error;
    // Distance from the JD to where the shifted arc touches the baseline. The spiral lies on the
    // outer tangent, so its gain lengthens the tangent but takes nothing from the baseline: radius
    // 99, shift 1, gain 20, a right-angle deflection and a baseline of 250 give a tangent of 120
    // and a rest of 150.
    const double toTouch = (end->radius + end->shift) * std::tan(std::fabs(end->angle) / 2.0);
    *tangent = end->increase + toTouch;
    *rest = baseline - toTouch;
    // Without a positive rest there is no length for the other arc to touch.
    if (*rest < 1e-6)
        return CString("基线太短，或") + end->radiusName + "太大";
    return CString();
}

} // namespace

CString ReadBaselineEnds(const CString* f, CClothoid& spiral, COutsideBaselineCurve* c, CBaselineEnds* ends)
{
    const CString error = ReadTwoJdDeflections(f[3], f[4], TwoJdTurns::Same, &c->angleA, &c->angleB);
    if (!error.IsEmpty())
        return error;
    ends->baseline = TakenNumber(f[2]);
    ends->first = {c->angleA, TakenNumber(f[5]), TakenNumber(f[6]), 0.0, 0.0, 0.0, "第一圆曲线半径R1"};
    // The row holds R2 before Ls2, the reverse of the first end, hence 8 before 7.
    ends->second = {c->angleB, TakenNumber(f[8]), TakenNumber(f[7]), 0.0, 0.0, 0.0, "第二圆曲线半径R2"};
    // Must be set before Typed() is used below. The input check has ensured that exactly one
    // radius is filled in, so R1 alone decides.
    ends->firstTyped = !f[6].IsEmpty();
    return PlaceTypedBaselineEnd(&ends->Typed(), ends->baseline, spiral, &ends->typedTangent, &ends->rest);
}

void TakeBaselineEnds(CBaselineEnds& ends, COutsideBaselineCurve* c)
{
    // The rest equals the solved end's own touching distance, because its radius was derived from
    // it. The gain must be the one measured after the shift search, as the search changes it.
    const double solvedTangent = ends.Solved().increase + ends.rest;
    c->spiral1 = ends.first.spiral;
    c->radius1 = ends.first.radius;
    c->radius2 = ends.second.radius;
    c->spiral2 = ends.second.spiral;
    c->tangentA = ends.firstTyped ? ends.typedTangent : solvedTangent;
    c->tangentB = ends.firstTyped ? solvedTangent : ends.typedTangent;
}

CString PlaceBaselineStart(const CString* f, double baseline, CClothoid& spiral, COutsideBaselineCurve* c,
                           CBaselineStart* start)
{
    // The typed station belongs to JDA, so ZH lies one tangent before it: 1000 with a tangent of
    // 120 gives 880. Without one, ZH is station 0. TakeBaselineEnds must have set the tangent
    // already.
    start->startStation = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - c->tangentA;
    c->jdaX = TakenNumber(f[11]);
    c->jdaY = TakenNumber(f[12]);
    const double a0 = ParseAngleText(f[13]);
    start->startAzimuth = a0;
    PolarPoint(c->jdaX, c->jdaY, a0 + c->angleA, baseline, &c->jdbX, &c->jdbY);
    PolarPoint(c->jdaX, c->jdaY, a0 + kPi, c->tangentA, &start->zhX, &start->zhY);
    spiral.SetByLengthRadii(c->spiral1, 0.0, c->radius1, c->angleA);
    spiral.SetStartPoint(start->zhX, start->zhY, a0);
    return spiral.GetPointAt(c->spiral1, &start->hyX, &start->hyY, &start->hyAzimuth);
}

CString MeasureBaselineEnd(CBaselineEnd* end, CClothoid& spiral)
{
    // The outer radius 0 stands for a straight tangent. Shift, gain and turn are stored in the
    // end, so measure again after changing its spiral or radius.
    spiral.SetByLengthRadii(end->spiral, 0.0, end->radius, end->angle);
    end->spiralTurn = spiral.m_dTangentChange;
    return spiral.GetShiftAndTangentIncrease(&end->shift, &end->increase);
}

CString SolvedRadiusRefusal(const CBaselineEnd& typed, double solvedRadius)
{
    // Written so that NaN is refused as well.
    if (solvedRadius > 0.0)
        return CString();
    return CString("基线太短，或") + typed.radiusName + "太大";
}

CString NegativeArcRefusal(double arc1, double arc2)
{
    // Rounding may bring a vanishing arc slightly below 0: -1e-7 still passes, -0.01 does not.
    if (arc1 < -1e-6)
        return "第一交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    if (arc2 < -1e-6)
        return "第二交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    return CString();
}

void CheckOutsideBaselineTexts(const CString* f, CString& messages)
{
    CheckTwoJdTexts(f, "必须输入两交点的距离。", messages);
    // Equal emptiness means both radii are given or neither is.
    if (f[6].IsEmpty() == f[7].IsEmpty())
        messages += "圆曲线半径R1与R2必须且只能输入一个\r\n";
}

CString SolveOutsideBaselineCompound(const CDlFyModel::CYwFqx& row, CClothoid& spiral, COutsideBaselineCurve* c)
{
    const CString* f = row.m_str;
    CBaselineEnds ends;
    CString error = ReadBaselineEnds(f, spiral, c, &ends);
    if (!error.IsEmpty())
        return error;
    // Both are references into ends, so the measuring and the search below update what
    // TakeBaselineEnds reads.
    CBaselineEnd& typed = ends.Typed();
    CBaselineEnd& solved = ends.Solved();
    // The solved arc keeps the typed arc's shift, so that both touch at GQ.
    solved.radius = ends.rest / std::tan(std::fabs(solved.angle) / 2.0) - typed.shift;
    // With a rest of 150, a right-angle deflection and a shift of 1, the radius is 149. The
    // refusal must precede the square root, which needs a positive ratio.
    error = SolvedRadiusRefusal(typed, solved.radius);
    if (!error.IsEmpty())
        return error;
    // Equal shifts under p = Ls^2 / 24R, refined by the search.
    solved.spiral = typed.spiral * std::sqrt(solved.radius / typed.radius);
    error = MeasureBaselineEnd(&solved, spiral);
    if (error.IsEmpty())
        error = MatchShift(typed, &solved, spiral);
    if (!error.IsEmpty())
        return error;
    TakeBaselineEnds(ends, c);
    // Each JD has a single spiral, so its arc turns through the remaining deflection: 0.8 rad less
    // 0.25 rad at radius 200 gives 110.
    c->arc1 = (std::fabs(c->angleA) - ends.first.spiralTurn) * c->radius1;
    c->arc2 = (std::fabs(c->angleB) - ends.second.spiralTurn) * c->radius2;
    error = NegativeArcRefusal(c->arc1, c->arc2);
    if (!error.IsEmpty())
        return error;
    c->length = c->spiral2 + c->spiral1 + c->arc1 + c->arc2;

    CBaselineStart start;
    error = PlaceBaselineStart(f, ends.baseline, spiral, c, &start);
    if (!error.IsEmpty())
        return error;
    // One sign serves both arcs because the deflections were read as turning the same way.
    const int turn = c->angleA > 0.0 ? 1 : -1;
    const double r1 = c->radius1;
    const double r2 = c->radius2;
    double gqX = 0.0, gqY = 0.0, gqA = 0.0, yhX = 0.0, yhY = 0.0, yhA = 0.0;
    PointOnArc(start.hyX, start.hyY, start.hyAzimuth, r1, c->arc1, turn, &gqX, &gqY, &gqA);
    // Starting with the azimuth reached at GQ gives both arcs a common tangent there.
    PointOnArc(gqX, gqY, gqA, r2, c->arc2, turn, &yhX, &yhY, &yhA);
    double hzX = 0.0, hzY = 0.0, hzA = 0.0;
    // The exit spiral runs from R2 out to the straight, so the radii stand in the reverse order of
    // the first spiral's.
    spiral.SetByLengthRadii(c->spiral2, r2, 0.0, c->angleB);
    spiral.SetStartPoint(yhX, yhY, yhA);
    error = spiral.GetPointAt(c->spiral2, &hzX, &hzY, &hzA);
    spiral.Reset();
    if (!error.IsEmpty())
        return error;

    using Element = CDlFyModel::CElement;
    const double s0 = start.startStation;
    const double hy = s0 + c->spiral1;
    const double gq = hy + c->arc1;
    const double yh = gq + c->arc2;
    CArray<Element>& chain = c->chain;
    // Filled only once every point is known, so a refused solution adds no elements.
    chain.RemoveAll();
    chain.Add(Element{"", start.zhX, start.zhY, start.startAzimuth, c->spiral1, 0.0, r1, s0, 'H', turn});
    chain.Add(Element{"", start.hyX, start.hyY, start.hyAzimuth, c->arc1, r1, r1, hy, 'Y', turn});
    chain.Add(Element{"GQ", gqX, gqY, gqA, c->arc2, r2, r2, gq, 'Y', turn});
    chain.Add(Element{"", yhX, yhY, yhA, c->spiral2, r2, 0.0, yh, 'H', turn});
    Element end;
    end.m_cType = 'Z';
    end.m_dX = hzX;
    end.m_dY = hzY;
    end.m_dAzimuth = hzA;
    end.m_dStation = yh + c->spiral2;
    chain.Add(end);
    return CString();
}

int StakeOutOutsideBaselineCurve(CDlFyModel& model, const COutsideBaselineStakeout& kind, const CString& failure,
                                 const COutsideBaselineCurve& curve, const CString* f)
{
    // Passed as a function because it indexes the chain, which has no elements after a refusal.
    const auto describe = [&] {
        std::vector<CNamedPoint> points;
        for (std::size_t i = 0; i < kind.pointNames.size(); ++i)
            points.push_back({kind.pointNames[i], curve.chain[i].m_dX, curve.chain[i].m_dY});
        points.push_back({"JDA", curve.jdaX, curve.jdaY});
        points.push_back({"JDB", curve.jdbX, curve.jdbY});
        const int last = curve.chain.GetSize() - 1;
        return CCurveStakeout{kind.titleStem, kind.mainPoints, curve.length, TwoJdHalfMethods(kind.meet, last), points,
                              {"ZH", "JDA", "JDB", "HZ"}, {"JDA", "JDB"}};
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        const std::array<double, 4>& v = kind.line1Values;
        // Each "%.*f" takes a precision and a value, so line1 must hold exactly four of them.
        line1->Format(kind.line1, d, v[0], d, v[1], d, v[2], d, v[3]);
        line2->Format("R1 = %.*f  R2 = %.*f  TA = %.*f  TB = %.*f", d, curve.radius1, d, curve.radius2, d,
                      curve.tangentA, d, curve.tangentB);
    };
    return StakeOutSolvedCurve(model, failure, curve.chain, describe,
                               {f[0], f[9], f[10], f[11], f[14], f[15], f[16], f[17]}, lines);
}

int CDlFyModel::CheckOutsideBaselineCompoundInput(int row)
{
    CString* f = m_arYwFqx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    CheckOutsideBaselineTexts(f, messages);
    // A spiral may be typed only beside its own radius; the other one is solved, so a typed length
    // is refused instead of being silently replaced.
    if (!f[6].IsEmpty() && !f[8].IsEmpty())
        messages += "输入了圆曲线半径R1，则只能输入Ls1，不能输入Ls2\r\n";
    if (!f[7].IsEmpty() && !f[5].IsEmpty())
        messages += "输入了圆曲线半径R2，则只能输入Ls2，不能输入Ls1\r\n";
    CheckStakeoutCommon(StakeoutCurve::OutsideBaselineCompound, {f[0], f[9], f[10], f[11], f[12], f[13]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcOutsideBaselineCompoundCurve(int row)
{
    if (!CheckOutsideBaselineCompoundInput(row))
        return 0;
    COutsideBaselineCurve curve;
    const CString failure = SolveOutsideBaselineCompound(m_arYwFqx[row], m_Clothoid, &curve);
    // The failure is passed on instead of returned, since the call below also handles refusals.
    // The names must follow the chain's order, and 2 is the index of GQ in it.
    return StakeOutOutsideBaselineCurve(
        *this,
        {"圆外基线复曲线", 7, {"ZH", "HY", "GQ", "YH", "HZ"}, 2, "Ls1 = %.*f  Ls2 = %.*f  LY1 = %.*f  LY2 = %.*f",
         {curve.spiral1, curve.spiral2, curve.arc1, curve.arc2}},
        failure, curve, m_arYwFqx[row].m_str);
}
