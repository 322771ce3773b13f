// Culvert bodies in the whole line: their stations in the station list, their plan and profile
// drawings, and the body table as each display selection trims it.

#include "../bridge/culvert_line_fixture.h"
#include "result_reading.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<CString>;

constexpr double kTol = 1e-6;
// Structure lines of the wall and the footing, one at the top and one without a name.
constexpr const char* kStructureLines = "墙身;QS1;0.5;-0.2|基础;JC1;1;0|顶;DD1;2;0|;KK1;-1;0";

class CulvertBodyTableTest : public ResultReading<CulvertLineTest> {
protected:
    // Bodies at K0+300 (named, with elevations) and K0+600 (a box culvert without them), both
    // with the four structure lines and shown as told.
    void AddBodies(const char* display)
    {
        CQhBody first = Body("300");
        first.m_strRemark = "1-2m盖板涵";
        first.m_strLeftElevation = "100";
        first.m_strRightElevation = "101.2";
        CQhBody second = Body("600");
        second.m_strStructureForm = "箱涵";
        for (CQhBody* body : {&first, &second}) {
            body->m_strEdgeLines = kStructureLines;
            body->m_strDisplay = display;
            View().m_QhData.m_arrBody.Add(*body);
        }
    }

    Texts Column(int column)
    {
        Texts texts;
        for (int r = 1; r <= View().GetRowCount(); ++r)
            texts.push_back(Cell(r, column));
        return texts;
    }

    const CQhBody& Placed(int i) { return View().m_QhData.m_arrBody[i]; }
};

