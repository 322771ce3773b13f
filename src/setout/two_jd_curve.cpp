/*
 * Turns solved deflections, spirals, radius and tangent lengths into a five-element chain and
 * hands it to the shared stake-out frame. ReadTwoJdDeflections and CheckTwoJdTexts serve the input
 * side. BuildTwoJdCurve then needs angles, spirals, radius and tangents already in the curve, and
 * fills in the arc, coordinates and chain. StakeOutTwoJdCurve comes last and relies on that chain.
 * Refusals travel as message texts, an empty one meaning success.
 */
#include "setout/two_jd_curve.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"

#include <algorithm>
#include <cmath>

namespace {

// What the frame needs of the curve: its points, the halves from ZH toward JDA and from HZ toward
// JDB.
CCurveStakeout TwoJdStakeout(const char* titleStem, const CTwoJdCurve& curve)
{
    // Indexes elements 0 to 4 without a check, so the chain must hold the complete result of
    // BuildTwoJdCurve.
    const CArray<CDlFyModel::CElement>& chain = curve.chain;
    return {titleStem,
            7,
            curve.length,
            TwoJdHalfMethods(2, 4),
            {{"ZH", chain[0].m_dX, chain[0].m_dY},
             {"HY", chain[1].m_dX, chain[1].m_dY},
             {chain[2].m_strName == "GQ" ? "GQ" : "QZ", chain[2].m_dX, chain[2].m_dY},
             {"YH", chain[3].m_dX, chain[3].m_dY},
             {"HZ", chain[4].m_dX, chain[4].m_dY},
             {"JDA", curve.jdaX, curve.jdaY},
             {"JDB", curve.jdbX, curve.jdbY}},
            {"ZH", "JDA", "JDB", "HZ"},
            {"JDA", "JDB"}};
}

} // namespace

// Both halves end at the same element: the one from ZH covers 0 to meet, the one from HZ covers
// meet to last. With meet 2 and last 4, ZH serves elements 0 to 2 and HZ 2 to 4. The polar and
// arbitrary-line methods carry no halves.
std::vector<CStakeMethod> TwoJdHalfMethods(int meet, int last)
{
    const auto halves = [&](const char* method, const char* startTowards, const char* endTowards) {
        return CStakeMethod{method, method, method, {{"ZH", startTowards, 0, meet}, {"HZ", endTowards, meet, last}}};
    };
    return {halves("切线支距法", "JDA", "JDB"), halves("弦线支距法", "HZ", "ZH"), halves("偏角法", "JDA", "JDB"),
            {kPolarMethod, kPolarMethod, kPolarMethod, {}}, {kArbitraryLineMethod, kArbitraryLineMethod, kArbitraryLineMethod, {}}};
}

// Both angles are written before any check, so after a refusal they hold the rejected values.
CString ReadTwoJdDeflections(const CString& textA, const CString& textB, TwoJdTurns turns, double* a, double* b)
{
    *a = ParseAngleText(textA);
    *b = ParseAngleText(textB);
    if (std::fabs(*a) < 1e-10 || std::fabs(*a) >= kPi)
        return "交点A转角应大于0而小于180度";
    if (std::fabs(*b) < 1e-10 || std::fabs(*b) >= kPi)
        return "交点B转角应大于0而小于180度";
    // The 0.1 is in radians, about 5.7 degrees: 100 and 78 degrees add up to 178 and are refused,
    // while 100 and 70 pass. The absolute value treats two left turns alike.
    if (turns == TwoJdTurns::SameNotNearHalfTurn && std::fabs(std::fabs(*a + *b) - kPi) < 0.1)
        return "两交点转角之和接近180度，不宜使用本程序计算!";
    if (turns != TwoJdTurns::Any && ((*a < 0.0 && *b > 0.0) || (*b < 0.0 && *a > 0.0)))
        return "交点A转角与交点B转角应同号";
    return CString();
}

void CheckTwoJdTexts(const CString* fields, const char* missingDistance, CString& messages)
{
    // Missing fields are gathered, not stopped at the first, and appended to whatever messages
    // already holds.
    if (fields[2].IsEmpty()) {
        messages += missingDistance;
        messages += "\r\n";
    }
    if (fields[3].IsEmpty())
        messages += "必须输入交点A转角\r\n";
    if (fields[4].IsEmpty())
        messages += "必须输入交点B转角\r\n";
}

