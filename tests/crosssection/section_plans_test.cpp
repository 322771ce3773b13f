// The plans drawn from capped section records filled here: the slope tops and toes and the land
// taken, their polylines, leaders, labels and station marks against points worked out in the
// tests, and their continuation through earthwork deduction ranges from the straight due north.

#include "section_table_fixture.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <vector>

namespace {

struct PlanPoint {
    double x;
    double y;
};

class SectionPlanTest : public SectionTableTest {
protected:
    void SetUp() override
    {
        SectionTableTest::SetUp();
        StraightPlan(1000.0);
        Profile({"K0+000,100", "K1+000,110"});
        View().m_nStationDecimals = 3;
        m_model.m_bCapped = 1;
    }

    // A capped stake on a riro of 6 m plates each side, its catch points 7.5 m + metres / 100 out
    // on the left and 6 m on the right; azimuth turns the stake off the alignment's north.
    CHdm::CDDmSj& AddStake(double metres, int mark = 0, double azimuth = 0.0)
    {
        CHdm::CDDmSj& section = AddSection(metres, mark);
        CZh& z = section.m_Zh;
        z.azimuth = azimuth;
        for (int left : {1, 0}) {
            CZh::CBk plate;
            plate.width = 6.0;
            PolarPoint(z.x, z.y, azimuth + (left ? -M_PI / 2 : M_PI / 2), 6.0, &plate.x, &plate.y);
            (left ? z.leftPlates : z.rightPlates).Add(plate);
        }
        section.m_OuterL = CDataUnit{7.5 + metres / 100.0, 98.25, 0.0, 0};
        section.m_OuterR = CDataUnit{6.0, 99.5, 0.0, 0};
        SetLine(section.m_arGroundL, {{0.0, 100.0}, {20.0, 99.0}});
        SetLine(section.m_arGroundR, {{0.0, 100.0}, {20.0, 99.0}});
        return section;
    }

    void ClearStakes()
    {
        m_model.m_arDDmSj.RemoveAll();
        m_model.m_arDmx.RemoveAll();
        m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
    }

    void AddDeduction(double from, double to)
    {
        CHdm::CFlKchQj range;
        range.m_dStartStation = kOrigin + from;
        range.m_dEndStation = kOrigin + to;
        m_model.m_arFlKchQj.Add(range);
    }

    static std::vector<PlanPoint> Vertices(const CDrawView::CPolyLine* line)
    {
        std::vector<PlanPoint> points;
        for (int k = 0; k < line->m_arrX.GetSize(); ++k)
            points.push_back({line->m_arrX[k], line->m_arrY[k]});
        return points;
    }

    // The northings of a polyline's vertices, as metres from K0+000 on the straight.
    static std::vector<double> Metres(const CDrawView::CPolyLine* line)
    {
        std::vector<double> metres;
        for (const PlanPoint& p : Vertices(line))
            metres.push_back(std::round(p.x * 1000.0) / 1000.0);
        return metres;
    }

    std::vector<CString> MarkTexts(const char* layer)
    {
        std::vector<CString> texts;
        for (const CDrawView::CDlZh* mark : Marks(layer))
            texts.push_back(mark->m_strText1);
        return texts;
    }

    static PlanPoint Across(const CZh& z, int left, double offset)
    {
        PlanPoint p{};
        PolarPoint(z.x, z.y, z.azimuth + (left ? -M_PI / 2 : M_PI / 2), offset, &p.x, &p.y);
        return p;
    }

