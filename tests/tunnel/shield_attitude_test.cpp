// The shield's initial attitudes: the coded point text with its faults, and the lookup by name.

#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> Names(const CArray<CSuiDao::CDgZtPt>& points)
{
    std::vector<CString> names;
    for (const CSuiDao::CDgZtPt& point : points)
        names.push_back(point.m_strName);
    return names;
}

TEST(CSuiDaoParseShieldAttitude, PointsAndTheFirstFault)
{
    struct Case {
        const char* text;
        const char* fault;
        std::vector<CString> names;     // read before the fault, or all
    };
    const Case cases[] = {
        {"", "无盾构姿态数据", {}},
        {"|", "", {}},
        {"A;1;2;3| B ; 4;5;6;extra|", "", {"A", "B"}},
        {"A;1;2", "盾构姿态数据第1行数据不完整", {}},
        {"A;1;2;3||;1;2;3", "盾构姿态数据第3行点名必须输入", {"A"}},
        {"盾首尾;1;2;3", "", {"盾首尾"}},
        {"盾首尾x;1;2;3", "盾构姿态数据第1行点名长度不允许长于3个中文字符或6个字母，建议不长于两个中文字符或4个字母。", {}},
        {"A;1;2;3||A;4;5;6", "盾构姿态数据中的第3行点名不应与第1行点名相同", {"A"}},
    };
    for (const Case& c : cases) {
        CArray<CSuiDao::CDgZtPt> points;
        EXPECT_EQ(CSuiDao::ParseShieldAttitude(c.text, points), c.fault) << c.text;
        EXPECT_EQ(Names(points), c.names) << c.text;
    }
    CArray<CSuiDao::CDgZtPt> points;
    ASSERT_EQ(CSuiDao::ParseShieldAttitude("A;x;-2.5;3e1", points), "");
    EXPECT_EQ(points[0].x, 0.0) << "a letter reads as 0";
    EXPECT_EQ(points[0].y, -2.5);
    EXPECT_EQ(points[0].z, 30.0);
}

TEST(CSuiDaoFindShieldInitialAttitude, ByExactName)
{
    CSuiDao tunnel;
    CArray<CSuiDao::CDgZtPt> points;
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("", points), "初始姿态数据名称不可为空");
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("A", points), "请先输入盾构初始姿态数据");

    const char* const rows[][2] = {{"A", "F;0;0;0|R;5;0;0"}, {"B", ""}, {"C", "F;0;0"}, {"A", "X;1;1;1"}};
    for (const auto& [name, text] : rows) {
        CSuiDao::CDgZtZero row;
        row.m_strName = name;
        row.m_strCoordinateData = text;
        tunnel.m_arDgZtZero.Add(row);
    }
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("A", points), "");
    EXPECT_EQ(Names(points), (std::vector<CString>{"F", "R"})) << "the first row of the name";
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("a", points), "未输入有名称为 a 的盾构初始姿态数据");
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("B", points), "未输入有名称为 B 的盾构初始姿态数据");
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("C", points), "名称为 C 的盾构初始姿态数据有误：盾构姿态数据第1行数据不完整");
}

} // namespace
