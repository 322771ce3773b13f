// Fitting and centring the view, and what the painter draws for each kind of entity, through a
// device context that records the primitives.

#include "drawing_view_fixture.h"
#include "recording_dc.h"
#include "text_boxes.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

class DrawingPainterTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().resize(800, 600);
        // 1:1000, the drawing's corner (north 0, east 0) 20 mm right of and 100 mm below the
        // window's top-left corner.
        View().SetViewScale(1000);
        View().m_nOriginX = 200;
        View().m_nOriginY = -1000;
        View().m_dScale = 1000;
        View().m_dTextHeight = 30;
        View().m_bFixedTextHeight = 0;
    }

    // The drawing's north and west edges stay at 0 whatever the entities add.
    void Paint(CRecordingDC& dc)
    {
        View().m_dMaxX = 0;
        View().m_dMinY = 0;
        View().DrawEntities(&dc);
    }

    CPoint Screen(double x, double y)
    {
        CPtEx pt;
        pt.x = x;
        pt.y = y;
        return View().WorldToScreen(pt);
    }

    static bool HasText(const CRecordingDC& dc, const char* text)
    {
        for (const CString& t : dc.Texts())
            if (t == text)
                return true;
        return false;
    }
};

TEST_F(DrawingPainterTest, ZoomAllFitsTheLargerSpanIntoTheShrunkRectangle)
{
    struct Case {
        double north;
        double east;
        double scale;
        int originX;
        int originY;
    } cases[] = {
        // The north span decides; centred in the 1000 by 1000 rectangle.
        {100, 10, 1000, 500 - 50, -500 + 500},
        {0, 50, 500, 500 - 500, -500},
        // Empty: 1:10000 at (200, -200).
        {0, 0, 10000, 200, -200},
        // A few micrometres: held at the finest zoom the mouse reaches.
        {2e-6, 1e-6, 0.1, 500, -500},
    };
    for (const Case& c : cases) {
        View().m_dMinX = 0;
        View().m_dMaxX = c.north;
        View().m_dMinY = 0;
        View().m_dMaxY = c.east;
        View().ZoomAllInto(CRect(0, -1000, 1000, 0));
        EXPECT_DOUBLE_EQ(View().m_dViewScale, c.scale) << c.north << " " << c.east;
        EXPECT_EQ(View().m_nOriginX, c.originX) << c.north << " " << c.east;
        EXPECT_EQ(View().m_nOriginY, c.originY) << c.north << " " << c.east;
        EXPECT_EQ(View().m_nTool, 1226);
    }
}

TEST_F(DrawingPainterTest, CenterOnHoldsTheZoomNearTheDrawingScaleAndScrollsOnlyWhenFarOut)
{
    CDrawView& v = View();
    v.m_dMinX = 0;
    v.m_dMaxX = 1000;
    v.m_dMinY = 0;
    v.m_dMaxY = 1000;
    const CRect client(0, 0, 800, 600);
    const CPoint centre(400 * 2645 / 1000, -300 * 2645 / 1000);

    v.SetViewScale(50000);
    ASSERT_TRUE(v.CenterOnInClient(500, 400, TRUE, client));
    EXPECT_DOUBLE_EQ(v.m_dViewScale, 30000);
    const CPoint shown = Screen(500, 400);
    EXPECT_NEAR(shown.x, centre.x, 1);
    EXPECT_NEAR(shown.y, centre.y, 1);
    EXPECT_DOUBLE_EQ(v.m_ptMark.x, 500);

    // At 1:2000 the zoom stays; a point 20 m off the centre (200 units) stays where it is.
    v.SetViewScale(2000);
    ASSERT_TRUE(v.CenterOnInClient(500, 400, TRUE, client));
    const int originX = v.m_nOriginX;
    const int originY = v.m_nOriginY;
    ASSERT_TRUE(v.CenterOnInClient(520, 420, TRUE, client));
    EXPECT_DOUBLE_EQ(v.m_dViewScale, 2000);
    EXPECT_EQ(v.m_nOriginX, originX);
    EXPECT_EQ(v.m_nOriginY, originY);
    EXPECT_DOUBLE_EQ(v.m_ptMark.x, 520);

    // Outside the extents, or in a window too low: nothing changes.
    EXPECT_FALSE(v.CenterOnInClient(1000.001, 500, TRUE, client));
    EXPECT_FALSE(v.CenterOnInClient(500, 500, TRUE, CRect(0, 0, 800, 90)));
    EXPECT_DOUBLE_EQ(v.m_ptMark.x, 520);
    EXPECT_DOUBLE_EQ(v.m_ptMark.y, 420);
}

