/*
 * Solves an oval curve with one radius unknown and lays it out as a chain of elements.
 * SolveOutsideBaselineOval reads the two baseline ends, finds the untyped radius by substitution,
 * derives the joining spiral and both arcs, then places points from the two ends inwards.
 * CalcOutsideBaselineOvalCurve runs the input check first, because it fills in the row's method,
 * and hands the result or the refusal to the shared stake-out. One working spiral is set up anew
 * for each stretch, so its results must be read before the next setup.
 */
#include "setout/outside_baseline_oval.h"

#include "geometry/clothoid.h"
#include "geometry/curve_solvers.h"
#include "geometry/plane_geometry.h"
#include "setout/stakeout_inputs.h"

#include <algorithm>
#include <cmath>

namespace {

// The solved radius keeps its own shift: R = b - p(R), substituted until the shift settles.
CString SubstituteRadius(const CBaselineEnd& typed, double fromBaseline, const char* name, CBaselineEnd* solved,
                         CClothoid& spiral)
{
    const double tolerance = std::min(0.001, g_dSpiralLimit);
    double previous = 100.0;
    solved->radius = fromBaseline;
    // With fromBaseline 200, Ls 60 and a shift near Ls^2 / 24R, the first round gives 0.75 and R =
    // 199.25, the second 0.7528, still 0.0028 away, and the third settles. On success radius +
    // shift equals fromBaseline, the shift being the one measured for the radius a round earlier.
    for (int round = 0; round < kRoundLimit; ++round) {
        const CString error = MeasureBaselineEnd(solved, spiral);
        if (!error.IsEmpty())
            return error;
        solved->radius = fromBaseline - solved->shift;
        if (!std::isfinite(solved->radius))
            break;
        // Too short a baseline has no real radius: the shift outgrows it.
        const CString refusal = SolvedRadiusRefusal(typed, solved->radius);
        if (!refusal.IsEmpty())
            return refusal;
        if (std::fabs(solved->shift - previous) <= tolerance)
            return CString();
        previous = solved->shift;
    }
    return CString("反算半径") + name + "失败";
}

} // namespace

