// The profile sheet of a test project: the design line against the crest's parabola worked out
// here, the ruler cut toward zero, the vertical-curve bracket, structures and junctions, every
// band of the table, the sheet frame worked by hand, the cases that draw nothing, and the sheet
// as painted.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include "alignment/bridge_tunnel_row.h"
#include "alignment/junction_records.h"
#include "alignment/width_crossfall_row.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

class ProfileSheetTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        View().m_BzhHdm.SetDefaultsForType(1);
    }

    // Grades of +2 %, -1 % and +0.8 %, a crest of R 4000 at K0+300 (T = 4000 x 0.03 / 2 = 60,
    // E = 60² / 8000 = 0.45), the other grade points without curves.
    void AddProject(double shift = 0.0)
    {
        AddLine();
        const double grades[][2] = {{0, 100}, {300, 106}, {700, 102}, {1000, 104.4}};
        for (int i = 0; i < 4; ++i) {
            CPmZdView::CZdmShj row;
            row.m_strStation = FormatDouble(grades[i][0], 3);
            row.m_strElevation = FormatDouble(grades[i][1] + shift, 3);
            if (i == 1)
                row.m_strRadius = "4000";
            View().m_arrZdmShj.Add(row);
        }
        const double ground[][2] = {{0, 98}, {150, 99}, {500, 103}, {1000, 101}};
        for (const auto& point : ground) {
            CPmZdView::CZdmDmx row;
            row.m_strStation = FormatDouble(point[0], 3);
            row.m_strElevation = FormatDouble(point[1] + shift, 3);
            View().m_arrZdmDmx.Add(row);
        }
    }

    void Draw()
    {
        View().DrawProfileSheet();
        ASSERT_EQ(Drawing().m_nDrawingKind, 17);
        ASSERT_TRUE(Reported().IsEmpty()) << Reported();
    }

    double k() { return Drawing().GetScale() / 1000.0; }
    double U() { return Drawing().GetScale() / 10000.0 * Drawing().GetTextHeight() * 1.2; }

    // The ruler's border line runs at S0 from the table's bottom to the ruler's top; its second
    // line from the ruler's bottom.
    double Top() { return Lines("标尺").at(0)->m_ptEnd.x; }
    double Bottom() { return Lines("标尺").at(1)->m_ptStart.x; }

    static std::vector<double> Metres(const CDrawView::CPolyLine& line)
    {
        std::vector<double> metres;
        for (int i = 0; i < line.m_arrY.GetSize(); ++i)
            metres.push_back(line.m_arrY[i] - kOrigin);
        return metres;
    }

    const CDrawView::CText* TextAt(const char* layer, double metres, double x)
    {
        for (const CDrawView::CText* text : TextsOnLayer(layer))
            if (std::fabs(text->m_pt.y - kOrigin - metres) < 1e-6 && std::fabs(text->m_pt.x - x) < 1e-6)
                return text;
        return nullptr;
    }

    // A straight grade of 1 % from K0+100 (100.000) to K1+000 over flat ground at 95.
    void AddStructureProject()
    {
        AddLine();
        AddGradeRows({"100,100", "1000,109"});
        AddGroundRows({"0,95", "1000,95"});
    }
};

TEST_F(ProfileSheetTest, DesignLineFollowsTheCrestAndTheGradePoints)
{
    AddProject();
    Draw();
    const auto design = PolyLines("纵断面路面线");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_TRUE(PolyLines("纵断面路基线").empty());
    const double r = 10.0;
    std::vector<double> outside;
    std::vector<double> inside;
    for (int i = 0; i < design[0]->m_arrY.GetSize(); ++i) {
        const double s = design[0]->m_arrY[i] - kOrigin;
        if (s < 240.0 - 1e-6 || s > 360.0 + 1e-6) {
            outside.push_back(s);
            continue;
        }
        inside.push_back(s);
        // The parabola from the curve's start at 106 - 60 x 0.02 on the incoming grade.
        const double x = s - 240.0;
        SCOPED_TRACE(s);
        EXPECT_NEAR(design[0]->m_arrX[i] / r, 104.8 + 0.02 * x - x * x / 8000.0, 1e-6);
    }
    ASSERT_EQ(inside.size(), 31u);
    for (std::size_t i = 0; i < inside.size(); ++i)
        EXPECT_NEAR(inside[i], 240.0 + 4.0 * i, 1e-6);
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_NEAR(outside[0], 0.0, 1e-9);
    EXPECT_NEAR(outside[1], 700.0, 1e-6);
    EXPECT_NEAR(outside[2], 1000.0, 1e-6);

    // The grade line through the grade points, each marked.
    const auto grade = PolyLines("变坡线");
    ASSERT_EQ(grade.size(), 1u);
    EXPECT_EQ(grade[0]->m_arrX.GetSize(), 2 + 4);
    const auto points = Marks("变坡点");
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1]->m_strText2, "桩号：" + KText(300.0) + "，高程：106.000");
    EXPECT_EQ(points[1]->m_nStyle, 0);

    // The ground line between S0 and S1 at its rows.
    const auto ground = PolyLines("纵断面地面线");
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(Metres(*ground[0]), (std::vector<double>{0.0, 0.0, 150.0, 500.0, 1000.0, 1000.0}));
}

