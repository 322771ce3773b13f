// Transition curves worked in their parameter A: a spiral length from A and the radii at the
// spiral's ends, and the missing end radius of a spiral from A, its length and the known radius.
// The dialogs compute; the commands find the row's values, prefill the dialog and write back.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "datainput/pi_rows.h"
#include "datainput/setout_kinds.h"
#include "designaids/ui/hxx_ato_r_dlg.h"
#include "designaids/ui/hxx_csh_dlg.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "platform/user_interaction.h"

namespace {

// Columns of the element table.
enum { ElementStation = 1, ElementKind = 5, ElementStartRadius = 6, ElementEndRadius = 7 };

// A radius cell left empty is read from its grey hint, the value the last compute found.
double CellOrHint(const CListEx& grid, int row, int col)
{
    const CString& text = grid.GetCellText(row, col);
    return text.IsEmpty() ? ReadOwnNumber(grid.GetCellHint(row, col)) : CellNumber(grid, row, col);
}

// The element length between the stations of row and the next row, 0 when either names none.
double ElementLength(const CListEx& grid, int row)
{
    const double start = g_pPmZdView->ParseStation(grid.GetCellText(row, ElementStation));
    const double end = g_pPmZdView->ParseStation(grid.GetCellText(row + 1, ElementStation));
    if (!(start > -1e9) || !(end > -1e9))
        return 0.0;
    return RoundToDecimals(end - start, 4);
}

} // namespace

void CDataView::OnSpiralLengthFromA()
{
    const int r = m_List.GetCurRow();
    const int c = m_List.GetCurCol();
    if (RefuseUntakenRows(m_List, {r}))
        return;
    CHxxCshDlg dialog;
    dialog.m_nDirection = CHxxCshDlg::LengthFromParameter;
    dialog.m_dLength = CellNumber(m_List, r, c);
    if (m_strDataType == "PMZD_PM") {
        const double radius = CellNumber(m_List, r, CPiRows::ColRadius);
        const bool firstSpiral = c == CPiRows::ColLs1;
        dialog.m_dStartRadius = firstSpiral ? CellOrHint(m_List, r, CPiRows::ColStartRadius) : radius;
        dialog.m_dEndRadius = firstSpiral ? radius : CellOrHint(m_List, r, CPiRows::ColEndRadius);
    } else {
        SpiralRadiusColumns radii;
        if (FindSpiralRadiusColumns(m_strDataType, c, radii)) {
            dialog.m_dStartRadius = radii.start ? CellNumber(m_List, r, radii.start) : 0.0;
            dialog.m_dEndRadius = radii.end ? CellNumber(m_List, r, radii.end) : 0.0;
        }
    }
    if (dialog.DoModal() != IDOK)
        return;
    CString text;
    text.Format("%.4f", dialog.m_dLength);
    m_List.SetCellText(r, c, text);
    StoreGridToDoc(TRUE);
    OnCompute();
}

void CDataView::OnSpiralRadiusFromA()
{
    const int r = m_List.GetCurRow();
    const int c = m_List.GetCurCol();
    double knownRadius = 0.0;
    double soughtRadius = 0.0;
    double length = 0.0;
    const bool elements = g_pPmZdView->m_nPlanDataType != 0;
    // The element's length is the way to the next row's station.
    if (elements ? RefuseUntakenRows(m_List, {r, r + 1}) : RefuseUntakenRows(m_List, {r}))
        return;
    if (!elements) {
        knownRadius = CellNumber(m_List, r, CPiRows::ColRadius);
        soughtRadius = CellOrHint(m_List, r, c);
        if (c == CPiRows::ColStartRadius)
            length = CellNumber(m_List, r, CPiRows::ColLs1);
        else if (c == CPiRows::ColEndRadius)
            length = CellNumber(m_List, r, CPiRows::ColLs2);
    } else {
        if (m_List.GetCellText(r, ElementKind).Find("缓") < 0) {
            AfxMessageBox("仅适用于缓和曲线由回旋参数求算半径", MB_OK);
            return;
        }
        // The radius at the other end of the element is the known one.
        const int knownColumn = c == ElementEndRadius ? ElementStartRadius : c + 1;
        knownRadius = CellOrHint(m_List, r, knownColumn);
        soughtRadius = CellOrHint(m_List, r, c);
        length = ElementLength(m_List, r);
    }
    CHxxAtoRDlg dialog;
    dialog.m_dLength = length;
    dialog.m_dKnownRadius = knownRadius;
    dialog.m_dSoughtRadius = soughtRadius;
    const bool decreasing = (soughtRadius > 0 && knownRadius > soughtRadius) || knownRadius == 0;
    dialog.m_nChange = decreasing ? CHxxAtoRDlg::Decreasing : CHxxAtoRDlg::Increasing;
    CClothoid spiral;
    if (length > 0 && spiral.SetByLengthRadii(length, knownRadius, soughtRadius, 1.0))
        dialog.m_dA = RoundToDecimals(spiral.m_dA, 5);
    if (dialog.DoModal() != IDOK)
        return;
    m_List.SetCellText(r, c, FormatDouble(dialog.m_dSoughtRadius, -4));
    StoreGridToDoc(TRUE);
    OnCompute();
}
