// Benches cut into steep ground under an embankment: where the fill of a side covers ground
// steeper than the set slope, the clearing line becomes treads of the set width and cross slope
// joined by vertical risers.

#include "crosssection/hdm.h"

#include "crosssection/design_stretches.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

double CHdm::BenchSide(int i, int side)
{
    CDDmSj& section = m_arDDmSj[i];
    if (!m_bBenching || !section.m_strCapError.IsEmpty())
        return 0.0;
    const int edited = section.m_nEditSjx;
    if (edited >= 0 && edited < m_arEditSjx.GetSize() &&
        !(side ? m_arEditSjx[edited].m_strDesignL : m_arEditSjx[edited].m_strDesignR).IsEmpty())
        return 0.0;
    CArray<CDataUnit> design;
    GetSideDesignLine(i, side, design);
    const int nDesign = design.GetSize();
    if (nDesign < 2)
        return 0.0;
    const CArray<CDataUnit>& ground = section.Clear(side);
    const int nGround = ground.GetSize();
    if (nGround == 0)
        return 0.0;
    CArray<CDataUnit> benched;
    benched.Add(ground[0]);
    double area = 0.0;
    // Fill stretches are benched, the ground elsewhere copied.
    auto take = [&](const CDataUnit& start, const CDataUnit& end, int startSegment, int endSegment, bool fill) {
        if (fill)
            area += BenchFillStretch(startSegment, endSegment, start, end, ground, benched);
        else
            for (int k = startSegment + 1; k <= endSegment && k < nGround; ++k)
                benched.Add(ground[k]);
    };
    CDesignStretches stretches(design, ground, ground, ground[0].y, 0.002);
    stretches.WalkCrossings(take);
    // The end of the design line, on the ground below or above it, closes the last stretch.
    CDataUnit end{design[nDesign - 1].x, 0.0};
    int endSegment = -1;
    GetPolylineElevation(ground, end.x, &end.y, &endSegment, 0);
    if (endSegment >= 0 && endSegment < nGround)
        stretches.Close(end, endSegment, take);
    for (int k = stretches.LastSegment() + 1; k < nGround; ++k)
        benched.Add(ground[k]);
    section.Clear(side).Copy(benched);
    return area;
}

double CHdm::BenchFillStretch(int first, int last, const CDataUnit& start, const CDataUnit& end,
                              const CArray<CDataUnit>& ground, CArray<CDataUnit>& bench)
{
    if (!m_bBenching || first > last || last > ground.GetSize() - 1)
        return 0.0;
    double area = 0.0;
    CArray<CDataUnit> run;
    CDataUnit previous = start;
    bool previousSteep = false;
    bool started = false;
    for (int k = first + 1; k <= last + 1; ++k) {
        const bool atEnd = k == last + 1;
        const CDataUnit& point = atEnd ? end : ground[k];
        const double dx = point.x - previous.x;
        const double dy = point.y - previous.y;
        bool steep = false;
        bool closesRun = false;
        if (std::fabs(dy) < 0.001) {
            if (std::fabs(dx) < 0.001 && !atEnd)
                continue;
            // A short level piece between steep ones belongs to them.
            steep = std::fabs(dx) >= 0.001 && std::fabs(dx) < 0.2 && previousSteep;
        } else if (std::fabs(dx / dy) < 0.05) {
            // A low riser stays within the steep ground; a high one, or the last, ends it.
            steep = std::fabs(dy) < 1.0 && !atEnd;
            closesRun = !steep;
        } else {
            steep = std::fabs(dx / dy) < m_dBenchMinSlope;
        }
        if (steep) {
            if (run.IsEmpty())
                run.Add(previous);
            run.Add(point);
            if (atEnd) {
                area += BuildBenchSteps(run, bench);
                run.RemoveAll();
            }
        } else {
            bool closed = false;
            if (!run.IsEmpty()) {
                if (closesRun)
                    run.Add(point);
                area += BuildBenchSteps(run, bench);
                run.RemoveAll();
                closed = true;
            }
            if (!started)
                bench.Add(start);
            if (!(atEnd && closed))
                bench.Add(point);
        }
        started = true;
        previousSteep = steep;
        previous = point;
    }
    return area;
}
