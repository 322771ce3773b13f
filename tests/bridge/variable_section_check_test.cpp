// The variable-section template check: the structure templates first, then each row's tests in
// order with their messages, the numbers read and the components expanded, the report and the flag.

#include "../alignment/whole_line_model_fixture.h"
#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class VariableSectionCheckTest : public WholeLineModelTest {
protected:
    void SetUp() override
    {
        WholeLineModelTest::SetUp();
        g_pBridge = &m_bridges;
        // Compared with 双柱, these templates differ in one respect each: 圆端墩 has one structure
        // against two; 柱方 has two, but its 墩柱 is 四边形 instead of 圆形; 三桩 agrees in count and forms,
        // but its 桩基 holds three piles against two. 异形 has the form 其他, which slopes cannot taper.
        AddTemplateRow("圆端墩", "墩身", "圆端形", "*S1;0;0;4;2.2");
        AddTemplateRow("双柱", "桩基", "圆形", "1;0;-2;1|2;0;2;1");
        AddTemplateRow("双柱", "墩柱", "圆形", "1;0;-2;1|2;0;2;1");
        AddTemplateRow("柱方", "桩基", "圆形", "1;0;-2;1|2;0;2;1");
        AddTemplateRow("柱方", "墩柱", "四边形", "1;0;-2;1;1|5;0;2;1;1");
        AddTemplateRow("三桩", "桩基", "圆形", "1;0;-2;1|2;0;0;1|3;0;2;1");
        AddTemplateRow("三桩", "墩柱", "圆形", "1;0;-2;1|2;0;2;1");
        AddTemplateRow("异形", "墩身", "其他", "1;0;0|2;1;0|3;1;1");
    }
    void TearDown() override
    {
        g_pBridge = nullptr;
        WholeLineModelTest::TearDown();
    }

    // This member hides the free function of the same name, so its body needs the :: to reach it.
    void AddTemplateRow(const char* name, const char* part, const char* form, const char* sizes)
    {
        ::AddTemplateRow(m_bridges, name, part, form, sizes);
    }

    void SetRows(const std::vector<VarSectionRow>& rows)
    {
        m_bridges.m_aBjmMb.RemoveAll();
        for (const VarSectionRow& r : rows)
            AddVarSectionTemplate(m_bridges, r);
    }

    CBridge m_bridges;
};

TEST_F(VariableSectionCheckTest, RowsAreTestedInOrderWithTheirMessages)
{
    const CString row1 = "变截面桥梁结构模板数据第1行数据有误：";
    const CString row2 = "变截面桥梁结构模板数据第2行数据有误：";
    struct Case {
        std::vector<VarSectionRow> rows;
        CString message;   // empty: passes
    };
    // Fields left out take VarSectionRow's defaults, so a row states little beyond its fault. One
    // message comes back per run, and a duplicate name is reported on the later row. A slope is
    // read even when an end template is given: 4x fails although 双柱 is the end.
    const Case cases[] = {
        {{{"圆端墩12~20m"}}, ""},
        {{{"圆端墩12~20m", "圆端墩", "", "-20"}}, ""},
        {{{"圆端墩12~20m", "圆端墩", "", "0.05"}},
         row1 + "请输入一个渐变高度，用于绘制变截面桥梁结构模板。渐变结束模板在渐变开始模板下方时渐变高差为负，否则为正。"},
        {{{""}}, row1 + "名称必须输入。"},
        {{{"圆端墩12-20m"}}, row1 + "名称不应包含“-”等特殊字符。“-”建议使用“~”替代"},
        {{{"甲"}, {"甲"}}, row2 + "模板名称不应与第1行相同。"},
        {{{"甲", ""}}, row1 + "渐变开始模板必须输入。"},
        {{{"甲", "无此模板"}}, row1 + "渐变开始模板不存在。"},
        {{{"甲", "圆端墩", "", "20", ""}}, row1 + "渐变结束模板为空，此时纵横向坡比都必须输入。"},
        {{{"甲", "异形", "", ""}}, row1 + "渐变开始模板含有其他结构形式，无法使用坡比渐变，请输入渐变结束模板。"},
        {{{"甲", "双柱", "双柱"}}, ""},
        {{{"甲", "双柱", "无此模板"}}, row1 + "渐变结束模板不存在。"},
        {{{"甲", "双柱", "双柱", ""}},
         row1 + "输入有渐变结束模板，此时渐变高度必须输入，渐变结束模板在渐变开始模板下方时渐变高差为负，否则为正。"},
        {{{"甲", "双柱", "圆端墩"}}, row1 + "渐变开始与结束模板模板同时输入，此时两模板中的结构数量要一致。"},
        // A height or slope is no number of the digits before a bad character.
        {{{"甲", "圆端墩", "", "-2O", "40", "40"}}, row1 + "“-2O”不是有效的数值。"},
        {{{"甲", "双柱", "双柱", "-20", "4x"}}, row1 + "“4x”不是有效的数值。"},
        {{{"甲", "双柱", "柱方"}}, row1 + "渐变开始与结束模板同时输入，此时两模板中的结构形式要一致。"},
        {{{"甲", "双柱", "三桩"}}, row1 + "渐变开始与结束模板同时输入，此时两模板中的结构数量要一致。"},
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        // The flag is raised beforehand, so a failing check has to lower it rather than leave it
        // as it was.
        m_bridges.m_bBjmMbChecked = 1;
        EXPECT_EQ(m_bridges.CheckVariableSectionTemplates(), c.message.IsEmpty() ? 1 : 0) << c.message;
        EXPECT_EQ(m_bridges.m_bBjmMbChecked, c.message.IsEmpty() ? 1 : 0);
        EXPECT_EQ(Reported(), c.message);
    }

    // What a passing row holds for the interpolation.
    SetRows({{"圆端墩12~20m"}});
    ASSERT_EQ(m_bridges.CheckVariableSectionTemplates(), 1);
    // The check turns the row's texts into numbers and expands the named template into components.
    // An empty end name leaves m_aEndJg empty, and the interpolation then tapers by slopes.
    const CBridge::CBjmQlJgMb& passed = m_bridges.m_aBjmMb[0];
    EXPECT_EQ(passed.m_dSlopeH, 45.0);
    EXPECT_EQ(passed.m_dSlopeZ, 0.0);
    EXPECT_EQ(passed.m_dHeight, 20.0);
    ASSERT_EQ(passed.m_aStartJg.GetSize(), 1);
    EXPECT_EQ(passed.m_aStartJg[0].m_aUnit.GetSize(), 1);
    EXPECT_TRUE(passed.m_aEndJg.IsEmpty());
}

