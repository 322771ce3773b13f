// The plan's station marks: the rule chosen by a station's kinds and the shown kinds, the texts
// of whole, kilometre and hundred-metre stations, chain lengths, and the bridges and tunnels
// standing at a station.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include "alignment/bridge_tunnel_row.h"
#include "geometry/plane_geometry.h"
#include "results/plan_station_pass.h"

#include <cmath>

namespace {

class PlanStationMarksTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        Drawing().NewDrawing(10);
    }

    void CheckChains()
    {
        View().m_bChainBreaksDone = 0;
        ASSERT_TRUE(View().CheckChainBreaks()) << Reported();
    }

    // A station of the kinds at metres from K0+000, on a line running north-east.
    static CZh Station(double metres, int kind, const char* text = "")
    {
        CZh zh;
        zh.station = kOrigin + metres;
        zh.x = 10.0;
        zh.y = 20.0;
        zh.azimuth = 0.25 * kPi;
        zh.kind = kind;
        zh.text = text;
        zh.leftWidth = 7.5;
        zh.rightWidth = 6.0;
        zh.doneFlags = CZh::DoneAll;
        return zh;
    }

    void Mark(const CZh& zh)
    {
        CPlanLabels labels(Drawing());
        DrawPlanStationMark(View(), Drawing(), labels, zh, 0);
        labels.Draw();
    }

    const CDrawView::CDlZh* LastMark()
    {
        const int count = Drawing().m_nStationMarkCount;
        return count == 0 ? nullptr : &Drawing().m_arrStationMarks[count - 1];
    }

    CDrawView::CDlZh OnlyMark(const char* layer)
    {
        const auto marks = Marks(layer);
        EXPECT_EQ(marks.size(), 1u) << layer;
        return marks.empty() ? CDrawView::CDlZh() : *marks[0];
    }

    CPmZdView::CQlSdData& AddStructure(const char* type, double start, double end,
                                       double angleDegrees)
    {
        CPmZdView::CQlSdData row;
        row.m_strType = type;
        row.m_strName = "甲";
        row.m_dStartStation = kOrigin + start;
        row.m_dEndStation = kOrigin + end;
        row.m_dCrossingAngle = angleDegrees * kDegree;
        row.m_strLabel = "3×20m";
        View().m_arrQlSd.Add(row);
        return View().m_arrQlSd[View().m_arrQlSd.GetSize() - 1];
    }
};

