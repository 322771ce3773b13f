// The result pages of the tunnel's compute commands on the test line: what each shows without its
// rows, over- and under-excavation in each unit and sign, blast holes on a circle, a shield moved
// by a known rotation and shift, and a point under a portal face; each value by construction here.

#include "section_label_check.h"
#include "tunnel_line_fixture.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kPageCircle = "0;5.2|;;5.2;180|;;5.2;180";

class ResultPages : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        m_line.m_dStationTolerance = 0.01;
        SetLayout({{"K0+040", "K0+300"}});
    }

    double Number(int row, int col) const { return std::stod(m_line.GetCellText(row, col).str()); }
};

TEST_F(ResultPages, PagesWithoutRows)
{
    m_tunnel.ShowShieldAttitudePage(0);
    EXPECT_EQ(m_line.m_strErrorText, "请在数据窗口选中需计算的一行数据");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 12);

    m_tunnel.ShowSegmentAttitudePage();
    EXPECT_EQ(m_line.m_strErrorText, "");
    EXPECT_EQ(m_drawing.GetShownText(), "");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 10);
    EXPECT_EQ(m_drawing.m_nLineCount + m_drawing.m_arrCircles.GetSize(), 0);

    m_line.CreateTable(2, 2, "earlier", TRUE);
    m_tunnel.ShowPointQueryPage(0, 0);
    EXPECT_EQ(m_line.GetRowCount(), 0);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);

    // A failed split's page stays: the section page shows only split stages.
    m_tunnel.m_arLxClPt[0].SetSize(1);
    EXPECT_EQ(m_tunnel.SplitContinuousSections(0), 0);
    const CString page = m_line.m_strErrorText;
    EXPECT_NE(page, "");
    m_tunnel.ShowContinuousSectionPage(0);
    EXPECT_EQ(m_line.m_strErrorText, page);
}

// A point 5 cm above the crown of the sample's 二衬 (an arc of radius 5.4 about 2.75 m up).
TEST_F(ResultPages, OverAndUnderExcavationInEachUnitAndSign)
{
    const int lining = 2;
    CSuiDao::CSdLxClPt p;
    p.m_strName = "P1";
    p.m_strX = "1100";
    p.m_strY = "2000";
    p.m_strH = FormatDouble(101.0 + 8.15 + 0.05, 6);
    m_tunnel.m_arLxClPt[lining].Add(p);
    ASSERT_EQ(m_tunnel.SplitContinuousSections(lining), 1) << m_line.m_strErrorText;
    const struct {
        int sign;
        int unit;
        const char* text;
        const char* heading;
    } cases[] = {{0, 1, "超5.0", "(cm)"}, {1, 1, "5.0", "(cm)"}, {2, 1, "-5.0", "(cm)"}, {1, 2, "50", "(mm)"},
                 {0, 0, "超0.050", "(m)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_tunnel.m_nOverUnderSign = c.sign;
        m_tunnel.m_nOverUnderUnit = c.unit;
        m_tunnel.ShowContinuousSectionPage(lining);
        ASSERT_EQ(m_line.GetRowCount(), 2);
        EXPECT_EQ(m_line.GetCellText(1, 5), c.text);
        EXPECT_EQ(m_line.m_arrColumns[5].m_strHeading + m_line.m_arrColumns[5].m_strLine2, CString("超欠挖") + c.heading);
    }
    // Areas take the area decimals, whatever the distances take; one point has none.
    m_line.m_nDistanceDecimals = 5;
    m_tunnel.ShowContinuousSectionPage(lining);
    EXPECT_EQ(m_line.GetCellText(2, 4), "超挖面积0.000");
    EXPECT_EQ(m_line.GetCellText(2, 2), "最大超挖超0.05000");
}

// Holes on a circle of radius 5.2 every 0.5 m, moved 0.1 m in: each lies 5.1 m from the centre,
// and neighbours subtend the angle of 0.5 m of the outline.
TEST_F(ResultPages, BlastHolesLieInsideTheOutlineAtTheirSpacing)
{
    m_tunnel.m_arShjDmK[0].m_strStage[0] = kPageCircle;
    m_tunnel.m_bLibraryChecked = 0;
    SetLayout({{"K0+040", "K0+300"}});
    CSuiDao::CSdDmPy setting;
    setting.m_strStation = "K0+100";
    setting.m_dHoleSpacing = 0.5;
    setting.m_dRadialOffset = 0.1;
    m_tunnel.m_arLxDmPy[0].Add(setting);
    m_line.m_nDistanceDecimals = m_line.m_nHeightDiffDecimals = 9;
    m_tunnel.ShowContinuousOffsetPage(0, 0);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);
    const int holes = m_line.GetRowCount();
    ASSERT_EQ(holes, static_cast<int>(std::ceil(2 * std::numbers::pi * 5.2 / 0.5)));
    for (int r = 1; r <= holes; ++r) {
        const double offset = Number(r, 3), height = Number(r, 4);
        EXPECT_NEAR(std::hypot(offset, height), 5.1, 1e-8) << r;
        if (r < holes) {
            const double next = std::atan2(Number(r + 1, 3), Number(r + 1, 4));
            const double turn = std::remainder(next - std::atan2(offset, height), 2 * std::numbers::pi);
            EXPECT_NEAR(std::fabs(turn) * 5.2, 0.5, 1e-7) << r;
        }
    }
}

