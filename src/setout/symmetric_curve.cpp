/*
 * Solves and stakes out a curve with an equal spiral at each end of one arc. A calculation checks
 * the typed row, solves it with the model's own clothoid and hands the result, or the refusal
 * text, to the shared stakeout routine. Which fields are filled picks the method: Ls and R give
 * the tangent directly, while one of them with T or E leaves the other to be solved for. The
 * solver takes that pattern of filled fields as valid, so the check has to run first. Errors
 * travel as text, and an empty string means success.
 */
#include "setout/symmetric_curve.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/curve_solvers.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/jd_curve_chain.h"
#include "setout/stakeout_inputs.h"

#include <algorithm>
#include <cmath>

namespace {

// Shift p and tangent increase m of the spiral from the straight to the radius.
CString TransitionShift(CClothoid& spiral, double ls, double radius, double turn, double* p, double* m)
{
    // The start radius of 0 stands for the straight.
    spiral.SetByLengthRadii(ls, 0.0, radius, turn);
    return spiral.GetShiftAndTangentIncrease(p, m);
}

// Steps *searched (the radius or the spiral length) from its value by 10, turning back at half
// the step, until the curve's external distance meets the target.
CString SearchExternalDistance(CClothoid& spiral, double target, double angle, double* searched,
                               double* ls, double* radius, double* p, double* m)
{
    const double h = std::fabs(angle) / 2.0;
    const double tolerance = std::min(0.0005, g_dSpiralLimit);
    // The first trial is already one step on: a radius started at 200 is first tried at 210. With
    // the target between 230 and 240 the trials run 210, 220, 230, 240, then 235 with a step of
    // -5.
    double step = 10.0;
    for (int round = 0; round < kRoundLimit; ++round) {
        *searched += step;
        // searched points at the same variable as ls or radius, so the step just made is already
        // in these arguments.
        const CString error = TransitionShift(spiral, *ls, *radius, angle, p, m);
        if (!error.IsEmpty())
            return error;
        const double external = (*radius + *p) / std::cos(h) - *radius;
        // No comparison with NaN would ever turn the step back.
        if (std::isnan(external))
            break;
        if ((external < target && step < 0.0) || (external >= target && step > 0.0))
            step = -step / 2.0;
        // Keeps the searched value from going below zero: at 3, a step of -5 becomes -3.
        if (step < 0.0)
            step = std::max(step, -*searched);
        // Returns before another step is added, so p and m belong to the value handed back.
        if (std::fabs(step) <= tolerance)
            return CString();
    }
    return "对称基本型由外距反算失败，无法达到指定的外距!";
}

} // namespace

