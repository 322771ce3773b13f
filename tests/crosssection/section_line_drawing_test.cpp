// The section-line drawing aids: a named section line as a polyline, mirrored for the left side,
// with numbered points; and the slope-ratio label of a segment.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Checks two drawing aids against a real CDrawView that takes the place of the program's main
// view. SetUp registers m_view as g_pDrawView and starts a new drawing in it, so a drawing call
// given no view lands there, and the tests read back its texts, polylines and station marks.
// TearDown clears the global pointer before the member view is destroyed. In the drawing, x holds
// the elevation and y the distance across.
class SectionLineDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDrawView = &m_view;
        m_view.NewDrawing(1);
    }
    void TearDown() override { g_pDrawView = nullptr; }

    CString LayerOf(int layer) { return m_view.m_arrLayers[layer].m_strName; }

    CDrawView m_view;
};

TEST_F(SectionLineDrawing, SlopeRatioLabels)
{
    // The ratio is the run over the rise without sign: 0 to 3 across and 0 to 2 up gives 3 / 2,
    // hence 1:1.5. Equal elevations leave no rise to divide by.
    const struct {
        double h1, e1, h2, e2;
        const char* text;  // empty: no label
    } cases[] = {
        {0, 0, 3, 2, "1:1.5"},
        {0, 0, 3, 3, "1:1"},
        {0, 0, -1, 3, "1:0.333"},  // the run's sign does not matter
        {0, 5, 4, 5, ""},          // level
        {2, 0, 2, 3, "1:0"},       // vertical
    };
    CDrawView other;
    other.NewDrawing(1);
    for (const auto& c : cases) {
        // The count before the call is also the index of the text it adds.
        const int before = m_view.m_nTextCount;
        DrawSlopeRatioLabel(c.h1, c.e1, c.h2, c.e2, 0.5, -1.0, 0);
        if (CString(c.text).IsEmpty()) {
            EXPECT_EQ(m_view.m_nTextCount, before);
            continue;
        }
        ASSERT_EQ(m_view.m_nTextCount, before + 1) << c.text;
        const CDrawView::CText& text = m_view.m_arrTexts[before];
        EXPECT_EQ(text.m_strText, c.text);
        EXPECT_EQ(LayerOf(text.m_nLayer), "横断面坡比标注");
        // The label sits at the segment's midpoint plus the two shifts; the first case gives x = 1
        // + 0.5 and y = 1.5 - 1.
        EXPECT_DOUBLE_EQ(text.m_pt.x, (c.e1 + c.e2) / 2 + 0.5);
        EXPECT_DOUBLE_EQ(text.m_pt.y, (c.h1 + c.h2) / 2 - 1.0);
        EXPECT_EQ(text.m_nAlign, 12);
        // Along the segment, x up and y across.
        const double along = std::atan2(c.h2 - c.h1, c.e2 - c.e1);
        // atan2 goes negative when the run does, while the stored angle lies from 0 up to a full
        // turn: the third case gives -0.322, stored as 5.961.
        EXPECT_NEAR(text.m_dAngle, along < 0 ? along + 2 * M_PI : along, 1e-12);
    }
    // A view given takes the label instead of the main one.
    const int before = m_view.m_nTextCount;
    DrawSlopeRatioLabel(0, 0, 3, 3, 0, 0, 1, &other);
    EXPECT_EQ(m_view.m_nTextCount, before);
    ASSERT_EQ(other.m_nTextCount, 1);
    EXPECT_EQ(other.m_arrTexts[0].m_nAlign, 13);
}

TEST_F(SectionLineDrawing, LineIsPlacedByItsShiftsAndMirroredOnTheLeft)
{
    CHdm::CHdmx line;
    line.m_strName = "衬砌线";
    line.m_nKind = 1;
    line.m_arPts.SetSize(2);
    line.m_arPts[0] = {2.0, 10.0};
    line.m_arPts[1] = {5.0, 12.0};
    line.AddToDrawing(100.0, 50.0, FALSE);
    ASSERT_EQ(m_view.m_arrPolyLines.GetSize(), 1);
    const CDrawView::CPolyLine& left = m_view.m_arrPolyLines[0];
    EXPECT_EQ(LayerOf(left.m_nLayer), "衬砌线");
    // Elevations 10 and 12 are shifted by 50.
    EXPECT_EQ(std::vector<double>(left.m_arrX.begin(), left.m_arrX.end()), (std::vector<double>{60.0, 62.0}));
    // On the left the distances 2 and 5 are taken off 100; on the right below they are added.
    EXPECT_EQ(std::vector<double>(left.m_arrY.begin(), left.m_arrY.end()), (std::vector<double>{98.0, 95.0}));
    EXPECT_EQ(m_view.m_nStationMarkCount, 0);

    line.m_nKind = 0;
    line.AddToDrawing(100.0, 50.0, TRUE);
    const CDrawView::CPolyLine& right = m_view.m_arrPolyLines[1];
    EXPECT_EQ(std::vector<double>(right.m_arrY.begin(), right.m_arrY.end()), (std::vector<double>{102.0, 105.0}));
    ASSERT_EQ(m_view.m_nStationMarkCount, 2);
    // Point numbers start at 1, so the mark at index 1 reads 2.
    EXPECT_EQ(m_view.m_arrStationMarks[1].m_strText1, "2");
    EXPECT_EQ(m_view.m_arrStationMarks[1].m_pt.x, 62.0);
    EXPECT_EQ(m_view.m_arrStationMarks[1].m_pt.y, 105.0);
    EXPECT_EQ(LayerOf(m_view.m_arrStationMarks[1].m_nLayer), "衬砌线");

    // A line without points still adds its (empty) polyline.
    CHdm::CHdmx empty;
    empty.m_strName = "空线";
    empty.AddToDrawing(0.0, 0.0, TRUE);
    ASSERT_EQ(m_view.m_arrPolyLines.GetSize(), 3);
    EXPECT_TRUE(m_view.m_arrPolyLines[2].m_arrX.IsEmpty());
}

} // namespace
