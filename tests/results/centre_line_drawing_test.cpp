// The centre line in plan: every element as the drawing holds it (clothoid vertices against an
// independent integration), the main-point and end marks with their stations, the line and
// marks of the intersection points, the chord step of clothoids and the layers' looks.

#include "../alignment/cross_section_fixture.h"
#include "../alignment/jd_table_fixture.h"
#include "result_reading.h"

#include "curve_reference.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {


// The angle a brought to the same turn as b.
double SameTurn(double a, double b)
{
    return a + 2 * std::numbers::pi * std::round((b - a) / (2 * std::numbers::pi));
}

class CentreLineJdTest : public ResultReading<JdTableTest> {
protected:
    static constexpr double kRadius = 400.0;
    static constexpr double kSpiral = 100.0;

    // From K0+000 at (0, 0) due north 1000 m to JD1, turning 60 degrees right (left when
    // mirrored), and on for 1000 m; a curve of spirals 100/100 and R 400 at JD1.
    void AddCurveLine(bool mirrored = false)
    {
        const auto points = Traverse({0, 0}, {{0, 1000}, {mirrored ? -60.0 : 60.0, 1000}});
        AddJd("QD", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.ls1 = "100", .radius = "400", .ls2 = "100"});
        AddJd("ZD", "", points[2]);
        ASSERT_GT(View().GetPlanElementCount(), 0) << Reported();
    }

    // The curve's pieces in a frame turning right, and its tangent length.
    static std::vector<curve_reference::Piece> Curve()
    {
        return curve_reference::JdCurve(60 * kDegree, kSpiral, kRadius, kSpiral, 0.0, 0.0);
    }
    static double TangentLength()
    {
        double t1 = 0.0;
        double t2 = 0.0;
        curve_reference::TangentLengths(Curve(), &t1, &t2);
        return t1;
    }
};

TEST_F(CentreLineJdTest, ElementsMainPointsAndIntersectionPointsOfACurve)
{
    AddCurveLine();
    View().DrawCenterLine(-1, FALSE);

    const auto jdLine = PolyLines("交点线");
    ASSERT_EQ(jdLine.size(), 1u);
    ASSERT_EQ(jdLine[0]->m_arrX.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(jdLine[0]->m_arrX[i], Jd(i).m_dX, 1e-9);
        EXPECT_NEAR(jdLine[0]->m_arrY[i], Jd(i).m_dY, 1e-9);
    }
    const auto jdMarks = Marks("交点");
    ASSERT_EQ(jdMarks.size(), 1u);
    EXPECT_EQ(jdMarks[0]->m_nStyle, 1);
    EXPECT_EQ(jdMarks[0]->m_strText1, CString("JD1"));
    // JD1 lies 1000 m along the first leg: its station is K1+000.
    EXPECT_EQ(jdMarks[0]->m_strText2, CString("K1+000.000"));
    EXPECT_NEAR(jdMarks[0]->m_dAngle, SameTurn(30 * kDegree, jdMarks[0]->m_dAngle), 1e-9)
        << "the bisector of the legs at 0 and 60 degrees";

    // Straight, spiral, arc, spiral, straight: the spirals' ends by the tangent length and the
    // arc's length over what the spirals turn.
    const double t = TangentLength();
    const double zh = 1000.0 - t;
    const double hy = zh + kSpiral;
    const double yh = hy + (60 * kDegree - kSpiral / kRadius) * kRadius;
    const double hz = yh + kSpiral;
    const double zd = hz + 1000.0 - t;
    EXPECT_EQ(Lines("平面道路中线").size(), 2u);
    const auto arcs = Arcs("平面道路中线");
    ASSERT_EQ(arcs.size(), 1u);
    const CDrawView::CArc& arc = *arcs[0];
    EXPECT_NEAR(std::hypot(arc.m_ptStart.x - arc.m_ptCenter.x, arc.m_ptStart.y - arc.m_ptCenter.y),
                kRadius, 1e-6);
    EXPECT_NEAR(std::hypot(arc.m_ptEnd.x - arc.m_ptCenter.x, arc.m_ptEnd.y - arc.m_ptCenter.y),
                kRadius, 1e-6);

    // Both spirals at every metre, walked on from the curve's start by the reference.
    const auto spirals = PolyLines("平面道路中线");
    ASSERT_EQ(spirals.size(), 2u);
    const std::vector<curve_reference::Piece> pieces = Curve();
    const curve_reference::Pose atZh{zh, 0.0, 0.0};
    const curve_reference::Pose atYh =
        curve_reference::Advance(curve_reference::Advance(atZh, pieces[0]), pieces[1]);
    const double k = 1.0 / kRadius;
    for (int s = 0; s < 2; ++s) {
        const CDrawView::CPolyLine& spiral = *spirals[s];
        ASSERT_EQ(spiral.m_arrX.GetSize(), 101) << s;
        for (int l = 0; l <= 100; ++l) {
            const curve_reference::Pose p =
                s == 0 ? curve_reference::Advance(atZh, {double(l), 0.0, k * l / kSpiral})
                       : curve_reference::Advance(atYh, {double(l), k, k - k * l / kSpiral});
            EXPECT_NEAR(spiral.m_arrX[l], p.x, 1e-6) << s << " at " << l;
            EXPECT_NEAR(spiral.m_arrY[l], p.y, 1e-6) << s << " at " << l;
            EXPECT_EQ(spiral.m_arrBulge[l], 0.0);
        }
    }

    const struct {
        const char* name;
        double at;
    } main[] = {{"ZH", zh}, {"HY", hy}, {"YH", yh}, {"HZ", hz}, {"QD", 0.0}, {"ZD", zd}};
    const auto marks = Marks("曲线主点");
    ASSERT_EQ(marks.size(), std::size(main));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(main[i].name);
        EXPECT_EQ(marks[i]->m_strText1, CString(main[i].name));
        EXPECT_EQ(marks[i]->m_strText2, KText(main[i].at));
        EXPECT_EQ(marks[i]->m_nStyle, 4);
        EXPECT_EQ(marks[i]->m_bSymbol, 1);
    }
}

