// The design section text: split into its parts and joined again, each side walked from the crown
// against an independent construction of its straights and arcs, and the rows a polyline from CAD
// gives. Every text the section dialog can close is one the outline builder takes.

#include "tunnel/design_section_text.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using std::numbers::pi;

// The samples of the section dialog and the stage texts of a new project's sample section.
const char* const kClosedTexts[] = {
    "0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99;;;-5.48;0;;",
    "0;5.2|;;3.1;180|;;3.1;180",
    "0;9.97|;;6.65;120;5.7591;0;;|;;6.65;120;-5.7591;0;;",
    "0;9.97|;;6.65;120;1.6517;-1.1967;2.5;;4.1074;-0.4263;20;|;;6.65;120;-1.6517;-1.1967;2.5;;-4.1074;-0.4263;20;",
    "0;10.45|;;10.6;45;;;7.6;60;9.4624;0;;|;;10.6;45;;;7.6;60;-9.4624;0;;",
    "0;10.45|;;10.6;45;;;7.6;60;1.4081;-1.6413;2.5;;8.0543;-1.6935;20;|;;10.6;45;;;7.6;60;-1.4081;-1.6413;2.5;;-8.0543;-1.6935;20;",
    "0;8.97|;;6.22;60 00 00;;;8.54;45 17 24.3;0.366;-0.02;;;1.516;-1.331;2.748;;4.347;-0.687;14.1;"
    "|;;6.22;60 00 00;;;8.54;45 17 24.3;-0.366;-0.02;;;-1.516;-1.331;2.748;;-4.347;-0.687;14.1;",
    "0;8.72|;;5.97;60 00 00;;;8.29;45 52 02.4;0.219;-0.012;;;1.43;-1.229;2.649;;4.316;-0.682;14;"
    "|;;5.97;60 00 00;;;8.29;45 52 02.4;-0.219;-0.012;;;-1.43;-1.229;2.649;;-4.316;-0.682;14;",
    "0;8.15|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27"
    "|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27",
};

// Degrees, minutes and seconds apart ("45 17 24.3"), or whole degrees as the samples give them.
double Radians(const std::string& text)
{
    std::istringstream parts(text);
    double degrees = 0.0, minutes = 0.0, seconds = 0.0;
    parts >> degrees >> minutes >> seconds;
    return (degrees + minutes / 60.0 + seconds / 3600.0) * pi / 180.0;
}

// A pose built without the walk's azimuths: a point and a unit direction vector (x right, y up).
struct Pose {
    double x;
    double y;
    double ux;
    double uy;
};

// The side walked by plane vectors: each arc from its centre, found beside the chord or beside the
// incoming direction, and turned about it by its central angle.
Pose Construct(const CArray<CSdSegmentText>& rows, bool left)
{
    Pose p{0.0, 0.0, left ? -1.0 : 1.0, 0.0};
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CSdSegmentText& row = rows[i];
        const double r = row.r.IsEmpty() ? 0.0 : std::stod(row.r.str());
        // Convex outwards turns anticlockwise on the left, clockwise on the right.
        const bool anticlockwise = left == (r > 0.0);
        const double s = anticlockwise ? 1.0 : -1.0;
        if (!row.d.IsEmpty()) {
            const double ex = p.x + std::stod(row.d.str()), ey = p.y + std::stod(row.h.str());
            const double length = std::hypot(ex - p.x, ey - p.y);
            double ux = (ex - p.x) / length, uy = (ey - p.y) / length;
            if (!row.r.IsEmpty()) {
                const double back = std::sqrt(r * r - length * length / 4.0);
                const double cx = (p.x + ex) / 2.0 - s * uy * back, cy = (p.y + ey) / 2.0 + s * ux * back;
                // The tangent at the end, square to the radius there.
                const double rx = ex - cx, ry = ey - cy, rl = std::hypot(rx, ry);
                ux = -s * ry / rl;
                uy = s * rx / rl;
            }
            p = {ex, ey, ux, uy};
            continue;
        }
        const double alpha = Radians(row.a.str());
        const double cx = p.x - s * p.uy * std::fabs(r), cy = p.y + s * p.ux * std::fabs(r);
        const double turn = s * alpha, c = std::cos(turn), sn = std::sin(turn);
        const double vx = p.x - cx, vy = p.y - cy;
        p = {cx + c * vx - sn * vy, cy + sn * vx + c * vy, c * p.ux - sn * p.uy, sn * p.ux + c * p.uy};
    }
    return p;
}

