// The tunnel centre line in plan: the pieces of each stretch, how each is drawn, its stakes, and
// the drawing ended by a centre that cannot be evaluated.

#include "tunnel_line_fixture.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Draws the tunnel centre line in plan and compares the entities left in m_drawing with closed
// forms of the test line. Draw sets the layout stretches and the offset rows, then runs
// DrawCentreLinePlan; the const readers afterwards pick entities out by layer name, so what lies
// on other layers does not disturb the counts. Elements and offset rows cut a stretch into pieces:
// a line on a straight, an arc where the offset is constant on the curve, a polyline where it
// changes there. The readers see the drawing as it stands, so they have to follow Draw.
class CentreLinePlan : public TunnelOnALine {
protected:
    // A layout pair holds the stations where a stretch starts and ends; an offsets pair holds a
    // station and the offset there, in metres, positive to the right.
    void Draw(std::initializer_list<std::pair<const char*, const char*>> layout,
              std::initializer_list<std::pair<const char*, const char*>> offsets)
    {
        SetLayout(layout);
        SetRows(m_tunnel.m_arZhx, offsets);
        m_tunnel.DrawCentreLinePlan(10);
    }

    bool OnLayer(int layer, const char* name) const { return m_drawing.m_arrLayers[layer].m_strName == name; }

    std::vector<CDrawView::CLine> Lines() const
    {
        std::vector<CDrawView::CLine> lines;
        // The count, not the array's size, says how many lines to read; the station marks are read
        // the same way.
        for (int i = 0; i < m_drawing.m_nLineCount; ++i)
            if (OnLayer(m_drawing.m_arrLines[i].m_nLayer, "隧道平面中线"))
                lines.push_back(m_drawing.m_arrLines[i]);
        return lines;
    }
    std::vector<CDrawView::CArc> Arcs() const
    {
        std::vector<CDrawView::CArc> arcs;
        for (const CDrawView::CArc& arc : m_drawing.m_arrArcs)
            if (OnLayer(arc.m_nLayer, "隧道平面中线"))
                arcs.push_back(arc);
        return arcs;
    }
    // The pointers lead into m_drawing's own array, so use them before drawing again; the other
    // readers return copies.
    std::vector<const CDrawView::CPolyLine*> PolyLines() const
    {
        std::vector<const CDrawView::CPolyLine*> polyLines;
        for (const CDrawView::CPolyLine& polyLine : m_drawing.m_arrPolyLines)
            if (OnLayer(polyLine.m_nLayer, "隧道平面中线"))
                polyLines.push_back(&polyLine);
        return polyLines;
    }
    std::vector<CDrawView::CDlZh> Stakes() const
    {
        std::vector<CDrawView::CDlZh> stakes;
        for (int i = 0; i < m_drawing.m_nStationMarkCount; ++i)
            if (OnLayer(m_drawing.m_arrStationMarks[i].m_nLayer, "隧道中线桩"))
                stakes.push_back(m_drawing.m_arrStationMarks[i]);
        return stakes;
    }
};

