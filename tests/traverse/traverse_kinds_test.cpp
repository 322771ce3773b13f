// The single traverses, their height routes, the blunder location, levelling books, coordinate
// traverses and the preliminary reduction: traverses built from chosen coordinates, observations
// measured back and moved by chosen amounts, expected values worked from the chosen points.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace traverse_kinds_test {

// Seconds of arc in one radian, 180 * 3600 / pi; dividing by it turns a shift in seconds into
// radians.
constexpr double kRhoKinds = 206264.806247096;

// A chosen point. Its coordinates serve to compute observations whether it is known or not; the
// two flags decide what is typed into the row as given data, the position and the height
// separately.
struct TraverseSpot {
    const char* name;
    double x;
    double y;
    double h;
    bool knownPlane;
    bool knownHeight;
};

// A row: an angle at its point, a side and a height difference to the next row's point, each moved
// by a chosen amount (seconds, mm, mm); length is the height section's length text.
struct TraverseLeg {
    // Looked up among the spots, so the same point may stand in several rows, as in a closed loop.
    const char* name;
    bool angle = false;
    bool side = false;
    double angleShift = 0.0;
    double sideShift = 0.0;
    bool heightDiff = false;
    double heightShift = 0.0;
    const char* length = "";
};

// Returns a reference into the caller's vector, so that vector must outlive its use. An unknown
// name throws, which stops the test instead of measuring from a wrong point.
const TraverseSpot& SpotNamed(const std::vector<TraverseSpot>& spots, const char* name)
{
    for (const TraverseSpot& s : spots)
        if (std::string(s.name) == name)
            return s;
    throw std::runtime_error(name);
}

double AzimuthOfSpots(const TraverseSpot& a, const TraverseSpot& b)
{
    const double z = std::atan2(b.y - a.y, b.x - a.x);
    // The azimuth runs from the x axis towards y, in 0 to 2 pi: for dx = 0 and dy = -1, atan2
    // gives -pi/2 and this returns 3 pi/2.
    return z < 0 ? z + 2 * M_PI : z;
}

// Fills the model as a user would, with texts rather than numbers, so that RunAdjustment has to
// parse them. It replaces the rows and resets m_nRigorous to 0, so a test that wants the rigorous
// method sets it after this call; the other options stay as the caller left them.
void TypeTraverse(CDxModel& model, int type, const std::vector<TraverseSpot>& spots, const std::vector<TraverseLeg>& legs)
{
    model.m_nTraverseType = type;
    model.m_nRigorous = 0;
    model.rows.RemoveAll();
    const int n = static_cast<int>(legs.size());
    for (int i = 0; i < n; ++i) {
        const TraverseLeg& leg = legs[i];
        const TraverseSpot& p = SpotNamed(spots, leg.name);
        CDxModel::CUnit unit;
        unit.name = leg.name;
        if (p.knownPlane) {
            unit.textX.Format("%.4f", p.x);
            unit.textY.Format("%.4f", p.y);
        }
        if (p.knownHeight)
            unit.textH.Format("%.4f", p.h);
        // The angle runs from the previous row's point to the next row's point, so neither the
        // first nor the last leg may ask for one: legs[i - 1] or legs[i + 1] would lie outside the
        // vector. A side or height difference likewise needs a next row.
        if (leg.angle) {
            const TraverseSpot& b = SpotNamed(spots, legs[i - 1].name);
            const TraverseSpot& f = SpotNamed(spots, legs[i + 1].name);
            double angle = AzimuthOfSpots(p, f) - AzimuthOfSpots(p, b) + leg.angleShift / kRhoKinds;
            // fmod keeps the sign of its first argument, so two turns are added first. For example
            // 10° - 350° = -340° becomes 380° and then 20°.
            angle = std::fmod(angle + 4 * M_PI, 2 * M_PI);
            unit.textAngle = FormatAngle(angle, AngleStyleCompact, 6, 0);
        }
        if (leg.side) {
            const TraverseSpot& f = SpotNamed(spots, legs[i + 1].name);
            // Nine decimals keep the rounding of the typed side far below the millimetre shifts
            // and within the tight tolerances used on the results.
            unit.textSide.Format("%.9f", std::hypot(f.x - p.x, f.y - p.y) + leg.sideShift / 1000.0);
        }
        if (leg.heightDiff) {
            const TraverseSpot& f = SpotNamed(spots, legs[i + 1].name);
            unit.textHeightDiff.Format("%.6f", f.h - p.h + leg.heightShift / 1000.0);
            // The section length is typed together with a height difference, so a leg without one
            // leaves the weight text empty.
            unit.textWeight = leg.length;
        }
        model.rows.Add(unit);
    }
}

// A and D have known positions but no known heights: they supply the start and end azimuths, while
// the height route runs from B to C.
const std::vector<TraverseSpot> kConnectingSpots = {
    {"A", 1000.0, 1000.0, 0.0, true, false},    {"B", 1200.0, 1150.0, 50.0, true, true},
    {"P1", 1420.0, 1230.0, 52.3, false, false}, {"P2", 1610.0, 1400.0, 55.1, false, false},
    {"C", 1800.0, 1470.0, 54.0, true, true},    {"D", 2100.0, 1520.0, 0.0, true, false},
};

