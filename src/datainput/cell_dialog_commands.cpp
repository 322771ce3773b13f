// The cells whose compound text is edited in a dialog of the subsystem that owns it: the command
// takes the current cell, runs the dialog and, after OK, writes its result back, stores the grid
// and computes the data kind. Cancel leaves everything as it was.

#include "app/input_pt_dlg.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_dt_center_dlg.h"
#include "bridge/ui/ql_h_dlg.h"
#include "bridge/ui/ql_jg_dim_dlg.h"
#include "bridge/ui/ql_jg_mb_dlg.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/dmx_input_dlg.h"
#include "crosssection/ui/hdm_sjx_dlg.h"
#include "crosssection/ui/dq_set_dlg.h"
#include "crosssection/ui/hmq_set_dlg.h"
#include "crosssection/ui/section_cell_dlgs.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "designaids/ui/jchk_dlg.h"
#include "designaids/ui/jchk_shx_dlg.h"
#include "designaids/ui/jdf_tsh_qx_dlg.h"
#include "designaids/ui/rail_chg_set_dlg.h"
#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"
#include "inspection/ui/jgw_xch_dlg.h"
#include "platform/user_interaction.h"
#include "setout/ui/fz_bzh_dlg.h"
#include "table/cell_input.h"
#include "tunnel/sui_dao.h"
#include "tunnel/ui/sd_shj_dm_dlg.h"
#include "tunnel/ui/yp_set_dlg.h"


namespace {

// Which rows a command takes: any, the data rows (not the blank last row), or every row of the
// grid including the blank one.
enum class CellRows { Any, Data, All };

// Grid position as the grid reports it. The row may be negative when the command asked for
// CellRows::Any, since that choice tests nothing.
struct CurrentCell {
    int row;
    int col;
};

// The current cell when the command takes its row; false ends the command silently.
bool TakeCurrentCell(const CListEx& grid, CellRows rows, CurrentCell& cell)
{
    // Filled before any test, so callers that pass Any can ignore the result and still use the
    // cell.
    cell = {grid.GetCurRow(), grid.GetCurCol()};
    const int count = grid.GetRowCount();
    switch (rows) {
    case CellRows::Any:
        return true;
    case CellRows::Data:
        // The last row is the blank one for new input. In a grid of five rows Data accepts rows 0
        // to 3, and All accepts 0 to 4.
        return cell.row >= 0 && cell.row < count - 1;
    case CellRows::All:
        return cell.row >= 0 && cell.row < count;
    }
    return false;
}

// The text of cell (row, col), or when it is empty the nearest non-empty text above it.
CString TextOrNearestAbove(const CListEx& grid, int row, int col)
{
    // Starts at the row itself, so a filled cell gives its own text. With "A" in row 2 and blanks
    // in rows 3 and 4, row 4 gives "A". A negative row skips the loop and gives an empty text.
    for (int r = row; r >= 0; --r)
        if (!grid.GetCellText(r, col).IsEmpty())
            return grid.GetCellText(r, col);
    return CString();
}

// The closing steps after a dialog's result is in the grid, the cells that refused it named last.
void StoreAndCompute(CDataView& view, bool undo, const CRefusedCells& refused = CRefusedCells())
{
    // The undo step is pushed after the cells have changed and before the grid is stored. Callers
    // choose by the flag whether these closing steps push one.
    if (undo)
        view.PushUndoAndUpdateButtons();
    // Storing comes before computing, so that the computation finds the new texts in the document.
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
    // Kept for the end so that a message about refused cells does not hold up storing and
    // computing the cells that were accepted.
    refused.Report();
}

// A dialog whose only input and result is the text of one cell.
template <class Dialog>
void EditCellText(CDataView& view, CellRows rows, int fixedCol, bool undo)
{
    // Dialog needs a default constructor, a text member m_strText used for both input and result,
    // and DoModal. Dialogs with more fields have their own commands below.
    CurrentCell cell;
    if (!TakeCurrentCell(view.m_List, rows, cell))
        return;
    // Zero means the clicked column. A positive number fixes the column for data kinds that keep
    // the whole text in one place.
    const int col = fixedCol > 0 ? fixedCol : cell.col;
    Dialog dialog;
    dialog.m_strText = view.m_List.GetCellText(cell.row, col);
    if (dialog.DoModal() != IDOK)
        return;
    // PutCellText may turn a text down; the refusals are collected here and travel to
    // StoreAndCompute instead of stopping the command.
    CRefusedCells refused;
    view.m_List.PutCellText(cell.row, col, dialog.m_strText, refused);
    StoreAndCompute(view, undo, refused);
}

// The structure inspection tables and the tolerance kind of each.
struct ToleranceKind {
    const char* key;
    int kind;
};
// Each table and its "_JL" partner share one kind. The keys are compared whole, so a new
// inspection table needs its own entry before OnToleranceDlg opens for it.
constexpr ToleranceKind kToleranceKinds[] = {
    {"JGWJC_QZHY", CJgwXchDlg::KindStakeout},      {"JGWJC_QZHY_JL", CJgwXchDlg::KindStakeout},
    {"JGWJC_PM", CJgwXchDlg::KindPlanPosition},     {"JGWJC_PM_JL", CJgwXchDlg::KindPlanPosition},
    {"JGWJC_SHZH", CJgwXchDlg::KindLevelling},      {"JGWJC_SHZH_JL", CJgwXchDlg::KindLevelling},
};

// The limit itself is still accepted: 1000 stakes open the dialog, 1001 do not.
constexpr int kMaxGroupedSideStakes = 1000;

// A shield's initial attitude: its front and rear centres and at least three markers.
constexpr int kMinShieldPoints = 5;

} // namespace

