// Plane junctions in plan: the junction mark, the crossing riros' centre lines and the corners'
// edges with their arcs or chamfers, at survey coordinates or mapped into the frame of a page.

#include "alignment/junction_records.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/plan_station_pass.h"

namespace {

using CJchk = CPmZdView::CJchk;

// Draws every junction through DrawJunction and DrawCorner, which take a frame and so serve the
// survey drawing and a page alike. The Draw members pass the default frame, and the DrawInFrame
// members one made by PageFrame. DrawIntersections has the junction data checked, draws the centre
// line, then draws each junction, handing the error text of a refused one to the drawing.
const char* const kJunctionLayer = "交叉口";
const char* const kCrossingCentreLayer = "交叉道路中线";
const char* const kJunctionEdgeLayer = "交叉口边线";
const char* const kJunctionCurveLayer = "交叉口曲线";

// Where the entities go: a page frame maps a survey point into the page and turns directions
// with it; the survey frame leaves both as they are.
struct JunctionFrame : CPlanFrame {
    // A page sets the curve layer's look per corner, the survey drawing once per junction.
    bool paged = false;
};

void SetCurveLayer(CDrawingBuilder& drawing)
{
    drawing.SetLayer(kJunctionCurveLayer, -1, 1, 16, TRUE);
}

// Returns 0 with nothing drawn when the corner's angle is unusable, and 1 otherwise, even if
// neither of its two edges had anything to draw.
BOOL DrawCorner(const CJchk::CCorner& corner, CDrawingBuilder& drawing, const JunctionFrame& frame)
{
    // Written as a negated range so that NaN is refused too, since it fails every comparison.
    if (!(corner.m_dGamma >= 1e-10 && corner.m_dGamma < kPi))
        return 0;
    if (frame.paged)
        SetCurveLayer(drawing);
    // Each of the two edges owns four successive points, so the second starts at index 4. Points 0
    // to 1 and 2 to 3 are straight, and the arc or chamfer joins 1 to 2.
    for (int k = 0; k < 2; ++k) {
        const double* x = corner.m_dEdgeX + 4 * k;
        const double* y = corner.m_dEdgeY + 4 * k;
        // A negative tangent means no arc or chamfer: the edge then runs straight from point 0 to
        // point 3, provided that its distance is positive.
        if (corner.m_dTangent[k] >= 0.0) {
            frame.Line(drawing, kJunctionEdgeLayer, x[0], y[0], x[1], y[1]);
            frame.Line(drawing, kJunctionEdgeLayer, x[2], y[2], x[3], y[3]);
            // The check made a chamfer, not an arc, of a radius of 0 or less.
            if (corner.m_dRadius[k] > 0.0) {
                double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
                // The arc goes to the drawing directly and not through the frame, so its end
                // points have to be mapped here.
                frame.Map(x[1], y[1], &u1, &v1);
                frame.Map(x[2], y[2], &u2, &v2);
                // The arc starts against the main direction, hence the added kPi, and turns
                // opposite to the corner's side. With a main direction of 0.5 and a frame azimuth
                // of 0.2 the starting direction is 0.5 + 3.1416 - 0.2 = 3.4416.
                drawing.AddArcFromTangent(kJunctionCurveLayer, u1, v1, u2, v2,
                                          corner.m_dRadius[k],
                                          corner.m_dMainDirection + kPi - frame.azimuth,
                                          -corner.m_nSide);
            } else {
                frame.Line(drawing, kJunctionEdgeLayer, x[1], y[1], x[2], y[2]);
            }
        } else if (corner.m_dCrossEdgeDistance[k] > 0.0) {
            frame.Line(drawing, kJunctionEdgeLayer, x[0], y[0], x[3], y[3]);
        }
    }
    return 1;
}

// Returns 0 before drawing anything when the junction carries an error text, which is how
// DrawIntersections learns of a faulty row.
BOOL DrawJunction(const CJchk& junction, CPmZdView& view, CDrawingBuilder& drawing,
                  const JunctionFrame& frame)
{
    if (!junction.m_strError.IsEmpty())
        return 0;
    if (!frame.paged)
        SetCurveLayer(drawing);
    double u = 0.0, v = 0.0;
    frame.Map(junction.m_dX, junction.m_dY, &u, &v);
    drawing.AddStationMark(kJunctionLayer, u, v, junction.m_strName,
                           view.FormatStation(junction.m_dStation, 1, -100), 4,
                           junction.m_dAzimuth - frame.azimuth, 1, 0.0);
    // Pairs the flag of each side with the indices of its two corners; a side that was not
    // computed is skipped and its corners are not read.
    const struct {
        int present;
        int ahead;
        int behind;
    } sides[] = {{junction.m_bLeftComputed, CJchk::LeftAhead, CJchk::LeftBehind},
                 {junction.m_bRightComputed, CJchk::RightAhead, CJchk::RightBehind}};
    for (const auto& side : sides) {
        if (!side.present)
            continue;
        // The crossing road's centre line is drawn once for a side, to the branch end kept in the
        // corner ahead.
        const CJchk::CCorner& ahead = junction.m_Corners[side.ahead];
        frame.Line(drawing, kCrossingCentreLayer, junction.m_dX, junction.m_dY,
                   ahead.m_dBranchEndX, ahead.m_dBranchEndY);
        // The result is not used: a corner with an unusable angle is left out and the junction
        // still counts as drawn.
        DrawCorner(ahead, drawing, frame);
        DrawCorner(junction.m_Corners[side.behind], drawing, frame);
    }
    return 1;
}

JunctionFrame PageFrame(double originX, double originY, double frameAzimuth, double shiftX,
                        double shiftY)
{
    // The values are matched by position, so their order must stay that of the fields in
    // CPlanFrame.
    return {{originX, originY, frameAzimuth, shiftX, shiftY}, true};
}

} // namespace

