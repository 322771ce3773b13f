// The units of a placed pier moved onto a straight riro whose deck falls 2 % to each side of the
// centre line: points against the pier's axes worked out by hand, every elevation code against
// that plane, the row check of a bridge and its coordinate table.

#include "bridge_line_fixture.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPlacementDegree = std::numbers::pi / 180.0;

class ComponentPlacementTest : public BridgeLineTest {
protected:
    // The deck on the straight, y metres right of the centre line (left negative).
    static double Deck(double y) { return 100.0 - 0.02 * std::fabs(y); }

    static CBridge::CQlDt Pier(const char* name, const char* station, const char* centre, const char* structure,
                               const char* elevations)
    {
        CBridge::CQlDt pier;
        pier.m_strName = name;
        pier.m_strStation = station;
        pier.m_strCenter = centre;
        pier.m_strJg = structure;
        pier.m_strElev = elevations;
        return pier;
    }

    void Hide(const char* part)
    {
        m_bridges.FindShowSetting(part);
        for (CBridge::CQlJgShow& setting : m_bridges.m_aJgShow)
            if (setting.m_strPart == part)
                setting.m_bShow = 0;
    }
};

// Every elevation of a unit: centre, then corners, then cross points; "-" for unset or NaN.
std::vector<CString> Levels(const CBridge::CQlJgUnit& unit)
{
    const auto text = [](double z) { return z > -1e9 ? FormatDouble(z, 4) : CString("-"); };
    std::vector<CString> levels{text(unit.m_ptCenter.z)};
    for (const CCadPt& point : unit.m_aCorner)
        levels.push_back(text(point.z));
    for (const CCadPt& point : unit.m_aCross)
        levels.push_back(text(point.z));
    return levels;
}

TEST_F(ComponentPlacementTest, ElevationCodesOnARectangle)
{
    // A cap 2 m right of the line: transverse 2 m (y 1..3), longitudinal 4 m (x 298..302).
    const char* cap = "承台;四边形|*C1;0;2;2;4";
    const auto deck = [](double y, double dz) { return FormatDouble(Deck(y) + dz, 4); };
    // Centre, corners (-b,-a) (b,-a) (b,a) (-b,a), cross points -a, a, -b, b.
    const double ys[] = {2, 1, 1, 3, 3, 1, 3, 2, 2};
    struct Case {
        const char* code;
        std::vector<CString> levels;
    };
    std::vector<CString> own(9), centreOnly(9, deck(2, -2)), fixed(9, "300.0000"), none(9, "-");
    for (int k = 0; k < 9; ++k)
        own[k] = deck(ys[k], -2);
    const Case cases[] = {
        {"300", fixed},
        {"D-2", centreOnly},
        {"C-2", own},
        {"d-2", own},
        // The transverse ends at their own level, the longitudinal ends at the centre's, the
        // corners across between them: on a plane, each point at its own level.
        {"G-2", own},
        {"", none},
    };
    for (const Case& c : cases) {
        CBridge::CQlDt pier = Pier("1#墩", "300", "", cap, c.code);
        ASSERT_EQ(pier.PlaceComponents(), "") << c.code;
        const CBridge::CQlJgUnit& unit = pier.m_aJg[0].m_aUnit[0];
        EXPECT_EQ(Levels(unit), c.levels) << c.code;
        EXPECT_NEAR(unit.m_ptCenter.x, 300, 1e-9);
        EXPECT_NEAR(unit.m_ptCenter.y, 2, 1e-9);
        EXPECT_NEAR(unit.m_aCorner[0].x, 298, 1e-9);
        EXPECT_NEAR(unit.m_aCorner[0].y, 1, 1e-9);
        EXPECT_EQ(unit.m_aCorner[0].name, "1C1");   // "*C1" on pier 1
        EXPECT_EQ(unit.m_aCross[0].name, "1C1-1'");
    }
    // An elevation whose text does not read whole is refused, not taken as the digits before
    // its first bad character (none for "A5").
    for (const char* code : {"A5", "30O", "D-2x"}) {
        CBridge::CQlDt pier = Pier("1#墩", "300", "", cap, code);
        EXPECT_EQ(pier.PlaceComponents(), "“" + CString(code[0] == 'D' ? "-2x" : code) + "”不是有效的数值。") << code;
    }
}

