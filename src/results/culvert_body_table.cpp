// The culvert body table: the setting-out points of every culvert body the user chose to see, with
// a large-scale plan of the bodies and their point names.

#include "alignment/pmzd_view.h"
#include "bridge/small_bridge_data.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/result_columns.h"

#include <vector>

namespace {

// Builds a table of culvert body points and, where a main drawing exists, a plan beside it. Bodies
// are checked as a whole before the first row is written, then taken in array order, with hidden
// ones skipped. The display selection of each body decides which points ListedPoints hands over,
// and one row counter runs through all bodies, so rows and bodies do not correspond by index.
const CResultColumn kCulvertBodyColumns[] = {
    {"桩号", "", 1, 4},     {"部位", "", 1, 4},     {"点名", "", 1, 4}, {"坐标", "X(m)", 3, 4},
    {"", "Y(m)", 1, 4},     {"", "H(m)", 1, 4},     {"备注", "", 1, 4},
};
constexpr int kRowsPerBody = 7;
// Room added beyond a body that outgrows the rows reserved, so that the table grows seldom.
constexpr int kGrowthRows = 200;

// The points of the body its display selection lists, in table order.
std::vector<const CPtEx*> ListedPoints(const CQhBody& body)
{
    // The pointers lead into the body's own members and hold only while its point arrays are not
    // resized.
    std::vector<const CPtEx*> points;
    if (body.Shows("中心"))
        points.push_back(&body.m_ptCenter);
    if (body.Shows("轴线"))
        for (const CPtEx& end : body.m_ptAxisEnds)
            points.push_back(&end);
    if (body.Shows("角点"))
        for (const CPtEx& corner : body.m_ptCorners)
            points.push_back(&corner);
    for (const CPtEx& point : body.m_arrStructurePoints)
        if (body.ShowsStructurePoint(point))
            points.push_back(&point);
    return points;
}

} // namespace

int CPmZdView::ShowCulvertBodyTable()
{
    if (GetPlanElementCount() == 0)
        return 0;
    CArray<CQhBody>& bodies = m_QhData.m_arrBody;
    if (bodies.IsEmpty())
        return 0;
    if (!CreateTable(kRowsPerBody * bodies.GetSize(), 7, "小桥涵主体计算表", TRUE))
        return 0;
    SetPointColumns(3, -1, 4, 5, 6, -1, 1, 0, 0);
    EnableTotalStation(TRUE);
    SetResultColumns(*this, kCulvertBodyColumns);

    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(12);
    DrawCenterLine(-1, FALSE);

    const CString fault = m_QhData.CheckBodies();
    if (!fault.IsEmpty()) {
        ActivateTable("", fault);
        return 0;
    }

    int r = 0;
    for (int i = 0; i < bodies.GetSize(); ++i) {
        CQhBody& body = bodies[i];
        if (body.m_strDisplay == "不显示")
            continue;
        ++r;
        // Ties the body's first row to its array index i, which runs ahead of the row order once a
        // hidden body is skipped.
        SetItemRow(i, r);
        const int structurePoints = body.m_arrStructurePoints.GetSize();
        // Structure points come on top of the seven rows reserved. At row 15 of a 21-row table, a
        // body with 10 of them needs 32, so the table grows to 232.
        if (GetRowCount() < r + kRowsPerBody + structurePoints)
            SetRowCount(r + kRowsPerBody + kGrowthRows + structurePoints);
        SetCellText(r, 1, FormatStation(body.m_zhStation.station, 1, -100));
        SetCellText(r, 7, body.Label());

        const bool levels = body.HasElevations();
        bool first = true;
        for (const CPtEx* point : ListedPoints(body)) {
            if (!first) {
                ++r;
                SetCellJoined(r, 1, TRUE);
            }
            first = false;
            SetCellText(r, 2, point->code);
            SetCellText(r, 3, point->name);
            SetCellDouble(r, 4, point->x, m_nCoordDecimals);
            SetCellDouble(r, 5, point->y, m_nCoordDecimals);
            if (levels)
                SetCellDouble(r, 6, point->z, m_nElevationDecimals);
        }
        if (drawing)
            body.DrawPlan(*drawing, TRUE);
    }
    // Cuts off rows reserved for hidden bodies or unlisted points.
    SetRowCount(r);
    return 1;
}
