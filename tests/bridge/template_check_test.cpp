// The structure template check: its tests in order, its messages, the completed names, the
// rebuilt units, the report on the template table and the flag.

#include "../alignment/whole_line_model_fixture.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts small template tables through CheckStructureTemplates and compares the verdict, the
// messages and the rebuilt units. SetRows turns Row values into the table of m_bridges, which
// SetUp publishes through g_pBridge. The check returns 1 or 0, repeats that in m_bJgMbChecked and
// leaves its message in the view and both drawings. The Row defaults form a passing row, so a case
// spells out just the fields it is about.
struct Row {
    const char* name;
    const char* part = "桩基";
    const char* form = "圆形";
    const char* sizes = "1;0;0;1";
    const char* angle = "";
};

class TemplateCheckTest : public WholeLineModelTest {
protected:
    void SetUp() override
    {
        WholeLineModelTest::SetUp();
        g_pBridge = &m_bridges;
    }
    void TearDown() override
    {
        // m_bridges is destroyed with the fixture after TearDown, so the global must let go of it
        // first.
        g_pBridge = nullptr;
        WholeLineModelTest::TearDown();
    }

    void SetRows(const std::vector<Row>& rows)
    {
        // A new CBridge already holds sample templates, which would shift the row numbers in the
        // messages.
        m_bridges.m_aJgMb.RemoveAll();
        for (const Row& r : rows) {
            CBridge::CQlJg row;
            row.m_strMbName = r.name;
            row.m_strPart = r.part;
            row.m_strForm = r.form;
            row.m_strSize = r.sizes;
            row.m_strZzAngle = r.angle;
            m_bridges.m_aJgMb.Add(row);
        }
    }

    CBridge m_bridges;
};

TEST_F(TemplateCheckTest, RowsAreTestedInOrderWithTheirMessages)
{
    const CString row = "桥梁结构模板数据第";
    struct Case {
        const char* what;
        std::vector<Row> rows;
        CString message;  // empty: passes
    };
    // Row numbers count from 1. For A A B A the message names the first row with that name, 1, and
    // the place right after it, 2. Angles are compared within one template only, and a blank angle
    // agrees with the one above. The bounds themselves are refused: 5 and 175 fail, 6 and 174
    // pass.
    const Case cases[] = {
        {"names carried down", {{"A"}, {""}, {""}}, ""},
        {"first name missing", {{""}},
         "桥梁结构模板数据有误：第一行的模板名称必须输入。其他行不输入则默认与上一行属于同一模板"},
        {"A B A", {{"A"}, {"B"}, {"A"}},
         row + "3行数据有误：模板名称不应与第1行相同。如确属同一墩台模板，应输入在相邻位置。比如将本行数据插入到第2行处"},
        {"A A B A", {{"A"}, {"A"}, {"B"}, {"A"}},
         row + "4行数据有误：模板名称不应与第1行相同。如确属同一墩台模板，应输入在相邻位置。比如将本行数据插入到第2行处"},
        {"dash in a name", {{"1-8墩"}},
         row + "1行数据有误：模板名称不应包含“-”、“:”等特殊字符。“-”建议使用“~”替代"},
        {"tilde in a name", {{"1~8墩"}}, ""},
        {"colon in a part", {{"A", "桩:基"}}, row + "1行数据有误：结构部位不应包含“-”、“:”等特殊字符。"},
        {"no part", {{"A", ""}}, row + "1行数据有误：结构部位必须选择或输入。"},
        {"no form", {{"A", "桩基", ""}}, row + "1行数据有误：结构形式必须选择。"},
        {"angles 80 80", {{"A", "桩基", "圆形", "1;0;0;1", "80"}, {"", "承台", "圆形", "1;0;0;1", "80"}}, ""},
        {"angles 80 90", {{"A", "桩基", "圆形", "1;0;0;1", "80"}, {"", "承台", "圆形", "1;0;0;1", "90"}},
         row + "2行数据有误：该行与上一行属于同一模板，但纵轴夹角输入不同。如确认夹角不同，请在该行输入不同的模板名称。"},
        {"angles 80 empty", {{"A", "桩基", "圆形", "1;0;0;1", "80"}, {"", "承台"}}, ""},
        {"a new template takes its own angle", {{"A", "桩基", "圆形", "1;0;0;1", "80"}, {"B", "承台", "圆形", "1;0;0;1", "90"}}, ""},
        {"angle 5", {{"A", "桩基", "圆形", "1;0;0;1", "5"}},
         row + "1行数据有误：纵轴夹角输入有误，不应太小或太大，通常为90度。"},
        {"angle 175", {{"A", "桩基", "圆形", "1;0;0;1", "175"}},
         row + "1行数据有误：纵轴夹角输入有误，不应太小或太大，通常为90度。"},
        {"angles 6 and 174", {{"A", "桩基", "圆形", "1;0;0;1", "6"}, {"B", "桩基", "圆形", "1;0;0;1", "174"}}, ""},
        {"no sizes", {{"A", "桩基", "圆形", ""}}, row + "1行数据有误：桥梁结构尺寸数据未输入"},
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        // Starts at 1 so that a failing case has to clear the flag itself.
        m_bridges.m_bJgMbChecked = 1;
        const int result = m_bridges.CheckStructureTemplates();
        EXPECT_EQ(result, c.message.IsEmpty() ? 1 : 0) << c.what;
        EXPECT_EQ(m_bridges.m_bJgMbChecked, result) << c.what;
        // The cases share one view and two drawings, so a passing case also shows that the message
        // of a failed case before it is wiped.
        EXPECT_EQ(View().m_strLastReport, c.message) << c.what;
        EXPECT_EQ(m_draw1.m_strNoDrawingText, c.message) << c.what;
        EXPECT_EQ(m_draw2.m_strNoDrawingText, c.message) << c.what;
    }
}