// The blank last row is accepted too, so a new junction can be entered entirely through the
// dialog.
void CDataView::OnJunctionVerticalDlg()
{
    CurrentCell cell;
    if (!TakeCurrentCell(m_List, CellRows::All, cell))
        return;
    CJchkShxDlg dialog;
    // The order of the members is the order of the grid columns. The same table serves reading and
    // writing back, which keeps the two directions matched: k = 0 is column 3, k = 4 is column 7.
    CString CJchkShxDlg::*const cells[] = {&CJchkShxDlg::m_strCentre, &CJchkShxDlg::m_strRadius,
                                           &CJchkShxDlg::m_strInterval, &CJchkShxDlg::m_strRoad1,
                                           &CJchkShxDlg::m_strRoad2};
    // The junction's centre, radius, contour interval and both riros stand in columns 3 to 7.
    constexpr int firstCol = 3;
    for (int k = 0; k < 5; ++k)
        dialog.*cells[k] = m_List.GetCellText(cell.row, firstCol + k);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    for (int k = 0; k < 5; ++k)
        m_List.PutCellText(cell.row, firstCol + k, dialog.*cells[k], refused);
    StoreAndCompute(*this, true, refused);
}

// One dialog serves several data kinds, so the checks depend on parts of the data key. They run
// before the dialog opens, and each one that fails ends the command with a message.
void CDataView::OnPointListDlg()
{
    CurrentCell cell;
    if (!TakeCurrentCell(m_List, CellRows::Data, cell))
        return;
    if (m_strDataType.Find("LJFC_") >= 0) {
        const CString& layer = m_List.GetCellText(cell.row, 1);
        // A blank layer, an inspection view that does not exist and a name the view does not know
        // all lead to the same message. The null test must precede the lookup.
        if (layer.IsEmpty() || !g_pJcView || g_pJcView->LayerIndexFromName(layer) < 0) {
            AfxMessageBox("请先输入或选择分层");
            return;
        }
    }
    // The tolerance is expected directly left of the clicked cell, whichever column that is, so
    // moving one of the two columns alone breaks this test.
    if (m_strDataType.Find("JGWJC_") >= 0 && m_List.GetCellText(cell.row, cell.col - 1).IsEmpty()) {
        AfxMessageBox("请先输入限差");
        return;
    }
    CGetZbData dialog;
    // The dialog gets the data key and the row as well as the text. The row is the grid's own
    // number here, counted from 0.
    dialog.m_strKey = m_strDataType;
    dialog.m_nRow = cell.row;
    dialog.m_strText = m_List.GetCellText(cell.row, cell.col);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strText, refused);
    StoreAndCompute(*this, true, refused);
}

