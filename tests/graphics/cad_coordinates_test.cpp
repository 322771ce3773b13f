// Reading CAD entities into coordinates: what each class gives, the samples, the progress window,
// and the two duplicate removals (the hashed one checked against the 32-bit keys it had, and on
// survey coordinates whose millimetre keys do not fit 32 bits).

#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The fixture connects one link to a scripted CAD program and hands the drawing's entities to the
// tests. C++ destroys members in reverse order of declaration, so the entity list and the link go
// first, then the document, the scope and last the program.
class CadCoordinatesTest : public ::testing::Test {
protected:
    // The entities in a drawing of the scripted program, as the CAD program hands them out.
    const CArray<IDispatch*, IDispatch*>& Entities(std::vector<CDxfEntity> entities)
    {
        // A test may take a second drawing: the first one's references go back first.
        CDispatchList::ReleaseAll(&m_entities);
        // The fixture's share keeps the document alive while the tests work on its entities. The
        // assignment may drop the last reference to an earlier document, which is why the list has
        // to be released before it.
        m_document = m_cad.OpenDrawingOf(std::move(entities));
        CString error;
        m_link.Connect(error);
        EXPECT_EQ(error, "");
        // GetModelSpaceEntities gives 0 for a drawing without entities, so the expected 1 could
        // not hold for Entities({}) and the call is left out.
        if (!m_document->m_drawing.m_entities.empty()) {
            EXPECT_EQ(m_link.GetModelSpaceEntities(m_entities), 1);
        }
        // This refers to the fixture's own list: a second call changes what the first result
        // shows, so a test finishes with one result before it asks for the next.
        return m_entities;
    }

    static CDxfEntity Make(DxfEntityType type, std::vector<CDxfVertex> points, const char* layer = "0",
                           const char* text = "")
    {
        return MakeCadEntity(type, std::move(points), layer, text);
    }

    CScriptedCadProgram m_cad;
    // The scope holds the address of m_cad, so it must be declared after it: built later and
    // destroyed earlier.
    CadProgramScope m_scope{&m_cad};
    std::shared_ptr<CCadDocument> m_document;
    CCadLink m_link;
    CDispatchList m_entities;
};

TEST(CadPt, AnAppendedRecordHoldsItsFiveFieldsInOrderAndTheUnsetZStaysUnset)
{
    CArray<CCadPt> points;
    // AddCadPt returns the index of the record it appended, here 0 and then 1, and not the new
    // count.
    EXPECT_EQ(AddCadPt(points, 1.5, -2.5, 3.25, 0.4, "A1"), 0);
    EXPECT_EQ(AddCadPt(points, 7, 8, CCadPt::kUnsetZ, 0, CString()), 1);
    const CCadPt& first = points[0];
    EXPECT_EQ(first.x, 1.5);
    EXPECT_EQ(first.y, -2.5);
    EXPECT_EQ(first.z, 3.25);
    EXPECT_EQ(first.bulge, 0.4);
    EXPECT_EQ(first.name, "A1");
    // An unset elevation equals that of a default record and lies far below real levels, so 0
    // stays usable as a true elevation.
    EXPECT_EQ(points[1].z, CCadPt().z);
    EXPECT_LT(points[1].z, -1e9);
}

TEST_F(CadCoordinatesTest, AnEmptyListGivesNothingAndStillTheFinalProgressText)
{
    // Called for the connection it makes; the read below is given an empty array of its own.
    Entities({});
    QLabel progress;
    CArray<CCadPt> points;
    // After the result array and the entities come the text flag, the x and y offsets, the sample
    // rules and the progress label. With no entities the return value is 0, yet the closing text
    // is still shown.
    EXPECT_EQ(m_link.ReadEntityCoordinates(points, CArray<IDispatch*, IDispatch*>(), 1, 0, 0, nullptr, &progress), 0);
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_EQ(FromQString(progress.text()), "读取坐标完成，正在清理重复数据...");
}

