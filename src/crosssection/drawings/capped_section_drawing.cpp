// One capped section with its labels, and the capping logs beside it.

#include "crosssection/drawings/section_drawing_parts.h"

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsBeltKind(const CString& kind)
{
    return kind == "中分带" || kind == "绿化带";
}

// Draws one section into the drawing; side 1 is the left, drawn at dY - offset.
class CappedSectionDrawing {
public:
    // The threshold initialisers read m_units, so that member must stay declared ahead of m_B and
    // m_G. With scale 2000 and text height 2.5, T is 0.6, giving m_B = 1.2 and m_G = 1.8; the caps
    // of 1.5 and 3.0 take over once T passes 0.75 and 1.0. The index is used unchecked and must be
    // a valid section.
    CappedSectionDrawing(CHdm& model, int index, CDrawingBuilder& drawing, double dX, double dY)
        : m_model(model), m_index(index), m_r(model.m_arDDmSj[index]), m_drawing(drawing), m_units(drawing),
          m_dX(dX), m_dY(dY), m_B(std::min(1.5, 2.0 * m_units.T)), m_G(std::min(3.0, 3.0 * m_units.T))
    {
    }

    // The centre elevation label extends to the right of the axis, so its width is handed only to
    // the right side, where the first edge label has to clear it. The left side starts with
    // nothing in its way.
    void Draw(int mode)
    {
        if (m_model.m_bDrawGrid > 0)
            Grid();
        Side(1);
        double reach = 0.0;
        if (m_model.m_bPlateElevOnly && !(m_model.m_nPlateLabel == 2 && HasMedian())) {
            const CString text = ElevationText(m_r.m_dDesignElev);
            m_drawing.AddFramedText("中桩高程标注", m_r.m_dDesignElev + m_dX, m_dY, text, 0.0, 1, 2.5);
            reach = m_units.FramedWidth(text);
        }
        Side(0, reach);
        Under(mode);
        for (int k = 0; k < m_r.m_arExtraLine.GetSize(); ++k)
            m_r.m_arExtraLine[k].AddToDrawing(m_dY, m_dX, FALSE);
    }

private:
    // Where a framed label ended on this side, and the leader it used.
    struct Framing {
        // The offset from the centre up to which label space on this side is already taken.
        double reach = 0.0;
        // Tells the next label whether the one before it was raised, so that two neighbours are
        // not both raised.
        double lead = 2.5;
    };

    // Section points hold offset in x and elevation in y, while the drawing takes elevation first
    // and offset second. That is why calls read X(p.y), Y(side, p.x). Offsets are positive on both
    // sides: with m_dY = 100, an offset of 5 lands at 95 on the left and 105 on the right.
    double Y(int side, double h) const { return side ? m_dY - h : m_dY + h; }
    double X(double v) const { return v + m_dX; }

    // Zero is the value that counts as having a median here, on either half; without a whole-line
    // model the answer is false.
    bool HasMedian() const
    {
        const CPmZdView* line = m_texts.line;
        return line && (line->m_BzhHdm.m_nLeftMedian == 0 || line->m_BzhHdm.m_nRightMedian == 0);
    }

    CString ElevationText(double v) const { return FormatDouble(v, -m_texts.elevationDecimals); }

    // Spans the centre heights, both catch points and the last point of each outer ditch; the land
    // widths bound it sideways. Truncating can cut into the range, for example 15.6 becomes 15,
    // but DrawSectionGrid adds a margin beyond each bound.
    void Grid()
    {
        double lo = std::min(m_r.m_dGroundElev, m_r.m_dDesignElev);
        double hi = std::max(m_r.m_dGroundElev, m_r.m_dDesignElev);
        for (int side : {1, 0}) {
            lo = std::min(lo, m_r.OuterPoint(side).y);
            hi = std::max(hi, m_r.OuterPoint(side).y);
            const CArray<CDataUnit>& ditch = m_r.Outer(side);
            if (!ditch.IsEmpty()) {
                lo = std::min(lo, ditch[ditch.GetSize() - 1].y);
                hi = std::max(hi, ditch[ditch.GetSize() - 1].y);
            }
        }
        DrawSectionGrid(m_drawing, m_model.m_bDrawGrid, std::trunc(lo), std::trunc(hi), -std::trunc(m_r.m_dLandL),
                        std::trunc(m_r.m_dLandR), m_dX, m_dY, "网格高程", "网格偏距");
    }