CString SolveOutsideBaselineOval(const CDlFyModel::CYwLxx& record, int row, CClothoid& spiral,
                                 COutsideBaselineCurve* c)
{
    const CString* f = record.m_str;
    CBaselineEnds ends;
    CString error = ReadBaselineEnds(f, spiral, c, &ends);
    if (!error.IsEmpty())
        return error;
    CBaselineEnd& solved = ends.Solved();
    // The part of the baseline left for this end is (R + p) tan(angle / 2), so dividing gives R +
    // p: 115.47 at 60 degrees gives 200.
    error = SubstituteRadius(ends.Typed(), ends.rest / std::tan(std::fabs(solved.angle) / 2.0),
                             ends.firstTyped ? "R2" : "R1", &solved, spiral);
    if (!error.IsEmpty())
        return error;
    TakeBaselineEnds(ends, c);
    const double r1 = c->radius1;
    const double r2 = c->radius2;
    // No spiral joins equal radii; refused here, before their difference divides.
    if (std::fabs(r1 - r2) < 1e-6)
        return "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标";
    // Both centres lie on one normal of the baseline, R + p from it. A spiral from one radius to
    // the other runs only between nested circles; touching is the compound curve, within the
    // precision the shifts were solved to.
    const double centres = std::fabs(r1 + ends.first.shift - r2 - ends.second.shift);
    if (centres - std::fabs(r1 - r2) > std::min(0.001, g_dSpiralLimit)) {
        CString refusal;
        refusal.Format("第%d行：两圆曲线相交，其间无法设置缓和曲线，小圆必须位于大圆之内", row + 1);
        return refusal;
    }
    // From the shifts as Ls^2 / 24R, the spiral between the arcs makes up their difference.
    const double ls1 = c->spiral1;
    const double ls2 = c->spiral2;
    // R1 = 300 and R2 = 200 with Ls 60 at both ends have shifts 0.5 and 0.75; the gap 0.25 gives
    // sqrt(24 * 300 * 200 / 100 * 0.25) = 60.
    const double shiftGap = std::fabs(ls1 * ls1 / (24.0 * r1) - ls2 * ls2 / (24.0 * r2));
    const double transition = std::sqrt(24.0 * r1 * r2 / std::fabs(r1 - r2) * shiftGap);
    c->transition = transition;
    // A spiral of length L between a straight and an arc turns through L / 2R, which costs the arc
    // L / 2; each arc gives up half of the joining spiral too. An angle of 0.5 rad at R1 = 300
    // with both spirals 60 long leaves 150 - 30 - 30 = 90.
    c->arc1 = std::fabs(c->angleA) * r1 - ls1 / 2.0 - transition / 2.0;
    c->arc2 = std::fabs(c->angleB) * r2 - ls2 / 2.0 - transition / 2.0;
    error = NegativeArcRefusal(c->arc1, c->arc2);
    if (!error.IsEmpty())
        return error;
    // The curvature of a spiral runs evenly along it, so halfway it is the mean of its ends'.
    const double middleRadius = 2.0 * r1 * r2 / (r1 + r2);
    c->length = ls2 + ls1 + c->arc1 + c->arc2 + transition;

    // Forwards from JDA to GQ.
    CBaselineStart start;
    error = PlaceBaselineStart(f, ends.baseline, spiral, c, &start);
    if (!error.IsEmpty())
        return error;
    const int turn = c->angleA > 0.0 ? 1 : -1;
    double yh1X = 0.0, yh1Y = 0.0, yh1A = 0.0;
    PointOnArc(start.hyX, start.hyY, start.hyAzimuth, r1, c->arc1, turn, &yh1X, &yh1Y, &yh1A);
    double gqX = 0.0, gqY = 0.0, gqA = 0.0;
    spiral.SetByLengthRadii(transition, r1, r2, c->angleA);
    spiral.SetStartPoint(yh1X, yh1Y, yh1A);
    error = spiral.GetPointAt(transition / 2.0, &gqX, &gqY, &gqA);
    if (!error.IsEmpty())
        return error;
    // Backwards from JDB to HY2.
    const double exitAzimuth = NormalizedAngle(start.startAzimuth + c->angleA + c->angleB);
    double hzX = 0.0, hzY = 0.0;
    PolarPoint(c->jdbX, c->jdbY, exitAzimuth, c->tangentB, &hzX, &hzY);
    double yh2X = 0.0, yh2Y = 0.0, backAzimuth = 0.0;
    // Walked from HZ towards the arc, the exit spiral starts straight (radius 0) and bends the
    // other way, hence the reversed azimuth and the negated angle.
    spiral.SetByLengthRadii(ls2, 0.0, r2, -c->angleB);
    spiral.SetStartPoint(hzX, hzY, exitAzimuth + kPi);
    error = spiral.GetPointAt(ls2, &yh2X, &yh2Y, &backAzimuth);
    // Read before Reset, as the forward tangent at YH2 below is the exit azimuth less this turn.
    const double exitSpiralTurn = spiral.m_dTangentChange;
    spiral.Reset();
    if (!error.IsEmpty())
        return error;
    const double yh2A = exitAzimuth - turn * exitSpiralTurn;
    double hy2X = 0.0, hy2Y = 0.0, hy2Back = 0.0;
    PointOnArc(yh2X, yh2Y, yh2A + kPi, r2, c->arc2, -turn, &hy2X, &hy2Y, &hy2Back);

    using Element = CDlFyModel::CElement;
    // Stations come from the start and the total length; since length is the sum of the five
    // parts, HY2 counted back from HZ falls one transition after YH1.
    const double s0 = start.startStation;
    const double hz = s0 + c->length;
    const double yh2 = hz - ls2;
    const double hy2 = yh2 - c->arc2;
    const double hy1 = s0 + ls1;
    const double yh1 = hy1 + c->arc1;
    CArray<Element>& chain = c->chain;
    chain.RemoveAll();
    // Blank names are filled in by the stake table from the types of neighbouring elements, so the
    // order and the type letters both count.
    chain.Add(Element{"", start.zhX, start.zhY, start.startAzimuth, ls1, 0.0, r1, s0, 'H', turn});
    chain.Add(Element{"", start.hyX, start.hyY, start.hyAzimuth, c->arc1, r1, r1, hy1, 'Y', turn});
    // The joining spiral is entered as two elements so that GQ is a main point; for radii 300 and
    // 200 they meet there at 240.
    chain.Add(Element{"", yh1X, yh1Y, yh1A, transition / 2.0, r1, middleRadius, yh1, 'H', turn});
    chain.Add(Element{"GQ", gqX, gqY, gqA, transition / 2.0, middleRadius, r2, yh1 + transition / 2.0, 'H', turn});
    chain.Add(Element{"", hy2X, hy2Y, NormalizedAngle(hy2Back + kPi), c->arc2, r2, r2, hy2, 'Y', turn});
    chain.Add(Element{"", yh2X, yh2Y, yh2A, ls2, r2, 0.0, yh2, 'H', turn});
    Element end;
    end.m_cType = 'Z';
    end.m_dX = hzX;
    end.m_dY = hzY;
    end.m_dAzimuth = exitAzimuth;
    end.m_dStation = hz;
    chain.Add(end);
    return CString();
}

int CDlFyModel::CheckOutsideBaselineOvalInput(int row)
{
    CString* f = m_arYwLxx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    CheckOutsideBaselineTexts(f, messages);
    if (f[5].IsEmpty())
        messages += "第一缓和曲线长Ls1必须输入\r\n";
    if (f[8].IsEmpty())
        messages += "第二缓和曲线长Ls2必须输入\r\n";
    CheckStakeoutCommon(StakeoutCurve::OutsideBaselineOval, {f[0], f[9], f[10], f[11], f[12], f[13]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcOutsideBaselineOvalCurve(int row)
{
    if (!CheckOutsideBaselineOvalInput(row))
        return 0;
    COutsideBaselineCurve curve;
    const CString failure = SolveOutsideBaselineOval(m_arYwLxx[row], row, m_Clothoid, &curve);
    // The seven names stand in the order of the chain's seven elements, and the four values in the
    // order of the format's fields.
    return StakeOutOutsideBaselineCurve(
        *this,
        {"卵形线", 10, {"ZH", "HY1", "YH1", "GQ", "HY2", "YH2", "HZ"}, 3, "LY1 = %.*f  LY2 = %.*f  LF = %.*f  L = %.*f",
         {curve.arc1, curve.arc2, curve.transition, curve.length}},
        failure, curve, m_arYwLxx[row].m_str);
}