TEST(DesignSectionText, TextsSplitAndJoinAsTheyStand)
{
    const CSdSectionText parts = SplitDesignSectionText("0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99");
    EXPECT_EQ(parts.crownOffset, "0");
    EXPECT_EQ(parts.crownHeight, "5.48");
    ASSERT_EQ(parts.side[0].GetSize(), 3);
    EXPECT_EQ(parts.side[0][1].h, "-1.99");
    EXPECT_TRUE(parts.side[0][2].a.IsEmpty());
    // Six fields: the second row keeps its last two empty.
    ASSERT_EQ(parts.side[1].GetSize(), 2);
    EXPECT_EQ(parts.side[1][1].d, "-0");
    EXPECT_TRUE(parts.side[1][1].r.IsEmpty());

    const CSdSectionText bare = SplitDesignSectionText("5.2");
    EXPECT_EQ(bare.crownOffset, "5.2");
    EXPECT_TRUE(bare.crownHeight.IsEmpty());
    EXPECT_TRUE(bare.side[0].IsEmpty() && bare.side[1].IsEmpty());
    EXPECT_EQ(SplitDesignSectionText("").crownOffset, "0");

    for (const char* text : kClosedTexts)
        EXPECT_EQ(JoinDesignSectionText(SplitDesignSectionText(text)), text);
}