// A point of a section at K0+100 given in the section frame: a centre at (1100, 2000), level
// 101, the line heading north, so that the offset runs east.
void AddSectionPoint(CSuiDao& tunnel, int stage, const CString& name, double offset, double height)
{
    CSuiDao::CSdLxClPt p;
    p.m_strName = name;
    p.m_strX = "1100";
    p.m_strY = FormatDouble(2000.0 + offset, 9);
    p.m_strH = FormatDouble(101.0 + height, 9);
    tunnel.m_arLxClPt[stage].Add(p);
}

// Points round a stage's outline about every so much of it, each outside by the deviation at its
// place along the outline (negative: inside), named by the prefix and their number.
void AddPointsAround(CSuiDao& tunnel, int stage, double spacing, const std::function<double(int)>& outside,
                     const CString& prefix = "P")
{
    const CSuiDao::CSdShjDmX& outline = tunnel.m_arShjDmK[0].m_Outline[stage];
    const int count = static_cast<int>(outline.m_dPerimeter / spacing);
    for (int k = 0; k < count; ++k) {
        double offset = 0.0, height = 0.0, direction = 0.0;
        const double along = outline.m_dPerimeter * k / count;
        for (const CSuiDao::CSdElement& element : outline.m_arElement)
            if (element.m_dStartParameter <= along)
                element.PointAt(along - element.m_dStartParameter, offset, height, direction);
        AddSectionPoint(tunnel, stage, prefix + FormatInt(k + 1), offset - outside(k) * std::cos(direction),
                        height + outside(k) * std::sin(direction));
    }
}

// Points every 0.8 m round the sample's 二衬, 5 cm over and under in turn.
void AddLiningPoints(CSuiDao& tunnel, int stage)
{
    AddPointsAround(tunnel, stage, 0.8, [](int k) { return k % 2 ? 0.05 : -0.05; });
}

// A label on the section page: its text and the point it is written at.
struct PageLabel {
    CString text;
    double offset;
    double height;
};

// The labels of the page's points in the order drawn, each point's name before its value.
std::vector<PageLabel> PointLabels(const CDrawView& drawing)
{
    std::vector<PageLabel> labels;
    for (int i = 0; i < drawing.m_nTextCount; ++i) {
        const CDrawView::CText& text = drawing.m_arrTexts[i];
        if (drawing.m_arrLayers[text.m_nLayer].m_strName != "隧道断面文字")
            labels.push_back({text.m_strText, text.m_pt.y, text.m_pt.x});
    }
    return labels;
}

// A single section of the sample's design section, its centre and the points' frame those of
// AddSectionPoint.
CSuiDao::CSdDClDm SingleSection(const char* stage, const char* station, const CString& points)
{
    CSuiDao::CSdDClDm row;
    row.m_strStage = stage;
    row.m_strStation = station;
    row.m_strCentreX = "1100";
    row.m_strCentreY = "2000";
    row.m_strCentreH = "101";
    row.m_strAzimuth = "0";
    row.m_strDesignSection = "示例隧道";
    row.m_strMeasuredPoints = points;
    return row;
}

// The point of an analysed section by its name.
const CSuiDao::CSdClPt* PointNamed(const CSuiDao::CSdDmFx& section, const CString& name)
{
    for (const CSuiDao::CSdClPt& point : section.m_arPoint)
        if (point.m_strName == name)
            return &point;
    return nullptr;
}

