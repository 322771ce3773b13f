#pragma once
// A polyline drawn along the plan of the riro: the centre line and the edge lines are drawn as
// such, following the plan elements at a constant offset where they run parallel to it.

#include "alignment/station_records.h"
#include "platform/cstring.h"

class CDrawingBuilder;
class CPmZdView;

// The step of a sampled drawing: 1.0 with the automatic step, else the setting; a setting that is
// no positive number (a damaged project file) would never end the sampling, and counts as 1.0.
double SamplingStep(int automatic, double setting);

class CPlanPolyline {
public:
    // Starts a polyline on the layer of the drawing.
    CPlanPolyline(CDrawingBuilder& drawing, const CString& layer);
    // Hands the last vertex to the drawing.
    ~CPlanPolyline();
    CPlanPolyline(const CPlanPolyline&) = delete;
    CPlanPolyline& operator=(const CPlanPolyline&) = delete;

    // A vertex at the place of the one before it takes that one's place, so that the polyline
    // has no segment of zero length where two pieces of the plan meet.
    void AddVertex(double x, double y, double bulge);
    // The point at the signed offset (right positive) square to the plan at a station, sampled in
    // that element of the chain if one is given; false when the station cannot be evaluated in plan.
    bool AddNormalPoint(CPmZdView& plan, double station, double offset, double bulge = 0.0, int element = -1);
    // Follows the plan elements at a constant offset from station s0, which lies in element k
    // (negative: before the line), up to sEnd: a straight by its ends, an arc by one bulged
    // segment, a clothoid by a vertex every step. Stops where a station cannot be evaluated.
    void FollowPlan(CPmZdView& plan, double offset, double s0, double sEnd, int k, double step);

private:
    void Flush();

    CDrawingBuilder& m_drawing;
    int m_nIndex = -1;
    bool m_bPending = false;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_dBulge = 0.0;
    CZh m_zh;  // one working record: evaluating a station allocates nothing
};