    int Polyline(const char* layer, const CArray<CDataUnit>& points, int side, int from = 0)
    {
        const int polyline = m_drawing.AddPolyLine(layer);
        Append(polyline, points, side, from);
        return polyline;
    }

    // Extends a polyline that is already open; a nonzero from leaves out leading points that the
    // polyline does not need again.
    void Append(int polyline, const CArray<CDataUnit>& points, int side, int from = 0)
    {
        for (int k = from; k < points.GetSize(); ++k)
            m_drawing.AddPolyLineVertex(X(points[k].y), Y(side, points[k].x), 0.0, polyline);
    }

    // Takes the true offset and elevation and passes them on beside the shifted position, so the
    // written values do not depend on where the section is placed.
    void Label(const CString& layer, int side, double h, double v, int up)
    {
        m_drawing.AddElevationLabel(layer, X(v), Y(side, h), h, v, up);
    }

    // A framed edge elevation: inward where it fits beside the label before it, else outward,
    // raised on a longer leader over a neighbouring edge it would cover when staggered allows.
    void Framed(int side, double h, double v, Framing& framing, bool staggered, bool mayRaise = false)
    {
        // Traced with labels 3 wide and no reach: an edge at 1 does not fit inward (1 > 3 fails),
        // goes outward and takes space up to 4. An edge at 7.5 exceeds 3 + 4, so it goes inward
        // and the reach becomes 7.5. Edges must therefore come in order from the centre outward,
        // sharing one Framing.
        const CString text = ElevationText(v);
        const double w = m_units.FramedWidth(text);
        const int inward = side ? 1 : 2;
        const int outward = side ? 2 : 1;
        int position = inward;
        double leader = 2.5;
        if (h > w + framing.reach) {
            framing.reach = h;
        } else {
            position = outward;
            // A raised label stands above its neighbours, so only its edge, not its width, counts
            // for the next one. Its leader of 4.5 fails the 2.6 test next time, which stops a
            // second raise in a row.
            if (staggered && mayRaise && framing.lead < 2.6) {
                leader = 4.5;
                framing.reach = h;
            } else {
                framing.reach = w + h;
            }
        }
        framing.lead = leader;
        m_drawing.AddFramedText("路基边缘高程标注", X(v), Y(side, h), text, 0.0, position, leader);
    }

    // Draws everything on one side, or nothing at all when that side has no ground line. The
    // design polyline opened here is passed along and grows from the centre outward, so Template,
    // Capped and Surroundings must run in this order or its vertices would be joined out of
    // sequence.
    void Side(int side, double reach = 0.0)
    {
        if (m_r.Ground(side).IsEmpty())
            return;
        Framing framing;
        framing.reach = reach;
        // The belt drawing numbers the sides 1 and 2, not 1 and 0 as elsewhere in this class.
        if (m_texts.line)
            m_texts.line->DrawGreenBelt(m_r.m_Zh, side ? 1 : 2, m_dX, m_dY, &m_drawing);
        const CArray<CDataUnit>& ground = m_r.Ground(side);
        Polyline("横断面地面线", ground, side);
        if (m_model.m_bGroundLabel)
            for (int k = 1; k < ground.GetSize(); ++k)
                Label("地面线标注", side, ground[k].x, ground[k].y, 0);
        const CDataUnit& old = m_r.OldEdge(side);
        // The old edge is a line at one offset between two elevations, y and dHeight; a dHeight of
        // 1e9 or more means there is none to draw.
        if (old.dHeight < 1e9)
            m_drawing.AddLine("老路分界线", X(old.y), Y(side, old.x), X(old.dHeight), Y(side, old.x));
        Polyline("横断面清表线", m_r.Clear(side), side);
        Polyline("横断面路槽线", m_r.Riro(side), side);

        const int design = m_drawing.AddPolyLine("横断面设计线");
        Template(side, design, framing);
        // The template is labelled in one of two ways: by Plates from the plate data when
        // m_nEditSjx is negative, otherwise by Template from the points themselves. Only one of
        // them uses the framing.
        if (m_r.m_nEditSjx < 0)
            Plates(side, framing);
        // A negative cap kind marks a stretch without slopes, so the side ends with its template.
        if (m_r.m_nCapKind < 0)
            return;
        Capped(side, design);
        Surroundings(side, design);
    }