// A, B, P1, P2, C, D with each of the four angles 3″ too large and sides moved by millimetres.
std::vector<TraverseLeg> ConnectingLegs()
{
    // The shifts add up to the closures expected later: angles 4 * 3″ = 12″, heights 4 - 2 + 5 =
    // +7 mm, over lengths of 0.3 + 0.25 + 0.2 = 0.75. C has an angle, which ties the traverse to
    // the azimuth C-D, but no side.
    return {{"A"},
            {"B", true, true, 3.0, 12.0, true, 4.0, "0.3"},
            {"P1", true, true, 3.0, -7.0, true, -2.0, "0.25"},
            {"P2", true, true, 3.0, 9.0, true, 5.0, "0.2"},
            {"C", true, false, 3.0},
            {"D"}};
}

} // namespace traverse_kinds_test

using namespace traverse_kinds_test;

// The traverse is fixed at both ends by a point and an azimuth. The angular closure is spread
// first, the coordinate closure is formed with the corrected angles and spread by side length, and
// the heights are spread on their own by section length.
TEST(ClosedTraverse, ConnectingTraverseSpreadsItsClosures)
{
    CDxModel model;
    TypeTraverse(model, CDxModel::ClosedTraverse, kConnectingSpots, ConnectingLegs());
    Responder().ClearEvents();
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NEAR(model.angularClosure, 12.0, 1e-4);
    // Equal shares: 12″ over four angles gives -3″ at B, P1, P2 and C.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(model.rows[i].angleCorrection, -model.angularClosure / 4, 1e-9) << i;
    const TraverseSpot& c = SpotNamed(kConnectingSpots, "C");
    const TraverseSpot& d = SpotNamed(kConnectingSpots, "D");
    // Once the angles are corrected, the azimuth carried to C must agree with the one from the
    // known coordinates of C and D.
    EXPECT_NEAR(model.rows[4].azimuth, AzimuthOfSpots(c, d), 1e-9);
    // The closure after the angle correction, worked from the sides the test typed.
    double sumVx = 0.0;
    double sumVy = 0.0;
    // Rows 1 to 3 hold the sides; row 4 is the known end point, which has no increment to correct.
    for (int i = 1; i <= 3; ++i) {
        sumVx += model.rows[i].dxCorrection;
        sumVy += model.rows[i].dyCorrection;
        EXPECT_NEAR(model.rows[i].dxCorrection, -model.fx * model.rows[i].side / model.totalLength, 1e-9);
    }
    EXPECT_NEAR(sumVx, -model.fx, 1e-9);
    EXPECT_NEAR(sumVy, -model.fy, 1e-9);
    EXPECT_NEAR(model.rows[4].x, c.x, 1e-9);
    EXPECT_NEAR(model.rows[4].y, c.y, 1e-9);
    // The denominator of the relative closure is cut to a whole number, not rounded. totalLength
    // is in metres and fs in millimetres, hence the factor 1000.
    EXPECT_EQ(model.relF, static_cast<int>(model.totalLength * 1000.0 / model.fs));
    // Heights spread by length: Wh = +7 mm over 0.75 km.
    EXPECT_NEAR(model.wh, 7.0, 1e-6);
    // The first section takes -7 * 0.3 / 0.75 = -2.8 mm, so P1 comes to 52.3 + 0.004 - 0.0028 =
    // 52.3012.
    EXPECT_NEAR(model.rows[1].heightDiffCorrection, -7.0 * 0.3 / 0.75, 1e-6);
    EXPECT_NEAR(model.rows[2].h, 52.3 + 0.004 - 7.0e-3 * 0.3 / 0.75, 1e-9);
    EXPECT_NEAR(model.rows[4].h, 54.0, 1e-9);
    // The blunder location ran on the same traverse.
    EXPECT_EQ(model.errorSearchRows.GetSize(), 6);
}

