// The variable-section template drawing and the stake-out table per construction elevation, read
// back from the result table and both drawing views.

#include "bridge_template_rows.h"
#include "culvert_line_fixture.h"
#include "drawn_entities.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Builds variable-section pier templates and stake-out rows in a bridge object, runs the template
// drawing or the table for row 0, and compares what comes out. SetUp lays the line, fills the
// template library and hides the footing, and each test then works on that shared state. Results
// are read from the table cells, from the last report text and from the entities in m_draw1 and
// m_draw2. A later call in the same test replaces what an earlier one left, so the checks belong
// directly after the call they judge.
struct StakeOutRow {
    const char* varTemplate;
    const char* startElevation = "300";
    // Construction elevations joined by semicolons, as in "305;310". An empty string is valid and
    // makes the table list the start section itself.
    const char* elevations = "";
    // Pairs of a name and a value, all joined by semicolons, that place the pier centre off the
    // line or at an angle to it.
    const char* centre = "";
};

class VariableSectionOutputTest : public CulvertLineTest {
protected:
    void SetUp() override
    {
        CulvertLineTest::SetUp();
        // The global points into this fixture, so TearDown sets it back to null before m_bridges
        // is destroyed. Otherwise the next user of the global would reach a dead object.
        g_pBridge = &m_bridges;
        View().m_BzhHdm.SetDefaultsForType(1);
        // A fatal assertion here ends SetUp and GoogleTest skips the test body, so no test runs on
        // a line that was not laid. TearDown still runs and clears the global.
        ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);
        AddGradeRows({"0,100", "2000,100"});
        ASSERT_EQ(View().CheckProfileDesign(), 1);
        ASSERT_GT(View().GetPlanElementCount(), 0);

        // A square shaft tapering from 4 by 2 to 3 by 1.5 on a footing that is never shown.
        AddTemplateRow("方墩", "墩身", "四边形", "*S1;0;0;4;2");
        AddTemplateRow("方墩", "承台", "四边形", "*C1;0;0;10;10");
        AddTemplateRow("方墩顶", "墩身", "四边形", "*S1;0;0;3;1.5");
        AddTemplateRow("方墩顶", "承台", "四边形", "*C1;0;0;10;10");
        // The shafts stand at -3 and 1 across the line rather than symmetrically. Under a
        // crossfall their deck levels therefore differ, which the "D-3" case needs to be refused.
        AddTemplateRow("偏柱", "墩柱", "四边形", "*S1;0;-3;1;1|*S2;0;1;1;1");
        AddTemplateRow("圆端", "墩身", "圆端形", "*S1;0;0;4;2.2");
        AddTemplateRow("双桩", "桩基", "圆形", "*Z1;0;-2;1|*Z2;0;2;1");
        AddVarTemplate("方墩变", "方墩", "方墩顶", "20");
        AddVarTemplate("方墩降", "方墩", "方墩顶", "-20");
        AddVarTemplate("偏柱变", "偏柱", "", "20", "0", "0");
        AddVarTemplate("圆端变", "圆端", "", "20", "40", "40");
        // The piles run out of diameter 30 m up.
        AddVarTemplate("桩变", "双桩", "", "40", "60", "60");
        m_bridges.FindShowSetting("承台");
        for (CBridge::CQlJgShow& setting : m_bridges.m_aJgShow)
            if (setting.m_strPart == "承台")
                setting.m_bShow = 0;
        // m_draw1 begins as kind 12, so the kind 11 that the template tests expect can come only
        // from the drawing call itself.
        m_draw1.NewDrawing(12);
        m_draw2.NewDrawing(18);
    }

    void TearDown() override
    {
        g_pBridge = nullptr;
        CulvertLineTest::TearDown();
    }

    // The sizes text holds one entry per structure, parted by a bar: a name, two position values,
    // then the dimensions. A rectangle gives its size across the line and then along it, a circle
    // only its diameter. The leading :: is needed because this method hides the free function of
    // the same name.
    void AddTemplateRow(const char* name, const char* part, const char* form, const char* sizes)
    {
        ::AddTemplateRow(m_bridges, name, part, form, sizes);
    }

    // A taper is given either by an end template or, with the end name empty, by the two slopes.
    // With slope 60 a pile radius of 0.5 loses 5/60 over 5 m. The sign of the height gives the
    // direction.
    void AddVarTemplate(const char* name, const char* start, const char* end, const char* height,
                        const char* slopeH = "", const char* slopeZ = "")
    {
        AddVarSectionTemplate(m_bridges, {name, start, end, height, slopeH, slopeZ});
    }

    int VarTemplateRow(const char* name) const
    {
        for (int i = 0; i < m_bridges.m_aBjmMb.GetSize(); ++i)
            if (m_bridges.m_aBjmMb[i].m_strName == name)
                return i;
        return -1;
    }

    // One stake-out row of pier 1#墩 at K0+300 of bridge 沙河大桥, and its table built.
    int StakeOut(const StakeOutRow& row)
    {
        // Emptying the list first keeps the new row at index 0, the row that is built below.
        // Without it a second call in one test would rebuild the first row.
        m_bridges.m_aBjmFy.RemoveAll();
        CBridge::CBjmQlJgFy stakeOut;
        stakeOut.m_strQlName = "沙河大桥";
        stakeOut.m_strDtName = "1#墩";
        stakeOut.m_strStation = "300";
        stakeOut.m_strCenter = row.centre;
        stakeOut.m_strBjmMb = row.varTemplate;
        stakeOut.m_strStartElev = row.startElevation;
        stakeOut.m_strSgElev = row.elevations;
        m_bridges.m_aBjmFy.Add(stakeOut);
        return m_bridges.MakeVariableSectionTable(0);
    }

    // Rows count from 1. A structure takes one row for its centre followed by one for each corner,
    // so a square shaft fills rows 1 to 5 and the next elevation starts at row 6.
    CString Cell(int row, int col) { return View().GetCellText(row, col); }
    CString LastReport() const { return m_pView->m_strLastReport; }

    CBridge m_bridges;
};

