/*
 * Solves and stakes out two arcs, each with its own pair of spirals, that meet on the line between
 * two intersection points. One radius is typed; the tangent its curve takes from that line leaves
 * the rest to the other curve, which fixes the other radius. Where a single inner spiral joins
 * both arcs directly, that tangent may itself depend on the radius sought, and a search settles
 * both together. With both radii known, the tangents are computed afresh and checked against the
 * line, the arcs get the turning the spirals leave, and a chain of nine points is built for the
 * stakeout.
 */
#include "setout/two_circle_curve.h"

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

// Shorter spirals count as none when the kind of curve is decided.
bool Present(double spiral)
{
    return spiral >= 1e-6;
}

// An oval whose inner spiral joins the typed radius straight to the one sought: the radius of the
// far curve is searched until that curve takes the tangent the line between the JDs leaves it.
struct COvalSearch {
    // The typed radius, fixed throughout the search.
    double known;
    double ownAngle;      // deflection of the typed radius's curve
    double ownSpiral;     // that curve's outer spiral
    double innerSpiral;   // from the typed radius to the one sought
    double farAngle;
    double farSpiral;     // the far curve's outer spiral
    double distance;      // JDA to JDB
    const char* name;     // of the radius sought
};

// Looks for the radius that reproduces itself: a trial r fixes the inner spiral and so the typed
// curve's tangent, what is left of the line gives the radius the far curve wants, and r moves
// towards that by a step that halves at each reversal.
CString SearchOvalRadius(const COvalSearch& s, CClothoid& spiral, double* radius)
{
    const CString failed = CString("反算半径") + s.name + "失败";
    const double tolerance = std::min(0.001, g_dSpiralLimit) / 2.0;
    // Radii closer than this leave the inner spiral too little to turn by.
    const double gap = s.innerSpiral / 30.0;
    const double ownTurn = std::fabs(s.ownAngle);
    // The second value is the radius at which the far outer spiral alone would use up the far
    // deflection. With 300 typed, a far spiral of 50 and a far deflection of 0.5 rad, the values
    // are 30 and 50, so the search starts at 50 with a step of 5.
    double r = std::max(s.known / 10.0, std::fabs(s.farSpiral / (2.0 * s.farAngle)));
    double h = r / 10.0;
    int closeMoves = 0;
    int longMoves = 0;
    for (int round = 0; std::fabs(h) > tolerance; ++round) {
        if (round >= kRoundLimit || !std::isfinite(r) || !std::isfinite(h))
            return failed;
        // Jumps over the band around the typed radius in the direction of travel. With 300 typed
        // and an inner spiral of 60 the band is 2 wide on each side, so 299 on the way up becomes
        // 302.000001. The fifth such jump ends the search.
        if (std::fabs(r - s.known) < gap) {
            if (++closeMoves > 4)
                return failed + "，可能由于R1与R2半径相差太近，使得中间卵形线无法设置。";
            r = h > 0.0 ? s.known + gap + 1e-6 : s.known - gap - 1e-6;
        }
        // Only the size of the turning is wanted, so the direction is given as 1.
        spiral.SetByLengthRadii(s.innerSpiral, s.known, r, 1.0);
        if (spiral.m_dTangentChange > ownTurn) {
            if (++longMoves > 4)
                return failed + "，可能由于回旋线太长。";
            // A larger r bends the inner spiral less. With 300 typed, a length of 60 and 0.8 rad
            // available, r = 30 turns 1.1 rad, 36 about 0.93 and 43.2 about 0.79, where the loop
            // stops. The part due to the typed radius never shrinks, hence the cap on r.
            while (spiral.m_dTangentChange > ownTurn) {
                if (r > 100000.0)
                    return failed;
                // The step is replaced as well, so the search goes on upwards from the enlarged
                // radius.
                h = r / 5.0;
                r += h;
                if (std::fabs(r - s.known) < gap)
                    r = s.known + gap + 1e-6;
                spiral.SetByLengthRadii(s.innerSpiral, s.known, r, 1.0);
            }
        }
        // The typed radius's curve seen from its outer end, so that its second tangent runs along
        // the line between the JDs.
        double outer = 0.0;
        double inner = 0.0;
        CString error = ComputeCurveTangentLengths(s.ownAngle, s.ownSpiral, s.known, s.innerSpiral, 0.0, r, &outer,
                                                   &inner);
        if (!error.IsEmpty())
            return error;
        double wanted = 0.0;
        // The inner spiral already belongs to the typed curve, so the far curve starts without one
        // and gets what is left of the line as its first tangent.
        error = CompositeCurveRadiusFromTangent(s.farAngle, 0.0, s.farSpiral, 0.0, 0.0, s.distance - inner, &wanted);
        if (!error.IsEmpty())
            return error;
        // A NaN would pass both comparisons below without turning the step.
        if (!std::isfinite(wanted))
            return failed;
        if ((wanted > r && h < 0.0) || (wanted <= r && h > 0.0))
            h = -h / 2.0;
        // A step past zero is cut to land on zero, which the lower limit of 2 then refuses.
        h = std::max(h, -r);
        r += h;
        if (r < 2.0)
            return failed;
    }
    // r has moved once more since the last trial, so the caller computes the tangents again from
    // the final radius.
    spiral.Reset();
    *radius = r;
    return CString();
}