TEST_F(CentreLineJdTest, ALeftTurnGetsTheOtherMarkAndAnUnsetStationTheOtherDirection)
{
    AddCurveLine(true);
    Jd(1).m_dStation = std::nan("");
    View().DrawCenterLine(-1, FALSE);
    const auto marks = Marks("交点");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_nStyle, 2);
    EXPECT_EQ(marks[0]->m_strText2, CString());
    // Outgoing leg at -60 degrees plus half the deflection of -60.
    EXPECT_NEAR(marks[0]->m_dAngle, SameTurn(-90 * kDegree, marks[0]->m_dAngle), 1e-9);
}

TEST_F(CentreLineJdTest, BoldModeAndPlansByElementsDrawNoIntersectionPoints)
{
    AddCurveLine();
    View().DrawCenterLine(-1, TRUE);
    EXPECT_TRUE(PolyLines("交点线").empty());
    EXPECT_TRUE(Marks("交点").empty());
    EXPECT_EQ(Lines("道路中线加粗").size(), 2u);
    EXPECT_EQ(Layer("道路中线加粗").m_nLineStyle, 16);
    EXPECT_TRUE(Lines("平面道路中线").empty());

    Drawing().NewDrawing(10);
    View().m_nPlanDataType = 1;
    View().DrawCenterLine(-1, FALSE);
    EXPECT_TRUE(PolyLines("交点线").empty());
    EXPECT_TRUE(Marks("交点").empty());
    EXPECT_EQ(Lines("平面道路中线").size(), 2u);
}

TEST_F(CentreLineJdTest, LayersItSetsUpKeepTheLookTheUserGaveThem)
{
    Drawing().SetLayer("当前线元", 0, 5, 2, FALSE);
    AddCurveLine();
    View().DrawCenterLine(-1, FALSE);
    EXPECT_EQ(Layer("当前线元").m_bOn, 0);
    EXPECT_EQ(Layer("当前线元").m_nColor, 5);
    EXPECT_EQ(Layer("当前线元").m_nLineStyle, 2);
    EXPECT_EQ(Layer("当前交点").m_nColor, 1);
}

TEST_F(CentreLineJdTest, NothingWithoutAPlan)
{
    AddJd("QD", "K0+000", {0, 0});
    View().DrawCenterLine(-1, FALSE);
    EXPECT_EQ(EntityCount(), 0);
}

class CentreLineElementsTest : public ResultReading<CrossSectionTest> {};

TEST_F(CentreLineElementsTest, ClothoidStepByItsRadiusOrTheStoredStep)
{
    // A 100 m spiral from a straight into an arc; the automatic step is 0.05 sqrt(R) within
    // 1 to 5 m, and a stored step that is no positive number walks at 1 m.
    const struct {
        double radius;
        int automatic;
        double stored;
        int vertices;
    } cases[] = {
        {400, 1, 7.0, 101},    {3600, 1, 7.0, 35},  {40000, 1, 7.0, 21}, {100, 1, 7.0, 101},
        {400, 0, 0.0, 101},    {400, 0, -3.0, 101}, {400, 0, 10.0, 11},  {400, 0, 30.0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        SCOPED_TRACE(c.stored);
        View().m_arrPmElement.RemoveAll();
        AddElement('Z', 50.0);
        AddElement('H', 100.0, 0.0, 1, 0.0, c.radius);
        AddElement('Y', 50.0, c.radius);
        ClosePlan();
        View().m_bAutoStep = c.automatic;
        View().m_dClothoidStep = c.stored;
        Drawing().NewDrawing(10);
        View().DrawCenterLine(-1, FALSE);
        const auto spirals = PolyLines("平面道路中线");
        ASSERT_EQ(spirals.size(), 1u);
        EXPECT_EQ(spirals[0]->m_arrX.GetSize(), c.vertices);
    }
}

TEST_F(CentreLineElementsTest, JunctionMarksNameBothElementsAndAStraightAloneHasItsEndsOnly)
{
    AddElement('Z', 50.0);
    AddElement('Y', 50.0, 300.0);
    AddElement('Y', 50.0, 500.0, -1);
    ClosePlan();
    View().DrawCenterLine(-1, FALSE);
    std::vector<CString> names;
    for (const CDrawView::CDlZh* mark : Marks("曲线主点"))
        names.push_back(mark->m_strText1);
    EXPECT_EQ(names, (std::vector<CString>{"ZY", "YY", "QD", "ZD"}));
    EXPECT_EQ(Arcs("平面道路中线").size(), 2u);

    View().m_arrPmElement.RemoveAll();
    AddElement('Z', 80.0);
    ClosePlan();
    Drawing().NewDrawing(10);
    View().DrawCenterLine(-1, FALSE);
    EXPECT_EQ(Lines("平面道路中线").size(), 1u);
    names.clear();
    for (const CDrawView::CDlZh* mark : Marks("曲线主点"))
        names.push_back(mark->m_strText1 + " " + mark->m_strText2);
    EXPECT_EQ(names, (std::vector<CString>{"QD K0+000.000", "ZD K0+080.000"}));
}

} // namespace