// Lines of a layer whose ends both lie at Y = y.
std::vector<const CDrawView::CLine*> LinesAlong(const DrawnEntities& drawn, const char* layer, double y)
{
    std::vector<const CDrawView::CLine*> found;
    for (const CDrawView::CLine* line : drawn.Lines(layer))
        if (std::fabs(line->m_ptStart.y - y) < 1e-9 && std::fabs(line->m_ptEnd.y - y) < 1e-9)
            found.push_back(line);
    return found;
}

const CDrawView::CText* FindText(const DrawnEntities& drawn, const char* layer, const char* text)
{
    for (const CDrawView::CText* found : drawn.Texts(layer))
        if (found->m_strText == text)
            return found;
    return nullptr;
}

TEST_F(VariableSectionOutputTest, TemplateDrawingFollowsTheSignOfTheHeight)
{
    for (const double height : {20.0, -20.0}) {
        SCOPED_TRACE(height);
        ASSERT_EQ(m_bridges.DrawVariableSectionTemplate(VarTemplateRow(height > 0 ? "方墩变" : "方墩降")), 1);
        EXPECT_EQ(m_draw1.GetDrawingKind(), 11);
        const DrawnEntities drawn(m_draw1);
        // One text height in drawing units; scale 200 with text height 20 gives 1.2 × 0.2 × 2 =
        // 0.48. It is read after the drawing call, so it fits whatever scale that call leaves.
        const double h = 1.2 * (m_draw1.GetScale() / 1000.0) * (m_draw1.GetTextHeight() / 10.0);
        // The shown shaft is 2 m along X: the end plan lies |H| away, the views 2 × 4 + 16 across.
        const double d = height;
        const double yf = 24.0;
        const double ys = 48.0;
        const double low = std::min(height, 0.0);

        const auto endAxis = LinesAlong(drawn, "墩台轴线方向", 0.0);
        // The transverse axis of the end plan overhangs the end section by 2 m each way: 3 / 2 + 2
        // = 3.5. The comparison also fixes its direction, from -3.5 to 3.5.
        bool endTransverseAxis = false;
        for (const CDrawView::CLine* line : drawn.Lines("墩台轴线方向"))
            endTransverseAxis |= std::fabs(line->m_ptStart.x - d) < 1e-9 && std::fabs(line->m_ptEnd.x - d) < 1e-9 &&
                                 std::fabs(line->m_ptStart.y + 3.5) < 1e-9 && std::fabs(line->m_ptEnd.y - 3.5) < 1e-9;
        EXPECT_TRUE(endTransverseAxis);
        EXPECT_EQ(endAxis.size(), 4u) << "two longitudinal half axes per plan";

        // Titles stand left of whatever reaches furthest left. For height 20 that is the start
        // plan at -1, so the plan title lies at -3 - 3h. For -20 it is the end plan at -20.75,
        // which gives -22.75 - 3h.
        const struct {
            const char* title;
            double x;
            double y;
        } titles[] = {
            {"平面图", (height > 0 ? -1.0 : d - 0.75) - 2 - 3 * h, 0.0},
            {"正面图", low - 2 - 3 * h, yf},
            {"侧面图", low - 2 - 3 * h, ys},
            {"渐变开始模板", -1.0 - 2 - h, 0.0},
            {"渐变结束模板", d - 0.75 - 2 - h, 0.0},
        };
        for (const auto& title : titles) {
            const CDrawView::CText* text = FindText(drawn, "变截面模板", title.title);
            ASSERT_NE(text, nullptr) << title.title;
            EXPECT_NEAR(text->m_pt.x, title.x, 1e-9) << title.title;
            EXPECT_NEAR(text->m_pt.y, title.y, 1e-9) << title.title;
        }
        for (const double y : {yf, ys}) {
            const auto axis = LinesAlong(drawn, "变截面模板", y);
            ASSERT_EQ(axis.size(), 1u);
            EXPECT_NEAR(std::min(axis[0]->m_ptStart.x, axis[0]->m_ptEnd.x), low - 2, 1e-9);
            EXPECT_NEAR(std::max(axis[0]->m_ptStart.x, axis[0]->m_ptEnd.x), std::max(height, 0.0) + 2, 1e-9);
        }

        // Each corner runs from its start offset at 0 to its end offset at H, in both views.
        const auto edges = drawn.Lines("墩身");
        ASSERT_EQ(edges.size(), 8u);
        // Two corners project onto the same offset in each view, so the values repeat. A multiset
        // keeps both copies, where a set would hide a missing edge. Rounding to whole millimetres
        // makes them comparable exactly.
        std::multiset<long> frontStart, frontEnd, sideStart, sideEnd;
        for (const CDrawView::CLine* edge : edges) {
            EXPECT_NEAR(edge->m_ptStart.x, 0.0, 1e-12);
            EXPECT_NEAR(edge->m_ptEnd.x, height, 1e-12);
            // Side view edges start within 1 m of 48, far outside the 5 m band around 24, so this
            // test cannot mix up the two views.
            const bool front = std::fabs(edge->m_ptStart.y - yf) < 5.0;
            const double base = front ? yf : ys;
            (front ? frontStart : sideStart).insert(std::lround((edge->m_ptStart.y - base) * 1000));
            (front ? frontEnd : sideEnd).insert(std::lround((edge->m_ptEnd.y - base) * 1000));
        }
        EXPECT_EQ(frontStart, (std::multiset<long>{-2000, -2000, 2000, 2000}));
        EXPECT_EQ(frontEnd, (std::multiset<long>{-1500, -1500, 1500, 1500}));
        EXPECT_EQ(sideStart, (std::multiset<long>{-1000, -1000, 1000, 1000}));
        EXPECT_EQ(sideEnd, (std::multiset<long>{-750, -750, 750, 750}));
        EXPECT_EQ(drawn.Polylines("渐变开始模板").size(), 4u);
        // The hidden footing is nowhere, and took no part in the extents above.
        EXPECT_TRUE(drawn.Polylines("承台").empty());
        EXPECT_TRUE(drawn.Lines("承台").empty());
    }
}

