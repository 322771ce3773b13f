/*
 * Solves and stakes out a curve over two intersection points whose single radius follows from the
 * baseline length. The solver goes from deflections to radius to outer tangents, stopping at the
 * first error, and BuildTwoJdCurve then lays out the result. The calculation runs the input check
 * before the solver, which reads the fields as already checked.
 */
#include "setout/tangent_baseline_curve.h"

#include "geometry/curve_solvers.h"
#include "model/kept_columns.h"
#include "setout/curve_frame.h"
#include "setout/stakeout_inputs.h"

CString SolveTangentBaselineCurve(const CDlFyModel::CQjx& row, CClothoid& spiral, CTwoJdCurve* curve)
{
    const CString* f = row.m_str;
    CString error = ReadTwoJdDeflections(f[3], f[4], TwoJdTurns::Same, &curve->angleA, &curve->angleB);
    if (!error.IsEmpty())
        return error;
    const double baseline = TakenNumber(f[2]);
    curve->spiral1 = TakenNumber(f[5]);
    curve->spiral2 = TakenNumber(f[6]);
    // The radius must come first, as both tangent computations below need it.
    error = TangentBaselineCurveRadius(curve->angleA, curve->angleB, baseline, curve->spiral1, curve->spiral2, 0.0,
                                       0.0, &curve->radius);
    if (!error.IsEmpty())
        return error;
    // Each half on its own, with no spiral at GQ.
    double toBaselineA = 0.0;
    double toBaselineB = 0.0;
    // The outer spiral of the first half comes first, so its second tangent is the one on the
    // baseline.
    error = ComputeCurveTangentLengths(curve->angleA, curve->spiral1, curve->radius, 0.0, 0.0, 0.0, &curve->tangentA,
                                       &toBaselineA);
    if (!error.IsEmpty())
        return error;
    // Here the order is mirrored: the first tangent lies on the baseline and the second is the
    // outer one.
    error = ComputeCurveTangentLengths(curve->angleB, 0.0, curve->radius, curve->spiral2, 0.0, 0.0, &toBaselineB,
                                       &curve->tangentB);
    if (!error.IsEmpty())
        return error;
    return BuildTwoJdCurve(curve, baseline, f[1], f[9], f[10], f[11], ArcSplit::AtBaseline, spiral);
}

int CDlFyModel::CheckTangentBaselineCurveInput(int row)
{
    CString* f = m_arQjx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    CheckTwoJdTexts(f, "必须两交点的距离，即基线长", messages);
    CheckStakeoutCommon(StakeoutCurve::TangentBaseline, {f[0], f[7], f[8], f[9], f[10], f[11]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcTangentBaselineCurve(int row)
{
    if (!CheckTangentBaselineCurveInput(row))
        return 0;
    const CString* f = m_arQjx[row].m_str;
    CTwoJdCurve curve;
    // A refusal goes on to the stakeout call together with the curve.
    const CString failure = SolveTangentBaselineCurve(m_arQjx[row], m_Clothoid, &curve);
    return StakeOutTwoJdCurve(*this, "切基线平曲线", failure, curve, {f[0], f[7], f[8], f[9], f[12], f[13], f[14], f[15]});
}
