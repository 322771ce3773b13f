// The sketch of a slope or ditch template row: its design line from the joining point with the
// labels of the steep steps, the branch at a slope change, the lining line, the joining label of
// each table, and the rows it refuses; positions worked out by hand from the steps.

#include "drawn_entities.h"
#include "scripted_interaction.h"
#include "section_line_fixture.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

const CString kChooseARow = "请在数据窗口选择一行数据，以便绘制其图形。";
const CString kSlopeHint = "尚未输入数据，不能绘制本模板的参考图形。边坡模板通常不应为空，此时软件将默认边坡垂直。";
const CString kDitchHint = "尚未输入数据，不能绘制本模板的参考图形。本段确实不设置该模板时允许为空。";

// The azimuth from the first drawing point to the second, X up and Y to the right.
double Azimuth(double x1, double y1, double x2, double y2)
{
    const double a = std::atan2(y2 - y1, x2 - x1);
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

class TemplateSketch : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        m_draw.SetDefaults();
        Line().m_nDistanceDecimals = 3;
    }

    // Row 0 of a template table as the only row, with its parsed steps.
    static void SetRow(CHdm::CMbData& row, std::initializer_list<CDataUnit> design,
                       std::initializer_list<CDataUnit> lining = {})
    {
        row.m_arDesignPts.RemoveAll();
        for (const CDataUnit& step : design)
            row.m_arDesignPts.Add(step);
        row.m_arLiningPts.RemoveAll();
        for (const CDataUnit& step : lining)
            row.m_arLiningPts.Add(step);
    }
    CHdm::CMbData& OnlyRow(int table)
    {
        m_model.m_arMb[table].SetSize(1);
        return m_model.m_arMb[table][0];
    }

    // The texts on "横断面标注" other than the joining label.
    std::vector<const CDrawView::CText*> HeightLabels() const
    {
        std::vector<const CDrawView::CText*> found;
        for (const CDrawView::CText* text : DrawnEntities(m_draw).Texts("横断面标注"))
            if (text->m_strText.Find("坡高") == 0)
                found.push_back(text);
        return found;
    }
};

TEST_F(TemplateSketch, FillSlopeOnEitherSide)
{
    // Steps (dx 12, dy -8) and (2, 0): 1:1.5 down 8 m, then a 2 m berm.
    const struct {
        const char* key;
        int table;
        double across;
        const char* label;
        int labelAlign;
    } cases[] = {
        {"HDM_RTBP", 1, 1.0, "接右路基边缘", 2},
        {"HDM_LTBP", 0, -1.0, "接左路基边缘", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SetRow(OnlyRow(c.table), {{12, -8}, {2, 0}});
        m_model.DrawTemplate(c.key, 0);
        EXPECT_EQ(m_draw.m_nDrawingKind, 19);
        const DrawnEntities drawn(m_draw);
        const double s = c.across;
        ASSERT_EQ(drawn.Polylines("设计线").size(), 1u);
        ExpectVertices(drawn.Polylines("设计线")[0], {{0, 0}, {-8, 12 * s}, {-8, 14 * s}});
        EXPECT_TRUE(drawn.Polylines("砌护线").empty());

        // Both labels of the steep step share its middle and its direction from left to right.
        const double angle = s > 0 ? Azimuth(0, 0, -8, 12) : Azimuth(-8, -12, 0, 0);
        const auto ratios = drawn.Texts("横断面坡比标注");
        ASSERT_EQ(ratios.size(), 1u);
        EXPECT_EQ(ratios[0]->m_strText, "1:1.5");
        EXPECT_NEAR(ratios[0]->m_pt.x, -4.0, 1e-9);
        EXPECT_NEAR(ratios[0]->m_pt.y, 6.0 * s, 1e-9);
        EXPECT_EQ(ratios[0]->m_nAlign, 12);
        EXPECT_NEAR(ratios[0]->m_dAngle, angle, 1e-12);
        const auto heights = HeightLabels();
        ASSERT_EQ(heights.size(), 1u);
        EXPECT_EQ(heights[0]->m_strText, "坡高-8");
        EXPECT_NEAR(heights[0]->m_pt.x, -4.0, 1e-9);
        EXPECT_NEAR(heights[0]->m_pt.y, 6.0 * s, 1e-9);
        EXPECT_EQ(heights[0]->m_nAlign, 13);
        EXPECT_NEAR(heights[0]->m_dAngle, angle, 1e-12);

        const auto texts = drawn.Texts("横断面标注");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->m_strText, c.label);
        EXPECT_EQ(texts[0]->m_pt.x, 0.0);
        EXPECT_NEAR(texts[0]->m_pt.y, -0.15 * s, 1e-12);
        EXPECT_EQ(texts[0]->m_nAlign, c.labelAlign);
    }
}

