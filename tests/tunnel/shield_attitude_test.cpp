// The shield's initial attitudes: the coded point text with its faults, the check of every row
// with the current row's drawing, and the lookup by name.

#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the names in array order, so that a whole parse result can be compared in one EXPECT_EQ.
// An empty array gives an empty vector, which equals a case's {}.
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
    // Rows are parted by | and fields by ;. Empty rows are skipped but still counted: in
    // "A;1;2;3||;1;2;3" the nameless point is reported as row 3. Blanks around a name are dropped
    // and a fifth field is ignored, so " B ; 4;5;6;extra" yields B. A name of three Chinese
    // characters passes, and one letter more is refused. A number written with an exponent, 3e1,
    // is a fault.
    const Case cases[] = {
        {"", "无盾构姿态数据", {}},
        {"|", "", {}},
        {"A;1;2;3| B ; 4;5;6;extra|", "", {"A", "B"}},
        {"A;1;2", "盾构姿态数据第1行数据不完整", {}},
        {"A;1;2;3||;1;2;3", "盾构姿态数据第3行点名必须输入", {"A"}},
        {"盾首尾;1;2;3", "", {"盾首尾"}},
        {"盾首尾x;1;2;3", "盾构姿态数据第1行点名长度不允许长于3个中文字符或6个字母，建议不长于两个中文字符或4个字母。", {}},
        {"A;1;2;3||A;4;5;6", "盾构姿态数据中的第3行点名不应与第1行点名相同", {"A"}},
        {"A;1;2;3|B;x;5;6", "盾构姿态数据第2行“x”不是有效的数值", {"A"}},
        {"A;1;2;3e1", "盾构姿态数据第1行“3e1”不是有效的数值", {}},
    };
    for (const Case& c : cases) {
        // A new array per case, so that names left by an earlier text can't be taken for this
        // one's.
        CArray<CSuiDao::CDgZtPt> points;
        EXPECT_EQ(CSuiDao::ParseShieldAttitude(c.text, points), c.fault) << c.text;
        // Compared for faulty texts too: points read ahead of the fault stay in the array, so a
        // caller must go by the returned text and not by whether the array was filled.
        EXPECT_EQ(Names(points), c.names) << c.text;
    }
    CArray<CSuiDao::CDgZtPt> points;
    // ASSERT stops the test before points[0] is read from an empty array. The three numbers have
    // exact binary forms, hence the comparisons without a tolerance.
    ASSERT_EQ(CSuiDao::ParseShieldAttitude("A;-0.25;-2.5;30", points), "");
    EXPECT_EQ(points[0].x, -0.25);
    EXPECT_EQ(points[0].y, -2.5);
    EXPECT_EQ(points[0].z, 30.0);
}

TEST(CSuiDaoFindShieldInitialAttitude, ByExactName)
{
    CSuiDao tunnel;
    CArray<CSuiDao::CDgZtPt> points;
    // An empty name is refused before the table is looked at: the tunnel has no rows here, yet the
    // fault is about the name.
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("", points), "初始姿态数据名称不可为空");
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("A", points), "请先输入盾构初始姿态数据");

    // The rows prepare the lookups below: a name entered twice, a name without text, and a text
    // that is one field short.
    const char* const rows[][2] = {{"A", "F;0;0;0|R;5;0;0"}, {"B", ""}, {"C", "F;0;0"}, {"A", "X;1;1;1"}};
    for (const auto& [name, text] : rows) {
        CSuiDao::CDgZtZero row;
        row.m_strName = name;
        row.m_strCoordinateData = text;
        tunnel.m_arDgZtZero.Add(row);
    }
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("A", points), "");
    EXPECT_EQ(Names(points), (std::vector<CString>{"F", "R"})) << "the first row of the name";
    // Upper and lower case are told apart. The array still holds F and R from the lookup before,
    // so the emptiness checked next shows that a failed lookup clears it.
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("a", points), "未输入有名称为 a 的盾构初始姿态数据");
    EXPECT_TRUE(points.IsEmpty());
    // A row whose text is empty gets the same message as an unknown name, not a parse fault.
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("B", points), "未输入有名称为 B 的盾构初始姿态数据");
    EXPECT_EQ(tunnel.FindShieldInitialAttitude("C", points), "名称为 C 的盾构初始姿态数据有误：盾构姿态数据第1行数据不完整");
}

// The check of every initial attitude, with the drawing view it draws in and reports to.
class ShieldMarkerCheck : public ::testing::Test {
protected:
    void SetUp() override { g_pDrawView = &m_drawing; }
    // Runs before the fixture's members are destroyed, so the global doesn't outlive the view it
    // points to.
    void TearDown() override { g_pDrawView = nullptr; }

    // Replaces the table and checks it with the draw flag on. currentRow counts from 0, whereas
    // the fault texts count rows from 1.
    int Check(std::initializer_list<std::pair<const char*, const char*>> rows, int currentRow)
    {
        m_tunnel.m_arDgZtZero.RemoveAll();
        for (const auto& [name, text] : rows) {
            CSuiDao::CDgZtZero row;
            row.m_strName = name;
            row.m_strCoordinateData = text;
            m_tunnel.m_arDgZtZero.Add(row);
        }
        return m_tunnel.CheckShieldMarkers(currentRow, 1);
    }