TEST_F(PlanStationMarksTest, FirstRuleThatHoldsChoosesTheMark)
{
    CheckChains();
    enum { All = 959 };
    const struct {
        double metres;
        int kind;
        const char* text;
        int mask;
        int full;
        int hundreds;
        const char* layer;  // null: no mark
        const char* text1;
        const char* text2;
        int style;
    } cases[] = {
        {3000, 2, "", All, 0, 0, "公里桩", "K3", "K3+000.000", 6},
        {3120, 2, "", All, 0, 0, "整桩号", "+120", "K3+120.000", 6},
        {3120, 2, "", All, 1, 0, "整桩号", "K3+120", "K3+120.000", 6},
        {3200, 2, "", All, 0, 1, "百米桩", "2", "K3+200.000", 5},
        {3000, 2, "", All, 0, 1, "公里桩", "K3", "K3+000.000", 5},
        {3120, 2, "", All, 0, 1, nullptr, "", "", 0},
        // A whole station whose short form keeps a decimal is not labelled.
        {3120.5, 2, "", All, 0, 0, nullptr, "", "", 0},
        // Before K0+000: the hundreds digit after the "+", as for any station.
        {-200, 2, "", All, 0, 1, "百米桩", "2", "-K0+200.000", 5},
        {-120, 2, "", All, 0, 0, "整桩号", "-K0+120", "-K0+120.000", 6},
        // A main point wins over the whole station, shown or not, and keeps its two letters.
        {3120, 2 | 4, "ZH", All, 0, 0, "曲线主点", "ZH", "K3+120.000", 4},
        {3120, 2 | 4, "ZHJ1", 2, 0, 0, "曲线主点", "ZH", "K3+120.000", 4},
        {3130, 128, "", All, 0, 0, "加桩", "K3+130.000", "K3+130.000", 6},
        {3130, 128, "J1", All, 0, 0, "加桩", "J1", "K3+130.000", 4},
        // Added stakes need their kind shown: here the width change is marked.
        {3130, 128 | 16, "J1", 16, 0, 0, "宽度变化点", "K3+130.000", "K3+130.000", 6},
        {3130, 32, "", All, 0, 0, "横坡变化点", "K3+130.000", "K3+130.000", 6},
        // Shown kinds without a mark of their own, and a kind not shown.
        {3130, 8, "", All, 0, 0, nullptr, "", "", 0},
        {3130, 2, "", All & ~2, 0, 0, nullptr, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        SCOPED_TRACE(c.kind);
        Drawing().NewDrawing(10);
        View().m_nStationTableStations = c.mask;
        View().m_bFullStationsInPlan = c.full;
        View().m_bPlanLabelHundreds = c.hundreds;
        Mark(Station(c.metres, c.kind, c.text));
        const CDrawView::CDlZh* mark = LastMark();
        if (!c.layer) {
            EXPECT_EQ(mark, nullptr);
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(Drawing().m_arrLayers[mark->m_nLayer].m_strName, CString(c.layer));
        EXPECT_EQ(mark->m_strText1, CString(c.text1));
        EXPECT_EQ(mark->m_strText2, CString(c.text2));
        EXPECT_EQ(mark->m_nStyle, c.style);
        EXPECT_DOUBLE_EQ(mark->m_dAngle, 0.25 * kPi);
        EXPECT_EQ(mark->m_bSymbol, 1);
        EXPECT_EQ(mark->m_dLeader, 0.0);
        EXPECT_EQ(Drawing().m_nStationMarkCount, 1);
    }
}

TEST_F(PlanStationMarksTest, ChainBreaksReadTheirLength)
{
    // K1+020 = K1+000 steps the numbering back: a long chain; K2+000 = K2+020 a short one.
    AddChainBreak("1020", "1000");
    AddChainBreak("2000", "2020");
    CheckChains();
    const CArray<CPmZdView::CDlQj>& segments = View().m_arrDlQj;
    ASSERT_EQ(segments.GetSize(), 3);
    const struct {
        double mileage;
        const char* text;
        const char* text1;
        const char* text2;
    } cases[] = {
        {segments[0].m_dEndMileage, "=K1+000.000", "长链20.000米", "K1+020=K1+000"},
        {segments[1].m_dEndMileage, "=K2+020.000", "短链20.000米", "K2+000=K2+020"},
        // Not at a chain break: no length to read.
        {kOrigin + 500.0, "=K0+510.000", "短链0.000米", "K0+500=K0+510"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text1);
        Drawing().NewDrawing(10);
        Mark(Station(c.mileage - kOrigin, 1 | 2, c.text));
        const CDrawView::CDlZh mark = OnlyMark("断链桩");
        EXPECT_EQ(mark.m_strText1, CString(c.text1));
        EXPECT_EQ(mark.m_strText2, CString(c.text2));
        EXPECT_EQ(mark.m_nStyle, 4);
    }
}

TEST_F(PlanStationMarksTest, BridgesReachTheRiroEdgesAlongTheirAxis)
{
    CheckChains();
    for (double angle : {90.0, 60.0}) {
        SCOPED_TRACE(angle);
        View().m_arrQlSd.RemoveAll();
        AddStructure("桥梁", 100.0, 160.0, angle);
        const double across = 1.0 / std::sin(angle * kDegree);
        const struct {
            double metres;
            const char* text;
        } stations[] = {{100.0, "甲 起点"}, {130.0, "3×20m"}, {160.0, "甲 终点"}};
        for (const auto& s : stations) {
            Drawing().NewDrawing(10);
            CZh zh = Station(s.metres, 512 | 1024);
            zh.indexList.Add(0);
            Mark(zh);
            const CDrawView::CDlZh mark = OnlyMark("构造物");
            EXPECT_EQ(mark.m_strText1, CString(s.text));
            EXPECT_NEAR(mark.m_dLeader, 7.5 * across, 1e-12);
            EXPECT_EQ(mark.m_nStyle, 4);
            // A bridge gets its cross lines at span boundaries only, no portal lines.
            const auto lines = Lines("构造物");
            ASSERT_EQ(lines.size(), 2u);
            const double axis = 0.25 * kPi + angle * kDegree;
            EXPECT_NEAR(lines[0]->m_ptEnd.x, 10.0 + 6.0 * across * std::cos(axis), 1e-9);
            EXPECT_NEAR(lines[0]->m_ptEnd.y, 20.0 + 6.0 * across * std::sin(axis), 1e-9);
            EXPECT_NEAR(lines[1]->m_ptEnd.x, 10.0 - 7.5 * across * std::cos(axis), 1e-9);
            EXPECT_NEAR(lines[1]->m_ptEnd.y, 20.0 - 7.5 * across * std::sin(axis), 1e-9);
        }
    }

    // Typed widths stand as typed; a left width of 0 draws no left line.
    CPmZdView::CQlSdData& typed = View().m_arrQlSd[0];
    typed.m_strLeftWidth = "0";
    typed.m_strRightWidth = "9";
    View().m_nStationTableStations = 959 | 1024;
    Drawing().NewDrawing(10);
    CZh pier = Station(120.0, 1024);
    pier.indexList.Add(0);
    Mark(pier);
    EXPECT_EQ(Drawing().m_nStationMarkCount, 0);
    const auto lines = Lines("构造物");
    ASSERT_EQ(lines.size(), 1u);
    const double axis = 0.25 * kPi + 60.0 * kDegree;
    EXPECT_NEAR(lines[0]->m_ptEnd.x, 10.0 + 9.0 * std::cos(axis), 1e-9);
}

TEST_F(PlanStationMarksTest, TunnelsGetPortalLinesAtTheirEndsOnly)
{
    CheckChains();
    AddStructure("隧道", 100.0, 400.0, 90.0);
    for (double metres : {100.0, 250.0, 400.0}) {
        CZh zh = Station(metres, 512);
        zh.indexList.Add(0);
        Mark(zh);
    }
    EXPECT_EQ(Marks("构造物").size(), 3u);
    const auto portals = Lines("构造物");
    ASSERT_EQ(portals.size(), 2u);
    for (const CDrawView::CLine* line : portals) {
        EXPECT_NEAR(std::hypot(line->m_ptEnd.x - line->m_ptStart.x,
                               line->m_ptEnd.y - line->m_ptStart.y),
                    13.5, 1e-9);
    }

    // The structures are shown with their kind only.
    Drawing().NewDrawing(10);
    View().m_nStationTableStations = 959 & ~512;
    CZh zh = Station(100.0, 512 | 2);
    zh.indexList.Add(0);
    Mark(zh);
    EXPECT_TRUE(Lines("构造物").empty());
    EXPECT_TRUE(Marks("构造物").empty());
}

} // namespace
