// Capping runs on a level line at 100 with a level riro 7.5 m each side: the range a run caps,
// how each side is decided fill or cut, which steps follow the walls and the side ditch, typed
// design lines, and a whole fill section and the earthwork table of two against their closed forms.

#include "capping_fixture.h"
#include "section_line_fixture.h"
#include "wall_records.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <string>
#include <vector>

namespace {

constexpr double kDesign = 100.0;
constexpr double kEdge = 7.5;

// The real capping, which notes where each slope and wall step started.
class CLoggedSteps : public CHdm {
public:
    BOOL CapFillSlope(int i, int side, int drainRow, double& offset, double& elevation) override
    {
        Note("fill slope", side, offset, elevation);
        return CHdm::CapFillSlope(i, side, drainRow, offset, elevation);
    }
    BOOL CapCutSlope(int i, int side, double& offset, double& elevation) override
    {
        Note("cut slope", side, offset, elevation);
        return CHdm::CapCutSlope(i, side, offset, elevation);
    }
    BOOL CapFillWall(int i, int side, CDqMb* wall, double& offset, double& elevation) override
    {
        if (wall)
            Note("fill wall", side, offset, elevation);
        return CHdm::CapFillWall(i, side, wall, offset, elevation);
    }

    struct Step {
        std::string name;
        int side;
        double x, y;
    };
    std::vector<Step> m_steps;

private:
    void Note(const char* name, int side, double x, double y) { m_steps.push_back({name, side, x, y}); }
};

class CappingRun : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        g_pHdm = &m_run;
        m_run.SetDefaults();
        LayLine("0", "1000", 1000.0);
        Line().m_arrZdmShj[1].m_strElevation = "100";
        CPmZdView::CBzhHdm& plates = Line().m_BzhHdm;
        for (CArray<CPmZdView::CBzhHdm::CBk>* side : {&plates.m_arrLeft, &plates.m_arrRight}) {
            side->SetSize(1);
            (*side)[0] = CPmZdView::CBzhHdm::CBk();
            (*side)[0].m_strName = side == &plates.m_arrLeft ? "左车道" : "右车道";
            (*side)[0].m_strKind = "车道";
            (*side)[0].m_dWidth = kEdge;
            (*side)[0].m_dCrossfall = 0.0;
        }
        ASSERT_EQ(plates.CheckPlates(), 1) << plates.m_strError.GetString();
        for (const char* key : {"HDM_LPSG", "HDM_RPSG"})
            m_run.m_arMb[CHdm::TemplateTableIndex(key)].RemoveAll();
    }

    // A stake whose ground lies level at elevation on both sides out to 30 m.
    void AddStake(const char* stake, double elevation = kDesign - 3.0)
    {
        const CString e = FormatDouble(elevation, -8);
        AddGroundLineRow(m_run, stake, e, "30;" + e, "30;" + e);
    }
    CHdm::CDDmSj& Section(int i) { return m_run.m_arDDmSj[i]; }
    CHdm::CStrDmx& GroundRow(int i) { return m_run.m_arDmx[i]; }
    void SetTemplate(const char* key, const char* design)
    {
        CArray<CHdm::CMbData>& rows = m_run.m_arMb[CHdm::TemplateTableIndex(key)];
        rows.SetSize(1);
        rows[0] = CHdm::CMbData();
        rows[0].m_strStation = "K0+000";
        rows[0].m_strDesignLine = design;
    }
    std::vector<std::string> StepsOf(int side) const
    {
        std::vector<std::string> names;
        for (const auto& step : m_run.m_steps)
            if (step.side == side)
                names.push_back(step.name);
        return names;
    }
    const CLoggedSteps::Step* FindStep(const char* name) const
    {
        for (const auto& step : m_run.m_steps)
            if (step.name == name)
                return &step;
        return nullptr;
    }
    CString ReportOf(int i, int side) { return Section(i).m_strCapReport[side]; }

    CLoggedSteps m_run;
};

