/*
 * Finds where an edge line lies at a station: the segment holding the station gives a signed
 * offset by its kind, and the offset gives a point on the centre line's normal. The record must
 * already hold the plan point and azimuth, as the intersections start from them. Binding supplies
 * the side and plate index that SetPlateEdge later uses to store the result.
 */
#include "alignment/edge_line.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_search.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Sizes the record's plate lists to the owner's standard plates.
void SizePlateLists(const CPmZdView* owner, CZh& zh)
{
    if (!owner)
        return;
    zh.leftPlates.SetSize(owner->m_BzhHdm.m_arrLeft.GetSize());
    zh.rightPlates.SetSize(owner->m_BzhHdm.m_arrRight.GetSize());
}

// The change point nearer by station; a tie goes to the later one.
double NearerOffset(const CDlBx::CDlBxElement& before, const CDlBx::CDlBxElement& after,
                    double station)
{
    return station - before.m_dStation < after.m_dStation - station ? before.m_dOffset
                                                                     : after.m_dOffset;
}

}  // namespace

void CDlBx::SetSideElementReference(CPmZdView* owner, int side, int plate)
{
    m_pOwner = owner;
    m_nSide = side;
    m_nPlate = plate;
    // Emptied first so that binding to no existing plate does not keep the previous name.
    m_strPlateName.Empty();
    if (!owner || plate < 0)
        return;
    const CArray<CPmZdView::CBzhHdm::CBk>& plates =
        side == 1 ? owner->m_BzhHdm.m_arrLeft : owner->m_BzhHdm.m_arrRight;
    if (plate < plates.GetSize())
        m_strPlateName = plates[plate].m_strName;
}

void CPmZdView::BindEdgeLinesToPlates()
{
    m_arrDlBxLeft.SetSize(m_BzhHdm.m_nLeftCount);
    m_arrDlBxRight.SetSize(m_BzhHdm.m_nRightCount);
    for (int i = 0; i < m_arrDlBxLeft.GetSize(); ++i)
        m_arrDlBxLeft[i].SetSideElementReference(this, 1, i);
    for (int i = 0; i < m_arrDlBxRight.GetSize(); ++i)
        m_arrDlBxRight[i].SetSideElementReference(this, 0, i);
}

int CDlBx::GetOffsetAt(CZh& zh, double& offset, double& x, double& y)
{
    offset = 1e10;
    if (!(zh.doneFlags & CZh::DonePlan))
        return 0;
    SizePlateLists(m_pOwner, zh);
    if (!m_bBuilt && !BuildElements().IsEmpty())
        return 0;
    const int count = m_arrElements.GetSize();
    if (count == 0)
        return 0;

    const double s = zh.station;
    const int i = FirstChangePointAfter(s);

    // Outside the change points the nearest end's offset is held. A station exactly on a change
    // point belongs to the segment starting there.
    if (i == 0) {
        offset = m_arrElements[0].m_dOffset;
    } else if (i == count) {
        offset = m_arrElements[count - 1].m_dOffset;
    } else {
        const CDlBxElement& p = m_arrElements[i - 1];
        const CDlBxElement& q = m_arrElements[i];
        switch (p.m_nKind) {
        case 3: {
            double cx = 0.0;
            double cy = 0.0;
            if (IntersectRays(zh.x, zh.y, zh.azimuth + kHalfPi, p.m_dX, p.m_dY, p.m_dAzimuth, &cx,
                              &cy, 1) == 1) {
                double direction = 0.0;
                double distance = 0.0;
                InverseAzimuth(zh.x, zh.y, cx, cy, &direction, &distance);
                double turn = direction - zh.azimuth;
                NormalizeAngle(&turn);
                // The hit lies a quarter turn right of the azimuth or three quarters, meaning
                // left, so a turn above pi makes the offset negative.
                offset = turn > kPi ? -distance : distance;
            } else {
                offset = NearerOffset(p, q, s);
            }
            break;
        }
        case 4: {
            const double radius = std::fabs(p.m_dRadius);
            double cx = 0.0;
            double cy = 0.0;
            PolarPoint(p.m_dX, p.m_dY, p.m_dAzimuth + p.m_nTurn * kHalfPi, radius, &cx, &cy);
            // Points outward on the plate's own side, so t below is a distance outward on either
            // side.
            const double normal = zh.azimuth + (m_nSide == 1 ? -kHalfPi : kHalfPi);
            double a = 0.0;
            double b = 0.0;
            WorldToLocal(zh.x, zh.y, normal, cx, cy, &a, &b);
            if (std::fabs(b) > radius) {
                // The normal misses the circle: as for a missed straight, the nearer change point.
                offset = NearerOffset(p, q, s);
                break;
            }
            const double root = std::sqrt(radius * radius - b * b);
            // The normal cuts the circle at a - root and a + root; the nearer cut not behind the
            // centre line is taken. With radius 50 and b 30 the root is 40: a 45 gives 5, while a
            // 30 gives -10 and so 70.
            double t = a - root;
            if (t < 0.0)
                t = a + root;
            double ix = 0.0;
            double iy = 0.0;
            PolarPoint(zh.x, zh.y, normal, t, &ix, &iy);
            double swept = AzimuthOf(cx, cy, ix, iy) - AzimuthOf(cx, cy, p.m_dX, p.m_dY);
            if (p.m_nTurn < 0)
                swept = -swept;
            // Rounding just before the arc's start would otherwise normalize to almost a full turn
            // and fall outside the arc.
            if (swept > -1e-6 && swept < 0.0)
                swept = 0.0;
            NormalizeAngle(&swept);
            if (radius > 0.0 && swept <= p.m_dLength / radius)
                offset = m_nSide == 1 ? -t : t;
            else
                offset = q.m_dOffset;
            break;
        }
        default:
            TransitionValue(p.m_nKind, p.m_dOffset, q.m_dOffset, q.m_dStation - p.m_dStation,
                            s - p.m_dStation, &offset);
            break;
        }
    }

    PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, offset, &x, &y);
    return 1;
}

int CDlBx::FirstChangePointAfter(double station) const
{
    // With reaches 100, 100, 120 a station of 100 or 110 gives index 2. The negated comparison
    // makes a station that is not a number stop at once, at index 0.
    return FirstReached(0, m_arrElements.GetSize(),
                        [&](int i) { return !(m_arrElements[i].m_dReach <= station); });
}

int CDlBx::SetPlateEdge(CZh& zh)
{
    double offset = 1e10;
    double x = 0.0;
    double y = 0.0;
    if (!GetOffsetAt(zh, offset, x, y))
        return 0;
    SizePlateLists(m_pOwner, zh);
    CArray<CZh::CBk>& plates = m_nSide == 1 ? zh.leftPlates : zh.rightPlates;
    // An edge line bound to no existing plate has nowhere to write.
    if (m_nPlate < 0 || m_nPlate >= plates.GetSize())
        return 0;
    CZh::CBk& plate = plates[m_nPlate];
    // The record keeps distances positive outward on both sides, so a left offset of -3.5 is
    // stored as 3.5.
    plate.offset = m_nSide == 1 ? -offset : offset;
    plate.x = x;
    plate.y = y;
    return 1;
}
