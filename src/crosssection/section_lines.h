#pragma once
// Plain operations on section lines (offset, elevation): the left side turned into the whole
// section's frame, a line cut at an offset, and a segment's first crossing with a line.

#include "geometry/data_unit.h"
#include "platform/carray.h"

// dst gets src's points in reverse order with the offsets negated. Returns 1.
int MirrorPolyline(const CArray<CDataUnit>& src, CArray<CDataUnit>& dst);
// The part of src at or beyond offset x0, starting with a point at x0 where src runs through it;
// 0 when nothing remains.
int ClipPolylineFrom(const CArray<CDataUnit>& src, CArray<CDataUnit>& dst, double x0);
// The first crossing of the segment from (x1, y1) to (x2, y2) with the line, its segments taken
// from the first point on; 0 and the outputs untouched when there is none.
int IntersectPolylineSegment(const CArray<CDataUnit>& line, double x1, double y1, double x2, double y2,
                             double& outX, double& outY);

// Where the search for a design line's crossings with a ground line may start: ground segments
// lying wholly left of every design point still ahead can meet none of them, so a walk of the
// design segments in turn passes each ground segment once.
class CCrossingScan {
public:
    CCrossingScan(const CArray<CDataUnit>& design, const CArray<CDataUnit>& ground);
    // The first ground segment that may meet design segment j (from point j - 1) or a later one.
    int FirstSegment(int j);

private:
    const CArray<CDataUnit>& m_ground;
    CArray<double> m_leftmostAhead; // the smallest offset of design points j - 1 on
    int m_first = 0;
};