TEST_F(CappingRun, AWholeFillSectionMatchesItsClosedForm)
{
    AddStake("K0+100");
    AddStake("K0+120");
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    EXPECT_EQ(m_run.m_bCapped, 1);
    const CHdm::CDDmSj& s = Section(0);
    EXPECT_TRUE(s.m_strCapError.IsEmpty()) << s.m_strCapError.GetString();
    for (int side : {kLeft, kRight}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(s.IsCut(side), 0);
        // 1:1.5 down 3 m from the riro edge; the land widening of a fill side is 3 m.
        CappingTest::ExpectLine(Section(0).SideLine(side), {{12.0, 97.0}});
        EXPECT_NEAR(Section(0).OuterPoint(side).x, 12.0, 1e-9);
        EXPECT_NEAR(Section(0).OuterPoint(side).y, 97.0, 1e-9);
        EXPECT_NEAR(s.Land(side), 15.0, 1e-9);
    }
    EXPECT_EQ(ReportOf(0, kRight), "右填挖类型:填\r\n填边坡戴帽至地面线\r\n无排水沟\r\n");
    EXPECT_EQ(ReportOf(0, kLeft), "左填挖类型:填\r\n填边坡戴帽至地面线\r\n无排水沟\r\n");

    const double closedForm = 2.0 * (7.5 * 3.0 + 4.5 * 3.0 / 2.0);
    // The section polygon: the design line from toe to toe, closed along the level ground.
    CArray<CDataUnit> design;
    m_run.GetSectionDesignLine(0, design);
    double twice = 0.0;
    for (int k = 0; k < design.GetSize(); ++k) {
        const CDataUnit& a = design[k];
        const CDataUnit& b = design[(k + 1) % design.GetSize()];
        twice += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(std::fabs(twice) / 2.0, closedForm, 1e-9);
    EXPECT_NEAR(s.m_dFillArea, closedForm, 1e-9);
    EXPECT_NEAR(s.m_dCutArea, 0.0, 1e-9);
    EXPECT_NEAR(Section(1).m_dFillArea, closedForm, 1e-9);
}

// Two fills of different height h on level ground, riro half width b and fill slope 1:m: the
// earthwork table after a real run lists each area as h(2b + m·h) and the interval's volume as
// their mean times the distance; nine decimals let the cells be read to 1e-9 relative.
TEST_F(CappingRun, TheEarthworkTableOfARunHoldsTheClosedFormAreasAndVolume)
{
    const double m = 1.5;
    const double heights[] = {3.0, 1.8};
    AddStake("K0+100", kDesign - heights[0]);
    AddStake("K0+120", kDesign - heights[1]);
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    m_run.m_nAreaDecimals = 9;
    m_run.m_nEarthworkDecimals = 9;
    Line().OnInitialUpdate();
    ASSERT_EQ(m_run.ShowEarthworkTable(false), 1);

    const auto area = [&](double h) { return h * (2.0 * kEdge + m * h); };
    const auto number = [&](int row, int col) { return atof_c(Line().GetCellText(row, col)); };
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        const double expected = area(heights[k]);
        EXPECT_NEAR(number(k + 1, 3), expected, 1e-9 * expected);
        EXPECT_EQ(number(k + 1, 2), 0.0);
    }
    const double volume = (area(heights[0]) + area(heights[1])) / 2.0 * 20.0;
    EXPECT_NEAR(number(2, 4), 20.0, 1e-9);
    EXPECT_NEAR(number(2, 6), volume, 1e-9 * volume);
    EXPECT_EQ(number(2, 5), 0.0);
}

TEST_F(CappingRun, ARunCapsOnlySectionsOfTheRange)
{
    AddStake("K0+100");
    AddStake("K0+120");
    AddStake("K0+140");
    // The range starts at the second stake.
    Line().m_bIntervalOnly = 1;
    Line().m_strIntervalStart = "K0+110";
    Line().m_strIntervalEnd = "K0+140";
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    ASSERT_EQ(m_run.m_nCalcFirst, 1);
    EXPECT_TRUE(ReportOf(0, kRight).IsEmpty());
    EXPECT_FALSE(ReportOf(1, kRight).IsEmpty());

    // One section: within the range, else no section, whatever the list holds.
    for (int index : {0, 3, 7}) {
        SCOPED_TRACE(index);
        m_draw.SetNoDrawingText("");
        EXPECT_EQ(m_run.CapSections(index, FALSE), 0);
        EXPECT_EQ(Reported(), "无横断面");
        EXPECT_EQ(Line().m_strLastReport, "无横断面");
        EXPECT_TRUE(ReportOf(0, kRight).IsEmpty());
    }
    Section(2).m_strCapReport[kRight].Empty();
    EXPECT_EQ(m_run.CapSections(2, FALSE), 1);
    EXPECT_EQ(ReportOf(2, kRight), "右填挖类型:填\r\n填边坡戴帽至地面线\r\n无排水沟\r\n");
    EXPECT_EQ(m_run.m_bCapped, 0);

}