TEST_F(ProfileSheetTest, RulerBracketAndGrid)
{
    AddProject();
    Draw();
    // Highest drawn: the grade point at 106 (x 1060); lowest: the ground at 98 (980).
    const double h = 20.0;
    EXPECT_DOUBLE_EQ(Top(), 1060.0 + 2.0 * h);
    EXPECT_DOUBLE_EQ(Bottom(), 980.0 - h);
    std::vector<CString> elevations;
    for (const CDrawView::CText* text : TextsOnLayer("标尺"))
        elevations.push_back(text->m_strText);
    EXPECT_EQ(elevations, (std::vector<CString>{"98", "100", "102", "104", "106", "108", "110"}));

    // The crest's bracket over the ruler, its ends bent down, the tick up and the elements under it.
    const double L = Top() + 4.0 * U() - U();
    const auto bracket = PolyLines("竖曲线要素");
    ASSERT_EQ(bracket.size(), 1u);
    ASSERT_EQ(bracket[0]->m_arrX.GetSize(), 4);
    const double xs[] = {L - 0.5 * U(), L, L, L - 0.5 * U()};
    const double ys[] = {240.0, 240.0, 360.0, 360.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bracket[0]->m_arrX[i], xs[i], 1e-9) << i;
        EXPECT_NEAR(bracket[0]->m_arrY[i] - kOrigin, ys[i], 1e-6) << i;
    }
    const auto tick = Lines("竖曲线要素");
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_NEAR(tick[0]->m_ptEnd.x, L + U(), 1e-9);
    const auto elements = TextsOnLayer("竖曲线要素");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->m_strText, CString("R=4000.000  T=60.000  E=0.450"));
    EXPECT_NEAR(elements[0]->m_pt.x, L - U(), 1e-9);
    EXPECT_EQ(elements[0]->m_nAlign, 3);

    // Grid: a vertical line at each 20 m station from K0+000 to K1+000, a level line per tick.
    std::set<long> stations;
    int level = 0;
    for (const CDrawView::CLine* line : Lines("网格")) {
        if (line->m_ptStart.y == line->m_ptEnd.y) {
            stations.insert(std::lround(line->m_ptStart.y - kOrigin));
            EXPECT_DOUBLE_EQ(line->m_ptStart.x, Bottom());
            EXPECT_DOUBLE_EQ(line->m_ptEnd.x, Top());
        } else {
            ++level;
        }
    }
    EXPECT_EQ(stations.size(), 51u);
    EXPECT_EQ(*stations.rbegin(), 1000);
    EXPECT_EQ(level, 7);
    // The curve's start, middle and end, and the grade points without curves.
    EXPECT_EQ(Marks("竖曲主点").size(), 6u);
}

TEST_F(ProfileSheetTest, RulerIsCutTowardZeroForNegativeElevations)
{
    AddProject(-200.0);
    // The lowest ground lies at -102.5: -1025 / 20 = -51.25 is cut to -51, not floored to -52.
    View().m_arrZdmDmx[0].m_strElevation = "-102.5";
    Draw();
    EXPECT_DOUBLE_EQ(Bottom(), -1020.0 - 20.0);
    EXPECT_DOUBLE_EQ(Top(), -940.0 + 40.0);
}

