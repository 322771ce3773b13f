// The profile on A3 sheets at 1:1000 with texts 2.5 mm high, worked by hand: p = 1, u = 3;
// sheets 420 x 297 with a 10 m margin and one title row stand 520 apart; seven band rows and the
// title row make the table 96 high, so the plot starts at x0 = 106 and is H = 140 high (room
// 297 - 96 - 20 - 24 = 157, cut to steps of 20); a page holds W = 350 m of line from
// yL = sheet + 60. Page breaks, elevation windows, vertical curves and grades cut by a page,
// bands, structures, the settings that must not break the drawing, and a page as painted.

#include "../alignment/structure_line_fixture.h"
#include "../support/scripted_interaction.h"
#include "result_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPageU = 3.0;
constexpr double kPlotBottom = 106.0;
constexpr double kPlotHeight = 140.0;
constexpr double kPageLength = 350.0;
constexpr double kRatio = 10.0;

class ProfilePagesTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        Start();
        Drawing().m_dOtherScale = 1000.0;
        Drawing().m_dOtherTextHeight = 25.0;
    }

    // A fresh project on A3.
    void Start()
    {
        m_pView = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pView.get();
        View().m_BzhHdm.SetDefaultsForType(1);
        View().m_nPaperType = 3;
        View().m_nFrameType = 0;
    }

    // A straight line due north of the length from the station, grade points and ground rows as
    // "metres,elevation" from that station.
    void Line(double length, std::initializer_list<const char*> grades,
              std::initializer_list<const char*> ground, const char* start = "K0+000")
    {
        const auto points = Traverse({0, 0}, {{0, length}});
        AddJd("QD", start, points[0]);
        AddJd("ZD", "", points[1]);
        AddGradeRows(grades);
        AddGroundRows(ground);
    }

    void Draw() { ASSERT_TRUE(View().DrawProfilePages()) << Reported(); }

    static double YL(int page) { return (page - 1) * 520.0 + 60.0; }
    // The centre of a band row, counted from 1 under the plot.
    static double Row(int row) { return kPlotBottom - (4 * row - 2) * kPageU; }

    const CDrawView::CText* TextAt(const char* layer, double x, double y)
    {
        for (const CDrawView::CText* text : TextsOnLayer(layer))
            if (std::fabs(text->m_pt.x - x) < 1e-6 && std::fabs(text->m_pt.y - y) < 1e-6)
                return text;
        return nullptr;
    }

    CString TextOn(const char* layer, double x, double y)
    {
        const CDrawView::CText* text = TextAt(layer, x, y);
        return text ? text->m_strText : CString("(none)");
    }

    std::vector<CString> TextsOf(const char* layer)
    {
        std::vector<CString> texts;
        for (const CDrawView::CText* text : TextsOnLayer(layer))
            texts.push_back(text->m_strText);
        return texts;
    }

    // The elevation a point of a page stands for, from where the page's grade line starts.
    double Elevation(const CDrawView::CPolyLine& gradeLine, double startElevation, double x)
    {
        return startElevation + (x - gradeLine.m_arrX[0]) / kRatio;
    }
};