    static void ExpectPoint(const PlanPoint& actual, const PlanPoint& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    }
};

TEST_F(SectionPlanTest, SlopeEdgesJoinTheCatchPointsOfEveryStake)
{
    for (int k = 0; k <= 5; ++k)
        AddStake(20.0 * k, 0, 0.3);
    // A layer that exists keeps its attributes.
    Drawing().SetLayer("左路基", 1, 5, 2, FALSE);
    m_model.DrawSlopeEdgePlan();

    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
    EXPECT_TRUE(m_model.m_capCalls.empty());
    EXPECT_EQ(Layer("道路中线").m_nColor, 1);
    EXPECT_EQ(Layer("道路中线").m_nLineStyle, 3);
    EXPECT_EQ(Layer("右路基").m_nLineStyle, 16);
    EXPECT_EQ(Layer("左路基").m_nColor, 5);
    EXPECT_EQ(Layer("左路基").m_nLineStyle, 2);
    for (const char* layer : {"道路中线", "左路基", "右路基", "左坡口坡脚", "右坡口坡脚"}) {
        SCOPED_TRACE(layer);
        ASSERT_EQ(PolyLines(layer).size(), 1u);
        EXPECT_EQ(PolyLines(layer)[0]->m_arrX.GetSize(), 6);
    }
    EXPECT_EQ(MarkTexts("中桩"),
              (std::vector<CString>{"K0+000", "K0+020", "K0+040", "K0+060", "K0+080", "K0+100"}));
    const std::vector<const CDrawView::CDlZh*> leaders = Marks("坡口坡脚标注");
    const std::vector<const CDrawView::CLine*> lines = Lines("坡口坡脚");
    ASSERT_EQ(leaders.size(), 12u);
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<PlanPoint> left = Vertices(PolyLines("左坡口坡脚")[0]);
    const std::vector<PlanPoint> right = Vertices(PolyLines("右坡口坡脚")[0]);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const CHdm::CDDmSj& r = m_model.m_arDDmSj[k];
        const CZh& z = r.m_Zh;
        const CDrawView::CDlZh& stake = *Marks("中桩")[k];
        EXPECT_EQ(stake.m_nStyle, 2);
        EXPECT_NEAR(stake.m_dAngle, 0.3 - M_PI / 2, 1e-12);
        const PlanPoint catchLeft = Across(z, 1, r.m_OuterL.x);
        const PlanPoint catchRight = Across(z, 0, 6.0);
        ExpectPoint(left[k], catchLeft);
        ExpectPoint(right[k], catchRight);
        const CDrawView::CDlZh& leaderLeft = *leaders[2 * k];
        const CDrawView::CDlZh& leaderRight = *leaders[2 * k + 1];
        ExpectPoint({leaderLeft.m_pt.x, leaderLeft.m_pt.y}, catchLeft);
        EXPECT_EQ(leaderLeft.m_strText1, FormatDouble(r.m_OuterL.x, 3));
        EXPECT_EQ(leaderLeft.m_strText2, "98.250");
        EXPECT_EQ(leaderLeft.m_nStyle, 4);
        EXPECT_EQ(leaderLeft.m_bSymbol, 0);
        EXPECT_NEAR(leaderLeft.m_dAngle, 0.3, 1e-12);
        EXPECT_EQ(leaderRight.m_strText1, "6.000");
        EXPECT_EQ(leaderRight.m_nStyle, -4);
        // The line runs from the catch point back to the subgrade edge of its side.
        ExpectPoint({lines[2 * k]->m_ptStart.x, lines[2 * k]->m_ptStart.y}, catchLeft);
        ExpectPoint({lines[2 * k]->m_ptEnd.x, lines[2 * k]->m_ptEnd.y}, Across(z, 1, 6.0));
        ExpectPoint({lines[2 * k + 1]->m_ptEnd.x, lines[2 * k + 1]->m_ptEnd.y}, Across(z, 0, 6.0));
    }
}

TEST_F(SectionPlanTest, SlopeEdgeLeadersTurnWithTheStationsAndSkipSidesWithoutGround)
{
    View().m_nPlanLabelDirection = 1;
    AddStake(0.0);
    AddStake(12.5).m_arGroundR.RemoveAll();
    m_model.DrawSlopeEdgePlan();
    EXPECT_EQ(MarkTexts("中桩"), (std::vector<CString>{"K0+000", "K0+012.5"}));
    const std::vector<const CDrawView::CDlZh*> leaders = Marks("坡口坡脚标注");
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(leaders[0]->m_nStyle, -4);
    EXPECT_EQ(leaders[1]->m_nStyle, 4);
    EXPECT_EQ(leaders[2]->m_nStyle, -4);
    EXPECT_EQ(Lines("坡口坡脚").size(), 3u);
    // The side without ground keeps its catch point on the slope-edge line.
    EXPECT_EQ(PolyLines("右坡口坡脚")[0]->m_arrX.GetSize(), 2);
}

