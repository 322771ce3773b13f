// Ground lines drawn in the running program: a project opened, a ground line typed into the grid
// and its stake drawn by the compute command; then every stake from the navigation tree.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"

#include <vector>

namespace {

// The helpers read the drawing back by layer name: entities store only a layer index, so Layer
// turns the name into that index and the other two filter on it. The test draws twice into the
// same view, first by the compute command and then by the tree, and reads the result after each.
class GroundLineSectionProgram : public StartedProgramTest {
protected:
    static int Layer(const CDrawView& drawing, const char* name)
    {
        for (int k = 0; k < drawing.m_arrLayers.GetSize(); ++k)
            if (drawing.m_arrLayers[k].m_strName == name)
                return k;
        // No index of the array is negative, so an absent layer matches no entity carrying a real
        // index and the callers return an empty list.
        return -2;
    }
    // The pointers refer to elements inside the drawing's own array, so use them before the next
    // drawing command rebuilds it.
    static std::vector<const CDrawView::CPolyLine*> PolylinesOn(const CDrawView& drawing, const char* layer)
    {
        std::vector<const CDrawView::CPolyLine*> found;
        for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
            if (polyline.m_nLayer == Layer(drawing, layer))
                found.push_back(&polyline);
        return found;
    }
    static std::vector<double> CentreLines(const CDrawView& drawing)
    {
        std::vector<double> centres;
        for (int k = 0; k < drawing.m_nLineCount; ++k) {
            const CDrawView::CLine& line = drawing.m_arrLines[k];
            if (line.m_nLayer == Layer(drawing, "横断面中线"))
                centres.push_back((line.m_ptStart.x + line.m_ptEnd.x) / 2);
        }
        return centres;
    }
};

TEST_F(GroundLineSectionProgram, TypedStakeAndTheWholeRange)
{
    ASSERT_TRUE(StartAndRefresh());
    Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    g_pDataView->ShowDataType("HDM_DMX");
    CListEx& grid = g_pDataView->m_List;
    int row = 0;
    while (row < grid.GetRowCount() && grid.GetCellText(row, 1) != "K0+120")
        ++row;
    // The column is found by its title, so reordering the grid's columns does not break the test.
    int column = 1;
    while (column < grid.GetColumnCount() && grid.GetColumnTitle(column) != "右侧地面线")
        ++column;
    ASSERT_LT(column, grid.GetColumnCount());
    TypeCell(grid, row, column, "6;100.2|15;98");
    // The typed text must have reached the model before compute runs, otherwise the drawing would
    // show the old ground line.
    ASSERT_EQ(g_pHdm->m_arDmx[1].m_strGroundR, "6;100.2|15;98");
    // Compute runs with the typed row current, and the checks below expect that stake alone.
    grid.SetCurCell(row, column);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    CDrawView& drawing = *g_pDrawView;
    EXPECT_EQ(drawing.GetDrawingKind(), 18);
    ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
    // One stake at its own elevations: the centre at 101, then the typed points to the right.
    const auto right = PolylinesOn(drawing, "横断面右地面线");
    ASSERT_EQ(right.size(), 1u);
    // Elevation runs along x and offset along y, so the typed group "6;100.2" becomes the point
    // (100.2, 6.0).
    const double expected[][2] = {{101.0, 0.0}, {100.2, 6.0}, {98.0, 15.0}};
    ASSERT_EQ(right[0]->m_arrX.GetSize(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(right[0]->m_arrX[k], expected[k][0], 1e-9) << k;
        EXPECT_NEAR(right[0]->m_arrY[k], expected[k][1], 1e-9) << k;
    }
    EXPECT_EQ(PolylinesOn(drawing, "横断面左地面线").size(), 1u);
    EXPECT_EQ(CentreLines(drawing), std::vector<double>{101.0});

    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面计算成果", "地面线、清表线图表", "地面线图形"}));
    ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
    // In the whole range the centres no longer sit at their elevations: stake k is placed at -50 *
    // k, so the third lies at -100.
    EXPECT_EQ(CentreLines(drawing), (std::vector<double>{0.0, -50.0, -100.0}));
    EXPECT_EQ(PolylinesOn(drawing, "横断面右地面线").size(), 3u);
}

} // namespace