TEST_F(CentreLinePlan, AConstantRightOffsetIsALineAConcentricArcAndALineToTheLinesEnd)
{
    // The only offset row lies 10 m before the stretch, so its 2 m holds unchanged along the whole
    // of it.
    Draw({{"K0+000", "K0+700"}}, {{"-10", "2"}});
    EXPECT_EQ(m_drawing.m_nDrawingKind, 10);
    EXPECT_EQ(m_drawing.GetShownText(), "");
    const std::vector<CDrawView::CLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].m_ptStart.x, kStartX, 1e-9);
    EXPECT_NEAR(lines[0].m_ptStart.y, kStartY + 2.0, 1e-9);
    // The closing element lets the last stretch reach the line's end, 2 m right of it.
    const CPmZdView::CPmElement& last = m_line.m_arrPmElement[2];
    // Azimuth plus a quarter turn points right. The line ends at azimuth 300/300 = 1 rad, so the
    // shift is 2·cos(1 + π/2) = -1.68 in x and 2·sin(1 + π/2) = 1.08 in y.
    EXPECT_NEAR(lines[1].m_ptEnd.x, last.m_dEndX + 2.0 * std::cos(last.m_dEndAzimuth + std::numbers::pi / 2), 1e-9);
    EXPECT_NEAR(lines[1].m_ptEnd.y, last.m_dEndY + 2.0 * std::sin(last.m_dEndAzimuth + std::numbers::pi / 2), 1e-9);

    // Closed form: the concentric circle of radius 298 about the arc's centre.
    const std::vector<CDrawView::CArc> arcs = Arcs();
    ASSERT_EQ(arcs.size(), 1u);
    const auto [cx, cy] = ArcCentre();
    const auto [ex, ey] = OnCircle(kArcEnd, kRadius - 2.0);
    EXPECT_NEAR(arcs[0].m_dRadius, 298.0, 1e-9);
    EXPECT_NEAR(arcs[0].m_ptCenter.x, cx, 1e-9);
    EXPECT_NEAR(arcs[0].m_ptCenter.y, cy, 1e-9);
    // The view keeps a clockwise arc from its end point.
    EXPECT_NEAR(arcs[0].m_ptStart.x, ex, 1e-9);
    EXPECT_NEAR(arcs[0].m_ptStart.y, ey, 1e-9);
    EXPECT_TRUE(PolyLines().empty());

    const std::vector<CDrawView::CDlZh> stakes = Stakes();
    // One stake at the start of each of the three pieces and one at the end of the stretch.
    ASSERT_EQ(stakes.size(), 4u);
    const char* const stations[] = {"K0+000.000", "K0+200.000", "K0+500.000", "K0+700.000"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stakes[i].m_strText1, "偏2.000") << i;
        EXPECT_EQ(stakes[i].m_strText2, stations[i]) << i;
        EXPECT_EQ(stakes[i].m_nStyle, 4);
    }
    // A right offset turns the stake by a half turn.
    EXPECT_NEAR(stakes[0].m_dAngle, std::numbers::pi, 1e-12);
    // Stake 2 stands at K0+500, where the arc has turned through its 300 m: 1 rad, plus the half
    // turn.
    EXPECT_NEAR(stakes[2].m_dAngle, 300.0 / kRadius + std::numbers::pi, 1e-12);
}

TEST_F(CentreLinePlan, AnArcWhoseOffsetChangesIsAPolylineAtOneMetre)
{
    // The second row is put at 449.95 so that the changing piece is no whole number of metres long
    // and the one-metre steps leave a short last one.
    Draw({{"K0+100", "K0+550"}}, {{"K0+250", "0"}, {"K0+449.95", "4"}});
    // Pieces: 100-200 line, 200-250 arc at offset 0, 250-449.95 polyline, 449.95-500 arc, 500-550 line.
    EXPECT_EQ(Lines().size(), 2u);
    const std::vector<CDrawView::CArc> arcs = Arcs();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].m_dRadius, 300.0, 1e-9);
    EXPECT_NEAR(arcs[1].m_dRadius, 296.0, 1e-9);
    const std::vector<const CDrawView::CPolyLine*> polyLines = PolyLines();
    ASSERT_EQ(polyLines.size(), 1u);
    const CDrawView::CPolyLine& polyLine = *polyLines[0];
    // Ends, and 251 .. 449 between them.
    ASSERT_EQ(polyLine.m_arrX.GetSize(), 2 + 199);
    const int n = polyLine.m_arrX.GetSize();
    for (int i = 0; i < n; ++i) {
        // Index 0 is 250, index 199 is 449, and the last index, 200, takes the row's own station
        // instead of 450.
        const double s = i == n - 1 ? 449.95 : 250.0 + i;
        // The offset runs linearly between the two rows, for example 4 · 100 / 199.95 = 2.0005 at
        // 350. A right offset lies towards the arc's centre, hence the subtraction from the
        // radius.
        const double offset = 4.0 * (s - 250.0) / 199.95;
        const auto [x, y] = OnCircle(kOrigin + s, kRadius - offset);
        EXPECT_NEAR(polyLine.m_arrX[i], x, 1e-9) << s;
        EXPECT_NEAR(polyLine.m_arrY[i], y, 1e-9) << s;
    }
    // The last step covers 0.95 m of mileage, about 0.95 · 296 / 300 = 0.94 m on the inner circle.
    // The bounds rule out a near-duplicate point before the end and a step longer than a metre.
    const double lastGap = std::hypot(polyLine.m_arrX[n - 1] - polyLine.m_arrX[n - 2],
                                      polyLine.m_arrY[n - 1] - polyLine.m_arrY[n - 2]);
    EXPECT_GT(lastGap, 0.1);
    EXPECT_LE(lastGap, 1.0);
    // Five pieces give five starting stakes and one at the end.
    EXPECT_EQ(Stakes().size(), 6u);
}

