// One side's construction line generated on a capped section made by hand, and the line text
// written in every offset and height type read back by the ground-line parser. Crossings are
// computed here from the two lines' equations, not by the code under test.

#include "capped_section_fixture.h"

#include "crosssection/construction_side_line.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <functional>

// Named, not anonymous: the test sources are compiled in batches that share one scope.
namespace construction_side_line_test {

// Where y = a0 + a1 x meets y = b0 + b1 x.
std::pair<double, double> Meet(double a0, double a1, double b0, double b1)
{
    // Setting both equations equal gives x = (b0 - a0) / (a1 - b1), so the two lines must not be
    // parallel: equal slopes would divide by zero. For y = 99.0 - 0.03x and the fill slope y =
    // 104.85 - x/1.5, x = 5.85 / 0.63667, about 9.189.
    const double x = (b0 - a0) / (a1 - b1);
    // The height comes from the first line; at the crossing the second would give the same value,
    // about 98.724 in the example above.
    return {x, a0 + a1 * x};
}

// The right side's fill slope of the section below: 1:1.5 down from the template's end
// (7.5, 99.85), as a line y = b0 + b1 x.
constexpr double kSlopeRise = -1.0 / 1.5;
// Carries the slope back to offset 0: 99.85 + 7.5 / 1.5 = 104.85. Moving the template's end or the
// 1:1.5 slope in SetUp means changing these two constants as well.
constexpr double kSlopeAt0 = 99.85 + 7.5 / 1.5;

// The accessors are public because the case lambdas reach the fixture through a
// ConstructionSideLine reference. They are written inside a class derived from it, and C++ does
// not let such code use protected members through a reference to the base.
class ConstructionSideLine : public CappedSectionTest {
protected:
    // Also called by hand before each case of the table test, so it has to put back whatever a
    // case may have changed: plate widths, lines and the carriageway index.
    void SetUp() override
    {
        // The base fixture goes first; the statements below then adjust the section that
        // PlainSection gives.
        CappedSectionTest::SetUp();
        CHdm::CDDmSj& s = PlainSection(0, 1000.0, 96.0, 100.0);
        // Right plates: a carriageway, a belt of no width, a sidewalk.
        s.m_Zh.rightWidth = 7.5;
        // The plate widths add up to rightWidth, 3.5 + 0.0 + 4.0 = 7.5. The levels follow the -2 %
        // crossfall from 100.0: 100.0 - 0.02 * 3.5 = 99.93, then 99.93 - 0.02 * 4.0 = 99.85.
        s.m_Zh.rightPlates.SetSize(3);
        const double widths[] = {3.5, 0.0, 4.0};
        const double levels[] = {99.93, 99.93, 99.85};
        double offset = 0.0;
        for (int j = 0; j < 3; ++j) {
            CZh::CBk& plate = s.m_Zh.rightPlates[j];
            plate.width = widths[j];
            plate.crossfall = -0.02;
            plate.level = levels[j];
            // Adds first and stores the sum, so each plate holds the offset of its outer edge:
            // 3.5, 3.5, 7.5. The belt without width ends where it begins.
            plate.offset = offset += widths[j];
        }
        // Has the same vertices as the plate edges, so the design line and the plates agree at 3.5
        // and 7.5.
        SetLine(s.Surface(0), {{0.0, 100.0}, {3.5, 99.93}, {7.5, 99.85}});
        // The slope drops 99.85 - 96.0 = 3.85 and so runs 3.85 * 1.5 = 5.775 outward, ending at
        // offset 13.275. This is the segment that OnSlope describes as an endless line.
        SetLine(s.SideLine(0), {{7.5 + 3.85 * 1.5, 96.0}});
        SetLine(s.Outer(0), {{14.0, 96.0}, {14.5, 95.5}, {15.0, 95.5}, {15.5, 96.0}, {20.0, 96.0}});
        // Starts at 99.4, so a construction line with its centre at 99.0 begins below it. Method 3
        // returns exactly these two points.
        SetLine(s.Riro(0), {{0.0, 99.4}, {7.6, 99.25}});
        SetLine(s.Clear(0), {{0.0, 95.8}, {30.0, 95.9}});
        CPmZdView::CBzhHdm& standard = Line().m_BzhHdm;
        standard.m_arrRight.SetSize(3);
        const char* kinds[] = {"车道", "绿化带", "人行道"};
        for (int j = 0; j < 3; ++j)
            standard.m_arrRight[j].m_strKind = kinds[j];
        // An index into the right plates; -1 stands for a side without a carriageway, which
        // crossfall modes 1 and 2 refuse.
        standard.m_nRightCarriageway = 0;
    }

public:
    // What the cases change before they run.
    CHdm::CDDmSj& S() { return m_model.m_arDDmSj[0]; }
    CPmZdView::CBzhHdm& Standard() { return Line().m_BzhHdm; }
    // The kerb belongs to the sidewalk, plate 2, and shows up as a vertical step at that plate's
    // inner edge, offset 3.5.
    void SetKerb(double height) { Standard().m_arrRight[2].m_dKerbHeight = height; }
    static void Set(CArray<CDataUnit>& line, const SectionPoints& points) { SetLine(line, points); }
};

// An empty message means the line was built and expected is compared; otherwise expected is not
// looked at. The centre elevation is both input and output, hence the separate centreAfter, which
// is checked either way.
struct Case {
    const char* name;
    std::function<void(ConstructionSideLine&)> prepare;
    CSideLineChoice choice;
    double centre;
    const char* entered;
    const char* message;
    SectionPoints expected;
    double centreAfter;
};

// Mode 0 follows each plate, 1 and 2 the carriageway's crossfall, and 3 the given percentage. The
// default of -3 is passed in modes 0 to 2 too, but their expected lines run at the plates' own
// slopes, so it must have no effect there.
CSideLineChoice Crossfall(int mode, double percent = -3.0)
{
    CSideLineChoice c;
    c.method = 0;
    c.crossfallMode = mode;
    c.crossfallPercent = percent;
    return c;
}

// Only method 1 depends on the edge elevation. Types 0 and 0 make the entered text of method 2
// count both numbers from the centre: with a centre of 99.0, "5;-0.5|20;-1" gives (5, 98.5) and
// (20, 98.0), not a second point added to the first.
CSideLineChoice Method(int method, double edge = 0.0)
{
    CSideLineChoice c;
    c.method = method;
    c.edgeElevation = edge;
    c.offsetType = 0;
    c.heightType = 0;
    return c;
}

std::pair<double, double> OnSlope(double a0, double a1)
{
    return Meet(a0, a1, kSlopeAt0, kSlopeRise);
}

SectionPoints Points(std::initializer_list<std::pair<double, double>> points)
{
    return SectionPoints(points);
}

TEST_F(ConstructionSideLine, EachMethodBuildsOrRefusesTheSide)
{
    // The loop calls prepare for each case, and calling an empty std::function throws, so a case
    // with nothing to change still needs a body.
    const auto nothing = [](ConstructionSideLine&) {};
    const auto noCarriageway = [](ConstructionSideLine& t) { t.Standard().m_nRightCarriageway = -1; };
    // From the sidewalk's kerb top (3.5, 99.83) the plate falls to (7.5, 99.55) and runs on.
    const auto kerbed = OnSlope(99.83 + 0.07 * 3.5, -0.07);
    // Without the kerb the sidewalk simply continues the carriageway: 99.63 + 0.07 = 99.70 at
    // offset 0. With it only the inner edge rises and the outer one stays at 99.55, so the fall
    // steepens from 0.08 / 4 to 0.28 / 4, which is the -0.07 above.
    const auto unkerbed = OnSlope(99.63 + 0.02 * 3.5, -0.02);
    // Ordered by method: crossfall, edge stake, entered text, trough line, clearing line. The last
    // two copy a line of the section and take its first height as the new centre, so 100.0 becomes
    // 99.4 or 95.8. An empty clearing line is no refusal: it gives no points and leaves the centre
    // as it was.
    const Case cases[] = {
        {"given -3 % from below the riro surface meets the fill slope", nothing, Crossfall(3), 99.0, "", "",
         Points({{0.0, 99.0}, OnSlope(99.0, -0.03)}), 99.0},
        {"each plate, a kerb of 0.2 steps up at the sidewalk, the empty belt adds nothing",
         [](ConstructionSideLine& t) { t.SetKerb(0.2); }, Crossfall(0), 99.7, "", "",
         Points({{0.0, 99.7}, {3.5, 99.63}, {3.5, 99.83}, kerbed}), 99.7},
        {"a kerb of 0.0001 is no step", [](ConstructionSideLine& t) { t.SetKerb(0.0001); }, Crossfall(0), 99.7, "",
         "", Points({{0.0, 99.7}, {3.5, 99.63}, unkerbed}), 99.7},
        {"the carriageway's crossfall beyond it", nothing, Crossfall(1), 99.7, "", "",
         Points({{0.0, 99.7}, OnSlope(99.7, -0.02)}), 99.7},
        {"the carriageway's crossfall throughout", nothing, Crossfall(2), 99.7, "", "",
         Points({{0.0, 99.7}, OnSlope(99.7, -0.02)}), 99.7},
        {"beyond the carriageway without one", noCarriageway, Crossfall(1), 99.7, "",
         "您选择的横坡方式是“车道外按车道”横坡，但道板块设置中右侧无车道。", {}, 99.7},
        {"all at the carriageway's crossfall without one", noCarriageway, Crossfall(2), 99.7, "",
         "您选择的横坡方式是“全按车道横坡”横坡，但道板块设置中右侧无车道。", {}, 99.7},
        {"each plate when every plate is narrow",
         [](ConstructionSideLine& t) {
             for (CZh::CBk& plate : t.S().m_Zh.rightPlates)
                 plate.width = 0.0;
         },
         Crossfall(0), 99.7, "", "本断面不适合使用本施工线生成方式，请尝试使用其它方式。", {}, 99.7},
        {"a crossfall rising above the design line", nothing, Crossfall(3, 5.0), 101.0, "",
         "右侧施工线无法生成，请检查所输中桩施工高程及横坡值。", {}, 101.0},
        {"an edge stake above the design line", nothing, Method(1, 101.0), 99.0, "",
         "右侧施工线无法生成，请检查所输高程或尝试使用其它方式。", {}, 99.0},
        {"an edge stake at the second vertex", nothing, Method(1, 96.0), 99.0, "", "",
         Points({{0.0, 99.0}, {7.5 + 3.85 * 1.5, 96.0}}), 99.0},
        {"an edge stake on a flat first segment",
         [](ConstructionSideLine& t) { t.Set(t.S().SideLine(0), {{8.5, 99.85}, {14.275, 96.0}}); }, Method(1, 99.85),
         99.0, "", "本断面不适合使用本施工线生成方式，请尝试使用其它方式。", {}, 99.0},
        {"an entered line stopping short is prolonged", nothing, Method(2), 99.0, "5;-0.5|20;-1", "",
         Points({{0.0, 99.0}, {5.0, 98.5}, OnSlope(98.5 + 5.0 / 30.0, -1.0 / 30.0)}), 99.0},
        {"an entered line crossing is cut at the crossing", nothing, Method(2), 100.0, "12;-1|14;-5", "",
         Points({{0.0, 100.0}, OnSlope(100.0, -1.0 / 12.0)}), 100.0},
        {"a single entered point makes one long segment", nothing, Method(2), 100.0, "20;-2", "",
         Points({{0.0, 100.0}, OnSlope(100.0, -0.1)}), 100.0},
        {"no entered line", nothing, Method(2), 100.0, "", "右侧施工线尚未输入。", {}, 100.0},
        {"an entered line that does not parse", nothing, Method(2), 100.0, "5", "右侧施工线输入格式有误，请参考帮助。", {},
         100.0},
        {"an entered line rising away", nothing, Method(2), 100.0, "5;10", "已输入的右侧施工线无法与设计线相交。", {},
         100.0},
        {"the trough line", nothing, Method(3), 100.0, "", "", Points({{0.0, 99.4}, {7.6, 99.25}}), 99.4},
        {"the clearing line", nothing, Method(4), 100.0, "", "", Points({{0.0, 95.8}, {30.0, 95.9}}), 95.8},
        {"an empty clearing line", [](ConstructionSideLine& t) { t.S().Clear(0).RemoveAll(); }, Method(4), 100.0, "",
         "", {}, 100.0},
    };
    for (const Case& c : cases) {
        // GoogleTest calls SetUp once for the whole test, not per case, so it is repeated here to
        // undo the previous case's changes.
        SetUp();
        // The SetUp of this class does not write the kerb, so it is cleared here, before prepare,
        // which may then set its own.
        SetKerb(0.0);
        c.prepare(*this);
        // The generator writes to this argument and the case is const, so it works on a copy.
        double centre = c.centre;
        CArray<CDataUnit> points;
        const CString message = GenerateConstructionSide(m_model, 0, 0, c.choice, centre, points, c.entered);
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_DOUBLE_EQ(centre, c.centreAfter) << c.name;
        if (!message.IsEmpty())
            continue;
        // Reduced to x and y, the only fields the expected points have.
        SectionPoints actual;
        for (const CDataUnit& p : points)
            actual.emplace_back(p.x, p.y);
        ExpectPoints(actual, c.expected, c.name);
    }
}

// The left side is index 1. Its line rises from 100.0 at 1 %, while the surface falls and the side
// line only drops from 99.85 to 94.0, so neither can meet it. The common start at the centre does
// not count as a crossing.
TEST_F(ConstructionSideLine, AWalledFillSideLeavesItsOuterDitchOut)
{
    // Only the outer ditch's far slope rises high enough to meet the line; behind a wall it is
    // not part of the design line.
    CHdm::CDDmSj& s = S();
    SetLine(s.Surface(1), {{0.0, 100.0}, {7.5, 99.85}});
    SetLine(s.SideLine(1), {{8.0, 99.85}, {8.0, 94.0}});
    SetLine(s.Outer(1), {{8.0, 94.0}, {30.0, 106.0}});
    double centre = 100.0;
    CArray<CDataUnit> points;
    s.m_nWallKindL = 3;
    EXPECT_EQ(GenerateConstructionSide(m_model, 0, 1, Crossfall(3, 1.0), centre, points, ""),
              "左侧施工线无法生成，请检查所输中桩施工高程及横坡值。");
    // With no wall the same call succeeds, so the refusal above comes from the wall kind alone.
    s.m_nWallKindL = 0;
    ASSERT_EQ(GenerateConstructionSide(m_model, 0, 1, Crossfall(3, 1.0), centre, points, ""), "");
    // The ditch runs from (8, 94) to (30, 106), a slope of 12/22, which carried back to offset 0
    // gives about 89.636. The lines meet near offset 19.355 at height 100.194.
    const auto far = Meet(100.0, 0.01, 94.0 - 8.0 * 12.0 / 22.0, 12.0 / 22.0);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_NEAR(points[1].x, far.first, 1e-9);
    EXPECT_NEAR(points[1].y, far.second, 1e-9);
}

TEST(ConstructionSideFromCad, APolylineIsTurnedToRunOutwardFromTheCentre)
{
    struct CadCase {
        const char* name;
        int side;
        std::vector<std::pair<double, double>> vertices;
        SectionPoints expected;
    };
    // Only differences count: the end nearest the centre becomes offset 0 at the given centre
    // elevation, and the rest keep their distance and height from it. In the first case drawn
    // heights 6, 4, 5 become 50, 48, 49; in the second, x from 100 to 110 becomes 0 to 10. Left
    // offsets come out positive.
    const CadCase cases[] = {
        {"right side drawn right to left", 0, {{20.0, 5.0}, {10.0, 4.0}, {0.0, 6.0}},
         {{0.0, 50.0}, {10.0, 48.0}, {20.0, 49.0}}},
        {"right side drawn outward", 0, {{100.0, 6.0}, {110.0, 4.0}}, {{0.0, 50.0}, {10.0, 48.0}}},
        {"left side drawn left to right", 1, {{-20.0, 5.0}, {0.0, 6.0}}, {{0.0, 50.0}, {20.0, 49.0}}},
    };
    for (const CadCase& c : cases) {
        CArray<CCadPt> vertices;
        for (const auto& [x, y] : c.vertices)
            AddCadPt(vertices, x, y, CCadPt::kUnsetZ, 0.0, CString());
        CArray<CDataUnit> points;
        ConstructionSideFromPolyline(vertices, c.side, 50.0, points);
        ASSERT_EQ(points.GetSize(), static_cast<int>(c.expected.size())) << c.name;
        for (int k = 0; k < points.GetSize(); ++k) {
            EXPECT_NEAR(points[k].x, c.expected[k].first, 1e-12) << c.name << " " << k;
            EXPECT_NEAR(points[k].y, c.expected[k].second, 1e-12) << c.name << " " << k;
        }
    }
}

TEST(ConstructionSideText, EveryTypePairReadsBackWithinHalfTheLastDecimal)
{
    CZh stake;
    stake.x = 3456789.123456;
    stake.y = 512345.654321;
    stake.azimuth = 0.7;
    const double centre = 123.456789;
    CArray<CDataUnit> points;
    // Two points share offset 1.23456, a vertical step that must come back as two points. Heights
    // such as 122.00049 lie 0.00049 from their rounded value, just inside the allowed half unit.
    for (const auto& [h, v] : SectionPoints{{0.0, centre},
                                            {1.23456, 123.1111},
                                            {1.23456, 123.5555},
                                            {3.98765, 122.00049},
                                            {7.77777, 121.98761},
                                            {12.5, 118.44449}})
        points.Add(CDataUnit{h, v});
    // Three decimals for offsets and heights, four for coordinates; the tolerances 0.0005 and
    // 0.00005 below are half of the last place and have to change with them.
    const CLineTextDecimals decimals{3, 4, 3};
    for (int offsetType : {0, 1, 2}) {
        for (int heightType : {0, 1, 2}) {
            for (int side : {1, 0}) {
                CString text;
                FormatConstructionSide(stake, centre, points, text, side, offsetType, heightType, decimals);
                CArray<CDataUnit> back;
                // The parser is not told the side; it returns positive offsets for both. The
                // centre elevation and stake coordinates must be the ones used for writing.
                ASSERT_EQ(ParseGroundLinePoints(text, back, offsetType, heightType, centre, stake.x, stake.y), "")
                    << text;
                ASSERT_EQ(back.GetSize(), points.GetSize()) << text;
                // A distance from rounded coordinates errs by at most the half unit of each,
                // projected on the direction square to the stake.
                const double direction = stake.azimuth + (side ? -M_PI / 2 : M_PI / 2);
                // With azimuth 0.7 the absolute cosine and sine are about 0.644 and 0.765 on
                // either side, so offsets read from coordinates may be off by 0.00005 * 1.409,
                // about 0.00007.
                const double offsetTolerance =
                    offsetType == 2 ? 0.00005 * (std::fabs(std::cos(direction)) + std::fabs(std::sin(direction)))
                                    : 0.0005;
                // Each point gets the same tolerance whatever its position, so rounding must not
                // add up from one point to the next.
                for (int k = 1; k < points.GetSize(); ++k) {
                    EXPECT_NEAR(back[k].x, points[k].x, offsetTolerance + 1e-9)
                        << offsetType << heightType << " point " << k << " " << text;
                    EXPECT_NEAR(back[k].y, points[k].y, 0.0005 + 1e-9)
                        << offsetType << heightType << " point " << k << " " << text;
                }
                if (offsetType != 2)
                    continue;
                // The coordinates lie square to the stake, left of its azimuth for the left side.
                CStringArray groups;
                SplitLineGroups(text, groups);
                for (int k = 1; k < points.GetSize(); ++k) {
                    CStringArray fields;
                    // The text has no group for the centre point, so group k - 1 belongs to point
                    // k.
                    SplitString(groups[k - 1], fields, ';');
                    EXPECT_NEAR(atof_c(fields[0]), stake.x + points[k].x * std::cos(direction), 0.00005 + 1e-9);
                    EXPECT_NEAR(atof_c(fields[1]), stake.y + points[k].x * std::sin(direction), 0.00005 + 1e-9);
                }
            }
        }
    }
}

} // namespace construction_side_line_test