TEST_F(ProfilePagesTest, PagesOfLinesOfSomeLengths)
{
    struct Case {
        double length;
        std::vector<CString> ranges;
    };
    const Case cases[] = {
        // An exact multiple of W makes no empty page after it.
        {1050.0, {KText(0) + "～" + KText(350), KText(350) + "～" + KText(700),
                  KText(700) + "～" + KText(1050)}},
        {1000.0, {KText(0) + "～" + KText(350), KText(350) + "～" + KText(700),
                  KText(700) + "～" + KText(1000)}},
        {300.0, {KText(0) + "～" + KText(300)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Start();
        const CString end = FormatDouble(c.length, 3);
        Line(c.length, {"0,100", end + ",104"}, {"0,99", end + ",99"});
        Draw();
        std::vector<CString> ranges;
        std::vector<double> numberAt;
        for (const CDrawView::CText* text : TextsOnLayer("页码")) {
            if (text->m_strText.Find("～") >= 0)
                ranges.push_back(text->m_strText);
            if (text->m_strText.Left(2) == "第")
                numberAt.push_back(text->m_pt.y);
        }
        EXPECT_EQ(ranges, c.ranges);
        const int n = static_cast<int>(c.ranges.size());
        CString count;
        count.Format("共 %d 页", n);
        EXPECT_EQ(CountTexts(count), n);
        // The box's number in the sheet's top right corner, 24u in from its inner frame.
        ASSERT_EQ(numberAt.size(), c.ranges.size());
        for (int page = 1; page <= n; ++page)
            EXPECT_DOUBLE_EQ(numberAt[page - 1], YL(page) - 60.0 + 410.0 - 18.0 * kPageU);
        EXPECT_EQ(Drawing().m_nSheetCount, n);
        EXPECT_DOUBLE_EQ(Drawing().m_dSheetWidth, 420.0);
        // The table's lines span the full page width on the last page too.
        const auto frame = Lines("栏目");
        ASSERT_FALSE(frame.empty());
        EXPECT_DOUBLE_EQ(frame.back()->m_ptStart.y, YL(n) - 30.0);
        EXPECT_DOUBLE_EQ(frame.back()->m_ptEnd.y, YL(n) + kPageLength);
    }
}

TEST_F(ProfilePagesTest, PaperThatCannotHoldAPage)
{
    Line(1000.0, {"0,100", "1000,104"}, {"0,99", "1000,99"});
    struct Case {
        const char* name;
        int paper;
        double scale;
        double textHeight;
        const char* message;
    };
    const Case cases[] = {
        // A4 portrait at 1:100: W = 21 - 2 - 5 = 14 m.
        {"narrow", 5, 100.0, 25.0, "项目设置中纸张太小或页边距过大，或图形设置中比例不当。"},
        // Texts 10 mm high: u = 12 and a table of 384 on a sheet 297 high.
        {"tall texts", 3, 1000.0, 100.0, "项目设置中纸张太小或页边距过大，\n\n或者图形设置中比例、字高设置过大。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Responder().ClearEvents();
        View().m_nPaperType = c.paper;
        Drawing().m_dOtherScale = c.scale;
        Drawing().m_dOtherTextHeight = c.textHeight;
        EXPECT_FALSE(View().DrawProfilePages());
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(EntityCount(), 0);
    }
}

TEST_F(ProfilePagesTest, ElevationWindowIsCutTowardZero)
{
    struct Case {
        const char* ground;
        const char* grade;
        double base;
        const char* firstRulerText;
    };
    // Ground at v under a grade line high enough that v is the lowest the window takes:
    // half the plot is 7 m, the middle less 7 plus the precision 2 lies over v.
    const Case cases[] = {
        {"103.7", "115", 102.0, "104"},
        {"-3.5", "8", -2.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        Start();
        const CString grade = c.grade;
        const CString ground = c.ground;
        Line(300.0, {"0," + grade, "300," + grade}, {"0," + ground, "300," + ground});
        Draw();
        const auto ruler = Lines("标尺");
        ASSERT_FALSE(ruler.empty());
        EXPECT_DOUBLE_EQ(ruler[0]->m_ptStart.x, kPlotBottom - 7 * 4.0 * kPageU);
        EXPECT_DOUBLE_EQ(ruler[0]->m_ptEnd.x, kPlotBottom + kPlotHeight);
        const std::vector<CString> texts = TextsOf("标尺");
        ASSERT_EQ(texts.size(), 7u);
        EXPECT_EQ(texts[0], CString(c.firstRulerText));
        const auto line = PolyLines("纵断面地面线");
        ASSERT_EQ(line.size(), 1u);
        EXPECT_NEAR(line[0]->m_arrX[0], kPlotBottom + (std::atof(c.ground) - c.base) * kRatio, 1e-9);
    }
}

TEST_F(ProfilePagesTest, CrestCutByThePageBoundary)
{
    // +2 % and -2 % meet at K0+350, just where page 1 ends, under R 1000: T = 20.
    Line(700.0, {"0,100", "350,107,1000", "700,100"}, {"0,98", "700,98"});
    Draw();
    const double xT = 297.0 - 10.0 - 7.0 * kPageU;
    const auto brackets = PolyLines("竖曲参数");
    ASSERT_EQ(brackets.size(), 2u);
    // Page 1: the start tick points down (a crest), no end tick at the page's edge.
    const std::vector<double> xs1 = {xT - 0.5 * kPageU, xT, xT};
    const std::vector<double> ys1 = {YL(1) + 330.0, YL(1) + 330.0, YL(1) + kPageLength};
    // Page 2: from the page's edge without a start tick.
    const std::vector<double> xs2 = {xT, xT, xT - 0.5 * kPageU};
    const std::vector<double> ys2 = {YL(2), YL(2) + 20.0, YL(2) + 20.0};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CDrawView::CPolyLine& bracket = *brackets[k];
        ASSERT_EQ(bracket.m_arrX.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(bracket.m_arrX[i], (k ? xs2 : xs1)[i]) << i;
            EXPECT_DOUBLE_EQ(bracket.m_arrY[i], (k ? ys2 : ys1)[i]) << i;
        }
    }
    // The grade point at P1 belongs to page 2 only: its elements and its grade line vertex.
    const auto elements = TextsOnLayer("竖曲线要素");
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->m_strText, CString("R=1000.000  T=20.000  E=0.200"));
    EXPECT_DOUBLE_EQ(elements[0]->m_pt.y, YL(2));
    EXPECT_DOUBLE_EQ(elements[0]->m_pt.x, xT - kPageU);
    const auto grades = PolyLines("变坡线");
    ASSERT_EQ(grades.size(), 2u);
    ASSERT_EQ(grades[0]->m_arrX.GetSize(), 3);
    EXPECT_DOUBLE_EQ(grades[0]->m_arrY[2], YL(1) + kPageLength);
    EXPECT_EQ(grades[1]->m_arrX.GetSize(), 3);

    // On both pages the design line inside the curve lies on the parabola from K0+330 at 106.6.
    const auto designs = PolyLines("纵断面设计线");
    ASSERT_EQ(designs.size(), 2u);
    const double startElevation[] = {100.0, 107.0};
    int inside = 0;
    for (int k = 0; k < 2; ++k) {
        const CDrawView::CPolyLine& design = *designs[k];
        for (int i = 0; i < design.m_arrX.GetSize(); ++i) {
            const double s = design.m_arrY[i] - YL(k + 1) + k * kPageLength;
            if (s < 330.0 - 1e-9 || s > 370.0 + 1e-9)
                continue;
            ++inside;
            const double x = s - 330.0;
            SCOPED_TRACE(s);
            EXPECT_NEAR(Elevation(*grades[k], startElevation[k], design.m_arrX[i]),
                        106.6 + 0.02 * x - x * x / 2000.0, 1e-6);
        }
    }
    // Filled in every metre (R / 100r) up to a metre before each station.
    EXPECT_GT(inside, 30);
}

TEST_F(ProfilePagesTest, GradeBandAcrossPages)
{
    // +2 % from K0+000 to K0+500 crosses the boundary at K0+350; -5 % after it.
    Line(700.0, {"0,100", "500,110", "700,100"}, {"0,98", "700,98"});
    Draw();
    const double bottom = kPlotBottom - 4.0 * kPageU;
    const auto lines = Lines("坡度坡长");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0]->m_ptStart.x, bottom);
    EXPECT_DOUBLE_EQ(lines[0]->m_ptEnd.x, bottom + 4.0 * kPageU * 350.0 / 500.0);
    EXPECT_DOUBLE_EQ(lines[0]->m_ptEnd.y, YL(1) + kPageLength);
    EXPECT_DOUBLE_EQ(lines[1]->m_ptStart.x, bottom + 4.0 * kPageU * 350.0 / 500.0);
    EXPECT_DOUBLE_EQ(lines[1]->m_ptStart.y, YL(2));
    EXPECT_DOUBLE_EQ(lines[1]->m_ptEnd.x, kPlotBottom);
    // The first segment's texts only on page 1, which holds its middle.
    EXPECT_EQ(TextOn("变坡点", kPlotBottom - kPageU, YL(1) + 250.0), CString("2.000%"));
    EXPECT_EQ(TextOn("变坡点", kPlotBottom - 3.0 * kPageU, YL(1) + 250.0), CString("500.000"));
    EXPECT_EQ(CountTexts("2.000%"), 1);
    // The first grade point stands at the page's start: its texts to its right, no separator;
    // K0+500 in the page gets one.
    EXPECT_EQ(TextOn("变坡点", Row(1), YL(1) + 0.5 * kPageU), CString("+000.000"));
    EXPECT_EQ(TextOn("变坡点", Row(1), YL(1) + 1.5 * kPageU), CString("100.000"));
    const auto separators = Lines("变坡点");
    ASSERT_EQ(separators.size(), 1u);
    EXPECT_DOUBLE_EQ(separators[0]->m_ptStart.y, YL(2) + 150.0);
    EXPECT_EQ(TextOn("变坡点", Row(1), YL(2) + 150.0 - 0.5 * kPageU), CString("+500.000"));
    // Every grade point is marked with the band.
    const auto marks = Marks("变坡点");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1]->m_strText2, "桩号：" + KText(500.0) + "，高程：110.000");
}

