// The plan on paper sheets: where the pages break and how each is turned and placed, worked by
// hand for A3 at 1:2000 (W 840, H 594, m 20, L 700, sheets 1040 apart); what a page holds (points
// between stations, labels, structures, control points, junctions, the intersection points and
// their table); the stretches that cannot be paged; and the first page as painted.

#include "../alignment/cross_section_fixture.h"
#include "../alignment/structure_line_fixture.h"
#include "../support/scripted_interaction.h"
#include "result_reading.h"

#include "bridge/small_bridge_data.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kW = 840.0;
constexpr double kH = 594.0;
constexpr double kM = 20.0;
constexpr double kSheetStep = 1040.0;  // W + 100 paper millimetres of 2 m
constexpr double kDegreeRad = 3.14159265358979323846 / 180.0;

// What both fixtures read back: the page texts and the mapped ends of the pages.
template <class Fixture>
class PagedPlan : public ResultReading<Fixture> {
protected:
    using Base = ResultReading<Fixture>;
    using Base::Drawing;
    using Base::View;

    void SetUp() override
    {
        Base::SetUp();
        Drawing().m_dOtherScale = 2000.0;
        Drawing().m_dOtherTextHeight = 30.0;
        View().m_nPaperType = 3;
        View().m_nFrameType = 0;
    }

    // The row unit: 1.2 text heights of 3 mm at 1:2000.
    static double U() { return 1.2 * 30.0 * 2000.0 / 10000.0; }

    std::vector<CString> TextsOn(const char* layer)
    {
        std::vector<CString> texts;
        for (const CDrawView::CText* text : TextEntities(layer))
            texts.push_back(text->m_strText);
        return texts;
    }

    std::vector<const CDrawView::CText*> TextEntities(const char* layer)
    {
        std::vector<const CDrawView::CText*> texts;
        const int index = this->LayerIndex(layer);
        for (int i = 0; i < Drawing().m_nTextCount; ++i)
            if (index >= 0 && Drawing().m_arrTexts[i].m_nLayer == index)
                texts.push_back(&Drawing().m_arrTexts[i]);
        return texts;
    }

    // The station ranges of the pages, as their boxes show them.
    std::vector<CString> Ranges()
    {
        std::vector<CString> ranges;
        for (const CString& text : TextsOn("页码"))
            if (text.Find("～") >= 0)
                ranges.push_back(text);
        return ranges;
    }

    static CString Range(double from, double to)
    {
        return Base::KText(from) + "～" + Base::KText(to);
    }

    static CPtEx Middle(const CDrawView::CLine* line)
    {
        CPtEx middle;
        middle.x = (line->m_ptStart.x + line->m_ptEnd.x) / 2.0;
        middle.y = (line->m_ptStart.y + line->m_ptEnd.y) / 2.0;
        return middle;
    }
};

class PlanPagesTest : public PagedPlan<CrossSectionTest> {
protected:
    void SetUp() override
    {
        PagedPlan<CrossSectionTest>::SetUp();
        View().m_nPlanDataType = 1;
    }

    // A straight from K0+000 at (0, 0) at the azimuth, in degrees.
    void StraightAt(double degrees, double length)
    {
        CPmZdView::CPmElement element;
        ASSERT_TRUE(element
                        .SetElement('Z', 1, kOrigin, 0.0, 0.0, degrees * kDegreeRad,
                                    length, 0.0, 0.0)
                        .IsEmpty());
        View().m_arrPmElement.Add(element);
        ClosePlan();
    }

    void AddControlPoint(const char* name, double x, double y)
    {
        CPmZdView::CKzd point;
        point.m_strName = name;
        point.m_strX = FormatDouble(x, 6);
        point.m_strY = FormatDouble(y, 6);
        point.m_strH = "10";
        View().m_arrKzd.Add(point);
        View().m_bControlPointsDone = 0;
    }

    int ControlPointsNamed(const char* name)
    {
        int count = 0;
        for (const CDrawView::CKzd& point : Drawing().m_arrControlPoints)
            count += point.m_strName == name;
        return count;
    }

