// The sketches beside the wall and template tables in the running program: rows typed into the
// grid of each table, its compute command run by id, and the sketch found in the drawing view;
// the wall preview also painted.

#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "drawing_picture.h"
#include "drawn_entities.h"
#include "scripted_interaction.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"

#include <algorithm>
#include <cmath>

namespace {

class ReferenceSketchesProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        g_pDrawView->resize(800, 600);
    }

    // Types the cells into a row of the table of the key (the blank last row for -1), makes it
    // the current row and runs the compute command; the row typed.
    int TypeAndCompute(const char* key, int row, const std::vector<const char*>& cells)
    {
        g_pDataView->ShowDataType(key);
        CListEx& grid = g_pDataView->m_List;
        if (row < 0)
            row = grid.GetRowCount() - 1;
        for (std::size_t c = 0; c < cells.size(); ++c)
            TypeCell(grid, row, static_cast<int>(c) + 1, cells[c]);
        grid.m_nCurRow = row;
        EXPECT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
        return row;
    }

    // The dark pixels within three of a drawing point as the view paints it.
    static int InkNear(const CDrawView& drawing, const QImage& image, double x, double y)
    {
        CPtEx point;
        point.x = x;
        point.y = y;
        const CPoint logical = drawing.WorldToScreen(point);
        const int cx = static_cast<int>(std::lround(logical.x * 96 / 254.0));
        const int cy = static_cast<int>(std::lround(-logical.y * 96 / 254.0));
        int ink = 0;
        for (int py = std::max(0, cy - 3); py < std::min(image.height(), cy + 4); ++py)
            for (int px = std::max(0, cx - 3); px < std::min(image.width(), cx + 4); ++px)
                ink += image.pixelColor(px, py).lightness() < 200;
        return ink;
    }
};

TEST_F(ReferenceSketchesProgram, WallsFaceWallsAndTemplatesAreSketchedFromTheirRows)
{
    CDrawView& drawing = *g_pDrawView;

    // A rectangular wall typed into the library.
    const int wall = TypeAndCompute("HDM_DQK", -1, {"矩形墙", "路肩墙", "", "", "1000;2|0;5|1000;-2|0;-5"});
    EXPECT_EQ(g_pHdm->m_arDqMb[wall].m_strName, "矩形墙");
    ASSERT_EQ(drawing.m_strNoDrawingText, "");
    EXPECT_EQ(drawing.m_nDrawingKind, 19);
    {
        const DrawnEntities drawn(drawing);
        ASSERT_EQ(drawn.Polylines("横断面挡墙").size(), 1u);
        ExpectVertices(drawn.Polylines("横断面挡墙")[0], {{0, 0}, {0, 2}, {5, 2}, {5, 0}, {0, 0}});
        EXPECT_EQ(drawn.Texts("挡墙点序号").size(), 4u);
        EXPECT_EQ(drawn.Dimensions("尺寸标注").size(), 4u);
        ASSERT_EQ(drawn.Texts("挡墙面积").size(), 1u);
        EXPECT_EQ(drawn.Texts("挡墙面积")[0]->m_strText, "挡墙面积：10.000㎡");
    }

    // The wall placed on the right from K0+100 to K0+140, where the line's sections stand.
    TypeAndCompute("HDM_RDQSET", 0, {"100", "140", "矩形墙", "矩形墙"});
    ASSERT_EQ(drawing.m_strNoDrawingText, "");
    EXPECT_EQ(drawing.m_nDrawingKind, 19);
    {
        const DrawnEntities drawn(drawing);
        EXPECT_TRUE(drawn.Texts("错误提示").empty());
        const auto walls = drawn.Polylines("横断面挡墙");
        ASSERT_EQ(walls.size(), 4u);
        drawing.ZoomAll();
        const QImage painted = PaintedDrawing(drawing);
        for (int end = 0; end < 2; ++end) {
            SCOPED_TRACE(end ? "end" : "start");
            const auto& placed = walls[2 * end + 1];
            // The wall stands on the right of its panel's centre line, whose level lies at -40.
            EXPECT_GT(placed[0].second, 80.0 * end);
            EXPECT_GT(placed[0].first, -45.0);
            EXPECT_LT(placed[0].first, -35.0);
            EXPECT_GT(InkNear(drawing, painted, placed[0].first, placed[0].second), 0);
            EXPECT_GT(InkNear(drawing, painted, (placed[1].first + placed[2].first) / 2,
                              (placed[1].second + placed[2].second) / 2),
                      0);
        }
    }

    // A face wall 6 m high typed into its library.
    const int face = TypeAndCompute("HDM_HMQK", -1, {"护6", "等厚", "6", "1", "4", "0.5", "0", "0", "0"});
    EXPECT_EQ(g_pHdm->m_arHmqMb[face].m_dHeight, 6.0);
    ASSERT_EQ(drawing.m_strNoDrawingText, "");
    {
        const DrawnEntities drawn(drawing);
        const auto faces = drawn.Polylines("护面墙");
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0].front(), std::make_pair(0.0, 0.0));
        EXPECT_EQ(faces[0][faces[0].size() - 2], std::make_pair(6.0, 3.0));
        EXPECT_EQ(faces[0].back(), std::make_pair(0.0, 0.0));
        ExpectVertices(drawn.Polylines("护面墙接线")[0], {{0, 0}, {0, -3}});
    }

    // The right fill slope: 1:1.5 down 8 m, then a 2 m berm.
    TypeAndCompute("HDM_RTBP", 0, {"0", "", "1.5;-8|0%;2"});
    ASSERT_EQ(drawing.m_strNoDrawingText, "");
    EXPECT_EQ(drawing.m_nDrawingKind, 19);
    const DrawnEntities drawn(drawing);
    ASSERT_EQ(drawn.Polylines("设计线").size(), 1u);
    ExpectVertices(drawn.Polylines("设计线")[0], {{0, 0}, {-8, 12}, {-8, 14}});
    ASSERT_EQ(drawn.Texts("横断面坡比标注").size(), 1u);
    EXPECT_EQ(drawn.Texts("横断面坡比标注")[0]->m_strText, "1:1.5");
}

} // namespace
