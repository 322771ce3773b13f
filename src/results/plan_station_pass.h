#pragma once
// What the plan sheet draws at each station of the whole line's station list, walked in order:
// the outer edges of the shown plates, and the station's mark with the structures standing there.

#include "alignment/pmzd_view.h"

#include <vector>

class CDrawingBuilder;

// One polyline per shown plate and side, followed along the stations; a side whose plates lapse
// at a station ends its polylines there and starts new ones where they return. Curves and width
// changes between two stations are filled in, and a broken centre line gets a sharp or rounded
// outer corner.
class CPlanPlateEdges {
public:
    CPlanPlateEdges(CPmZdView& plan, CDrawingBuilder& drawing);

    // Station index of the list, evaluated in plan.
    void AddStation(int index);

private:
    // Appends the outer edge point of every shown plate of the active sides, each side with its
    // bulge.
    void AddEdgePoints(const CZh& station, double leftBulge, double rightBulge);
    void AddIntermediatePoints(const CZh& before, const CZh& station);
    double IntermediateStep(const CZh& before, const CZh& station) const;

    CPmZdView& m_plan;
    CDrawingBuilder& m_drawing;
    std::vector<int> m_polylines[2];  // left, right: a polyline per plate, -1 for a hidden one
    bool m_active[2] = {false, false};
    bool m_started = false;
};

// The mark of a station by the first of the rules that applies to it, then its culvert and the
// bridges and tunnels listed there. Culverts name their structure points with culvertPointNames.
void DrawPlanStationMark(CPmZdView& plan, CDrawingBuilder& drawing, const CZh& station,
                         int culvertPointNames);