    // Vertices of the first polyline on the layer.
    int VertexCount(const char* layer)
    {
        const auto polylines = PolyLines(layer);
        return polylines.empty() ? -1 : polylines[0]->m_arrX.GetSize();
    }
};

TEST_F(PlanPagesTest, AStraightLineFillsThreeSheets)
{
    StraightPlan(1500.0);
    View().m_strDesignUnit = "甲设计院";
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    EXPECT_EQ(Drawing().m_nDrawingKind, 16);
    EXPECT_TRUE(Drawing().m_strNoticeText.IsEmpty());

    EXPECT_EQ(Ranges(), (std::vector<CString>{Range(0, 700), Range(700, 1400), Range(1400, 1500)}));
    // Due north, each page turned a quarter: station s stands at y = page centre + s - the middle
    // of the page's stretch, the page centre being the sheet's left edge + W/2 + 20.
    const double middles[] = {350.0, 1050.0, 1450.0};
    const double halves[] = {350.0, 350.0, 50.0};
    const auto starts = Lines("起点桩");
    const auto ends = Lines("终点桩");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 3u);
    const double u = U();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double centre = k * kSheetStep + kW / 2.0 + 20.0;
        EXPECT_NEAR(Middle(starts[k]).y, centre - halves[k], 1e-9);
        EXPECT_NEAR(Middle(ends[k]).y, centre + halves[k], 1e-9);
        EXPECT_NEAR(Middle(starts[k]).x, 4.0 * u + kH / 2.0, 1e-9);
        // The page's end tick and the next page's start tick stand at one station.
        if (k < 2) {
            EXPECT_NEAR(Middle(ends[k]).y - centre + middles[k],
                        Middle(starts[k + 1]).y - centre - kSheetStep + middles[k + 1], 1e-9);
        }
    }

    const auto numbers = TextEntities("页码");
    std::vector<CString> pageTexts;
    for (const CDrawView::CText* text : numbers) {
        if (text->m_strText.Left(2) != "第")
            continue;
        pageTexts.push_back(text->m_strText);
        const int k = static_cast<int>(pageTexts.size()) - 1;
        EXPECT_NEAR(text->m_pt.x, kH - kM - 3.0 * u, 1e-9);
        EXPECT_NEAR(text->m_pt.y, k * kSheetStep + kW - kM - 18.0 * u, 1e-9);
    }
    EXPECT_EQ(pageTexts, (std::vector<CString>{"第 1 页", "第 2 页", "第 3 页"}));
    EXPECT_EQ(CountTexts("共 3 页"), 3);

    EXPECT_EQ(Drawing().m_nSheetCount, 3);
    EXPECT_DOUBLE_EQ(Drawing().m_dSheetWidth, kW);
    EXPECT_EQ(CountTexts("甲设计院"), 3);
    View().m_strContractor = "乙公司";
    ASSERT_TRUE(View().DrawPlanPages());
    EXPECT_EQ(CountTexts("乙公司"), 3);
    EXPECT_EQ(CountTexts("甲设计院"), 0);
}