// At the tunnel scale the labels of an 11 m section stand beside their points: each point's name
// outside the outline and its value inside, no two labels on each other, the station below all.
TEST_F(ResultPages, TheSectionDrawingLabelsEachPointBesideIt)
{
    const int lining = 2;
    AddLiningPoints(m_tunnel, lining);
    m_tunnel.m_bShowPointNames = m_tunnel.m_bShowOverUnder = 1;
    ASSERT_EQ(m_tunnel.SplitContinuousSections(lining), 1) << m_line.m_strErrorText;
    m_tunnel.ShowContinuousSectionPage(lining);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);
    const double h = m_drawing.GetScale() / 10000.0 * m_drawing.GetTextHeight();
    ASSERT_LT(h, 0.5);
    const CSuiDao::CSdDmFx& section = m_tunnel.m_arLxDmFx[lining][0];
    double lowest = 1e9, station = 0.0;
    for (int i = 0; i < m_drawing.m_nTextCount; ++i) {
        const CDrawView::CText& text = m_drawing.m_arrTexts[i];
        ASSERT_EQ(text.m_nAlign, 3) << text.m_strText;
        if (m_drawing.m_arrLayers[text.m_nLayer].m_strName == "隧道断面文字")
            station = text.m_pt.x;
        else
            lowest = std::min(lowest, text.m_pt.x - h / 2.0);
    }
    const std::vector<PageLabel> labels = PointLabels(m_drawing);
    const int points = section.m_arPoint.GetSize() - 1;
    ASSERT_EQ(static_cast<int>(labels.size()), 2 * points);
    EXPECT_LT(station, lowest - h);
    for (size_t k = 0; k < labels.size(); k += 2) {
        const CSuiDao::CSdClPt* point = PointNamed(section, labels[k].text);
        ASSERT_TRUE(point) << labels[k].text.str();
        for (const PageLabel* label : {&labels[k], &labels[k + 1]})
            EXPECT_LT(std::hypot(label->offset - point->m_dOffset, label->height - point->m_dHeight), 1.0)
                << label->text.str();
    }
    EXPECT_EQ(section_label_check::Listed(section_label_check::SectionLabelFaults(m_drawing, m_tunnel,
                                                                                  m_tunnel.m_arLxDmFx[lining])),
              "");
}

