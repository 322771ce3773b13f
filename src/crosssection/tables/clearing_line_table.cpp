// The clearing line of every stake as capping used it, point by point across the section.

#include "crosssection/tables/section_tables.h"

#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <algorithm>

using namespace section_tables;

namespace {

// The order here fixes the column numbers 1 to 8 that the cells below are written to.
const CResultColumn kClearingLineColumns[] = {
    {"序号", "", 1, 4},   {"桩号", "", 1, 4},   {"点位", "", 1, 4}, {"平距", "(m)", 1, 4},
    {"坐标", "X(m)", 3, 4}, {"", "Y(m)", 1, 4}, {"", "H(m)", 1, 4}, {"备注", "", 1, 4},
};

// Rows raised ahead when a stake's points run beyond the table.
constexpr int kClearingRowsAhead = 1000;

} // namespace

// Each capped stake gets a centre row, then its left points and its right points outward; the
// first stake with a capping error ends the table.
void CHdm::ShowClearingLineTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, "需要先戴帽成功"))
        return;
    // Records beyond the ground-line rows would have no stake to show.
    const int n = std::min(m_arDDmSj.GetSize(), m_arDmx.GetSize());
    if (n == 0)
        return;
    CWaitCursor wait;
    StartTable(*view, n, "清表线数据表", kClearingLineColumns);

    CRowCursor rows(*view);
    for (int i = 0; i < n; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        const int count = section.m_arClearL.GetSize() + section.m_arClearR.GetSize();
        const int r = rows.Next(0);
        // Room is made before the stake's rows are written. The count includes both first points,
        // which share the centre row, so it is enough: 5 left and 4 right points need 1 + 4 + 3 =
        // 8 rows against a count of 9.
        if (r + count >= view->GetRowCount())
            view->SetRowCount(r + count + kClearingRowsAhead);
        // The number is the stake's place in the ground-line table, so skipped stakes leave gaps
        // in it.
        view->SetCellInt(r, 1, i + 1, 0);
        view->SetCellText(r, 2, m_arDmx[i].m_strStation);
        if (!section.m_strCapError.IsEmpty()) {
            EndAtFailedStake(*view, rows, {8}, "戴帽有误");
            return;
        }
        if (count == 0)
            continue;
        // At least one side has points here, and either side's first point can give the height on
        // the centre line.
        const CDataUnit& centre = section.m_arClearL.IsEmpty() ? section.m_arClearR[0] : section.m_arClearL[0];
        view->SetCellText(r, 3, "中桩");
        view->SetCellText(r, 4, "0");
        view->SetCellDouble(r, 5, section.m_Zh.x, view->m_nCoordDecimals);
        view->SetCellDouble(r, 6, section.m_Zh.y, view->m_nCoordDecimals);
        view->SetCellDouble(r, 7, centre.y, view->m_nElevationDecimals);
        const CAcrossStake across(section.m_Zh);
        for (int side : {1, 0}) {
            const CArray<CDataUnit>& line = side ? section.m_arClearL : section.m_arClearR;
            // The first point lies on the centre line, shown in the centre row.
            for (int k = 1; k < line.GetSize(); ++k) {
                const int p = rows.Next(0);
                view->SetCellJoined(p, 1, TRUE);
                view->SetCellJoined(p, 2, TRUE);
                // The side is named once, at its first point off the centre; the rows after it
                // join that cell.
                if (k == 1)
                    view->SetCellText(p, 3, side ? "左" : "右");
                else
                    view->SetCellJoined(p, 3, TRUE);
                // Both sides store distances outward, so the left one is negated: a left point at
                // 6.5 is shown as -6.5, and the same signed offset gives its plan coordinates.
                const double offset = side ? -line[k].x : line[k].x;
                double x = 0.0;
                double y = 0.0;
                across.PointAt(offset, x, y);
                view->SetCellDouble(p, 4, offset, view->m_nDistanceDecimals);
                view->SetCellDouble(p, 5, x, view->m_nCoordDecimals);
                view->SetCellDouble(p, 6, y, view->m_nCoordDecimals);
                view->SetCellDouble(p, 7, line[k].y, view->m_nElevationDecimals);
            }
        }
    }
    rows.Finish();
}