TEST_F(CadCoordinatesTest, EachClassGivesItsPointsAndSharedEndsOccurOnce)
{
    // Centre (100, 100), radius 10, from the default start angle to 90 degrees: the ends are (110,
    // 100) and (100, 110), which the checks on points[3] and points[4] look for.
    CDxfEntity arc = Make(DxfEntityType::Arc, {{100, 100, 0, 0}});
    arc.radius = 10;
    arc.endAngle = 90;
    CDxfEntity circle = Make(DxfEntityType::Circle, {{50, 50, 7, 0}});
    circle.radius = 3;
    CDxfEntity hidden = Make(DxfEntityType::Point, {{60, 60, 0, 0}});
    hidden.visible = false;
    const CArray<IDispatch*, IDispatch*>& entities = Entities({
        Make(DxfEntityType::Line, {{0, 0, 0, 0}, {10, 0, 0, 0}}),
        Make(DxfEntityType::Line, {{10, 0, 0, 0}, {20, 0, 0, 0}}),
        arc, circle, Make(DxfEntityType::Point, {{30, 30, 1, 0}}), hidden,
        Make(DxfEntityType::Text, {{100, 200, 0, 0}}, "GC", "12.5"),
    });
    QLabel progress;
    CArray<CCadPt> points;
    // The offsets 1 and -2 are passed with the text flag 0, yet the line end below stays at 20.0
    // and the arc's start at 110: offsets do not move geometry.
    ASSERT_EQ(m_link.ReadEntityCoordinates(points, entities, 0, 1, -2, nullptr, &progress), 1);
    // 3 line points, the arc's two ends, the circle's centre, the point; no text with flag 0.
    ASSERT_EQ(points.GetSize(), 7);
    // The two lines have four ends, but (10, 0) is shared and stays once. The x values are 0, 10
    // and 20, so index 2 is the far end of the second line.
    EXPECT_EQ(points[2].x, 20.0);
    EXPECT_NEAR(points[3].x, 110.0, 1e-9);
    EXPECT_NEAR(points[4].y, 110.0, 1e-9);
    EXPECT_EQ(points[5].z, 7.0);
    // The visible point follows the circle's centre and ends the list; the hidden point at (60,
    // 60) adds nothing.
    EXPECT_EQ(points[6].x, 30.0);
    EXPECT_EQ(FromQString(progress.text()), "读取坐标完成，正在清理重复数据...");
}

TEST_F(CadCoordinatesTest, NumericTextsAreMovedByTheOffsetsAndCarryTheirValue)
{
    const CArray<IDispatch*, IDispatch*>& entities = Entities({
        Make(DxfEntityType::Text, {{100, 200, 0, 0}}, "GC", "12.5"),
        Make(DxfEntityType::Text, {{300, 400, 0, 0}}, "GC", "12.5m"),
        Make(DxfEntityType::MText, {{500, 600, 0, 0}}, "GC", "{\\H2;-3.25}"),
    });
    CArray<CCadPt> points;
    // With flag 1 the texts count. "12.5m" is no plain number and gives no point, while the MText
    // loses its height code first and then reads as -3.25. The first text moves from (100, 200) to
    // (101, 198).
    ASSERT_EQ(m_link.ReadEntityCoordinates(points, entities, 1, 1, -2, nullptr, nullptr), 1);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0].x, 101.0);
    EXPECT_EQ(points[0].y, 198.0);
    EXPECT_EQ(points[0].z, 12.5);
    EXPECT_EQ(points[1].z, -3.25);
}

TEST_F(CadCoordinatesTest, SamplesSelectByClassAndLayer)
{
    const CArray<IDispatch*, IDispatch*>& entities = Entities({
        Make(DxfEntityType::LwPolyline, {{0, 0, 0, 0}, {5, 0, 0, 0}}, "A"),
        Make(DxfEntityType::LwPolyline, {{0, 9, 0, 0}, {5, 9, 0, 0}}, "B"),
        Make(DxfEntityType::Line, {{50, 0, 0, 0}, {60, 0, 0, 0}}, "A"),
        Make(DxfEntityType::Text, {{70, 70, 0, 0}}, "GC", "3"),
        Make(DxfEntityType::Text, {{80, 80, 0, 0}}, "DX", "4"),
    });
    // An empty layer in a rule matches both layers, so the two polylines give 2 + 2 = 4 points. A
    // rule for AcDbText lets the text on "GC" through although the text flag is 0.
    const struct {
        const char* className;
        const char* layer;
        int count;
    } cases[] = {{"AcDbPolyline", "", 4}, {"AcDbText", "GC", 1}, {"AcDbPolyline", "B", 2}};
    for (const auto& c : cases) {
        CArray<CCadRule> samples;
        CCadRule rule;
        rule.m_strClassName = c.className;
        rule.m_strLayer = c.layer;
        samples.Add(rule);
        CArray<CCadPt> points;
        m_link.ReadEntityCoordinates(points, entities, 0, 0, 0, &samples, nullptr);
        EXPECT_EQ(points.GetSize(), c.count) << c.className << " " << c.layer;
    }
    // An empty sample list takes every class and lets texts through even with the flag 0.
    CArray<CCadRule> none;
    // The total is 8: four polyline vertices, two line ends and two texts, no two at one place. A
    // null sample pointer with flag 0 would leave the texts out, so null and an empty list are not
    // interchangeable.
    CArray<CCadPt> points;
    m_link.ReadEntityCoordinates(points, entities, 0, 0, 0, &none, nullptr);
    EXPECT_EQ(points.GetSize(), 8);
}

