// "从CAD导入" of the coordinate tables: the vertices of one polyline picked in CAD, one per row,
// into the table's X and Y columns.

#include "datainput/data_view.h"

#include "geometry/number_text.h"
#include "graphics/input_cad_dlg.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>

namespace {

// The table's X column: the first whose heading names X, else the plan table's.
int CadCoordinateXColumn(CListEx& grid)
{
    for (int col = 1; col < grid.GetColumnCount(); ++col)
        if (grid.GetColumnTitle(col).Find('X') >= 0)
            return col;
    return 3;
}

} // namespace

void CDataView::OnImportCoordinatesFromCad()
{
    int row = std::max(m_List.GetCurRow(), 0);
    CInputCadDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    // Asking to replace the rows with nothing would leave the table empty.
    if (dialog.m_arrVertices.GetSize() == 0) {
        AfxMessageBox("未导入有效的多段线顶点。", MB_OK);
        return;
    }
    // The table takes vertices only: a fillet arc's ends would become points of their own.
    if (!ArcsTakenAsChords(dialog.m_arrVertices))
        return;
    if (m_List.GetRowCount() > 1) {
        if (AfxMessageBox("数据中已输入有数据，按“是”先清除原坐标数据再导入，\n按“否”则从当前行覆盖坐标数据，不涉及的坐标保持不变。",
                          MB_YESNO) == IDYES) {
            m_List.DeleteAllRows();
            m_List.InsertRow(0, CString());
            row = 0;
        }
    }
    CWaitCursor wait;
    const int xColumn = CadCoordinateXColumn(m_List);
    // Survey X is the northing, the drawing's y.
    for (int i = 0; i < dialog.m_arrVertices.GetSize(); ++i, ++row) {
        if (row >= m_List.GetRowCount() - 1)
            m_List.InsertRow(row, CString());
        m_List.SetCellText(row, xColumn, FormatDouble(dialog.m_arrVertices[i].y, 4));
        m_List.SetCellText(row, xColumn + 1, FormatDouble(dialog.m_arrVertices[i].x, 4));
    }
    StoreGridToDoc(TRUE);
    OnCompute();
}