TEST_F(VariableSectionOutputTest, EveryTemplateDrawingStartsAnew)
{
    // A good drawing comes first so that there is something to clear. The index one past the last
    // row then has to leave an empty drawing of kind 11 and no report.
    ASSERT_EQ(m_bridges.DrawVariableSectionTemplate(VarTemplateRow("方墩变")), 1);
    EXPECT_EQ(m_bridges.DrawVariableSectionTemplate(m_bridges.m_aBjmMb.GetSize()), 0);
    EXPECT_EQ(m_draw1.GetDrawingKind(), 11);
    EXPECT_EQ(DrawnEntities(m_draw1).Count(), 0);
    EXPECT_EQ(LastReport(), "");

    // The piles cannot reach the end section: the start section stays behind the report.
    EXPECT_EQ(m_bridges.DrawVariableSectionTemplate(VarTemplateRow("桩变")), 0);
    EXPECT_EQ(LastReport(), "施工高度有误，尺寸无法渐变到负值。");
    // Over the full 40 m the radius would be 0.5 - 40 / 60, below zero. Only the start section
    // remains, with one circle for each pile.
    EXPECT_EQ(m_draw1.m_arrCircles.GetSize(), 2);
}

TEST_F(VariableSectionOutputTest, RowsAndSectionsPerConstructionElevation)
{
    ASSERT_EQ(StakeOut({"方墩变", "300", "305;310"}), 1);
    EXPECT_EQ(LastReport(), "");
    ASSERT_EQ(View().GetRowCount(), 10) << "centre and four corners per elevation, the footing hidden";
    EXPECT_EQ(View().m_strTitle, "沙河大桥1#墩计算表");
    // Sizes of the shaft a quarter and half the way up: 4 × 2 toward 3 × 1.5.
    const struct {
        int row;
        const char* segment;
        const char* elevation;
        const char* size;
        double a;
        double b;
    } segments[] = {{1, "1", "305", "3.75×1.875", 3.75, 1.875}, {6, "2", "310", "3.5×1.75", 3.5, 1.75}};
    for (const auto& s : segments) {
        SCOPED_TRACE(s.row);
        EXPECT_EQ(Cell(s.row, 1), s.segment);
        EXPECT_EQ(Cell(s.row, 2), s.elevation);
        EXPECT_EQ(Cell(s.row, 3), "墩身");
        EXPECT_EQ(Cell(s.row, 4), s.size);
        EXPECT_EQ(Cell(s.row, 6), "300.000");
        EXPECT_EQ(Cell(s.row, 7), "0.000");
        EXPECT_EQ(Cell(s.row, 8), FormatDouble(atof(s.elevation), 3));
        // Square to the line due north: corners half the longitudinal size along X, half the
        // transverse size along Y.
        std::set<CString> xs, ys;
        for (int r = s.row + 1; r <= s.row + 4; ++r) {
            // Joined cells are empty only when each of them is, so one comparison covers three
            // columns.
            EXPECT_EQ(Cell(r, 1) + Cell(r, 3) + Cell(r, 4), "");
            xs.insert(Cell(r, 6));
            ys.insert(Cell(r, 7));
            EXPECT_EQ(Cell(r, 8), Cell(s.row, 8));
        }
        // For elevation 305 the corners lie at 300 ± 0.9375, a tie at three decimals. Passing the
        // expected values through FormatDouble keeps the check independent of how that tie is
        // rounded.
        EXPECT_EQ(xs, (std::set<CString>{FormatDouble(300 - s.b / 2, 3), FormatDouble(300 + s.b / 2, 3)}));
        EXPECT_EQ(ys, (std::set<CString>{FormatDouble(-s.a / 2, 3), FormatDouble(s.a / 2, 3)}));
    }

    const DrawnEntities plan(m_draw1);
    EXPECT_EQ(plan.Polylines("墩身").size(), 2u);
    EXPECT_TRUE(plan.Polylines("承台").empty());
    const DrawnEntities views(m_draw2);
    EXPECT_EQ(m_draw2.GetDrawingKind(), 18);
    EXPECT_EQ(views.Polylines("渐变开始模板").size(), 1u);
    // One shaft at two elevations gives four outlines here. The two piles at two elevations give
    // eight in the pile test below.
    EXPECT_EQ(views.Polylines("当前变截面结构").size(), 4u);
    EXPECT_EQ(views.Texts("当前变截面结构").size(), 4u);
    // Outline edges from the start section at 300 to the far end at 320, two per corner.
    const auto edges = views.Lines("变截面放样");
    int taper = 0;
    // Edges count only when stored from the far end back to the start section. Swapping the two
    // ends in the drawing code would bring this count to zero.
    for (const CDrawView::CLine* edge : edges)
        if (std::fabs(edge->m_ptStart.x - 320) < 1e-9 && std::fabs(edge->m_ptEnd.x - 300) < 1e-9)
            ++taper;
    EXPECT_EQ(taper, 8);
}