TEST_F(VariableSectionCheckTest, FaultyStructureTemplatesComeFirst)
{
    // An unnamed row fails by itself with 名称必须输入, so getting the structure message instead shows
    // that the structure templates are tested before the rows.
    SetRows({{""}});
    // 圆角形 needs a radius as its sixth value, and this text has five.
    AddTemplateRow("坏", "桩基", "圆角形", "1;0;0;2;2");
    EXPECT_EQ(m_bridges.CheckVariableSectionTemplates(), 0);
    EXPECT_EQ(Reported(), "桥梁结构模板数据有误，请先改正后再输入变截面桥梁结构模板。");

    m_bridges.m_aJgMb.RemoveAt(m_bridges.m_aJgMb.GetSize() - 1);
    m_bridges.m_aBjmMb.RemoveAll();
    EXPECT_EQ(m_bridges.CheckVariableSectionTemplates(), 1);
}

} // namespace

namespace {

// A checked template pair: start and end components as the check expands them.
CBridge::CBjmQlJgMb SectionPair(const char* form, const char* startSizes, const char* endSizes, double height)
{
    CBridge::CBjmQlJgMb pair;
    pair.m_dHeight = height;
    // Both sides are built alike through pointers to the pair's own lists. An empty size text adds
    // nothing, and an empty end list is what selects tapering by slopes.
    for (auto [sizes, list] : {std::pair(startSizes, &pair.m_aStartJg), std::pair(endSizes, &pair.m_aEndJg)}) {
        if (!*sizes)
            continue;
        CBridge::CQlJg component;
        component.m_strPart = "墩身";
        component.m_strForm = form;
        component.m_strSize = sizes;
        // A start item too short to be a unit is kept, to be dropped by the taper.
        component.ComputeUnits();
        list->Add(component);
    }
    return pair;
}

TEST(VariableSectionInterpolation, TowardTheEndTemplate)
{
    CBridge model;
    struct Case {
        const char* form;
        const char* start;
        const char* end;
        double h;
        const char* sizeText;
        double a;
    };
    // Sizes go linearly with h over the pair's height of 20: at 10, 2 + (1.6 - 2) * 10 / 20 = 1.8.
    // The line is carried on past the end, so 40 gives 1.2. A negative A keeps the start's sign
    // and is interpolated by magnitude: halfway from -2 to 3 is -2.5, not 0.5.
    const Case cases[] = {
        {"四边形", "1;0;0;2;1", "1;0;0;1.6;1", 20, "1.6×1", 1.6},
        {"四边形", "1;0;0;2;1", "1;0;0;1.6;1", 10, "1.8×1", 1.8},
        {"四边形", "1;0;0;2;1", "1;0;0;1.6;1", 40, "1.2×1", 1.2},
        {"四边形", "1;0;0;-2;1.8", "1;0;0;3;1.8", 10, "⊥2.5×1.8", -2.5},
        {"圆形", "1;0;0;1", "1;0;0;2", 10, "D1.5", 1.5},
        {"圆端形", "1;0;0;2;1.6", "1;0;0;2;1.2", 10, "2×1.4圆端R0.7", 2},
    };
    for (const Case& c : cases) {
        const CBridge::CBjmQlJgMb pair = SectionPair(c.form, c.start, c.end, 20);
        CArray<CBridge::CQlJg> out;
        ASSERT_EQ(model.InterpolateVariableSection(pair, c.h, out), "") << c.start;
        ASSERT_EQ(out.GetSize(), 1);
        // Toward an end template the units are computed directly and the size text is left empty;
        // tapering by slopes rewrites that text instead.
        EXPECT_EQ(out[0].m_strSize, "");
        EXPECT_EQ(out[0].m_aUnit[0].m_strSizeText, c.sizeText) << c.start << " " << c.h;
        EXPECT_NEAR(out[0].m_aUnit[0].m_dSizeA, c.a, 1e-12) << c.start << " " << c.h;
    }

    // Halfway every point lies midway between the two templates' own points.
    const CBridge::CBjmQlJgMb pair = SectionPair("圆角形", "*R1;1;2;4;2;0.5", "*R1;3;-2;6;3;0.5", -8);
    CArray<CBridge::CQlJg> out;
    // Both heights are negative, and -4 of -8 is still a ratio of 0.5. The centre goes from (1, 2)
    // to (3, -2), so halfway is (2, 0).
    ASSERT_EQ(model.InterpolateVariableSection(pair, -4, out), "");
    const CBridge::CQlJgUnit& s = pair.m_aStartJg[0].m_aUnit[0];
    const CBridge::CQlJgUnit& e = pair.m_aEndJg[0].m_aUnit[0];
    const CBridge::CQlJgUnit& o = out[0].m_aUnit[0];
    EXPECT_NEAR(o.m_ptCenter.x, 2, 1e-9);
    EXPECT_NEAR(o.m_ptCenter.y, 0, 1e-9);
    ASSERT_EQ(o.m_aCorner.GetSize(), 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(o.m_aCorner[k].x, (s.m_aCorner[k].x + e.m_aCorner[k].x) / 2, 1e-9) << k;
        EXPECT_NEAR(o.m_aCorner[k].y, (s.m_aCorner[k].y + e.m_aCorner[k].y) / 2, 1e-9) << k;
    }

    // Height 0 is the start itself, whatever the end; corner counts must agree otherwise.
    const CBridge::CBjmQlJgMb unlike = SectionPair("圆角形", "*R1;0;0;4;2;1", "*R1;0;0;4;2;0.5", 20);
    // Radius 1 is half of the width 2, so neighbouring corners meet and 8 points become 6, while
    // radius 0.5 keeps 8. At height 0 the counts are not compared; at 5 they are, and differ. The
    // reused out has its former 8-point section replaced.
    ASSERT_EQ(model.InterpolateVariableSection(unlike, 0, out), "");
    EXPECT_EQ(out[0].m_aUnit[0].m_aCorner.GetSize(), 6);
    EXPECT_EQ(model.InterpolateVariableSection(unlike, 5, out), "渐变开始结构模板中结构数据与渐变结束模板中不相同，无法渐变。");
}

TEST(VariableSectionInterpolation, TaperedBySlopes)
{
    CBridge model;
    struct Case {
        const char* form;
        const char* sizes;
        double h;
        double slopeH;
        double slopeZ;
        const char* message;
        const char* rewritten;
    };
    // A tapered size loses 2 * h / slope, one share per side: 3 - 2 * 5 / 50 = 2.8. slopeH acts on
    // A and slopeZ on B; 0 leaves the size alone. A negative h widens, and a negative A shrinks in
    // magnitude. A circle has one diameter, so its slopes must agree, within a tolerance that
    // accepts 40.0000005 for 40; at h 30 it would reach 1 - 1 = 0 and is refused. For 圆端形 A stays
    // 2 and B loses 0.1. The item of four values is dropped.
    const Case cases[] = {
        {"四边形", "1;0;0;3;2", 5, 50, 0, "", "1;0;0;2.8;2"},
        {"圆端形", "1;0;0;2;1.5", 2, 40, 40, "", "1;0;0;2;1.4"},
        {"圆形", "1;0;0;1", 30, 60, 60, "施工高度有误，尺寸无法渐变到负值。", ""},
        {"圆形", "1;0;0;1", -30, 60, 60, "", "1;0;0;2"},
        {"圆形", "1;0;0;1", 5, 40, 45, "渐变开始结构模板中使用其他圆形结构，纵横坡比必须地相同，请输入渐变结束模板。", ""},
        {"圆形", "1;0;0;1", 5, 40, 40.0000005, "", "1;0;0;0.75"},
        {"四边形", "1;0;0;-3;2", 5, 50, 0, "", "1;0;0;-2.8;2"},
        {"四边形", "1;0;0;3;2|5;0;4;3", 5, 50, 0, "", "1;0;0;2.8;2"},
        {"圆角形", "1;0;0;4;2;0.5", 10, 100, 0, "", "1;0;0;3.8;2;0.5"},
    };
    for (const Case& c : cases) {
        CBridge::CBjmQlJgMb slopes = SectionPair(c.form, c.sizes, "", 20);
        slopes.m_dSlopeH = c.slopeH;
        slopes.m_dSlopeZ = c.slopeZ;
        CArray<CBridge::CQlJg> out;
        EXPECT_EQ(model.InterpolateVariableSection(slopes, c.h, out), c.message) << c.sizes << " " << c.h;
        if (!*c.message) {
            EXPECT_EQ(out[0].m_strSize, c.rewritten) << c.sizes << " " << c.h;
            EXPECT_EQ(out[0].m_aUnit.GetSize(), 1);
        }
    }
}

} // namespace