// Points every 0.7 m round the sample's 开挖, whose wall feet step out, named as a scan's sections
// name them, at the default settings, with a point 0.3 m under beside the largest overbreak: every
// point keeps its labels, as drawn clear of one another and on their sides of the outline, the
// line drawn straight or fitted, as one run or as a run ended by the floor left out.
TEST_F(ResultPages, PointsWithRoomForTheirLabelsKeepThem)
{
    const struct {
        const char* what;
        int areaMode;
        bool floorLeftOut;
    } cases[] = {{"折线", 0, false}, {"折线, the floor left out", 0, true}, {"拟合", 1, false},
                 {"拟合, the floor left out", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_tunnel.m_nAreaMode = c.areaMode;
        m_tunnel.m_bPartialAreas = c.floorLeftOut;
        CArray<CSuiDao::CSdLxClPt>& measured = m_tunnel.m_arLxClPt[0];
        measured.RemoveAll();
        AddPointsAround(
            m_tunnel, 0, 0.7, [](int k) { return k == 10 ? -0.3 : k == 9 ? 0.05 : k % 2 ? 0.02 : -0.02; }, "120-");
        for (int i = measured.GetSize() - 1; c.floorLeftOut && i >= 0; --i)
            if (std::stod(measured[i].m_strH.str()) < 101.0 - 1.9)
                measured.RemoveAt(i);
        m_tunnel.m_bStageResult[0][CSuiDao::StagePointsSplit] = 0;
        ASSERT_EQ(m_tunnel.SplitContinuousSections(0), 1) << m_line.m_strErrorText;
        m_tunnel.ShowContinuousSectionPage(0);
        const CSuiDao::CSdDmFx& section = m_tunnel.m_arLxDmFx[0][0];
        EXPECT_EQ(static_cast<int>(PointLabels(m_drawing).size()), 2 * (section.m_arPoint.GetSize() - 1));
        EXPECT_EQ(section_label_check::Listed(
                      section_label_check::SectionLabelFaults(m_drawing, m_tunnel, m_tunnel.m_arLxDmFx[0])),
                  "");
    }
}

// A scanner's section, a point every 2 cm, the floor not scanned: the table lists every point, the
// drawing labels only as many as have room, and always each run's largest over- and underbreak
// and its end points (with local areas the floor's gap ends the one run there is).
TEST_F(ResultPages, ADenseSectionLabelsFewerPointsNoneOnAnother)
{
    const int lining = 2;
    AddPointsAround(m_tunnel, lining, 0.02, [](int k) { return 0.04 * std::sin(0.013 * k) + 0.01; });
    CArray<CSuiDao::CSdLxClPt>& scanned = m_tunnel.m_arLxClPt[lining];
    scanned.RemoveAt(scanned.GetSize() - 250, 250);
    scanned.RemoveAt(0, 250);
    m_tunnel.m_bPartialAreas = 1;
    for (const bool names : {true, false}) {
        SCOPED_TRACE(names);
        m_tunnel.m_bShowPointNames = names;
        ASSERT_EQ(m_tunnel.SplitContinuousSections(lining), 1) << m_line.m_strErrorText;
        m_tunnel.ShowContinuousSectionPage(lining);
        const CSuiDao::CSdDmFx& section = m_tunnel.m_arLxDmFx[lining][0];
        const int points = section.m_arPoint.GetSize() - 1;
        ASSERT_GT(points, 1000);
        EXPECT_EQ(m_line.GetRowCount(), points + 1);
        const std::vector<PageLabel> labels = PointLabels(m_drawing);
        EXPECT_LT(labels.size(), static_cast<size_t>(points) / 4);
        EXPECT_GT(labels.size(), 40u);
        EXPECT_EQ(section_label_check::Listed(
                      section_label_check::SectionLabelFaults(m_drawing, m_tunnel, m_tunnel.m_arLxDmFx[lining])),
                  "");
        int over = 0, under = 0;
        for (int i = 1; i < points; ++i) {
            if (section.m_arPoint[i].m_dNormalDistance < section.m_arPoint[over].m_dNormalDistance)
                over = i;
            if (section.m_arPoint[i].m_dNormalDistance > section.m_arPoint[under].m_dNormalDistance)
                under = i;
        }
        // The run's ends lie either side of the left-out floor.
        int gap = -1;
        for (int i = 0; i < points; ++i)
            if (std::hypot(section.m_arPoint[i + 1].m_dOffset - section.m_arPoint[i].m_dOffset,
                           section.m_arPoint[i + 1].m_dHeight - section.m_arPoint[i].m_dHeight) > m_tunnel.m_dAreaInterval)
                gap = i;
        ASSERT_GE(gap, 0);
        if (!names)
            continue;
        for (const int kept : {over, under, gap, (gap + 1) % points}) {
            const CSuiDao::CSdClPt& point = section.m_arPoint[kept];
            const auto at = std::find_if(labels.begin(), labels.end(), [&](const PageLabel& l) { return l.text == point.m_strName; });
            ASSERT_NE(at, labels.end()) << point.m_strName.str();
            EXPECT_LT(std::hypot(at->offset - point.m_dOffset, at->height - point.m_dHeight), 1.0) << point.m_strName.str();
        }
    }
}

// A point outside a wall foot is labelled along the corner's direction to it, its name beyond it
// and its value inside from the corner, clear of the labels of the wall's and the floor's points.
TEST_F(ResultPages, APointRoundAWallFootIsLabelledAlongTheCornersDirection)
{
    m_tunnel.m_arShjDmK[0].m_strStage[0] = "0;5|;;5;60 00 00;;;2;30 00 00;0;-3;;;4.598076;0;;"
                                           "|;;5;60 00 00;;;2;30 00 00;0;-3;;;-4.598076;0;;";
    m_tunnel.m_bLibraryChecked = 0;
    SetLayout({{"K0+040", "K0+300"}});
    const double cornerOffset = 4.598076, cornerHeight = -1.5;
    AddPointsAround(m_tunnel, 0, 0.7, [](int) { return 0.05; });
    AddSectionPoint(m_tunnel, 0, "W", cornerOffset + 0.25 * std::cos(0.4), cornerHeight - 0.25 * std::sin(0.4));
    AddSectionPoint(m_tunnel, 0, "V", cornerOffset + 0.2 * std::cos(1.2), cornerHeight - 0.2 * std::sin(1.2));
    ASSERT_EQ(m_tunnel.SplitContinuousSections(0), 1) << m_line.m_strErrorText;
    m_tunnel.ShowContinuousSectionPage(0);
    const CSuiDao::CSdDmFx& section = m_tunnel.m_arLxDmFx[0][0];
    const double h = m_drawing.GetScale() / 10000.0 * m_drawing.GetTextHeight();
    const std::vector<PageLabel> labels = PointLabels(m_drawing);
    EXPECT_EQ(section_label_check::Listed(
                  section_label_check::SectionLabelFaults(m_drawing, m_tunnel, m_tunnel.m_arLxDmFx[0])),
              "");
    // Both values would start at the corner: only the one farther out keeps its labels.
    const CSuiDao::CSdClPt* farther = PointNamed(section, "W");
    ASSERT_TRUE(farther);
    ASSERT_GE(section.m_pOutline->CornerOf(*farther), 0);
    const auto name = std::find_if(labels.begin(), labels.end(), [](const PageLabel& l) { return l.text == "W"; });
    ASSERT_NE(name, labels.end());
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const PageLabel& l) { return l.text == "V"; }), 0);
    const double po = farther->m_dOffset - farther->m_dFootOffset, ph = farther->m_dHeight - farther->m_dFootHeight;
    EXPECT_NEAR(farther->m_dFootOffset, cornerOffset, 1e-5);
    EXPECT_NEAR(farther->m_dFootHeight, cornerHeight, 1e-5);
    for (const PageLabel* box : {&*name, &*(name + 1)}) {
        const double bo = box->offset - farther->m_dFootOffset, bh = box->height - farther->m_dFootHeight;
        // On the line from the corner through the point: the name beyond the point, the value
        // on the other side of the corner. The line of text as drawn is centred on it, and its
        // point, where a centred text is written, a little beside it.
        EXPECT_NEAR((bo * ph - bh * po) / std::hypot(po, ph), 0.0, 0.25 * h) << box->text.str();
        const double along = (bo * po + bh * ph) / std::hypot(po, ph);
        if (box == &*name)
            EXPECT_GT(along, std::hypot(po, ph) + h / 2.0) << box->text.str();
        else
            EXPECT_LT(along, -h / 2.0) << box->text.str();
    }
}

