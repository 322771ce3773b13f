// The stores of the setting-out kinds: every grid column into its field of the kind's row record,
// and the common values of the navigation panel's property list into the current row's record.
// Texts are kept as typed; the setting-out computation parses them.

#include "alignment/file/whole_line_section_format.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"

namespace {

// Must agree with the arrays of 7 in the signatures and with the seven separate outputs of
// FetchStakeoutCommonValues.
constexpr int kStakeoutPropertyRows = 7;

// Shared body of the StoreDlfy functions: the member pointer names the record list, and the key
// finds the layout that maps grid columns and common values to record fields. Returns 0 when there
// is no setting-out view to store into, and 1 otherwise, even for an empty grid.
template <class Row>
int StoreSetoutRows(CDataView& view, CArray<Row> CDlFyModel::*list, const char* key)
{
    if (!g_pDlFyView)
        return 0;
    CArray<Row>& rows = g_pDlFyView->*list;
    const DlfyKindColumns& kind = DlfyKindColumnsOf(CDlFyView::FindKind(key));
    const CListEx& grid = view.m_List;
    // The last grid row is left out: 4 grid rows give records 0 to 2, and a grid with one row or
    // none gives an empty list.
    const int n = grid.GetRowCount() > 0 ? grid.GetRowCount() - 1 : 0;
    // The list is resized, not rebuilt, because the common values of rows other than the current
    // one exist in these records and not in the grid.
    rows.SetSize(n);

    // Every row keeps the common values it had when it was last the current row.
    const int cur = grid.GetCurRow();
    CString values[kStakeoutPropertyRows];
    BOOL fetched = FALSE;
    // Fetched values have defaults and separators adjusted, typed ones are taken raw. For other
    // kinds fetched stays FALSE and the records' common fields are left alone.
    if (kind.common == DlfyCommonValues::Fetched)
        fetched = view.FetchStakeoutCommonValues(values[0], values[1], values[2], values[3], values[4],
                                                 values[5], values[6]);
    else if (kind.common == DlfyCommonValues::AsTyped)
        fetched = view.ReadStakeoutProperties(values);
    // The current row may be the last grid row, which has no record; its common values are then
    // not stored.
    if (fetched && cur >= 0 && cur < n) {
        for (int i = 0; i < kStakeoutPropertyRows; ++i) {
            // A negative entry means that this kind has no field for that property.
            if (kind.commonFields[i] < 0)
                continue;
            // The values join the same comma-separated file rows as the cells.
            MakeSectionTextSafe(values[i], WholeLineRowSafeFlags(key) | SafeKeepSpaces);
            rows[cur].m_str[kind.commonFields[i]] = values[i];
        }
    }

    const int columns = static_cast<int>(kind.columnFields.size());
    // Grid column 0 is not stored. Columns count from 1 and the field map from 0, so column 1 goes
    // to the field in columnFields[0].
    for (int r = 0; r < n; ++r)
        for (int c = 1; c <= columns; ++c)
            rows[r].m_str[kind.columnFields[c - 1]] = grid.GetCellText(r, c);
    return 1;
}

} // namespace

BOOL CDataView::ReadStakeoutProperties(CString (&values)[7]) const
{
    const CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    // Checked before anything is written, so a missing or shorter list leaves the caller's values
    // untouched.
    if (!list || list->GetItemCount() < kStakeoutPropertyRows)
        return FALSE;
    for (int row = 0; row < kStakeoutPropertyRows; ++row)
        values[row] = list->GetItemText(row, 1);
    return TRUE;
}

// Reads the seven properties in list order and hands them out by meaning, so the order here must
// follow the rows of the property list. On failure no output is changed.
BOOL CDataView::FetchStakeoutCommonValues(CString& method, CString& stationPoint, CString& backsightPoint,
                                          CString& sideStakeAngle, CString& leftOffsets,
                                          CString& rightOffsets, CString& extraStakes) const
{
    CString values[kStakeoutPropertyRows];
    if (!ReadStakeoutProperties(values))
        return FALSE;
    // An empty method counts as the polar method.
    method = values[0].IsEmpty() ? CString("极坐标法") : values[0];
    stationPoint = values[1];
    backsightPoint = values[2];
    sideStakeAngle = values[3];
    leftOffsets = values[4];
    rightOffsets = values[5];
    extraStakes = values[6];
    // These four texts may hold several parts, so a full-width semicolon from a Chinese keyboard
    // is turned into the plain one. The side angle and the extra stakes pass unchanged.
    for (CString* points : {&stationPoint, &backsightPoint, &leftOffsets, &rightOffsets})
        points->Replace("；", ";");
    return TRUE;
}

// Each store pairs one record list with its key. The two names do not always match, as with
// DLFY_QJXQX and m_arQjx, and a wrong pair would still compile when both lists hold the same row
// type.
int CDataView::StoreDlfyZhxFy() { return StoreSetoutRows(*this, &CDlFyView::m_arZhxFy, "DLFY_ZHXFY"); }
int CDataView::StoreDlfyYqxFy() { return StoreSetoutRows(*this, &CDlFyView::m_arYqxFy, "DLFY_YQXFY"); }
int CDataView::StoreDlfyHxxFy() { return StoreSetoutRows(*this, &CDlFyView::m_arHxxFy, "DLFY_HXXFY"); }
int CDataView::StoreDlfyYqx() { return StoreSetoutRows(*this, &CDlFyView::m_arYqx, "DLFY_YQX"); }
int CDataView::StoreDlfyDchJbx() { return StoreSetoutRows(*this, &CDlFyView::m_arDchJbx, "DLFY_DCHJBX"); }
int CDataView::StoreDlfyZhQx() { return StoreSetoutRows(*this, &CDlFyView::m_arZhQx, "DLFY_ZHQX"); }
int CDataView::StoreDlfyTxQx() { return StoreSetoutRows(*this, &CDlFyView::m_arTxQx, "DLFY_TXQX"); }
int CDataView::StoreDlfyQjxQx() { return StoreSetoutRows(*this, &CDlFyView::m_arQjx, "DLFY_QJXQX"); }
int CDataView::StoreDlfyXjdQx() { return StoreSetoutRows(*this, &CDlFyView::m_arXjdQx, "DLFY_XJDQX"); }
int CDataView::StoreDlfySxQx() { return StoreSetoutRows(*this, &CDlFyView::m_arSxQx, "DLFY_SXQX"); }
int CDataView::StoreDlfyYwFqx() { return StoreSetoutRows(*this, &CDlFyView::m_arYwFqx, "DLFY_YWFQX"); }
int CDataView::StoreDlfyYwLxx() { return StoreSetoutRows(*this, &CDlFyView::m_arYwLxx, "DLFY_YWLXX"); }
int CDataView::StoreDlfyShqx() { return StoreSetoutRows(*this, &CDlFyView::m_arShqx, "DLFY_SHQX"); }
int CDataView::StoreDlfyZhpFy() { return StoreSetoutRows(*this, &CDlFyView::m_arZhpFy, "DLFY_ZHPFY"); }
int CDataView::StoreDlfyJchk() { return StoreSetoutRows(*this, &CDlFyView::m_arJchkShx, "DLFY_JCHK"); }
int CDataView::StoreDlfyYxNh() { return StoreSetoutRows(*this, &CDlFyView::m_arYxNh, "DLFY_YXNH"); }