    void Template(int side, int design, Framing& framing)
    {
        const CArray<CDataUnit>& surface = m_r.Surface(side);
        for (int j = 0; j < surface.GetSize(); ++j) {
            const CDataUnit& p = surface[j];
            m_drawing.AddPolyLineVertex(X(p.y), Y(side, p.x), 0.0, design);
            if (m_r.m_nEditSjx < 0)
                continue;
            // Segments with a shorter run, including vertical steps with none, get no label, which
            // also keeps the division below away from zero.
            if (j >= 1 && p.x - surface[j - 1].x >= m_G) {
                const CDataUnit& q = surface[j - 1];
                const double run = p.x - q.x;
                // The ends are passed from left to right on the sheet, and the slope follows that
                // direction. A surface falling from 10.00 at the centre to 9.90 at offset 5 gives
                // +0.02 on the left and -0.02 on the right.
                if (side)
                    m_drawing.AddSlopeLabel("横坡标注", X(p.y), Y(side, p.x), X(q.y), Y(side, q.x), (q.y - p.y) / run);
                else
                    m_drawing.AddSlopeLabel("横坡标注", X(q.y), Y(side, q.x), X(p.y), Y(side, p.x), (p.y - q.y) / run);
            }
            if (j == surface.GetSize() - 1) {
                if (m_model.m_bPlateElevOnly)
                    Framed(side, p.x, p.y, framing, false);
                else
                    Label("路基边缘平距高程标注", side, p.x, p.y, 1);
            }
        }
    }

    // Names and kinds come from the whole-line standard, dimensions from the station's own plates,
    // matched by position. The shorter list sets the count, so neither is read past its end;
    // without a whole-line model nothing is labelled.
    void Plates(int side, Framing& framing)
    {
        if (!m_texts.line)
            return;
        const CArray<CPmZdView::CBzhHdm::CBk>& standard =
            side ? m_texts.line->m_BzhHdm.m_arrLeft : m_texts.line->m_BzhHdm.m_arrRight;
        const CArray<CZh::CBk>& plates = side ? m_r.m_Zh.leftPlates : m_r.m_Zh.rightPlates;
        const int n = std::min(standard.GetSize(), plates.GetSize());
        for (int j = 0; j < n; ++j) {
            const CZh::CBk& plate = plates[j];
            const CString& name = standard[j].m_strName;
            const double b = plate.width;
            const double c = plate.crossfall;
            const double o = plate.offset;
            const double z = plate.level;
            // Offset and level belong to the plate's outer edge, and the inner edge is worked back
            // from them. With width 3.75, crossfall -0.02, offset 11.25 and level 9.775, the inner
            // edge is at 7.5 and 9.85. Narrow plates get no slope label, nor do belts without a
            // crossfall; m_B serves here as a width.
            if (b >= m_B && (std::fabs(c) > 1e-5 || !IsBeltKind(standard[j].m_strKind))) {
                if (side)
                    m_drawing.AddSlopeLabel(name + "横坡", X(z), m_dY - o, X(z - b * c), m_dY - o + b, -c);
                else
                    m_drawing.AddSlopeLabel(name + "横坡", X(z - b * c), m_dY + o - b, X(z), m_dY + o, c);
            }
            // The outermost plate is labelled in every mode; mode 2 adds all the others, mode 1
            // only those of the lane kind.
            const bool labelled = j == n - 1 || m_model.m_nPlateLabel == 2 ||
                                  (m_model.m_nPlateLabel == 1 && standard[j].m_strKind == "车道");
            if (!labelled)
                continue;
            if (m_model.m_bPlateElevOnly) {
                const CString text = ElevationText(z);
                // Raising is considered only if the next plate is certain to be labelled too and
                // this label, placed outward, would pass its edge: a width of 3 at offset 11.25
                // reaches 14.25, beyond an edge at 12. The j < n - 1 test comes first because it
                // guards plates[j + 1].
                const bool mayRaise = j < n - 1 && (m_model.m_nPlateLabel == 2 || j == n - 2) &&
                                      m_units.FramedWidth(text) + o > plates[j + 1].offset;
                Framed(side, o, z, framing, true, mayRaise);
            } else {
                Label(name + "平距高程标注", side, o, z, 1);
            }
        }
    }

