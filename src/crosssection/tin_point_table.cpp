/*
 * Checks one of the two terrain models' point tables row by row, turning the kept texts into
 * numbers, and deletes the points that lie in a rectangle. The check clears the model's checked
 * flag first and sets it again only after every row has passed, so a failed run leaves the model
 * unchecked. The deletion compares the numbers the check reads, not the texts.
 */
#include "crosssection/hdm.h"

#include "crosssection/input_columns.h"
#include "model/model_host.h"
#include "platform/c_locale.h"

#include <algorithm>

namespace {

const char* const kTinPointKeys[2] = {"TIN_PT_1", "TIN_PT_2"};

} // namespace

int CHdm::CheckTinPoints(int model)
{
    if (model < 0 || model > 1)
        return 0;
    m_bTinPtChecked[model] = 0;
    model_host::ShowNoDrawingText("");
    CArray<CTinPt>& points = m_arTinPt[model];
    // A lone point only lifts the model to its height, so it needs no position.
    const bool needsPosition = points.GetSize() > 1;
    CString fault;
    for (int i = 0; i < points.GetSize(); ++i) {
        CTinPt& point = points[i];
        if (needsPosition && (point.m_strX.IsEmpty() || point.m_strY.IsEmpty())) {
            fault.Format("数字地面模型第%d行三维点坐标XY必须输入", i + 1);
            break;
        }
        if (point.m_strH.IsEmpty()) {
            fault.Format("数字地面模型第%d行三维点高程必须输入完整", i + 1);
            break;
        }
        if (const CString untaken = UntakenTextFaults<CTinPt>(point, cross_section_columns::kTerrainPoints);
            !untaken.IsEmpty()) {
            fault = RowFaultHead("数字地面模型", i + 1, "点号", point.m_strName) + "\n" + untaken;
            break;
        }
        double* const values[] = {&point.m_dX, &point.m_dY, &point.m_dH};
        // Entry 0 of the column list is skipped, so values[] must keep the order of entries 1 to
        // 3. Rows before a faulty one already have their new numbers when the loop breaks.
        for (int k = 0; k < 3; ++k)
            ReadKeptNumber(cross_section_columns::kTerrainPoints[k + 1].column, point.*cross_section_columns::kTerrainPoints[k + 1].text,
                           *values[k]);
    }
    model_host::ShowNoDrawingText(fault);
    model_host::MarkCrossSectionTable(kTinPointKeys[model], !fault.IsEmpty(), false);
    if (!fault.IsEmpty())
        return 0;
    m_bTinPtChecked[model] = 1;
    return 1;
}

// Corners may come in either order and the edges count as inside. removed gets ascending indices
// as they stood before the deletion: with points 1 and 3 of five inside it holds 1 and 3, and old
// points 0, 2 and 4 end in slots 0, 1 and 2.
void CHdm::RemoveTinPointsInRect(int model, double x1, double y1, double x2, double y2, CArray<int>& removed)
{
    removed.RemoveAll();
    const double minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2), maxY = std::max(y1, y2);
    CArray<CTinPt>& points = m_arTinPt[model];
    // One pass that closes the gaps, rather than a removal per point shifting the rest each time.
    int kept = 0;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CTinPt& point = points[i];
        if (point.m_dX >= minX && point.m_dX <= maxX && point.m_dY >= minY && point.m_dY <= maxY) {
            removed.Add(i);
            continue;
        }
        if (kept != i)
            points[kept] = std::move(points[i]);
        ++kept;
    }
    points.SetSize(kept);
}
