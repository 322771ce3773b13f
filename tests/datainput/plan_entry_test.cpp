// Values on their way into the plan: a refused paste leaves the line as it was, a file's number
// that typing could not give is named and never computed, a negative radius other than the
// double-JD mark is named, and computing an empty table says so.

#include "plan_grid_fixture.h"

#include "alignment/jd_row.h"
#include "geometry/number_text.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

class PlanEntry : public PlanGridFixture {
protected:
    // The drawing the plan's computation starts is the program's, whose data view holds it.
    void SetUp() override
    {
        PlanGridFixture::SetUp();
        g_pDataView = &m_view;
    }
    void TearDown() override
    {
        g_pDataView = nullptr;
        PlanGridFixture::TearDown();
    }

    // A right angle at JD1 with radius 100: tangents of 100, an arc of 50π.
    void TypeRightAngle()
    {
        ShowPlan({}, 0, 1);
        const GridRows rows = {{"QD", "0", "0", "0"}, {"JD1", "", "500", "0", "", "100"}, {"ZD", "", "500", "500"}};
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (*rows[r][c])
                    TypeCell(m_view.m_List, r, c + 1, rows[r][c]);
        Responder().ClearEvents();
    }

    // The plan as computed: each element's start station, and the stations the grid hints.
    std::vector<CString> Plan()
    {
        std::vector<CString> plan;
        for (int k = 0; k < m_line.m_arrPmElement.GetSize(); ++k)
            plan.push_back(FormatDouble(m_line.m_arrPmElement[k].m_dStartMileage, 4));
        for (int r = 0; r < m_line.m_arrJd.GetSize(); ++r)
            plan.push_back(m_view.m_List.GetCellHint(r, 2));
        return plan;
    }
};

TEST_F(PlanEntry, ARefusedPasteLeavesTheLineAsItWas)
{
    TypeRightAngle();
    const std::vector<CString> before = Plan();
    ASSERT_EQ(before.back(), "957.0796");
    m_view.m_List.SelectCells(1, 3, 0);
    m_view.m_List.SelectCells(1, 4, 4);
    Responder().SetClipboardText("abc\t1,300.5\n");
    m_view.m_List.OnEditPaste();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"有2个单元格的数据不符合该列的输入要求，未写入：\n"
                                                          "第2行“坐标X(m)”：abc\n第2行“坐标Y(m)”：1_300.5"});
    EXPECT_EQ(m_line.m_arrJd[1].m_strX, "500");
    EXPECT_EQ(m_line.m_arrJd[1].m_strY, "0");
    EXPECT_EQ(Plan(), before);
}

