/*
 * Solves two spirals that meet directly at the radius R, with no arc between, and passes them on
 * to be staked out. CheckConvexCurveInput decides which combinations of R, T, E and the spiral
 * lengths are allowed, and SolveConvexCurve picks its branch by the same fields, so the two must
 * change together. The solver borrows the model's m_Clothoid, resets it once used, and returns an
 * empty text or a refusal. CalcConvexCurve joins these steps and supplies the point names and
 * summary lines.
 */
#include "setout/convex_curve.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/curve_solvers.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/stakeout_inputs.h"

#include <cmath>

namespace {

// Each spiral is staked from its own end.
const std::vector<CStakeMethod> kConvexMethods = {
    {"切线支距法", "切线支距法", "切线支距法", {{"ZH", "JD", 0, 1}, {"HZ", "JD", 1, 2}}},
    {"弦线支距法", "弦线支距法", "弦线支距法", {{"ZH", "HZ", 0, 1}, {"HZ", "ZH", 1, 2}}},
    {"偏角法", "偏角法", "偏角法", {{"ZH", "JD", 0, 1}, {"HZ", "JD", 1, 2}}},
    {kPolarMethod, kPolarMethod, kPolarMethod, {}},
    {kArbitraryLineMethod, kArbitraryLineMethod, kArbitraryLineMethod, {}},
};

// Decides both whether the external distance is computed and whether the summary prints it; the
// two must agree, because an unsymmetric curve keeps external at 0.
bool IsSymmetric(const CConvexCurve& curve)
{
    return std::fabs(curve.spiral1 - curve.spiral2) < 1e-6;
}

} // namespace

// Takes Ls1, R, Ls2, T and E from f[3] to f[7]. The lengths and R are not const, because each
// branch below may solve for those not typed.
CString SolveConvexCurve(const CDlFyModel::CTxQx& row, CClothoid& spiral, CConvexCurve* curve)
{
    const CString* f = row.m_str;
    const double a = ParseAngleText(f[2]);
    if (std::fabs(a) < 1e-10 || std::fabs(a) >= kPi)
        return "转角应大于0而小于180度";
    double ls1 = TakenNumber(f[3]);
    double r = TakenNumber(f[4]);
    double ls2 = TakenNumber(f[5]);
    const double t = TakenNumber(f[6]);
    const double e = TakenNumber(f[7]);
    // A spiral that runs backwards is no spiral.
    if (ls1 < 0.0 || ls2 < 0.0)
        return "缓和曲线长度不应小于0";
    CString error;
    if (!f[4].IsEmpty()) {
        if (r < 1e-10)
            return "圆半径应大于0";
        // Both lengths go in by address, so the code below works with what this call leaves in
        // them, not with the typed values.
        error = CheckConvexCurveSpirals(a, r, &ls1, &ls2);
    } else if (!f[6].IsEmpty()) {
        if (t < 1e-10)
            return "切线长应大于0";
        error = ConvexCurveSpiralFromTangent(a, t, &ls1, &r);
        // T or E alone describes the symmetric curve, so the one solved length serves both sides.
        ls2 = ls1;
    } else if (!f[7].IsEmpty()) {
        if (e < 1e-10)
            return "外距应大于0";
        error = ConvexCurveSpiralFromExternal(a, e, &ls1, &r);
        ls2 = ls1;
    } else {
        if (ls1 < 1e-10 || ls2 < 1e-10)
            return "指定的缓和曲线长度应大于0";
        error = ConvexCurveRadiusFromSpirals(a, ls1, ls2, 0.0, 0.0, &r);
    }
    if (!error.IsEmpty())
        return error;
    double tangent1 = 0.0;
    double tangent2 = 0.0;
    // The two zeros stand where the composite curve passes Rs and Re: here both spirals run out
    // into straight tangents.
    error = ComputeCurveTangentLengths(a, ls1, r, ls2, 0.0, 0.0, &tangent1, &tangent2);
    if (!error.IsEmpty())
        return error;
    curve->spiral1 = ls1;
    curve->spiral2 = ls2;
    curve->radius = r;
    curve->tangent1 = tangent1;
    curve->tangent2 = tangent2;
    // With no arc the spirals alone turn the whole deflection: at 60 degrees and R = 100 two equal
    // ones are 104.72 each, 209.44 together.
    curve->length = ls1 + ls2;
    const int turn = a > 0.0 ? 1 : -1;
    spiral.SetByLengthRadii(ls1, 0.0, r, turn);
    if (IsSymmetric(*curve)) {
        double p = 0.0;
        double q = 0.0;
        error = spiral.GetShiftAndTangentIncrease(&p, &q);
        if (!error.IsEmpty()) {
            spiral.Reset();
            return error;
        }
        // The arc radius moved in by the shift p, measured along the bisector: R = 100, p = 4.5
        // and 60 degrees give 104.5 / 0.8660 - 100 = 20.67. The cosine makes the sign of the turn
        // irrelevant.
        curve->external = (r + p) / std::cos(a / 2.0) - r;
    }
    const double s0 = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - tangent1;
    curve->jdX = TakenNumber(f[10]);
    curve->jdY = TakenNumber(f[11]);
    const double a0 = ParseAngleText(f[12]);
    double zhX = 0.0, zhY = 0.0, hhX = 0.0, hhY = 0.0, hhA = 0.0, hzX = 0.0, hzY = 0.0;
    PolarPoint(curve->jdX, curve->jdY, a0 + kPi, tangent1, &zhX, &zhY);
    PolarPoint(curve->jdX, curve->jdY, a0 + a, tangent2, &hzX, &hzY);
    // The working spiral still holds the first spiral set above; laid from ZH, its end at ls1 is
    // HH. HZ needs no second spiral, as it comes from JD and tangent2.
    spiral.SetStartPoint(zhX, zhY, a0);
    error = spiral.GetPointAt(ls1, &hhX, &hhY, &hhA);
    // Reset before the error is tested, so that success and refusal both leave the shared spiral
    // cleared.
    spiral.Reset();
    if (!error.IsEmpty())
        return error;
    using Element = CDlFyModel::CElement;
    CArray<Element>& chain = curve->chain;
    chain.RemoveAll();
    // The radii run from infinite to R and back to infinite, and a closing element of no length
    // holds HZ. CalcConvexCurve reads ZH, HH and HZ by these positions.
    chain.Add(Element{"", zhX, zhY, a0, ls1, kInfiniteRadius, r, s0, 'H', turn});
    chain.Add(Element{"", hhX, hhY, hhA, ls2, r, kInfiniteRadius, s0 + ls1, 'H', turn});
    chain.Add(Element{"", hzX, hzY, a0 + a, 0.0, 0.0, 0.0, s0 + ls1 + ls2, 'Z', 1});
    return CString();
}