TEST_F(PlanPagesTest, EveryPageIsTheLineTurnedRigidly)
{
    StraightAt(30.0, 1500.0);
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    const double t = 30.0 * kDegreeRad - kHalfPi;
    const auto starts = Lines("起点桩");
    const auto ends = Lines("终点桩");
    const auto centres = PolyLines("道路中线");
    const auto arrows = Lines("指北针");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(centres.size(), 3u);
    // Five lines to each arrow, the first from its centre to its tip.
    ASSERT_EQ(arrows.size(), 15u);
    const double pageStart[] = {0.0, 700.0, 1400.0};
    const double pageEnd[] = {700.0, 1400.0, 1500.0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Middle(starts[k]).x, Middle(ends[k]).x, 1e-9);
        EXPECT_LT(Middle(starts[k]).y, Middle(ends[k]).y);
        const CDrawView::CLine* arrow = arrows[5 * k];
        EXPECT_NEAR(AzimuthOf(arrow->m_ptStart.x, arrow->m_ptStart.y, arrow->m_ptEnd.x,
                              arrow->m_ptEnd.y),
                    NormalizedAngle(-t), 1e-9);

        // The page's own rotation about the middle of its stretch.
        const double middle = (pageStart[k] + pageEnd[k]) / 2.0;
        const double ox = middle * std::cos(30.0 * kDegreeRad);
        const double oy = middle * std::sin(30.0 * kDegreeRad);
        const double xc = 4.0 * U() + kH / 2.0;
        const double yc = k * kSheetStep + kW / 2.0 + 20.0;
        const CDrawView::CPolyLine& centre = *centres[k];
        const int n = centre.m_arrX.GetSize();
        ASSERT_EQ(n, static_cast<int>(std::lround((pageEnd[k] - pageStart[k]) / 20.0)) + 1);
        for (int i = 0; i < n; ++i) {
            const double s = pageStart[k] + 20.0 * i;
            const double wx = s * std::cos(30.0 * kDegreeRad);
            const double wy = s * std::sin(30.0 * kDegreeRad);
            EXPECT_NEAR(centre.m_arrX[i], xc + (wx - ox) * std::cos(-t) - (wy - oy) * std::sin(-t),
                        1e-9);
            EXPECT_NEAR(centre.m_arrY[i], yc + (wx - ox) * std::sin(-t) + (wy - oy) * std::cos(-t),
                        1e-9);
            EXPECT_NEAR(PointDistance(centre.m_arrX[0], centre.m_arrY[0], centre.m_arrX[i],
                                      centre.m_arrY[i]),
                        s - pageStart[k], 1e-9);
        }
        // The left side is up the page.
        for (int p = 0; p < View().m_BzhHdm.m_arrLeft.GetSize(); ++p) {
            const auto edges = PolyLines(View().m_BzhHdm.m_arrLeft[p].m_strName);
            ASSERT_EQ(edges.size(), 3u);
            for (int i = 0; i < edges[k]->m_arrX.GetSize(); ++i)
                EXPECT_GT(edges[k]->m_arrX[i], xc);
        }
    }
}

TEST_F(PlanPagesTest, TitleBlockFrameKeepsControlPointsInTheBand)
{
    StraightPlan(1500.0);
    View().m_nFrameType = 2;
    const double u = U();
    // Due north a point's page height is the page centre minus its y.
    const double xc = 24.0 * u + kH / 2.0;
    const double bandFloor = kM + 49.0 * u;
    AddControlPoint("IN", 300.0, xc - (bandFloor + 0.5));
    AddControlPoint("STRIP", 300.0, xc - (bandFloor - 0.5));
    AddControlPoint("EDGE", 700.0, 0.0);
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    EXPECT_NEAR(Middle(Lines("起点桩")[0]).x, xc, 1e-9);
    EXPECT_EQ(ControlPointsNamed("IN"), 1);
    EXPECT_EQ(ControlPointsNamed("STRIP"), 0);
    EXPECT_EQ(ControlPointsNamed("EDGE"), 2);
}