TEST_F(ProfileSheetTest, BridgeDeckAndPiersFromS0AndAJunction)
{
    AddStructureProject();
    // Piers at K0+060, +080, +120 and +160: the first two lie before S0 = K0+100.
    AddStructure("桥梁", "甲桥", "60", "160", "20m+40m+40m");
    AddJunction("J1", "500");
    Draw();
    const double r = 10.0;
    const double deck = 4.0 * k();
    auto e = [](double s) { return 100.0 + 0.01 * (s - 100.0); };

    const auto decks = PolyLines("构造物");
    ASSERT_EQ(decks.size(), 1u);
    const double ys[] = {100.0, 120.0, 160.0, 160.0, 160.0};
    const double xs[] = {e(100) * r - deck, e(120) * r - deck, e(160) * r - deck,
                         e(160) * r - deck, e(160) * r};
    ASSERT_EQ(decks[0]->m_arrX.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(decks[0]->m_arrY[i] - kOrigin, ys[i], 1e-6) << i;
        EXPECT_NEAR(decks[0]->m_arrX[i], xs[i], 1e-6) << i;
    }
    // Pier lines 1 mm of paper apart down to the ground at 95.
    const auto piers = Lines("构造物");
    ASSERT_EQ(piers.size(), 4u);
    EXPECT_NEAR(piers[0]->m_ptStart.y - kOrigin, 120.0 - 0.5 * k(), 1e-6);
    EXPECT_NEAR(piers[1]->m_ptStart.y - kOrigin, 120.0 + 0.5 * k(), 1e-6);
    EXPECT_NEAR(piers[0]->m_ptEnd.x, 950.0, 1e-9);
    const auto marks = Marks("构造物");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("甲桥"));
    EXPECT_NEAR(marks[0]->m_pt.x, e(110) * r + deck, 1e-6);
    EXPECT_EQ(marks[0]->m_nStyle, 4);
    EXPECT_EQ(marks[0]->m_bSymbol, 0);

    const auto junctions = Marks("交叉口");
    ASSERT_EQ(junctions.size(), 1u);
    EXPECT_NEAR(junctions[0]->m_pt.x, (e(500) + 1.0) * r, 1e-6);
    EXPECT_EQ(junctions[0]->m_strText2, KText(500.0));
    EXPECT_EQ(Layer("构造物").m_nColor, 6);
}

TEST_F(ProfileSheetTest, RoofsOfTunnelsAndOtherStructures)
{
    AddStructureProject();
    // A tunnel past both ends of the sheet, and a covered cut inside it.
    AddStructure("隧道", "乙隧", "50", "1100", "");
    AddStructure("明洞", "丙洞", "400", "425", "");
    Draw();
    const double r = 10.0;
    auto e = [](double s) { return 100.0 + 0.01 * (s - 100.0); };
    const auto roofs = PolyLines("构造物");
    ASSERT_EQ(roofs.size(), 2u);
    const std::vector<double> tunnel = Metres(*roofs[0]);
    ASSERT_EQ(tunnel.size(), 91u);
    for (std::size_t i = 0; i < tunnel.size(); ++i) {
        const double s = std::min(100.0 + 10.0 * i, 1000.0);
        EXPECT_NEAR(tunnel[i], s, 1e-6) << i;
        EXPECT_NEAR(roofs[0]->m_arrX[i], (e(s) + 5.0) * r, 1e-6) << i;
    }
    // The covered cut closes down to the design line at both ends.
    EXPECT_EQ(Metres(*roofs[1]), (std::vector<double>{400, 400, 400, 410, 420, 425, 425}));
    EXPECT_NEAR(roofs[1]->m_arrX[0], e(400) * r, 1e-6);
    EXPECT_NEAR(roofs[1]->m_arrX[1], (e(400) + 5.0) * r, 1e-6);

    // The tunnel's mark stands over its roof, the other kind's over the design line.
    const auto marks = Marks("构造物");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0]->m_pt.x, (e(575) + 5.0) * r + 4.0 * k(), 1e-6);
    EXPECT_NEAR(marks[1]->m_pt.x, e(412.5) * r + 4.0 * k(), 1e-6);
}