void CDataView::OnSideStakeDlg()
{
    CurrentCell cell;
    if (!TakeCurrentCell(m_List, CellRows::Data, cell))
        return;
    // The conversion drops the fraction: 12.7 gives 12 stakes, and 0.5 gives 0 and is refused by
    // the next test.
    const int count = static_cast<int>(CellNumber(m_List, cell.row, 2));
    if (count <= 0) {
        AfxMessageBox("请先输入边桩数量");
        return;
    }
    // The dialog makes a grid column for every stake.
    if (count > kMaxGroupedSideStakes) {
        AfxMessageBox("边桩数量不应超过1000");
        return;
    }
    CFzBzhDlg dialog;
    dialog.m_strText = m_List.GetCellText(cell.row, cell.col);
    dialog.m_nCount = count;
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strText, refused);
    StoreAndCompute(*this, false, refused);
}

void CDataView::OnDesignLineDlg()
{
    CurrentCell cell;
    // Column 0 is excluded because the line columns begin further right and the text is taken from
    // the clicked column.
    if (!TakeCurrentCell(m_List, CellRows::Any, cell) || cell.col < 1)
        return;
    // The station in column 1 identifies the section, so a line cannot be edited before it is
    // entered.
    if (m_List.GetCellText(cell.row, 1).IsEmpty()) {
        AfxMessageBox("请先输入桩号");
        return;
    }
    CHdmSjxDlg dialog;
    dialog.m_strText = m_List.GetCellText(cell.row, cell.col);
    // The design lines and the other lines show three fields a row, the others two.
    dialog.m_bDesignLine = cell.col == 2 || cell.col == 5 || cell.col == 8 ? 1 : 0;
    if (dialog.DoModal() != IDOK)
        return;
    StoreAndCompute(*this, false);
}

void CDataView::OnJunctionPlanDlg()
{
    // The junction's whole description lives in column 3, whichever column was clicked.
    EditCellText<CJchkDlg>(*this, CellRows::Any, 3, false);
}

// Passes columns 1 to 4 to the dialog and writes the same four back. The angle in column 5 takes
// no part and keeps its text.
void CDataView::OnPierTemplateDlg()
{
    CurrentCell cell;
    if (!TakeCurrentCell(m_List, CellRows::All, cell))
        return;
    CQlJgMbDlg dialog;
    // The name is handed over twice: m_strName is the one written back, while m_strOldName holds
    // what the row was called before, so the dialog can tell a rename from an unchanged name.
    dialog.m_strOldName = m_List.GetCellText(cell.row, 1);
    dialog.m_strName = dialog.m_strOldName;
    dialog.m_strPart = m_List.GetCellText(cell.row, 2);
    dialog.m_strForm = m_List.GetCellText(cell.row, 3);
    dialog.m_strPositionSizes = m_List.GetCellText(cell.row, 4);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, 1, dialog.m_strName, refused);
    m_List.PutCellText(cell.row, 2, dialog.m_strPart, refused);
    m_List.PutCellText(cell.row, 3, dialog.m_strForm, refused);
    m_List.PutCellText(cell.row, 4, dialog.m_strPositionSizes, refused);
    StoreAndCompute(*this, true, refused);
}

void CDataView::OnGroundLineDlg()
{
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    CDmxInputDlg dialog;
    // The comparison and the null test together form the condition, so -1 stands for the "HDM_DMX"
    // table or for no cross-section object; otherwise it is the index of the construction line
    // shown.
    dialog.m_nSection = m_strDataType == "HDM_DMX" || !g_pHdm ? -1 : g_pHdm->m_nShgXShown;
    // This dialog gets the row one higher than the grid's number: grid row 0 is passed as 1.
    dialog.m_nRow = cell.row + 1;
    dialog.m_strStation = m_List.GetCellText(cell.row, 1);
    dialog.m_strCenterElevation = m_List.GetCellText(cell.row, 2);
    // The dialog stores every row it leaves, also before a cancel, so the grid is stored either way.
    dialog.DoModal();
    // Nothing is put into cells by this command, so there are no refusals to pass on.
    StoreAndCompute(*this, false);
}