// A single section measured down the right wall of the sample's 开挖 to its foot, where the wall
// steps in on a ledge, one point 0.21 m out under the ledge: each value, that one's pressed
// between the ledge and the wall above it among them, stands inside the outline, each name
// outside, and every point keeps both.
const double kDownTheRightWall[][2] = {{6.074, 4.405}, {6.238, 3.730}, {6.427, 3.040}, {6.478, 2.340},
                                       {6.551, 1.635}, {6.485, 0.930}, {6.442, 0.229}, {6.19, -0.88},
                                       {5.393, -1.358}, {4.798, -1.791}, {4.191, -2.069}};

// The points of a single section down the right wall, numbered from 1, as its grid cell holds them;
// with midpoints, one between each pair; each moved by what the shift gives for it.
CString DownTheRightWall(bool midpoints, const std::function<double()>& shift = [] { return 0.0; })
{
    std::vector<std::pair<double, double>> points;
    const int count = static_cast<int>(std::size(kDownTheRightWall));
    for (int i = 0; i < count; ++i) {
        points.emplace_back(kDownTheRightWall[i][0], kDownTheRightWall[i][1]);
        if (midpoints && i + 1 < count)
            points.emplace_back((kDownTheRightWall[i][0] + kDownTheRightWall[i + 1][0]) / 2.0,
                                (kDownTheRightWall[i][1] + kDownTheRightWall[i + 1][1]) / 2.0);
    }
    CString measured;
    for (size_t i = 0; i < points.size(); ++i) {
        const double offset = points[i].first + shift(), height = points[i].second + shift();
        measured += (i ? "|" : "") + FormatInt(static_cast<int>(i) + 1) + ";1100;" + FormatDouble(2000.0 + offset, 3) +
                    ";" + FormatDouble(101.0 + height, 3);
    }
    return measured;
}

TEST_F(ResultPages, ASingleSectionsLabelsAtAWallFootsStepStayOnTheirSides)
{
    m_tunnel.m_arDClDm.Add(SingleSection("开挖", "10", DownTheRightWall(false)));
    m_tunnel.ShowSingleSectionResults();
    ASSERT_EQ(m_line.m_strErrorText, "");
    const CSuiDao::CSdClPt* underTheLedge = PointNamed(m_tunnel.m_arDClDmFx[0], "8");
    ASSERT_TRUE(underTheLedge);
    ASSERT_LT(underTheLedge->m_dNormalDistance, -0.2);
    EXPECT_EQ(section_label_check::Listed(
                  section_label_check::SectionLabelFaults(m_drawing, m_tunnel, m_tunnel.m_arDClDmFx)),
              "");
}