TEST_F(PlanPagesTest, PointsBetweenStationsFollowTheCurve)
{
    ArcPlan();
    // 19 stations; the eight 20 m gaps of the arc bend by 0.05, so that with automatic steps
    // h = max(1, 0.1 * sqrt(20 / 0.05)) = 2 and points stand at 2 .. 18 m (bound 19 m).
    const struct {
        int autoStep;
        double step;
        int between;
    } cases[] = {{1, 1.0, 9}, {0, 5.0, 3}, {0, 0.0, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        View().m_bAutoStep = c.autoStep;
        View().m_dEdgeLineStep = c.step;
        ASSERT_TRUE(View().DrawPlanPages()) << Reported();
        const int expected = 19 + 8 * c.between;
        EXPECT_EQ(VertexCount("道路中线"), expected);
        for (const CPmZdView::CBzhHdm::CBk& plate : View().m_BzhHdm.m_arrLeft)
            EXPECT_EQ(VertexCount(plate.m_strName), expected) << plate.m_strName;
        for (const CPmZdView::CBzhHdm::CBk& plate : View().m_BzhHdm.m_arrRight)
            EXPECT_EQ(VertexCount(plate.m_strName), expected) << plate.m_strName;
    }
    // The first point after the arc's start stands 2 m along it: a chord of R 400.
    View().m_bAutoStep = 1;
    ASSERT_TRUE(View().DrawPlanPages());
    const CDrawView::CPolyLine& centre = *PolyLines("道路中线")[0];
    EXPECT_NEAR(
        PointDistance(centre.m_arrX[5], centre.m_arrY[5], centre.m_arrX[6], centre.m_arrY[6]),
        2.0 * 400.0 * std::sin(1.0 / 400.0), 1e-9);
}

TEST_F(PlanPagesTest, LabelOnABoundaryAndMarksThatKeepTheirDirection)
{
    // The element's middle, K0+700, is where the first page ends and the second starts.
    StraightPlan(1400.0);
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        View().m_nPlanLabelDirection = direction;
        ASSERT_TRUE(View().DrawPlanPages()) << Reported();
        const auto labels = TextEntities("曲线参数");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_LT(labels[0]->m_pt.y, kW);
        EXPECT_NEAR(labels[0]->m_dAngle, kHalfPi, 1e-12);
        for (const CDrawView::CDlZh* mark : Marks("整桩号"))
            EXPECT_NEAR(mark->m_dAngle, kHalfPi, 1e-12);
    }
}

TEST_F(PlanPagesTest, FailuresDrawNothing)
{
    // No plan element.
    AddGradeRows({"K0+000,100", "K2+000,101"});
    EXPECT_FALSE(View().DrawPlanPages());
    EXPECT_EQ(EntityCount(), 0);

    StraightPlan(1500.0);
    View().m_bWholeLineDone = 0;
    AddControlPoint("D1", 10.0, 5.0);
    AddControlPoint("D1", 20.0, 5.0);
    EXPECT_FALSE(View().DrawPlanPages());
    EXPECT_EQ(Reported(), CString("控制点数据有误！"));
    EXPECT_EQ(EntityCount(), 0);

    // A4 portrait at 1:100: L = 210 - 20 - 50 = 140 mm, 14 m.
    View().m_arrKzd.RemoveAll();
    View().m_bControlPointsDone = 0;
    View().m_nPaperType = 5;
    Drawing().m_dOtherScale = 100.0;
    EXPECT_FALSE(View().DrawPlanPages());
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"项目设置中纸张太小或页边距过大，或图形设置中比例不当。"});
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(PlanPagesTest, StationsFartherApartThanAPageStillPage)
{
    StraightPlan(1500.0);
    View().m_dStationInterval = 1000.0;
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    EXPECT_EQ(Ranges(), (std::vector<CString>{Range(0, 700), Range(700, 1000), Range(1000, 1500)}));
    const auto centres = PolyLines("道路中线");
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(PointDistance(centres[0]->m_arrX[0], centres[0]->m_arrY[0],
                              centres[0]->m_arrX[1], centres[0]->m_arrY[1]),
                700.0, 1e-9);
    EXPECT_TRUE(Drawing().m_strNoticeText.IsEmpty());

    // A station past the plan's end: from K1+500 on nothing can be placed up to it.
    CZh beyond = View().m_arrZh[View().m_arrZh.GetSize() - 1];
    beyond.station = kOrigin + 3000.0;
    beyond.x = 3000.0;
    View().m_arrZh.Add(beyond);
    ASSERT_TRUE(View().DrawPlanPages());
    EXPECT_EQ(Ranges().size(), 3u);
    EXPECT_EQ(Drawing().m_strNoticeText,
              "桩号" + KText(1500) + "至" + KText(3000) + "之间无法计算平面位置，未绘制。");
}

TEST_F(PlanPagesTest, PageNumberIsPainted)
{
    // One sheet fills the window, its texts legible.
    StraightPlan(500.0);
    Drawing().resize(800, 600);
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    const CDrawView::CText* first = nullptr;
    for (const CDrawView::CText* text : TextEntities("页码"))
        if (text->m_strText == "第 1 页")
            first = text;
    ASSERT_NE(first, nullptr);
    const CPoint at = Drawing().WorldToScreen(first->m_pt);
    const QImage shown = Painted();
    Drawing().SetLayer("页码", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), at);
    EXPECT_GT(near.ink, 20);
    EXPECT_GT(near.changed, 10) << "the page number is gone";
}