void CDataView::OnRetainingWallDlg()
{
    CurrentCell cell;
    // The command does nothing outside the "HDM_DQK" table, whose columns 1 to 5 match the member
    // list below in order.
    if (m_strDataType != "HDM_DQK" || !TakeCurrentCell(m_List, CellRows::All, cell))
        return;
    CDqSetDlg dialog;
    CString CDqSetDlg::*const fields[] = {&CDqSetDlg::m_strName, &CDqSetDlg::m_strType,
                                          &CDqSetDlg::m_strFillHeight, &CDqSetDlg::m_strExposedHeight,
                                          &CDqSetDlg::m_strOutline};
    for (int k = 0; k < 5; ++k)
        dialog.*fields[k] = m_List.GetCellText(cell.row, k + 1);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    for (int k = 0; k < 5; ++k)
        m_List.PutCellText(cell.row, k + 1, dialog.*fields[k], refused);
    StoreAndCompute(*this, false, refused);
}

void CDataView::OnFaceWallDlg()
{
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    // The row has not been tested yet, as Any accepts whatever the grid reports; this check ends
    // the command for a row it refuses.
    if (RefuseUntakenRow(m_List, cell.row))
        return;
    // Name and height mode travel as texts, the seven sizes as numbers. The size at index k
    // belongs to column k + 3, so the last one, m_dEarWidth, is column 9.
    CHmqSetDlg dialog;
    // Columns 3 to 9 of the face-wall library.
    double CHmqSetDlg::*const sizes[] = {&CHmqSetDlg::m_dWallHeight,    &CHmqSetDlg::m_dFoundationDepth,
                                         &CHmqSetDlg::m_dBaseSlope,     &CHmqSetDlg::m_dTopWidth,
                                         &CHmqSetDlg::m_dBaseWidth,     &CHmqSetDlg::m_dEarSpacing,
                                         &CHmqSetDlg::m_dEarWidth};
    dialog.m_strName = m_List.GetCellText(cell.row, 1);
    dialog.m_strHeightMode = m_List.GetCellText(cell.row, 2);
    for (int k = 0; k < 7; ++k)
        dialog.*sizes[k] = CellNumber(m_List, cell.row, k + 3);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, 1, dialog.m_strName, refused);
    m_List.PutCellText(cell.row, 2, dialog.m_strHeightMode, refused);
    // NumberTextKept gets the cell's present text beside the dialog's number. That text has to be
    // read before the cell is overwritten, which the nested call ensures.
    for (int k = 0; k < 7; ++k)
        m_List.PutCellText(cell.row, k + 3, NumberTextKept(m_List.GetCellText(cell.row, k + 3), dialog.*sizes[k]),
                           refused);
    StoreAndCompute(*this, false, refused);
}