// The faults of the single section's page at the area settings, each line after the page's
// settings; empty when there is none.
std::string SingleSectionPageFaults(CSuiDao& tunnel, CDrawView& drawing, const CString& measured, int areaMode,
                                    bool partial)
{
    tunnel.m_nAreaMode = areaMode;
    tunnel.m_bPartialAreas = partial;
    tunnel.m_arDClDm.RemoveAll();
    tunnel.m_arDClDm.Add(SingleSection("开挖", "10", measured));
    tunnel.m_bSingleSectionResult[CSuiDao::SingleSectionsChecked] = 0;
    tunnel.ShowSingleSectionResults();
    const std::string faults =
        section_label_check::Listed(section_label_check::SectionLabelFaults(drawing, tunnel, tunnel.m_arDClDmFx));
    return faults.empty() ? faults : GbkToUtf8(areaMode ? "拟合" : "折线") + (partial ? ", partial" : "") + faults;
}

// The wall with a point between each pair, the point under the ledge the largest overbreak
// pressed between the ledge and the wall, and the wall moved a few centimetres at random: each
// run's largest over- and underbreak and both ends of a run keep their labels, a leader taking
// them farther where they have no room beside their point, the line straight or fitted, whole or
// with its closing chord left out.
TEST_F(ResultPages, AWallFootsRunsKeepTheirExtremesAndEndsLabelled)
{
    CString pressed = DownTheRightWall(true);
    const int at = pressed.Find("|14;");
    const int after = pressed.Find("|17;");
    ASSERT_TRUE(at > 0 && after > at);
    pressed = pressed.Left(at) + "|14;1100;2006.265;100.666|15;1100;2006.232;100.170|16;1100;2005.779;99.924" +
              pressed.Mid(after);
    for (const bool partial : {false, true})
        for (const int areaMode : {0, 1})
            EXPECT_EQ(SingleSectionPageFaults(m_tunnel, m_drawing, pressed, areaMode, partial), "");

    int faulty = 0, leaders = 0;
    for (unsigned seed = 1; seed <= 250; ++seed) {
        SeedRandom(seed);
        const CString moved = DownTheRightWall(true, [] { return RandomInRange(-0.05, 0.05); });
        for (const bool partial : {false, true})
            for (const int areaMode : {0, 1}) {
                if (const std::string faults = SingleSectionPageFaults(m_tunnel, m_drawing, moved, areaMode, partial);
                    !faults.empty() && ++faulty <= 3)
                    ADD_FAILURE() << "seed " << seed << ", " << faults;
                for (int i = 0; i < m_drawing.m_nLineCount; ++i)
                    leaders += m_drawing.m_arrLayers[m_drawing.m_arrLines[i].m_nLayer].m_strName == "超欠挖值" ||
                               m_drawing.m_arrLayers[m_drawing.m_arrLines[i].m_nLayer].m_strName == "实测点名";
            }
    }
    EXPECT_EQ(faulty, 0);
    EXPECT_GT(leaders, 0);
}