TEST_F(ComponentPlacementTest, CodesByComponentAndUnit)
{
    struct Case {
        const char* structure;
        const char* elevations;
        int component;
        std::vector<CString> centres;   // of the component's units
    };
    const char* piles = "桩基;圆形|1;0;-2;1|2;0;0;1|3;0;2;1";
    const Case cases[] = {
        {piles, "300;300.1", 0, {"300.0000", "300.1000", "-"}},
        {piles, "300", 0, {"300.0000", "300.0000", "300.0000"}},
        {piles, "G-2", 0, {FormatDouble(Deck(-2) - 2, 4), "98.0000", FormatDouble(Deck(2) - 2, 4)}},
        {"示例铁路桥墩", "300|D-2", 0, std::vector<CString>(8, "300.0000")},
        {"示例铁路桥墩", "300|D-2", 1, {"98.0000"}},
        {"示例铁路桥墩", "300|D-2", 2, {"-"}},
    };
    for (const Case& c : cases) {
        CBridge::CQlDt pier = Pier("1#墩", "300", "", c.structure, c.elevations);
        ASSERT_EQ(pier.PlaceComponents(), "") << c.structure << " " << c.elevations;
        std::vector<CString> centres;
        for (const CBridge::CQlJgUnit& unit : pier.m_aJg[c.component].m_aUnit) {
            centres.push_back(Levels(unit)[0]);
            // A circle's cross points take its centre's level.
            for (const CString& level : Levels(unit))
                EXPECT_EQ(level, centres.back()) << c.structure << " " << c.elevations;
        }
        EXPECT_EQ(centres, c.centres) << c.structure << " " << c.elevations;
    }

    // A hidden part keeps its local frame and still takes up its place in the text.
    Hide("桩基");
    CBridge::CQlDt pier = Pier("1#墩", "300", "", "示例铁路桥墩", "300|D-2");
    ASSERT_EQ(pier.PlaceComponents(), "");
    const CBridge::CQlJgUnit& pile = pier.m_aJg[0].m_aUnit[0];
    EXPECT_EQ(pile.m_ptCenter.x, -1.6);
    EXPECT_EQ(pile.m_ptCenter.y, -3.75);
    EXPECT_TRUE(std::isnan(pile.m_ptCenter.z));
    EXPECT_EQ(Levels(pier.m_aJg[1].m_aUnit[0])[0], "98.0000");
}

TEST_F(ComponentPlacementTest, NamesAndPointsOffTheLine)
{
    CBridge::CQlDt pier = Pier("3#墩", "300", "", "承台;其他|*-1;0;0|*-2;1;0|*-3;1;1", "");
    ASSERT_EQ(pier.PlaceComponents(), "");
    EXPECT_EQ(pier.m_aJg[0].m_aUnit[0].m_aCorner[0].name, "3-1");
    EXPECT_EQ(pier.m_aJg[0].m_aUnit[0].m_ptCenter.name, "3-1中心");
    pier = Pier("", "300", "", "承台;其他|*-1;0;0|*-2;1;0|*-3;1;1", "");
    ASSERT_EQ(pier.PlaceComponents(), "");
    EXPECT_EQ(pier.m_aJg[0].m_aUnit[0].m_aCorner[0].name, "*-1");

    // A pile 50 m before the line's start: no design level there, so no elevation at all.
    pier = Pier("0#台", "5", "", "桩基;圆形|1;-50;0;1", "D-2");
    ASSERT_EQ(pier.PlaceComponents(), "");
    EXPECT_EQ(Levels(pier.m_aJg[0].m_aUnit[0]), std::vector<CString>(5, "-"));
}

TEST_F(ComponentPlacementTest, SkewPierPointsFollowBothAxes)
{
    // Transverse axis at azimuth 100 degrees, longitudinal at 20: 80 degrees apart.
    const char* skew = "斜向偏移;0;方位角;100;方位角;20";
    CBridge::CQlDt pier = Pier("1#墩", "300", skew, "承台;四边形|*C1;1;2;2;4", "");
    ASSERT_EQ(pier.PlaceComponents(), "");
    const double h = 100 * kPlacementDegree, z = 20 * kPlacementDegree;
    const auto at = [&](double x0, double y0, double x, double y) {
        return std::pair(x0 + y * std::cos(h) + x * std::cos(z), y0 + y * std::sin(h) + x * std::sin(z));
    };
    const auto [cx, cy] = at(300, 0, 1, 2);
    const CBridge::CQlJgUnit& unit = pier.m_aJg[0].m_aUnit[0];
    EXPECT_NEAR(unit.m_ptCenter.x, cx, 1e-9);
    EXPECT_NEAR(unit.m_ptCenter.y, cy, 1e-9);
    const double local[4][2] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    for (int k = 0; k < 4; ++k) {
        const auto [x, y] = at(cx, cy, local[k][0], local[k][1]);
        EXPECT_NEAR(unit.m_aCorner[k].x, x, 1e-9) << k;
        EXPECT_NEAR(unit.m_aCorner[k].y, y, 1e-9) << k;
    }

    pier = Pier("1#墩", "300", skew, "墩身;圆端形|*S1;0;0;4;2.2", "");
    EXPECT_EQ(pier.PlaceComponents(),
              "模板：墩身的结构形式为圆端形，该形式只适用于纵横轴垂直的情况，可以在结构尺寸中纵横轴长度输入负号表示垂直。"
              "结构物确实纵横轴不垂直但又存在圆弧，请选择结构 形式为“其他”。");
    pier = Pier("1#墩", "300", skew, "墩身;圆端形|*S1;0;0;-4;2.2", "");
    ASSERT_EQ(pier.PlaceComponents(), "");
    EXPECT_NEAR(pier.m_aJg[0].m_aUnit[0].m_dHzAzimuth, z + kHalfPi, 1e-12);
}

