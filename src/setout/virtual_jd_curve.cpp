/*
 * Solves and stakes out one curve for the deflections at two intersection points.
 * CalcVirtualJdCurve checks the row, has SolveVirtualJdCurve fill a CTwoJdCurve and hands that to
 * the shared stake-out. The row's texts are read by fixed index in all three functions, so a
 * change of field order has to reach each of them.
 */
#include "setout/virtual_jd_curve.h"

#include "geometry/curve_solvers.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/stakeout_inputs.h"

CString SolveVirtualJdCurve(const CDlFyModel::CXjdQx& row, CClothoid& spiral, CTwoJdCurve* curve)
{
    const CString* f = row.m_str;
    CString error = ReadTwoJdDeflections(f[3], f[4], TwoJdTurns::SameNotNearHalfTurn, &curve->angleA, &curve->angleB);
    if (!error.IsEmpty())
        return error;
    const double baseline = TakenNumber(f[2]);
    curve->spiral1 = TakenNumber(f[5]);
    curve->radius = TakenNumber(f[6]);
    curve->spiral2 = TakenNumber(f[7]);
    // Without a radius there is no curve: its ZH would not lie on the tangent.
    if (curve->radius < 1e-10)
        return "圆半径应大于0";
    // The tangent lengths go into the curve here, before BuildTwoJdCurve receives it.
    error = ComputeDoubleJdCurve(curve->angleA, curve->angleB, baseline, curve->spiral1, curve->radius, curve->spiral2,
                                 0.0, 0.0, &curve->tangentA, &curve->tangentB);
    if (!error.IsEmpty())
        return error;
    return BuildTwoJdCurve(curve, baseline, f[1], f[10], f[11], f[12], ArcSplit::AtMiddle, spiral);
}

int CDlFyModel::CheckVirtualJdCurveInput(int row)
{
    CString* f = m_arXjdQx[row].m_str;
    // Works on the row's own cell, before CheckStakeoutCommon reads the method from it.
    DefaultStakeoutMethod(f[0]);
    CString messages;
    CheckTwoJdTexts(f, "必须两交点的距离，即基线长", messages);
    if (f[6].IsEmpty())
        messages += "圆曲线半径必须输入\r\n";
    CheckStakeoutCommon(StakeoutCurve::VirtualJd, {f[0], f[8], f[9], f[10], f[11], f[12]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcVirtualJdCurve(int row)
{
    if (!CheckVirtualJdCurveInput(row))
        return 0;
    const CString* f = m_arXjdQx[row].m_str;
    CTwoJdCurve curve;
    const CString failure = SolveVirtualJdCurve(m_arXjdQx[row], m_Clothoid, &curve);
    // A refusal is not handled here but passed on with the curve, which may then be only partly
    // filled.
    return StakeOutTwoJdCurve(*this, "虚交点曲线", failure, curve, {f[0], f[8], f[9], f[10], f[13], f[14], f[15], f[16]});
}
