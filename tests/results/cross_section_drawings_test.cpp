// Cross-sections drawn plate by plate: the outlines of medians and green belts, the dimensioned
// standard sketch with a section per change station, and one station's design surface. Vertices
// and levels are worked out by hand from the plates' widths, crossfalls and kerbs.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "alignment/width_crossfall_row.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The view keeps what the composite labels were asked to show, besides drawing them.
class LabelRecordingView : public CDrawView {
public:
    struct Label {
        CString layer;
        double x1, y1, x2, y2;
        double grade;
    };
    struct Framed {
        CString layer;
        double x, y;
        CString text;
        double size;
        int mode;
        double leader;
    };

    void AddSlopeLabel(CString layer, double x1, double y1, double x2, double y2,
                       double grade) override
    {
        m_slopes.push_back({layer, x1, y1, x2, y2, grade});
        CDrawView::AddSlopeLabel(layer, x1, y1, x2, y2, grade);
    }
    void AddFramedText(CString layer, double x, double y, CString text, double size, int mode,
                       double leader) override
    {
        m_framed.push_back({layer, x, y, text, size, mode, leader});
        CDrawView::AddFramedText(layer, x, y, text, size, mode, leader);
    }

    std::vector<Label> m_slopes;
    std::vector<Framed> m_framed;
};

// The first count entities of a list that lie on the named layer of a view other than the main
// one.
template <class Entity>
std::vector<const Entity*> OnViewLayer(const CDrawView& view, const CArray<Entity>& list,
                                       int count, const char* layer)
{
    std::vector<const Entity*> found;
    for (int i = 0; i < view.m_arrLayers.GetSize(); ++i)
        if (view.m_arrLayers[i].m_strName == layer)
            for (int k = 0; k < count; ++k)
                if (list[k].m_nLayer == i)
                    found.push_back(&list[k]);
    return found;
}

std::vector<const CDrawView::CPolyLine*> OnViewLayer(const CDrawView& view, const char* layer)
{
    return OnViewLayer(view, view.m_arrPolyLines, view.m_arrPolyLines.GetSize(), layer);
}

std::vector<const CDrawView::CLine*> LinesOnViewLayer(const CDrawView& view, const char* layer)
{
    return OnViewLayer(view, view.m_arrLines, view.m_nLineCount, layer);
}

std::vector<const CDrawView::CText*> TextsOnViewLayer(const CDrawView& view, const char* layer)
{
    return OnViewLayer(view, view.m_arrTexts, view.m_nTextCount, layer);
}

using Vertices = std::vector<std::pair<double, double>>;

void ExpectVertices(const CDrawView::CPolyLine& polyline, const Vertices& expected)
{
    ASSERT_EQ(polyline.m_arrX.GetSize(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(polyline.m_arrX[i], expected[i].first, 1e-9);
        EXPECT_NEAR(polyline.m_arrY[i], expected[i].second, 1e-9);
    }
}

class CrossSectionDrawingTest : public ResultReading<CrossSectionTest> {
protected:
    struct Plate {
        const char* kind;
        double width;
        double crossfall;
        double kerb = 0.0;
        double widthHere = -1.0;  // the record's width where it differs from the standard's
    };

    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        // u = 0.2, a text row h = 0.2 / 10 x 30 x 1.2 = 0.72 and the text unit t = 0.36.
        for (CDrawView* view : {&m_draw1, static_cast<CDrawView*>(&m_recorder)}) {
            view->m_dSectionScale = 200.0;
            view->m_dTrackSectionScale = 100.0;
            view->m_dSectionTextHeight = 30.0;
        }
    }

    // The same plates on both sides, innermost first, checked.
    void SetPlates(std::initializer_list<Plate> plates, int riroType = 3)
    {
        CPmZdView::CBzhHdm& standard = View().m_BzhHdm;
        standard.Reset();
        standard.m_nRiroType = riroType;
        const char* names[] = {"左一号", "左二号", "左三号", "左四号", "左五号"};
        int i = 0;
        for (const Plate& p : plates) {
            CPmZdView::CBzhHdm::CBk plate;
            plate.m_strName = names[i++];
            plate.m_strKind = p.kind;
            plate.m_dWidth = p.width;
            plate.m_dCrossfall = p.crossfall;
            plate.m_dKerbHeight = p.kerb;
            standard.m_arrLeft.Add(plate);
        }
        standard.MirrorLeftToRight();
        ASSERT_EQ(standard.CheckPlates(), 1) << standard.m_strError;
    }

    // A complete record at K0+100 with its centre-line surface at the level and the plates
    // (set as the standard ones) on both sides; a sidewalk's kerb lifts it off the plate before.
    CZh Record(std::initializer_list<Plate> plates, double level, int riroType = 3)
    {
        SetPlates(plates, riroType);
        CZh zh = OnStraight(100.0, level);
        zh.centreLevel = level;
        zh.doneFlags = CZh::DoneAll;
        for (CArray<CZh::CBk>* side : {&zh.leftPlates, &zh.rightPlates}) {
            double offset = 0.0;
            double z = level;
            for (const Plate& p : plates) {
                CZh::CBk plate;
                plate.width = p.widthHere < 0.0 ? p.width : p.widthHere;
                plate.crossfall = p.crossfall;
                if (CString(p.kind) == "人行道" && plate.width > 0.0)
                    z += p.kerb;
                offset += plate.width;
                z += plate.width * plate.crossfall;
                plate.offset = offset;
                plate.level = z;
                side->Add(plate);
            }
        }
        return zh;
    }

    std::vector<const CDrawView::CPolyLine*> Belts() { return PolyLines("横断面绿化带"); }

    LabelRecordingView m_recorder;
};