// Stakes inside a deduction range carry no catch points: the centre and edges go on every 25 m
// short of the next stake, and the slope-edge lines start again after the range.
TEST_F(SectionPlanTest, SlopeEdgesBreakAcrossADeductionRange)
{
    const struct {
        std::vector<std::pair<double, int>> stakes;
        std::vector<double> centre;
    } cases[] = {
        {{{100.0, 1}, {150.0, -1}, {250.0, -1}, {300.0, 0}},
         {100.0, 150.0, 175.0, 200.0, 225.0, 250.0, 275.0, 300.0}},
        {{{100.0, 1}, {110.0, -1}, {138.0, -1}, {150.0, 0}}, {100.0, 110.0, 138.0, 150.0}},
    };
    for (const auto& c : cases) {
        ClearStakes();
        for (const auto& [metres, mark] : c.stakes)
            AddStake(metres, mark);
        m_model.DrawSlopeEdgePlan();
        EXPECT_EQ(Metres(PolyLines("道路中线")[0]), c.centre);
        EXPECT_EQ(Metres(PolyLines("左路基")[0]), c.centre);
        EXPECT_EQ(PolyLines("右路基")[0]->m_arrX.GetSize(), static_cast<int>(c.centre.size()));
        EXPECT_EQ(Marks("中桩").size(), 4u);
        // One line up to the range and one from its end on.
        for (const char* layer : {"左坡口坡脚", "右坡口坡脚"}) {
            ASSERT_EQ(PolyLines(layer).size(), 2u);
            EXPECT_EQ(Metres(PolyLines(layer)[0]), std::vector<double>{c.stakes.front().first});
            EXPECT_EQ(Metres(PolyLines(layer)[1]), std::vector<double>{c.stakes.back().first});
        }
        EXPECT_EQ(Marks("坡口坡脚标注").size(), 4u);
    }
}

TEST_F(SectionPlanTest, PlansStopAtAFailedCapping)
{
    AddStake(0.0);
    AddStake(20.0).m_strCapError = "左地面线不足。";
    AddStake(40.0);
    m_model.DrawSlopeEdgePlan();
    EXPECT_EQ(Reported(), CString("戴帽不成功。请检查横断面图"));
    // What was drawn before the failed stake stays behind the text.
    EXPECT_EQ(PolyLines("道路中线")[0]->m_arrX.GetSize(), 2);
    EXPECT_EQ(PolyLines("左坡口坡脚")[0]->m_arrX.GetSize(), 1);
    EXPECT_EQ(Marks("中桩").size(), 2u);

    // Capping on demand: a failure stops both plans before they draw.
    for (auto draw : {&CHdm::DrawSlopeEdgePlan, &CHdm::DrawLandUseMap}) {
        Drawing().NewDrawing(1);
        m_model.m_bCapped = 0;
        m_model.m_bCapSucceeds = 0;
        m_model.m_capCalls.clear();
        (m_model.*draw)();
        EXPECT_EQ(m_model.m_capCalls, (std::vector<std::pair<int, int>>{{-1, 0}}));
        EXPECT_EQ(Reported(), CString("戴帽不成功。请检查横断面图"));
        EXPECT_EQ(Drawing().GetDrawingKind(), 1);
        EXPECT_EQ(EntityCount(), 0);
    }
}

TEST_F(SectionPlanTest, LandUseMapLabelsTheBoundaryOutsideEachSide)
{
    AddStake(0.0, 0, 0.3);
    AddStake(20.0, 0, 0.3);
    CHdm::CDDmSj& first = m_model.m_arDDmSj[0];
    CHdm::CDDmSj& second = m_model.m_arDDmSj[1];
    first.m_dLandL = 13.5;
    first.m_dLandR = 0.001;
    second.m_dLandL = 12.25;
    second.m_dLandR = 9.0;
    m_model.DrawLandUseMap();

    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
    EXPECT_EQ(Layer("左路基").m_nLineStyle, 16);
    const std::vector<PlanPoint> left = Vertices(PolyLines("左占地界")[0]);
    const std::vector<PlanPoint> right = Vertices(PolyLines("右占地界")[0]);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    ExpectPoint(left[0], Across(first.m_Zh, 1, 13.5));
    ExpectPoint(left[1], Across(second.m_Zh, 1, 12.25));
    // Too near the centre: the boundary point is the centre, without line or label.
    ExpectPoint(right[0], {first.m_Zh.x, first.m_Zh.y});
    ExpectPoint(right[1], Across(second.m_Zh, 0, 9.0));

    const std::vector<const CDrawView::CText*> labels = TextsOnLayer("用地标注");
    ASSERT_EQ(labels.size(), 3u);
    const struct {
        const char* text;
        int align;
        PlanPoint at;
    } expected[] = {
        {"13.500", 10, left[0]}, {"12.250", 10, left[1]}, {"9.000", 11, right[1]}};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(labels[k]->m_strText, expected[k].text);
        EXPECT_EQ(labels[k]->m_nAlign, expected[k].align);
        EXPECT_NEAR(labels[k]->m_dAngle, 0.3 - M_PI / 2, 1e-12);
        ExpectPoint({labels[k]->m_pt.x, labels[k]->m_pt.y}, expected[k].at);
    }
    const std::vector<const CDrawView::CLine*> lines = Lines("公路用地图");
    ASSERT_EQ(lines.size(), 3u);
    ExpectPoint({lines[0]->m_ptEnd.x, lines[0]->m_ptEnd.y}, Across(first.m_Zh, 1, 6.0));
    EXPECT_EQ(MarkTexts("中桩"), (std::vector<CString>{"K0+000", "K0+020"}));
    EXPECT_EQ(Marks("中桩")[0]->m_nStyle, 2);
}