// Serves two tables that differ in the point names offered: the live attitude takes them from a
// stored initial attitude, the initial attitude from a fixed list. Any other data key returns
// before the dialog opens.
void CDataView::OnShieldPointsDlg()
{
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    CInputPtDlg dialog;
    if (m_strDataType == "SD_DGZT_KZH") {
        // The name stands left of the clicked cell. When it is blank there, the nearest one above
        // counts, so several observations can follow under one name.
        const CString name = TextOrNearestAbove(m_List, cell.row, cell.col - 1);
        if (name.IsEmpty()) {
            AfxMessageBox("请先选择盾构初始姿态数据名称");
            return;
        }
        CArray<CSuiDao::CDgZtPt> points;
        const CString error = g_pSuiDao->FindShieldInitialAttitude(name, points);
        if (!error.IsEmpty()) {
            AfxMessageBox(error);
            return;
        }
        // Five points leave three marker names after the two centres are skipped, which is the
        // least the dialog's note asks for. Four points are refused.
        if (points.GetSize() < kMinShieldPoints) {
            AfxMessageBox("名称为" + name + "的盾构初始姿态数据坐标点数不足");
            return;
        }
        dialog.m_strTitle = "盾构实时姿态标志点观测坐标";
        dialog.m_nNameMode = 2;
        // The first two points are the shield's centres; the markers observed follow them.
        for (int k = 2; k < points.GetSize(); ++k)
            dialog.m_arrNames.Add(points[k].m_strName);
        dialog.m_strNote = "输入盾构初始姿态标志点实测坐标数据。选择点名后输入其观测坐标，最少3个点，"
                           "该点名必须在初始姿态中能找到。";
    } else if (m_strDataType == "SD_DGZT_ZERO") {
        dialog.m_strTitle = "盾构初始姿态坐标数据";
        dialog.m_nNameMode = 1;
        for (const char* name : {"盾首", "盾尾", "铰接", "刀尖", "切口", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
            dialog.m_arrNames.Add(name);
        dialog.m_strNote = "输入盾构初始姿态数据。坐标系可以是独立的。第一行输入盾构前一个中心心坐标，"
                           "第二行输入盾构后一个中心点坐标，顺序不可颠倒。第三行及以上输入不少于3个观测标志点的坐标。";
    } else {
        return;
    }
    dialog.m_strText = m_List.GetCellText(cell.row, cell.col);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strText, refused);
    StoreAndCompute(*this, false, refused);
}

void CDataView::OnToleranceDlg()
{
    CurrentCell cell;
    if (!TakeCurrentCell(m_List, CellRows::Data, cell))
        return;
    // Zero means that no entry matched, so a tolerance kind in the table must not have the value
    // 0, or its command would end silently.
    int kind = 0;
    for (const ToleranceKind& entry : kToleranceKinds)
        if (m_strDataType == entry.key)
            kind = entry.kind;
    if (kind == 0)
        return;
    CJgwXchDlg dialog;
    // The kind goes in together with the text, as it decides how the tolerance is to be treated.
    // The result comes back in m_strTolerance.
    dialog.SetTolerance(kind, m_List.GetCellText(cell.row, cell.col));
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strTolerance, refused);
    StoreAndCompute(*this, true, refused);
}

void CDataView::OnSpecialCurveDlg()
{
    // The special curve is held in the circular-radius column.
    EditCellText<CJdfTshQxDlg>(*this, CellRows::Any, 6, false);
}

void CDataView::OnPierCentreDlg()
{
    int row = m_List.GetCurRow();
    // Without a usable current row the last one is taken and selected: in a grid of four rows that
    // is row 3, the blank one, so the result starts a new entry.
    if (row < 0 || row >= m_List.GetRowCount()) {
        row = m_List.GetRowCount() - 1;
        m_List.SelectCells(row, 1, 0);
    }
    const bool varSection = m_strDataType == "PMZD_BJMQLJG_FY";
    // The neighbours are found relative to this column. In the pier table station, axis and
    // template are columns 2, 3 and 4, in the variable-section table 3, 4 and 5.
    const int axisCol = varSection ? 4 : 3;
    CQlDtCenterDlg dialog;
    if (varSection)
        dialog.m_bVarSection = 1;
    // A blank axis cell repeats the one above, so the dialog starts from the text that is in force
    // for this row. After OK the result is written out in the row itself.
    dialog.m_strCenter = TextOrNearestAbove(m_List, row, axisCol);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    // Station and template name are optional results. When the dialog leaves one empty, the cell
    // keeps its text instead of being cleared.
    if (!dialog.m_strStation.IsEmpty())
        m_List.PutCellText(row, axisCol - 1, dialog.m_strStation, refused);
    m_List.PutCellText(row, axisCol, dialog.m_strCenter, refused);
    if (!dialog.m_strTemplateName.IsEmpty())
        m_List.PutCellText(row, axisCol + 1, dialog.m_strTemplateName, refused);
    m_List.SelectCells(row, 1, 0);
    StoreAndCompute(*this, false, refused);
}

