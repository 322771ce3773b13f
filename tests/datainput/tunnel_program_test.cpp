// The tunnel's design sections, centre line, embedded parts and shield markers computed in the
// running program from rows typed into the grid.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

namespace {

using TunnelProgram = StartedProgramTest;

int EntitiesOnLayer(const CDrawView& drawing, const char* layer)
{
    auto on = [&](int index) { return drawing.m_arrLayers[index].m_strName == layer ? 1 : 0; };
    int count = 0;
    for (int i = 0; i < drawing.m_nLineCount; ++i)
        count += on(drawing.m_arrLines[i].m_nLayer);
    for (const CDrawView::CArc& arc : drawing.m_arrArcs)
        count += on(arc.m_nLayer);
    for (const CDrawView::CPolyLine& polyLine : drawing.m_arrPolyLines)
        count += on(polyLine.m_nLayer);
    for (int i = 0; i < drawing.m_nStationMarkCount; ++i)
        count += on(drawing.m_arrStationMarks[i].m_nLayer);
    return count;
}

// A straight 300 m due north from K0+000, the whole line's tables taken as checked.
void LayStraightLine(CPmZdView& line)
{
    CArray<CPmZdView::CPmElement>& chain = line.m_arrPmElement;
    chain.SetSize(2);
    chain[0].SetElement('Z', 1, line.m_dMileageOrigin, 1000.0, 2000.0, 0.0, 300.0, 1e10, 1e10);
    chain[1].SetElement(' ', 1, line.m_dMileageOrigin + 300.0, chain[0].m_dEndX, chain[0].m_dEndY, 0.0, 0.0,
                        1e10, 1e10);
    line.m_bPlanDone = line.m_bGroundLineDone = line.m_bProfileDesignDone = 1;
    line.m_bWidthsDone = line.m_bCrossfallsDone = line.m_bJunctionsDone = 1;
}

TEST_F(TunnelProgram, ComputeShowsTheDrawingTableOrTextOfEachTunnelPage)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    CDrawView& drawing = *g_pDrawView;
    const auto Compute = [&](CDataView& shown, int row) {
        shown.m_List.SetCurCell(row, 1);
        ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    };

    view.ShowDataType("SD_SHJDMK");
    Compute(view, 0);
    EXPECT_EQ(drawing.GetShownText(), "");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道设计二衬"), 8);
    Compute(view, 1);
    EXPECT_EQ(drawing.GetShownText(), "当前图形无法显示：请在设计断面库中选择需显示的设计断面。");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道设计二衬"), 0);

    LayStraightLine(*g_pPmZdView);
    view.ShowDataType("SD_SHJDMSET");
    const char* layout[] = {"K0+050", "K0+250", "示例隧道", "", "一号隧道"};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, layout[c]);
    view.ShowDataType("SD_ZHX");
    TypeCell(view.m_List, 0, 1, "K0+100");
    TypeCell(view.m_List, 0, 2, "1");
    Compute(view, 0);
    EXPECT_EQ(drawing.GetShownText(), "");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道平面中线"), 2);
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道中线桩"), 3);

    view.ShowDataType("SD_ALERT");
    const char* part[] = {"预埋钢板", "120", "0.5", "", ""};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, part[c]);
    Compute(view, 0);
    EXPECT_EQ(g_pPmZdView->m_strTitle, "隧道预埋构件表");
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 3), "K0+120.000");

    view.ShowDataType("SD_DGZT_ZERO");
    TypeCell(view.m_List, 0, 1, "A");
    TypeCell(view.m_List, 0, 2, "F;100;200;10|R;100;202;12|A;101;200;11|B;99;200;11|C;100;200.5;13");
    Compute(view, 0);
    EXPECT_EQ(EntitiesOnLayer(drawing, "盾构标志点"), 5);
    EXPECT_EQ(EntitiesOnLayer(drawing, "盾构中线"), 1);
}

} // namespace
