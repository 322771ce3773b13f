// The two plan input tables of "PMZD_PM": one row per intersection point, or one row per element
// of the plan. Both show the records' texts as typed; the compute fills the empty cells' hints.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"

namespace {

// Builds a grid column from a kept column, so the table's column definition comes from the same
// whole_line_columns entry that ties it to its record text. Only width, hint and menu are given
// here. The menu defaults to empty, which leaves the column without commands.
template <class T>
CGridColumn PlanColumn(const CKeptColumn<T>& kept, int width, const char* hint,
                       std::vector<std::pair<int, CString>> menu = {})
{
    CGridColumn column = GridColumn(kept.column, width, hint);
    column.menu = std::move(menu);
    return column;
}

} // namespace

// Entry k of kIntersectionPoints becomes grid column k + 1: entry 1, the station, is column 2,
// where WritePiHints puts the computed station. Reordering the entries would also move the fixed
// column numbers used there and in the no-edit loop below.
void CDataView::ShowPiTable()
{
    SetButtonTooltip(m_btnConvert, "将当前交点法数据转换为线元法");
    // X and Y share this menu, because a point carried on from the previous one yields both
    // coordinates at once.
    const std::vector<std::pair<int, CString>> coordinateMenu = {
        {ID_COORDINATES_FROM_PREVIOUS, "推算坐标"},
        {ID_VIRTUAL_TO_DOUBLE, "虚交转双交点"},
        {ID_PICK_POLYLINE_FROM_CAD, "从CAD导入"},
    };
    const std::vector<std::pair<int, CString>> spiralMenu = {{ID_SPIRAL_FROM_PARAMETER, "由回旋参数计算"}};
    // Used by both end-radius columns, 8 and 9, so the command id alone does not tell which radius
    // is meant.
    const std::vector<std::pair<int, CString>> endRadiusMenu = {{ID_RADIUS_FROM_PARAMETER, "由回旋参数计算半径"}};
    AddGridColumns(m_List, {
        PlanColumn(whole_line_columns::kIntersectionPoints[0], 70, "数据第一行输入起点，最后一行输入终点，其它行输入交点名。起、终点是位于线路直线段上的一个点。"),
        PlanColumn(whole_line_columns::kIntersectionPoints[1], 70, "起点或交点桩号，第一行或第二行的桩号必须输入其一，其他行的桩号可不输，但输入可以检查错误并控制误差积累。"),
        PlanColumn(whole_line_columns::kIntersectionPoints[2], 80, "交点或起、终点坐标X，按右键可由上一交点推算该交点坐标X、Y", coordinateMenu),
        PlanColumn(whole_line_columns::kIntersectionPoints[3], 80, "交点或起、终点坐标Y，按右键可由上一交点推算该交点坐标X、Y", coordinateMenu),
        PlanColumn(whole_line_columns::kIntersectionPoints[4], 80, "第一缓和曲线长度，无缓和段则不输。按右键由回旋参数A计算", spiralMenu),
        PlanColumn(whole_line_columns::kIntersectionPoints[5], 80, "圆曲线半径。输入-1表示与上一交点构成双交点曲线，可以是回头曲线。按右键由其它控制条件反算或输入特殊曲线",
                   {{ID_RADIUS_FROM_FIRST_TANGENT, "由第一切线长反算"},
                    {ID_RADIUS_FROM_SECOND_TANGENT, "由第二切线长反算"},
                    {ID_CONVEX_CURVE, "构成凸形曲线"},
                    {ID_JOIN_PREVIOUS_CURVE, "与前曲线相接"},
                    {ID_VIRTUAL_TO_DOUBLE, "虚交转双交点"},
                    {ID_TANGENT_BASELINE_CURVE, "与下一交点构成切基线曲线"},
                    {ID_SPECIAL_CURVE_DIALOG, "特殊曲线"}}),
        PlanColumn(whole_line_columns::kIntersectionPoints[6], 80, "第二缓和曲线长度，无缓和段则不输。按右键由回旋参数A计算", spiralMenu),
        PlanColumn(whole_line_columns::kIntersectionPoints[7], 80, "第一缓和曲线起点处半径。不输可由软件智能判断。当第一缓和段为卵形线前接圆曲线时输入，按右键可由回旋参数反算，输入0表示无穷大。", endRadiusMenu),
        PlanColumn(whole_line_columns::kIntersectionPoints[8], 80, "第二缓和曲线终点处半径。不输可由软件智能判断。当第二缓和段为卵形线后接圆曲线时输入，按右键可由回旋参数反算，输入0表示无穷大。", endRadiusMenu),
    });
    // The first row is the start point, which has no curve.
    for (int col = 5; col <= 9; ++col)
        m_List.AddNoEditCell(0, col);
    // The rows go in through the same column table that built the headings, which keeps each text
    // under its own heading.
    ShowRows(m_List, g_pPmZdView->m_arrJd, whole_line_columns::kIntersectionPoints);
}

// Seven columns come from kElements and an eighth holds the description. WriteElementHints writes
// to that one by its number, 8, so a column inserted before it would have to be matched there.
void CDataView::ShowElementTable()
{
    SetButtonTooltip(m_btnConvert, "将当前线元法数据转换为交点法");
    // Built ahead of the others because it needs a choice list, which PlanColumn does not take.
    CGridColumn kind = PlanColumn(whole_line_columns::kElements[4], 70, "选择线型及转向");
    // DescribeElement and WriteElementHints search these texts for "圆" and "缓". "缓左转" therefore
    // gets radius hints and an A value, "圆左转" its typed radius, and "直线" only a length. A reworded
    // choice must keep those characters.
    kind.choices = {"直线", "圆左转", "圆右转", "缓左转", "缓右转"};
    AddGridColumns(m_List, {
        PlanColumn(whole_line_columns::kElements[0], 75, "输入各线元开始（最后一点为终点）桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        PlanColumn(whole_line_columns::kElements[1], 70, "输入该桩X坐标。起点必须输入，其他行根据需要输入"),
        PlanColumn(whole_line_columns::kElements[2], 70, "输入该桩Y坐标。起点必须输入，其他行根据需要输入"),
        PlanColumn(whole_line_columns::kElements[3], 80, "输入该桩方位角。采用坐标法时可以全部不输。否则首行需要输入，其他行可不输入，但输入可以检查错误并控制误差积累"),
        kind,
        PlanColumn(whole_line_columns::kElements[5], 75, "该线元开始半径。圆曲线必须输入，缓和曲线不输可由软件智能判断，输0表无穷大，按右键由缓和曲线参数推算半径。",
                   {{ID_RADIUS_FROM_PARAMETER, "由回旋参数计算开始半径"}}),
        PlanColumn(whole_line_columns::kElements[6], 75, "该线元结束半径。不输可由软件智能判断，输0表无穷大。直线与圆不需输入。按右键由缓和曲线参数推算半径。",
                   {{ID_RADIUS_FROM_PARAMETER, "由回旋参数计算结束半径"}}),
        GridColumn("自动线型描述", 400, 12, "软件根据所输数据自动对该线元进行的描述，用于对照，不需输入。"),
    });
    // The description column stays empty: the compute writes it.
    ShowRows(m_List, g_pPmZdView->m_arrJm, whole_line_columns::kElements);
}