TEST_F(ProfileSheetTest, BandTableOfTheTestProject)
{
    AddProject();
    Draw();
    const double bot = Bottom();
    auto centre = [&](int row) { return bot - (4 * row - 2) * U(); };

    // Default bands: seven rows from 坡度坡长 to 超高渐变图, the ruler's border reaching down.
    std::vector<CString> titles;
    for (const CDrawView::CText* text : TextsOnLayer("栏目"))
        titles.push_back(text->m_strText);
    EXPECT_EQ(titles, (std::vector<CString>{"坡度坡长", "设计高程", "地面高程", "填挖高度", "里程桩号",
                                            "平曲线", "超高渐变图"}));
    EXPECT_NEAR(Lines("标尺")[0]->m_ptStart.x, bot - 7 * 4.0 * U(), 1e-9);
    EXPECT_NEAR(TextsOnLayer("栏目")[0]->m_pt.x, bot - 2.0 * U(), 1e-9);
    EXPECT_NEAR(TextsOnLayer("栏目")[0]->m_pt.y, kOrigin - 15.0 * k(), 1e-6);

    // Grades: separators at the inner grade points only, texts inside at the ends.
    int separators = 0;
    for (const CDrawView::CLine* line : Lines("变坡点"))
        separators += line->m_ptStart.y == line->m_ptEnd.y;
    EXPECT_EQ(separators, 2);
    const CDrawView::CText* firstStation = TextAt("变坡点", 0.5 * U(), centre(1));
    ASSERT_NE(firstStation, nullptr);
    EXPECT_EQ(firstStation->m_strText, CString("+000.000"));
    ASSERT_NE(TextAt("变坡点", 1.5 * U(), centre(1)), nullptr);
    EXPECT_EQ(TextAt("变坡点", 1.5 * U(), centre(1))->m_strText, CString("100.000"));
    const CDrawView::CText* rise = TextAt("变坡点", 150.0, bot - U());
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->m_strText, CString("2.000%"));
    EXPECT_EQ(rise->m_nAlign, 2);
    const CDrawView::CText* fall = TextAt("变坡点", 500.0, bot - U());
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->m_strText, CString("-1.000%"));
    EXPECT_EQ(fall->m_nAlign, 1);
    EXPECT_EQ(TextAt("变坡点", 500.0, bot - 3.0 * U())->m_strText, CString("400.000"));
    const auto gradeLines = Lines("坡度坡长");
    ASSERT_EQ(gradeLines.size(), 3u);
    EXPECT_NEAR(gradeLines[0]->m_ptStart.x, bot - 4.0 * U(), 1e-9);
    EXPECT_NEAR(gradeLines[0]->m_ptEnd.x, bot, 1e-9);
    EXPECT_NEAR(gradeLines[1]->m_ptStart.x, bot, 1e-9);

    // Values of a station: K0+500 lies on the -1 % grade at 104.000 over ground at 103.
    EXPECT_EQ(TextAt("设计高程", 500.0, centre(2))->m_strText, CString("104.000"));
    EXPECT_EQ(TextAt("地面高程", 500.0, centre(3))->m_strText, CString("103.000"));
    EXPECT_EQ(TextAt("填挖高度", 500.0, centre(4))->m_strText, CString("+1.000"));
    EXPECT_EQ(TextAt("纵断面图", 500.0, centre(5))->m_strText, CString("+500"));
    // Whole kilometres, the first station moved half a unit in and the last half a unit back.
    EXPECT_EQ(TextAt("纵断面图", 0.5 * U(), centre(5))->m_strText, CString("K0+0"));
    EXPECT_EQ(TextAt("纵断面图", 1000.0 - 0.0, centre(5))->m_strText, CString("K1+0"));

    // The plane curve: straight on the centre line, the 500 m arc turning right 1.5U off it.
    const auto plane = PolyLines("平曲线");
    ASSERT_EQ(plane.size(), 1u);
    const double start = CurveStart() - kOrigin;
    EXPECT_EQ(Metres(*plane[0]).size(), 4u);
    EXPECT_NEAR(plane[0]->m_arrX[1], centre(6), 1e-9);
    EXPECT_NEAR(plane[0]->m_arrY[2] - kOrigin, start, 1e-6);
    EXPECT_NEAR(plane[0]->m_arrX[2], centre(6) + 1.5 * U(), 1e-9);
    EXPECT_NEAR(plane[0]->m_arrX[3], centre(6) + 1.5 * U(), 1e-9);
    EXPECT_NEAR(plane[0]->m_arrY[3] - kOrigin, 1000.0, 1e-6);
    const auto curveTexts = TextsOnLayer("平曲线");
    ASSERT_EQ(curveTexts.size(), 2u);
    EXPECT_EQ(curveTexts[0]->m_strText, CString("L=") + FormatDouble(start, 3));
    EXPECT_EQ(curveTexts[1]->m_strText,
              CString("R=500.000 L=") + FormatDouble(CurveEnd() - CurveStart(), 3));
    EXPECT_NEAR(curveTexts[1]->m_pt.x, centre(6) - U(), 1e-9);
    EXPECT_NEAR(curveTexts[1]->m_pt.y - kOrigin, (start + 1000.0) / 2.0, 1e-6);

    // Without crossfall rows the superelevation band lies on its zero line.
    for (const char* layer : {"超高图左线", "超高图右线"}) {
        SCOPED_TRACE(layer);
        const auto line = PolyLines(layer);
        ASSERT_EQ(line.size(), 1u);
        ASSERT_GT(line[0]->m_arrX.GetSize(), 0);
        for (int i = 0; i < line[0]->m_arrX.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(line[0]->m_arrX[i], centre(7));
    }
}