class PlanPagesJdTest : public PagedPlan<StructureLineTest> {
protected:
    int StationIndex(double metres)
    {
        for (int i = 0; i < View().m_arrZh.GetSize(); ++i)
            if (std::fabs(View().m_arrZh[i].station - kOrigin - metres) < 1e-6)
                return i;
        ADD_FAILURE() << metres;
        return 0;
    }

    std::vector<CString> MarkTexts(const char* layer)
    {
        std::vector<CString> texts;
        for (const CDrawView::CDlZh* mark : Marks(layer))
            texts.push_back(mark->m_strText1);
        return texts;
    }
};

TEST_F(PlanPagesJdTest, StructuresCulvertsAndJunctionsOnTheirPages)
{
    View().m_BzhHdm.SetDefaultsForType(1);
    AddLine();
    AddStructure("桥梁", "甲桥", "K0+100", "K0+160", "3*20m");
    AddStructure("隧道", "乙隧", "K1+500", "K1+700", "");
    AddJunction("J1", "K0+700");
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();

    // Two culverts set on their stations by hand, the first computed.
    CArray<CQhBody>& bodies = View().m_QhData.m_arrBody;
    bodies.SetSize(2);
    const int culverts[] = {StationIndex(300.0), StationIndex(400.0)};
    for (int i = 0; i < 2; ++i) {
        CZh& station = View().m_arrZh[culverts[i]];
        station.kind |= 0x100;
        station.sourceIndex = i;
        bodies[i].m_strStructureForm = "盖板涵";
        bodies[i].m_zhStation = station;
        for (int c = 0; c < 4; ++c) {
            bodies[i].m_ptCorners[c].x = station.x + (c < 2 ? -2.0 : 2.0);
            bodies[i].m_ptCorners[c].y = c % 2 == 0 ? -8.0 : 8.0;
        }
    }
    bodies[0].m_bComputed = 1;

    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    EXPECT_EQ(Ranges().size(), 3u);
    EXPECT_EQ(MarkTexts("构造物"),
              (std::vector<CString>{"3×20m 甲桥 起点", "3×20m 甲桥", "3×20m 甲桥 终点",
                                    "200m 乙隧 起点", "200m 乙隧", "200m 乙隧 终点"}));
    // The bridge's four span boundaries on both sides, and the tunnel's two portals.
    EXPECT_EQ(Lines("构造物").size(), 10u);

    EXPECT_EQ(MarkTexts("小桥涵标注"), std::vector<CString>{"盖板涵"});
    const auto ends = Lines("小桥涵");
    ASSERT_EQ(ends.size(), 2u);
    // Due north on the first page (0 to 700): the body's 16 m ends lie across the page.
    EXPECT_NEAR(std::fabs(ends[0]->m_ptStart.x - ends[0]->m_ptEnd.x), 16.0, 1e-9);
    EXPECT_NEAR(ends[1]->m_ptStart.y - ends[0]->m_ptStart.y, 4.0, 1e-9);

    // At the end of the first page and the start of the second.
    EXPECT_EQ(Marks("交叉口").size(), 2u);
}