TEST_F(ProfilePagesTest, DesignRowsAndStationTexts)
{
    struct Case {
        const char* start;
        double thickness;
        std::vector<CString> titles;
        std::vector<const char*> lines;
        int stationRow;
    };
    const Case cases[] = {
        {"K3+000", 0.0, {"坡度坡长", "设计高程", "地面高程", "填挖高度", "里程桩号", "平曲线", "超高渐变图"},
         {"纵断面设计线"}, 5},
        {"K3+120.5", 0.3,
         {"坡度坡长", "路面高程", "路基高程", "地面高程", "填挖高度", "里程桩号", "平曲线", "超高渐变图"},
         {"纵断面路面线", "纵断面路基线"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Start();
        View().m_dPavementThickness = c.thickness;
        // Grades of 1 %; on the first line a ground point puts a station at K3+120.5.
        if (c.thickness == 0.0)
            Line(300.0, {"K3+000,100", "K3+300,103"}, {"K3+000,99", "K3+120.5,99", "K3+300,99"},
                 c.start);
        else
            Line(300.0, {"K3+120.5,98.005", "K3+420.5,101.005"}, {"K3+120.5,99", "K3+420.5,99"},
                 c.start);
        Draw();
        EXPECT_EQ(TextsOf("栏目"), c.titles);
        for (const char* layer : c.lines)
            EXPECT_EQ(PolyLines(layer).size(), 1u) << layer;
        if (c.thickness == 0.0) {
            EXPECT_TRUE(PolyLines("纵断面路面线").empty());
        }

        const double x0 = kPlotBottom + (c.thickness == 0.0 ? 0.0 : 4.0 * kPageU);
        const double stations = x0 - (4 * c.stationRow - 2) * kPageU;
        const double yL = YL(1);
        if (c.thickness == 0.0) {
            EXPECT_EQ(TextOn("纵断面图", stations, yL + 0.5 * kPageU), CString("K3+0"));
            EXPECT_EQ(TextOn("纵断面图", stations, yL + 120.5), CString("+120.5"));
        } else {
            EXPECT_EQ(TextOn("纵断面图", stations, yL + 0.5 * kPageU), CString("K3"));
            EXPECT_EQ(TextOn("纵断面图", stations, yL + 1.5 * kPageU), CString("+120.5"));
            // The subgrade row under the design row, 0.3 lower, at K3+320.
            const double y = yL + 199.5;
            EXPECT_EQ(TextOn("设计高程", x0 - 6.0 * kPageU, y), CString("100.000"));
            EXPECT_EQ(TextOn("路基高程", x0 - 10.0 * kPageU, y), CString("99.700"));
            EXPECT_EQ(TextOn("填挖高度", x0 - 18.0 * kPageU, y), CString("+0.700"));
        }
    }
}

TEST_F(ProfilePagesTest, StructuresAndJunctionsOnTheirPages)
{
    // Level at 100: a bridge K0+300-K0+420 of three 40 m spans across the boundary at K0+350, a
    // tunnel K0+500-K0+600 and a junction at K0+650.
    Line(700.0, {"0,100", "700,100"}, {"0,90", "700,90"});
    AddStructure("桥梁", "甲桥", "300", "420", "3*40m");
    AddStructure("隧道", "乙隧", "500", "600", "");
    AddJunction("J1", "650");
    Draw();
    // The ground at 90 puts the window's bottom at 90: x(100) = 206.
    const double design = kPlotBottom + 10.0 * kRatio;
    const double deck = design - 4.0;
    const auto outlines = PolyLines("构造物");
    ASSERT_EQ(outlines.size(), 3u);
    // Page 1: the abutment, piers at K0+300 and K0+340, the deck on to the page's end.
    const std::vector<double> ys1 = {300, 300, 300, 340, 350};
    const std::vector<double> xs1 = {design, deck, deck, deck, deck};
    // Page 2: the deck from the page's start over the piers to the abutment.
    const std::vector<double> ys2 = {350, 380, 420, 420, 420};
    const std::vector<double> xs2 = {deck, deck, deck, deck, design};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CDrawView::CPolyLine& outline = *outlines[k];
        ASSERT_EQ(outline.m_arrX.GetSize(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(outline.m_arrY[i] - YL(k + 1) + k * kPageLength, (k ? ys2 : ys1)[i]) << i;
            EXPECT_DOUBLE_EQ(outline.m_arrX[i], (k ? xs2 : xs1)[i]) << i;
        }
    }
    // Piers at K0+300, +340, +380 and +420 down to the ground.
    EXPECT_EQ(Lines("构造物").size(), 8u);
    EXPECT_DOUBLE_EQ(Lines("构造物")[0]->m_ptEnd.x, kPlotBottom);

    // The tunnel's crown 5 m over the design line every 20 m, closed down at both ends.
    const CDrawView::CPolyLine& tunnel = *outlines[2];
    const std::vector<double> ys = {500, 500, 500, 520, 540, 560, 580, 600, 600};
    ASSERT_EQ(tunnel.m_arrX.GetSize(), static_cast<int>(ys.size()));
    for (int i = 0; i < tunnel.m_arrX.GetSize(); ++i) {
        EXPECT_DOUBLE_EQ(tunnel.m_arrY[i] - YL(2) + kPageLength, ys[i]) << i;
        const bool closing = i == 0 || i + 1 == tunnel.m_arrX.GetSize();
        EXPECT_DOUBLE_EQ(tunnel.m_arrX[i], closing ? design : design + 5.0 * kRatio) << i;
    }

    const auto junctions = Marks("交叉口");
    ASSERT_EQ(junctions.size(), 1u);
    EXPECT_DOUBLE_EQ(junctions[0]->m_pt.x, design + kRatio);
    EXPECT_DOUBLE_EQ(junctions[0]->m_pt.y, YL(2) + 300.0);
    EXPECT_EQ(junctions[0]->m_bSymbol, 0);
    EXPECT_EQ(junctions[0]->m_strText1, CString("J1"));
}

TEST_F(ProfilePagesTest, SettingsThatWouldBreakTheDrawing)
{
    Line(300.0, {"0,100", "300,103"}, {"0,99", "300,99"});
    AddLevelCrossfalls("150");

    // A ruler precision of 0 steps by one metre: 15 steps of 10 in the room of 157.
    View().m_nProfileScalePrecision = 0;
    Draw();
    const std::vector<CString> texts = TextsOf("标尺");
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(std::atoi(texts[1]) - std::atoi(texts[0]), 1);

    // All-zero superelevation: the band lies on its zero line, nothing at infinity.
    for (const char* layer : {"超高图左线", "超高图右线"}) {
        SCOPED_TRACE(layer);
        const auto line = PolyLines(layer);
        ASSERT_EQ(line.size(), 1u);
        ASSERT_GT(line[0]->m_arrX.GetSize(), 0);
        for (int i = 0; i < line[0]->m_arrX.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(line[0]->m_arrX[i], Row(7));
    }
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    ASSERT_TRUE(Drawing().GetExtents(&minX, &minY, &maxX, &maxY));
    for (double v : {minX, minY, maxX, maxY})
        EXPECT_TRUE(std::isfinite(v));

    // An exaggeration that lays out no ruler.
    View().m_dProfileExaggeration = 0.0;
    EXPECT_FALSE(View().DrawProfilePages());
    EXPECT_EQ(Reported(), CString("纵断面纵横比应大于0，请在项目设置中重新输入。"));
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(ProfilePagesTest, SecondPageNumberIsPainted)
{
    Line(700.0, {"0,100", "700,104"}, {"0,99", "700,99"});
    Drawing().resize(800, 600);
    Draw();
    const CDrawView::CText* second = nullptr;
    for (const CDrawView::CText* text : TextsOnLayer("页码"))
        if (text->m_strText == "第 2 页")
            second = text;
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Drawing().CenterOn(second->m_pt.x, second->m_pt.y, TRUE));
    const CPoint at = Drawing().WorldToScreen(second->m_pt);
    const QImage shown = Painted();
    Drawing().SetLayer("页码", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), at);
    EXPECT_GT(near.ink, 20);
    EXPECT_GT(near.changed, 10) << "the page number is gone";
}

} // namespace