void CDataView::OnStructureElevationDlg()
{
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    // The structure is read from the cell directly left of the elevation, and the elevations can
    // only be asked for once it can be taken apart into components.
    const CString& structure = m_List.GetCellText(cell.row, cell.col - 1);
    if (structure.IsEmpty()) {
        AfxMessageBox("请先选择桥梁结构模板或输入桥梁结构数据。");
        return;
    }
    CArray<CBridge::CQlJg> components;
    // Zero components means the text names no usable template or structure data, so there would be
    // nothing to give an elevation to.
    if (g_pBridge->ParseStructureText(structure, components) == 0) {
        AfxMessageBox("桥梁结构模板或数据有误，请先改正错误后再输入高程。");
        return;
    }
    CQlHDlg dialog;
    // The dialog holds only a pointer to the local array, which therefore has to outlive the
    // dialog. Its text goes in as m_strElevationText and comes back in the separate
    // m_strResultText.
    dialog.m_pStructures = &components;
    dialog.m_strElevationText = m_List.GetCellText(cell.row, cell.col);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strResultText, refused);
    StoreAndCompute(*this, true, refused);
}

void CDataView::OnDimensionDialog()
{
    EditCellText<CQlJgDimDlg>(*this, CellRows::All, 0, false);
}

void CDataView::OnRailRotationDlg()
{
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    CRailChgSetDlg dialog;
    // Offers the text from above when the cell is blank. Confirming it unchanged writes that text
    // into this cell, while cancelling leaves the cell blank.
    dialog.m_strText = TextOrNearestAbove(m_List, cell.row, cell.col);
    if (dialog.DoModal() != IDOK)
        return;
    CRefusedCells refused;
    m_List.PutCellText(cell.row, cell.col, dialog.m_strText, refused);
    StoreAndCompute(*this, true, refused);
}

// Works on the clicked column, and only in rows that hold data; in the blank last row the command
// ends silently.
void CDataView::OnTunnelSectionDlg()
{
    EditCellText<CSdShjDmDlg>(*this, CellRows::Data, 0, false);
}

void CDataView::OnPortalSlopeDlg()
{
    EditCellText<CYpSetDlg>(*this, CellRows::All, 0, false);
}

void CDataView::OnConstructionLineDlg()
{
    // The dialog reads the shown line's offset and height types throughout its run.
    if (!g_pHdm || g_pHdm->m_nShgXShown < 0 || g_pHdm->m_nShgXShown >= g_pHdm->m_arShgX.GetSize()) {
        // A beep is the only sign given when no construction line is shown.
        MessageBeep(static_cast<UINT>(-1));
        return;
    }
    // The row is taken without a test here, because the next call decides whether the command may
    // use it.
    CurrentCell cell;
    TakeCurrentCell(m_List, CellRows::Any, cell);
    if (RefuseUntakenRow(m_List, cell.row))
        return;
    CShgxInputDlg dialog;
    dialog.m_strStation = m_List.GetCellText(cell.row, 1);
    dialog.m_dCenterElevation = CellNumber(m_List, cell.row, 2);
    dialog.m_strLeft = m_List.GetCellText(cell.row, 3);
    dialog.m_strRight = m_List.GetCellText(cell.row, 4);
    // Over a range of stations the dialog has generated the lines itself.
    if (dialog.DoModal() != IDOK || dialog.m_nMode != CShgxInputDlg::ModeSingleStation)
        return;
    CRefusedCells refused;
    // Reached only in single-station mode. In the other case the command has already returned,
    // without storing or computing, and the grid row stays as it was.
    m_List.PutCellText(cell.row, 1, dialog.m_strStation, refused);
    m_List.PutCellText(cell.row, 2, NumberTextKept(m_List.GetCellText(cell.row, 2), dialog.m_dCenterElevation),
                       refused);
    m_List.PutCellText(cell.row, 3, dialog.m_strLeft, refused);
    m_List.PutCellText(cell.row, 4, dialog.m_strRight, refused);
    StoreAndCompute(*this, false, refused);
}