TEST_F(VariableSectionOutputTest, FarEndOfTheDrawingFollowsTheConstructionElevations)
{
    // The far end is the template's own end or the furthest construction elevation, whichever lies
    // further in the direction of the taper. So 310 still gives 320, while 330 moves it to 330,
    // and for the falling template 270 passes the template's end at 280.
    const struct {
        const char* varTemplate;
        const char* elevations;
        double farEnd;
    } cases[] = {
        {"方墩变", "305;310", 320}, {"方墩变", "330", 330}, {"方墩降", "290;270", 270},
        {"方墩变", "300.5", 320},   {"方墩变", "", 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elevations);
        ASSERT_EQ(StakeOut({c.varTemplate, "300", c.elevations}), 1);
        // The DrawnEntities object is a temporary that is gone before the lines are read. This
        // relies on the pointers leading to the view's own lines and not into that object.
        const auto axis = LinesAlong(DrawnEntities(m_draw2), "变截面放样", 0.0);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_NEAR(axis[0]->m_ptStart.x, std::min(c.farEnd, 300.0) - 3, 1e-9);
        EXPECT_NEAR(axis[0]->m_ptEnd.x, std::max(c.farEnd, 300.0) + 3, 1e-9);
    }
    // Without construction elevations the start section itself is listed.
    EXPECT_EQ(View().GetRowCount(), 5);
    // These cells belong to the last case of the loop, the one without elevations. A case added
    // after it would change what is read here.
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(1, 2), "300");
    EXPECT_EQ(Cell(1, 4), "4×2");
}