TEST_F(DrawingPainterTest, WorldToScreenSaturatesFarPointsAndLinesAreClippedBeforeDrawing)
{
    View().SetViewScale(0.1); // factor 1e5
    View().AddLine("a", 0, 0, 100000, 100000);
    View().m_dMaxX = 0;
    const CPoint far = Screen(100000, 100000);
    EXPECT_EQ(far.x, std::numeric_limits<int>::max());
    EXPECT_EQ(far.y, std::numeric_limits<int>::max());

    CRecordingDC dc(800, 600);
    Paint(dc);
    const auto lines = dc.Of(CRecordingDC::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    for (const CPoint& p : lines[0].points) {
        EXPECT_LT(std::abs(p.x), 10000);
        EXPECT_LT(std::abs(p.y), 10000);
    }
}

TEST_F(DrawingPainterTest, BulgedVertexDrawsAHalfCircleOnTheSideOfItsSign)
{
    for (const double bulge : {1.0, -1.0}) {
        View().ClearDrawing();
        View().AddPolyLine("a");
        View().AddPolyLineVertex(0, 0, bulge, -1);
        View().AddPolyLineVertex(0, 10, 0, -1);
        CRecordingDC dc(800, 600);
        Paint(dc);
        const CPoint centre = Screen(0, 5);
        const double radius = 5 * View().m_dViewFactor;
        // The chords come as lines or as strokes of several.
        std::vector<CPoint> ends;
        for (const auto kind : {CRecordingDC::Kind::Line, CRecordingDC::Kind::Polyline})
            for (const auto& chord : dc.Of(kind))
                ends.insert(ends.end(), chord.points.begin(), chord.points.end());
        ASSERT_GT(ends.size(), 10u) << bulge;
        int lowest = centre.y;
        int highest = centre.y;
        for (const CPoint& p : ends) {
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 1.0) << bulge;
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
        // West to east counter-clockwise passes south of the centre, lower on the page.
        if (bulge > 0) {
            EXPECT_LE(highest, centre.y + 1);
            EXPECT_NEAR(lowest, centre.y - radius, 1.0);
        } else {
            EXPECT_GE(lowest, centre.y - 1);
            EXPECT_NEAR(highest, centre.y + radius, 1.0);
        }
    }
}

// A paint passes over a polyline off screen by the box it keeps of its vertices: the box must
// grow with vertices added after a paint and go with the drawing, or a polyline on screen would
// be left out.
TEST_F(DrawingPainterTest, APolylineOffScreenIsPassedOverButOneThatReachesTheWindowIsDrawn)
{
    auto strokes = [this] {
        CRecordingDC dc(800, 600);
        Paint(dc);
        return dc.Of(CRecordingDC::Kind::Line).size() + dc.Of(CRecordingDC::Kind::Polyline).size();
    };
    // Five kilometres east of the window.
    auto addFar = [this] {
        const int far = View().AddPolyLine("a");
        View().AddPolyLineVertex(0, 5000, 0, far);
        View().AddPolyLineVertex(0, 5010, 0, far);
        return far;
    };
    addFar();
    EXPECT_EQ(strokes(), 0u);

    // The same slot taken again, with as many vertices, by a polyline in the window.
    View().ClearDrawing();
    View().AddPolyLine("a");
    View().AddPolyLineVertex(0, 0, 0, -1);
    View().AddPolyLineVertex(0, 10, 0, -1);
    EXPECT_GT(strokes(), 0u);

    View().ClearDrawing();
    const int far = addFar();
    EXPECT_EQ(strokes(), 0u);
    View().AddPolyLineVertex(10, 10, 0, far);
    EXPECT_GT(strokes(), 0u) << "the leg back into the window";

    // A half circle northward whose ends lie 40 m west of the window bulges 10 m into it.
    View().ClearDrawing();
    View().AddPolyLine("a");
    View().AddPolyLineVertex(-50, -60, 1.0, -1);
    View().AddPolyLineVertex(50, -60, 0, -1);
    EXPECT_GT(strokes(), 0u);
}

TEST_F(DrawingPainterTest, StationMarkStylesPutTheLeaderOnEitherSideOrNothing)
{
    View().m_bFixedTextHeight = 0;
    // North-pointing marks: their leader runs west, or east on the other side.
    for (const int style : {4, -4, 8}) {
        View().ClearDrawing();
        View().AddStationMark("桩号", -10, 20, "K0+100", "", style, 0.0, 1, 0.0);
        CRecordingDC dc(800, 600);
        Paint(dc);
        const CPoint p = Screen(-10, 20);
        const auto lines = dc.Of(CRecordingDC::Kind::Line);
        if (style == 8) {
            EXPECT_TRUE(dc.Of(CRecordingDC::Kind::Line).empty());
            EXPECT_TRUE(dc.Of(CRecordingDC::Kind::Ellipse).empty());
            EXPECT_EQ(dc.Texts().size(), 1u); // the scale read-out alone
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << style;
        EXPECT_EQ(lines[0].points[0], p);
        if (style > 0)
            EXPECT_LT(lines[0].points[1].x, p.x);
        else
            EXPECT_GT(lines[0].points[1].x, p.x);
        EXPECT_EQ(lines[0].points[1].y, p.y);
    }
}

// A leader mark's two labels run along its leader, one on each side of it, out beyond the length
// it is given to clear: neither crosses the leader nor the other label, as the font draws them.
TEST_F(DrawingPainterTest, LeaderMarkLabelsRunOutAlongTheLeaderClearOfItAndOfEachOther)
{
    const double degree = std::acos(-1.0) / 180.0;
    const CString name = "黄泥沟大桥0#台 偏距0";
    const CString station = "K1+320.000";
    for (const int style : {4, -4})
        for (const double leader : {0.0, 5.0})
            for (const double direction : {0.0, 30.0, 80.0, 135.0, 200.0, 300.0}) {
                const std::string label = std::to_string(style) + " " + std::to_string(leader) + " m " +
                                          std::to_string(direction) + " degrees";
                View().ClearDrawing();
                View().AddStationMark("墩台标注", -30, 80, name, station, style, direction * degree, 1, leader);
                CRecordingDC dc(800, 600);
                Paint(dc);
                const CPoint p = Screen(-30, 80);
                std::vector<CRecordingDC::Primitive> labels;
                for (const auto& text : dc.Of(CRecordingDC::Kind::Text))
                    if (text.text == name || text.text == station)
                        labels.push_back(text);
                const auto lines = dc.Of(CRecordingDC::Kind::Line);
                ASSERT_EQ(labels.size(), 2u) << label;
                ASSERT_EQ(lines.size(), 1u) << label;
                ASSERT_EQ(lines[0].points[0], p) << label;
                const PageShape leaderLine = SegmentOf(lines[0]);
                const QPointF out = leaderLine[1] - leaderLine[0];
                const double reach = std::hypot(out.x(), out.y());
                const PageShape first = TextBoxOf(labels[0]);
                const PageShape second = TextBoxOf(labels[1]);
                EXPECT_FALSE(ShapesMeet(first, second)) << label;
                for (const PageShape* box : {&first, &second}) {
                    EXPECT_FALSE(ShapesMeet(*box, leaderLine)) << label;
                    // Read along the leader and beside it; on its own side beyond the length it is
                    // given to clear (10 units a metre at 1:1000).
                    const QPointF along = (*box)[1] - (*box)[0];
                    EXPECT_NEAR(std::abs(QPointF::dotProduct(along, out)) / std::hypot(along.x(), along.y()) / reach,
                                1.0, 1e-3)
                        << label;
                    for (const QPointF& corner : *box) {
                        const double at = QPointF::dotProduct(corner - leaderLine[0], out) / reach;
                        EXPECT_GE(at, style > 0 ? leader * 10 - 1 : -1) << label;
                        EXPECT_LE(at, reach + 30) << label; // a text height past its end at most
                    }
                }
            }
}

TEST_F(DrawingPainterTest, ControlPointShowsItsEllipseInsteadOfItsSymbol)
{
    View().m_nKnownPointType = 0;
    for (const double semiAxis : {-1.0, 0.5}) {
        View().ClearDrawing();
        View().AddControlPoint("GP1", 1, -10, 20, "", semiAxis, semiAxis / 2, 0.3);
        CRecordingDC dc(800, 600);
        Paint(dc);
        EXPECT_EQ(dc.Of(CRecordingDC::Kind::Polygon).size(), semiAxis > 0 ? 0u : 1u) << semiAxis;
        EXPECT_EQ(dc.Of(CRecordingDC::Kind::Bezier).size(), semiAxis > 0 ? 1u : 0u) << semiAxis;
        EXPECT_TRUE(HasText(dc, "GP1"));
    }
}

TEST_F(DrawingPainterTest, ErrorEllipseRunsThroughThirteenPointsWithItsAxes)
{
    CRecordingDC dc(800, 600);
    // Semi-axis 100 due east; the second axis turns with it, to the south.
    View().DrawEllipse(&dc, 0, 0, 100, 50, std::acos(-1.0) / 2);
    const auto curves = dc.Of(CRecordingDC::Kind::Bezier);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<CPoint>& p = curves[0].points;
    ASSERT_EQ(p.size(), 13u);
    EXPECT_EQ(p[0], CPoint(-100, 0));
    EXPECT_EQ(p[3], CPoint(0, -50));
    EXPECT_EQ(p[6], CPoint(100, 0));
    EXPECT_EQ(p[9], CPoint(0, 50));
    const auto axes = dc.Of(CRecordingDC::Kind::Line);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].points[1], CPoint(100, 0));
    EXPECT_EQ(axes[1].points[1], CPoint(0, 50));
}

