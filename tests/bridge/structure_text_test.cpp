// A pier's structure text turned into components: whole templates, one part of a template, and
// one component given directly, checked against its form.

#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CBridgeParseStructureText, TemplatesPartsAndDirectData)
{
    CBridge bridges;
    const char* const rows[][4] = {
        {"公路墩", "桩基", "圆形", "*Z1;0;-3.55;1.6|*Z2;0;3.55;1.6"},
        {"公路墩", "墩柱", "四边形", "*S1;0;-3.55;1.5;1.1"},
        {"铁路墩", "承台", "四边形", "*C1;0;0;9.5;5.2"},
        {"公路墩", "盖梁", "四边形", "*G1;0;0;12;1.7"},   // a later run of the name is never used
    };
    for (const auto& [name, part, form, sizes] : rows) {
        CBridge::CQlJg row;
        row.m_strMbName = name;
        row.m_strPart = part;
        row.m_strForm = form;
        row.m_strSize = sizes;
        bridges.m_aJgMb.Add(row);
    }
    struct Case {
        const char* text;
        std::vector<CString> parts;
    };
    const Case cases[] = {
        {"", {}},
        {"公路墩", {"桩基", "墩柱"}},
        {"公路墩-墩柱", {"墩柱"}},
        {"公路墩-盖梁", {}},
        {"无此墩", {}},
        {"桩-基;圆形|1;0;0;1", {"桩基"}},
        {"桩基圆形|1;0;0;1", {}},               // '|' without ';' before it: no lookup either
        {"四;四边形|1;0;0;0;2", {}},
        {"角;圆角形|1;0;0;2;2", {}},
        {"角;圆角形|1;0;0;2;2;1.5", {}},
        {"角;圆角形|1;0;0;2;4;1", {"角"}},
        {"其;其他|1;0;0|2;1;0", {}},
        {"其;其他|1;0;0|2;1;0|3;1;1|", {"其"}},
        {"空;圆形|", {}},
    };
    for (const Case& c : cases) {
        CArray<CBridge::CQlJg> components;
        const int count = bridges.ParseStructureText(c.text, components);
        std::vector<CString> parts;
        for (const CBridge::CQlJg& component : components)
            parts.push_back(component.m_strPart);
        EXPECT_EQ(count, static_cast<int>(c.parts.size())) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    CArray<CBridge::CQlJg> direct;
    ASSERT_EQ(bridges.ParseStructureText("桩基;圆形|1;0;0;1|2;0;3;1", direct), 1);
    EXPECT_EQ(direct[0].m_strForm, "圆形");
    EXPECT_EQ(direct[0].m_strSize, "1;0;0;1|2;0;3;1");
    EXPECT_TRUE(direct[0].m_strMbName.IsEmpty());
}

} // namespace

TEST(CBridgeParseStructureText, ReferencesCarryTheUnitsOfCheckedTemplates)
{
    CBridge bridges;
    for (const char* name : {"|abc", "1-8墩", "A;红磡"})
        bridges.m_aJgMb.Add([name] {
            CBridge::CQlJg row;
            row.m_strMbName = name;
            row.m_strPart = "墩柱";
            row.m_strForm = "圆形";
            row.m_strSize = "1;0;0;1";
            return row;
        }());
    ASSERT_EQ(bridges.CheckStructureTemplates(), 0);  // "1-8墩" is refused, the rows before are built
    bridges.m_aJgMb[9].m_aUnit.SetSize(1);
    bridges.m_aJgMb[11].m_aUnit.SetSize(1);

    struct Case {
        const char* text;
        std::vector<int> units;  // per component
    };
    const Case cases[] = {
        {"示例公路桥墩", {2, 2, 1, 2, 1, 8}},
        {"示例公路桥墩-墩柱", {2}},
        {"示例公路桥墩-顶帽", {}},
        {"桩基;圆形|1;0;0;1.5", {1}},
        {"桩基;圆形|1;0;0;1.5|", {1}},
        {"桩基;圆形|1;0;0;1.5|||", {1}},
        {"桩基;圆角形|1;0;0;2;2", {}},   // the unit builder refuses it
        {"|abc", {1}},                   // '|' first: a template's name
        {"1-8墩", {}},                   // split at its '-': template "1", part "8墩"
        {"A;红磡", {1}},                 // the trail byte of 磡 is '|': no direct data
    };
    for (const Case& c : cases) {
        CArray<CBridge::CQlJg> components;
        EXPECT_EQ(bridges.ParseStructureText(c.text, components), static_cast<int>(c.units.size())) << c.text;
        std::vector<int> units;
        for (const CBridge::CQlJg& component : components) {
            units.push_back(component.m_aUnit.GetSize());
            for (const CBridge::CQlJgUnit& unit : component.m_aUnit)
                EXPECT_TRUE(unit.m_strName.IsEmpty()) << c.text;  // copies keep no label
        }
        EXPECT_EQ(units, c.units) << c.text;
    }
}