TEST_F(TemplateSketch, StepsOfAtMostOneAndAHalfMetresGoUnlabelled)
{
    const struct {
        double dy;
        bool labelled;
    } cases[] = {{1.5, false}, {-1.5, false}, {1.51, true}, {-1.51, true}, {0.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        SetRow(OnlyRow(1), {{1, c.dy}});
        m_model.DrawTemplate("HDM_RTBP", 0);
        EXPECT_EQ(DrawnEntities(m_draw).Texts("横断面坡比标注").size(), c.labelled ? 1u : 0u);
        EXPECT_EQ(HeightLabels().size(), c.labelled ? 1u : 0u);
    }
}

TEST_F(TemplateSketch, HeightLabelNamesTheControl)
{
    const struct {
        CDataUnit step;
        int decimals;
        const char* text;
    } cases[] = {
        {{12, -8, 0, 0}, 3, "坡高-8"},
        {{12, -8, 0, 1}, 3, "坡高-8 强制"},
        {{12, -8, 10, 3}, 3, "坡高-8 最大10"},
        {{12, -8, 5, 4}, 3, "坡高-8 最小5"},
        {{3, 2.125, 0, 0}, 3, "坡高2.125"},
        {{3, 2.125, 4.5, 3}, 1, "坡高2.1 最大4.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Line().m_nDistanceDecimals = c.decimals;
        SetRow(OnlyRow(3), {c.step});
        m_model.DrawTemplate("HDM_RWBP", 0);
        const auto heights = HeightLabels();
        ASSERT_EQ(heights.size(), 1u);
        EXPECT_EQ(heights[0]->m_strText, c.text);
    }
}

TEST_F(TemplateSketch, SlopeChangeBranchesFromTheStartOfItsStep)
{
    // The second step changes the slope: the third starts again at the end of the first.
    SetRow(OnlyRow(1), {{1, -2}, {1, -2, 0, 2}, {3, -1}});
    m_model.DrawTemplate("HDM_RTBP", 0);
    const auto lines = DrawnEntities(m_draw).Polylines("设计线");
    ASSERT_EQ(lines.size(), 2u);
    ExpectVertices(lines[0], {{0, 0}, {-2, 1}, {-4, 2}});
    ExpectVertices(lines[1], {{-2, 1}, {-3, 4}});
    // Its height label reads " 变坡".
    const auto heights = HeightLabels();
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_EQ(heights[1]->m_strText, "坡高-2 变坡");
}

TEST_F(TemplateSketch, LiningLineFollowsTheDesignLineUnlabelled)
{
    SetRow(OnlyRow(4), {{0.5, -0.6}, {0.4, 0}, {0.5, 0.6}}, {{0.6, -0.7}, {0.5, 0}, {0.6, 0.7}});
    m_model.DrawTemplate("HDM_LBG", 0);
    const DrawnEntities drawn(m_draw);
    ExpectVertices(drawn.Polylines("设计线")[0], {{0, 0}, {-0.6, -0.5}, {-0.6, -0.9}, {0, -1.4}});
    const auto lining = drawn.Polylines("砌护线");
    ASSERT_EQ(lining.size(), 1u);
    ExpectVertices(lining[0], {{0, 0}, {-0.7, -0.6}, {-0.7, -1.1}, {0, -1.7}});
    const auto texts = drawn.Texts("横断面标注");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->m_strText, "接左路基边缘");
    EXPECT_EQ(drawn.Layer("设计线")->m_nColor, 1);
    EXPECT_EQ(drawn.Layer("设计线")->m_nLineStyle, 16);
    EXPECT_EQ(drawn.Layer("砌护线")->m_nColor, 5);
    EXPECT_EQ(drawn.Layer("砌护线")->m_nLineStyle, 16);
}

TEST_F(TemplateSketch, InterceptingDitchesAndLibraryRowsHaveNoJoiningLabel)
{
    m_model.m_arJsg[0].SetSize(1);
    SetRow(m_model.m_arJsg[0][0], {{1, -1}});
    m_model.DrawTemplate("HDM_LJSG", 0);
    ExpectVertices(DrawnEntities(m_draw).Polylines("设计线")[0], {{0, 0}, {-1, -1}});
    EXPECT_TRUE(DrawnEntities(m_draw).Texts("横断面标注").empty());

    // A library row is drawn on the right, whatever its kind.
    m_model.m_arMbLib.SetSize(2);
    m_model.m_arMbLib[1].m_strType = "填方边坡";
    SetRow(m_model.m_arMbLib[1], {{1, -1}});
    m_model.DrawTemplate("HDM_MBK", 1);
    ExpectVertices(DrawnEntities(m_draw).Polylines("设计线")[0], {{0, 0}, {-1, 1}});
    EXPECT_TRUE(DrawnEntities(m_draw).Texts("横断面标注").empty());
}

TEST_F(TemplateSketch, AnEmptyDesignLineGivesTheHintOfItsKind)
{
    // Slope keys hold "BP" after their first character; a library row is hinted by its kind.
    m_model.m_arMbLib.SetSize(1);
    m_model.m_arMbLib[0].m_strType = "填方边坡";
    m_model.m_arJsg[1].SetSize(1);
    SetRow(OnlyRow(3), {}, {{1, 1}});
    for (int table : {0, 4, 7, 10})
        OnlyRow(table);
    const struct {
        const char* key;
        const CString& hint;
    } cases[] = {
        {"HDM_LTBP", kSlopeHint}, {"HDM_RWBP", kSlopeHint}, {"HDM_LGWWBP", kSlopeHint},
        {"HDM_LBG", kDitchHint},  {"HDM_RPSG", kDitchHint}, {"HDM_RJSG", kDitchHint},
        {"HDM_MBK", kDitchHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        m_draw.SetHintText("");
        m_model.DrawTemplate(c.key, 0);
        EXPECT_EQ(m_draw.m_strHintText, c.hint);
        EXPECT_EQ(DrawnEntities(m_draw).Count(), 0);
        EXPECT_EQ(m_draw.m_strNoDrawingText, "");
    }
}

TEST_F(TemplateSketch, RowsOutsideTheTablesAndUnknownKeysDrawNothing)
{
    // A kept layer keeps its colour; the rows refused leave the empty template drawing.
    m_draw.SetLayer("设计线", 1, 3, 0, 0);
    OnlyRow(1);
    m_model.m_arJsg[0].RemoveAll();
    m_model.m_arMbLib.SetSize(2);
    const struct {
        const char* key;
        int row;
    } cases[] = {
        {"HDM_RTBP", -1}, {"HDM_RTBP", 1}, {"HDM_LJSG", 0}, {"HDM_MBK", 2}, {"HDM_MBK", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.row);
        m_draw.NewDrawing(10);
        m_draw.AddLine("旧图", 0, 0, 1, 1);
        m_model.DrawTemplate(c.key, c.row);
        EXPECT_EQ(m_draw.m_nDrawingKind, 19);
        EXPECT_EQ(m_draw.m_strNoDrawingText, kChooseARow);
        EXPECT_EQ(DrawnEntities(m_draw).Count(), 0);
    }
    EXPECT_EQ(DrawnEntities(m_draw).Layer("设计线")->m_nColor, 3);
    EXPECT_TRUE(Responder().Messages().empty());

    m_model.DrawTemplate("HDM_XGHDM", 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未知的数据类型：HDM_XGHDM"});
    EXPECT_EQ(m_draw.m_nDrawingKind, 19);
    EXPECT_EQ(m_draw.m_strNoDrawingText, "");
    EXPECT_EQ(DrawnEntities(m_draw).Count(), 0);
}

} // namespace