TEST_F(TemplateCheckTest, PassingRowsAreCompletedAndBuilt)
{
    SetRows({{"A", "桩基", "圆形", "1;0;0;1|2;0;3;1"}, {"", "承台", "四边形", "C1;0;0;5;3"}, {"B"}});
    ASSERT_EQ(m_bridges.CheckStructureTemplates(), 1);
    // Refers to the array member itself, so it still shows the current rows after SetRows refills
    // it below.
    const CArray<CBridge::CQlJg>& rows = m_bridges.m_aJgMb;
    EXPECT_EQ(rows[1].m_strMbName, "A");
    EXPECT_EQ(rows[0].m_aUnit.GetSize(), 2);
    EXPECT_EQ(rows[1].m_aUnit.GetSize(), 1);
    EXPECT_EQ(rows[2].m_aUnit.GetSize(), 1);

    // A failing row leaves the rows after it as they were; a second run rebuilds them all.
    SetRows({{"A"}, {"B", "桩基", "圆形", ""}, {"C"}});
    // The check builds units row by row and stops at B, which has no sizes: A has its unit, C has
    // none yet.
    EXPECT_EQ(m_bridges.CheckStructureTemplates(), 0);
    EXPECT_EQ(rows[0].m_aUnit.GetSize(), 1);
    EXPECT_TRUE(rows[2].m_aUnit.IsEmpty());
    m_bridges.m_aJgMb[1].m_strSize = "1;0;0;1";
    EXPECT_EQ(m_bridges.CheckStructureTemplates(), 1);
    EXPECT_EQ(rows[2].m_aUnit.GetSize(), 1);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, "");
}

TEST_F(TemplateCheckTest, AnEmptyListPassesWithoutReport)
{
    SetRows({});
    // A marker text: a pass with rows would blank it, but an empty list must leave it alone.
    m_draw1.m_strNoDrawingText = "之前的原因";
    EXPECT_EQ(m_bridges.CheckStructureTemplates(), 1);
    EXPECT_EQ(m_bridges.m_bJgMbChecked, 1);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, "之前的原因");
}

} // namespace