TEST_F(ProfileSheetTest, BandsChosenByTheFlags)
{
    AddProject();
    struct Case {
        const char* name;
        int flags[8];
        double thickness;
        int rows;
        std::vector<CString> titles;
    };
    const Case cases[] = {
        {"none", {0, 0, 0, 0, 0, 0, 0, 0}, 0.0, 0, {}},
        {"geology", {1, 0, 0, 0, 0, 0, 0, 0}, 0.0, 1, {"地质概况"}},
        {"two design rows", {0, 0, 1, 1, 0, 0, 0, 0}, 0.3, 3, {"路面高程", "路基高程", "地面高程"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(std::begin(c.flags), std::end(c.flags), View().m_nProfileBands);
        View().m_dPavementThickness = c.thickness;
        Draw();
        const double bot = Bottom();
        // The top line and a bottom line per row.
        const auto frame = Lines("栏目");
        ASSERT_EQ(frame.size(), static_cast<std::size_t>(c.rows + 1));
        for (int row = 0; row <= c.rows; ++row)
            EXPECT_NEAR(frame[row]->m_ptStart.x, bot - row * 4.0 * U(), 1e-9);
        EXPECT_NEAR(frame[0]->m_ptStart.y - kOrigin, -30.0 * k(), 1e-6);
        EXPECT_NEAR(Lines("标尺")[0]->m_ptStart.x, bot - c.rows * 4.0 * U(), 1e-9);
        std::vector<CString> titles;
        for (const CDrawView::CText* text : TextsOnLayer("栏目"))
            titles.push_back(text->m_strText);
        EXPECT_EQ(titles, c.titles);
    }
    // The subgrade row holds the design level less the thickness, the ground one row lower.
    EXPECT_EQ(TextAt("设计高程", 500.0, Bottom() - 6.0 * U())->m_strText, CString("103.700"));
    EXPECT_NE(TextAt("地面高程", 500.0, Bottom() - 10.0 * U()), nullptr);
    EXPECT_EQ(PolyLines("纵断面路基线").size(), 1u);
}

TEST_F(ProfileSheetTest, LevelGradeAndStationsOfALineStartingAtK3)
{
    const auto points = Traverse({0, 0}, {{0, 1500}});
    AddJd("QD", "K3+120.5", points[0]);
    AddJd("ZD", "", points[1]);
    AddGradeRows({"K3+120.5,100", "K3+600,100", "K4+000,104"});
    AddGroundRows({"K3+120.5,99", "K4+500,99"});
    Draw();
    const double bot = Bottom();
    const double first = 120.5 + 3000.0;
    auto station = [&](double metres) { return TextAt("纵断面图", metres, bot - 18.0 * U()); };
    ASSERT_NE(station(first + 0.5 * U()), nullptr);
    EXPECT_EQ(station(first + 0.5 * U())->m_strText, CString("K3"));
    ASSERT_NE(station(first + 1.5 * U()), nullptr);
    EXPECT_EQ(station(first + 1.5 * U())->m_strText, CString("+120.5"));
    EXPECT_EQ(station(4000.0)->m_strText, CString("K4+0"));
    EXPECT_EQ(station(3140.0)->m_strText, CString("+140"));

    const CDrawView::CText* level = TextAt("变坡点", (first + 3600.0) / 2.0, bot - U());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_strText, CString("0.000%"));
    EXPECT_EQ(level->m_nAlign, 3);
    EXPECT_NEAR(Lines("坡度坡长")[0]->m_ptStart.x, bot - 2.0 * U(), 1e-9);

    // A straight line: the plane curve is flat, a boundary per element, a text for the straight.
    const auto plane = PolyLines("平曲线");
    ASSERT_EQ(plane.size(), 1u);
    for (int i = 0; i < plane[0]->m_arrX.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(plane[0]->m_arrX[i], bot - 22.0 * U());
    EXPECT_EQ(TextsOnLayer("平曲线").size(), 1u);
}

TEST_F(ProfileSheetTest, SheetFrameAroundTheDrawing)
{
    AddProject();
    for (const char* contractor : {"", "某施工单位"}) {
        SCOPED_TRACE(contractor);
        View().m_strDesignUnit = "某设计单位";
        View().m_strContractor = contractor;
        Draw();
        // A3 on frame type 0: margin M = 10 mm, one title row (N 1); seven band rows, n = 8.
        const double M = 10.0 * k();
        const double B = 4.0 * U();
        const double x0 = Bottom() - (1 + 8) * B - M;
        const double y0 = kOrigin - M - 50.0 * k();
        const auto frame = PolyLines("图框");
        ASSERT_FALSE(frame.empty());
        EXPECT_NEAR(frame[0]->m_arrX[0], x0, 1e-6);
        EXPECT_NEAR(frame[0]->m_arrY[0], y0, 1e-6);
        EXPECT_NEAR(frame[0]->m_arrX[1], Top() + B + 4.0 * U() + M, 1e-6);
        EXPECT_NEAR(frame[0]->m_arrY[2], kOrigin + 1000.0 + M, 1e-6);
        EXPECT_EQ(Drawing().m_nSheetCount, 1);
        const CString unit = *contractor ? contractor : "某设计单位";
        int shown = 0;
        for (int i = 0; i < Drawing().m_nTextCount; ++i)
            shown += Drawing().m_arrTexts[i].m_strText == unit;
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(ProfileSheetTest, WhatDrawsNothing)
{
    AddProject();
    ASSERT_EQ(View().ComputeProfileElevations(), 1) << Reported();
    Drawing().NewDrawing(10);
    Drawing().AddLine("旧", 0, 0, 1, 1);

    // Fewer than two grade points, as no reader lets in: the drawing shown stays.
    CArray<CPmZdView::CBpd> points;
    points.Copy(View().m_arrBpd);
    View().m_arrBpd.SetSize(1);
    View().DrawProfileSheet();
    EXPECT_EQ(Reported(), CString("无纵断面数据！"));
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(EntityCount(), 1);
    View().m_arrBpd.Copy(points);

    // An exaggeration that lays out no ruler.
    for (double ratio : {0.0, -10.0, std::nan("")}) {
        SCOPED_TRACE(ratio);
        View().m_dProfileExaggeration = ratio;
        Drawing().SetNoDrawingText("");
        View().DrawProfileSheet();
        EXPECT_EQ(Reported(), CString("纵断面纵横比应大于0，请在项目设置中重新输入。"));
        EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    }

    // A ruler precision of 0 steps the ruler by one metre.
    View().m_dProfileExaggeration = 10.0;
    View().m_nProfileScalePrecision = 0;
    Drawing().SetNoDrawingText("");
    Draw();
    EXPECT_EQ(TextsOnLayer("标尺").size(), static_cast<std::size_t>((Top() - Bottom()) / 10.0 + 0.5));
}

TEST_F(ProfileSheetTest, AllZeroCrossfallsLieOnTheZeroLine)
{
    AddProject();
    AddLevelCrossfalls("500");
    Draw();
    const double centre = Bottom() - (4 * 7 - 2) * U();
    const auto left = PolyLines("超高图左线");
    ASSERT_EQ(left.size(), 1u);
    for (int i = 0; i < left[0]->m_arrX.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(left[0]->m_arrX[i], centre);
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    ASSERT_TRUE(Drawing().GetExtents(&minX, &minY, &maxX, &maxY));
    for (double v : {minX, minY, maxX, maxY})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(ProfileSheetTest, PaintedSheetShowsTheBandTitles)
{
    AddProject();
    Drawing().resize(800, 600);
    Draw();
    Drawing().ZoomAll();
    const CDrawView::CText* title = nullptr;
    for (const CDrawView::CText* text : TextsOnLayer("栏目"))
        if (text->m_strText == "里程桩号")
            title = text;
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->m_pt.y, kOrigin);
    const CPoint at = Drawing().WorldToScreen(title->m_pt);

    const QImage shown = Painted();
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += shown.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(ink, 1000);
    Drawing().SetLayer("栏目", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), at);
    EXPECT_GT(near.ink, 5);
    EXPECT_GT(near.changed, 5) << "the title is gone";
}

} // namespace
