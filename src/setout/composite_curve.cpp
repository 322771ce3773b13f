/*
 * Solves a spiral, arc and spiral between two tangents, where the outer ends may have finite
 * radii, and passes the result on to be staked out. CalcCompositeCurve checks the row, lends the
 * model's m_Clothoid to SolveCompositeCurve as a working spiral, and gives the outcome to
 * StakeOutSolvedCurve. The solver first settles R, directly or from one tangent length, then
 * derives both tangents and the arc from it, and leaves the points to BuildJdCurveChain. Refusals
 * come back as text, and an empty text means success.
 */
#include "setout/composite_curve.h"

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

// An outer radius this large, or none, is the straight.
bool IsInfiniteRadius(double radius)
{
    return radius > 1e9 || radius < 1e-10;
}

CString OuterRadiusText(const char* name, double radius, int decimals)
{
    CString text;
    if (IsInfiniteRadius(radius))
        text.Format("%s = ∞", name);
    else
        text.Format("%s = %.*f", name, decimals, radius);
    return text;
}

} // namespace

// Takes Rs, Ls1, R, Ls2 and Re from f[3] to f[7], and T1 and T2 from f[8] and f[9]. R wins over
// T1, and T1 over T2, though the input check lets just one through.
CString SolveCompositeCurve(const CDlFyModel::CZhQx& row, CClothoid& spiral, CCompositeCurve* curve)
{
    const CString* f = row.m_str;
    const double a = ParseAngleText(f[2]);
    if (std::fabs(a) < 1e-10 || std::fabs(a) >= kPi)
        return "转角应大于0而小于180度";
    const double rs = TakenNumber(f[3]);
    const double ls1 = TakenNumber(f[4]);
    double r = TakenNumber(f[5]);
    const double ls2 = TakenNumber(f[6]);
    const double re = TakenNumber(f[7]);
    const double t1 = TakenNumber(f[8]);
    const double t2 = TakenNumber(f[9]);
    // Spirals and outer radii that run backwards make no curve.
    if (ls1 < 0.0 || ls2 < 0.0)
        return "缓和曲线长度不应小于0";
    if (rs < 0.0 || re < 0.0)
        return "半径不应小于0";
    CString error;
    if (!f[5].IsEmpty()) {
        if (r < 1e-10)
            return "圆半径应大于0";
    } else if (!f[8].IsEmpty()) {
        if (t1 < 1e-10)
            return "切线长应大于0";
        error = CompositeCurveRadiusFromTangent(a, ls1, ls2, rs, re, t1, &r);
    } else {
        if (t2 < 1e-10)
            return "切线长应大于0";
        // The same curve seen from its end.
        error = CompositeCurveRadiusFromTangent(a, ls2, ls1, re, rs, t2, &r);
    }
    // Shared exit of the tangent branches; with a typed R the error is still empty here.
    if (!error.IsEmpty())
        return error;
    // The one working spiral serves both sides in turn, so beta1 must be read before the second
    // call sets it anew.
    spiral.SetByLengthRadii(ls1, rs, r, a);
    const double beta1 = spiral.m_dTangentChange;
    spiral.SetByLengthRadii(ls2, r, re, a);
    const double beta2 = spiral.m_dTangentChange;
    spiral.Reset();
    double tangent1 = 0.0;
    double tangent2 = 0.0;
    error = ComputeCurveTangentLengths(a, ls1, r, ls2, rs, re, &tangent1, &tangent2);
    if (!error.IsEmpty())
        return error;
    const double s0 = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - tangent1;
    // The arc turns what the spirals leave over: 60 degrees less 10 and 15 leaves 35, which at R =
    // 200 is an arc of 122.17.
    const double theta = std::fabs(a) - beta1 - beta2;
    // A remainder a hair below zero is taken as rounding, and the max below makes it an arc of
    // length 0 instead of a negative one.
    if (theta < -1e-6)
        return "无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    const double arc = std::max(theta, 0.0) * r;

    curve->radius = r;
    curve->outerRadius1 = rs;
    curve->outerRadius2 = re;
    curve->tangent1 = tangent1;
    curve->tangent2 = tangent2;
    curve->arc = arc;
    curve->length = ls1 + ls2 + arc;
    curve->jdX = TakenNumber(f[12]);
    curve->jdY = TakenNumber(f[13]);
    const CJdCurveShape shape{curve->jdX, curve->jdY, ParseAngleText(f[14]), a, tangent1, tangent2, ls1, rs,
                              r, ls2, re, arc, s0};
    // The curve's figures are already filled in at this point, so a refusal from here does not
    // leave the curve blank.
    return BuildJdCurveChain(shape, spiral, &curve->chain);
}

int CDlFyModel::CheckCompositeCurveInput(int row)
{
    CString* f = m_arZhQx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[2].IsEmpty())
        messages += "必须输入转角\r\n";
    // Ls1, Ls2, Rs and Re are not demanded here; the solver refuses them only when negative.
    if (!f[5].IsEmpty() + !f[8].IsEmpty() + !f[9].IsEmpty() != 1)
        messages += "圆曲线半径R与第一切线长T1、第二切线长T2必须且仅需输入一个\r\n";
    CheckStakeoutCommon(StakeoutCurve::Composite, {f[0], f[10], f[11], f[12], f[13], f[14]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcCompositeCurve(int row)
{
    if (!CheckCompositeCurveInput(row))
        return 0;
    const CString* f = m_arZhQx[row].m_str;
    CCompositeCurve curve;
    // The solve overwrites and resets m_Clothoid, so nothing held in it survives this call.
    const CString failure = SolveCompositeCurve(m_arZhQx[row], m_Clothoid, &curve);
    const auto describe = [&] {
        return CCurveStakeout{"综合曲线", 7, curve.length, JdCurveStakeMethods(),
                              JdCurvePoints(curve.chain, curve.jdX, curve.jdY), {"ZH", "JD", "HZ"}, {"JD"}};
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        line1->Format("LY = %.*f  L = %.*f  T1 = %.*f  T2 = %.*f", d, curve.arc, d, curve.length, d, curve.tangent1,
                      d, curve.tangent2);
        // The outer radii are appended as ready text, since an infinite one prints as a sign and
        // not as a number.
        line2->Format("R = %.*f  ", d, curve.radius);
        *line2 += OuterRadiusText("Rs", curve.outerRadius1, d) + "  " + OuterRadiusText("Re", curve.outerRadius2, d);
    };
    return StakeOutSolvedCurve(*this, failure, curve.chain, describe,
                               {f[0], f[10], f[11], f[12], f[15], f[16], f[17], f[18]}, lines);
}