    CDrawView m_drawing;
    CSuiDao m_tunnel;
};

// Front and rear centres 1 m apart in plan at different heights, and three markers.
constexpr const char* kShield = "F;100;200;10|R;100;201;12|A;101;200;11|B;99;200;11|C;100;200.5;13";

TEST_F(ShieldMarkerCheck, TheFirstFaultyRowIsShownInPlaceOfTheDrawing)
{
    const char* const fivePoints = "行盾构姿态数据不足。盾构标志点第1行必须输入盾前中心 ，第2行输入盾后中心，"
                                   "其他观测标志点不少于3个，相互间距离要尽量长，且不可接近直线。";
    // A CString, because first + fivePoints needs a class operand: two character pointers can't be
    // added.
    const CString first = "第1";
    // kShield just meets the limits, with two centres, three markers and 1 m between the centres.
    // Four points, or centres 0.999 m apart (200 to 200.999), are refused. A text of separators
    // alone isn't empty, so it fails on the point count and not as missing text.
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> rows;
        CString fault;
    } cases[] = {
        {"no rows", {}, ""},
        {"sound", {{"A", kShield}, {"B", kShield}}, ""},
        {"no name", {{"", kShield}}, "第1行名称必须输入"},
        {"same name", {{"A", kShield}, {"A", kShield}}, "第2行名称不应与第1行名称相同"},
        {"no points", {{"A", ""}}, "第1行盾构姿态数据必须输入"},
        {"parse fault", {{"A", "F;1;2"}}, "第1行盾构姿态数据有误：盾构姿态数据第1行数据不完整"},
        {"separators only", {{"A", "|"}}, first + fivePoints},
        {"two separators", {{"A", "||"}}, first + fivePoints},
        {"four points", {{"A", "F;100;200;10|R;100;201;12|A;101;200;11|B;99;200;11"}}, first + fivePoints},
        {"axis too short", {{"A", "F;100;200;10|R;100;200.999;10|A;101;200;11|B;99;200;11|C;100;200.5;13"}},
         "第1行盾构姿态数据不足。盾构标志点第1行必须输入盾前中心 ，第2行输入盾后中心，两点坐标不可重复或太短。"},
        {"fault after the current row", {{"A", kShield}, {"B", ""}}, "第2行盾构姿态数据必须输入"},
    };
    for (const auto& c : cases) {
        // Row 0 is the current one in every case, so the last case shows that a fault in a row
        // that isn't being drawn still fails the check.
        EXPECT_EQ(Check(c.rows, 0), c.fault.IsEmpty() ? 1 : 0) << c.what;
        EXPECT_EQ(m_drawing.m_nDrawingKind, 12) << c.what;
        EXPECT_EQ(m_drawing.GetShownText(), c.fault.IsEmpty() ? CString() : "当前图形无法显示：" + c.fault) << c.what;
    }
}

TEST_F(ShieldMarkerCheck, TheCurrentRowDrawsItsMarkersAndAxis)
{
    // The first row has as many points as the second but other names, so drawing the wrong row
    // would pass the count and fail on the names.
    ASSERT_EQ(Check({{"A", "F;0;0;0|R;0;5;0|X;1;1;1|Y;2;2;2|Z;3;3;3"}, {"B", kShield}}, 1), 1);
    ASSERT_EQ(m_drawing.m_nStationMarkCount, 5);
    const char* const names[] = {"F", "R", "A", "B", "C"};
    for (int i = 0; i < 5; ++i) {
        const CDrawView::CDlZh& mark = m_drawing.m_arrStationMarks[i];
        EXPECT_EQ(mark.m_strText1, names[i]);
        EXPECT_EQ(m_drawing.m_arrLayers[mark.m_nLayer].m_strName, "盾构标志点");
    }
    EXPECT_EQ(m_drawing.m_arrStationMarks[1].m_pt.x, 100.0);
    EXPECT_EQ(m_drawing.m_arrStationMarks[1].m_pt.y, 201.0);
    // The axis joins the first two points, F to R, so its y runs from 200 to 201.
    ASSERT_EQ(m_drawing.m_nLineCount, 1);
    const CDrawView::CLine& axis = m_drawing.m_arrLines[0];
    EXPECT_EQ(m_drawing.m_arrLayers[axis.m_nLayer].m_strName, "盾构中线");
    EXPECT_EQ(axis.m_ptStart.y, 200.0);
    EXPECT_EQ(axis.m_ptEnd.y, 201.0);

    // Without the draw flag the rows are only checked.
    ASSERT_EQ(m_tunnel.CheckShieldMarkers(1, 0), 1);
    // The five marks and the line drawn above must be gone, so a check without drawing also clears
    // the earlier drawing.
    EXPECT_EQ(m_drawing.m_nStationMarkCount + m_drawing.m_nLineCount, 0);
}

} // namespace
