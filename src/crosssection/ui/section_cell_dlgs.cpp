#include "crosssection/ui/section_cell_dlgs.h"

#include "app/process_objects.h"
#include "datainput/data_view.h"

void CHdmSjxDlg::OnOK()
{
    if (g_pDataView) {
        CListEx& grid = g_pDataView->m_List;
        grid.SetCellText(grid.GetCurRow(), grid.GetCurCol(), m_strText);
    }
    CDialog::OnOK();
}

void CDmxInputDlg::OnOK()
{
    // A section index names a section of the model, not a row of the grid.
    if (g_pDataView && m_nSection < 0) {
        CListEx& grid = g_pDataView->m_List;
        const int row = m_nRowNumber - 1;
        grid.SetCellText(row, 1, m_strStation);
        grid.SetCellText(row, 2, m_strCenterElevation);
        grid.SetCellText(row, 3, m_strLeft);
        grid.SetCellText(row, 4, m_strRight);
    }
    CDialog::OnOK();
}