// The row holds the station of JD in f[1], the deflection in f[2], then Ls, R, T and E in f[3] to
// f[6], and the place and azimuth of JD in f[9] to f[11].
CString SolveSymmetricCurve(const CDlFyModel::CDchJbx& row, CClothoid& spiral, CSymmetricCurve* curve)
{
    const CString* f = row.m_str;
    const double a = ParseAngleText(f[2]);
    // Half the deflection goes into tan and cos, which break down as it nears a quarter turn.
    if (std::fabs(a) < 1e-10 || std::fabs(a) >= kPi)
        return "转角应大于0而小于180度";
    const double h = std::fabs(a) / 2.0;
    double ls = TakenNumber(f[3]);
    double r = TakenNumber(f[4]);
    double t = TakenNumber(f[5]);
    double e = TakenNumber(f[6]);
    // The stations would run backwards through a spiral the clothoid takes for none.
    if (!f[3].IsEmpty() && ls < 0.0)
        return "缓和曲线长度不应小于0";
    double p = 0.0;
    double m = 0.0;
    CString error;
    bool externalTyped = false;
    if (!f[3].IsEmpty() && !f[4].IsEmpty()) {
        if (r < 1e-10)
            return "圆半径应大于0";
        error = TransitionShift(spiral, ls, r, a, &p, &m);
        t = (r + p) * std::tan(h) + m;
    } else if (!f[3].IsEmpty() && !f[5].IsEmpty()) {
        if (t < 1e-10)
            return "切线长应大于0";
        error = SymmetricCurveRadiusFromTangent(ls, a, t, &r, &p, &m);
    } else if (!f[3].IsEmpty()) {
        // Only E can be left here, since the input check demands T or E beside a lone Ls.
        if (e < 1e-10)
            return "外距应大于0";
        r = 200.0;
        error = SearchExternalDistance(spiral, e, a, &r, &ls, &r, &p, &m);
        t = (r + p) * std::tan(h) + m;
        externalTyped = true;
    } else {
        if (r < 1e-10)
            return "在没有指定缓和曲线长度时，圆半径应大于0";
        if (!f[5].IsEmpty()) {
            if (t < 1e-10)
                return "切线长应大于0";
            error = SymmetricCurveSpiralFromTangent(r, a, t, &ls, &p, &m);
        } else {
            if (e < 1e-10)
                return "外距应大于0";
            ls = 100.0;
            error = SearchExternalDistance(spiral, e, a, &ls, &ls, &r, &p, &m);
            t = (r + p) * std::tan(h) + m;
            externalTyped = true;
        }
    }
    // Clears the caller's clothoid before an error from any branch is returned.
    spiral.Reset();
    if (!error.IsEmpty())
        return error;
    if (!externalTyped)
        e = (r + p) / std::cos(h) - r;
    const double beta = ls / (2.0 * r);
    // The typed station is that of JD: 1000 with a tangent of 60 puts ZH at 940. Left blank, ZH
    // itself is 0.
    const double s0 = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - t;
    // Each spiral turns by Ls / 2R. With Ls 50 and R 200 both take 0.25 rad, so a deflection of 20
    // degrees (0.349 rad) leaves an arc of about 19.8, and one of 10 degrees (0.175 rad) is
    // refused.
    if (2.0 * beta - std::fabs(a) > 1e-6)
        return "无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    // A remainder below zero but within the 1e-6 allowance counts as no arc.
    const double arc = r * std::max(0.0, std::fabs(a) - 2.0 * beta);
    const double length = 2.0 * ls + arc;
    curve->angle = a;
    curve->spiral = ls;
    curve->radius = r;
    curve->tangent = t;
    curve->external = e;
    curve->length = length;
    curve->startStation = s0;
    curve->jdX = TakenNumber(f[9]);
    curve->jdY = TakenNumber(f[10]);
    const CJdCurveShape shape{curve->jdX, curve->jdY, ParseAngleText(f[11]), a, t, t, ls, kInfiniteRadius, r, ls,
                              kInfiniteRadius, arc, s0};
    return BuildJdCurveChain(shape, spiral, &curve->chain);
}

int CDlFyModel::CheckSymmetricCurveInput(int row)
{
    CString* f = m_arDchJbx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    // Messages pile up, so one pass reports every problem in the row.
    CString messages;
    if (f[2].IsEmpty())
        messages += "必须输入转角\r\n";
    const int spiralAndRadius = !f[3].IsEmpty() + !f[4].IsEmpty();
    const bool tangentOrExternal = !f[5].IsEmpty() || !f[6].IsEmpty();
    if (spiralAndRadius == 0)
        messages += "缓和曲线长Ls与圆曲线半径R至少输入一个\r\n";
    else if (spiralAndRadius == 1 && !tangentOrExternal)
        messages += "缓和曲线长Ls与圆曲线半径R仅输入一个时，切线长T、外距E需输入其中一个\r\n";
    else if (spiralAndRadius == 2 && tangentOrExternal)
        messages += "缓和曲线长Ls与圆曲线半径R已输入完整时切线长T、外距E都不需输入\r\n";
    if (!f[5].IsEmpty() && !f[6].IsEmpty())
        messages += "切线长T、外距E不需同时输入\r\n";
    CheckStakeoutCommon(StakeoutCurve::Symmetric, {f[0], f[7], f[8], f[9], f[10], f[11]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcSymmetricCurve(int row)
{
    if (!CheckSymmetricCurveInput(row))
        return 0;
    const CString* f = m_arDchJbx[row].m_str;
    CSymmetricCurve curve;
    // A failure is not returned here but passed on with the chain. Both lambdas read curve by
    // reference.
    const CString failure = SolveSymmetricCurve(m_arDchJbx[row], m_Clothoid, &curve);
    const auto describe = [&] {
        return CCurveStakeout{"对称基本型曲线", 7, curve.length, JdCurveStakeMethods(),
                              JdCurvePoints(curve.chain, curve.jdX, curve.jdY), {"ZH", "JD", "HZ"}, {"JD"}};
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        // How much longer the way over JD is than the curve.
        const double q = 2.0 * curve.tangent - curve.length;
        line1->Format("a = %s  Ls = %.*f  R = %.*f  T = %.*f", f[2].GetString(), d, curve.spiral, d, curve.radius, d,
                      curve.tangent);
        line2->Format("L = %.*f    E = %.*f    q = %.*f", d, curve.length, d, curve.external, d, q);
    };
    return StakeOutSolvedCurve(*this, failure, curve.chain, describe,
                               {f[0], f[7], f[8], f[9], f[12], f[13], f[14], f[15]}, lines);
}
