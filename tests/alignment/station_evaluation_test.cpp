// Station evaluation: the plan position against a line integrated in the test, the tolerance at
// both ends of the line, design elevation and grade against closed forms of the parabola and the
// circle, and the done flags of the whole evaluation.

#include "element_chain_fixture.h"

#include "alignment/profile_records.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kChainStart = 1000000.0;  // station 0 of the first chain segment

// A right curve with spirals, a short straight, then a left curve whose entry runs through two
// spirals, the second between two finite radii. 640 m in all.
const std::vector<ChainPiece> kLine = {
    {'Z', 1, 100.0},
    {'H', 1, 60.0, 0.0, 300.0},
    {'Y', 1, 80.0, 300.0},
    {'H', 1, 60.0, 300.0, 0.0},
    {'Z', 1, 50.0},
    {'H', -1, 40.0, 0.0, 500.0},
    {'H', -1, 30.0, 500.0, 250.0},
    {'Y', -1, 50.0, 250.0},
    {'H', -1, 70.0, 250.0, 0.0},
    {'Z', 1, 100.0},
};
constexpr double kLineLength = 640.0;
const curve_reference::Pose kStartPose{3512345.678, 512345.678, 0.3};

// Values a record holds before a step runs, so that a failed step shows it wrote nothing.
constexpr double kUntouched = -777.0;

CZh StationAt(double mileage)
{
    CZh zh;
    zh.station = mileage;
    zh.x = kUntouched;
    zh.y = kUntouched;
    zh.azimuth = kUntouched;
    zh.elevation = kUntouched;
    zh.grade = kUntouched;
    return zh;
}

void ExpectUntouchedPlan(const CZh& zh, int flags)
{
    EXPECT_EQ(zh.x, kUntouched);
    EXPECT_EQ(zh.y, kUntouched);
    EXPECT_EQ(zh.azimuth, kUntouched);
    EXPECT_EQ(zh.doneFlags, flags);
}

class StationPlanTest : public ElementChainTest {
protected:
    void SetUp() override
    {
        ElementChainTest::SetUp();
        m_end = LayChain(kStartPose, kChainStart, kLine);
        m_endPose = ReferenceAt(m_end);
    }

    double m_end = 0.0;
    curve_reference::Pose m_endPose;
};

TEST_F(StationPlanTest, PointsOnStraightsArcsAndSpiralsAgreeWithTheIntegratedLine)
{
    // Every 2.5 m hits every element and each boundary between two of them.
    for (double along = 0.0; along <= kLineLength; along += 2.5) {
        CZh zh = StationAt(kChainStart + along);
        ASSERT_EQ(View().EvaluatePlan(zh, false), 1) << along;
        const curve_reference::Pose expected = ReferenceAt(kChainStart + along);
        EXPECT_NEAR(zh.x, expected.x, 1e-6) << along;
        EXPECT_NEAR(zh.y, expected.y, 1e-6) << along;
        EXPECT_NEAR(AngleDifference(expected.heading, zh.azimuth, 0), 0.0, 1e-8) << along;
        EXPECT_GE(zh.azimuth, 0.0);
        EXPECT_LT(zh.azimuth, kTwoPi);
        EXPECT_EQ(zh.doneFlags, CZh::DonePlan);
    }
}

TEST_F(StationPlanTest, SamplingInAnElementGivesWhatTheSearchGives)
{
    // Each element is named for stations all along the line: inside a spiral the point is taken
    // from it, anywhere else (its ends, other elements, beyond the line) the search decides.
    const int count = View().m_arrPmElement.GetSize();
    for (int k = -1; k <= count; ++k)
        for (double along = -1.0; along <= kLineLength + 1.0; along += 0.75) {
            CZh searched = StationAt(kChainStart + along);
            CZh sampled = searched;
            const int found = View().EvaluatePlan(searched, false);
            ASSERT_EQ(View().EvaluatePlanIn(sampled, k), found) << k << " " << along;
            EXPECT_EQ(sampled.x, searched.x) << k << " " << along;
            EXPECT_EQ(sampled.y, searched.y) << k << " " << along;
            EXPECT_EQ(sampled.azimuth, searched.azimuth) << k << " " << along;
            EXPECT_EQ(sampled.doneFlags, searched.doneFlags) << k << " " << along;
        }
}