TEST(DesignSectionText, WalkReachesTheSamplesPoints)
{
    CArray<CSdWalkStep> steps;
    const CSdSectionText wall = SplitDesignSectionText(kClosedTexts[0]);
    ASSERT_EQ(WalkDesignSide(wall.side[0], true, steps), "");
    ASSERT_EQ(steps.GetSize(), 3);
    const double expected[][3] = {{-5.48, -5.48, pi}, {-5.48, -7.47, pi}, {0.0, -7.47, pi / 2.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(steps[i].x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(steps[i].y, expected[i][1], 1e-9) << i;
        EXPECT_NEAR(std::remainder(steps[i].theta - expected[i][2], 2 * pi), 0.0, 1e-9) << i;
    }
    const CSdSectionText circle = SplitDesignSectionText(kClosedTexts[1]);
    for (int side = 0; side < 2; ++side) {
        ASSERT_EQ(WalkDesignSide(circle.side[side], side == 0, steps), "");
        EXPECT_NEAR(steps[0].x, 0.0, 1e-9);
        EXPECT_NEAR(steps[0].y, -6.2, 1e-9);
    }
}

// Every sample closes, and each side ends where the independent construction ends it; the outline
// builder takes each of them.
TEST(DesignSectionText, SamplesCloseWhereTheirArcsEnd)
{
    for (const char* text : kClosedTexts) {
        SCOPED_TRACE(text);
        const CSdSectionText parts = SplitDesignSectionText(text);
        double ends[2][2];
        for (int side = 0; side < 2; ++side) {
            CArray<CSdWalkStep> steps;
            ASSERT_EQ(WalkDesignSide(parts.side[side], side == 0, steps), "");
            const CSdWalkStep& end = steps[steps.GetSize() - 1];
            const Pose built = Construct(parts.side[side], side == 0);
            EXPECT_NEAR(end.x, built.x, 1e-7);
            EXPECT_NEAR(end.y, built.y, 1e-7);
            EXPECT_NEAR(std::sin(end.theta), built.ux, 1e-7);
            EXPECT_NEAR(std::cos(end.theta), built.uy, 1e-7);
            ends[side][0] = end.x;
            ends[side][1] = end.y;
        }
        EXPECT_LT(std::hypot(ends[0][0] - ends[1][0], ends[0][1] - ends[1][1]), 0.004);
        CSuiDao::CSdShjDmK entry;
        entry.m_strName = "A";
        entry.m_strStage[0] = text;
        EXPECT_EQ(entry.BuildOutlines(), "");
    }
}

TEST(DesignSectionText, RowFaultsNameTheSideAndRow)
{
    const struct {
        const char* side;
        bool left;
        const char* fault;
    } cases[] = {
        {";;3.1;180;;;;;-1;-2", true, "左侧断面数据中，第2行没有输入数据。"},
        {"-1;;;", true, "左侧断面数据中，第1行平距d与高差h应同时输入，或同时不输。"},
        {"-1;-2;;90", true, "左侧断面数据中，第1行输入了d、h，此时不应输入圆心角a，如为圆，可以输入半径R。"},
        {"1;-2;;90", false, "右侧断面数据中，第1行输入了d、h，此时不应输入圆心角a，\r\n如为圆，可以输入半径R。"},
        {";;5;", true, "左侧断面数据中，第1行输入了半径，需另外输入d、h或输入圆心角a。"},
        {";;;90", false, "右侧断面数据中，第1行输入了圆心角a，需另外输入半径R。"},
        {"-12;0;5;", true, "左侧断面数据中，第1行半径R太小，不能小于弦长的一半。"},
        {"1;0;0;", false, "右侧断面数据中，第1行半径R太小，不能小于弦长的一半。"},
        {"5;", false, "右侧断面数据中，第1行平距d与高差h应同时输入，或同时不输。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const CSdSectionText parts = SplitDesignSectionText(CString("0;5|") + (c.left ? "" : "|") + c.side);
        CArray<CSdWalkStep> steps;
        EXPECT_EQ(WalkDesignSide(parts.side[c.left ? 0 : 1], c.left, steps), c.fault);
    }
}

TEST(DesignSectionText, ArcAngleOfAChord)
{
    CString angle;
    ASSERT_TRUE(ArcAngleForChord(3.1 * std::sqrt(2.0), 3.1, angle));
    EXPECT_EQ(angle, " 90 00 00.00");
    EXPECT_TRUE(ArcAngleForChord(6.2, -3.1, angle));
    EXPECT_EQ(angle, "180 00 00.00");
    EXPECT_FALSE(ArcAngleForChord(6.3, 3.1, angle));
    EXPECT_FALSE(ArcAngleForChord(1.0, 0.0, angle));
}

// A side drawn in CAD from the crown, or from its far end, gives the rows that walk back to its
// vertices; the other side is its mirror.
TEST(DesignSectionText, PolylineRowsWalkBackToTheVertices)
{
    CArray<CCadPt> left;
    AddCadPt(left, 100.0, 50.0, CCadPt::kUnsetZ, std::tan(pi / 8.0), "");
    AddCadPt(left, 94.52, 44.52, CCadPt::kUnsetZ, 0.0, "");
    AddCadPt(left, 94.52, 42.53, CCadPt::kUnsetZ, 0.0, "");
    CArray<CCadPt> reversed;
    AddCadPt(reversed, 94.52, 42.53, CCadPt::kUnsetZ, 0.0, "");
    AddCadPt(reversed, 94.52, 44.52, CCadPt::kUnsetZ, -std::tan(pi / 8.0), "");
    AddCadPt(reversed, 100.0, 50.0, CCadPt::kUnsetZ, 0.0, "");
    for (const CArray<CCadPt>* polyline : {&left, &reversed}) {
        EXPECT_TRUE(PolylineRunsLeft(*polyline));
        const CArray<CSdSegmentText> rows = SegmentsOfPolyline(*polyline, true);
        ASSERT_EQ(rows.GetSize(), 2);
        EXPECT_EQ(rows[0].d, "-5.48");
        EXPECT_EQ(rows[0].h, "-5.48");
        EXPECT_EQ(rows[0].r, "5.48");
        EXPECT_TRUE(rows[1].r.IsEmpty());
        CArray<CSdWalkStep> steps;
        ASSERT_EQ(WalkDesignSide(rows, true, steps), "");
        EXPECT_NEAR(steps[0].x, -5.48, 1e-9);
        EXPECT_NEAR(steps[0].y, -5.48, 1e-9);
        EXPECT_NEAR(steps[1].y, -7.47, 1e-9);
        const CArray<CSdSegmentText> right = MirrorSegments(rows);
        ASSERT_EQ(WalkDesignSide(right, false, steps), "");
        EXPECT_NEAR(steps[1].x, 5.48, 1e-9);
        EXPECT_NEAR(steps[1].y, -7.47, 1e-9);
    }
}

// A mirrored zero is shown without a minus sign, as every number that rounds to zero is.
TEST(DesignSectionText, MirroringNegatesTheDistanceAsText)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"0", "0"},         {"0.000", "0.000"}, {"-0", "0"}, {"-5.48", "5.48"},
                 {"5.48", "-5.48"}, {"+5.48", "-5.48"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(NegateNumberText(c.in), c.out) << c.in;
}

} // namespace