TEST_F(CrossSectionDrawingTest, GreenBeltOutlines)
{
    const Plate median{"中分带", 1.0, 0.01, 0.3};
    const Plate lane{"车道", 7.5, -0.02};
    const struct {
        const char* why;
        std::initializer_list<Plate> plates;
        int sides;
        double xShift;
        double yShift;
        std::vector<Vertices> outlines;
    } cases[] = {
        {"no side", {median, lane}, 0, 0.0, 0.0, {}},
        // The median has no inner kerb: both halves start on top of the kerb at the centre.
        {"left before right",
         {median, lane},
         3,
         0.0,
         0.0,
         {{{100.3, 0.0}, {100.31, -1.0}, {100.01, -1.0}},
          {{100.3, 0.0}, {100.31, 1.0}, {100.01, 1.0}}}},
        {"shifted", {median, lane}, 2, -100.0, 50.0, {{{0.3, 50.0}, {0.31, 51.0}, {0.01, 51.0}}}},
        // Lane edge 100 - 0.15; the sidewalk's edge 99.85 + 0.2 + 0.045; the belt's 100.095 - 0.04.
        {"belt outside a sidewalk",
         {lane, {"人行道", 3.0, 0.015, 0.2}, {"绿化带", 2.0, -0.02, 0.25}},
         1,
         0.0,
         0.0,
         {{{100.095, -10.5}, {100.345, -10.5}, {100.305, -12.5}, {100.055, -12.5}}}},
        {"a belt absent here hands its edge on",
         {lane, {"绿化带", 2.0, -0.02, 0.25, 0.0}, {"绿化带", 1.0, -0.02, 0.3}},
         1,
         0.0,
         0.0,
         {{{99.85, -7.5}, {100.15, -7.5}, {100.13, -8.5}, {99.83, -8.5}}}},
        {"a flush belt shows its top", {lane, {"绿化带", 2.0, -0.02}}, 1, 0.0, 0.0,
         {{{99.85, -7.5}, {99.81, -9.5}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Drawing().NewDrawing(18);
        View().DrawGreenBelt(Record(c.plates, 100.0), c.sides, c.xShift, c.yShift, nullptr);
        const auto belts = Belts();
        ASSERT_EQ(belts.size(), c.outlines.size());
        EXPECT_EQ(EntityCount(), static_cast<int>(c.outlines.size()));
        for (std::size_t i = 0; i < belts.size(); ++i)
            ExpectVertices(*belts[i], c.outlines[i]);
    }

    // A track line, and a record not evaluated in full, have no belts.
    Drawing().NewDrawing(18);
    View().DrawGreenBelt(Record({median, lane}, 100.0, 6), 3, 0.0, 0.0, nullptr);
    CZh partial = Record({median, lane}, 100.0);
    partial.doneFlags = CZh::DonePlan | CZh::DoneElevation | CZh::DoneWidths;
    View().DrawGreenBelt(partial, 3, 0.0, 0.0, nullptr);
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(CrossSectionDrawingTest, RecordShorterThanTheStandardPlatesIsWalkedAsFarAsItReaches)
{
    const Plate median{"中分带", 1.0, 0.0, 0.3};
    CZh zh = Record({median, {"车道", 7.5, -0.02}, {"绿化带", 2.0, -0.02, 0.25}}, 100.0);
    zh.leftPlates.SetSize(1);
    zh.rightPlates.RemoveAll();
    Drawing().NewDrawing(18);
    View().DrawGreenBelt(zh, 3, 0.0, 0.0, nullptr);
    ASSERT_EQ(Belts().size(), 1u);
    EXPECT_EQ(View().DrawCrossSection(zh, 0.0, 0.0, 0.0, 0, &m_recorder), 1);
    // The left line to the median's edge; the right one is its centre point alone.
    const auto lines = OnViewLayer(m_recorder, "横断设计线");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->m_arrX.GetSize(), 2);
    EXPECT_EQ(lines[1]->m_arrX.GetSize(), 1);
}

// The standard sketch: plates per side of a median 1.0 with a kerb of 0.3, a carriageway 7.5 at
// -2 % and a sidewalk 3.0 at 1.5 % with a kerb of 0.2, on a straight of 2000 m.
class StandardSectionTest : public CrossSectionDrawingTest {
protected:
    void SetUp() override
    {
        CrossSectionDrawingTest::SetUp();
        StraightPlan(2000.0);
        Profile({"0,100", "2000,120"});
        SetPlates({{"中分带", 1.0, 0.0, 0.3}, {"车道", 7.5, -0.02}, {"人行道", 3.0, 0.015, 0.2}});
    }

    void Draw()
    {
        View().DrawStandardCrossSection();
        EXPECT_EQ(Drawing().m_nDrawingKind, 18);
        EXPECT_EQ(Reported(), CString());
    }

    static constexpr double u = 0.2;
    static constexpr double a = 0.6 * u;
    static constexpr double b = 1.5 * u;
    static constexpr double h = 0.72;
    static constexpr double xD = -5.0 * h;
    static constexpr double xT = xD - 1.2 * h - b;

    const CDrawView::CText* TextAt(const char* layer, const char* text)
    {
        for (const CDrawView::CText* entity : TextsOnLayer(layer))
            if (entity->m_strText == text)
                return entity;
        ADD_FAILURE() << text;
        return nullptr;
    }
};

TEST_F(StandardSectionTest, NominalSectionByHand)
{
    Draw();
    const auto surfaces = PolyLines("道路横断面");
    ASSERT_EQ(surfaces.size(), 2u);
    // Median edge at 1.0 level; the lane's 7.5 further out, 0.15 down; the sidewalk's kerb face
    // of 0.2, then 3.0 out rising 0.045.
    ExpectVertices(*surfaces[0], {{0.0, 0.0}, {0.0, -1.0}, {-0.15, -8.5}, {0.05, -8.5},
                                  {0.095, -11.5}});
    ExpectVertices(*surfaces[1],
                   {{0.0, 0.0}, {0.0, 1.0}, {-0.15, 8.5}, {0.05, 8.5}, {0.095, 11.5}});
    // The belt outlines stand on the levels without kerbs.
    const auto belts = Belts();
    ASSERT_EQ(belts.size(), 2u);
    ExpectVertices(*belts[0], {{0.3, 0.0}, {0.3, -1.0}, {0.0, -1.0}});

    EXPECT_EQ(TextsOnLayer("道路横断面横坡").size(), 6u);
    const auto centre = Lines("道路横断面中线");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0]->m_ptStart.x, 2.0 * h, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, xD + h + b, 1e-9);

    const auto titles = TextsOnLayer("标准横断面名称");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->m_strText, "标准横断面图");
    EXPECT_NEAR(titles[0]->m_pt.x, xT - 2.0 * h, 1e-9);
    EXPECT_NEAR(titles[0]->m_pt.y, 0.0, 1e-12);
    const CDrawView::CText* overall = TextAt("尺寸标注", "23");
    ASSERT_NE(overall, nullptr);
    EXPECT_NEAR(overall->m_pt.x, xT + 0.5 * h, 1e-9);
    EXPECT_NEAR(overall->m_pt.y, 0.0, 1e-12);
    // "1" is narrower than its text and a row: one tick further down. "7.5" in the first row,
    // halfway between its ticks.
    const CDrawView::CText* median = TextAt("尺寸标注", "1");
    ASSERT_NE(median, nullptr);
    EXPECT_NEAR(median->m_pt.x, xD + 0.5 * h + b, 1e-9);
    const CDrawView::CText* lane = TextAt("尺寸标注", "7.5");
    ASSERT_NE(lane, nullptr);
    EXPECT_NEAR(lane->m_pt.x, xD + 0.5 * h, 1e-9);
    EXPECT_NEAR(lane->m_pt.y, -4.75, 1e-9);
    // The overall line spans both outer edges.
    EXPECT_EQ(TextsOnLayer("尺寸标注").size(), 7u);
    bool spans = false;
    for (const CDrawView::CLine* line : Lines("尺寸标注"))
        spans = spans || (std::fabs(line->m_ptStart.x - xT) < 1e-9 &&
                          std::fabs(line->m_ptStart.y + 11.5) < 1e-9 &&
                          std::fabs(line->m_ptEnd.y - 11.5) < 1e-9);
    EXPECT_TRUE(spans);
}