TEST_F(CulvertBodyTableTest, DisplaySelectionsChooseTheRows)
{
    const struct {
        const char* display;
        Texts names;  // of one body
    } cases[] = {
        {"不显示", {}},
        {"中心", {"P", "KK1", "KK2"}},
        {"轴线;角点;墙身;基础",
         {"ZX1", "ZX2", "ZT1", "ZT2", "ZT3", "ZT4", "QS1", "QS2", "JC1", "JC2", "KK1", "KK2"}},
        {"其它", {"KK1", "KK2"}},
        {"全部",
         {"P", "ZX1", "ZX2", "ZT1", "ZT2", "ZT3", "ZT4", "QS1", "QS2", "JC1", "JC2", "DD1", "DD2",
          "KK1", "KK2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        View().m_QhData.m_arrBody.RemoveAll();
        AddBodies(c.display);
        ASSERT_EQ(View().ShowCulvertBodyTable(), 1) << Reported();
        EXPECT_EQ(View().m_strTitle, CString("小桥涵主体计算表"));
        EXPECT_EQ(View().GetColCount(), 7);
        Texts names = c.names;
        names.insert(names.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(Column(3), names);

        const bool shown = !c.names.empty();
        EXPECT_EQ(Lines("小桥涵").size(), shown ? 4u : 0u);
        if (!shown) {
            // The centre line alone.
            EXPECT_GT(EntityCount(), 0);
            EXPECT_TRUE(Marks("小桥涵标注").empty());
            continue;
        }
        const int n = static_cast<int>(c.names.size());
        // Station and label on a body's first row, the station cell of the others joined to it.
        for (int body = 0; body < 2; ++body) {
            const int first = 1 + body * n;
            EXPECT_EQ(Cell(first, 1), KText(body == 0 ? 300 : 600));
            EXPECT_EQ(Cell(first, 7), CString(body == 0 ? "1-2m盖板涵" : "箱涵"));
            for (int r = first + 1; r < first + n; ++r) {
                EXPECT_EQ(View().m_arrRows[r].m_arrCols[1].m_bJoined, 1) << r;
                EXPECT_TRUE(Cell(r, 7).IsEmpty()) << r;
            }
            // H only for the body with both elevations.
            EXPECT_EQ(Cell(first, 6).IsEmpty(), body == 1);
        }
        ASSERT_TRUE(View().SelectItemRow(1));
        EXPECT_EQ(View().m_nCurRow, 1 + n);
    }
}

TEST_F(CulvertBodyTableTest, PointRowsHoldTheirPartsCoordinatesAndLevels)
{
    View().OnInitialUpdate();
    AddBodies("全部");
    View().m_nCoordDecimals = 4;
    View().m_nElevationDecimals = 2;
    ASSERT_EQ(View().ShowCulvertBodyTable(), 1) << Reported();
    EXPECT_TRUE(View().IsTotalStationEnabled());
    const int points[] = {3, -1, 4, 5, 6, -1, 1, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(View().m_nPointColumns[k], points[k]) << k;
    // ZT3 of the first body: left front, 3 m ahead of the left axis end at 100 m.
    EXPECT_EQ(Cells(6, 2, 6), (Texts{"左前", "ZT3", "303.0000", "-5.0000", "100.00"}));
    // QS2: 0.5 m ahead of the right end, 0.2 m under its 101.2 m.
    EXPECT_EQ(Cells(9, 2, 6), (Texts{"墙身", "QS2", "300.5000", "7.0000", "101.00"}));
    EXPECT_EQ(Cells(16, 2, 6), (Texts{"中心点", "P", "600.0000", "0.0000", ""}));
    // Fifteen rows a body, beyond the seven reserved: the table ends at the last row written.
    EXPECT_EQ(View().GetRowCount(), 30);
}

TEST_F(CulvertBodyTableTest, AFaultyBodyIsNamedInsteadOfTheTable)
{
    AddBodies("全部");
    View().m_QhData.m_arrBody[1].m_strLeftElevation = "100";
    EXPECT_EQ(View().ShowCulvertBodyTable(), 0);
    const CString fault =
        "小桥涵主体数据第2行，桩号:600，发现错误:左右高程应同时输入，或同时不输。不输则不计算高程";
    EXPECT_EQ(View().m_strLastReport, fault);
    EXPECT_TRUE(Cell(1, 3).IsEmpty());
    EXPECT_TRUE(Lines("小桥涵").empty());

    // Without bodies, or without a plan, the table is left as it was.
    View().m_QhData.m_arrBody.RemoveAll();
    EXPECT_EQ(View().ShowCulvertBodyTable(), 0);
    EXPECT_EQ(View().m_strLastReport, fault);
}

TEST_F(CulvertBodyTableTest, PlanDrawingFollowsTheSelectionAndTheLabelDirection)
{
    AddBodies("轴线;角点;墙身;基础");
    CQhBody& body = View().m_QhData.m_arrBody[0];
    body.m_strCenterOffset = "1";
    Drawing().NewDrawing(12);
    ASSERT_TRUE(body.DrawPlan(Drawing(), TRUE));
    ASSERT_EQ(body.m_bComputed, 1);

    const auto marks = Marks("小桥涵标注");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("1-2m盖板涵"));
    EXPECT_EQ(marks[0]->m_strText2, KText(300));
    EXPECT_NEAR(marks[0]->m_pt.y, 1.0, kTol);
    // The leader from the centre line to the offset centre.
    EXPECT_EQ(Lines("小桥涵标注").size(), 1u);
    EXPECT_EQ(Lines("小桥涵").size(), 2u);
    EXPECT_EQ(Lines("小桥涵轴线").size(), 1u);
    // The wall, the footing and the unnamed line; not the top.
    EXPECT_EQ(Lines("小桥涵结构线").size(), 3u);
    EXPECT_EQ(TextsOnLayer("小桥涵结构点名").size(), 8u);

    const auto corners = TextsOnLayer("小桥涵主体点名");
    ASSERT_EQ(corners.size(), 4u);
    const char* order[] = {"ZT1", "ZT3", "ZT4", "ZT2"};
    const int turned[] = {11, 11, 10, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i]->m_strText, CString(order[i]));
        EXPECT_EQ(corners[i]->m_nAlign, turned[i]);
        EXPECT_NEAR(corners[i]->m_dAngle, body.m_dAxisAzimuth + std::numbers::pi, kTol);
    }

    // Along the axis when plan labels face the larger mileage; no names when none are asked for.
    View().m_nPlanLabelDirection = 1;
    Drawing().NewDrawing(12);
    ASSERT_TRUE(body.DrawPlan(Drawing(), TRUE));
    const auto along = TextsOnLayer("小桥涵主体点名");
    ASSERT_EQ(along.size(), 4u);
    EXPECT_EQ(along[0]->m_nAlign, 10);
    EXPECT_EQ(along[3]->m_nAlign, 11);
    EXPECT_NEAR(along[0]->m_dAngle, body.m_dAxisAzimuth, kTol);
    Drawing().NewDrawing(12);
    ASSERT_TRUE(body.DrawPlan(Drawing(), FALSE));
    EXPECT_EQ(Drawing().m_nTextCount, 0);

    // Hidden from the table, a body still shows its outline in plan; one that cannot be placed
    // draws nothing.
    CQhBody& hidden = View().m_QhData.m_arrBody[1];
    hidden.m_strDisplay = "不显示";
    Drawing().NewDrawing(12);
    ASSERT_TRUE(hidden.DrawPlan(Drawing(), FALSE));
    EXPECT_EQ(Lines("小桥涵").size(), 2u);
    EXPECT_TRUE(Lines("小桥涵轴线").empty());
    EXPECT_EQ(Lines("小桥涵结构线").size(), 1u);
    hidden.m_strWidth.Empty();
    hidden.m_bComputed = 0;
    Drawing().NewDrawing(12);
    EXPECT_FALSE(hidden.DrawPlan(Drawing(), TRUE));
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(CulvertBodyTableTest, ProfileMarkStandsByItsLevelWithTheSymbolOfItsForm)
{
    AddBodies("全部");
    ASSERT_EQ(View().m_QhData.CheckBodies(), CString(""));
    Drawing().NewDrawing(17);
    const double k = Drawing().GetScale();
    const double s = 4 * k / 1000;
    const double e = View().m_dProfileExaggeration;
    const double d = 6 * k / 1000 / e;
    const double design = 95.0;

    const struct {
        const char* form;
        bool levels;
        bool ground;
        double level;     // of the symbol's bottom
        int circles, polylines, arcs;  // polylines with the caret of a level label
    } cases[] = {
        {"圆管涵", true, false, 100.0 + 1.2 * 5 / 12, 1, 1, 0},
        {"盖板涵", false, false, design - d, 0, 1, 0},
        {"箱涵", false, true, 90.0, 0, 1, 0},
        {"拱涵", false, false, design - d, 0, 1, 1},
        {"通道", false, false, design - d, 0, 1, 0},
        {"天桥", false, true, design + d, 0, 1, 0},
        {"1-1.5m圆管涵", false, false, design - d, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        CQhBody body = Placed(c.levels ? 0 : 1);
        body.m_strStructureForm = c.form;
        body.m_strRemark.Empty();
        // The ground at 90 lies under the design level less d; without it the body sits d under.
        View().m_arrZdmDmx.RemoveAll();
        if (c.ground)
            AddGroundRows({"0,90", "1000,90"});
        View().m_bGroundLineDone = 0;
        const double lower = c.ground ? std::min(90.0, design - d) : design - d;
        const double level = c.levels || std::string(c.form) == "天桥" ? c.level : lower;
        Drawing().NewDrawing(17);
        ASSERT_TRUE(body.DrawInProfile(Drawing(), design, 100.0, 50.0, 7.0));
        const double v = (level - 50.0) * e + 7.0;
        const double h = body.m_zhStation.station - 100.0;
        const auto marks = Marks("构造物");
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->m_strText1, CString(c.form));
        EXPECT_NEAR(marks[0]->m_pt.x, std::max(v, (design - 50.0) * e + 7.0) + e, 1e-9);
        EXPECT_NEAR(marks[0]->m_pt.y, h, 1e-9);
        EXPECT_EQ(static_cast<int>(Drawing().m_arrCircles.GetSize()), c.circles);
        EXPECT_EQ(static_cast<int>(PolyLines("构造物").size()), c.polylines);
        EXPECT_EQ(static_cast<int>(Arcs("构造物").size()), c.arcs);
        if (c.circles) {
            EXPECT_NEAR(Drawing().m_arrCircles[0].m_ptCenter.x, v + s / 2, 1e-9);
            EXPECT_NEAR(Drawing().m_arrCircles[0].m_dRadius, s / 2, 1e-9);
        }
        // Every symbol's bottom middle is (v, h): its lowest vertex lies at v.
        double lowest = 1e300;
        for (const auto* polyline : PolyLines("构造物"))
            for (double x : polyline->m_arrX)
                lowest = std::min(lowest, x);
        if (c.polylines) {
            EXPECT_NEAR(lowest, c.levels ? v - s / 4 : v, 1e-9);
        }
    }
}

TEST_F(CulvertBodyTableTest, StationListHoldsEveryPlacedCulvert)
{
    AddBodies("全部");
    CQhBody faulty = Body("450");
    faulty.m_strWidth.Empty();
    View().m_QhData.m_arrBody.Add(faulty);
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();
    std::vector<std::pair<double, int>> culverts;
    for (const CZh& zh : View().m_arrZh)
        if (zh.kind & 0x100)
            culverts.emplace_back(zh.station, zh.sourceIndex);
    EXPECT_EQ(culverts, (std::vector<std::pair<double, int>>{{kOrigin + 300.0, 0},
                                                             {kOrigin + 600.0, 1}}));
}

} // namespace
