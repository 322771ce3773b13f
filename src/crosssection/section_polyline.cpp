#include "crosssection/section_polyline.h"

#include <cmath>

namespace {

constexpr double kPolylineTolerance = 0.001;

bool IsOnCentre(const CCadPt& point)
{
    return std::fabs(point.x) < kPolylineTolerance;
}

bool RepeatsLast(const CArray<CCadPt>& list, const CCadPt& point)
{
    if (list.IsEmpty())
        return false;
    const CCadPt& last = list[list.GetSize() - 1];
    return std::fabs(point.x - last.x) < kPolylineTolerance && std::fabs(point.y - last.y) < kPolylineTolerance;
}

void AddDistinct(CArray<CCadPt>& list, const CCadPt& point)
{
    if (!RepeatsLast(list, point))
        list.Add(point);
}

// Where the segment from a to b meets the centre line.
CCadPt CentreCrossing(const CCadPt& a, const CCadPt& b)
{
    CCadPt crossing;
    crossing.x = 0.0;
    crossing.y = a.y + (b.y - a.y) * (0.0 - a.x) / (b.x - a.x);
    return crossing;
}

// A polyline from the near side over the centre line (beyond: x * sign > 0): the near part is
// gathered, then turned to start at the centre; everything after the crossing is the far part.
void SplitCrossing(const CArray<CCadPt>& points, double sign, CArray<CCadPt>& nearSide, CArray<CCadPt>& farSide)
{
    CArray<CCadPt> gathered;
    bool crossed = false;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CCadPt& point = points[i];
        if (crossed) {
            AddDistinct(farSide, point);
            continue;
        }
        if (RepeatsLast(gathered, point))
            continue;
        if (IsOnCentre(point)) {
            gathered.Add(point);
            farSide.Add(point);
            crossed = true;
        } else if (point.x * sign > 0.0) {
            const CCadPt crossing = CentreCrossing(points[i - 1], point);
            gathered.Add(crossing);
            farSide.Add(crossing);
            farSide.Add(point);
            crossed = true;
        } else {
            gathered.Add(point);
        }
    }
    for (int i = gathered.GetSize() - 1; i >= 0; --i)
        nearSide.Add(gathered[i]);
}

} // namespace

int SplitPolylineAtCentre(const CArray<CCadPt>& points, CArray<CCadPt>& left, CArray<CCadPt>& right)
{
    left.RemoveAll();
    right.RemoveAll();
    const int n = points.GetSize();
    if (n < 2)
        return 0;
    const double first = points[0].x;
    const double last = points[n - 1].x;
    if (IsOnCentre(points[0])) {
        CArray<CCadPt>& side = first > last ? left : right;
        for (int i = 0; i < n; ++i)
            AddDistinct(side, points[i]);
        return 1;
    }
    if (IsOnCentre(points[n - 1])) {
        CArray<CCadPt>& side = last > first ? left : right;
        for (int i = n - 1; i >= 0; --i)
            AddDistinct(side, points[i]);
        return 1;
    }
    if (first < 0.0 && last > 0.0) {
        SplitCrossing(points, 1.0, left, right);
        return 1;
    }
    if (first > 0.0 && last < 0.0) {
        SplitCrossing(points, -1.0, right, left);
        return 1;
    }
    return 0;
}