TEST_F(DrawingPainterTest, SmallTextsGiveWayWhileLargerClassesStay)
{
    // 3 mm texts of a 1:1000 drawing at 1:10000: h 3, h2 4.
    View().SetViewScale(10000);
    View().AddText("注", "小", -10, 20, 1, 0.0, 0);
    View().AddText("注", "中", -10, 20, 1, 0.0, 1);
    View().AddText("注", "大", -10, 20, 1, 0.0, 2);
    View().AddText("注", "固定", -10, 20, 1, 0.0, -1);
    CRecordingDC dc(800, 600);
    Paint(dc);
    EXPECT_FALSE(HasText(dc, "小"));
    EXPECT_TRUE(HasText(dc, "中"));
    EXPECT_TRUE(HasText(dc, "大"));
    EXPECT_TRUE(HasText(dc, "固定"));
}

TEST_F(DrawingPainterTest, TextPlacementCodesPutTheTopLeftCorner)
{
    View().m_nDisplayTextHeight = 40;
    struct Case {
        int align;
        int dx;
        int dy;
        int escapement;
    } cases[] = {
        {1, 20, 20, 0},
        {2, -(2 * 40 / 2 + 20), 20, 0},
        {3, -20, 20, 0},
        {4, -20, 20, 2700},
        {5, -20, -20, 2700},
        // Centred: the glyphs, running down with their tops to the right, straddle the point.
        {6, 20, 20, 2700},
        // Along east: upright, half a character right of and above the point.
        {10, 20, 20, 0},
    };
    for (const Case& c : cases) {
        View().ClearDrawing();
        View().m_bFixedTextHeight = 1;
        View().AddText("注", "AB", -10, 20, c.align, std::acos(-1.0) / 2, 0);
        CRecordingDC dc(800, 600);
        Paint(dc);
        const auto texts = dc.Of(CRecordingDC::Kind::Text);
        ASSERT_EQ(texts.size(), 2u) << c.align; // the text and the scale read-out
        const CPoint p = Screen(-10, 20);
        EXPECT_EQ(texts[0].points[0], CPoint(p.x + c.dx, p.y + c.dy)) << c.align;
        EXPECT_EQ(texts[0].escapement, c.escapement) << c.align;
        EXPECT_EQ(texts[0].fontHeight, 40) << c.align;
    }
}