int CDlFyModel::CheckConvexCurveInput(int row)
{
    CString* f = m_arTxQx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[2].IsEmpty())
        messages += "必须输入转角\r\n";
    // What passes is R, T or E alone, R with one spiral length, or both lengths with none of the
    // three. The branches exclude one another, so at most one of these messages appears.
    const int given = !f[4].IsEmpty() + !f[6].IsEmpty() + !f[7].IsEmpty();
    const int spirals = !f[3].IsEmpty() + !f[5].IsEmpty();
    if (given >= 2)
        messages += "圆曲线半径R与切线长T、外距E最多只能输入一个\r\n";
    else if (given == 1 && spirals == 2)
        messages += "缓和曲线长Ls1与Ls2已同时输入时，圆曲线半径R与切线长T、外距E不能输入\r\n";
    else if (given == 1 && spirals == 1 && f[4].IsEmpty())
        messages += "当输入切线长T或外距E时，默认Ls1与Ls2等长，不应再输入Ls1或Ls2。\r\n";
    else if (given == 0 && spirals == 0)
        messages += "数据不足，应该输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个。\r\n";
    else if (given == 0 && spirals == 1)
        messages += "数据不足，R、T、E都未输入时，Ls1、Ls2应同时输入。\r\n";
    CheckStakeoutCommon(StakeoutCurve::Convex, {f[0], f[8], f[9], f[10], f[11], f[12]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcConvexCurve(int row)
{
    if (!CheckConvexCurveInput(row))
        return 0;
    const CString* f = m_arTxQx[row].m_str;
    CConvexCurve curve;
    const CString failure = SolveConvexCurve(m_arTxQx[row], m_Clothoid, &curve);
    const auto describe = [&] {
        // These indexes are valid only after a successful solve; an early refusal leaves the chain
        // empty.
        const CArray<CElement>& chain = curve.chain;
        return CCurveStakeout{"凸形曲线",
                              7,
                              curve.length,
                              kConvexMethods,
                              {{"ZH", chain[0].m_dX, chain[0].m_dY},
                               {"HH", chain[1].m_dX, chain[1].m_dY},
                               {"HZ", chain[2].m_dX, chain[2].m_dY},
                               {"JD", curve.jdX, curve.jdY}},
                              {"ZH", "JD", "HZ"},
                              {"JD"},
                              TangentDrawing::AfterTable};
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        // Equal spirals have equal tangents, so one Ls and one T are enough here; otherwise both
        // pairs are printed and E is left out.
        if (IsSymmetric(curve)) {
            line1->Format("Ls = %.*f  L = %.*f  R = %.*f", d, curve.spiral1, d, curve.length, d, curve.radius);
            line2->Format("E = %.*f  T = %.*f  ", d, curve.external, d, curve.tangent1);
        } else {
            line1->Format("Ls1 = %.*f  Ls2 = %.*f  L = %.*f", d, curve.spiral1, d, curve.spiral2, d, curve.length);
            line2->Format("R = %.*f  T1 = %.*f  T2 = %.*f", d, curve.radius, d, curve.tangent1, d, curve.tangent2);
        }
    };
    return StakeOutSolvedCurve(*this, failure, curve.chain, describe,
                               {f[0], f[8], f[9], f[10], f[13], f[14], f[15], f[16]}, lines);
}
