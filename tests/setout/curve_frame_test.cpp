// The stake-out frame every curve kind runs through: the refusals of an interval and of a table no
// one could walk, a spiral that fails half-way, and the decimals of the parameter lines.

#include "app/process_objects.h"
#include "geometry/clothoid.h"
#include "graphics/draw_view.h"
#include "setout/curve_frame.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

namespace {

class CurveFrame : public ::testing::Test {
protected:
    void SetUp() override { g_pDrawView = &m_drawing; }
    void TearDown() override { g_pDrawView = nullptr; }

    // A circular curve of that radius turning through 90 degrees.
    CString ComputeCircle(const char* radius, const char* rightOffsets = "")
    {
        m_view.m_arYqx.SetSize(1);
        CDlFyView::CYqx& row = m_view.m_arYqx[0];
        row = CDlFyView::CYqx();
        row.m_str[2] = "90";
        row.m_str[3] = radius;
        row.m_str[8] = row.m_str[9] = row.m_str[10] = "0";
        row.m_str[13] = rightOffsets;
        m_view.Calculate("YQX", 0);
        return m_view.m_strErrorText;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(CurveFrame, TheIntervalMustLieBetweenADecimetreAndAKilometre)
{
    const struct {
        double interval;
        const char* text;
    } cases[] = {
        {0.0, "桩号间隔（0米）应在0.1米至1000米之间，请在方案设置中重新输入。"},
        {-5.0, "桩号间隔（-5米）应在0.1米至1000米之间，请在方案设置中重新输入。"},
        {0.05, "桩号间隔（0.05米）应在0.1米至1000米之间，请在方案设置中重新输入。"},
        {1000.5, "桩号间隔（1000.5米）应在0.1米至1000米之间，请在方案设置中重新输入。"},
        {0.1, ""},
        {1000.0, ""},
    };
    for (const auto& c : cases) {
        // Before, an interval of 0 or below never stepped past the first stake.
        m_view.m_dStakeInterval = c.interval;
        EXPECT_EQ(ComputeCircle("100"), c.text) << c.interval;
        EXPECT_EQ(m_view.GetRowCount() > 0, *c.text == '\0') << c.interval;
    }
}

TEST_F(CurveFrame, ATableOfMoreThanAMillionRowsIsRefused)
{
    m_view.m_dStakeInterval = 0.1;
    // 785,398 interval stakes and five main points would fit; a side stake doubles the rows.
    EXPECT_EQ(ComputeCircle("50000", "5"), "放样表行数过多（1570806行），请加大桩号间隔。");
    EXPECT_EQ(m_view.GetRowCount(), 0);
    // Beyond what an int holds.
    EXPECT_EQ(ComputeCircle("1000000000"), "放样表行数过多（15707963272行），请加大桩号间隔。");
}

TEST_F(CurveFrame, ASpiralThatCannotBeEvaluatedEndsTheComputation)
{
    // A chain whose spiral has equal radii at both ends, with an extra stake on it.
    m_view.m_computations[3].compute = [this](int) {
        CArray<CDlFyView::CElement>& chain = m_view.m_arElements;
        chain.Add(CDlFyView::CElement{"", 0.0, 0.0, 0.0, 30.0, 100.0, 100.0, 0.0, 'H', 1});
        chain.Add(CDlFyView::CElement{"", 30.0, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 'Z', 1});
        const CString empty;
        const CString extra = "10";
        const CString polar = "极坐标法";
        const CCurveStakeout curve{"圆曲线", 5, 30.0, {{"极坐标法", "极坐标法", "极坐标法", {}}},
                                   {{"ZY", 0.0, 0.0}, {"JD", 15.0, 0.0}}, {"ZY", "JD"}, {"JD"}};
        return StakeOutCurve(m_view, curve, {polar, empty, empty, empty, empty, empty, empty, extra});
    };
    m_view.m_arYqx.SetSize(1);
    int result = -1;
    const auto compute = m_view.m_computations[3].compute;
    m_view.m_computations[3].compute = [&](int row) { return result = compute(row); };
    m_view.Calculate("YQX", 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_view.m_strErrorText, "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标");
    // The extra stake's row is no result to list as not found.
    EXPECT_EQ(m_view.GetCellText(1, 1), "");
    EXPECT_EQ(m_view.GetCellText(1, 3), "");
}

TEST_F(CurveFrame, ParameterLinesShowAtLeastFourDecimals)
{
    const double spiralLimit = g_dSpiralLimit;
    const struct {
        int coordinates;
        double spiralLimit;
        int decimals;
    } cases[] = {
        {3, 0.0001, 4},
        {6, 0.0001, 6},
        {6, 0.001, 3},
        {2, 0.00010001, 4},
    };
    for (const auto& c : cases) {
        m_view.m_nCoordDecimals = c.coordinates;
        g_dSpiralLimit = c.spiralLimit;
        EXPECT_EQ(ParameterLineDecimals(m_view), c.decimals) << c.coordinates << " " << c.spiralLimit;
    }
    g_dSpiralLimit = spiralLimit;
}

} // namespace
