// The working profile drawings: the ground line with its frame, and the design line whose
// vertical curves are checked against parabolas worked out here, with their marks, element
// texts and find items; and a ground line the check refuses.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "platform/codepage.h"

#include <QComboBox>

#include <cmath>
#include <vector>

namespace {

class ProfileLinesTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        StraightPlan(2000.0);
    }

    // The design line's vertices between two stations (metres from K0+000), as metres.
    std::vector<double> DesignStations(double from, double to)
    {
        std::vector<double> metres;
        const CDrawView::CPolyLine& design = *PolyLines("纵断面设计线").at(0);
        for (int i = 0; i < design.m_arrY.GetSize(); ++i) {
            const double s = design.m_arrY[i] - kOrigin;
            if (s > from - 1e-9 && s < to + 1e-9)
                metres.push_back(s);
        }
        return metres;
    }

    // Every design vertex between the stations lies on the parabola of grade g from (s0, z0).
    void ExpectParabola(double s0, double z0, double g, double radius, double to)
    {
        const CDrawView::CPolyLine& design = *PolyLines("纵断面设计线").at(0);
        for (int i = 0; i < design.m_arrY.GetSize(); ++i) {
            const double x = design.m_arrY[i] - kOrigin - s0;
            if (x < -1e-9 || x > to - s0 + 1e-9)
                continue;
            SCOPED_TRACE(x);
            EXPECT_NEAR(design.m_arrX[i] / 10.0, z0 + g * x - x * x / (2.0 * radius), 1e-6);
        }
    }
};

TEST_F(ProfileLinesTest, DesignLineWithItsCrestMarksAndTexts)
{
    // +2 %, -1 %, +0.8 %; a crest of R 4000 at K0+300 (T = 60, E = 0.45).
    AddGroundRows({"0,98", "150,99", "500,103", "1000,101"});
    AddGradeRows({"0,100", "300,106,4000", "700,102", "1000,104.4"});
    Drawing().OnInitialUpdate();
    View().DrawProfileLines();
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    ASSERT_TRUE(Reported().IsEmpty()) << Reported();

    // Step min(60 / 5, 4000 / 100) = 12: three samples before the grade point (the last one
    // more than 12 m before it), four after it up to the end.
    const std::vector<double> inside = DesignStations(240.0, 360.0);
    const std::vector<double> expected = {240, 252, 264, 276, 300, 312, 324, 336, 348, 360};
    ASSERT_EQ(inside.size(), expected.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        EXPECT_NEAR(inside[i], expected[i], 1e-9) << i;
    ExpectParabola(240.0, 104.8, 0.02, 4000.0, 360.0);
    EXPECT_EQ(DesignStations(0.0, 239.0), (std::vector<double>{0.0}));
    EXPECT_EQ(DesignStations(361.0, 1000.0), (std::vector<double>{700.0, 1000.0}));
    EXPECT_EQ(PolyLines("纵断面坡度线").at(0)->m_arrX.GetSize(), 4);

    // Two marks per grade point, and the curve's ends marked on their own layer.
    const auto points = Marks("变坡点");
    ASSERT_EQ(points.size(), 4u * 2u + 2u);
    EXPECT_EQ(points[0]->m_strText2, "桩号：" + KText(0.0) + " 高程：100.0000");
    EXPECT_EQ(points[0]->m_nStyle, 0);
    EXPECT_EQ(points[1]->m_strText1, CString("100.0000"));
    EXPECT_EQ(points[1]->m_strText2, KText(0.0));
    EXPECT_EQ(points[1]->m_nStyle, 4);
    const auto curveEnds = Marks("竖曲线主点");
    ASSERT_EQ(curveEnds.size(), 2u);
    EXPECT_NEAR(curveEnds[0]->m_pt.y - kOrigin, 240.0, 1e-9);
    EXPECT_NEAR(curveEnds[0]->m_pt.x, 1048.0, 1e-9);
    EXPECT_NEAR(curveEnds[1]->m_pt.y - kOrigin, 360.0, 1e-9);

    // Only the curve has element texts, under the lower of the grade point and the curve.
    const double u = Drawing().GetScale() / 10000.0 * Drawing().GetTextHeight() * 1.2;
    const auto texts = TextsOnLayer("纵断面要素");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->m_strText, CString("R=4000  T=60  E=0.45"));
    EXPECT_NEAR(texts[0]->m_pt.x, 1055.5 - u, 1e-9);
    EXPECT_EQ(texts[1]->m_strText, CString("前坡:2% 后坡:-1%"));
    EXPECT_NEAR(texts[1]->m_pt.x, 1055.5 - 2.0 * u, 1e-9);
    EXPECT_EQ(texts[1]->m_nAlign, 12);

    // The curve's start before its grade point in the find list.
    const QComboBox& find = *Drawing().m_cbFind;
    ASSERT_EQ(find.count(), 5);
    const double found[] = {0, 240, 300, 700, 1000};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(find.itemText(i), ToQString(KText(found[i]))) << i;

    // The frame: 20 under the lowest ground point (98), 50 over the highest grade point (106).
    const auto frame = Lines("纵断面");
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_DOUBLE_EQ(frame[0]->m_ptStart.x, 960.0);
    EXPECT_DOUBLE_EQ(frame[0]->m_ptEnd.y, kOrigin + 1000.0);
    EXPECT_DOUBLE_EQ(frame[1]->m_ptEnd.x, 1060.0 + 50.0);
    EXPECT_DOUBLE_EQ(frame[1]->m_ptEnd.y, kOrigin);
}

