#include "crosssection/hdm.h"

#include <cmath>

int CHdm::GetPolylineElevation(const CArray<CDataUnit>& line, double offset, double* elevation, int* index,
                               int extend, int from)
{
    *elevation = 0.0;
    *index = -1;
    const int n = line.GetSize();
    if (n < 2)
        return 0;
    const CDataUnit* p = line.GetData();
    // Offsets within 0.002 of an end belong to that end; beyond it the end segment may go on.
    if (offset <= p[0].x) {
        if (offset > p[0].x - 0.002) {
            *elevation = p[0].y;
            *index = 0;
        } else if (extend == 1 && std::fabs(p[0].x - p[1].x) > 0.001) {
            *elevation = p[0].y + (p[0].y - p[1].y) / (p[0].x - p[1].x) * (offset - p[0].x);
        } else {
            *elevation = p[0].y;
        }
        return 1;
    }
    const CDataUnit& last = p[n - 1];
    if (offset >= last.x) {
        const CDataUnit& before = p[n - 2];
        if (offset < last.x + 0.002) {
            *elevation = last.y;
            *index = n - 1;
            return 1;
        }
        if (extend == 1 && std::fabs(last.x - before.x) > 0.001)
            *elevation = last.y + (last.y - before.y) / (last.x - before.x) * (offset - last.x);
        else
            *elevation = last.y;
        *index = n;
        return 1;
    }
    // The first point not left of the offset's tolerance is the vertex the offset lies on, or
    // the end of the segment it falls in; the last point lies beyond the offset, so the walk
    // stops there at the latest.
    const double low = offset - 0.001;
    int k = from > 1 && from < n && p[from - 1].x < low ? from : 1;
    while (p[k].x < low)
        ++k;
    if (std::fabs(offset - p[k].x) <= 0.001) {
        // On a vertical step the point takes the step's far end.
        if (k < n - 1 && std::fabs(offset - p[k + 1].x) < 0.0001) {
            *elevation = p[k + 1].y;
            *index = k + 1;
        } else {
            *elevation = p[k].y;
            *index = k;
        }
    } else if (p[k].x > offset) {
        *elevation = p[k - 1].y + (p[k].y - p[k - 1].y) / (p[k].x - p[k - 1].x) * (offset - p[k - 1].x);
        *index = k - 1;
    }
    return 1;
}
