/*
 * Fills centre elevations into the data-input grid through an adapter that shows the grid as plain
 * rows and cells. A refusal goes back to the caller as text, while a finished run reports its
 * counts in a message box and returns an empty string.
 */
#include "crosssection/centre_elevations.h"
#include "crosssection/hdm.h"

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "platform/user_interaction.h"

#include <algorithm>

namespace {

// The data-input grid without its entry row.
class CGridCentreRows : public CCentreElevationRows {
public:
    explicit CGridCentreRows(CListEx& grid) : m_grid(grid) {}
    // The last grid row is the entry row and is left out; an empty grid gives 0 rather than -1.
    int GetRowCount() const override { return std::max(m_grid.GetRowCount() - 1, 0); }
    const CString& GetCellText(int row, int col) const override { return m_grid.GetCellText(row, col); }
    void SetCellText(int row, int col, const CString& text) override { m_grid.SetCellText(row, col, text); }

private:
    CListEx& m_grid;
};

} // namespace

CString CHdm::GetCentreElevations(void*, CString key, int)
{
    if (!g_pHdm || !g_pPmZdView || !g_pDataView)
        return "";
    CDataView& view = *g_pDataView;
    CGridCentreRows rows(view.m_List);
    const CCentreElevationResult result = FillCentreElevations(*g_pHdm, *g_pPmZdView, key, rows);
    if (result.refused)
        return result.error;
    // Without a filled row the grid is unchanged, so no undo step is pushed and nothing is stored
    // or computed.
    if (result.filled > 0) {
        view.PushUndoAndUpdateButtons();
        view.ComputeStored(view.StoreGridToDoc(TRUE));
    }
    AfxMessageBox(CentreElevationReport(result.filled, result.missed));
    return "";
}