TEST_F(DrawingPainterTest, CarriageReturnEndingATextIsNotPainted)
{
    // A capping log's lines keep the carriage return that ended them; a text ending left of its
    // point would stand a character further left for it.
    View().m_nDisplayTextHeight = 40;
    View().m_bFixedTextHeight = 1;
    View().AddText("注", "AB\r", -10, 20, 2, 0.0, 0);
    View().AddText("注", "AB", -10, 20, 2, 0.0, 0);
    EXPECT_EQ(View().m_arrTexts[0].m_strText, "AB\r");
    CRecordingDC dc(800, 600);
    Paint(dc);
    const auto texts = dc.Of(CRecordingDC::Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].points[0], texts[1].points[0]);
}

TEST_F(DrawingPainterTest, HiddenLayersAndUntrimmedSlotsDrawNothing)
{
    View().SetLayer("关", 0, 1, 0, 0);
    View().AddLine("关", 0, 0, -10, 10);
    View().AddCircle("关", -10, 10, 5);
    View().AddText("关", "文字", -10, 10, 1, 0.0, -1);
    // Spare slots a generator forgot to trim: texts and marks on no layer, lines with no ends.
    View().ReserveTexts(3);
    View().ReserveStationMarks(3);
    View().ReserveLines(3);
    CRecordingDC dc(800, 600);
    Paint(dc);
    EXPECT_TRUE(dc.Of(CRecordingDC::Kind::Line).empty());
    EXPECT_TRUE(dc.Of(CRecordingDC::Kind::Ellipse).empty());
    EXPECT_EQ(dc.Texts().size(), 1u); // the scale read-out alone
}