// Two sections at K0+150 and K0+160 measured from one side of the floor round to the other, the
// floor left out below a height chosen at random: with local areas the floor's span ends the run,
// and its first and last point keep their labels, as its extremes do, beside the ledge or the wall.
TEST_F(ResultPages, ARunMeasuredRoundFromTheFloorKeepsItsEndsLabelled)
{
    m_tunnel.m_bPartialAreas = 1;
    CArray<CSuiDao::CSdLxClPt>& measured = m_tunnel.m_arLxClPt[0];
    int faulty = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SeedRandom(seed);
        const double spacing = RandomInRange(0.1, 1.2), spread = RandomInRange(0.0, 0.3);
        const double floor = RandomInRange(-2.2, -0.7);
        measured.RemoveAll();
        for (const int station : {150, 160}) {
            const int before = measured.GetSize();
            AddPointsAround(m_tunnel, 0, spacing, [&](int) { return RandomInRange(-spread / 2.0, spread / 2.0); });
            std::vector<CSuiDao::CSdLxClPt> run;
            for (int i = before; i < measured.GetSize(); ++i)
                if (std::stod(measured[i].m_strH.str()) >= 101.0 + floor)
                    run.push_back(measured[i]);
            measured.SetSize(before);
            // From the first point past the floor, round the crown to the floor's other side.
            size_t first = 0;
            for (size_t i = 1; i < run.size(); ++i)
                if (std::fabs(std::stod(run[i].m_strY.str()) - std::stod(run[i - 1].m_strY.str())) > 2.0)
                    first = i;
            std::rotate(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(first), run.end());
            for (size_t i = 0; i < run.size(); ++i) {
                run[i].m_strName = (i < 9 ? "P0" : "P") + FormatInt(static_cast<int>(i) + 1);
                run[i].m_strX = FormatInt(1000 + station);
                measured.Add(run[i]);
            }
        }
        for (const int areaMode : {0, 1}) {
            m_tunnel.m_nAreaMode = areaMode;
            m_tunnel.m_bStageResult[0][CSuiDao::StagePointsSplit] = 0;
            ASSERT_EQ(m_tunnel.SplitContinuousSections(0), 1) << m_line.m_strErrorText;
            m_tunnel.ShowContinuousSectionPage(0);
            ASSERT_EQ(m_tunnel.m_arLxDmFx[0].GetSize(), 2);
            const std::string faults = section_label_check::Listed(
                section_label_check::SectionLabelFaults(m_drawing, m_tunnel, m_tunnel.m_arLxDmFx[0]));
            if (!faults.empty() && ++faulty <= 3)
                ADD_FAILURE() << "seed " << seed << ", " << GbkToUtf8(areaMode ? "拟合" : "折线") << faults;
        }
    }
    EXPECT_EQ(faulty, 0);
}

// The single sections' page is the stage page's over every single section, each analysed.
TEST_F(ResultPages, SingleSectionsShowTheStagePageOfEach)
{
    m_tunnel.ShowSingleSectionResults();
    EXPECT_EQ(m_line.m_strErrorText, "无单断面实测数据。");

    const int lining = 2;
    AddLiningPoints(m_tunnel, lining);
    CString measured;
    for (const CSuiDao::CSdLxClPt& p : m_tunnel.m_arLxClPt[lining])
        measured += (measured.IsEmpty() ? "" : "|") + p.m_strName + ";" + p.m_strX + ";" + p.m_strY + ";" + p.m_strH;
    for (const char* station : {"100", "130"})
        m_tunnel.m_arDClDm.Add(SingleSection("二衬", station, measured));
    m_tunnel.m_arDClDm[1].m_strDesignSection = "无此断面";
    m_tunnel.ShowSingleSectionResults();
    EXPECT_NE(m_line.m_strErrorText.Find("第2行数据中设计断面没有在设计断面库中找到"), -1) << m_line.m_strErrorText;

    // The same points as a stage's section, for the areas.
    ASSERT_TRUE(m_tunnel.SplitContinuousSections(lining));
    CSuiDao::CSdDmFx& continuous = m_tunnel.m_arLxDmFx[lining][0];
    continuous.Compute(m_tunnel.m_nPointOrdering);
    m_tunnel.m_arDClDm[1].m_strDesignSection = "示例隧道";
    m_tunnel.m_bSingleSectionResult[CSuiDao::SingleSectionsChecked] = 0;
    m_tunnel.ShowSingleSectionResults();
    EXPECT_EQ(m_line.m_strErrorText, "");
    EXPECT_EQ(m_line.m_strTitle, "单断面分析数据表");
    const int points = continuous.m_arPoint.GetSize() - 1;
    ASSERT_EQ(m_line.GetRowCount(), 2 * (points + 1));
    double over = 0.0, under = 0.0;
    m_tunnel.GetExcavationAreas(continuous, over, under);
    for (int k = 0; k < 2; ++k) {
        const int summary = (k + 1) * (points + 1);
        // Typed "100" and "130": written as stations, in the table and under each drawing.
        EXPECT_EQ(m_line.GetCellText(summary - 1, 1), k ? "K0+130.000" : "K0+100.000");
        EXPECT_EQ(m_line.GetCellText(summary, 4), "超挖面积" + FormatDouble(over, 3));
        EXPECT_EQ(m_line.GetCellText(summary, 5), "欠挖面积" + FormatDouble(under, 3));
        EXPECT_EQ(m_tunnel.m_arDClDmFx[k].m_arPoint.GetSize(), points + 1);
    }
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);
    int measuredLines = 0;
    for (const CDrawView::CPolyLine& polyline : m_drawing.m_arrPolyLines)
        measuredLines += m_drawing.m_arrLayers[polyline.m_nLayer].m_strName == "实测断面";
    EXPECT_EQ(measuredLines, 2);
    int stationLabels = 0;
    for (int i = 0; i < m_drawing.m_nTextCount; ++i)
        stationLabels += m_drawing.m_arrTexts[i].m_strText == "K0+130.000";
    EXPECT_EQ(stationLabels, 1);
}