TEST_F(VariableSectionOutputTest, RowsThatCannotBeStakedOutAreReported)
{
    // No rows: nothing reported, and an earlier report gone.
    View().ActivateTable("", "旧的错误");
    EXPECT_EQ(m_bridges.MakeVariableSectionTable(0), 0);
    EXPECT_EQ(LastReport(), "");

    const struct {
        StakeOutRow row;
        const char* report;
    } cases[] = {
        {{"无此模板"}, "变截面模板名称有误，未能在变截面模板库中找到。"},
        {{"方墩变", ""}, "请先输入变截面渐变开始处的高程"},
        {{"方墩变", "300|301"}, "变截面渐变开始处的高程只能输入统一的高程值"},
        {{"方墩变", "|300"}, "变截面渐变开始处的高程只能输入统一的高程值"},
        // The two shafts stand at different deck levels across the crossfall.
        {{"偏柱变", "D-3"}, "变截面模板中含有多个结构，渐变开始处的高程只能输入统一的高程值"},
        {{"偏柱变", "300"}, ""},
        // A placement that stops lists nothing in the template's own frame.
        {{"圆端变", "300", "", "斜向偏移;0;线路夹角;80;横轴夹角;80"},
         "模板：圆端墩身的结构形式为圆端形，该形式只适用于纵横轴垂直的情况，可以在结构尺寸中纵横轴长度输入负号表示垂直。"
         "结构物确实纵横轴不垂直但又存在圆弧，请选择结构 形式为“其他”。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // An empty report text marks the case that must succeed, so the expected return value
        // follows from the report.
        EXPECT_EQ(StakeOut(c.row), *c.report ? 0 : 1);
        EXPECT_EQ(LastReport(), c.report);
    }
    // The case before the last one succeeded and filled the table. An empty cell here shows that
    // the failed placement cleared those rows.
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(DrawnEntities(m_draw1).Polylines("墩身").size(), 0u);

    // One row exists, at index 0, so index 1 is out of range and is reported. With no rows at all,
    // as at the start of this test, the call stays silent.
    EXPECT_EQ(m_bridges.MakeVariableSectionTable(1), 0);
    EXPECT_EQ(LastReport(), "请先选择要计算的一行数据");
}

TEST_F(VariableSectionOutputTest, PilesStandInTheViewsAndAFailedSectionIsReported)
{
    // 30 m up the piles have no diameter left; the table is built all the same.
    ASSERT_EQ(StakeOut({"桩变", "300", "305;330"}), 1);
    EXPECT_EQ(LastReport(), "模板渐变时出现错误：施工高度有误，尺寸无法渐变到负值。");
    EXPECT_EQ(Cell(1, 3), "桩基");
    // The pile has diameter 1, and 5 m up its radius is 0.5 - 5 / 60, so the text shows about
    // 0.833. At 330 the radius is exactly zero, which gives the report above.
    EXPECT_EQ(Cell(1, 4), "D" + FormatDouble(2 * (0.5 - 5.0 / 60), -3));

    // Each pile is a section line of its diameters' ends, and the side view lies near the pier.
    const DrawnEntities views(m_draw2);
    const auto start = views.Polylines("渐变开始模板");
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[0].size(), 4u);
    EXPECT_EQ(views.Polylines("当前变截面结构").size(), 8u);
    double sideOffset = 0.0;
    for (const CDrawView::CLine* line : views.Lines("变截面放样"))
        if (line->m_ptStart.y == line->m_ptEnd.y && line->m_ptStart.y != 0.0)
            sideOffset = line->m_ptStart.y;
    // Piles at ±2 with radius 0.5 reach 2.5 across the line and 0.5 along it, so the side view
    // lies at 3 × 1.5 + 20 = 24.5.
    EXPECT_NEAR(sideOffset, (0.5 + 2.5) * 1.5 + 20.0, 1e-9);
}