// The points differ in x alone; y is 0 and the elevation is unset, so x decides what is a
// duplicate.
CArray<CCadPt> PointsAtX(std::initializer_list<double> xs)
{
    CArray<CCadPt> points;
    for (const double x : xs)
        AddCadPt(points, x, 0.0, CCadPt::kUnsetZ, 0.0, CString());
    return points;
}

TEST(DuplicatePoints, NearPointsOnOneSideOfAMillimetreCountOnce)
{
    // 1.0001 and 1.0005 are 0.4 mm apart and lie in the same millimetre, 1000.1 and 1000.5 when
    // scaled by 1000. The one read first is kept.
    CArray<CCadPt> points = PointsAtX({1.0001, 1.0005, 5.0});
    RemoveDuplicatePointsHashed(points);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0].x, 1.0001);
    EXPECT_EQ(points[1].x, 5.0);
}

TEST(DuplicatePoints, TheSortedMethodComparesWithTheLastKeptPoint)
{
    // Sorted, the values are 0, 0.0008 and 0.0016. The second is dropped against 0; the third is
    // 1.6 mm from the last kept point and stays, though it is only 0.8 mm from the dropped one.
    // The result is left in sorted order.
    CArray<CCadPt> points = PointsAtX({0.0016, 0.0, 0.0008});
    RemoveDuplicatePointsSorted(points);
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_EQ(points[1].x, 0.0016);
}

// The first point read at a place stays whatever the elevations; each dropped point whose
// elevation it lacks is counted, by both removals.
TEST(DuplicatePoints, TheFirstReadStaysAndEachElevationDroppedIsCounted)
{
    // Both removals have the same signature, so one loop can hold them to the same rules.
    const auto removals = {&RemoveDuplicatePointsHashed, &RemoveDuplicatePointsSorted};
    for (const auto remove : removals) {
        CArray<CCadPt> points;
        AddCadPt(points, 5, 5, 0.0, 0.0, "flat vertex");
        AddCadPt(points, 5, 5, 100.0, 0.0, "elevation point");     // lost
        AddCadPt(points, 5, 5.0004, 0.0004, 0.0, "same elevation"); // nothing lost
        AddCadPt(points, 5, 5, CCadPt::kUnsetZ, 0.0, "no elevation");
        AddCadPt(points, 9, 9, CCadPt::kUnsetZ, 0.0, "elsewhere");
        AddCadPt(points, 9, 9, 7.0, 0.0, "an elevation where the kept one has none"); // lost
        // The return value counts lost elevations, not dropped points: four of the six points go,
        // but the 0.0004 is within tolerance of 0 and the unset one has nothing to lose.
        EXPECT_EQ(remove(points), 2);
        ASSERT_EQ(points.GetSize(), 2);
        EXPECT_EQ(points[0].name, "flat vertex");
        EXPECT_EQ(points[1].name, "elsewhere");
    }
}

// Two points 0.8 mm apart in one millimetre, the later read first in the sorted order: below the
// sorting count and above it the first read stays, with the elevation of the other told.
TEST_F(CadCoordinatesTest, AtEitherSideOfTheSortingCountTheFirstReadOfTwoNearPointsStays)
{
    // The drawing gives exactly count points, count - 2 vertices and the pair, so the two rounds
    // fall on either side of the limit at which the reader changes its method.
    for (const int count : {9999, 10001}) {
        SCOPED_TRACE(count);
        std::vector<CDxfVertex> vertices;
        // The vertices are one unit apart at y = -1000, far from the pair, so none of them is
        // dropped or takes part in the duplicate.
        for (int i = 0; i < count - 2; ++i)
            vertices.push_back({static_cast<double>(i), -1000.0, 0.0, 0.0});
        // The pair shares the millimetre 500000 in x, and its y is in the middle of a millimetre,
        // away from a rounding edge. The first read has the larger x, so an order by x alone would
        // put the wrong point in front.
        const CArray<IDispatch*, IDispatch*>& entities = Entities({
            Make(DxfEntityType::LwPolyline, vertices),
            Make(DxfEntityType::Point, {{500.0009, 300.0005, 10.0, 0.0}}),
            Make(DxfEntityType::Point, {{500.0001, 300.0005, 20.0, 0.0}}),
        });
        CArray<CCadPt> points;
        CCadReadReport report;
        ASSERT_EQ(m_link.ReadEntityCoordinates(points, entities, 0, 0, 0, nullptr, nullptr, &report), 1);
        ASSERT_EQ(points.GetSize(), count - 1);
        // The pair is looked up by its y, because the position in the result depends on which
        // method ran.
        int atPair = 0;
        for (const CCadPt& p : points)
            if (std::fabs(p.y - 300.0005) < 1e-9) {
                ++atPair;
                EXPECT_EQ(p.x, 500.0009);
                EXPECT_EQ(p.z, 10.0);
            }
        EXPECT_EQ(atPair, 1);
        EXPECT_EQ(report.Text(), "有1个点与先读取的点平面位置相同而高程不同，已作为重复点舍去。");
    }
}