const char* SubKindName(bool sameTurn, double spiral2, double spiral3)
{
    // The order of the tests matters: without inner spirals the turning directions play no part,
    // and with opposite turns one inner spiral is enough for the S shape.
    if (!Present(spiral2) && !Present(spiral3))
        return "复曲线";
    if (sameTurn && (!Present(spiral2) || !Present(spiral3)))
        return "卵形线";
    return sameTurn ? "C形曲线" : "S形曲线";
}

// The turning of a spiral between two radii, left in spiral.
double SpiralTurn(CClothoid& spiral, double length, double startRadius, double endRadius, double angle)
{
    spiral.SetByLengthRadii(length, startRadius, endRadius, angle);
    return spiral.m_dTangentChange;
}

// Expects radii, tangents and arcs already solved. radiusA2 and radiusB3 are the radii at HH of
// the two inner spirals, 0 where the spiral runs out to the straight.
CString BuildTwoCircleChain(CTwoCircleCurve* c, double startStation, double a0, double radiusA2, double radiusB3,
                            CClothoid& spiral)
{
    using Element = CDlFyModel::CElement;
    const int turnA = c->angleA > 0.0 ? 1 : -1;
    const int turnB = c->angleB > 0.0 ? 1 : -1;
    const double r1 = c->radius1;
    const double r2 = c->radius2;
    double zhX = 0.0, zhY = 0.0;
    // ZH lies back from JDA, against the entry azimuth.
    PolarPoint(c->jdaX, c->jdaY, a0 + kPi, c->tangent1, &zhX, &zhY);
    double hy1X = 0.0, hy1Y = 0.0, hy1A = 0.0;
    spiral.SetByLengthRadii(c->spiral1, 0.0, r1, c->angleA);
    spiral.SetStartPoint(zhX, zhY, a0);
    CString error = spiral.GetPointAt(c->spiral1, &hy1X, &hy1Y, &hy1A);
    if (!error.IsEmpty())
        return error;
    double qz1X = 0.0, qz1Y = 0.0, qz1A = 0.0, yh1X = 0.0, yh1Y = 0.0, yh1A = 0.0;
    PointOnArc(hy1X, hy1Y, hy1A, r1, c->arcA / 2.0, turnA, &qz1X, &qz1Y, &qz1A);
    PointOnArc(hy1X, hy1Y, hy1A, r1, c->arcA, turnA, &yh1X, &yh1Y, &yh1A);
    // Where the curves meet lies on the line between the JDs, and curve B is placed from there.
    const double lineAzimuth = a0 + c->angleA;
    double hhX = 0.0, hhY = 0.0;
    PolarPoint(c->jdaX, c->jdaY, lineAzimuth, c->tangent2, &hhX, &hhY);
    double hy2X = 0.0, hy2Y = 0.0, hy2A = 0.0;
    // The clothoid is loaded anew, since it still holds the first spiral of curve A.
    spiral.SetByLengthRadii(c->spiral3, radiusB3, r2, c->angleB);
    spiral.SetStartPoint(hhX, hhY, lineAzimuth);
    error = spiral.GetPointAt(c->spiral3, &hy2X, &hy2Y, &hy2A);
    spiral.Reset();
    if (!error.IsEmpty())
        return error;
    double qz2X = 0.0, qz2Y = 0.0, qz2A = 0.0, yh2X = 0.0, yh2Y = 0.0, yh2A = 0.0;
    PointOnArc(hy2X, hy2Y, hy2A, r2, c->arcB / 2.0, turnB, &qz2X, &qz2Y, &qz2A);
    PointOnArc(hy2X, hy2Y, hy2A, r2, c->arcB, turnB, &yh2X, &yh2Y, &yh2A);
    const double exitAzimuth = lineAzimuth + c->angleB;
    double hzX = 0.0, hzY = 0.0;
    // HZ is set from JDB along the exit tangent, not by running through the last spiral.
    PolarPoint(c->jdbX, c->jdbY, exitAzimuth, c->tangent4, &hzX, &hzY);

    // Stations add up element by element. From 1000 with spirals 40, 30, 0 and 50 and arcs 100 and
    // 80 they run 1040, 1140, 1170, 1170, 1250, and HZ is at 1300; an absent spiral gives two
    // points one station.
    const double hy1 = startStation + c->spiral1;
    const double yh1 = hy1 + c->arcA;
    const double hh = yh1 + c->spiral2;
    const double hy2 = hh + c->spiral3;
    const double yh2 = hy2 + c->arcB;
    CArray<Element>& chain = c->chain;
    // The order and the count are relied on elsewhere: HH must stay at index 4 and the two QZ at 2
    // and 6. Absent spirals therefore keep their entry with length 0.
    chain.RemoveAll();
    chain.Add(Element{"", zhX, zhY, a0, c->spiral1, 0.0, r1, startStation, 'H', turnA});
    chain.Add(Element{"", hy1X, hy1Y, hy1A, c->arcA / 2.0, r1, r1, hy1, 'Y', turnA});
    chain.Add(Element{"QZ", qz1X, qz1Y, qz1A, c->arcA / 2.0, r1, r1, hy1 + c->arcA / 2.0, 'Y', turnA});
    chain.Add(Element{"", yh1X, yh1Y, yh1A, c->spiral2, r1, radiusA2, yh1, 'H', turnA});
    chain.Add(Element{"", hhX, hhY, lineAzimuth, c->spiral3, radiusB3, r2, hh, 'H', turnB});
    chain.Add(Element{"", hy2X, hy2Y, hy2A, c->arcB / 2.0, r2, r2, hy2, 'Y', turnB});
    chain.Add(Element{"QZ", qz2X, qz2Y, qz2A, c->arcB / 2.0, r2, r2, hy2 + c->arcB / 2.0, 'Y', turnB});
    chain.Add(Element{"", yh2X, yh2Y, yh2A, c->spiral4, r2, 0.0, yh2, 'H', turnB});
    // The last entry only marks HZ and starts no element.
    Element end;
    end.m_cType = 'Z';
    end.m_dX = hzX;
    end.m_dY = hzY;
    end.m_dAzimuth = exitAzimuth;
    end.m_dStation = yh2 + c->spiral4;
    chain.Add(end);
    return CString();
}

} // namespace