// The shield's initial markers turned and shifted by a known motion: the front and rear centres
// land where the same motion takes them, and the markers fit without residue.
TEST_F(ResultPages, ShieldAttitudeFollowsTheMarkersRigidMotion)
{
    const double initial[][3] = {{1100, 2000, 101}, {1094, 2000, 101}, {1097, 2002, 103}, {1097, 1998, 103},
                                 {1095, 2000, 104.5}};
    const char* const names[] = {"F", "R", "A", "B", "C"};
    // About the vertical by 0.02 and about north by 0.01, then shifted.
    const double a = 0.02, b = 0.01;
    const auto move = [&](const double* p) {
        const double x = p[0] - 1097, y = p[1] - 2000, z = p[2] - 101;
        const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
        const double y2 = y1 * std::cos(b) - z * std::sin(b), z2 = y1 * std::sin(b) + z * std::cos(b);
        return std::array<double, 3>{x1 + 1097.3, y2 + 2000.1, z2 + 101.05};
    };
    CString zero, seen;
    for (int i = 0; i < 5; ++i) {
        zero += (i ? "|" : "") + CString(names[i]) + ";" + FormatDouble(initial[i][0], 6) + ";" +
                FormatDouble(initial[i][1], 6) + ";" + FormatDouble(initial[i][2], 6);
        if (i >= 2) {
            const auto m = move(initial[i]);
            seen += (i > 2 ? "|" : "") + CString(names[i]) + ";" + FormatDouble(m[0], 12) + ";" +
                    FormatDouble(m[1], 12) + ";" + FormatDouble(m[2], 12);
        }
    }
    CSuiDao::CDgZtZero start;
    start.m_strName = "Z";
    start.m_strCoordinateData = zero;
    m_tunnel.m_arDgZtZero.Add(start);
    CSuiDao::CDgZtKzh row;
    row.m_strName = "S1";
    row.m_strInitialAttitude = "Z";
    row.m_strAttitudeData = seen;
    m_tunnel.m_arDgZtKzh.Add(row);
    m_line.m_nCoordDecimals = m_line.m_nElevationDecimals = m_line.m_nDistanceDecimals = 12;
    m_tunnel.ShowShieldAttitudePage(0);
    ASSERT_EQ(m_line.GetRowCount(), 3) << m_line.m_strErrorText;
    for (int k = 0; k < 2; ++k) {
        const auto m = move(initial[k]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Number(k + 1, c + 2), m[c], 1e-6) << k << "," << c;
    }
    EXPECT_LT(Number(3, 7), 1e-9);
}

TEST_F(ResultPages, APointUnderThePortalFace)
{
    CSuiDao::CSdYp point;
    point.m_strName = "Y1";
    point.m_strX = "1097";
    point.m_strY = "2000";
    point.m_strH = "352.5";
    point.m_strSlopeData = "K0+100;350;1.5;;;;;;";
    m_tunnel.m_arYp.Add(point);
    CSuiDao::CSdYp beside = point;
    beside.m_strName = "Y2";
    beside.m_strY = "2010";
    beside.m_strSlopeData = "K0+100;350;1.5;;;;6;340;2";
    m_tunnel.m_arYp.Add(beside);
    m_tunnel.ShowSlopeAndFitPage(0);
    ASSERT_EQ(m_line.GetRowCount(), 2) << m_line.m_strErrorText;
    EXPECT_EQ(m_line.GetCellText(1, 5), "352.000");
    EXPECT_EQ(m_line.GetCellText(1, 6), "0.500");
    EXPECT_EQ(m_line.GetCellText(1, 7), "仰坡");
    // 4 m beyond the right slope's start at 1:2: 2 m above its start.
    EXPECT_EQ(m_line.GetCellText(2, 5), "342.000");
    EXPECT_EQ(m_line.GetCellText(2, 7), "右边坡");
}

} // namespace
