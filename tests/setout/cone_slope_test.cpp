// The cone slope: its first-fault checks, the toe points a spacing apart on the ellipse of its two
// axes against a circle's chords and the conjugate-diameter form, the base area against a sum of
// triangles, and the stake-out columns by what station and backsight were typed.

#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

class ConeSlope : public ::testing::Test {
protected:
    enum Field { X0, Y0, AzimuthA, LengthA, AngleB, LengthB, Spacing, Station, Backsight, Remark };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        m_view.m_nCoordDecimals = 6;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // A quarter circle of radius 10 about the origin, changed by fields.
    CString Compute(Fields fields)
    {
        CDlFyView::CZhpFy row;
        const Fields quarter = {{X0, "0"},       {Y0, "0"},       {AzimuthA, "0"}, {LengthA, "10"},
                                {AngleB, "90"}, {LengthB, "10"}, {Spacing, "5"}};
        for (const Fields& given : {quarter, fields})
            for (const auto& [field, text] : given)
                row.m_str[field] = text;
        m_view.m_arZhpFy.RemoveAll();
        m_view.m_arZhpFy.Add(row);
        m_view.Calculate("ZHPFY", 0);
        return m_view.m_strErrorText;
    }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (int r = 1; r <= m_view.GetRowCount(); ++r)
            names.push_back(m_view.GetCellText(r, 1));
        return names;
    }

    // The outline as drawn: O, A, the toe points, B, O.
    const CDrawView::CPolyLine& Outline() const { return m_drawing.m_arrPolyLines[0]; }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(ConeSlope, TheFirstFaultIsShownAlone)
{
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{AngleB, "170"}}, "锥坡两轴线夹角太大"},
        {{{AngleB, "-170"}, {LengthA, "0"}}, "锥坡两轴线夹角太大"},
        {{{AngleB, "169.59"}}, ""},
        {{{AngleB, "9.59"}}, "锥坡两轴线夹角太小"},
        {{{AngleB, "10"}}, ""},
        {{{LengthA, "0.09"}, {LengthB, "0"}}, "A轴长度太小"},
        {{{LengthB, "x"}}, "锥坡放样第1行(中心点X:0)处发现错误：\n  “x”不是有效的数值；\n"},
        {{{Spacing, "0.09"}}, "弦长必须输入且大于0.1米"},
        {{{Spacing, ""}}, "弦长必须输入且大于0.1米"},
        {{{Spacing, "0.1"}}, ""},
        // The digit is no point name, and one number is no point.
        {{{Station, "0"}},
         "测站点坐标输入不正确。如果测站点特征主点，可以进行选择，否则请直接输入测站点坐标，X、Y中间以半角分号分隔。"},
        {{{Station, "O"}, {Backsight, "C"}},
         "后视点坐标输入不正确。如果后视点是交点或曲线主点，可以进行选择，否则请直接输入后视点坐标，X、Y中间以半角分号分隔。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compute(c.fields), CString(c.text));
        // Faults of the axes and spacing stop before anything is drawn; a refused station or
        // backsight leaves the outline begun and the empty table made.
        const bool pointFault = CString(c.text).Find("点坐标输入不正确") >= 0;
        if (!*c.text)
            EXPECT_GT(m_view.GetRowCount(), 2);
        else
            EXPECT_EQ(m_drawing.m_arrPolyLines.GetSize(), pointFault ? 1 : 0) << c.text;
        if (pointFault) {
            EXPECT_EQ(Outline().m_arrX.GetSize(), 2);
            EXPECT_EQ(m_view.GetCellText(1, 1), "");
        }
    }
}

TEST_F(ConeSlope, AQuarterCircleIsStakedAtItsSpacing)
{
    ASSERT_EQ(Compute({}), "");
    EXPECT_EQ(m_view.m_strTitle, "锥坡放样计算表");
    EXPECT_EQ(Names(), (std::vector<CString>{"O", "A", "1", "2", "3", "B"}));
    EXPECT_EQ(m_view.GetCellText(1, 2), "0");
    EXPECT_NEAR(Number(m_view.GetCellText(6, 2)), 0.0, 1e-6);
    EXPECT_EQ(m_view.GetCellText(6, 3), "10.000000");
    for (int r = 2; r <= 5; ++r) {
        const double chord = PointDistance(Number(m_view.GetCellText(r, 2)), Number(m_view.GetCellText(r, 3)),
                                           Number(m_view.GetCellText(r + 1, 2)), Number(m_view.GetCellText(r + 1, 3)));
        if (r < 5)
            EXPECT_NEAR(chord, 5.0, 0.0005) << r;
        else
            EXPECT_LT(chord, 5.0);
    }
    // Three triangles of chord 5 and the rest of the quarter.
    const double half = std::asin(0.25);
    const double area = 3.0 * 50.0 * std::sin(2.0 * half) + 50.0 * std::sin(kHalfPi - 6.0 * half);
    const CString note = m_view.m_strNotes[1];
    ASSERT_EQ(note.Left(CString("锥坡底面积=").GetLength()), "锥坡底面积=");
    ASSERT_EQ(note.Right(CString("平方米").GetLength()), "平方米");
    EXPECT_NEAR(Number(note.Mid(CString("锥坡底面积=").GetLength())), area, 0.002);
    EXPECT_EQ(m_view.m_strNotes[0], "备注");

    // The outline closes at O, and every point is named on its own layer.
    const CDrawView::CPolyLine& outline = Outline();
    EXPECT_EQ(m_drawing.m_arrLayers[outline.m_nLayer].m_strName, "锥坡");
    ASSERT_EQ(outline.m_arrX.GetSize(), 7);
    EXPECT_EQ(outline.m_arrX[6], 0.0);
    std::vector<CString> marks;
    for (int i = 0; i < m_drawing.m_nStationMarkCount; ++i) {
        const CDrawView::CDlZh& mark = m_drawing.m_arrStationMarks[i];
        EXPECT_EQ(m_drawing.m_arrLayers[mark.m_nLayer].m_strName, "锥坡点名");
        marks.push_back(mark.m_strText1);
    }
    EXPECT_EQ(marks, (std::vector<CString>{"O", "A", "1", "2", "3", "B"}));

    // A longer first axis makes a quarter ellipse.
    ASSERT_EQ(Compute({{LengthA, "20"}}), "");
    EXPECT_EQ(Names(), (std::vector<CString>{"O", "A", "1", "2", "3", "4", "B"}));
}