    // Carries the design polyline on through the slope points, which Template must already have
    // brought to the road edge.
    void Capped(int side, int design)
    {
        const bool numbered = m_model.m_nSlopeNumber == 1;
        // The slope's start point takes number 1, so the points from start onward count from 2:
        // with start = 3, point 3 is numbered 2 and point 4 is numbered 3. Side ditch points
        // before start stay unnumbered.
        if (numbered) {
            double h = 0.0, v = 0.0;
            m_model.GetSlopeStartPoint(m_index, side, h, v);
            m_drawing.AddText("边坡编号", "1", X(v), Y(side, h), 3, 0.0, 0);
        }
        const CArray<CDataUnit>& surface = m_r.Surface(side);
        // The first slope segment is measured from the last template point, or from the centre at
        // the station's elevation when there is no template.
        CDataUnit previous = surface.IsEmpty() ? CDataUnit{0.0, m_r.m_Zh.elevation} : surface[surface.GetSize() - 1];
        const CArray<CDataUnit>& capped = m_r.SideLine(side);
        const int start = m_r.SideDitchPoints(side);
        const double sign = side ? -1.0 : 1.0;
        for (int j = 0; j < capped.GetSize(); ++j) {
            const CDataUnit& p = capped[j];
            m_drawing.AddPolyLineVertex(X(p.y), Y(side, p.x), 0.0, design);
            if (numbered && j >= start)
                m_drawing.AddText("边坡编号", FormatInt(j - start + 2), X(p.y), Y(side, p.x), 3, 0.0, 0);
            // Level berms and small steps get no ratio. The offsets are signed here, negative on
            // the left, because the label function receives the drawing origin separately and does
            // not go through Y.
            if (std::fabs(p.y - previous.y) > m_B)
                DrawSlopeRatioLabel(sign * p.x, p.y, sign * previous.x, previous.y, m_dX, m_dY, 0, &m_drawing);
            previous = p;
            if (m_model.m_bSlopeLabel)
                Label("边坡平距高程标注", side, p.x, p.y, 1);
        }
    }

    // On a fill side the ditch goes onto the design polyline without its first point, so Capped
    // must have finished its vertices before this runs.
    void Surroundings(int side, int design)
    {
        const CArray<CDataUnit>& ditch = m_r.Outer(side);
        if (!ditch.IsEmpty()) {
            // A drain ditch on a fill side continues the slope; an intercepting ditch on a cut side
            // lies apart on the ground.
            if (m_r.IsCut(side))
                Polyline("横断面设计线", ditch, side);
            else
                Append(design, ditch, side, 1);
            const CDataUnit& end = ditch[ditch.GetSize() - 1];
            Label("横断面平距高程标注", side, end.x, end.y, 1);
        }
        const CDataUnit& catchPoint = m_r.OuterPoint(side);
        // An offset of practically zero means there is no catch point to label.
        if (catchPoint.x > 0.001)
            Label("坡口坡脚标注", side, catchPoint.x, catchPoint.y, 1);
        Wall(side);
        const double w = m_r.Land(side);
        double e = 0.0;
        // The boundary needs both a land width and an elevation for that offset; if the lookup
        // fails, no post is drawn.
        if (w > 0.001 && m_model.GetSideLineElevation(m_index, side, w, e)) {
            const double t = m_units.T;
            const int post = m_drawing.AddPolyLine("占地界");
            // A thin closed post stands at the land boundary. With T = 0.6, w = 20 and e = 10 it
            // runs from 9.85 up to 11.2 and from offset 19.85 to 20. These corners hold elevation
            // in x and offset in y, the reverse of section points, and the first is repeated to
            // close the outline.
            const CDataUnit corners[] = {{e - t / 4, w}, {e + 2 * t, w}, {e + 2 * t, w - t / 4}, {e - t / 4, w - t / 4},
                                         {e - t / 4, w}};
            for (const CDataUnit& c : corners)
                m_drawing.AddPolyLineVertex(X(c.x), Y(side, c.y), 0.0, post);
            m_drawing.AddElevationLabel("占地界", X(e + 2 * t), Y(side, w), w, e, 1);
        }
    }

    void Wall(int side)
    {
        const CArray<CDataUnit>& wall = side ? m_r.m_arWallL : m_r.m_arWallR;
        if (wall.IsEmpty())
            return;
        Polyline("横断面挡墙", wall, side);
        const int kind = m_r.WallKind(side);
        if (m_model.m_nSlopeNumber != 2 || kind == 0)
            return;
        const int n = wall.GetSize();
        // With six points, a positive kind is numbered 1 to 5 and a negative one at most 1 to 4.
        // For the latter the count is tested before wall[i + 1] is read, which keeps that index in
        // range.
        for (int i = 0; i < n; ++i) {
            // A cutting wall's numbers stop at its last two points or where it runs off to its far
            // marker.
            if (kind > 0 ? i == n - 1 : (i >= n - 2 || wall[i + 1].x > 1e6))
                break;
            m_drawing.AddText("挡墙编号", FormatInt(i + 1), X(wall[i].y), Y(side, wall[i].x), 3, 0.0, 0);
        }
    }