// The row holds the station of JDA in f[1], the line length in f[2], the deflections in f[3] and
// f[4], then spiral 1, R1, spirals 2 and 3, R2 and spiral 4 in f[5] to f[10]. The place of JDA and
// the entry azimuth are in f[13] to f[15].
CString SolveTwoCircleCurve(const CDlFyModel::CSxQx& row, CClothoid& spiral, CTwoCircleCurve* c)
{
    const CString* f = row.m_str;
    CString error = ReadTwoJdDeflections(f[3], f[4], TwoJdTurns::Any, &c->angleA, &c->angleB);
    if (!error.IsEmpty())
        return error;
    const double alphaA = c->angleA;
    const double alphaB = c->angleB;
    const double distance = TakenNumber(f[2]);
    c->spiral1 = TakenNumber(f[5]);
    c->radius1 = TakenNumber(f[6]);
    c->spiral2 = TakenNumber(f[7]);
    c->spiral3 = TakenNumber(f[8]);
    c->radius2 = TakenNumber(f[9]);
    c->spiral4 = TakenNumber(f[10]);
    const bool sameTurn = (alphaA > 0.0) == (alphaB > 0.0);
    // An oval needs equal turns and exactly one inner spiral, which then runs from one radius to
    // the other.
    const bool ovalBySpiral2 = sameTurn && Present(c->spiral2) && !Present(c->spiral3);
    const bool ovalBySpiral3 = sameTurn && Present(c->spiral3) && !Present(c->spiral2);

    if (!f[6].IsEmpty()) {
        if (c->radius1 <= 1e-10)
            return "第一圆曲线半径 R1应大于0";
        // Spiral 2 belongs to curve A and ends at the unknown R2, so the tangent of A cannot be
        // had without a search. An oval by spiral 3 needs none here: curve A then has no inner
        // spiral, and spiral 3 starts at the R1 already typed.
        if (ovalBySpiral2) {
            error = SearchOvalRadius({c->radius1, alphaA, c->spiral1, c->spiral2, alphaB, c->spiral4, distance, "R2"},
                                     spiral, &c->radius2);
        } else {
            error = ComputeCurveTangentLengths(alphaA, c->spiral1, c->radius1, c->spiral2, 0.0, 0.0, &c->tangent1,
                                               &c->tangent2);
            if (error.IsEmpty())
                error = CompositeCurveRadiusFromTangent(alphaB, c->spiral3, c->spiral4, ovalBySpiral3 ? c->radius1 : 0.0,
                                                        0.0, distance - c->tangent2, &c->radius2);
        }
    } else {
        if (c->radius2 <= 1e-10)
            return "第二圆曲线半径 R2应大于0";
        // The mirror case, with curve B as the typed one and its outer end at HZ.
        if (ovalBySpiral3) {
            error = SearchOvalRadius({c->radius2, alphaB, c->spiral4, c->spiral3, alphaA, c->spiral1, distance, "R1"},
                                     spiral, &c->radius1);
        } else {
            error = ComputeCurveTangentLengths(alphaB, c->spiral3, c->radius2, c->spiral4, 0.0, 0.0, &c->tangent3,
                                               &c->tangent4);
            // Curve A seen from its end, so that the tangent given is its first.
            if (error.IsEmpty())
                error = CompositeCurveRadiusFromTangent(alphaA, c->spiral2, c->spiral1, ovalBySpiral2 ? c->radius2 : 0.0,
                                                        0.0, distance - c->tangent3, &c->radius1);
        }
    }
    if (!error.IsEmpty())
        return error;

    const double radiusA2 = ovalBySpiral2 ? c->radius2 : 0.0;
    const double radiusB3 = ovalBySpiral3 ? c->radius1 : 0.0;
    // Both curves are computed again with the final radii, because the search fills in no tangents
    // and the direct way only those of the typed curve.
    error = ComputeCurveTangentLengths(alphaA, c->spiral1, c->radius1, c->spiral2, 0.0, radiusA2, &c->tangent1,
                                       &c->tangent2);
    if (error.IsEmpty())
        error = ComputeCurveTangentLengths(alphaB, c->spiral3, c->radius2, c->spiral4, radiusB3, 0.0, &c->tangent3,
                                           &c->tangent4);
    if (!error.IsEmpty())
        return error;
    // The two inner tangents must add up to the line, to within 0.01 at most, or the curves would
    // not meet at HH.
    if (std::fabs(c->tangent2 + c->tangent3 - distance) > 10.0 * std::min(0.001, g_dSpiralLimit))
        return "计算结果不精确";
    // The typed station is that of JDA, and a blank one puts ZH at 0.
    const double startStation = f[1].IsEmpty() ? 0.0 : TakenNumber(f[1]) - c->tangent1;

    // What the deflection leaves for the arc once both spirals have turned.
    const double turnA = std::fabs(alphaA) - SpiralTurn(spiral, c->spiral1, 0.0, c->radius1, alphaA) -
                         SpiralTurn(spiral, c->spiral2, c->radius1, radiusA2, alphaA);
    const double turnB = std::fabs(alphaB) - SpiralTurn(spiral, c->spiral3, radiusB3, c->radius2, alphaB) -
                         SpiralTurn(spiral, c->spiral4, c->radius2, 0.0, alphaB);
    spiral.Reset();
    if (turnA < -1e-6)
        return "第一交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    if (turnB < -1e-6)
        return "第二交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!";
    // A turn of -5e-7 passes the tests above and becomes an arc of 0.
    c->arcA = std::max(0.0, turnA) * c->radius1;
    c->arcB = std::max(0.0, turnB) * c->radius2;
    c->length = c->spiral1 + c->spiral2 + c->arcA + c->spiral3 + c->spiral4 + c->arcB;

    c->jdaX = TakenNumber(f[13]);
    c->jdaY = TakenNumber(f[14]);
    const double a0 = ParseAngleText(f[15]);
    // JDB is not typed but follows from JDA, along the entry azimuth turned by the first
    // deflection.
    PolarPoint(c->jdaX, c->jdaY, a0 + alphaA, distance, &c->jdbX, &c->jdbY);
    c->name = SubKindName(sameTurn, c->spiral2, c->spiral3);
    return BuildTwoCircleChain(c, startStation, a0, radiusA2, radiusB3, spiral);
}

