// Hover tips of the bridge tables' coded cells: one table of cell texts and their tips, and the
// tips a pointer brings up over a pier row typed into the running program.

#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "datainput/data_view.h"
#include "model/model_host.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using TipFormatter = CString (*)(CListEx*, int, int);

// The formatter's tip for a cell (0, 2) holding text, beside a cell (0, 1) holding left.
CString TipOf(TipFormatter formatter, const char* left, const char* text)
{
    // Three columns give the tested cell (0, 2) a left neighbour in column 1. The formatter gets
    // the grid directly, so no view, pointer or tip window takes part.
    CListEx grid;
    for (int col = 0; col < 3; ++col)
        grid.InsertColumn(col, "列", LVCFMT_LEFT, 40, col);
    grid.SetRowCount(1);
    grid.SetCellText(0, 1, left);
    grid.SetCellText(0, 2, text);
    return formatter(&grid, 0, 2);
}

TEST(BridgeCellTips, CodedTextsAsLinesAndColumns)
{
    // The formatters take no model argument, so template names are looked up through g_pBridge,
    // which has to be set before the first call.
    CBridge model;
    g_pBridge = &model;
    CBridge::CQlJg repeated;
    repeated.m_strMbName = "双柱墩";
    repeated.m_strPart = "墩柱";
    repeated.m_strForm = "圆形";
    // Bars separate units and semicolons their fields: number, longitudinal distance, transverse
    // distance, diameter. Unit 1 stands at transverse -2 and unit 2 at 2, so of the three
    // elevations given for this template below, two are shown and the third is dropped.
    repeated.m_strSize = "1;0;-2;1|2;0;2;1";
    model.m_aJgMb.Add(repeated);

    const TipFormatter centre = &CBridge::FormatPierCenterTip;
    const TipFormatter sizes = &CBridge::FormatTemplateStructureTip;
    const TipFormatter structure = &CBridge::FormatStructureTip;
    const TipFormatter elevation = &CBridge::FormatStructureElevationTip;
    // Each part gives a heading, a column line, one line per unit and an empty line, so the whole
    // tip ends in two line feeds. The asterisk before a unit number is kept.
    const CString railway = "桩基\t圆形\n编号\t纵距\t横距\t直径\n*Z1\t-1.6\t-3.75\t1\n2\t-1.6\t-1.25\t1\n3\t-1.6\t1.25\t1\n"
                            "4\t-1.6\t3.75\t1\n5\t1.6\t-3.75\t1\n6\t1.6\t-1.25\t1\n7\t1.6\t1.25\t1\n8\t1.6\t3.75\t1\n\n"
                            "承台\t四边形\n编号\t纵距\t横距\t横长\t纵长\n*C1\t0\t0\t9.5\t5.2\n\n"
                            "墩身\t圆端形\n编号\t纵距\t横距\t横长\t纵长\n*S1\t0\t0\t4\t2.2\n\n";
    // left matters to two formatters: sizes reads the form from it and elevation the structure.
    // The centre and structure cases leave it empty.
    struct Case {
        TipFormatter formatter;
        const char* left;
        const char* text;
        CString tip;
    };
    // A centre text has six fields: offset mode, offset, then mode and angle for each axis. An
    // empty or missing axis mode reads as 夹角, a parallel axis has no angle line, and fields after
    // the sixth are ignored. For sizes, the form picks the column titles, while values without a
    // title are still printed. For elevations, bars separate parts and semicolons units. One value
    // serves every part of a structure with several, but gives no tip for a single part.
    const Case cases[] = {
        {centre, "", "斜向偏移",
         "墩中心偏移方式:\t斜向偏移\n墩中心偏距:\t\n横轴定向方式:\t夹角\n横轴夹角:\t\n纵轴定向方式:\t夹角\n纵轴夹角:\t"},
        {centre, "", "垂直偏移;1.5;;90;平行中线",
         "墩中心偏移方式:\t垂直偏移\n墩中心偏距:\t1.5\n横轴定向方式:\t夹角\n横轴夹角:\t90\n纵轴定向方式:\t平行中线"},
        {centre, "", "斜向偏移;0;方位角;45;方位角;135;多余;再多",
         "墩中心偏移方式:\t斜向偏移\n墩中心偏距:\t0\n横轴定向方式:\t方位角\n横轴方位角:\t45\n纵轴定向方式:\t方位角\n"
         "纵轴方位角:\t135"},
        {centre, "", "", ""},
        {sizes, "", "1;0;0;2;2", ""},
        {sizes, "圆形", "", ""},
        {sizes, "圆形", "1;0;0;1|2;0;3;1", "编号\t纵距\t横距\t直径\n1\t0\t0\t1\n2\t0\t3\t1\n\n"},
        {sizes, "其他", "P1;0;0;5|P2;3;0", "编号\t纵距\t横距\t半径\nP1\t0\t0\t5\nP2\t3\t0\n\n"},
        {sizes, "圆角形x", "1;0;0;4;2;1", "编号\t纵距\t横距\t横长\t纵长\t半径\n1\t0\t0\t4\t2\t1\n\n"},
        {sizes, "x圆角", "1;0;0;4;2;1", "编号\t纵距\t横距\t横长\t纵长\n1\t0\t0\t4\t2\t1\n\n"},
        {structure, "", "示例铁路桥墩", railway},
        {structure, "", "示例铁路桥墩-承台", "承台\t四边形\n编号\t纵距\t横距\t横长\t纵长\n*C1\t0\t0\t9.5\t5.2\n\n"},
        {structure, "", "无此模板", "模板或数据有误"},
        {structure, "", "桩基;圆形", "模板或数据有误"},
        {structure, "", "", ""},
        {elevation, "示例铁路桥墩", "300|300.1", "桩基高程:\t300\n承台高程:\t300.1\n墩身高程:\n"},
        {elevation, "示例铁路桥墩", "D-2", "桩基高程:\tD-2\n承台高程:\tD-2\n墩身高程:\tD-2\n"},
        {elevation, "桩基;圆形|1;0;0;1|2;0;2;1|3;0;4;1|4;0;6;1", "D-2;D-2.1",
         "桩基序号1高程:\tD-2\n桩基序号2高程:\tD-2.1\n桩基序号3高程:\n桩基序号4高程:\n"},
        {elevation, "桩基;圆形|1;0;0;1|2;0;2;1|3;0;4;1|4;0;6;1", "D-2", ""},
        // An unchecked template's units are counted all the same.
        {elevation, "双柱墩", "300;301;302", "墩柱序号1高程:\t300\n墩柱序号2高程:\t301\n"},
        {elevation, "无此模板", "300", "模板或数据有误"},
        {elevation, "示例铁路桥墩", "", ""},
    };
    // The cell texts are added to the message because a failure would otherwise not tell which row
    // of the table it came from.
    for (const Case& c : cases)
        EXPECT_EQ(TipOf(c.formatter, c.left, c.text), c.tip) << c.left << " / " << c.text;

    // Each formatter must return an empty text when there is no cell to explain. 斜向偏移 gives the
    // centre formatter a full tip in column 2, so its empty result here comes from the column
    // alone.
    for (TipFormatter formatter : {centre, sizes, structure, elevation}) {
        EXPECT_EQ(formatter(nullptr, 0, 2), "");
        CListEx grid;
        grid.InsertColumn(0, "列", LVCFMT_LEFT, 40, 0);
        grid.SetRowCount(1);
        grid.SetCellText(0, 0, "斜向偏移");
        EXPECT_EQ(formatter(&grid, 0, 0), "") << "column 0 holds row numbers";
        EXPECT_EQ(formatter(&grid, -1, 1), "");
    }
    // The model is a local object, so the global pointer must not outlive this test.
    g_pBridge = nullptr;
}