CString BuildTwoJdCurve(CTwoJdCurve* curve, double baseline, const CString& jdaStation, const CString& jdaX,
                        const CString& jdaY, const CString& startAzimuth, ArcSplit split, CClothoid& spiral)
{
    using Element = CDlFyModel::CElement;
    // The typed station belongs to JDA, so ZH lies one tangent length before it: 1000 with a
    // tangent of 60 gives 940. Without a station, counting starts from 0 at ZH.
    const double startStation = jdaStation.IsEmpty() ? 0.0 : TakenNumber(jdaStation) - curve->tangentA;
    curve->jdaX = TakenNumber(jdaX);
    curve->jdaY = TakenNumber(jdaY);
    const double r = curve->radius;
    spiral.SetByLengthRadii(curve->spiral1, 0.0, r, curve->angleA);
    const double beta1 = spiral.m_dTangentChange;
    spiral.SetByLengthRadii(curve->spiral2, r, 0.0, curve->angleB);
    const double beta2 = spiral.m_dTangentChange;
    // The arc turns through what the spirals leave of the total deflection. For 30 and 20 degrees,
    // R = 100 and spiral angles of 0.1 each, that is 0.8727 - 0.2 = 0.6727, an arc of 67.27 m.
    const double turn = std::fabs(curve->angleA + curve->angleB) - beta1 - beta2;
    if (turn < -1e-6) {
        spiral.Reset();
        return "无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    }
    // A remainder between -1e-6 and 0 counts as rounding and becomes an arc of zero length.
    curve->arc = std::max(0.0, turn) * r;
    curve->length = curve->spiral1 + curve->spiral2 + curve->arc;
    const double a0 = ParseAngleText(startAzimuth);
    PolarPoint(curve->jdaX, curve->jdaY, a0 + curve->angleA, baseline, &curve->jdbX, &curve->jdbY);

    const int sign = curve->angleA > 0.0 ? 1 : -1;
    // The baseline's direction is reached once the curve has turned by angle A, so the first part
    // covers angle A less the first spiral's angle. In the example above that is (0.5236 - 0.1) *
    // 100 = 42.36 m, against 33.63 m for a split at the middle.
    const double firstArc = split == ArcSplit::AtBaseline ? (std::fabs(curve->angleA) - beta1) * r : curve->arc / 2.0;
    double zhX = 0.0, zhY = 0.0;
    PolarPoint(curve->jdaX, curve->jdaY, a0 + kPi, curve->tangentA, &zhX, &zhY);
    double hyX = 0.0, hyY = 0.0, hyA = 0.0;
    // The one working spiral was last set to the second spiral, so it has to be set up again
    // before it can yield HY.
    spiral.SetByLengthRadii(curve->spiral1, 0.0, r, curve->angleA);
    spiral.SetStartPoint(zhX, zhY, a0);
    CString error = spiral.GetPointAt(curve->spiral1, &hyX, &hyY, &hyA);
    if (!error.IsEmpty()) {
        spiral.Reset();
        return error;
    }
    double midX = 0.0, midY = 0.0, midA = 0.0, yhX = 0.0, yhY = 0.0, yhA = 0.0;
    PointOnArc(hyX, hyY, hyA, r, firstArc, sign, &midX, &midY, &midA);
    // YH is measured from HY over the whole arc, not from the middle point, so the split does not
    // affect it.
    PointOnArc(hyX, hyY, hyA, r, curve->arc, sign, &yhX, &yhY, &yhA);
    double hzX = 0.0, hzY = 0.0, hzA = 0.0;
    spiral.SetByLengthRadii(curve->spiral2, r, 0.0, curve->angleB);
    spiral.SetStartPoint(yhX, yhY, yhA);
    error = spiral.GetPointAt(curve->spiral2, &hzX, &hzY, &hzA);
    // Reset comes before the error test, so the shared spiral is left reset on failure as well as
    // on success.
    spiral.Reset();
    if (!error.IsEmpty())
        return error;

    const double hy = startStation + curve->spiral1;
    const double yh = hy + curve->arc;
    const char* middle = split == ArcSplit::AtBaseline ? "GQ" : "QZ";
    CArray<Element>& chain = curve->chain;
    chain.RemoveAll();
    // Each element holds its start point, start azimuth, length, radii at both ends and start
    // station; a radius of 0 stands for the straight end of a spiral. The closing 'Z' element has
    // no length and marks HZ.
    chain.Add(Element{"", zhX, zhY, a0, curve->spiral1, 0.0, r, startStation, 'H', sign});
    chain.Add(Element{"", hyX, hyY, hyA, firstArc, r, r, hy, 'Y', sign});
    chain.Add(Element{middle, midX, midY, midA, curve->arc - firstArc, r, r, hy + firstArc, 'Y', sign});
    chain.Add(Element{"", yhX, yhY, yhA, curve->spiral2, r, 0.0, yh, 'H', sign});
    Element end;
    end.m_cType = 'Z';
    end.m_dX = hzX;
    end.m_dY = hzY;
    end.m_dAzimuth = hzA;
    end.m_dStation = yh + curve->spiral2;
    chain.Add(end);
    return CString();
}

int StakeOutTwoJdCurve(CDlFyModel& model, const char* titleStem, const CString& failure, const CTwoJdCurve& curve,
                       const CCurveStakeoutTexts& texts)
{
    // The points are passed as a callable, because building them here would index the chain even
    // when the solution failed and left it empty.
    return StakeOutSolvedCurve(
        model, failure, curve.chain, [&] { return TwoJdStakeout(titleStem, curve); }, texts,
        [&](int d, CString* line1, CString* line2) {
            line1->Format("Ls1 = %.*f  Ls2 = %.*f  LY = %.*f  L = %.*f", d, curve.spiral1, d, curve.spiral2, d,
                          curve.arc, d, curve.length);
            line2->Format("R = %.*f  TA = %.*f  TB = %.*f", d, curve.radius, d, curve.tangentA, d, curve.tangentB);
        });
}