TEST_F(DrawingPainterTest, APaintAfterAResizeFillsTheWholeNewWindow)
{
    View().NewDrawing(1);
    View().AddLine("线", 30, 0, 30, 300);
    const auto paint = [this] {
        QImage image(View().width(), View().height(), QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::gray);
        CDC dc(&image);
        View().OnDraw(&dc);
        dc.DeleteDC();
        return image;
    };
    paint();
    View().resize(1100, 700);
    const QImage image = paint();
    // Where the kept picture did not reach before, the view is white and shows the line.
    // Logical units of 0.1 mm with y up, on an image of 96 dots an inch.
    const CPoint logical = Screen(30, 260);
    const QPoint far(qRound(logical.x * 96 / 254.0), qRound(-logical.y * 96 / 254.0));
    ASSERT_GT(far.x(), 800);
    ASSERT_LT(far.x(), 1100);
    ASSERT_LT(far.y(), 600);
    bool lineShown = false;
    for (int dy = -2; dy <= 2; ++dy)
        lineShown = lineShown || image.pixelColor(far.x(), far.y() + dy).lightness() < 128;
    EXPECT_TRUE(lineShown);
    EXPECT_EQ(image.pixelColor(1050, 650), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(far.x(), 650), QColor(Qt::white));
}

TEST_F(DrawingPainterTest, BandsPaintedAtOnceGiveThePictureOfOnePainter)
{
    // Thin, styled and wide pens, arcs of chords, circles, turned and upright texts and station
    // marks, dense enough that many cross the edges between bands.
    View().NewDrawing(1);
    View().m_dScale = 500;
    const char* layers[] = {"甲", "乙", "丙", "丁"};
    for (int i = 0; i < 4; ++i)
        View().SetLayer(layers[i], 1, i + 1, i == 0 ? 0 : i == 1 ? 2 : 10 + 3 * i, 0);
    // The layers' first lines, low in the window, in the reverse of the order the lines above
    // them come in: every band draws the layers' lines in the picture's order of layers.
    for (int i = 3; i >= 0; --i)
        View().AddLine(layers[i], -50 - i, 10, -50 - i, 190);
    for (int i = 0; i < 400; ++i) {
        const double x = 95 - std::fmod(i * 37.0, 150.0);
        const double y = std::fmod(i * 53.0, 200.0);
        View().AddLine(layers[i % 4], x, y, x - 40 + i % 80, y + 30 - i % 60);
        if (i % 8 == 0) {
            const int n = View().AddPolyLine(layers[(i / 8) % 4]);
            for (int k = 0; k < 12; ++k)
                View().AddPolyLineVertex(x - k * 4.0, y + (k % 3) * 5.0, k % 4 == 1 ? 0.4 : 0.0, n);
        }
        if (i % 10 == 0) {
            View().AddCircle(layers[i % 4], x, y, 3 + i % 7);
            View().AddArc(layers[i % 4], x, y, x + 6, y, x, y + 6, 6, 1);
        }
        if (i % 3 == 0)
            View().AddText(layers[i % 4], "K12+345", x, y, 1 + i % 5, 0.3 * i, 0);
        if (i % 5 == 0)
            View().AddStationMark(layers[i % 4], x, y, "K3+120", "ZH", 1 + i % 7, 0.05 * i, 1, 0.0);
    }
    const auto paint = [this](int bands) {
        QImage image(View().width(), View().height(), QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        View().m_nPaintBands = bands;
        View().m_dMaxX = 0;
        View().m_dMinY = 0;
        CDC dc(&image);
        View().OnDraw(&dc);
        dc.DeleteDC();
        return image;
    };
    const QImage alone = paint(1);
    int drawn = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            drawn += alone.pixel(x, y) != qRgb(255, 255, 255);
    ASSERT_GT(drawn, 20000);
    // Twice each: the second time turned texts come from the memo of the first.
    for (const int bands : {3, 7, 3, 7})
        EXPECT_EQ(paint(bands), alone) << bands;
}

TEST_F(DrawingPainterTest, ScaleReadOutShowsDecimalsBelowTenAndTheEllipseScaleOfTraverses)
{
    struct Case {
        int kind;
        double scale;
        const char* text;
    } cases[] = {
        {10, 2.5, "比例1：2.5"},
        {10, 1000, "比例1：1000"},
        {0, 1000, "比例1：1000  椭圆比例1：1.000"},
    };
    for (const Case& c : cases) {
        View().m_nDrawingKind = c.kind;
        View().SetViewScale(c.scale);
        CRecordingDC dc(800, 600);
        Paint(dc);
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Left(static_cast<int>(std::string(c.text).size())), CString(c.text));
        EXPECT_GE(texts[0].GetLength(), 16);
        EXPECT_EQ(texts[0].Right(1), " ");
    }
}

} // namespace