TEST_F(CentreLinePlan, AStraightStaysOneLineAndARowOnABreakGivesAPieceOfNoLength)
{
    // The offset changes from -1 to 3, but linearly along a straight, so two end points describe
    // it exactly and no polyline is needed.
    Draw({{"K0+000", "K0+200"}}, {{"K0+000", "-1"}, {"K0+200", "3"}});
    const std::vector<CDrawView::CLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The row at K0+000 cuts the stretch at its own start, which leaves a first line from that
    // point to itself.
    EXPECT_EQ(lines[0].m_ptStart.x, lines[0].m_ptEnd.x);
    EXPECT_EQ(lines[0].m_ptStart.y, lines[0].m_ptEnd.y);
    EXPECT_NEAR(lines[1].m_ptStart.y, kStartY - 1.0, 1e-9);
    EXPECT_NEAR(lines[1].m_ptEnd.x, kStartX + 200.0, 1e-9);
    EXPECT_NEAR(lines[1].m_ptEnd.y, kStartY + 3.0, 1e-9);
    const std::vector<CDrawView::CDlZh> stakes = Stakes();
    ASSERT_EQ(stakes.size(), 2u) << "the piece of no length has no stake of its own";
    EXPECT_EQ(stakes[0].m_strText1, "偏-1.000");
    EXPECT_NEAR(stakes[0].m_dAngle, 0.0, 1e-12) << "a left offset does not turn the stake";

    // Without rows the offset is zero. Drawing again replaces the earlier stakes, so index 0
    // belongs to this stretch.
    Draw({{"K0+000", "K0+100"}}, {});
    EXPECT_NEAR(Stakes()[0].m_dAngle, 0.0, 1e-12) << "nor does a zero offset";
    EXPECT_EQ(Stakes()[0].m_strText1, "偏0.000");
}

TEST_F(CentreLinePlan, AStretchBeforeTheLineStartsAtItsFirstElementAndKeepsLaterRows)
{
    // A row before the first element finds no piece; the row after it still cuts the stretch.
    Draw({{"-50", "K0+100"}}, {{"-20", "0"}, {"K0+050", "1"}});
    const std::vector<CDrawView::CDlZh> stakes = Stakes();
    // The pieces are K0+000 to K0+050 and K0+050 to K0+100; neither -50 nor -20 leaves a stake.
    ASSERT_EQ(stakes.size(), 3u);
    EXPECT_EQ(stakes[0].m_strText2, "K0+000.000");
    EXPECT_EQ(stakes[1].m_strText2, "K0+050.000");
    EXPECT_EQ(stakes[2].m_strText2, "K0+100.000");
}

TEST_F(CentreLinePlan, ACentreThatCannotBeEvaluatedEndsTheDrawing)
{
    // An arc that cannot be placed, as a spiral whose set-up failed would be.
    m_line.m_arrPmElement[1].m_cType = 'H';
    m_line.m_arrPmElement[1].m_Clothoid = CClothoid();
    Draw({{"K0+000", "K0+550"}, {"K0+600", "K0+650"}}, {});
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：计算失败");
    // The one line is the straight up to K0+200. The second stretch lies on the last straight,
    // clear of the bad element, so its absence shows that the failure ends the whole drawing and
    // not just its own stretch.
    EXPECT_EQ(Lines().size(), 1u) << "what was drawn stays; the later stretch is not drawn";
    EXPECT_EQ(Stakes().size(), 2u);
}

TEST_F(CentreLinePlan, WithoutLayoutRowsOnlyTheLinesCentreLineIsDrawn)
{
    // Called directly, since Draw would put in layout rows.
    m_tunnel.DrawCentreLinePlan(10);
    EXPECT_EQ(m_drawing.GetShownText(), "");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Stakes().empty());
    // Something is still drawn, on layers other than the two the readers look for.
    EXPECT_GT(m_drawing.m_nLineCount + m_drawing.m_arrArcs.GetSize(), 0);
}

} // namespace
