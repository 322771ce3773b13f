// The tunnel centre along the line: the offset and lift tables, the layout check, the tunnel
// centre point and the design outline matched at a station.

#include "tunnel_line_fixture.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using TunnelCentre = TunnelOnALine;

TEST_F(TunnelCentre, TheOffsetTableIsReadAndInterpolatedLinearlyAndConstantBeyond)
{
    // Rows in the offset table are accepted only when a section layout exists, so the layout comes
    // first.
    SetLayout({{"K0+000", "K0+700"}});
    // An empty table is usable and puts the centre on the line.
    SetRows(m_tunnel.m_arZhx, {});
    EXPECT_EQ(m_tunnel.CheckOffsetTable(), 1);
    EXPECT_EQ(m_tunnel.GetOffset(kOrigin + 50.0), 0.0);

    SetRows(m_tunnel.m_arZhx, {{"K0+100", "0"}, {"K0+200", "2"}});
    ASSERT_EQ(m_tunnel.CheckOffsetTable(), 1);
    EXPECT_EQ(m_tunnel.m_bOffsetTableChecked, 1);
    // Between the rows the offset grows by 2 m in 100 m: 75 m past the first row gives 1.5. Before
    // the first row and after the last, the nearest row's value holds.
    const struct {
        double station;
        double offset;
    } cases[] = {{50.0, 0.0}, {100.0, 0.0}, {150.0, 1.0}, {175.0, 1.5}, {200.0, 2.0}, {250.0, 2.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(m_tunnel.GetOffset(kOrigin + c.station), c.offset, 1e-12) << c.station;

    // Two rows on one station: the second is nudged past the first and takes over at once.
    SetRows(m_tunnel.m_arZhx, {{"K0+100", "0"}, {"K0+100", "4"}});
    ASSERT_EQ(m_tunnel.CheckOffsetTable(), 1);
    // The check changes the stored station, which keeps the two rows 1e-6 m apart so that
    // interpolation between them has a length to divide by.
    EXPECT_NEAR(m_tunnel.m_arZhx[1].m_dStation, kOrigin + 100.0 + 1e-6, 1e-9);
    // Halfway across the gap the offset is half of 4. The slope there is 4 m in 1e-6 m, which
    // magnifies station rounding four million times, so the tolerance is wider than the 1e-12
    // above.
    EXPECT_NEAR(m_tunnel.GetOffset(kOrigin + 100.0 + 5e-7), 2.0, 1e-6);
}

TEST_F(TunnelCentre, TheFirstFaultyRowOfAChangeTableIsShownInPlaceOfTheDrawing)
{
    SetLayout({{"K0+000", "K0+700"}});
    const CString offsetRow = "当前图形无法显示：隧道中线偏移数据第";
    // Only a smaller station is out of order; two equal ones pass, as the test above shows. A
    // missing value is a fault and isn't read as 0, so the user has to type 0 for no offset.
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> rows;
        CString shown;
    } cases[] = {
        {"no station", {{"K0+100", "1"}, {"", "1"}}, offsetRow + "2行桩号必须输入。"},
        {"station before the previous", {{"K0+200", "1"}, {"K0+100", "1"}},
         offsetRow + "2行桩号(K0+100)不应比上一行桩号小。"},
        {"no value", {{"K0+100", ""}}, offsetRow + "1行偏移值必须输入，无偏移可输入0。"},
    };
    for (const auto& c : cases) {
        SetRows(m_tunnel.m_arZhx, c.rows);
        EXPECT_EQ(m_tunnel.CheckOffsetTable(), 0) << c.what;
        EXPECT_EQ(m_tunnel.m_bOffsetTableChecked, 0) << c.what;
        EXPECT_EQ(m_drawing.GetShownText(), c.shown) << c.what;
    }

    // The lift table follows the same rules with its own texts.
    SetRows(m_tunnel.m_arUpDown, {{"K0+100", ""}});
    EXPECT_EQ(m_tunnel.CheckLiftTable(), 0);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：隧道升降数据第1行升降值必须输入，无升降可输入0。");
    EXPECT_EQ(m_tunnel.GetLift(kOrigin + 100.0), 0.0) << "a faulty table lifts nothing";
    EXPECT_EQ(m_tunnel.GetLift(-1e10), 0.0);

    // Rows without a layout to place them in.
    m_tunnel.m_arShjDmSet.RemoveAll();
    // RemoveAll acts on the array alone, so the flag of the layout check is cleared by hand;
    // otherwise it would still vouch for rows that are gone.
    m_tunnel.m_bSectionLayoutChecked = 0;
    SetRows(m_tunnel.m_arZhx, {{"K0+100", "1"}});
    EXPECT_EQ(m_tunnel.CheckOffsetTable(), 0);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：请先输入隧道设计断面布置数据。");
}

TEST_F(TunnelCentre, TheCentreLiesOnTheConcentricCircleAtTheOffsetRightOfTheLine)
{
    SetLayout({{"K0+000", "K0+700"}});
    SetRows(m_tunnel.m_arZhx, {{"K0+000", "1.5"}});
    // Mode 1 takes the elevation straight from the profile, which keeps the expected height free
    // of any cross slope.
    m_tunnel.m_nCrownHeightMode = 1;
    // Closed form: the arc's centre (1200, 2300); a right offset on a right-hand arc moves the
    // centre 1.5 m towards it.
    for (double s : {200.0, 260.0, 350.0, 499.0}) {
        double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
        // The result is a set of bits: 1 for the plan position and 2 for the elevation, so 3 means
        // both were found.
        ASSERT_EQ(m_tunnel.EvaluateTunnelCentre(kOrigin + s, offset, x, y, h, azimuth, 1), 3) << s;
        // The offset centre keeps the arc's centre and angle and only its radius shrinks by 1.5 m,
        // so the expected point lies on the smaller circle at the same station.
        const auto [ex, ey] = OnCircle(kOrigin + s, kRadius - 1.5);
        EXPECT_NEAR(x, ex, 1e-9) << s;
        EXPECT_NEAR(y, ey, 1e-9) << s;
        EXPECT_NEAR(offset, 1.5, 1e-12);
        // The offset doesn't turn the direction. The arc begins at station 200 with azimuth 0, and
        // from there the angle is arc length over radius, measured on the line itself and not on
        // the offset circle.
        EXPECT_NEAR(azimuth, (s - 200.0) / kRadius, 1e-12) << s;
        EXPECT_NEAR(h, 100.0 + 0.01 * s, 1e-9) << "the profile's elevation";
    }
    // A left offset on the straight, and without elevation only the plan bit.
    SetRows(m_tunnel.m_arZhx, {{"K0+000", "-2"}});
    // h starts at -1 so that the check below can tell an untouched height from one set to 0.
    double offset = 0.0, x = 0.0, y = 0.0, h = -1.0, azimuth = 0.0;
    ASSERT_EQ(m_tunnel.EvaluateTunnelCentre(kOrigin + 50.0, offset, x, y, h, azimuth, 0), 1);
    EXPECT_NEAR(x, kStartX + 50.0, 1e-9);
    // The line runs along +X here, so left is towards smaller Y.
    EXPECT_NEAR(y, kStartY - 2.0, 1e-9);
    EXPECT_EQ(h, -1.0);
    // Beyond the line's end (and the station tolerance) there is no centre.
    EXPECT_EQ(m_tunnel.EvaluateTunnelCentre(kLineEnd + 1.0, offset, x, y, h, azimuth, 1), 0);
}

TEST_F(TunnelCentre, TheCentresElevationFollowsTheProjectsReference)
{
    SetLayout({{"K0+000", "K0+700"}});
    SetRows(m_tunnel.m_arZhx, {{"K0+000", "1.5"}});
    // Carriageways of 3.75 m falling 2 % outward from the centre line.
    ASSERT_TRUE(m_line.m_BzhHdm.SetDefaultsForType(1));
    // The profile climbs 1 % from 100, which makes 100.5 at station 50.
    const double profile = 100.0 + 0.01 * 50.0;
    // Only mode 2 on a road line departs from the profile: 2 % of 1.5 m is 0.03, so the centre is
    // at 100.47. The same mode on a track line gives 100.5 again.
    const struct {
        int mode;
        int superAxis;
        bool track;
        double expected;
    } cases[] = {
        {1, 1, false, profile},
        {0, 0, false, profile},
        {0, 3, false, profile},
        {2, 0, false, profile - 0.02 * 1.5},  // the riro surface 1.5 m right of the centre line
        {2, 0, true, profile},                // a track line always takes the profile
    };
    for (const auto& c : cases) {
        // The three settings stay in the fixture from one pass to the next, so each case sets them
        // all.
        m_tunnel.m_nCrownHeightMode = c.mode;
        m_line.m_nSuperAxis = c.superAxis;
        m_line.m_BzhHdm.m_nRiroType = c.track ? 6 : 1;
        double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
        ASSERT_EQ(m_tunnel.EvaluateTunnelCentre(kOrigin + 50.0, offset, x, y, h, azimuth, 1), 3) << c.mode;
        EXPECT_NEAR(h, c.expected, 1e-9) << c.mode << " " << c.superAxis;
    }
}

class SectionLayout : public TunnelOnALine {
protected:
    // A second library entry: the sample section with its 开挖 text changed.
    void AddSection(const char* name, const char* excavation, int stage = 0)
    {
        // Starts from a copy of the first entry, so the stages that aren't replaced are equal to
        // the sample's and can't cause a difference between the two sections.
        CSuiDao::CSdShjDmK entry = m_tunnel.m_arShjDmK[0];
        entry.m_strName = name;
        entry.m_strStage[stage] = excavation;
        m_tunnel.m_arShjDmK.Add(entry);
        // Adding to the array directly leaves the flag as it was, so it is cleared to have the new
        // entry checked.
        m_tunnel.m_bLibraryChecked = 0;
    }

    // Takes the start station, end station, start section and end section of each row, in this
    // order. An empty end section stands for a row with the same section throughout.
    void SetRowsOf(std::initializer_list<std::array<const char*, 4>> rows)
    {
        m_tunnel.m_arShjDmSet.RemoveAll();
        for (const auto& [start, end, startSection, endSection] : rows) {
            CSuiDao::CSdShjDmSet row;
            row.m_strStartStation = start;
            row.m_strEndStation = end;
            row.m_strStartSection = startSection;
            row.m_strEndSection = endSection;
            m_tunnel.m_arShjDmSet.Add(row);
        }
    }
};

TEST_F(SectionLayout, TheFirstFaultyRowIsNamedAndSoundRowsGetTheirStationsAndSections)
{
    // Each text gives the start point's offset and height, then one arc per part with its radius
    // and angle in degrees. The first two circles differ only in size and can change into one
    // another; the third has negative radii, which turn the other way.
    AddSection("圆形", "0;5.2|;;3.1;180|;;3.1;180");
    AddSection("大圆形", "0;6.2|;;4.1;180|;;4.1;180");
    AddSection("反向圆形", "0;5.2|;;-3.1;180|;;-3.1;180");
    const CString head = "当前图形无法显示：隧道断面布置数据第";
    const char* form = "行数据发现错误：终点处断面与起点处不同，此时起、终点处的设计开挖断面形式应当相同，变化前后断面的";
    // The sound case has two rows that meet at K0+100, so a shared station is no overlap, while
    // K0+099.99 is 0.01 m too early. A section can change only into one with the same number of
    // elements and the same turns.
    const struct {
        const char* what;
        std::initializer_list<std::array<const char*, 4>> rows;
        CString shown;
    } cases[] = {
        {"sound", {{"K0+000", "K0+100", "示例隧道", ""}, {"K0+100", "K0+200", "圆形", "大圆形"}}, ""},
        {"no start", {{"", "K0+100", "示例隧道", ""}}, head + "1行数据发现错误：超点桩号尚未输入。"},
        {"overlap", {{"K0+000", "K0+100", "示例隧道", ""}, {"K0+099.99", "K0+200", "示例隧道", ""}},
         head + "2行数据发现错误：超点桩号不应小于上一行数据的终点桩号。"},
        {"no end", {{"K0+000", "", "示例隧道", ""}}, head + "1行数据发现错误：终点桩号必须输入。"},
        {"end not after start", {{"K0+100", "K0+100", "示例隧道", ""}},
         head + "1行数据发现错误：终点处里程应大于起点处里程。"},
        {"no section", {{"K0+000", "K0+100", "", ""}}, head + "1行数据发现错误：起点处断面名称必须选择。"},
        {"unknown start", {{"K0+000", "K0+100", "无此断面", ""}},
         head + "1行数据发现错误：起点处断面名称未在隧道设计断面库中找到。"},
        {"unknown end", {{"K0+000", "K0+100", "示例隧道", "无此断面"}},
         head + "1行数据发现错误：终点处断面名称未在隧道设计断面库中找到。如与起点处相同，请勿输入或选择与起点处相同的断面名称"},
        {"other element count", {{"K0+000", "K0+100", "示例隧道", "圆形"}},
         head + "1" + form + "线条数量一样且一一对应(直线变化后仍为直线，圆变化后仍为圆），只有尺寸不同。"},
        {"other turn", {{"K0+000", "K0+100", "圆形", "反向圆形"}}, head + "1" + form + "圆曲线转向应当相同。"},
    };
    for (const auto& c : cases) {
        SetRowsOf(c.rows);
        EXPECT_EQ(m_tunnel.CheckSectionLayout(), c.shown.IsEmpty() ? 1 : 0) << c.what;
        // The sound case runs first and sets the flag, so the cases after it also show that a
        // fault takes the flag back.
        EXPECT_EQ(m_tunnel.m_bSectionLayoutChecked, c.shown.IsEmpty() ? 1 : 0) << c.what;
        EXPECT_EQ(m_drawing.GetShownText(), c.shown) << c.what;
    }
    // The loop ends on a faulty row, so the sound rows are entered again before their results are
    // read.
    SetRowsOf({{"K0+000", "K0+100", "示例隧道", ""}, {"K0+100", "K0+200", "圆形", "大圆形"}});
    ASSERT_EQ(m_tunnel.CheckSectionLayout(), 1);
    const CSuiDao::CSdShjDmSet& second = m_tunnel.m_arShjDmSet[1];
    EXPECT_EQ(second.m_dStartStation, kOrigin + 100.0);
    EXPECT_EQ(second.m_dEndStation, kOrigin + 200.0);
    // Sections are stored as positions in the library: 0 is the sample, then come the added ones
    // in order, 圆形 at 1 and 大圆形 at 2. Reordering the library makes these numbers out of date until
    // the next check.
    EXPECT_EQ(second.m_nStartSection, 1);
    EXPECT_EQ(second.m_nEndSection, 2);
    EXPECT_EQ(m_tunnel.m_arShjDmSet[0].m_nEndSection, 0) << "no end section: the start's";

    // Stages after 二衬 are not compared; a faulty library stops the check first.
    AddSection("附加不同", "0;5|;;3;180|;;3;180", 3);
    // The two sections differ only at stage index 3, and the comparison covers the stages up to 二衬
    // at index 2, so the row passes.
    SetRowsOf({{"K0+000", "K0+100", "示例隧道", "附加不同"}});
    EXPECT_EQ(m_tunnel.CheckSectionLayout(), 1);
    // A start point without any element makes the library faulty, and the message is then about
    // the library although the row itself hasn't changed.
    m_tunnel.m_arShjDmK[0].m_strStage[0] = "0;8";
    EXPECT_EQ(m_tunnel.CheckSectionLayout(), 0);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：请先在隧道设计断面库中输入设计断面。");
}

TEST_F(SectionLayout, AStationTakesTheOutlineOfItsRowWithinTheStationTolerance)
{
    m_line.m_dStationTolerance = 0.01;
    // The first two rows meet at 200, and a gap of 100 m follows the second. The stations below
    // probe both edges of that gap.
    SetRowsOf({{"K0+100", "K0+200", "示例隧道", ""}, {"K0+200", "K0+300", "示例隧道", ""},
               {"K0+400", "K0+500", "示例隧道", ""}});
    m_tunnel.m_arShjDmK[0].m_strName = "示例隧道";
    ASSERT_EQ(m_tunnel.CheckSectionLayout(), 1);
    const CSuiDao::CSdShjDmX* library = &m_tunnel.m_arShjDmK[0].m_Outline[1];
    // A row reaches 0.01 m past its ends: 99.995 is 0.005 before the first row and is found, while
    // 300.02 is 0.02 past the second and is not.
    const struct {
        double station;
        bool found;
    } cases[] = {
        {99.995, true},  {200.005, true}, {300.008, true}, {300.02, false},
        {399.995, true}, {500.008, true}, {500.02, false}, {350.0, false},
    };
    for (const auto& c : cases) {
        CSuiDao::CSdShjDmX* outline = nullptr;
        // An empty name asks the layout. A result of 1 means that the pointer refers to the
        // library's own outline, which the caller must not delete; 0 comes with a null pointer.
        const int kind = m_tunnel.MatchDesignSection(kOrigin + c.station, "", 1, outline);
        EXPECT_EQ(kind, c.found ? 1 : 0) << c.station;
        EXPECT_EQ(outline, c.found ? library : nullptr) << c.station;
    }
    // By name, whatever the station; "自动匹配" asks the layout.
    CSuiDao::CSdShjDmX* outline = nullptr;
    // Station 0 is in no row, so this outline can come only from the name. The same station with
    // 自动匹配 finds nothing.
    EXPECT_EQ(m_tunnel.MatchDesignSection(0.0, "示例隧道", 2, outline), 1);
    EXPECT_EQ(outline, &m_tunnel.m_arShjDmK[0].m_Outline[2]);
    EXPECT_EQ(m_tunnel.MatchDesignSection(0.0, "自动匹配", 2, outline), 0);
    EXPECT_EQ(m_tunnel.MatchDesignSection(0.0, "示例隧道", 3, outline), 0) << "a stage without text";
}

TEST_F(SectionLayout, ATransitionRebuildsItsArcsFromTheInterpolatedEnds)
{
    AddSection("R5", "0;5|;;5;180|;;5;180");
    AddSection("R6", "0;6|;;6;180|;;6;180");
    SetRowsOf({{"K0+100", "K0+200", "R5", "R6"}});
    ASSERT_EQ(m_tunnel.CheckSectionLayout(), 1);

    CSuiDao::CSdShjDmX* raw = nullptr;
    // A result of 2 means a new outline that the caller owns. ASSERT ends the test on another
    // result, before the unique_ptr could take over, and later delete, an outline that belongs to
    // the library.
    ASSERT_EQ(m_tunnel.MatchDesignSection(kOrigin + 150.0, "", 0, raw), 2);
    const std::unique_ptr<CSuiDao::CSdShjDmX> middle(raw);
    // The name is the start section's, with a mark for the transition and the stage's name behind
    // it.
    EXPECT_EQ(middle->m_strName, "R5(渐变)开挖");
    ASSERT_EQ(middle->m_arElement.GetSize(), 2);
    // Halfway, the circle of radius 5.5 about (0, 0): each half from the crown (0, 5.5) to
    // (0, -5.5), the right one clockwise, its tangent at the crown pointing right.
    const CSuiDao::CSdElement& right = middle->m_arElement[1];
    EXPECT_NEAR(right.m_dRadius, 5.5, 1e-12);
    EXPECT_NEAR(right.m_dLength, std::numbers::pi * 5.5, 1e-9);
    EXPECT_NEAR(right.m_dCentreOffset, 0.0, 1e-9);
    EXPECT_NEAR(right.m_dCentreHeight, 0.0, 1e-9);
    // Directions are counted clockwise from straight up: right is pi / 2 at the crown, and at the
    // bottom the clockwise arc heads left, at 3 pi / 2.
    EXPECT_NEAR(right.m_dStartDirection, std::numbers::pi / 2.0, 1e-9);
    EXPECT_NEAR(right.m_dEndDirection, 3.0 * std::numbers::pi / 2.0, 1e-9);
    EXPECT_NEAR(right.m_dStartParameter, std::numbers::pi * 5.5, 1e-9);
    // The area belongs to the rebuilt circle, 30.25 pi. The mean of the two end areas would be
    // 30.5 pi, so interpolating the areas would fail here.
    EXPECT_NEAR(middle->m_dArea, std::numbers::pi * 5.5 * 5.5, 1e-6);

    // Within a millimetre of the row's start, the start section itself.
    CSuiDao::CSdShjDmX* outline = nullptr;
    EXPECT_EQ(m_tunnel.MatchDesignSection(kOrigin + 100.0005, "", 0, outline), 1);
    EXPECT_EQ(outline, &m_tunnel.m_arShjDmK[1].m_Outline[0]);
    // The row's end is treated likewise: half a millimetre before it, the end section's library
    // outline is returned and there is nothing to delete.
    EXPECT_EQ(m_tunnel.MatchDesignSection(kOrigin + 199.9995, "", 0, outline), 1);
    EXPECT_EQ(outline, &m_tunnel.m_arShjDmK[2].m_Outline[0]);
}

TEST_F(SectionLayout, ALiftRaisesACopyAndOneElementIsEnoughOnlyByName)
{
    // One arc of 360 degrees closes the outline by itself.
    AddSection("单段", "0;5|;;5;360");
    SetRowsOf({{"K0+100", "K0+200", "示例隧道", ""}, {"K0+300", "K0+400", "单段", ""}});
    ASSERT_EQ(m_tunnel.CheckSectionLayout(), 1);
    CSuiDao::CSdShjDmX* outline = nullptr;
    // The layout accepts the row when it is checked, but matching by station refuses an outline of
    // a single element. Asking for the same section by name returns it.
    EXPECT_EQ(m_tunnel.MatchDesignSection(kOrigin + 350.0, "", 0, outline), 0);
    EXPECT_EQ(m_tunnel.MatchDesignSection(kOrigin + 350.0, "单段", 0, outline), 1);

    const CSuiDao::CSdShjDmX& library = m_tunnel.m_arShjDmK[0].m_Outline[2];
    // A lift of half a micrometre counts as none, so the result is the library's outline itself
    // and no copy is made.
    SetRows(m_tunnel.m_arUpDown, {{"K0+100", "0.0000005"}});
    EXPECT_EQ(m_tunnel.MatchDesignSection(kOrigin + 150.0, "", 2, outline), 1);
    EXPECT_EQ(outline, &library);

    SetRows(m_tunnel.m_arUpDown, {{"K0+100", "0.3"}});
    CSuiDao::CSdShjDmX* raw = nullptr;
    ASSERT_EQ(m_tunnel.MatchDesignSection(kOrigin + 150.0, "", 2, raw), 2);
    // The lifted outline is a new object, again the caller's to delete.
    const std::unique_ptr<CSuiDao::CSdShjDmX> lifted(raw);
    EXPECT_EQ(lifted->m_dLift, 0.3);
    // Compared exactly, because the expected value is the same addition on the same numbers.
    EXPECT_EQ(lifted->m_dStartHeight, library.m_dStartHeight + 0.3);
    EXPECT_EQ(lifted->m_dMinHeight, library.m_dMinHeight) << "the extents stay the unlifted outline's";
    // Both arrays are read with one index below, so their sizes must agree first.
    ASSERT_EQ(lifted->m_arElement.GetSize(), library.m_arElement.GetSize());
    // The start, end and centre heights must rise together; an arc whose centre stayed behind
    // would no longer pass through its own end points.
    for (int i = 0; i < library.m_arElement.GetSize(); ++i) {
        EXPECT_EQ(lifted->m_arElement[i].m_dStartHeight, library.m_arElement[i].m_dStartHeight + 0.3);
        EXPECT_EQ(lifted->m_arElement[i].m_dEndHeight, library.m_arElement[i].m_dEndHeight + 0.3);
        EXPECT_EQ(lifted->m_arElement[i].m_dCentreHeight, library.m_arElement[i].m_dCentreHeight + 0.3);
    }
    // The lift went into the copy alone. A lift left in the library would be added again at the
    // next match.
    EXPECT_EQ(library.m_dLift, 0.0) << "the library keeps its outline";
}

} // namespace