TEST(ClosedTraverse, RolesAndWrapsAsATable)
{
    const std::vector<TraverseSpot> loop = {
        {"A", 0.0, 0.0, 0.0, true, false},         {"B", 400.0, 300.0, 10.0, true, true},
        {"P1", 700.0, 520.0, 11.0, false, false},  {"P2", 620.0, 900.0, 12.5, false, false},
        {"P3", 310.0, 760.0, 11.5, false, false},
    };
    // A closed loop: the angle at the first B is the connecting angle and gets nothing.
    {
        CDxModel model;
        // The last row repeats P1 to give the closing angle at the second B its forward sight. The
        // closure is 4 * 2″ = 8″ from rows 2 to 5; the 5″ put on the connecting angle turns the
        // whole loop and does not enter it.
        TypeTraverse(model, CDxModel::ClosedTraverse, loop,
                     {{"A"},
                      {"B", true, true, 5.0, 3.0, true, 2.0, "1"},
                      {"P1", true, true, 2.0, -4.0, true, 1.0, "1"},
                      {"P2", true, true, 2.0, 5.0, true, -3.0, "1"},
                      {"P3", true, true, 2.0, 2.0, true, 4.0, "1"},
                      {"B", true, false, 2.0},
                      {"P1"}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_NEAR(model.angularClosure, 8.0, 1e-4);
        EXPECT_EQ(model.rows[1].angleCorrection, 0.0);
        for (int i = 2; i <= 5; ++i)
            EXPECT_NEAR(model.rows[i].angleCorrection, -model.angularClosure / 4, 1e-9) << i;
        // The repeated P1 must carry the very values of row 2, so these are compared exactly and
        // not within a tolerance.
        EXPECT_EQ(model.rows[6].x, model.rows[2].x);
        EXPECT_EQ(model.rows[6].y, model.rows[2].y);
        EXPECT_EQ(model.rows[6].h, model.rows[2].h);
        // The connecting angle is outside the angular closure, so it gets no share in the blunder
        // location either, while the angle at P1 does.
        EXPECT_EQ(model.errorSearchRows[1].angle, 0.0);
        EXPECT_GT(model.errorSearchRows[2].angle, 0.0);
    }
    // A, B, P1, P2, B, A returns to B and sights A again: a connecting traverse.
    {
        CDxModel model;
        // Here the last sight goes to A, whose azimuth from B is known, so the angle at the first
        // B counts too: 4 * 4″ = 16″, and each of the four gets -4″.
        TypeTraverse(model, CDxModel::ClosedTraverse, loop,
                     {{"A"}, {"B", true, true, 4.0}, {"P1", true, true, 4.0}, {"P2", true, true, 4.0},
                      {"B", true, false, 4.0}, {"A"}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_NEAR(model.angularClosure, 16.0, 1e-4);
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(model.rows[i].angleCorrection, -model.angularClosure / 4, 1e-9);
        EXPECT_EQ(model.rows[5].x, 0.0);
    }
    // A computed end azimuth of 359°59′50″ against a known 0°00′10″ is a closure of -20″.
    {
        // D lies 400 m from C at an azimuth of 10″. The angle shifts of -5″, -5″ and -10″ bring
        // the computed azimuth to 359°59′50″; the plain difference of +359°59′40″ has to be
        // brought back to -20″.
        const double end = 10.0 / kRhoKinds;
        const std::vector<TraverseSpot> north = {
            {"A", -300.0, 100.0, 0, true, false},   {"B", 0.0, 0.0, 0, true, false},
            {"P1", 250.0, 40.0, 0, false, false},  {"C", 500.0, 0.0, 0, true, false},
            {"D", 500.0 + 400.0 * std::cos(end), 400.0 * std::sin(end), 0, true, false}};
        CDxModel model;
        TypeTraverse(model, CDxModel::ClosedTraverse, north,
                     {{"A"}, {"B", true, true, -5.0}, {"P1", true, true, -5.0}, {"C", true, false, -10.0}, {"D"}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        // The y of D is 0.019393 m and is typed as 0.0194, which turns the azimuth C-D by about
        // 0.004″; the tolerance of 0.01″ covers that.
        EXPECT_NEAR(model.angularClosure, -20.0, 0.01);   // D typed to 0.1 mm
    }
}

// With "严密平差" the closures are formed, the angles stay as observed and the coordinates are
// those of the rigorous adjustment of the same rows as a network.
TEST(ClosedTraverse, RigorousAdjustmentEqualsTheNetworkAdjustment)
{
    CDxModel rigorous;
    TypeTraverse(rigorous, CDxModel::ClosedTraverse, kConnectingSpots, ConnectingLegs());
    // Set after TypeTraverse, which resets it to 0.
    rigorous.m_nRigorous = 1;
    ASSERT_EQ(rigorous.RunAdjustment(), 1);
    CDxModel network;
    TypeTraverse(network, CDxModel::Network, kConnectingSpots, ConnectingLegs());
    ASSERT_EQ(network.RunAdjustment(), 1);
    EXPECT_NEAR(rigorous.angularClosure, 12.0, 1e-4);
    // Both models get the same typed rows and differ in type and method alone, so positions and
    // heights must agree at the known points as well as at the new ones.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(rigorous.rows[i].x, network.rows[i].x, 1e-6) << i;
        EXPECT_NEAR(rigorous.rows[i].y, network.rows[i].y, 1e-6) << i;
        EXPECT_NEAR(rigorous.rows[i].h, network.rows[i].h, 1e-6) << i;
    }
    EXPECT_NEAR(rigorous.planeSigma0, network.planeSigma0, 1e-9);
    // The observed angle must come through unchanged, with no share of the 12″ closure put on it.
    EXPECT_EQ(rigorous.rows[2].observedAngle, network.rows[2].observedAngle);
}

// Every side typed 1/2000 too long: the traverse is the chosen one scaled about its start, so the
// closure is 1/2000 of the start-to-end vector.
TEST(NonOrientedTraverse, AScaleErrorGivesItsClosureVector)
{
    // Positions are known at S and E and there is no azimuth at either end, so the orientation has
    // to come from the line between them. P1 and P2 have height 0 here; it cancels, since the
    // height differences sum from 20 to 24 m whatever lies between.
    const std::vector<TraverseSpot> spots = {{"S", 100.0, 200.0, 20.0, true, true},
                                     {"P1", 380.0, 330.0, 0, false, false},
                                     {"P2", 600.0, 250.0, 0, false, false},
                                     {"E", 870.0, 420.0, 24.0, true, true}};
    std::vector<TraverseLeg> legs = {{"S", false, true, 0, 0, true, 0.0, "0.3"},
                             {"P1", true, true, 0, 0, true, 6.0, "0.2"},
                             {"P2", true, true, 0, 0, true, 0.0, "0.3"},
                             {"E"}};
    CDxModel model;
    TypeTraverse(model, CDxModel::NonOrientedTraverse, spots, legs);
    // Changes the texts after they were typed, since the sides are parsed from them. Scaling
    // leaves the angles and thus the shape as they are, so the computed end stays on the line from
    // S to E.
    for (CDxModel::CUnit& u : model.rows)
        if (!u.textSide.IsEmpty())
            u.textSide.Format("%.9f", atof_c(u.textSide) * 1.0005);
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    // In numbers, 0.0005 * 770 m = 385 mm in x and 0.0005 * 220 m = 110 mm in y.
    EXPECT_NEAR(model.wx, 0.0005 * (870.0 - 100.0) * 1000.0, 1e-5);
    EXPECT_NEAR(model.wy, 0.0005 * (420.0 - 200.0) * 1000.0, 1e-5);
    // Without a known end azimuth there is no angular closure to spread first, so the closures
    // before and after that step are the same.
    EXPECT_EQ(model.fx, model.wx);
    EXPECT_NEAR(model.rows[3].x, 870.0, 1e-9);
    // Heights: Wh = +6 mm spread over 0.8 km.
    EXPECT_NEAR(model.rows[1].heightDiffCorrection, -6.0 * 0.2 / 0.8, 1e-6);
    EXPECT_NEAR(model.rows[3].h, 24.0, 1e-9);
}

// Section lengths in metres or kilometres give one distribution; trigonometric heights weigh by
// the squares.
TEST(HeightRoutes, LengthsInAnyUnitAndSquaredForTrigonometricHeights)
{
    struct Case {
        int heightType;
        const char* lengths[3];
        double weights[3];
    };
    // The weights are written as ratios: 300, 200 and 500 give 3:2:5 whether typed in metres or
    // kilometres, and 9:4:25 when squared. The first section therefore gets -3 mm in the first two
    // cases and -10 * 9 / 38 = -2.37 mm in the third.
    const Case cases[] = {{0, {"300", "200", "500"}, {3, 2, 5}},
                          {0, {"0.3", "0.2", "0.5"}, {3, 2, 5}},
                          {1, {"300", "200", "500"}, {9, 4, 25}}};
    for (const Case& c : cases) {
        CDxModel model;
        model.m_nHeightType = c.heightType;
        // Rows without angles or sides form a pure height route from B to C, with a closure of 4 +
        // 0 + 6 = 10 mm. TypeTraverse leaves m_nHeightType alone, so it can be set beforehand.
        TypeTraverse(model, CDxModel::NonOrientedTraverse, kConnectingSpots,
                     {{"B", false, false, 0, 0, true, 4.0, c.lengths[0]},
                      {"P1", false, false, 0, 0, true, 0.0, c.lengths[1]},
                      {"P2", false, false, 0, 0, true, 6.0, c.lengths[2]},
                      {"C"}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        const double sum = c.weights[0] + c.weights[1] + c.weights[2];
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(model.rows[i].heightDiffCorrection, -10.0 * c.weights[i] / sum, 1e-6);
        EXPECT_NEAR(model.rows[3].h, 54.0, 1e-9);
    }
}

TEST(OpenTraverse, CarriesFromTheStartPointOn)
{
    CDxModel model;
    TypeTraverse(model, CDxModel::OpenTraverse, kConnectingSpots,
                 {{"A"}, {"B", true, true, 0, 0, true, 0, "1"}, {"P1", true, true, 0, 0, true, 0, "1"}, {"P2"}});
    // A is the point sighted from the start, not the start itself. A height typed there must not
    // enter the route, which begins at B: 50 + 2.3 + 2.8 = 55.1.
    model.rows[0].textH = "999";
    ASSERT_EQ(model.RunAdjustment(), 1);
    // There is no second known point and thus no closure; the unshifted observations must lead
    // back to the chosen coordinates of P2.
    EXPECT_NEAR(model.rows[3].x, 1610.0, 1e-6);
    EXPECT_NEAR(model.rows[3].y, 1400.0, 1e-6);
    EXPECT_NEAR(model.rows[3].h, 55.1, 1e-9);
}

namespace traverse_kinds_test {

// The connecting traverse, exact but for one moved observation.
CDxModel BlunderedTraverse(int row, double angleShift, double sideShift, const std::vector<TraverseSpot>& spots,
                           const std::vector<const char*>& names)
{
    // Builds the legs from the names alone and returns the model not yet adjusted, so the caller
    // runs it. The names must start with a back point and the start point and end with the end
    // point and its forward point.
    std::vector<TraverseLeg> legs;
    for (size_t i = 0; i < names.size(); ++i) {
        TraverseLeg leg{names[i]};
        // Angles stand on rows 1 to n - 2 and sides on rows 1 to n - 3: for eight names, angles at
        // B to C and sides from B-P1 to P4-C.
        leg.angle = i >= 1 && i + 2 <= names.size();
        leg.side = i >= 1 && i + 3 <= names.size();
        // A shift takes effect if the row has that observation, so row must lie within the ranges
        // above.
        if (static_cast<int>(i) == row) {
            leg.angleShift = angleShift;
            leg.sideShift = sideShift;
        }
        legs.push_back(leg);
    }
    CDxModel model;
    TypeTraverse(model, CDxModel::ClosedTraverse, spots, legs);
    return model;
}

} // namespace traverse_kinds_test

TEST(BlunderLocation, SharesPointAtTheBlunder)
{
    // The directions of the sides differ clearly, which is what lets the location tell them apart;
    // P3-P4 runs back by 310 m in x.
    const std::vector<TraverseSpot> zigzag = {
        {"A", 0.0, -300.0, 0, true, false},     {"B", 0.0, 0.0, 0, true, false},
        {"P1", 300.0, 60.0, 0, false, false},   {"P2", 620.0, 10.0, 0, false, false},
        {"P3", 900.0, 320.0, 0, false, false},  {"P4", 590.0, 330.0, 0, false, false},
        {"C", 880.0, 500.0, 0, true, false},    {"D", 1200.0, 700.0, 0, true, false}};
    const std::vector<const char*> names = {"A", "B", "P1", "P2", "P3", "P4", "C", "D"};
    // The shares are percentages, kept apart for angles and sides: each kind adds up to 100 over
    // the rows, whichever kind of blunder was made.
    auto sums = [](const CDxModel& model) {
        double angles = 0.0;
        double sides = 0.0;
        for (const CDxModel::CUnit& u : model.errorSearchRows) {
            angles += u.angle;
            sides += u.side;
        }
        EXPECT_NEAR(angles, 100.0, 1e-9);
        EXPECT_NEAR(sides, 100.0, 1e-9);
    };
    {
        // Row 3 is P2. With 30″ on that one angle and exact observations elsewhere, nearly the
        // whole angle share must fall on it.
        CDxModel model = BlunderedTraverse(3, 30.0, 0.0, zigzag, names);
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_GE(model.errorSearchRows[3].angle, 99.0);
        sums(model);
    }
    // A side blunder along P2-P3 leaves a closure parallel to it; P3-P4 runs the other way and
    // is not parallel, so P2-P3 has the largest share.
    {
        CDxModel model = BlunderedTraverse(3, 0.0, 500.0, zigzag, names);
        ASSERT_EQ(model.RunAdjustment(), 1);
        // Rows 1 to 5 are the rows with sides; row 3 must be strictly ahead of the other four.
        for (int i = 1; i <= 5; ++i) {
            if (i != 3) {
                EXPECT_GT(model.errorSearchRows[3].side, model.errorSearchRows[i].side) << i;
            }
        }
        sums(model);
    }
    // Sides B-P1 and P3-P4 are antiparallel: a blunder on one gives both the same share.
    {
        std::vector<TraverseSpot> antiparallel = zigzag;
        // Moving P4 makes P3-P4 = (-300, -60), the exact reverse of B-P1 = (300, 60). A closure
        // vector lies along both, so direction alone cannot tell rows 1 and 4 apart.
        antiparallel[5] = {"P4", 600.0, 260.0, 0, false, false};
        CDxModel model = BlunderedTraverse(1, 0.0, 500.0, antiparallel, names);
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_NEAR(model.errorSearchRows[1].side, model.errorSearchRows[4].side, 1e-9);
        sums(model);
    }
}

TEST(LevellingRecord, BooksAndTheirRefusals)
{
    // One line of the book as typed; an empty text means that nothing was entered in that column.
    struct Reading {
        const char* name;
        const char* h;
        const char* back;
        const char* intermediate;
        const char* fore;
    };
    // A non-empty message marks a book that must be refused with exactly that text; its sections
    // are then empty. Otherwise the sections list what the reduction must find.
    struct Book {
        const char* what;
        std::vector<Reading> rows;
        const char* message;
        std::vector<std::vector<double>> sections;   // start, end, stations, closure (m)
    };
    // A section ends at a point with known height reached by a foresight. In the second book K is
    // reached at 10.5 against 10.6, a closure of -0.1 m over one station; from K the line reaches
    // 10.8 against 10.75, +0.05 m over two stations. An open end has nothing to compare with: its
    // section reports 0 stations and closure 0.
    const std::vector<Book> books = {
        {"one section",
         {{"A", "10", "1.5", "", ""}, {"T1", "", "1.2", "", "1.0"}, {"T2", "", "1.4", "", "1.1"},
          {"B", "11.0", "", "", "1.0"}},
         "",
         {{0, 3, 3, 10.0 + 1.5 - 1.0 + 1.2 - 1.1 + 1.4 - 1.0 - 11.0}}},
        {"a known point in the middle",
         {{"A", "10", "1.5", "", ""}, {"K", "10.6", "1.3", "", "1.0"}, {"T", "", "1.1", "", "1.2"},
          {"B", "10.75", "", "", "1.0"}},
         "",
         {{0, 1, 1, 10.5 - 10.6}, {1, 3, 2, 10.6 + 1.3 - 1.2 + 1.1 - 1.0 - 10.75}}},
        {"an open end, intermediate sights",
         {{"A", "10", "1.5", "", ""}, {"M", "", "", "0.7", ""}, {"T", "", "1.1", "", "1.2"}, {"E", "", "", "", "0.9"}},
         "",
         {{0, 3, 0, 0.0}}},
        {"first row without height", {{"A", "", "1.5", "", ""}, {"B", "10", "", "", "1"}}, "第一点必须输入高程。", {}},
        {"first row with a foresight",
         {{"A", "10", "1.5", "", "1"}, {"B", "10", "", "", "1"}},
         "第一点必须输入后视读数且不应输入前视和中视。",
         {}},
        {"backsight on the last row", {{"A", "10", "1.5", "", ""}, {"B", "10", "1", "", "1"}}, "最后一点不应观测后视。", {}},
        {"intermediate with a foresight",
         {{"A", "10", "1.5", "", ""}, {"M", "", "", "0.7", "1"}, {"B", "10", "", "", "1"}},
         "第2点(M)输入了中视，不应输入前视或后视。",
         {}},
        {"known point seen by an intermediate",
         {{"A", "10", "1.5", "", ""}, {"K", "10", "", "0.7", ""}, {"B", "10", "", "", "1"}},
         "第2点(K)是已知点且不是起点，必须输入前视。",
         {}},
        {"no sight", {{"A", "10", "1.5", "", ""}, {"T", "", "", "", ""}, {"B", "10", "", "", "1"}},
         "第2点(T)应输入中视或前视。除第一点外必须输入中视或前视。", {}},
        {"foresight without backsight",
         {{"A", "10", "1.5", "", ""}, {"T", "", "", "", "1"}, {"B", "10", "", "", "1"}},
         "第2点(T)应输入后视。除终点外凡输入了前视的都应输入后视。",
         {}},
    };
    for (const Book& book : books) {
        SCOPED_TRACE(book.what);
        CDxModel model;
        model.m_nTraverseType = CDxModel::Levelling;
        for (const Reading& r : book.rows) {
            CDxModel::CUnit unit;
            unit.name = r.name;
            unit.textH = r.h;
            unit.textBacksight = r.back;
            unit.textIntermediate = r.intermediate;
            unit.textForesight = r.fore;
            model.rows.Add(unit);
        }
        Responder().ClearEvents();
        const int result = model.RunAdjustment();
        if (*book.message) {
            EXPECT_EQ(result, 0);
            // Comparing the whole list checks that the refusal is told once and that nothing else
            // is reported with it.
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{book.message});
            continue;
        }
        // Both are ASSERTs because the loop below indexes book.sections by the model's section
        // number.
        ASSERT_EQ(result, 1);
        ASSERT_EQ(model.sections.GetSize(), static_cast<int>(book.sections.size()));
        for (int s = 0; s < model.sections.GetSize(); ++s) {
            const CDxModel::CDmShzhD& section = model.sections[s];
            EXPECT_EQ(section.startRow, book.sections[s][0]);
            EXPECT_EQ(section.endRow, book.sections[s][1]);
            EXPECT_EQ(section.stations, book.sections[s][2]);
            EXPECT_NEAR(section.closure, book.sections[s][3], 1e-9);
            // An open section has 0 stations, so the correction per station is not formed for it.
            // Otherwise it spreads the closure evenly: +0.05 m over two stations gives -0.025 m at
            // each.
            if (section.stations > 0) {
                EXPECT_NEAR(section.corrPerStation, -section.closure / section.stations, 1e-12);
            }
        }
    }
}

namespace traverse_kinds_test {

// The first three texts are given coordinates, the last three observed ones. Points between the
// ends leave the given ones empty.
struct ObservedRow {
    const char* name;
    const char* x;
    const char* y;
    const char* h;
    const char* obsX;
    const char* obsY;
    const char* obsH;
};

// The method selects how the closure is spread: 0 by coordinate increments, 1 by side length, 2 by
// a transformation onto the known end point.
void TypeCoordTraverse(CDxModel& model, int method, const std::vector<ObservedRow>& rows)
{
    model.m_nTraverseType = CDxModel::CoordinateTraverse;
    model.m_nCoordTraverseDistribution = method;
    model.rows.RemoveAll();
    for (const ObservedRow& r : rows) {
        CDxModel::CUnit unit;
        unit.name = r.name;
        unit.textX = r.x;
        unit.textY = r.y;
        unit.textH = r.h;
        unit.textObservedX = r.obsX;
        unit.textObservedY = r.obsY;
        unit.textObservedH = r.obsH;
        model.rows.Add(unit);
    }
}

// S has no observed coordinates, so its given ones have to start the first leg. At E, observed
// minus known is 31 mm in x, 18 mm in y and 12 mm in height, the closures checked below.
const std::vector<ObservedRow> kObservedLegs = {
    {"S", "1000", "2000", "50", "", "", ""},
    {"P1", "", "", "", "1180.012", "2150.007", "51.210"},
    {"P2", "", "", "", "1410.020", "2120.011", "52.404"},
    {"E", "1600", "2300", "53", "1600.031", "2300.018", "53.012"},
};

// Makes AdjustCoordTraverse callable from a test, so that it can run apart from RunAdjustment.
class CoordModel : public CDxModel {
public:
    using CDxModel::AdjustCoordTraverse;
};

} // namespace traverse_kinds_test

TEST(CoordinateTraverse, MethodsEndOnTheKnownPoint)
{
    // Methods 0 and 1 differ in how they treat the points between, but must give the same closures
    // and end on the same known point.
    for (int method : {0, 1}) {
        CDxModel model;
        TypeCoordTraverse(model, method, kObservedLegs);
        // The reduction would need heights of every point: a coordinate traverse is final as it is.
        model.m_nPreliminaryReduction = method;
        Responder().ClearEvents();
        ASSERT_EQ(model.RunAdjustment(), 1) << method;
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_NEAR(model.rows[3].x, 1600.0, 1e-9);
        EXPECT_NEAR(model.rows[3].y, 2300.0, 1e-9);
        EXPECT_NEAR(model.wx, 31.0, 1e-6);
        EXPECT_NEAR(model.wy, 18.0, 1e-6);
        // As with relF, the denominator is cut to a whole number: length in millimetres over the
        // closure of about 35.8 mm.
        EXPECT_EQ(model.relT, static_cast<int>(model.totalLength * 1000.0 / std::hypot(31.0, 18.0)));
        // Heights by squared legs: Wh = 12 mm.
        double squares = 0.0;
        // A leg belongs to the row it starts from, so three legs come from four rows. Heights here
        // weigh by the squared side, with no length text typed.
        for (int i = 0; i < 3; ++i)
            squares += model.rows[i].observedSide * model.rows[i].observedSide;
        EXPECT_NEAR(model.rows[0].heightDiffCorrection,
                    -12.0 * model.rows[0].observedSide * model.rows[0].observedSide / squares, 1e-9);
        EXPECT_NEAR(model.rows[3].h, 53.0, 1e-9);
    }
    // Method 2: the similarity about the start that takes the observed end onto the known one.
    CDxModel model;
    TypeCoordTraverse(model, 2, kObservedLegs);
    ASSERT_EQ(model.RunAdjustment(), 1);
    using Complex = std::complex<double>;
    // With a point as x + iy, one complex factor holds both rotation and scale. The start maps
    // onto itself; at i = 3 the observed end goes exactly onto the known one.
    const Complex start(1000.0, 2000.0);
    const Complex factor = (Complex(1600.0, 2300.0) - start) / (Complex(1600.031, 2300.018) - start);
    for (int i = 1; i < 4; ++i) {
        const Complex observed(atof_c(kObservedLegs[i].obsX), atof_c(kObservedLegs[i].obsY));
        const Complex expected = start + (observed - start) * factor;
        EXPECT_NEAR(model.rows[i].x, expected.real(), 1e-9) << i;
        EXPECT_NEAR(model.rows[i].y, expected.imag(), 1e-9) << i;
    }
    // The texts written carry the table's decimals.
    EXPECT_EQ(model.rows[0].textSide, CString("234.321"));
    EXPECT_EQ(model.rows[0].textHeightDiff, CString("1.210"));
    EXPECT_EQ(model.rows[1].textAngle, FormatAngle(model.rows[1].observedAngle, AngleStyleCompact, 0, 0));
}

TEST(CoordinateTraverse, ClosuresAndRefusals)
{
    // Two rows: the closure and T of the one leg; a perfect closure reads as 1/∞.
    {
        CDxModel model;
        // The closure of 30 and 40 mm gives 50 mm. T uses the observed length: 500.05 m * 1000 /
        // 50 = 10001, where the known length of 500 m would give 10000.
        TypeCoordTraverse(model, 1, {{"S", "0", "0", "", "0", "0", ""}, {"E", "300", "400", "", "300.03", "400.04", ""}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_NEAR(model.ws, 50.0, 1e-6);
        EXPECT_EQ(model.relT, 10001);
    }
    {
        CDxModel model;
        TypeCoordTraverse(model, 1, {{"S", "0", "0", "", "0", "0", ""}, {"E", "300", "400", "", "300", "400", ""}});
        ASSERT_EQ(model.RunAdjustment(), 1);
        // A zero closure cannot be divided by; the largest 32-bit int stands for the infinite
        // denominator.
        EXPECT_EQ(model.relT, 2147483647);
    }
    struct Refusal {
        const char* what;
        int method;
        std::vector<ObservedRow> rows;
        const char* message;
    };
    // The first loop returns to S, so its known start-to-end vector is zero and the factor would
    // be 0, drawing every point onto S. In the second the observed x does not change on either
    // leg, so the 0.05 m closure in x has no increments to be spread over.
    const std::vector<Refusal> refusals = {
        {"closed by transformation", 2,
         {{"S", "0", "0", "", "0", "0", ""}, {"P", "", "", "", "300", "0", ""}, {"S", "", "", "", "0.02", "0.01", ""}},
         "闭合的坐标导线不能按坐标转换法分配闭合差，请改用按坐标增量或按边长分配。"},
        {"due east by increments", 0,
         {{"S", "0", "0", "", "0", "0", ""}, {"P", "", "", "", "0", "300", ""}, {"E", "0.05", "600", "", "0", "600.02", ""}},
         "坐标增量之和为0，无法按坐标增量分配闭合差，请改用按边长分配。"},
    };
    // The input check already refuses a second point of the name elsewhere; typed after it, the
    // traverse refuses it too.
    {
        CoordModel model;
        TypeCoordTraverse(model, 1,
                          {{"S", "0", "0", "", "0", "0", ""}, {"P", "", "", "", "300", "0", ""}, {"S", "", "", "", "0.02", "0.01", ""}});
        // The check has to pass while the last S is still blank; the differing coordinates are
        // typed afterwards, and the direct call below then meets them without a new input check.
        ASSERT_EQ(model.CheckInput(), 1);
        model.rows[2].textX = "0.01";
        model.rows[2].textY = "0";
        Responder().ClearEvents();
        EXPECT_EQ(model.AdjustCoordTraverse(), 0);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"坐标导线的起终点同名但输入的坐标数据不一样。"});
    }
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        CDxModel model;
        TypeCoordTraverse(model, r.method, r.rows);
        Responder().ClearEvents();
        EXPECT_EQ(model.RunAdjustment(), 0);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{r.message});
        // A refused run must not leave the model marked as computed.
        EXPECT_EQ(model.isComputed, 0);
    }
}

namespace traverse_kinds_test {

// The reduction on its own, over rows whose coordinates and heights the test sets.
class ReducingModel : public CDxModel {
public:
    using CDxModel::ReduceObservations;
};

} // namespace traverse_kinds_test

TEST(PreliminaryReduction, MatchesTheGeodesyCalls)
{
    // A leg 150 km east of the central meridian, heights near 400 m, surface at 100 m.
    const double xs[3] = {3500000.0, 3500600.0, 3501100.0};
    const double ys[3] = {150000.0, 150300.0, 150100.0};
    const double hs[3] = {400.0, 420.0, 380.0};
    // The two corrections are switched on one at a time and then together, so a mix-up between the
    // switches would show.
    struct Case {
        int projection;
        int surface;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.projection * 10 + c.surface);
        ReducingModel model;
        model.m_nPreliminaryReduction = 1;
        model.m_nProjectionCorrections = c.projection;
        model.m_nReduceSidesToHeight = c.surface;
        model.m_dReferenceHeight = 100.0;
        model.SetUpGeodesy();
        model.rows.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            CDxModel::CUnit& u = model.rows[i];
            u.x = xs[i];
            u.y = ys[i];
            u.h = hs[i];
            // Marks the row as having a height. The last part of this test leaves it unset for B,
            // and B is then refused as a point without height.
            u.heightIndex = i;
        }
        // Row 0 carries an angle, which has no back point; its side is reduced all the same.
        model.rows[0].textAngle = "10";
        model.rows[0].textSide = "670.8204";
        model.rows[1].textAngle = "120.3015";
        model.rows[1].observedAngle = ParseAngleText("120.3015");
        model.rows[1].textSide = "538.5165";
        model.rows[1].textHeightDiff = "-40.0";
        // Deliberately different from the typed -40.0, to show that the reduction starts again
        // from the text and not from a value left by an earlier pass.
        model.rows[1].heightDiff = -39.0;
        ASSERT_EQ(model.ReduceObservations(), 1);

        // A second geodesy object with the same settings repeats the reductions step by step. The
        // same calls on the same inputs give the same bits, hence the exact comparison of the
        // sides.
        CGeodesy geodesy;
        geodesy.SetEllipsoid(model.m_nCoordinateSystem, model.m_nYIncludes500, model.m_dCustomAxis,
                             model.m_dCustomFlattening, 0.0, 0.0, 0);
        geodesy.SetReferenceHeight(100.0);
        double total = 0.0;
        // Three rows have two sides; the last row has no next point.
        for (int i = 0; i < 2; ++i) {
            double d = atof_c(model.rows[i].textSide);
            // ReduceDistance takes the projection switch itself, so with the surface on, one call
            // covers both corrections. ReduceToGaussPlane serves the case with the projection
            // alone.
            if (c.surface)
                geodesy.ReduceDistance(xs[i], ys[i], hs[i], xs[i + 1], ys[i + 1], hs[i + 1], &d, c.projection);
            else
                geodesy.ReduceToGaussPlane(xs[i], ys[i], xs[i + 1], ys[i + 1], &d);
            EXPECT_EQ(model.rows[i].side, d) << i;
            EXPECT_EQ(model.rows[i].observedSide, d) << i;
            total += d;
        }
        EXPECT_NEAR(model.totalLength, total, 1e-9);
        double toBack = 0.0;
        double toNext = 0.0;
        // Both corrections are taken at the middle point, one for each direction. The angle is the
        // forward direction minus the back direction, so its correction is toNext - toBack.
        geodesy.ArcToChordCorrection(xs[1], ys[1], xs[0], ys[0], &toBack);
        geodesy.ArcToChordCorrection(xs[1], ys[1], xs[2], ys[2], &toNext);
        const double angle = ParseAngleText("120.3015") + (c.projection ? toNext - toBack : 0.0);
        EXPECT_NEAR(model.rows[1].angle, angle, 1e-15);
        // Row 0 has an angle text but no back point, so its angle stays 0.
        EXPECT_EQ(model.rows[0].angle, 0.0);
        EXPECT_EQ(model.rows[1].heightDiff, -40.0);
    }
    // A side to a point without height cannot be brought to the surface.
    ReducingModel model;
    model.m_nPreliminaryReduction = 1;
    model.m_nReduceSidesToHeight = 1;
    model.SetUpGeodesy();
    model.rows.SetSize(2);
    model.rows[0].name = "A";
    model.rows[0].heightIndex = 0;
    model.rows[0].textSide = "100";
    model.rows[1].name = "B";
    Responder().ClearEvents();
    EXPECT_EQ(model.ReduceObservations(), 0);
    // The literal is split after \xAD because B is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"B 点无高程，A\xA3\xAD" "B边无法进行高程归化改正！"});
}

// With "概算" the second pass adjusts the reduced typed observations, not the first pass's
// corrected ones.
TEST(PreliminaryReduction, TheSecondPassStartsFromTheReducedTypedValues)
{
    // The shape is moved to coordinates at which the projection corrections are noticeable. The
    // typed angles and sides come from differences and stay practically the same. Without known
    // heights there is no height route, so the height differences are dropped too.
    std::vector<TraverseSpot> far = kConnectingSpots;
    for (TraverseSpot& s : far) {
        s.x += 3500000.0;
        s.y += 150000.0;
        s.knownHeight = false;
    }
    std::vector<TraverseLeg> legs = ConnectingLegs();
    for (TraverseLeg& leg : legs)
        leg.heightDiff = false;
    CDxModel model;
    TypeTraverse(model, CDxModel::ClosedTraverse, far, legs);
    model.m_nPreliminaryReduction = 1;
    model.m_nProjectionCorrections = 1;
    // Bringing sides to a surface needs heights, which these points do not have, so the projection
    // corrections are tested alone.
    model.m_nReduceSidesToHeight = 0;
    model.SetUpGeodesy();
    Responder().ClearEvents();
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    double total = 0.0;
    // Rows 1 to 4 have angles, each with a row before and after it.
    for (int i = 1; i <= 4; ++i) {
        const CDxModel::CUnit& u = model.rows[i];
        const CDxModel::CUnit& back = model.rows[i - 1];
        const CDxModel::CUnit& next = model.rows[i + 1];
        double toBack = 0.0;
        double toNext = 0.0;
        model.geodesy.ArcToChordCorrection(u.x, u.y, back.x, back.y, &toBack);
        model.geodesy.ArcToChordCorrection(u.x, u.y, next.x, next.y, &toNext);
        double typed = ParseAngleText(u.textAngle);
        // The text still holds the typed angle. Had the second pass begun with the corrected
        // angles, this would differ by the first pass's -3″, about 1.5e-5 radians, far beyond the
        // tolerance. The corrections are worked here from the final coordinates, so equality is
        // not asked for.
        EXPECT_NEAR(u.observedAngle, typed + toNext - toBack, 1e-10) << i;
        // angleCorrection is in seconds and the angles are in radians.
        EXPECT_NEAR(u.angle, u.observedAngle + u.angleCorrection / kRhoKinds, 1e-12) << i;
        // Row 4 is the end point C, which has an angle but no side.
        if (i <= 3) {
            double d = atof_c(u.textSide);
            model.geodesy.ReduceToGaussPlane(u.x, u.y, next.x, next.y, &d);
            EXPECT_NEAR(u.observedSide, d, 1e-6) << i;
            total += d;
        }
    }
    // The length used for spreading the closure must be the sum of the reduced sides, not of the
    // typed ones.
    EXPECT_NEAR(model.totalLength, total, 1e-6);
}
