#pragma once
// The stretches of one side of a section between the crossings of its design line with a ground
// line, walked from the centre outward, each told whether the design lies above the clearing
// line there (a fill stretch).

#include "crosssection/hdm.h"
#include "crosssection/section_lines.h"
#include "geometry/data_unit.h"
#include "geometry/plane_geometry.h"
#include "platform/carray.h"

#include <algorithm>
#include <cmath>

class CDesignStretches {
public:
    // The crossings with ground, the fill tested against the side's clearing line clear; the
    // first stretch starts at the centre at elevation start; crossings within same of the
    // previous one in both coordinates are that one.
    CDesignStretches(const CArray<CDataUnit>& design, const CArray<CDataUnit>& ground, const CArray<CDataUnit>& clear,
                     double start, double same)
        : m_design(design), m_ground(ground), m_clear(clear), m_previous{0.0, start}, m_same(same),
          m_scan(design, ground)
    {
        // Where the clearing line is the ground walked and never turns back, its elevations are
        // searched from the last crossing on.
        m_searchFromCrossing = &clear == &ground;
        for (int k = 1; k < ground.GetSize() && m_searchFromCrossing; ++k)
            m_searchFromCrossing = ground[k].x >= ground[k - 1].x;
    }

    // take(start, end, startSegment, endSegment, fill) for every stretch that a crossing closes,
    // the segments being those of the ground the ends lie on.
    template <class Take>
    void WalkCrossings(Take take)
    {
        int from = 0;
        for (int j = 1; j < m_design.GetSize(); ++j) {
            const CDataUnit& a = m_design[j - 1];
            const CDataUnit& b = m_design[j];
            const double reach = std::max(a.x, b.x);
            for (int k = std::max(from, m_scan.FirstSegment(j)); k + 1 < m_ground.GetSize(); ++k) {
                CDataUnit crossing;
                if (IntersectSegments(a.x, a.y, b.x, b.y, m_ground[k].x, m_ground[k].y, m_ground[k + 1].x,
                                      m_ground[k + 1].y, &crossing.x, &crossing.y) &&
                    IsNew(crossing)) {
                    TakeStretch(take, crossing, k, j - 1);
                    // A crossing on the segment's end leaves that point out of the next stretch.
                    m_firstBetween = IsSame(crossing, b) ? j + 1 : j;
                    from = k;
                }
                // Ground further out cannot meet this design segment.
                if (m_ground[k].x > reach)
                    break;
            }
        }
    }

    // The stretch from the last crossing to the design line's end, taken at end on ground
    // segment segment, unless end is that crossing.
    template <class Take>
    void Close(const CDataUnit& end, int segment, Take take)
    {
        if (IsNew(end))
            TakeStretch(take, end, segment, m_design.GetSize() - 2);
    }

    const CDataUnit& Last() const { return m_previous; }
    int LastSegment() const { return m_previousSegment; }

private:
    static bool IsSame(const CDataUnit& a, const CDataUnit& b)
    {
        return std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) < 0.001;
    }
    bool IsNew(const CDataUnit& point) const
    {
        return !(std::fabs(point.x - m_previous.x) < m_same && std::fabs(point.y - m_previous.y) < m_same);
    }

    // Fill where the design lies above the clearing line: at the middle design point between
    // the stretch's ends, or else halfway, the first stretch rising from the design's start.
    template <class Take>
    void TakeStretch(Take& take, const CDataUnit& end, int segment, int lastBetween)
    {
        double x = 0.0;
        double y = 0.0;
        if (m_firstBetween <= lastBetween) {
            const CDataUnit& middle = m_design[(m_firstBetween + lastBetween) / 2];
            x = middle.x;
            y = middle.y;
        } else {
            const double from = m_previous.x == 0.0 ? m_design[0].y : m_previous.y;
            x = (m_previous.x + end.x) / 2.0;
            y = (from + end.y) / 2.0;
        }
        double clear = 0.0;
        int index = -1;
        CHdm::GetPolylineElevation(m_clear, x, &clear, &index, 0, m_searchFromCrossing ? m_previousSegment : 0);
        take(m_previous, end, m_previousSegment, segment, y - 0.001 > clear);
        m_previous = end;
        m_previousSegment = segment;
    }

    const CArray<CDataUnit>& m_design;
    const CArray<CDataUnit>& m_ground;
    const CArray<CDataUnit>& m_clear;
    CDataUnit m_previous;
    double m_same;
    CCrossingScan m_scan;
    bool m_searchFromCrossing = false;
    int m_previousSegment = 0;
    int m_firstBetween = 1;
};
