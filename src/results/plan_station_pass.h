#pragma once
// What the plan sheet draws at each station of the whole line's station list, walked in order:
// the outer edges of the shown plates, and the station's mark with the structures standing there.

#include "alignment/pmzd_view.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/label_space.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CBridge;

// Where a world point and a world azimuth land in a drawing: moved to the origin, turned by the
// frame's azimuth and shifted. The frame of all zeros leaves both as they are.
struct CPlanFrame {
    double originX = 0.0;
    double originY = 0.0;
    double azimuth = 0.0;
    double shiftX = 0.0;
    double shiftY = 0.0;

    void Map(double x, double y, double* px, double* py) const
    {
        WorldToLocal(originX, originY, azimuth, x, y, px, py);
        *px += shiftX;
        *py += shiftY;
    }
    double Turn(double worldAzimuth) const { return worldAzimuth - azimuth; }

    void Line(CDrawingBuilder& drawing, const char* layer, double x1, double y1, double x2,
              double y2) const
    {
        double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
        Map(x1, y1, &u1, &v1);
        Map(x2, y2, &u2, &v2);
        drawing.AddLine(layer, u1, v1, u2, v2);
    }
};

// Which station marks are placed first: a kilometre's, then the others, a whole station's last.
// A whole station's mark gives way: it keeps to its side and goes unlabelled, its tick too, where
// another mark's labels stand.
enum class MarkPriority { Kilometre, Ordinary, WholeStation };

// The labels of a plan drawing, or of one page of it, placed once all of them are known, so that
// none meets another or crosses a line kept clear, nor a tick another label. A station mark stands
// beyond the road's outer edge on its side, further out where a line crosses it there, and else on
// the other side. The elements' labels are placed first, the intersection points', which stay, are
// drawn at once and taken before all.
class CPlanLabels {
public:
    explicit CPlanLabels(CDrawingBuilder& drawing);

    // A station mark at the drawing's point, its road reaching as far as given to the left and the
    // right of its direction; its leader no shorter than the one given.
    void AddMark(const char* layer, double x, double y, const CString& text1, const CString& text2,
                 int style, double direction, double leader, double leftReach, double rightReach,
                 MarkPriority priority);
    void AddFixedMark(const char* layer, double x, double y, const CString& text1,
                      const CString& text2, int style, double direction);
    // The station marks the drawing took since it held the number given, drawn by others, as
    // labels that stay.
    void TakeMarksDrawnSince(int count);
    // A text written along the angle, moved along it where lines or other labels take its place.
    void AddTextAlong(const char* layer, const CString& text, double x, double y, int align,
                      double angle);
    void KeepClear(double x1, double y1, double x2, double y2);

    // Places the marks and draws those that found room.
    void Draw();

private:
    // A mark to place, and the style and leader of each of its places; or a text to place along
    // its direction, and its placement code and how far along it each place is. A fixed label has
    // no places.
    struct Mark {
        const char* layer = nullptr;
        double x = 0.0;
        double y = 0.0;
        CString text1;
        CString text2;
        double direction = 0.0;
        std::vector<std::pair<int, double>> places;
        bool isText = false;
    };

    // The boxes a mark's texts and its tick take, drawn along the direction with the style and
    // leader; how many.
    int MarkBoxes(double x, double y, const CString& text1, const CString& text2, int style,
                  double drawn, double leader, LabelBox boxes[3]) const;

    CDrawingBuilder& m_drawing;
    double m_h;
    double m_lineHeight;
    CLabelClaims m_claims;
    std::vector<Mark> m_marks;   // one per claim
};

// The outer edge of the plates the plan shows on a side of a station (0 left, 1 right), the riro's
// width there when its plates were not evaluated.
double RoadReach(const CPmZdView& plan, const CZh& station, int side);

// How the plate edges are followed: the plan sheet draws them alone at true coordinates; a page
// of the paged plan draws them in its frame, together with the centre line, which takes the same
// points between stations.
struct CPlateEdgeTrace {
    CPlanFrame frame;
    int centrePolyline = -1;     // -1: the centre line is drawn elsewhere
    // Points between two stations stop this far before the later one; 0: one step before it.
    double stopBefore = 0.0;
    // The labels kept clear of the lines traced, or none.
    CPlanLabels* labels = nullptr;
};

// One polyline per shown plate and side, followed along the stations; a side whose plates lapse
// at a station ends its polylines there and starts new ones where they return. Curves and width
// changes between two stations are filled in, and a broken centre line gets a sharp or rounded
// outer corner.
class CPlanPlateEdges {
public:
    CPlanPlateEdges(CPmZdView& plan, CDrawingBuilder& drawing,
                    const CPlateEdgeTrace& trace = CPlateEdgeTrace());

    // A station evaluated in plan, after the station before it (null at the start) and with
    // the one after it (null at the end), where a broken point turns to.
    void AddStation(const CZh& station, const CZh* before, const CZh* after);

private:
    // Appends the outer edge point of every shown plate of the active sides, each side with its
    // bulge.
    void AddEdgePoints(const CZh& station, double leftBulge, double rightBulge);
    void AddIntermediatePoints(const CZh& before, const CZh& station);
    double IntermediateStep(const CZh& before, const CZh& station) const;

    void AddVertex(double x, double y, double bulge, int polyline);

    CPmZdView& m_plan;
    CDrawingBuilder& m_drawing;
    CPlateEdgeTrace m_trace;
    std::vector<int> m_polylines[2];  // left, right: a polyline per plate, -1 for a hidden one
    // The last point of each polyline, where the next line kept clear of the labels starts.
    std::unordered_map<int, std::pair<double, double>> m_lastVertex;
    bool m_active[2] = {false, false};
    bool m_started = false;
};

// The mark of a station by the first of the rules that applies to it, then its culvert and the
// bridges and tunnels listed there; the marks go to the labels, to be placed with the others. Culverts name their structure points with culvertPointNames.
// On a page of the paged plan (page not null) everything stands in the page's frame, a culvert is
// one mark with its two end lines, and a structure's end marks keep its span text. A bridge that
// bridges holds is left out: its piers are drawn from there.
void DrawPlanStationMark(CPmZdView& plan, CDrawingBuilder& drawing, CPlanLabels& labels,
                         const CZh& station, int culvertPointNames,
                         const CPlanFrame* page = nullptr, const CBridge* bridges = nullptr);

// "L=", "R=" or "A=" of a plan element, by its kind, with the decimals.
CString PlanElementLabel(const CPmZdView::CPmElement& element, int decimals);

// A control point has a place in plan when it has coordinates or a station.
bool HasPlanPlace(const CPmZdView::CKzd& point);

// Bridges and tunnels in plan, wherever they are drawn.
inline constexpr const char* kStructureLayer = "构造物";

// A width typed for a bridge or tunnel, else the riro's width measured along the structure's skew
// axis.
double StructureWidth(const CString& typed, double riroWidth, double crossingAngle);