// The removal as it was first built: 32-bit millimetre keys, four bytes hashed.
std::vector<std::pair<double, double>> ThirtyTwoBitRemoval(const std::vector<std::pair<double, double>>& in)
{
    // The key goes in byte by byte, lowest first: XOR, then multiply. Unsigned arithmetic wraps,
    // so overflow is defined here.
    const auto fnv = [](std::int32_t key) {
        std::uint32_t h = 2166136261u;
        for (int i = 0; i < 4; ++i) {
            h ^= (static_cast<std::uint32_t>(key) >> (8 * i)) & 0xFF;
            h *= 16777619u;
        }
        return h;
    };
    // The bucket count is a power of two, so the mask buckets - 1 gives a valid index. For 6000
    // points it grows to 8192.
    std::size_t buckets = 8;
    while (buckets < in.size())
        buckets *= 2;
    std::vector<std::vector<std::pair<double, double>>> table(buckets);
    std::vector<std::pair<double, double>> out;
    for (const auto& p : in) {
        // The cast cuts towards zero and is defined only while the scaled value fits 32 bits, that
        // is for coordinates up to about 2,147,483 in size.
        const std::uint32_t h = fnv(static_cast<std::int32_t>(p.first * 1000)) ^
                                fnv(static_cast<std::int32_t>(p.second * 1000));
        // Only this one bucket is searched. Near points on two sides of a millimetre edge usually
        // hash apart and both stay, but when they share a bucket the later one is dropped.
        auto& bucket = table[h & (buckets - 1)];
        bool duplicate = false;
        for (const auto& q : bucket)
            duplicate = duplicate || (std::fabs(q.first - p.first) < 0.001 && std::fabs(q.second - p.second) < 0.001);
        if (!duplicate) {
            bucket.push_back(p);
            out.push_back(p);
        }
    }
    return out;
}

TEST(DuplicatePoints, WithinThirtyTwoBitKeysTheKeptPointsAreThoseOfTheOldKeys)
{
    // The fixed seed repeats the same points from run to run with a given standard library.
    std::mt19937 random(46);
    // Two million times 1000 is 2.0e9, below the 32-bit limit of 2,147,483,647, so the reference's
    // keys do not overflow.
    std::uniform_real_distribution<double> spread(-2000000.0, 2000000.0);
    // The shift reaches a little past the 1 mm tolerance, so the pairs include duplicates and near
    // misses.
    std::uniform_real_distribution<double> near(-0.0012, 0.0012);
    std::vector<std::pair<double, double>> in;
    for (int i = 0; i < 3000; ++i) {
        // Whole coordinates lie on a millimetre edge, so a small negative shift from a positive
        // value already gives another key.
        const double x = std::round(spread(random)), y = std::round(spread(random));
        in.emplace_back(x, y);
        in.emplace_back(x + near(random), y + near(random)); // across millimetre boundaries too
    }
    CArray<CCadPt> points;
    for (const auto& p : in)
        AddCadPt(points, p.first, p.second, CCadPt::kUnsetZ, 0.0, CString());
    RemoveDuplicatePointsHashed(points);
    const auto expected = ThirtyTwoBitRemoval(in);
    ASSERT_EQ(points.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.GetSize(); ++i) {
        EXPECT_EQ(points[i].x, expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(points[i].y, expected[static_cast<std::size_t>(i)].second);
    }
}

// Zone-prefixed eastings give millimetre keys beyond 32 bits; the distinct points must all stay,
// each once, in their order.
TEST(DuplicatePoints, SurveyCoordinatesWithAZonePrefixKeepExactlyTheDistinctPoints)
{
    CArray<CCadPt> points;
    for (int i = 0; i < 2500; ++i) {
        // Scaled by 1000, x is about 3.5e9 and y about 3.85e10, both past 32 bits. Neighbouring x
        // values are 10 mm apart, so no two places coincide; the second point of a pair is 0.4 mm
        // off and must go.
        const double x = 3500000.0 + 0.01 * i, y = 38500000.0 + 0.37 * (i % 97);
        AddCadPt(points, x, y, CCadPt::kUnsetZ, 0.0, CString());
        AddCadPt(points, x, y + 0.0004, CCadPt::kUnsetZ, 0.0, CString());
    }
    RemoveDuplicatePointsHashed(points);
    ASSERT_EQ(points.GetSize(), 2500);
    // The same expression as in the filling loop gives the same double, so an exact comparison
    // holds and also proves the order.
    for (int i = 0; i < 2500; ++i)
        EXPECT_EQ(points[i].x, 3500000.0 + 0.01 * i);
}

} // namespace
