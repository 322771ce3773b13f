/*
 * Places a spiral-arc-spiral curve in the plane: both ends are measured off from JD along its two
 * tangents, and the points between follow from ZH. The point list and the stake-out methods pick
 * elements by index, so the chain's order must not change. JdCurvePoints needs a chain that
 * BuildJdCurveChain completed.
 */
#include "setout/jd_curve_chain.h"

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

CString BuildJdCurveChain(const CJdCurveShape& shape, CClothoid& spiral, CArray<CDlFyModel::CElement>* chain)
{
    using Element = CDlFyModel::CElement;
    const double a0 = shape.startAzimuth;
    const double r = shape.radius;
    const double arc = shape.arc;
    const double s0 = shape.startStation;
    const int turn = shape.angle > 0.0 ? 1 : -1;
    double zhX = 0.0, zhY = 0.0, hzX = 0.0, hzY = 0.0;
    PolarPoint(shape.jdX, shape.jdY, a0 + kPi, shape.tangent1, &zhX, &zhY);
    PolarPoint(shape.jdX, shape.jdY, a0 + shape.angle, shape.tangent2, &hzX, &hzY);
    double hyX = 0.0, hyY = 0.0, hyA = 0.0;
    spiral.SetByLengthRadii(shape.spiral1, shape.outerRadius1, r, turn);
    spiral.SetStartPoint(zhX, zhY, a0);
    const CString error = spiral.GetPointAt(shape.spiral1, &hyX, &hyY, &hyA);
    // Resetting before the test leaves the spiral reset on failure too.
    spiral.Reset();
    if (!error.IsEmpty())
        return error;
    double qzX = 0.0, qzY = 0.0, qzA = 0.0, yhX = 0.0, yhY = 0.0, yhA = 0.0;
    PointOnArc(hyX, hyY, hyA, r, arc / 2.0, turn, &qzX, &qzY, &qzA);
    PointOnArc(hyX, hyY, hyA, r, arc, turn, &yhX, &yhY, &yhA);
    const double hy = s0 + shape.spiral1;
    // Emptied only now, so a refused spiral leaves the caller's chain untouched.
    chain->RemoveAll();
    // Stations add up from ZH: with 1000, spirals of 50 and 40 and an arc of 80, the elements
    // start at 1000, 1050, 1090, 1130 and 1170.
    chain->Add(Element{"", zhX, zhY, a0, shape.spiral1, shape.outerRadius1, r, s0, 'H', turn});
    chain->Add(Element{"", hyX, hyY, hyA, arc / 2.0, r, r, hy, 'Y', turn});
    chain->Add(Element{"QZ", qzX, qzY, qzA, arc / 2.0, r, r, hy + arc / 2.0, 'Y', turn});
    chain->Add(Element{"", yhX, yhY, yhA, shape.spiral2, r, shape.outerRadius2, hy + arc, 'H', turn});
    // HZ was placed from JD, not from YH, so the tangents must fit the spirals and arc for the
    // chain to close.
    chain->Add(Element{"", hzX, hzY, a0 + shape.angle, 0.0, 0.0, 0.0, hy + arc + shape.spiral2, 'Z', 1});
    return CString();
}

std::vector<CNamedPoint> JdCurvePoints(const CArray<CDlFyModel::CElement>& chain, double jdX, double jdY)
{
    return {{"ZH", chain[0].m_dX, chain[0].m_dY}, {"HY", chain[1].m_dX, chain[1].m_dY},
            {"QZ", chain[2].m_dX, chain[2].m_dY}, {"YH", chain[3].m_dX, chain[3].m_dY},
            {"HZ", chain[4].m_dX, chain[4].m_dY}, {"JD", jdX, jdY}};
}

const std::vector<CStakeMethod>& JdCurveStakeMethods()
{
    // The numbers are chain indices: 0 to 2 is ZH to QZ, 2 to 4 is QZ to HZ.
    static const std::vector<CStakeMethod> methods = {
        {"切线支距法", "切线支距法", "切线支距法", {{"ZH", "JD", 0, 2}, {"HZ", "JD", 2, 4}}},
        {"弦线支距法", "弦线支距法", "弦线支距法", {{"ZH", "HZ", 0, 2}, {"HZ", "ZH", 2, 4}}},
        {"偏角法", "偏角法", "偏角法", {{"ZH", "JD", 0, 2}, {"HZ", "JD", 2, 4}}},
        {kPolarMethod, kPolarMethod, kPolarMethod, {}},
        {kArbitraryLineMethod, kArbitraryLineMethod, kArbitraryLineMethod, {}},
    };
    return methods;
}