// Goes through the grid's own mouse handling, and so covers the choice of formatter by column,
// which the table above bypasses.
class BridgeTipsInTheProgram : public StartedProgramTest {
protected:
    // Moves the pointer onto a cell of the data-input grid: the tip its window then shows.
    static CString HoverTip(CListEx& grid, int row, int col)
    {
        CRect cell;
        grid.GetCellRect(row, col, &cell);
        const CPoint centre = cell.CenterPoint();
        QMouseEvent move(QEvent::MouseMove, QPoint(centre.x, centre.y),
                         grid.viewport()->mapToGlobal(QPoint(centre.x, centre.y)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent returns only after the grid has handled the move, so the tip text can be read
        // at once.
        QApplication::sendEvent(grid.viewport(), &move);
        CString tip = grid.m_wndToolTip.m_strText;
        // The tip window's line ends are brought back to single line feeds, as in the formatters'
        // texts.
        tip.Replace("\r\n", "\n");
        return tip;
    }
};

TEST_F(BridgeTipsInTheProgram, APierRowShowsItsCentreStructureAndElevationTips)
{
    ASSERT_TRUE(StartAndRefresh());
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    g_pBridge->m_aQl.Add(bridge);
    model_host::ShowViews("PMZD_DATATABLE");
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    CListEx& grid = view.m_List;
    // Columns 1 to 5 are name, station, centre, structure and elevation. The elevation tip needs
    // the structure to its left.
    TypeCell(grid, 0, 1, "1#墩");
    TypeCell(grid, 0, 2, "K0+100");
    TypeCell(grid, 0, 3, "垂直偏移;1.5;;90;平行中线");
    TypeCell(grid, 0, 4, "示例公路桥墩-桩基");
    TypeCell(grid, 0, 5, "D-2;D-2.1");
    QApplication::processEvents();

    EXPECT_EQ(HoverTip(grid, 0, 3),
              "墩中心偏移方式:\t垂直偏移\n墩中心偏距:\t1.5\n横轴定向方式:\t夹角\n横轴夹角:\t90\n纵轴定向方式:\t平行中线");
    // The tip window trims the trailing line feeds.
    EXPECT_EQ(HoverTip(grid, 0, 4), "桩基\t圆形\n编号\t纵距\t横距\t直径\n*Z1\t0\t-3.55\t1.6\n*Z2\t0\t3.55\t1.6");
    // The structure has two piles, so the two elevations are assigned to pile 1 and pile 2.
    EXPECT_EQ(HoverTip(grid, 0, 5), "桩基序号1高程:\tD-2\n桩基序号2高程:\tD-2.1");
    // A single elevation has no tip of its own: the column's hint shows.
    TypeCell(grid, 0, 5, "D-2");
    // Hovering over another cell first changes the tip, so the text read next cannot be left over
    // from the earlier hover over the elevation cell.
    HoverTip(grid, 0, 4);
    EXPECT_EQ(HoverTip(grid, 0, 5), grid.m_arrColAttrib[5].m_strTip);
}

} // namespace