TEST_F(PlanEntry, NumbersTypingCouldNotGiveAreNamedAndNeverComputed)
{
    struct Case {
        CString CPmZdView::CJd::*field;
        const char* text;
    };
    const Case cases[] = {
        {&CPmZdView::CJd::m_strX, "1e300"},         {&CPmZdView::CJd::m_strY, "1_300.5"},
        {&CPmZdView::CJd::m_strRadius, "inf"},      {&CPmZdView::CJd::m_strRadius, "100000001"},
        {&CPmZdView::CJd::m_strLs1, "-nan"},        {&CPmZdView::CJd::m_strLs2, "12abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // As a project file's rows give them, past the grid.
        m_line.m_arrJd.RemoveAll();
        ComputeStraightPlan(m_line);
        m_line.m_arrJd.InsertAt(1, CPmZdView::CJd());
        CPmZdView::CJd& jd = m_line.m_arrJd[1];
        jd.m_strName = "JD1";
        jd.m_strX = "500";
        jd.m_strY = "10";
        jd.m_strRadius = "300";
        jd.*c.field = c.text;
        EXPECT_EQ(m_line.ComputePlan(), 0);
        EXPECT_FALSE(m_line.m_bPlanDone);
        EXPECT_EQ(m_line.m_strLastReport,
                  "平面数据第2行(交点:JD1)处发现错误：\n  “" + CString(c.text) + "”不是有效的数值；\n");
    }
}

TEST_F(PlanEntry, ANegativeRadiusOtherThanTheDoubleJdMarkIsNamed)
{
    ComputeStraightPlan(m_line);
    m_line.m_arrJd.InsertAt(1, CPmZdView::CJd());
    m_line.m_arrJd[1].m_strName = "JD1";
    m_line.m_arrJd[1].m_strX = "500";
    m_line.m_arrJd[1].m_strY = "10";
    m_line.m_arrJd[1].m_strRadius = "-50";
    EXPECT_EQ(m_line.ComputePlan(), 0);
    EXPECT_EQ(m_line.m_strLastReport,
              "平面数据第2行(交点:JD1)处发现错误：\n  圆曲线半径不能为负数（-1表示双交点曲线）；\n");
    EXPECT_EQ(m_line.m_arrJd[1].m_nDoubleJd, 0);

    m_line.m_arrJd[1].m_strRadius = "-1";
    m_line.ComputePlan();
    EXPECT_EQ(m_line.m_arrJd[1].m_nDoubleJd, 1) << "-1 still marks a double-JD curve";
    EXPECT_EQ(m_line.m_strLastReport.Find("不能为负数"), -1);
}

TEST_F(PlanEntry, ComputingAnEmptyTableSaysSo)
{
    ShowPlan({}, 0, 1);
    EXPECT_TRUE(m_view.OnCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"没有数据可以计算"});

    Responder().ClearEvents();
    TypeRightAngle();
    EXPECT_TRUE(m_view.OnCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(Responder().Messages().empty());
}

// Drawing thousands of curves after every edit would hold typing up: an edit of a long table
// computes the plan at once and draws it when the user pauses, the old drawing shown till then.
TEST_F(PlanEntry, AnEditOfALongTableDrawsThePlanOnceTheUserPauses)
{
    // Points every 300 m northward, 100 m to either side, a 150 m radius at each turn.
    const int points = CDataView::kPlanDrawnAtOnce + 1;
    std::vector<std::string> texts;
    texts.reserve(3 * points);
    GridRows rows;
    for (int i = 0; i < points; ++i) {
        texts.push_back(FormatDouble(300.0 * i, 0).str());
        texts.push_back(i % 2 ? "100" : "-100");
        const bool curve = i > 0 && i < points - 1;
        texts.push_back(curve ? "150" : "");
        rows.push_back({"P", i == 0 ? "0" : "", texts[3 * i].c_str(), texts[3 * i + 1].c_str(), "",
                        texts[3 * i + 2].c_str()});
    }
    ShowPlan(rows, 0, 1);
    ASSERT_TRUE(m_view.OnCommand(CDataView::IDC_COMPUTE));
    // The entities drawn: polyline vertices, their arcs, and the arcs and lines of their own.
    auto vertices = [this] {
        std::vector<int> counts = {0, 0, m_drawing.m_arrArcs.GetSize(), m_drawing.m_arrLines.GetSize()};
        for (int k = 0; k < m_drawing.m_arrPolyLines.GetSize(); ++k) {
            const CDrawView::CPolyLine& polyline = m_drawing.m_arrPolyLines[k];
            counts[0] += polyline.m_arrX.GetSize();
            for (int v = 0; v < polyline.m_arrBulge.GetSize(); ++v)
                counts[1] += polyline.m_arrBulge[v] != 0.0;
        }
        return counts;
    };
    const std::vector<int> drawn = vertices();
    ASSERT_GT(drawn[0], 0);
    const CString endHint = m_view.m_List.GetCellHint(points - 1, 2);

    TypeCell(m_view.m_List, 1, 6, "");
    EXPECT_TRUE(m_line.m_bPlanDone);
    EXPECT_NE(m_view.m_List.GetCellHint(points - 1, 2), endHint) << "computed at once";
    EXPECT_EQ(vertices(), drawn) << "the drawing shown stays till the pause";
    QTest::qWait(CDataView::kPlanDrawingPauseMs + 200);
    EXPECT_NE(vertices(), drawn) << "a bare kink instead of the first arc";

    TypeCell(m_view.m_List, 1, 6, "150");
    m_view.DrawWaitingPlan();
    EXPECT_EQ(vertices(), drawn);
}

} // namespace