BOOL CPmZdView::CJchk::CCorner::Draw(CDrawingBuilder& drawing) const
{
    return DrawCorner(*this, drawing, JunctionFrame());
}

BOOL CPmZdView::CJchk::CCorner::DrawInFrame(CDrawingBuilder& drawing, double originX,
                                            double originY, double frameAzimuth, double shiftX,
                                            double shiftY) const
{
    return DrawCorner(*this, drawing, PageFrame(originX, originY, frameAzimuth, shiftX, shiftY));
}

// The view supplies the station text and is dereferenced at once, so it must not be null.
BOOL CPmZdView::CJchk::Draw(CPmZdView* view, CDrawingBuilder& drawing) const
{
    return DrawJunction(*this, *view, drawing, JunctionFrame());
}

BOOL CPmZdView::CJchk::DrawInFrame(CPmZdView* view, CDrawingBuilder& drawing, double originX,
                                   double originY, double frameAzimuth, double shiftX,
                                   double shiftY) const
{
    return DrawJunction(*this, *view, drawing,
                        PageFrame(originX, originY, frameAzimuth, shiftX, shiftY));
}

BOOL CPmZdView::DrawIntersections()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return FALSE;
    // The new drawing is begun before the data are checked, so a failed check returns with it
    // already begun.
    drawing->NewDrawing(10);
    if (!m_bJunctionsDone && !CheckIntersectionData())
        return FALSE;
    // Having no junctions counts as success, and the centre line is not drawn then.
    if (m_arrJchk.IsEmpty())
        return TRUE;
    DrawCenterLine(-1, FALSE);
    for (int i = 0; i < m_arrJchk.GetSize(); ++i) {
        const CJchk& junction = m_arrJchk[i];
        // A refused junction does not stop the loop; its row is named counting from 1.
        if (!junction.Draw(this, *drawing))
            drawing->SetNoDrawingText("第" + FormatInt(i + 1) + "行交叉口数据有误：" +
                                      junction.m_strError);
    }
    return TRUE;
}