TEST_F(VariableSectionOutputTest, PierMarkPointsToItsSide)
{
    const struct {
        const char* centre;
        bool line;
        double direction;   // from the line's azimuth, due north, or the transverse axis
        bool right;
    } cases[] = {
        {"垂直偏移;-5", true, 0.0, false},
        {"斜向偏移;-5;线路夹角;80", false, 80 * kPi / 180 - kHalfPi, false},
        {"斜向偏移;0;线路夹角;80", false, 80 * kPi / 180 + kHalfPi, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centre);
        ASSERT_EQ(StakeOut({"方墩变", "300", "", c.centre}), 1);
        // A separate pier with the same station and centre supplies the expected offset and deck
        // widths. PrepareComponents has to succeed before those are read.
        CBridge::CQlDt pier;
        pier.m_strStation = "300";
        pier.m_strCenter = c.centre;
        ASSERT_EQ(pier.PrepareComponents(), "");
        const DrawnEntities plan(m_draw1);
        EXPECT_EQ(plan.Lines("墩台标注").size(), c.line ? 1u : 0u);
        ASSERT_EQ(plan.Marks("墩台标注").size(), 1u);
        const CDrawView::CDlZh& mark = *plan.Marks("墩台标注")[0];
        EXPECT_EQ(mark.m_strText1, "偏距" + FormatDouble(pier.m_dOffset, -8));
        EXPECT_EQ(mark.m_strText2, "K0+300.000");
        // Both angles are normalized because the same direction may be stored with a full turn
        // more or less.
        EXPECT_NEAR(NormalizedAngle(mark.m_dAngle), NormalizedAngle(c.direction), 1e-9);
        // The leader runs from the pier to 1 m beyond the deck edge on its side. On the left a
        // negative offset shortens it: at -5 it is the left width less 4.
        EXPECT_NEAR(mark.m_dLeader, c.right ? pier.m_zh.rightWidth - pier.m_dOffset + 1.0
                                            : pier.m_zh.leftWidth + pier.m_dOffset + 1.0, 1e-9);
    }
}

} // namespace
