// Closing a side's riro trough against its capped side line, so that the area outline runs along
// the trough bottom and then out along the side line from where the two meet.

#include "crosssection/hdm.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

bool NearInBoth(const CDataUnit& a, const CDataUnit& b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

} // namespace

void CHdm::CloseTroughLine(int i, int side)
{
    CDDmSj& section = m_arDDmSj[i];
    int& join = section.JoinIndex(side);
    join = -1;
    const CArray<CDataUnit>& surface = section.Surface(side);
    const CDataUnit start = surface.IsEmpty() ? CDataUnit{0.0, section.m_dDesignElev} : surface[surface.GetSize() - 1];
    CArray<CDataUnit>& trough = section.Riro(side);
    const CArray<CDataUnit>& sideLine = section.SideLine(side);
    const int extend = section.IsCut(side) ? m_bCutTroughExtend : m_bFillTroughExtend;
    if (!extend || sideLine.IsEmpty()) {
        trough.Add(start);
        join = 0;
        return;
    }
    if (trough.GetSize() < 2) {
        join = 0;
        return;
    }
    // A trough already ending at the template's edge needs nothing.
    if (NearInBoth(trough[trough.GetSize() - 1], start, 0.01))
        return;

    CArray<CDataUnit> outer;
    outer.Add(start);
    outer.Append(sideLine);
    const int last = trough.GetSize() - 2;
    for (int j = 0; j <= last; ++j) {
        const CDataUnit a = trough[j];
        CDataUnit b = trough[j + 1];
        // The last segment runs on along its gradient to reach a side line lying further out.
        if (j == last && b.x - a.x > 0.001) {
            b.y += 100.0 * (b.y - a.y) / (b.x - a.x);
            b.x += 100.0;
        }
        for (int k = 0; k + 1 < outer.GetSize(); ++k) {
            if (side) {
                const int match = NearInBoth(b, outer[k], 0.001) ? k : NearInBoth(b, outer[k + 1], 0.001) ? k + 1 : -1;
                if (match >= 0) {
                    trough.SetSize(j + 1);
                    trough.Add(b);
                    join = match;
                    return;
                }
            }
            double x = 0.0;
            double y = 0.0;
            if (IntersectSegments(a.x, a.y, b.x, b.y, outer[k].x, outer[k].y, outer[k + 1].x, outer[k + 1].y, &x, &y)) {
                trough.SetSize(j + 1);
                trough.Add(CDataUnit{x, y});
                join = k;
                return;
            }
        }
    }

    // No crossing: join the trough's end to whichever end of the side line lies nearer in level.
    const CDataUnit end = trough[trough.GetSize() - 1];
    const int m = outer.GetSize() - 1;
    if (NearInBoth(end, outer[0], 0.002)) {
        join = 0;
    } else if (std::fabs(outer[0].y - end.y) <= std::fabs(outer[m].y - end.y)) {
        trough.Add(outer[0]);
        join = 0;
    } else {
        const CDataUnit before = trough[trough.GetSize() - 2];
        if (std::fabs(end.x - before.x) > 0.001)
            trough.Add(CDataUnit{outer[m].x, end.y + (end.y - before.y) * (outer[m].x - end.x) / (end.x - before.x)});
        trough.Add(outer[m]);
        join = m;
    }
}