    // Rows hang below low, one S apart. The station uses row 4, heights or a stretch name row 5,
    // areas or an error row 6, and remarks row 7, so low must be final before the first row is
    // written.
    void Row(const char* layer, const CString& text, double low, int row)
    {
        m_drawing.AddText(layer, text, low - row * m_units.S + m_dX, m_dY, 3, 0.0, 1);
    }

    // Runs two row heights past both ends, so it stops short of the station in row 4.
    void CentreLine(double low, double high)
    {
        const double s = m_units.S;
        m_drawing.AddLine("横断面中线", low - 2 * s + m_dX, m_dY, high + 2 * s + m_dX, m_dY);
    }

    CString Area(double area) const { return FormatDouble(area, m_model.m_nAreaDecimals); }

    // Finds the height that the text hangs from: the lowest of the centre ground, the design
    // elevation and the first clearing point, taken from the right only if the left has none.
    // Ground 10, clearing 9.7 and design 12 give low = 9.7 and high = 12.
    void Under(int mode)
    {
        const CString station = m_texts.Station(m_r.m_Zh.station);
        double low = m_r.m_dGroundElev;
        if (!m_r.m_arClearL.IsEmpty()) {
            low = std::min(low, m_r.m_arClearL[0].y);
        } else if (!m_r.m_arClearR.IsEmpty()) {
            low = std::min(low, m_r.m_arClearR[0].y);
        }
        if (m_r.m_dDesignElev <= low)
            low = m_r.m_dDesignElev;
        const double high = std::max(m_r.m_dGroundElev, m_r.m_dDesignElev);
        if (mode == 1) {
            CentreLine(low, high);
            Row("横断面桩号", station, low, 4);
        } else if (mode == 2) {
            Staged(low, high, station);
        } else {
            Ordinary(low, high, station);
        }
    }

    void Staged(double low, double high, const CString& station)
    {
        for (int side : {1, 0}) {
            if (m_r.StageEnd(side).IsEmpty())
                continue;
            Polyline("计量结束线", m_r.StageEnd(side), side);
            if (!m_r.StageStart(side).IsEmpty())
                Polyline("计量开始线", m_r.StageStart(side), side);
        }
        // StagedCentreHeights writes its result only when a side has both stage lines, so the
        // variable starts at low and the minimum below then changes nothing. The call comes before
        // the rows because it can move them down.
        double lower = low;
        const CString heights = StagedCentreHeights(m_r, m_texts.elevationDecimals, &lower);
        low = std::min(low, lower);
        if (m_r.m_nCapKind < 0) {
            Row("横断面面积", "扣除段", low, 5);
        } else {
            Row("横断面中桩标高", heights, low, 5);
            Row("横断面面积", "At=" + Area(m_r.m_dStagedFillArea) + "  Aw=" + Area(m_r.m_dStagedCutArea), low, 6);
            if (m_r.m_dStagedOverfillArea > 1e-6)
                Row("横断面面积", "(已计入超填:" + Area(m_r.m_dStagedOverfillArea) + ")", low, 7);
        }
        CentreLine(low, high);
        Row("横断面桩号", station, low, 4);
    }

    // The fill or cut height is written without a sign, and its label tells which it is: design
    // 10.5 over ground 12 gives d = -1.5 and reads Hw=1.50 at two decimals. Both formats of a pair
    // must take the same arguments in the same order, as they share one list.
    CString CentreHeights() const
    {
        const double d = m_r.m_dDesignElev - m_r.m_dGroundElev;
        const int n = m_texts.elevationDecimals;
        const int m = m_texts.distanceDecimals;
        CString text;
        if (m_model.m_bPlateElevOnly)
            text.Format(d >= 0.0 ? "Ht=%.*f  Wz=%.*f  Wy=%.*f" : "Hw=%.*f  Wz=%.*f  Wy=%.*f", n, std::fabs(d), m,
                        m_r.m_Zh.leftWidth, m, m_r.m_Zh.rightWidth);
        else
            text.Format(d >= 0.0 ? "Hsj=%.*f  Hdm=%.*f  Ht=%.*f" : "Hsj=%.*f  Hdm=%.*f  Hw=%.*f", n, m_r.m_dDesignElev,
                        n, m_r.m_dGroundElev, n, std::fabs(d));
        return text;
    }

