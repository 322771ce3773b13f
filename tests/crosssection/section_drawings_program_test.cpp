// Capped sections from the navigation tree in the running program: a project opened and a ground
// line typed into the grid, its sections prepared and capped by hand (the capping driver is not
// part of the program yet), then the run and the sheets drawn, painted and printed.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "drawing_picture.h"
#include "pdf_pages.h"
#include "pdf_words.h"
#include "prepared_line_capped.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "platform/print_command.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

class SectionDrawingsProgram : public StartedProgramTest {
protected:
    // Red pixels within a few of a drawing point.
    static int RedNear(const QImage& image, const CPoint& logical)
    {
        const int cx = static_cast<int>(std::lround(logical.x * 96 / 254.0));
        const int cy = static_cast<int>(std::lround(-logical.y * 96 / 254.0));
        int red = 0;
        for (int y = std::max(0, cy - 3); y < std::min(image.height(), cy + 4); ++y)
            for (int x = std::max(0, cx - 3); x < std::min(image.width(), cx + 4); ++x) {
                const QColor colour = image.pixelColor(x, y);
                red += colour.red() > 200 && colour.green() < 100 && colour.blue() < 100;
            }
        return red;
    }
};

TEST_F(SectionDrawingsProgram, RunAndSheetsFromTheTree)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineCapped(*Frame());
    if (HasFatalFailure())
        return;
    CHdm& model = *g_pHdm;

    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    CDrawView& drawing = *g_pDrawView;
    drawing.resize(800, 600);
    g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面计算成果", "横断面图"}));
    ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
    int design = -1;
    for (int k = 0; k < drawing.m_arrLayers.GetSize(); ++k)
        if (drawing.m_arrLayers[k].m_strName == "横断面设计线")
            design = k;
    ASSERT_GE(design, 0);
    std::vector<const CDrawView::CPolyLine*> lines;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        if (polyline.m_nLayer == design)
            lines.push_back(&polyline);
    ASSERT_EQ(lines.size(), 6u);

    // The first section's left slope, from the riro edge to the toe, is painted in its layer's red.
    const CDrawView::CPolyLine& left = *lines[0];
    const int last = left.m_arrX.GetSize() - 1;
    ASSERT_GE(last, 1);
    CPtEx middle;
    middle.x = (left.m_arrX[last] + left.m_arrX[last - 1]) / 2;
    middle.y = (left.m_arrY[last] + left.m_arrY[last - 1]) / 2;
    const QImage painted = PaintedDrawing(drawing);
    EXPECT_GT(RedNear(painted, drawing.WorldToScreen(middle)), 0);

    // Sheets on a small paper, one section a column and a column a sheet.
    g_pPmZdView->m_nPaperType = 6;
    g_pPmZdView->m_dPaperWidth = 150.0;
    g_pPmZdView->m_dPaperHeight = 120.0;
    g_pPmZdView->m_dPageMargin = 10.0;
    model.m_bPageColumnsSet = 1;
    model.m_nPageColumns = 1;
    g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面计算成果", "横断面分页"}));
    ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
    EXPECT_EQ(drawing.m_nSheetCount, 3);
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("sheets.pdf"));
    Responder().AnswerPrinter(FromQtPath(printed));
    ASSERT_TRUE(drawing.RunCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_EQ(PdfPageCount(printed), 3);
    // On paper of the sheet, on its side.
    for (const PdfPage& page : ReadPdfWords(printed).pages) {
        EXPECT_NEAR(page.width, 150 / 25.4 * 72, 1);
        EXPECT_NEAR(page.height, 120 / 25.4 * 72, 1);
    }
}

} // namespace