// Through a deduction range the boundary lies beyond the plates by the widening of the stake
// before the range, in force from K0+050 on: left fill 1.0, left cut 2.0, right fill 1.5.
TEST_F(SectionPlanTest, LandUseMapContinuesThroughADeductionRange)
{
    m_model.m_arZhdJk.RemoveAll();
    CHdm::CZhdJk widening;
    widening.m_dStation = kOrigin + 50.0;
    widening.m_dFillWidenL = 1.0;
    widening.m_dCutWidenL = 2.0;
    widening.m_dFillWidenR = 1.5;
    m_model.m_arZhdJk.Add(widening);
    AddDeduction(120.0, 280.0);
    const struct {
        double firstMetres;  // the stake before the range, or the first inside it
        int firstMark;
        bool cutLeft;
        std::vector<double> centre;
        std::vector<CString> marks;
        double widenLeft;
        double widenRight;
    } cases[] = {
        {100.0, 1, false, {100, 120, 145, 170, 195, 220, 245, 270, 280, 300},
         {"K0+100", "K0+120", "K0+280", "K0+300"}, 1.0, 1.5},
        {100.0, 1, true, {100, 120, 145, 170, 195, 220, 245, 270, 280, 300},
         {"K0+100", "K0+120", "K0+280", "K0+300"}, 2.0, 1.5},
        // Before the first widening row the boundary lies at the plates' edge.
        {40.0, 1, false, {40, 120, 145, 170, 195, 220, 245, 270, 280, 300},
         {"K0+040", "K0+120", "K0+280", "K0+300"}, 0.0, 0.0},
        // The computation starts inside the range: from its first stake, without a start mark.
        {150.0, -1, false, {150, 150, 175, 200, 225, 250, 275, 280, 300}, {"K0+150", "K0+280", "K0+300"}, 1.0, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstMetres);
        ClearStakes();
        AddStake(c.firstMetres, c.firstMark).m_bCutL = c.cutLeft;
        if (c.firstMetres < 150.0)
            AddStake(150.0, -1);
        AddStake(250.0, -1);
        AddStake(300.0, 0);
        for (CHdm::CDDmSj& section : m_model.m_arDDmSj)
            section.m_dLandL = section.m_dLandR = 10.0;
        m_model.DrawLandUseMap();

        const std::vector<double> centre = Metres(PolyLines("道路中线")[0]);
        EXPECT_EQ(centre, c.centre);
        EXPECT_EQ(Metres(PolyLines("右路基")[0]), c.centre);
        EXPECT_EQ(MarkTexts("中桩"), c.marks);
        const std::vector<const CDrawView::CDlZh*> marks = Marks("中桩");
        for (size_t k = 1; k + 1 < marks.size(); ++k) {
            EXPECT_EQ(marks[k]->m_nStyle, 1);
            EXPECT_NEAR(marks[k]->m_dAngle, M_PI / 2, 1e-12);
        }
        const std::vector<PlanPoint> left = Vertices(PolyLines("左占地界")[0]);
        const std::vector<PlanPoint> right = Vertices(PolyLines("右占地界")[0]);
        ASSERT_EQ(left.size(), centre.size());
        for (size_t k = 1; k + 1 < centre.size(); ++k) {
            SCOPED_TRACE(centre[k]);
            // The plates of the default riro, evaluated on the straight where x is the metres.
            CZh z;
            z.station = kOrigin + centre[k];
            z.doneFlags = 0;
            ASSERT_EQ(View().EvaluatePlan(z, true), 1);
            ASSERT_EQ(View().EvaluatePlateWidths(z), 1);
            ExpectPoint(left[k], {centre[k], -(z.leftWidth + c.widenLeft)});
            ExpectPoint(right[k], {centre[k], z.rightWidth + c.widenRight});
        }
        // Only the stakes have lines and labels.
        EXPECT_EQ(Lines("公路用地图").size(), 4u);
        EXPECT_EQ(TextsOnLayer("用地标注").size(), 4u);
    }
}

TEST_F(SectionPlanTest, EmptyRangeGivesAnEmptyPlan)
{
    for (auto draw : {&CHdm::DrawSlopeEdgePlan, &CHdm::DrawLandUseMap}) {
        Drawing().NewDrawing(1);
        (m_model.*draw)();
        EXPECT_EQ(Drawing().GetDrawingKind(), 10);
        EXPECT_EQ(EntityCount(), 0);
    }
}

} // namespace