    // Areas up to 1e-6 count as none. The opening bracket alone has length 1, so the length test
    // tells whether anything has been added; it decides on the separator and, at the end, returns
    // an empty string in place of bare brackets.
    CString Notes() const
    {
        CString note = "(";
        const auto separate = [&note] {
            if (note.GetLength() > 2)
                note += "  ";
        };
        if (m_r.m_dOverfillArea > 1e-6)
            note += "超填:" + Area(m_r.m_dOverfillArea);
        if (m_r.m_dTopsoilArea > 1e-6) {
            separate();
            note += (m_model.m_nTopsoilMode == 1 ? "填方清表：" : "清表：") + Area(m_r.m_dTopsoilArea) + "  厚度：" +
                    FormatDouble(m_r.m_dTopsoilDepth, -8);
        }
        if (m_r.m_dBenchArea > 1e-6) {
            separate();
            note += "挖台阶:" + Area(m_r.m_dBenchArea);
        }
        return note.GetLength() > 2 ? note + ")" : CString();
    }

    void Ordinary(double low, double high, const CString& station)
    {
        const CString heights = CentreHeights();
        if (!m_r.m_strCapError.IsEmpty()) {
            // A failed section has no design elevation to speak of: its error stands under the ground.
            low = m_r.m_dGroundElev;
            CentreLine(low, low);
            Row("横断面面积", m_r.m_strCapError, low, 6);
        } else if (m_r.m_nCapKind < 0) {
            // Negative kinds index the list of excluded stretches: -1 gives entry 0 and -2 entry
            // 1. An index beyond the list falls back to a general name.
            const int k = -(m_r.m_nCapKind + 1);
            Row("横断面面积", k < m_model.m_arFlKchQj.GetSize() ? m_model.m_arFlKchQj[k].m_strName : CString("桥梁或隧道段"),
                low, 5);
            CentreLine(low, high);
        } else {
            Row("横断面中桩标高", heights, low, 5);
            Row("横断面面积", "At=" + Area(m_r.m_dFillArea) + "  Aw=" + Area(m_r.m_dCutArea), low, 6);
            Row("横断面图备注", Notes(), low, 7);
            CentreLine(low, high);
        }
        Row("横断面桩号", station, low, 4);
        if (m_r.m_nXgHdm >= 0)
            Row("横断面桩号", "(该断面已由用户修改，本图仅为示意)", low, 7);
    }

    CHdm& m_model;
    int m_index;
    // Refers to an element of the model's section array, so that array must not be resized while
    // this object is in use.
    CHdm::CDDmSj& m_r;
    CDrawingBuilder& m_drawing;
    SectionUnits m_units;
    WholeLineTexts m_texts;
    double m_dX;
    double m_dY;
    double m_B; // a rise above which a segment's slope ratio is written
    double m_G; // a run from which a template segment's cross slope is written
};

} // namespace

// Adds to the current drawing without starting a new one, so several sections can share it at
// different origins. The result is 1 even when there is no drawing.
int CHdm::DrawCappedSection(int index, double dX, double dY, int mode)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        CappedSectionDrawing(*this, index, *drawing, dX, dY).Draw(mode);
    return 1;
}

int CHdm::DrawCappingSteps(int index, double dX, double dY)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return 1;
    const CDDmSj& section = m_arDDmSj[index];
    const double t = SectionUnits(*drawing).T;
    const double middle = dX + (section.m_dGroundElev + section.m_dDesignElev) / 2.0;
    // The logs stand outside the land width, taken as at least 10, plus a gap of 5 and five text
    // units. With a width of 23.7 and T = 0.6, the left log is 31.7 from the axis.
    const double yLeft = dY - std::max(section.m_dLandL, 10.0) - 5.0 - 5.0 * t;
    const double yRight = dY + std::max(section.m_dLandR, 10.0) + 5.0 + 5.0 * t;
    for (int side : {0, 1}) {
        CStringArray lines;
        SplitLines(section.m_strCapReport[side], lines);
        // The first line stands three T above the middle height and the fourth on it; later ones
        // continue downward.
        for (int j = 0; j < lines.GetSize(); ++j)
            drawing->AddText("横断面戴帽步骤", lines[j], middle - (j - 3) * t, side ? yLeft : yRight, side ? 2 : 1, 0.0,
                             0);
    }
    return 1;
}