TEST_F(CappingRun, TheGroundLineRowOrTheGroundAtTheEdgeDecidesFillOrCut)
{
    struct Case {
        const char* name;
        const char* type;
        double ground;
        bool drainSlope;
        int drainSlopeAsFill;
        int cut;
    };
    const Case cases[] = {
        {"typed fill under high ground", "填", kDesign + 2.0, false, 0, 0},
        {"typed cut over low ground", "挖", kDesign - 3.0, false, 0, 1},
        {"any other text is automatic", "填方", kDesign - 3.0, false, 0, 0},
        {"automatic, ground above", "", kDesign + 2.0, false, 0, 1},
        {"edge exactly on the ground", "", kDesign, false, 0, 1},
        {"on the ground beside a drain slope", "", kDesign, true, 1, 0},
        {"a drain slope without the setting", "", kDesign, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_run.m_arDmx.RemoveAll();
        AddStake("K0+100", c.ground);
        GroundRow(0).m_strFillCutR = c.type;
        m_run.m_arPsgLp[1].RemoveAll();
        if (c.drainSlope) {
            CHdm::CPsgLp row;
            row.m_strStartStation = "K0+050";
            row.m_strEndStation = "K0+200";
            row.m_dStartElev = row.m_dEndElev = kDesign - 1.0;
            m_run.m_arPsgLp[1].Add(row);
        }
        m_run.m_bDrainSlopeAsFill = c.drainSlopeAsFill;
        ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
        EXPECT_EQ(Section(0).m_bCutR, c.cut);
        EXPECT_EQ(ReportOf(0, kRight).Left(ReportOf(0, kRight).Find("\r\n")),
                  CString(c.cut ? "右填挖类型:挖" : "右填挖类型:填"));
        // The left side has no type text: automatic.
        EXPECT_EQ(Section(0).m_bCutL, c.ground >= kDesign ? 1 : 0);
    }
}

TEST_F(CappingRun, AFailedSideKeepsItsFaultAndTheGroundLosesOnlyItsExtension)
{
    m_run.m_nGroundExtendMode = 2;
    m_run.m_bGroundAutoCut = 1;
    AddStake("K0+100", kDesign + 2.0);
    GroundRow(0).m_strFillCutR = "填";
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    const CHdm::CDDmSj& s = Section(0);
    EXPECT_FALSE(s.m_strCapError.IsEmpty());
    EXPECT_EQ(s.m_dLandR, 0.0);
    EXPECT_EQ(s.m_dFillArea, 0.0);
    CappingTest::ExpectLine(Section(0).m_arGroundR, {{0, kDesign + 2.0}, {30, kDesign + 2.0}});
    CappingTest::ExpectLine(Section(0).m_arGroundL, {{0, kDesign + 2.0}, {30, kDesign + 2.0}});

    // A good section is cut 1 m beyond its land boundary, or at the wider cut width.
    m_run.m_arDmx.RemoveAll();
    AddStake("K0+100");
    for (double width : {0.0, 20.0}) {
        SCOPED_TRACE(width);
        m_run.m_dGroundCutWidth = width;
        ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
        const double limit = width > 16.0 ? width : 16.0;
        CappingTest::ExpectLine(Section(0).m_arGroundR, {{0, kDesign - 3.0}, {limit, kDesign - 3.0}});
    }
}

TEST_F(CappingRun, ASideDitchEndingOnTheGroundTakesNoCutSlope)
{
    // Cut: the ditch bottom 1 m down, then up to end h above the level ground at the edge.
    struct Case {
        const char* rise;
        int beyondDitchFill;
        std::vector<std::string> steps;
        bool reportsFillBeyond;
    };
    const Case cases[] = {
        {"1.002", 1, {}, false},
        {"0.998", 1, {}, false},
        {"1.004", 1, {}, true},
        {"1.004", 0, {"cut slope"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rise) + " " + std::to_string(c.beyondDitchFill));
        m_run.m_arDmx.RemoveAll();
        AddStake("K0+100", kDesign);
        SetTemplate("HDM_RBG", CString("1;-1|0%;0.4|1;") + c.rise);
        m_run.m_nOutsideDitchFillMode = c.beyondDitchFill;
        m_run.m_steps.clear();
        ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
        EXPECT_EQ(Section(0).m_bCutR, 1);
        EXPECT_EQ(StepsOf(kRight), c.steps);
        EXPECT_EQ(ReportOf(0, kRight).Find("按项目设置使用沟外填边坡戴帽\r\n") >= 0, c.reportsFillBeyond)
            << ReportOf(0, kRight).GetString();
    }
}

TEST_F(CappingRun, OnlyAShoulderWallIsFollowedByTheFillSlope)
{
    // The ground crosses the walls' 1.5 m outline.
    AddStake("K0+100", kDesign - 1.0);
    m_run.m_arDqMb.Add(Wall("路肩墙", kOutline, "", "", "S"));
    m_run.m_arDqMb.Add(Wall("路堤墙", kOutline, "", "", "E"));
    CHdm::CDqSet row;
    row.m_strStartStation = "K0+050";
    row.m_strEndStation = "K0+150";
    struct Case {
        const char* wall;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"S", {"fill wall", "fill slope"}},
        {"E", {"fill wall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        row.m_strStartWall = c.wall;
        m_run.m_arDqSet[1].RemoveAll();
        m_run.m_arDqSet[1].Add(row);
        m_run.m_steps.clear();
        ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
        EXPECT_EQ(StepsOf(kRight), c.steps) << Section(0).m_strCapError.GetString();
        EXPECT_EQ(StepsOf(kLeft), std::vector<std::string>{"fill slope"});
    }
    // The slope after a shoulder wall starts where the wall left the capping point.
    row.m_strStartWall = "S";
    m_run.m_arDqSet[1].RemoveAll();
    m_run.m_arDqSet[1].Add(row);
    m_run.m_steps.clear();
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1);
    const CLoggedSteps::Step* wall = FindStep("fill wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_NEAR(wall->x, kEdge, 1e-9);
    const CArray<CDataUnit>& wallLine = Section(0).m_arWallR;
    ASSERT_GT(wallLine.GetSize(), 0);
    const CLoggedSteps::Step* slope = nullptr;
    for (const auto& step : m_run.m_steps)
        if (step.side == kRight && step.name == "fill slope")
            slope = &step;
    ASSERT_NE(slope, nullptr);
    EXPECT_GT(slope->x, kEdge);
    EXPECT_EQ(Section(0).m_nWallKindR, 2);
}

TEST_F(CappingRun, TheSlopeOverAToeWallIsFittedThroughItsExposedPointAndMovedBackOntoTheWall)
{
    AddStake("K0+100");
    m_run.m_arDqMb.Add(Wall("护脚墙", kOutline, "0.7", "", "T"));
    CHdm::CDqSet row;
    row.m_strStartStation = "K0+050";
    row.m_strEndStation = "K0+150";
    row.m_strStartWall = "T";
    m_run.m_arDqSet[1].Add(row);
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    const CHdm::CDDmSj& s = Section(0);
    ASSERT_TRUE(s.m_strCapError.IsEmpty()) << s.m_strCapError.GetString();

    // The battered face runs from (0.775, -1.5) up to (0.4, 0); 0.7 below the top it lies 0.8
    // above its foot.
    const double dx = 0.775 - 0.375 * 0.8 / 1.5;
    const double dy = -0.7;
    // Only the slope through the wall: from the riro edge moved by the exposed point, 1:1.5 down
    // to the level ground 3 m below the riro.
    EXPECT_EQ(StepsOf(kRight), (std::vector<std::string>{"fill wall", "fill slope"}));
    const CLoggedSteps::Step* slope = FindStep("fill slope");
    ASSERT_NE(slope, nullptr);
    EXPECT_NEAR(slope->x, kEdge + dx, 1e-9);
    EXPECT_NEAR(slope->y, kDesign + dy, 1e-9);
    const double toeX = kEdge + dx + 1.5 * (3.0 + dy);
    const double toeY = kDesign - 3.0;

    // The wall stands where the slope ends once moved back by the exposed point, and the side
    // line leaves the riro edge for that point first.
    const CDataUnit insertion{toeX - dx, toeY - dy};
    ASSERT_GT(s.m_arWallR.GetSize(), 0);
    EXPECT_NEAR(s.m_arWallR[0].x, insertion.x, 1e-9);
    EXPECT_NEAR(s.m_arWallR[0].y, insertion.y, 1e-9);
    ASSERT_GT(s.m_arSideR.GetSize(), 0);
    EXPECT_NEAR(s.m_arSideR[0].x, insertion.x, 1e-9);
    EXPECT_NEAR(s.m_arSideR[0].y, insertion.y, 1e-9);
    // The exposed point of the wall so placed is where the slope met the ground.
    EXPECT_NEAR(s.m_OuterR.x, toeX, 1e-9);
    EXPECT_NEAR(s.m_OuterR.y, toeY, 1e-9);
    EXPECT_EQ(s.m_nWallKindR, 4);
    EXPECT_EQ(ReportOf(0, kRight).Find("填边坡戴帽至护脚墙\r\n"), CString("右填挖类型:填\r\n").GetLength());
    // The left side has no wall: its slope starts at the riro edge.
    CappingTest::ExpectLine(s.m_arSideL, {{12.0, 97.0}});
}

TEST_F(CappingRun, TypedDesignLinesAreKeptAndOnlyAnUntypedSideIsClearedAndBenched)
{
    m_run.m_nTopsoilMode = 1;
    CHdm::CQchBt topsoil;
    topsoil.m_strStartStation = "K0+000";
    topsoil.m_strEndStation = "K0+200";
    topsoil.m_dThickness = 0.3;
    m_run.m_arQchBt.Add(topsoil);
    AddStake("K0+100");
    CHdm::CStrSjx row;
    row.m_strStation = "K0+100";
    row.m_strDesignL = "0%;7.5;路面|1.5;-3;边坡";
    row.m_strDesignR = "0%;7.5;路面|1.5;-3;边坡";
    m_run.m_arEditSjx.Add(row);
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    EXPECT_EQ(Section(0).m_nEditSjx, 0);
    EXPECT_EQ(ReportOf(0, kRight), "右填挖类型:填\r\n按指定设计线，不自动戴帽\r\n");
    EXPECT_EQ(ReportOf(0, kLeft), "左填挖类型:填\r\n按指定设计线，不自动戴帽\r\n");
    EXPECT_EQ(Section(0).m_nTopsoil, 0);
    // No clearing line is built from the ground.
    EXPECT_TRUE(Section(0).m_arClearR.IsEmpty());
    EXPECT_TRUE(m_run.m_steps.empty());

    // The left side without ground and without a typed line: the right ground is cleared.
    GroundRow(0).m_strGroundL.Empty();
    m_run.m_arEditSjx[0].m_strDesignL.Empty();
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    EXPECT_EQ(ReportOf(0, kRight), "右填挖类型:填\r\n按指定设计线，不自动戴帽\r\n");
    EXPECT_EQ(ReportOf(0, kLeft), "左填挖类型:填\r\n按指定设计线，不自动戴帽\r\n");
    EXPECT_NE(CappingTest::PointsOf(Section(0).m_arClearR), CappingTest::PointsOf(Section(0).m_arGroundR));
    EXPECT_TRUE(m_run.m_steps.empty());
}

TEST_F(CappingRun, AKeptDesignLineRowPastTheTableCapsAutomatically)
{
    AddStake("K0+100");
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1);
    Section(0).m_nEditSjx = 4;
    Section(0).m_strCapReport[kRight].Empty();
    ASSERT_EQ(m_run.CapSections(0, TRUE), 1) << Reported();
    EXPECT_EQ(ReportOf(0, kRight), "右填挖类型:填\r\n填边坡戴帽至地面线\r\n无排水沟\r\n");
    EXPECT_EQ(m_run.m_bCapped, 0);
}

TEST_F(CappingRun, ModifiedSectionsOutlastAWholeRun)
{
    AddStake("K0+100");
    AddStake("K0+120");
    CHdm::CXgHdm row;
    row.m_strStation = "K0+120";
    row.m_strCutArea = "3.5";
    row.m_strFillArea = "12.25";
    row.m_strToeOffsetL = "15.5";
    row.m_strToeElevL = "98.25";
    row.m_strToeOffsetR = "16";
    row.m_strToeElevR = "97.5";
    row.m_strLandWidthL = "18.5";
    row.m_strLandWidthR = "19";
    m_run.m_arXgHdm.Add(row);
    ASSERT_EQ(m_run.CheckModifiedSections(), 1) << Reported();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
        const CHdm::CDDmSj& s = Section(1);
        EXPECT_EQ(s.m_nXgHdm, 0);
        EXPECT_EQ(s.m_dFillArea, 12.25);
        EXPECT_EQ(s.m_dCutArea, 3.5);
        EXPECT_EQ(s.m_dLandL, 18.5);
        EXPECT_EQ(s.m_dLandR, 19.0);
        EXPECT_EQ(s.m_OuterR.x, 16.0);
        EXPECT_EQ(Section(0).m_nXgHdm, -1);
    }
    // A faulty table leaves the capped values.
    m_run.m_arXgHdm[0].m_strStation = "K0+110";
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1) << Reported();
    EXPECT_EQ(Section(1).m_nXgHdm, -1);
    EXPECT_NEAR(Section(1).m_dFillArea, 2.0 * (7.5 * 3.0 + 4.5 * 3.0 / 2.0), 1e-9);
    // A single section's run drops the link, as every run does, and leaves the table alone.
    m_run.m_arXgHdm[0].m_strStation = "K0+120";
    ASSERT_EQ(m_run.CapSections(-1, FALSE), 1);
    ASSERT_EQ(m_run.CapSections(0, FALSE), 1);
    EXPECT_EQ(Section(1).m_nXgHdm, -1);
}

} // namespace