TEST_F(ProfileLinesTest, ShortCurveIsSampledEveryFifthOfAMetre)
{
    // +8 % to -8 % under R 11: T = 0.88, so T / 5 and R / 100 both fall below 0.2.
    AddGroundRows({"0,98", "200,98"});
    AddGradeRows({"0,100", "100,108,11", "200,100"});
    View().DrawProfileLines();
    ASSERT_TRUE(Reported().IsEmpty()) << Reported();
    const std::vector<double> inside = DesignStations(99.0, 101.0);
    const std::vector<double> expected = {99.12, 99.32, 99.52, 99.72, 100.0,
                                          100.2, 100.4, 100.6, 100.8, 100.88};
    ASSERT_EQ(inside.size(), expected.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        EXPECT_NEAR(inside[i], expected[i], 1e-9) << i;
    ExpectParabola(99.12, 108.0 - 0.88 * 0.08, 0.08, 11.0, 100.88);
}

TEST_F(ProfileLinesTest, GradesWrittenWithTheDistanceDecimals)
{
    AddGroundRows({"0,98", "400,98"});
    AddGradeRows({"0,100", "200,105,5000", "400,105"});
    View().DrawProfileLines();
    const auto texts = TextsOnLayer("纵断面要素");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->m_strText, CString("前坡:2.5% 后坡:0%"));
}

TEST_F(ProfileLinesTest, FrameReachesUnderTheElementTexts)
{
    // A sag of R 5000 at the lowest grade point (T = 125): its texts stand under the line, at
    // 1000 - u and 1000 - 2u with u = 1.2 x 2.5 mm at 1:1000.
    Drawing().m_dOtherScale = 1000.0;
    Drawing().m_dOtherTextHeight = 25.0;
    AddGroundRows({"0,120", "400,120"});
    AddGradeRows({"0,105", "200,100,5000", "400,105"});
    View().DrawProfileLines();
    ASSERT_TRUE(Reported().IsEmpty()) << Reported();
    const auto frame = Lines("纵断面");
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_DOUBLE_EQ(frame[0]->m_ptStart.x, 1000.0 - 6.0 - 20.0);
    EXPECT_DOUBLE_EQ(frame[1]->m_ptEnd.x, 1200.0 + 50.0);
}

TEST_F(ProfileLinesTest, GroundProfileWithItsFrame)
{
    AddGroundRows({"0,98", "150,99", "500,103"});
    EXPECT_TRUE(View().DrawGroundProfile());
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    const auto ground = PolyLines("地面线");
    ASSERT_EQ(ground.size(), 1u);
    ASSERT_EQ(ground[0]->m_arrX.GetSize(), 3);
    EXPECT_DOUBLE_EQ(ground[0]->m_arrX[2], 1030.0);
    const auto frame = Lines("纵断面");
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_DOUBLE_EQ(frame[0]->m_ptStart.x, 960.0);
    EXPECT_DOUBLE_EQ(frame[0]->m_ptEnd.y, kOrigin + 500.0);
    EXPECT_DOUBLE_EQ(frame[1]->m_ptEnd.x, 1080.0);
}

TEST_F(ProfileLinesTest, SingleGroundRowDrawsNothing)
{
    AddGroundRows({"0,98"});
    AddGradeRows({"0,100", "1000,104"});
    EXPECT_FALSE(View().DrawGroundProfile());
    EXPECT_EQ(Reported(), CString("纵断面地面线数据应至少两个桩号！请继续输入"));
    EXPECT_EQ(EntityCount(), 0);
    View().DrawProfileLines();
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    EXPECT_EQ(EntityCount(), 0);
}

} // namespace
