// A table leaving for CAD: its ruling and cell texts as the printer draws them, the whole table on
// one sheet, one drawing unit a printed millimetre, y up.

#include "table/table_view.h"

#include "graphics/cad_output.h"

#include <functional>

namespace {

const std::vector<CCadLayerStyle> kTableLayers = {{"0", 7, true, 0}};

// Lays every row out as printed, lets draw paint the table on a context that hands it to output,
// then gives the view its screen layout back.
void OutputPrintedTable(CTableView& view, CCadOutput& output, const std::function<void(CDC*)>& draw)
{
    if (view.m_nRows < 1 || view.m_nCols < 1 || !view.m_strErrorText.IsEmpty())
        return;
    const int topRow = view.m_nTopRow;
    const int pageCount = view.m_nPageCount;
    const int currentPage = view.m_nCurPage;
    view.m_nPageCount = view.m_nCurPage = 1;
    view.m_bWidthsValid = FALSE;
    view.CalcColumnWidths(1, view.m_nRows, TRUE);
    // Layout units print at the print text height over the screen text height.
    const double millimetres = view.m_dPrintTextHeight / std::max(1, view.m_nTextHeight);
    CCadOutputDC dc(output, CCadOutputDC::Mapping{0.0, 0.0, millimetres, -millimetres});
    draw(&dc);
    view.m_nPageCount = pageCount;
    view.m_nCurPage = currentPage;
    view.m_bWidthsValid = FALSE;
    view.CalcColumnWidths(topRow, -1, FALSE);
    view.update();
}

} // namespace

void CTableView::OnExportCad()
{
    m_dlgExportCad.ShowFor(this);
}

BOOL CTableView::OutputTableToDxf(CString path, CString* reason)
{
    CDxfFileOutput file(path, kTableLayers, 1.0);
    OutputPrintedTable(*this, file, [this](CDC* dc) { DrawTable(dc); });
    const CString problem = file.Finish();
    if (reason)
        *reason = problem;
    return problem.IsEmpty();
}

BOOL CTableView::OutputTableToCad(CCadLink& link)
{
    CCadLinkOutput cad(link, kTableLayers);
    OutputPrintedTable(*this, cad, [this](CDC* dc) { DrawTable(dc); });
    return TRUE;
}