TEST_F(ConeSlope, EveryToePointLiesOnTheEllipseOfTheTwoAxes)
{
    for (const char* angle : {"60", "-60", "150"}) {
        ASSERT_EQ(Compute({{X0, "300"}, {Y0, "-200"}, {AzimuthA, "35"}, {LengthA, "12"}, {AngleB, angle},
                           {LengthB, "7"}, {Spacing, "0.5"}}),
                  "");
        const CDrawView::CPolyLine& outline = Outline();
        const int n = outline.m_arrX.GetSize();
        ASSERT_GT(n, 10) << angle;
        const double ux = outline.m_arrX[1] - 300.0;
        const double uy = outline.m_arrY[1] + 200.0;
        const double vx = outline.m_arrX[n - 2] - 300.0;
        const double vy = outline.m_arrY[n - 2] + 200.0;
        EXPECT_NEAR(std::hypot(vx, vy), 7.0, 1e-9);
        // P - O = c OA + s OB.
        const double det = ux * vy - uy * vx;
        for (int i = 2; i < n - 2; ++i) {
            const double px = outline.m_arrX[i] - 300.0;
            const double py = outline.m_arrY[i] + 200.0;
            const double c = (px * vy - py * vx) / det;
            const double s = (ux * py - uy * px) / det;
            EXPECT_NEAR(c * c + s * s, 1.0, 1e-9) << angle << " " << i;
            EXPECT_NEAR(PointDistance(outline.m_arrX[i - 1], outline.m_arrY[i - 1], outline.m_arrX[i],
                                      outline.m_arrY[i]),
                        0.5, 0.0005)
                << angle << " " << i;
        }
        // Shown as a positive area whichever way B turns from A.
        EXPECT_GT(Number(m_view.m_strNotes[1].Mid(CString("锥坡底面积=").GetLength())), 0.0) << angle;
    }
}

TEST_F(ConeSlope, StakeOutColumnsFollowTheStationAndBacksight)
{
    const auto filled = [&](int row) {
        std::vector<bool> columns;
        for (int c = 4; c <= 6; ++c)
            columns.push_back(!m_view.GetCellText(row, c).IsEmpty());
        return columns;
    };
    ASSERT_EQ(Compute({}), "");
    EXPECT_EQ(filled(3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(m_view.m_dRefAzimuth, -1000.0);

    ASSERT_EQ(Compute({{Station, "5;5"}}), "");
    EXPECT_EQ(filled(3), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_view.m_dRefAzimuth, -100.0);

    // From O toward A: B is a right angle round, 10 m away.
    m_view.m_nAngleUnit = 4;
    m_view.m_nAngleDecimals = 4;
    ASSERT_EQ(Compute({{Station, "O"}, {Backsight, "A"}, {Remark, "1号"}}), "");
    EXPECT_EQ(m_view.m_strTitle, "1号计算表");
    const int b = m_view.GetRowCount();
    EXPECT_EQ(filled(b), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m_view.GetCellText(b, 4), "90.00000000");
    EXPECT_EQ(m_view.GetCellText(b, 5), "90.00000000");
    EXPECT_EQ(m_view.GetCellText(b, 6), "10.000");
    EXPECT_EQ(m_view.GetCellText(1, 6), "0.000");
}

TEST_F(ConeSlope, AToeNoChordReachesEndsAtB)
{
    // Before, a spacing longer than every chord to the toe was searched for ever.
    ASSERT_EQ(Compute({{LengthA, "1"}, {LengthB, "1"}, {Spacing, "10"}}), "");
    EXPECT_EQ(Names(), (std::vector<CString>{"O", "A", "B"}));

    // Axes no table could list are refused before anything is drawn.
    EXPECT_EQ(Compute({{LengthA, "1000000"}, {LengthB, "1000000"}, {Spacing, "0.1"}}),
              "放样表行数过多（20100506行），请加大点间距。");
    EXPECT_EQ(m_drawing.m_arrPolyLines.GetSize(), 0);
}

} // namespace