TEST_F(PlanPagesJdTest, CurveElementTableOfAPage)
{
    const auto points = Traverse({0, 0}, {{0, 200}, {30, 300}, {0, 200}});
    AddJd("QD", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "40", .radius = "300", .ls2 = "40"});
    AddJd("JD2", "", points[2], {.radius = "200"});
    AddJd("ZD", "", points[3]);
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    // A double JD is read from its flag alone.
    View().m_arrJd[2].m_nDoubleJd = 1;
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    ASSERT_EQ(Ranges().size(), 1u);

    EXPECT_EQ(MarkTexts("交点"), (std::vector<CString>{"JD1", "JD2"}));
    ASSERT_EQ(PolyLines("交点线").size(), 1u);
    EXPECT_EQ(PolyLines("交点线")[0]->m_arrX.GetSize(), 4);

    const double u = U();
    const double xT = kM + (4.0 + 4.0 + 1.5 * 5) * u;
    const double yL = kW / 2.0 + 20.0 - 42.0 * u;
    const auto texts = TextEntities("曲线要素表");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]->m_strText, CString("曲线要素表"));
    EXPECT_NEAR(texts[0]->m_pt.x, xT + 2.0 * u, 1e-9);
    EXPECT_NEAR(texts[0]->m_pt.y, yL + 42.0 * u, 1e-9);
    // The heading row and four rows: fourteen columns' lines, five row lines, top, left, bottom.
    EXPECT_EQ(Lines("曲线要素表").size(), 14u + 4u + 3u);

    // Each row's cell by its column middle.
    const double middles[] = {3.5,  11.0, 18.5, 25.5, 32.5, 39.0,
                              45.0, 51.0, 56.5, 61.5, 66.5, 71.5};
    auto cell = [&](int row, int column) {
        for (const CDrawView::CText* text : texts)
            if (std::fabs(text->m_pt.x - (xT - 1.5 * row * u - 0.75 * u)) < 1e-9 &&
                std::fabs(text->m_pt.y - (yL + middles[column] * u)) < 1e-9)
                return text->m_strText;
        return CString();
    };
    EXPECT_EQ(cell(0, 11), CString("L"));
    EXPECT_EQ(cell(1, 0), CString("QD"));
    EXPECT_TRUE(cell(1, 4).IsEmpty());
    EXPECT_TRUE(cell(4, 4).IsEmpty());
    EXPECT_FALSE(cell(2, 4).IsEmpty());
    EXPECT_TRUE(cell(2, 5).IsEmpty()) << "Rs of a spiral from a straight";
    EXPECT_EQ(cell(2, 8), CString("40"));
    EXPECT_EQ(cell(2, 6), CString("300"));
    EXPECT_EQ(cell(2, 11), FormatDouble(View().m_arrJd[1].m_dSpecialLength, 3));
    EXPECT_EQ(cell(2, 11).Right(4).Left(1), CString("."));
    EXPECT_EQ(cell(3, 1), CString("双交点"));
    EXPECT_EQ(cell(3, 6), CString("200"));
}

TEST_F(PlanPagesJdTest, APageBetweenTwoPointsCutsTheirLeg)
{
    const auto points = Traverse({0, 0}, {{0, 2000}, {60, 1000}});
    AddJd("QD", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = "500"});
    AddJd("ZD", "", points[2]);
    // The plan computed on the way leaves nothing of its own drawing behind.
    ASSERT_TRUE(View().DrawPlanPages()) << Reported();
    EXPECT_EQ(Drawing().m_nDrawingKind, 16);
    EXPECT_TRUE(Lines("道路中线").empty());
    EXPECT_TRUE(Arcs("道路中线").empty());
    // JD1's curve middle lies on the third page; the second holds the leg alone, cut where the
    // page's end ticks cross it.
    const auto lines = PolyLines("交点线");
    ASSERT_GE(lines.size(), 3u);
    const CDrawView::CPolyLine& leg = *lines[1];
    ASSERT_EQ(leg.m_arrX.GetSize(), 2);
    const CPtEx start = Middle(Lines("起点桩")[1]);
    const CPtEx end = Middle(Lines("终点桩")[1]);
    EXPECT_NEAR(leg.m_arrX[0], start.x, 1e-6);
    EXPECT_NEAR(leg.m_arrY[0], start.y, 1e-6);
    EXPECT_NEAR(leg.m_arrX[1], end.x, 1e-6);
    EXPECT_NEAR(leg.m_arrY[1], end.y, 1e-6);
    // Tables on the pages of QD, JD1 and ZD only.
    EXPECT_EQ(CountTexts("曲线要素表"), 3);

    // A leg square to the line runs parallel to the page ends' cross lines: no cut vertex.
    View().m_arrJd[0].m_dLegAzimuth = kHalfPi;
    ASSERT_TRUE(View().DrawPlanPages());
    EXPECT_EQ(PolyLines("交点线")[1]->m_arrX.GetSize(), 0);
}

} // namespace