int CDlFyModel::CheckTwoCircleCurveInput(int row)
{
    CString* f = m_arSxQx[row].m_str;
    DefaultStakeoutMethod(f[0]);
    CString messages;
    CheckTwoJdTexts(f, "必须两交点的距离。", messages);
    // Equal emptiness means both or neither typed. The solver looks at R1 alone to choose its way,
    // so exactly one has to be filled.
    if (f[6].IsEmpty() == f[9].IsEmpty())
        messages += "圆曲线半径R1与R2必须且只能输入一个\r\n";
    CheckStakeoutCommon(StakeoutCurve::TwoCircle, {f[0], f[11], f[12], f[13], f[14], f[15]}, messages);
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

int CDlFyModel::CalcTwoCircleCurve(int row)
{
    if (!CheckTwoCircleCurveInput(row))
        return 0;
    const CString* f = m_arSxQx[row].m_str;
    CTwoCircleCurve curve;
    const CString failure = SolveTwoCircleCurve(m_arSxQx[row], m_Clothoid, &curve);
    // Reads chain up to index 8, so it needs the full chain of a successful solve.
    const auto describe = [&] {
        const CArray<CElement>& chain = curve.chain;
        const auto sections = [](const char* method) {
            // The numbers are chain indexes: each curve is split at its QZ, and each half is
            // staked from its outer end or from HH towards its own JD.
            return CStakeMethod{method, method, method,
                                {{"ZH", "JDA", 0, 2}, {"HH", "JDA", 2, 4}, {"HH", "JDB", 4, 6}, {"HZ", "JDB", 6, 8}}};
        };
        std::vector<CNamedPoint> points;
        // These names must follow the order in which the chain was built.
        const char* const names[] = {"ZH", "HY1", "QZ1", "YH1", "HH或GQ", "HY2", "QZ2", "YH2", "HZ"};
        for (int i = 0; i < 9; ++i)
            points.push_back({names[i], chain[i].m_dX, chain[i].m_dY});
        points.push_back({"JDA", curve.jdaX, curve.jdaY});
        points.push_back({"JDB", curve.jdbX, curve.jdbY});
        CCurveStakeout stakeout{curve.name,
                                13,
                                curve.length,
                                {sections("切线支距法"),
                                 {"弦线支距法", "弦线支距法", "弦线支距法", {{"ZH", "HH", 0, 4}, {"HZ", "HH", 4, 8}}},
                                 sections("偏角法"),
                                 {kPolarMethod, kPolarMethod, kPolarMethod, {}},
                                 {kArbitraryLineMethod, kArbitraryLineMethod, kArbitraryLineMethod, {}}},
                                points,
                                {"ZH", "JDA", "JDB", "HZ"},
                                {"JDA", "JDB"}};
        // The sections refer to plain HH, a name the point list does not contain.
        stakeout.sectionPoints = {{"HH", chain[4].m_dX, chain[4].m_dY}};
        return stakeout;
    };
    const auto lines = [&](int d, CString* line1, CString* line2) {
        // The first length runs from ZH to HH. With the spirals 40, 30, 0 and 50 and the arcs 100
        // and 80 it is 170, which leaves 130 for the second.
        const double lengthA = curve.spiral1 + curve.arcA + curve.spiral2;
        line1->Format("L1 = %.*f  L2 = %.*f R1 = %.*f  R2 = %.*f", d, lengthA, d, curve.length - lengthA, d,
                      curve.radius1, d, curve.radius2);
        line2->Format("T1 = %.*f  T2 = %.*f  T3 = %.*f  T4 = %.*f", d, curve.tangent1, d, curve.tangent2, d,
                      curve.tangent3, d, curve.tangent4);
    };
    return StakeOutSolvedCurve(*this, failure, curve.chain, describe,
                               {f[0], f[11], f[12], f[13], f[16], f[17], f[18], f[19]}, lines);
}