TEST_F(StationPlanTest, BeyondTheEndsOnlyWithinTheTolerance)
{
    struct Case {
        const char* what;
        bool atStart;
        double beyond;  // metres outside the line
        bool allowExtension;
        bool evaluated;
    };
    // The default station tolerance is 0.005 m, the back-calculation extension 20 m.
    const Case cases[] = {
        {"0.003 before the start", true, 0.003, false, true},
        {"0.01 before the start", true, 0.01, false, false},
        {"0.01 before, extended", true, 0.01, true, true},
        {"20 before, extended", true, 20.0, true, true},
        {"20.01 before, extended", true, 20.01, true, false},
        {"0.004 past the end", false, 0.004, false, true},
        {"0.01 past the end", false, 0.01, false, false},
        {"19.99 past, extended", false, 19.99, true, true},
        {"20 past, extended", false, 20.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const curve_reference::Pose& end = c.atStart ? kStartPose : m_endPose;
        const double d = c.atStart ? -c.beyond : c.beyond;
        CZh zh = StationAt((c.atStart ? kChainStart : m_end) + d);
        zh.doneFlags = CZh::DoneAll;
        const int result = View().EvaluatePlan(zh, c.allowExtension);
        if (!c.evaluated) {
            EXPECT_EQ(result, 0);
            ExpectUntouchedPlan(zh, CZh::DoneAll);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_NEAR(zh.x, end.x + d * std::cos(end.heading), 1e-6);
        EXPECT_NEAR(zh.y, end.y + d * std::sin(end.heading), 1e-6);
        EXPECT_NEAR(AngleDifference(end.heading, zh.azimuth, 0), 0.0, 1e-8);
        EXPECT_EQ(zh.doneFlags, CZh::DonePlan);
    }
}

TEST_F(StationPlanTest, ShortfallMayEqualTheToleranceOvershootMayNot)
{
    View().m_dStationTolerance = 0.25;  // exact in binary, so the two ends compare exactly
    CZh before = StationAt(kChainStart - 0.25);
    EXPECT_EQ(View().EvaluatePlan(before, false), 1);
    CZh after = StationAt(m_end + 0.25);
    EXPECT_EQ(View().EvaluatePlan(after, false), 0);
    ExpectUntouchedPlan(after, 0);
}

TEST_F(StationPlanTest, UnsetOrNanStationAndEmptyChainFailWithoutTouchingTheRecord)
{
    for (double mileage : {-1e10, -1e9, std::numeric_limits<double>::quiet_NaN()}) {
        CZh zh = StationAt(mileage);
        EXPECT_EQ(View().EvaluatePlan(zh, true), 0) << mileage;
        ExpectUntouchedPlan(zh, 0);
    }
    View().m_arrPmElement.RemoveAll();
    CZh zh = StationAt(kChainStart + 10.0);
    EXPECT_EQ(View().EvaluatePlan(zh, true), 0);
    ExpectUntouchedPlan(zh, 0);
}

TEST_F(StationPlanTest, SpiralThatCannotBeEvaluatedGivesNoPosition)
{
    // Guards against a station reported as placed while its coordinates are stale.
    CPmZdView::CPmElement& spiral = View().m_arrPmElement[1];
    ASSERT_EQ(spiral.m_cType, 'H');
    spiral.m_Clothoid.Reset();
    CZh zh = StationAt(kChainStart + 130.0);
    EXPECT_EQ(View().EvaluatePlan(zh, false), 0);
    ExpectUntouchedPlan(zh, 0);
    CZh onStraight = StationAt(kChainStart + 50.0);
    EXPECT_EQ(View().EvaluatePlan(onStraight, false), 1);
}

TEST_F(StationPlanTest, EndValuesNotYetComputedAreComputedOnTheWay)
{
    for (CPmZdView::CPmElement& element : View().m_arrPmElement)
        element.m_dEndAzimuth = 10.0;
    // 270 lies on the exit spiral of the first curve, element 3.
    CZh zh = StationAt(kChainStart + 270.0);
    ASSERT_EQ(View().EvaluatePlan(zh, false), 1);
    const curve_reference::Pose expected = ReferenceAt(kChainStart + 270.0);
    EXPECT_NEAR(zh.x, expected.x, 1e-6);
    EXPECT_NEAR(zh.y, expected.y, 1e-6);
    EXPECT_NEAR(AngleDifference(expected.heading, zh.azimuth, 0), 0.0, 1e-8);
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(View().m_arrPmElement[i].IsEndComputed()) << i;
}

// Two straights meeting at a kink, then a gap before a straight that starts elsewhere: the rules
// of the boundary and of the gap show in the azimuth and the point.
TEST_F(ElementChainTest, BoundaryBelongsToTheEarlierElementAndAGapToTheNextStart)
{
    CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
    CPmZdView::CPmElement element;
    element.SetElement('Z', 1, kChainStart, 0.0, 0.0, 0.0, 100.0, 0.0, 0.0);
    chain.Add(element);
    element.SetElement('Z', 1, kChainStart + 100.0, 100.0, 0.0, 0.5, 50.0, 0.0, 0.0);
    chain.Add(element);
    element.SetElement('Z', 1, kChainStart + 160.0, 200.0, 200.0, 1.0, 40.0, 0.0, 0.0);
    chain.Add(element);
    element.SetElement(' ', 1, kChainStart + 200.0, 200.0 + 40.0 * std::cos(1.0),
                       200.0 + 40.0 * std::sin(1.0), 1.0, 0.0, 0.0, 0.0);
    chain.Add(element);

    struct Case {
        double along;
        double x, y, azimuth;
    };
    const Case cases[] = {
        {100.0, 100.0, 0.0, 0.0},                                          // end of the first
        {125.0, 100.0 + 25.0 * std::cos(0.5), 25.0 * std::sin(0.5), 0.5},  // inside the second
        {155.0, 200.0, 200.0, 1.0},                                        // in the gap
        {160.0, 200.0, 200.0, 1.0},                                        // start of the third
    };
    for (const Case& c : cases) {
        CZh zh = StationAt(kChainStart + c.along);
        ASSERT_EQ(View().EvaluatePlan(zh, false), 1) << c.along;
        EXPECT_NEAR(zh.x, c.x, 1e-9) << c.along;
        EXPECT_NEAR(zh.y, c.y, 1e-9) << c.along;
        EXPECT_NEAR(zh.azimuth, c.azimuth, 1e-12) << c.along;
    }
}

// The centre of the vertical circle of radius r touching both grade lines, found as the crossing
// of the two lines moved r away (below them on a crest, above on a sag).
struct Circle {
    double mileage;
    double elevation;
    double radius;
    bool sag;

    double Grade(double s) const
    {
        const double d = mileage - s;
        const double g = d / std::sqrt(radius * radius - d * d);
        return sag ? -g : g;
    }
    double Elevation(double s) const
    {
        const double d = s - mileage;
        const double h = std::sqrt(radius * radius - d * d);
        return sag ? elevation - h : elevation + h;
    }
};

Circle CircleTouching(double s0, double z0, double g1, double s1, double z1, double g2, double r)
{
    const bool sag = g2 > g1;
    const double side = sag ? 1.0 : -1.0;
    const double c1 = z0 - g1 * s0 + side * r * std::sqrt(1.0 + g1 * g1);
    const double c2 = z1 - g2 * s1 + side * r * std::sqrt(1.0 + g2 * g2);
    const double s = (c2 - c1) / (g1 - g2);
    return {s, g1 * s + c1, r, sag};
}

class StationElevationTest : public WholeLineModelTest {
protected:
    void AddGradePoint(const char* station, const char* elevation, const char* radius = "")
    {
        CPmZdView::CZdmShj row;
        row.m_strStation = station;
        row.m_strElevation = elevation;
        row.m_strRadius = radius;
        View().m_arrZdmShj.Add(row);
    }

    void CheckProfile() { ASSERT_EQ(View().CheckProfileDesign(), 1); }

    // Grade points at 0, 100 and 200 with elevations 100, middle, 100 and radius 2000 there.
    void ThreePoints(const char* middle)
    {
        AddGradePoint("0", "100");
        AddGradePoint("100", middle, "2000");
        AddGradePoint("200", "100");
        CheckProfile();
    }

    // Elevation and grade of a station that must be evaluated.
    void ExpectAt(double along, double elevation, double grade, bool allowExtension = false)
    {
        CZh zh = StationAt(kChainStart + along);
        zh.doneFlags = CZh::DonePlan;
        ASSERT_EQ(View().EvaluateElevation(zh, allowExtension), 1) << along;
        EXPECT_NEAR(zh.elevation, elevation, 1e-9) << along;
        EXPECT_NEAR(zh.grade, grade, 1e-9) << along;
        EXPECT_EQ(zh.doneFlags, CZh::DonePlan | CZh::DoneElevation);
    }

    void ExpectNone(double along, bool allowExtension = false)
    {
        CZh zh = StationAt(kChainStart + along);
        zh.doneFlags = CZh::DonePlan;
        EXPECT_EQ(View().EvaluateElevation(zh, allowExtension), 0) << along;
        EXPECT_EQ(zh.elevation, kUntouched) << along;
        EXPECT_EQ(zh.doneFlags, CZh::DonePlan) << along;
    }
};

TEST_F(StationElevationTest, CrestAndSagAgreeWithTheParabolaAndTheCircle)
{
    struct Case {
        const char* what;
        bool sag;
        bool exact;
        double along;
    };
    const Case cases[] = {
        {"crest, just inside", false, false, 80.5},
        {"crest, before the top", false, false, 90.0},
        {"crest, top", false, false, 100.0},
        {"crest, after the top", false, false, 117.0},
        {"sag, before the bottom", true, false, 90.0},
        {"sag, after the bottom", true, false, 111.0},
        {"exact crest, before the top", false, true, 90.0},
        {"exact crest, top", false, true, 100.0},
        {"exact sag, after the bottom", true, true, 111.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View().m_arrZdmShj.RemoveAll();
        View().m_bExactVerticalCurves = c.exact ? 1 : 0;
        ThreePoints(c.sag ? "99" : "101");
        const double g1 = c.sag ? -0.01 : 0.01;
        const double middle = c.sag ? 99.0 : 101.0;
        const Circle circle =
            CircleTouching(kChainStart, 100.0, g1, kChainStart + 200.0, 100.0, -g1, 2000.0);
        double elevation;
        if (c.exact) {
            elevation = circle.Elevation(kChainStart + c.along);
        } else {
            // T = 2000 * 0.02 / 2 = 20: the parabola starts 20 m before the grade point.
            const double x = c.along - 80.0;
            const double bend = x * x / 4000.0;
            elevation = middle - 20.0 * g1 + g1 * x + (c.sag ? bend : -bend);
        }
        // The grade is the circle's also where the elevations follow the parabola.
        const double grade = circle.Grade(kChainStart + c.along);
        ExpectAt(c.along, elevation, grade);
        if (c.along < 100.0) {
            EXPECT_TRUE(c.sag ? grade < 0.0 : grade > 0.0);
        }
    }
}

TEST_F(StationElevationTest, GradeLinesAndTheEndsOfTheProfile)
{
    ThreePoints("101");
    struct Case {
        const char* what;
        double along;
        bool allowExtension;
        bool evaluated;
        double elevation;
        double grade;
    };
    const Case cases[] = {
        {"first grade line", 50.0, false, true, 100.5, 0.01},
        {"second grade line", 150.0, false, true, 100.5, -0.01},
        {"first point", 0.0, false, true, 100.0, 0.01},
        {"last point", 200.0, false, true, 100.0, -0.01},
        {"0.003 before", -0.003, false, true, 100.0 - 0.00003, 0.01},
        {"0.01 before", -0.01, false, false, 0.0, 0.0},
        {"15 before, extended", -15.0, true, true, 99.85, 0.01},
        {"25 before, extended", -25.0, true, false, 0.0, 0.0},
        {"0.004 past", 200.004, false, true, 100.0 - 0.00004, -0.01},
        {"0.01 past", 200.01, false, false, 0.0, 0.0},
        {"15 past, extended", 215.0, true, true, 99.85, -0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.evaluated)
            ExpectAt(c.along, c.elevation, c.grade, c.allowExtension);
        else
            ExpectNone(c.along, c.allowExtension);
    }
}

TEST_F(StationElevationTest, TwoGradePointsGiveOneGradeLine)
{
    AddGradePoint("0", "100");
    AddGradePoint("200", "104");
    CheckProfile();
    for (double along : {0.0, 37.5, 100.0, 199.0, 200.0})
        ExpectAt(along, 100.0 + 0.02 * along, 0.02);
}

TEST_F(StationElevationTest, FewerThanTwoGradePointsOrAnUnsetStationFail)
{
    ExpectNone(50.0);
    AddGradePoint("0", "100");
    AddGradePoint("200", "104");
    CheckProfile();
    for (double mileage : {-1e10, std::numeric_limits<double>::quiet_NaN()}) {
        CZh zh = StationAt(mileage);
        EXPECT_EQ(View().EvaluateElevation(zh, true), 0);
        EXPECT_EQ(zh.elevation, kUntouched);
        EXPECT_EQ(zh.grade, kUntouched);
        EXPECT_EQ(zh.doneFlags, 0);
    }
}

TEST_F(StationElevationTest, OverlappingCurvesTakeTheEarlierOne)
{
    // Grade points at 0, 100 and 130 with curves 80..120 and 110..150: the check would refuse
    // them, so the points are set directly.
    const double stations[] = {0.0, 100.0, 130.0, 300.0};
    const double elevations[] = {100.0, 101.0, 100.7, 102.4};
    const double radii[] = {0.0, 2000.0, 2000.0, 0.0};
    CArray<CPmZdView::CBpd>& points = View().m_arrBpd;
    points.SetSize(4);
    for (int k = 0; k < 4; ++k) {
        points[k].m_dMileage = kChainStart + stations[k];
        points[k].m_dElevation = elevations[k];
        points[k].m_dRadius = radii[k];
    }
    for (int k = 0; k < 4; ++k) {
        points[k].m_dGradeIn = k > 0 ? points[k - 1].m_dGradeOut : 0.01;
        points[k].m_dGradeOut =
            k < 3 ? (elevations[k + 1] - elevations[k]) / (stations[k + 1] - stations[k])
                  : points[k].m_dGradeIn;
        if (k == 1 || k == 2)
            View().ComputeVerticalCurve(points[k]);
    }
    // 115 lies in both curves; on the crest of point 1 it is 35 m from the curve start.
    const Circle crest =
        CircleTouching(kChainStart, 100.0, 0.01, kChainStart + 130.0, 100.7, -0.01, 2000.0);
    ExpectAt(115.0, 100.8 + 0.01 * 35.0 - 35.0 * 35.0 / 4000.0, crest.Grade(kChainStart + 115.0));
}

// The whole evaluation on the line above with the default plates and no width or crossfall rows,
// so that widths and levels come from the standard cross-section wherever plan and elevation do.
class StationFlagsTest : public StationPlanTest {
protected:
    enum Profile { NoProfile, LineProfile, WideProfile };

    void SetProfile(Profile profile)
    {
        View().m_arrZdmShj.RemoveAll();
        if (profile == LineProfile) {
            AddGradePoint("0", "100");
            AddGradePoint("640", "106.4");
        } else if (profile == WideProfile) {
            AddGradePoint("-50", "99.5");
            AddGradePoint("700", "107");
        }
        ASSERT_EQ(View().CheckProfileDesign(), 1);
    }

    void AddGradePoint(const char* station, const char* elevation)
    {
        CPmZdView::CZdmShj row;
        row.m_strStation = station;
        row.m_strElevation = elevation;
        View().m_arrZdmShj.Add(row);
    }
};

TEST_F(StationFlagsTest, CompleteOnlyWhenPlanElevationWidthsAndLevelsWereComputed)
{
    enum { P = CZh::DonePlan, E = CZh::DoneElevation, W = CZh::DoneWidths };
    struct Case {
        const char* what;
        Profile profile;
        double along;
        bool allowExtension;
        int flags;
    };
    const Case cases[] = {
        {"inside the line", LineProfile, 320.0, false, CZh::DoneAll},
        {"0.003 before the start", LineProfile, -0.003, false, CZh::DoneAll},
        {"0.01 before the start", LineProfile, -0.01, false, 0},
        {"20 before, extended", LineProfile, -20.0, true, CZh::DoneAll},
        {"20.5 before, extended", LineProfile, -20.5, true, 0},
        {"0.004 past the end", LineProfile, kLineLength + 0.004, false, CZh::DoneAll},
        // Widths need only the position; without an elevation there are no levels.
        {"no grade points", NoProfile, 320.0, false, P | W},
        // An elevation without a position gives neither widths nor levels.
        {"0.01 before the plan, on the profile", WideProfile, -0.01, false, E},
        {"0.01 past the plan, on the profile", WideProfile, kLineLength + 0.01, false, E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetProfile(c.profile);
        CZh zh = StationAt(kChainStart + c.along);
        zh.doneFlags = CZh::DoneAll;  // left from an earlier evaluation
        const int result = View().EvaluateStation(zh, c.allowExtension, false);
        EXPECT_EQ(zh.doneFlags, c.flags);
        EXPECT_EQ(result, c.flags == CZh::DoneAll ? 1 : 0);
        if (!(c.flags & CZh::DonePlan)) {
            EXPECT_EQ(zh.x, kUntouched);
        }
        if (!(c.flags & CZh::DoneElevation)) {
            EXPECT_EQ(zh.elevation, kUntouched);
        }
        if (c.flags == CZh::DoneAll) {
            EXPECT_NEAR(zh.elevation, 100.0 + 0.01 * c.along, 1e-9);
            EXPECT_EQ(zh.leftPlates.GetSize(), View().m_BzhHdm.m_nLeftCount);
            // With the rotation axis on the centre line the levels start at the design elevation.
            EXPECT_NEAR(zh.centreLevel, zh.elevation, 1e-9);
        }
    }
}

TEST_F(StationFlagsTest, KeepPlanKeepsAPositionTheRecordHolds)
{
    SetProfile(LineProfile);
    CZh kept = StationAt(kChainStart + 320.0);
    kept.doneFlags = CZh::DonePlan;
    EXPECT_EQ(View().EvaluateStation(&kept, 1, 1), 1);
    EXPECT_EQ(kept.x, kUntouched);
    EXPECT_EQ(kept.y, kUntouched);
    EXPECT_EQ(kept.doneFlags, CZh::DoneAll);

    // Without bit 1 there is nothing to keep: the position is computed.
    CZh fresh = StationAt(kChainStart + 320.0);
    fresh.doneFlags = CZh::DoneElevation | CZh::DoneWidths | CZh::DoneLevels;
    EXPECT_EQ(View().EvaluateStation(fresh, true, true), 1);
    EXPECT_NEAR(fresh.x, ReferenceAt(kChainStart + 320.0).x, 1e-6);

    // A kept position does not vouch for the rest: stale bits are dropped before the steps.
    SetProfile(NoProfile);
    CZh stale = StationAt(kChainStart + 320.0);
    stale.doneFlags = CZh::DoneAll;
    EXPECT_EQ(View().EvaluateStation(stale, true, true), 0);
    EXPECT_EQ(stale.doneFlags, CZh::DonePlan | CZh::DoneWidths);
}

} // namespace
