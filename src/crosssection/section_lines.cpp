#include "crosssection/section_lines.h"

#include "geometry/plane_geometry.h"

#include <algorithm>

int MirrorPolyline(const CArray<CDataUnit>& src, CArray<CDataUnit>& dst)
{
    dst.RemoveAll();
    for (int k = src.GetSize() - 1; k >= 0; --k)
        dst.Add(CDataUnit{-src[k].x, src[k].y, src[k].dHeight, src[k].nType});
    return 1;
}

int ClipPolylineFrom(const CArray<CDataUnit>& src, CArray<CDataUnit>& dst, double x0)
{
    dst.RemoveAll();
    const int n = src.GetSize();
    if (n == 0)
        return 0;
    if (src[0].x >= x0) {
        dst.Copy(src);
        return 1;
    }
    if (x0 >= src[n - 1].x)
        return 0;
    int k = 1;
    while (src[k].x < x0)
        ++k;
    // A point just beyond x0 stands for it.
    if (src[k].x > x0 + 0.002) {
        const CDataUnit& a = src[k - 1];
        const CDataUnit& b = src[k];
        dst.Add(CDataUnit{x0, a.y + (b.y - a.y) * (x0 - a.x) / (b.x - a.x)});
    }
    for (; k < n; ++k)
        dst.Add(src[k]);
    return 1;
}

int IntersectPolylineSegment(const CArray<CDataUnit>& line, double x1, double y1, double x2, double y2,
                             double& outX, double& outY)
{
    for (int k = 0; k + 1 < line.GetSize(); ++k) {
        double x = 0.0;
        double y = 0.0;
        if (IntersectSegments(x1, y1, x2, y2, line[k].x, line[k].y, line[k + 1].x, line[k + 1].y, &x, &y)) {
            outX = x;
            outY = y;
            return 1;
        }
    }
    return 0;
}

CCrossingScan::CCrossingScan(const CArray<CDataUnit>& design, const CArray<CDataUnit>& ground) : m_ground(ground)
{
    const int n = design.GetSize();
    m_leftmostAhead.SetSize(n + 1);
    double leftmost = 1e300;
    m_leftmostAhead[n] = leftmost;
    for (int k = n - 1; k >= 0; --k) {
        leftmost = std::min(leftmost, design[k].x);
        m_leftmostAhead[k] = leftmost;
    }
}

int CCrossingScan::FirstSegment(int j)
{
    // A margin keeps segments that end just short of a design point and might still touch it.
    const double bound = m_leftmostAhead[std::max(j - 1, 0)] - 1e-6;
    while (m_first + 1 < m_ground.GetSize() && std::max(m_ground[m_first].x, m_ground[m_first + 1].x) < bound)
        ++m_first;
    return m_first;
}
