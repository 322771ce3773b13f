/*
 * Solves one circular arc from a row of typed texts and passes it on to be staked out.
 * CalcCircularCurve first runs the input check, which gathers its complaints into one message, and
 * stops if there are any. SolveCircularCurve then relies on that check having found exactly one of
 * R, T and E, and fills a CCircularCurve whose three-element chain supplies the main points. A
 * refusal by the solver travels as text into StakeOutSolvedCurve, together with two lambdas that
 * describe the curve and format its summary.
 */
#include "setout/circular_curve.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/stakeout_inputs.h"

#include <cmath>

namespace {

using Element = CDlFyModel::CElement;

// Both halves of the curve are staked from their own end, toward JD or along the chord.
const std::vector<CStakeMethod> kCircularMethods = {
    {"切线支距法", "切线支距法", "切线支距法", {{"ZY", "JD", 0, 1}, {"YZ", "JD", 1, 2}}},
    {"弦线支距法", "弦线支距法", "切线支距法", {{"ZY", "YZ", 0, 1}, {"YZ", "ZY", 1, 2}}},
    {"偏角法", "偏角法", "偏角法", {{"ZY", "JD", 0, 1}, {"YZ", "JD", 1, 2}}},
    {kPolarMethod, kPolarMethod, kPolarMethod, {}},
    {kArbitraryLineMethod, kArbitraryLineMethod, kArbitraryLineMethod, {}},
};

} // namespace

// Reads f[1] as the station of JD, f[2] as the deflection, f[3] to f[5] as R, T and E, f[8] and
// f[9] as JD, and f[10] as the azimuth of the incoming tangent. The curve is written only after
// the last refusal, so a refused row leaves it untouched.
CString SolveCircularCurve(const CDlFyModel::CYqx& row, CCircularCurve* curve)
{
    const CString* f = row.m_str;
    const double a = ParseAngleText(f[2]);
    if (std::fabs(a) >= kPi)
        return "交点转角不能大于180度";
    // With no deflection the T and E branches below would divide by zero.
    if (std::fabs(a) <= 1e-10)
        return "转角应大于0";
    // Sizes come from the unsigned half angle; the side is carried by turn. At 90 degrees with R =
    // 100, T is 100, E is 41.42 and the length is 157.08.
    const double h = std::fabs(a) / 2.0;
    double r = 0.0;
    double t = 0.0;
    double e = 0.0;
    if (!f[3].IsEmpty()) {
        r = TakenNumber(f[3]);
        if (r < 1e-10)
            return "半径应大于0";
        t = r * std::tan(h);
        e = r / std::cos(h) - r;
    } else if (!f[4].IsEmpty()) {
        t = TakenNumber(f[4]);
        if (t < 1e-10)
            return "切线长应大于0";
        r = t / std::tan(h);
        e = t / std::sin(h) - r;
    } else {
        e = TakenNumber(f[5]);
        if (e < 1e-10)
            return "外距应大于0";
        r = e / (1.0 / std::cos(h) - 1.0);
        t = r * std::tan(h);
    }
    const double length = 2.0 * r * h;
    // ZY lies one tangent before JD: JD at 1000 with T = 100 starts the curve at 900. Without a JD
    // station, ZY counts as 0.
    const double s0 = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - t;
    const double jdX = TakenNumber(f[8]);
    const double jdY = TakenNumber(f[9]);
    const double a0 = ParseAngleText(f[10]);
    const int turn = a > 0.0 ? 1 : -1;

    double zyX = 0.0, zyY = 0.0, qzX = 0.0, qzY = 0.0, yzX = 0.0, yzY = 0.0;
    PolarPoint(jdX, jdY, a0 + kPi, t, &zyX, &zyY);
    // QZ lies on the bisector of the angle at JD.
    PolarPoint(jdX, jdY, a0 + kPi - turn * (kPi - std::fabs(a)) * 0.5, e, &qzX, &qzY);
    PolarPoint(jdX, jdY, a0 + a, t, &yzX, &yzY);

    curve->angle = a;
    curve->radius = r;
    curve->tangent = t;
    curve->external = e;
    curve->length = length;
    curve->startStation = s0;
    curve->jdX = jdX;
    curve->jdY = jdY;
    CArray<Element>& chain = curve->chain;
    chain.RemoveAll();
    // Two half arcs and a closing element of no length that holds YZ. CalcCircularCurve picks the
    // points by index, so the order must stay.
    chain.Add(Element{"", zyX, zyY, a0, length / 2.0, r, r, s0, 'Y', turn});
    chain.Add(Element{"QZ", qzX, qzY, a0 + a / 2.0, length / 2.0, r, r, s0 + length / 2.0, 'Y', turn});
    chain.Add(Element{"", yzX, yzY, a0 + a, 0.0, 0.0, 0.0, s0 + length, 'Z', turn});
    return CString();
}

int CDlFyModel::CheckCircularCurveInput(int row)
{
    CString* f = m_arYqx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    if (f[2].IsEmpty())
        messages += "必须输入转角\r\n";
    // Counts filled fields, not values: a typed 0 passes here and is refused by the solver.
    if (!f[3].IsEmpty() + !f[4].IsEmpty() + !f[5].IsEmpty() != 1)
        messages += "圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n";
    CheckStakeoutCommon(StakeoutCurve::Circular, {f[0], f[6], f[7], f[8], f[9], f[10]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcCircularCurve(int row)
{
    if (!CheckCircularCurveInput(row))
        return 0;
    const CString* f = m_arYqx[row].m_str;
    CCircularCurve curve;
    const CString failure = SolveCircularCurve(m_arYqx[row], &curve);
    // Reads chain[0] to chain[2], which exist only after a successful solve.
    const auto describe = [&] {
        const CArray<Element>& chain = curve.chain;
        return CCurveStakeout{"圆曲线",
                              5,
                              curve.length,
                              kCircularMethods,
                              {{"ZY", chain[0].m_dX, chain[0].m_dY},
                               {"QZ", chain[1].m_dX, chain[1].m_dY},
                               {"YZ", chain[2].m_dX, chain[2].m_dY},
                               {"JD", curve.jdX, curve.jdY}},
                              {"ZY", "JD", "YZ"},
                              {"JD"}};
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        // What the arc saves against the two tangents: 200 - 157.08 = 42.92 for R = 100 at 90
        // degrees.
        const double q = 2.0 * curve.tangent - curve.length;
        line1->Format("a = %s    R = %.*f    T = %.*f", f[2].GetString(), d, curve.radius, d, curve.tangent);
        line2->Format("L = %.*f    E = %.*f    q = %.*f", d, curve.length, d, curve.external, d, q);
    };
    return StakeOutSolvedCurve(*this, failure, curve.chain, describe,
                               {f[0], f[6], f[7], f[8], f[11], f[12], f[13], f[14]}, lines);
}