TEST_F(StandardSectionTest, NarrowPlatesInARowAlternateRows)
{
    SetPlates({{"车道", 7.5, -0.02}, {"硬路肩", 0.5, -0.02}, {"土路肩", 0.75, -0.03},
               {"其它", 0.25, -0.03}, {"绿化带", 2.0, -0.02}});
    Draw();
    const struct {
        const char* text;
        double x;
    } expected[] = {{"7.5", xD + 0.5 * h},
                    {"0.5", xD + 0.5 * h + b},
                    {"0.75", xD + 0.5 * h + b + h},
                    {"0.25", xD + 0.5 * h + b},
                    {"2", xD + 0.5 * h}};
    // The left side's texts come first.
    const auto texts = TextsOnLayer("尺寸标注");
    ASSERT_GE(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->m_strText, expected[i].text);
        EXPECT_NEAR(texts[i]->m_pt.x, expected[i].x, 1e-9);
    }
}

TEST_F(StandardSectionTest, ChangeStationsInOrderOneEachWithinTheTolerance)
{
    AddWidthRow(Row("500", "", {"", "7.5"}, {"", "7.5"}));
    AddWidthRow(Row("1000", "", {"", "8"}, {"", "8"}));
    // Within the tolerance of the width row's K0+500; two between the width rows, and a third
    // within the tolerance of the second; after them.
    AddCrossfallRow(Row("500.003", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("700", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("800", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("800.004", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("1500", "", {"", "-3"}, {"", "-3"}));
    Draw();
    const auto titles = TextsOnLayer("标准横断面名称");
    const CString expected[] = {"标准横断面图", KText(500),  KText(700),
                                KText(800),     KText(1000), KText(1500)};
    ASSERT_EQ(titles.size(), std::size(expected));
    for (std::size_t m = 0; m < titles.size(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(titles[m]->m_strText, expected[m]);
        EXPECT_NEAR(titles[m]->m_pt.x, -20.0 * static_cast<double>(m) * h + xT - 2.0 * h, 1e-9);
    }
    // At K1+500 the lane falls 3 % from the centre-line surface, drawn at the section's centre.
    const auto surfaces = PolyLines("道路横断面");
    ASSERT_EQ(surfaces.size(), 12u);
    const double xm = -100.0 * h;
    EXPECT_NEAR(surfaces[10]->m_arrX[0], xm, 1e-9);
    EXPECT_NEAR(surfaces[10]->m_arrX[2] - surfaces[10]->m_arrX[1], -8.0 * 0.03, 1e-9);
    EXPECT_NEAR(surfaces[10]->m_arrY[2], -9.0, 1e-9);
}

TEST_F(StandardSectionTest, PlatesThatCannotBeDrawnSayWhy)
{
    CPmZdView::CBzhHdm& standard = View().m_BzhHdm;
    standard.m_arrLeft[0].m_strName = "左";
    standard.m_bValid = 0;
    View().DrawStandardCrossSection();
    EXPECT_EQ(Reported(), "道路板块设置有误：左第1板块名称太短");
    EXPECT_EQ(EntityCount(), 0);

    SetPlates({{"车道", 0.0, -0.02}});
    View().DrawStandardCrossSection();
    EXPECT_EQ(Reported(), "项目设置中的道路板块未正确设置");
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(StandardSectionTest, PaintedTitleAndDimensions)
{
    Drawing().resize(800, 600);
    Draw();
    Drawing().ZoomAll();
    const CDrawView::CText* title = TextAt("标准横断面名称", "标准横断面图");
    const CDrawView::CText* width = TextAt("尺寸标注", "7.5");
    ASSERT_TRUE(title && width);
    const QImage shown = Painted();
    const PixelsNear nearTitle = CompareNear(shown, shown, Drawing().WorldToScreen(title->m_pt));
    EXPECT_GT(nearTitle.ink, 20);

    Drawing().SetLayer("尺寸标注", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), Drawing().WorldToScreen(width->m_pt));
    EXPECT_GT(near.ink, 20);
    EXPECT_GT(near.changed, 10) << "the width text is gone";
}

// One station's section into the recording view, with the plates of the standard sketch and a
// shoulder of 0.1 after the carriageway; the centre-line surface at 100.5, drawn at x = 0 and
// offsets 30 to the right.
class SingleSectionTest : public CrossSectionDrawingTest {
protected:
    CZh Section(int riroType)
    {
        return Record({{"中分带", 1.0, 0.0, 0.3},
                       {"车道", 7.5, -0.02},
                       {"硬路肩", 0.1, -0.02},
                       {"人行道", 3.0, 0.015, 0.2}},
                      100.5, riroType);
    }

    int Draw(int riroType, double centreHeight = 0.0)
    {
        const CZh zh = Section(riroType);
        m_recorder.NewDrawing(18);
        return View().DrawCrossSection(zh, -100.5, 30.0, centreHeight, 0, &m_recorder);
    }

    double TextUnit() const
    {
        return m_recorder.GetScale() / 1000.0 / 10.0 * m_recorder.GetTextHeight() * 0.6;
    }
};

TEST_F(SingleSectionTest, RiroSurfaceWithBeltsAndCrossfalls)
{
    ASSERT_EQ(Draw(3), 1);
    const double t = TextUnit();
    EXPECT_NEAR(t, 0.36, 1e-12);
    const auto centre = LinesOnViewLayer(m_recorder, "横断中线");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0]->m_ptStart.x, -6.0 * t, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, 6.0 * t, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptStart.y, 30.0, 1e-12);
    const auto texts = TextsOnViewLayer(m_recorder, "横断桩号");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->m_strText, KText(100));
    EXPECT_NEAR(texts[0]->m_pt.x, -12.0 * t, 1e-9);
    EXPECT_EQ(texts[1]->m_strText, "H=100.500");
    EXPECT_NEAR(texts[1]->m_pt.x, -15.0 * t, 1e-9);
    EXPECT_EQ(texts[1]->m_nSize, 1);

    const auto lines = OnViewLayer(m_recorder, "横断设计线");
    ASSERT_EQ(lines.size(), 2u);
    // The shoulder of 0.1 adds its vertex; the sidewalk its kerb face.
    ExpectVertices(*lines[0], {{0.0, 30.0}, {0.0, 29.0}, {-0.15, 21.5}, {-0.152, 21.4},
                               {0.048, 21.4}, {0.093, 18.4}});
    ExpectVertices(*lines[1], {{0.0, 30.0}, {0.0, 31.0}, {-0.15, 38.5}, {-0.152, 38.6},
                               {0.048, 38.6}, {0.093, 41.6}});
    EXPECT_EQ(OnViewLayer(m_recorder, "横断面绿化带").size(), 2u);

    // Read from left to right; the median's on its top, 0.3 up; none on the shoulder.
    const struct {
        double x1, y1, x2, y2, grade;
    } expected[] = {
        {0.3, 29.0, 0.3, 30.0, 0.0},        {-0.15, 21.5, 0.0, 29.0, 0.02},
        {0.093, 18.4, 0.048, 21.4, -0.015}, {0.3, 30.0, 0.3, 31.0, 0.0},
        {0.0, 31.0, -0.15, 38.5, -0.02},    {0.048, 38.6, 0.093, 41.6, 0.015},
    };
    ASSERT_EQ(m_recorder.m_slopes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const LabelRecordingView::Label& label = m_recorder.m_slopes[i];
        EXPECT_EQ(label.layer, "道路横断横坡");
        EXPECT_NEAR(label.x1, expected[i].x1, 1e-9);
        EXPECT_NEAR(label.y1, expected[i].y1, 1e-9);
        EXPECT_NEAR(label.x2, expected[i].x2, 1e-9);
        EXPECT_NEAR(label.y2, expected[i].y2, 1e-9);
        EXPECT_NEAR(label.grade, expected[i].grade, 1e-12);
    }
    EXPECT_TRUE(m_recorder.m_framed.empty());
}

TEST_F(SingleSectionTest, TrackLineIsLabelledWithLevels)
{
    ASSERT_EQ(Draw(6), 1);
    const double t = TextUnit();
    const auto centre = LinesOnViewLayer(m_recorder, "横断中线");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0]->m_ptStart.x, -2.0 * t, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, 2.0 * t, 1e-9);
    EXPECT_TRUE(m_recorder.m_slopes.empty());
    EXPECT_TRUE(OnViewLayer(m_recorder, "横断面绿化带").empty());
    // Every plate's edge, the shoulder of 0.1 as well, its absolute level without the zeros.
    const struct {
        const char* level;
        double x;
        double offset;
    } edges[] = {{"100.5", 0.0, 1.0}, {"100.35", -0.15, 8.5}, {"100.348", -0.152, 8.6},
                 {"100.593", 0.093, 11.6}};
    ASSERT_EQ(m_recorder.m_framed.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const LabelRecordingView::Framed& framed = m_recorder.m_framed[i];
        EXPECT_EQ(framed.layer, "标高标注");
        EXPECT_EQ(framed.text, edges[i % 4].level);
        EXPECT_NEAR(framed.x, edges[i % 4].x, 1e-9);
        EXPECT_NEAR(framed.y, 30.0 + (i < 4 ? -1.0 : 1.0) * edges[i % 4].offset, 1e-9);
        EXPECT_EQ(framed.size, -1.0);
        EXPECT_EQ(framed.mode, 0);
        EXPECT_EQ(framed.leader, 0.0);
    }
}

TEST_F(SingleSectionTest, CentreHeightLengthensTheCentreLineAndIncompleteRecordsDrawNothing)
{
    const double t = 0.36;
    const struct {
        double centreHeight;
        double bottom;
        double top;
    } cases[] = {{2.0, -6.0 * t - 2.0, 6.0 * t}, {-3.0, -6.0 * t, 6.0 * t + 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centreHeight);
        ASSERT_EQ(Draw(3, c.centreHeight), 1);
        const auto centre = LinesOnViewLayer(m_recorder, "横断中线");
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_NEAR(centre[0]->m_ptStart.x, c.bottom, 1e-9);
        EXPECT_NEAR(centre[0]->m_ptEnd.x, c.top, 1e-9);
    }

    CZh zh = Section(3);
    zh.doneFlags = CZh::DonePlan | CZh::DoneElevation | CZh::DoneWidths;
    m_recorder.NewDrawing(18);
    EXPECT_EQ(View().DrawCrossSection(zh, 0.0, 0.0, 0.0, 0, &m_recorder), 0);
    EXPECT_EQ(m_recorder.m_nLineCount + m_recorder.m_nTextCount, 0);
    EXPECT_EQ(m_recorder.m_arrPolyLines.GetSize(), 0);
}

} // namespace