TEST_F(ComponentPlacementTest, RowsAreCheckedInOrder)
{
    CBridge::CQl bridge;
    EXPECT_EQ(bridge.CheckAndCompute(), "");
    EXPECT_EQ(bridge.m_bComputed, 1);

    bridge.m_aDt.Add(Pier("1#墩Z", "", "", "示例铁路桥墩", ""));
    EXPECT_EQ(bridge.CheckAndCompute(), "第1行1#墩Z数据有误，桩号必须输入。");
    EXPECT_EQ(bridge.m_bComputed, 0);
    bridge.m_aDt[0].m_strStation = "300";
    bridge.m_aDt.Add(Pier("2#墩", "340", "", "", ""));
    EXPECT_EQ(bridge.CheckAndCompute(), "第2行2#墩数据有误，必须选择桥梁结构模板。");
    bridge.m_aDt[1].m_strJg = "示例公路桥墩";
    bridge.m_aDt.Add(Pier("3#墩", "380", "", "无此模板", ""));
    EXPECT_EQ(bridge.CheckAndCompute(),
              "第3行3#墩数据有误，桥梁墩台数据中桥梁结构模板( 名称：无此模板 )不存在，请重新选择模板或直接录入数据。");
    EXPECT_EQ(bridge.m_bComputed, 0);
    // The rows before the fault were placed.
    EXPECT_NEAR(bridge.m_aDt[1].m_aJg[0].m_aUnit[0].m_ptCenter.x, 340, 1e-9);

    // A structure written as direct data is refused by its row when a size does not read whole,
    // and placed from its sizes read whole when they do.
    CBridge::CQl direct;
    direct.m_aDt.Add(Pier("5#墩", "300", "", "墩身;四边形|*C1;0;0;1.5;2", ""));
    direct.m_aDt.Add(Pier("6#墩", "340", "", "墩身;四边形|*C1;0;0;1.5;2O", ""));
    EXPECT_EQ(direct.CheckAndCompute(), "第2行6#墩数据有误，“2O”不是有效的数值。");
    ASSERT_EQ(direct.m_aDt[0].m_aJg.GetSize(), 1);
    EXPECT_EQ(direct.m_aDt[0].m_aJg[0].m_aUnit[0].m_dSizeA, 1.5);
    EXPECT_EQ(direct.m_aDt[0].m_aJg[0].m_aUnit[0].m_dSizeB, 2);
}

TEST_F(ComponentPlacementTest, CoordinateTableListsTheShownPoints)
{
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    CBridge::CQlDt first = Pier("1#墩", "300", "", "桩基;圆形|*Z1;0;-2;1|*Z2;0;2;1", "D-2");
    first.m_strRemark = "左幅";
    bridge.m_aDt.Add(first);
    CBridge::CQlDt second = Pier("1#墩", "300", "", "承台;四边形|*C1;0;0;6;3", "300");
    second.m_strRemark = "右幅";
    bridge.m_aDt.Add(second);
    bridge.m_aDt.Add(Pier("2#墩", "340", "", "系梁;四边形|*J1;0;0;2;1", ""));
    m_bridges.m_aQl.Add(bridge);
    Hide("系梁");

    EXPECT_EQ(m_bridges.MakeCoordinateTable(1), 0);
    EXPECT_EQ(View().m_strErrorText, "未找到第2座桥梁，请在“桥梁管理”中添加或选择桥梁。");

    ASSERT_EQ(m_bridges.MakeCoordinateTable(0), 1);
    EXPECT_EQ(View().m_strTitle, "沙河大桥计算表");
    EXPECT_EQ(View().m_strErrorText, "");
    std::vector<CString> rows;
    for (int r = 1; r <= View().GetRowCount(); ++r) {
        CString row;
        for (int c = 1; c <= 9; ++c)
            row += (c > 1 ? "," : "") + View().GetCellText(r, c);
        rows.push_back(row);
    }
    const CString station = View().FormatStation(kOrigin + 300, 1, -100);
    const std::vector<CString> expected = {
        station + ",1#墩,桩基,D1,1Z1,300.000,-2.000,97.960,左幅",
        ",,,D1,1Z2,300.000,2.000,97.960,",
        ",,承台,6×3,1C1中心,300.000,0.000,300.000,右幅",
        ",,,,1C1,298.500,-3.000,300.000,",
        ",,,,1C2,301.500,-3.000,300.000,",
        ",,,,1C3,301.500,3.000,300.000,",
        ",,,,1C4,298.500,3.000,300.000,",
    };
    EXPECT_EQ(rows, expected);
    ASSERT_GE(View().m_arrItemRows.GetSize(), 2);
    EXPECT_EQ(View().m_arrItemRows[0], 1);
    EXPECT_EQ(View().m_arrItemRows[1], 3);

    // A bad row: the bridge's name and the row's fault take the table's place.
    m_bridges.m_aQl[0].m_aDt[2].m_strStation.Empty();
    m_bridges.m_aQl[0].m_bComputed = 0;
    EXPECT_EQ(m_bridges.MakeCoordinateTable(0), 0);
    EXPECT_EQ(View().m_strErrorText, "沙河大桥计算有误：第3行2#墩数据有误，桩号必须输入。");
}

} // namespace
