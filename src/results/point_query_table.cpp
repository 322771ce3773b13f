// The fixed-point query: the station and offset of typed points, the design level there against
// their typed level, and the centre-line point they belong to, each found point drawn over the
// centre line.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "alignment/side_point_records.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/result_columns.h"

#include <cmath>

namespace {

// The order fixes the cell numbers 1 to 12 written below, and CreateTable is given the same 12, so
// a column added or moved here has to be followed there.
const CResultColumn kPointQueryColumns[] = {
    {"点名", "", 1, 4},
    {"查询点坐标", "X(m)", 3, 4},
    {"", "Y(m)", 1, 4},
    {"", "H(m)", 1, 4},
    {"查询结果（左-右+）", "桩号", 4, 4},
    {"", "偏距(m)", 1, 4},
    {"", "高程(m)", 1, 4},
    {"", "填挖(m)", 1, 4},
    {"对应中桩", "X(m)", 4, 4},
    {"", "Y(m)", 1, 4},
    {"", "高程(m)", 1, 4},
    {"", "切线方位", 1, 4},
};

} // namespace

// Returns FALSE when the design, width or crossfall data fail their check, when no points are
// listed or when the table can't be created. Once the table stands the result is TRUE: a point
// that can't be placed gets its reason in column 5, and the loop goes on.
BOOL CPmZdView::ShowPointQueryTable()
{
    if (!m_bProfileDesignDone && !CheckProfileDesign())
        return FALSE;
    if (!m_bWidthsDone && !CheckWidthData())
        return FALSE;
    if (!m_bCrossfallsDone && !CheckCrossfallChanges())
        return FALSE;
    const int n = m_arrDdChx.GetSize();
    if (n < 1 || !CreateTable(n, 12, "定点查询计算表", TRUE))
        return FALSE;
    SetResultColumns(*this, kPointQueryColumns);
    // Without a main drawing the table is still filled, and only the lines and marks are left out.
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->SetLayer("查询边桩", -1, 1, -1, TRUE);

    CZh foot;
    CSidePoint side;
    for (int i = 0; i < n; ++i) {
        const CDdChx& point = m_arrDdChx[i];
        const int row = i + 1;
        SetItemRow(i, row);
        SetCellText(row, 1, point.m_strName);
        if (point.m_strX.IsEmpty() || point.m_strY.IsEmpty()) {
            SetCellText(row, 5, "坐标不全");
            continue;
        }
        // A point is placed where its whole texts say, or not at all.
        if (FirstUntakenText<CDdChx>(point, whole_line_columns::kPointQueries)) {
            SetCellText(row, 5, "数值无效");
            continue;
        }
        SetCellText(row, 2, point.m_strX);
        SetCellText(row, 3, point.m_strY);
        SetCellText(row, 4, point.m_strH);
        const double x = TakenNumber(point, &CDdChx::m_strX, whole_line_columns::kPointQueries);
        const double y = TakenNumber(point, &CDdChx::m_strY, whole_line_columns::kPointQueries);
        // The same foot serves all rows, so it is cleared before each search to keep the last
        // point's results out of this row.
        foot.Reset();
        if (!ProjectPointNearStation(x, y, &foot, point.m_strZoneStation)) {
            SetCellText(row, 5, "未找到");
            continue;
        }
        EvaluateStation(foot, true, true);
        const CString station = FormatStation(foot.station, 1, -100);
        SetCellText(row, 5, station);
        SetCellDouble(row, 6, foot.offset, m_nDistanceDecimals, TRUE);
        DescribePlateAt(foot, foot.offset, &side);
        // A level that is not finite or is absurdly large leaves columns 7 and 8 blank.
        if (std::isfinite(side.z) && std::fabs(side.z) < 1e9) {
            SetCellDouble(row, 7, side.z, m_nElevationDecimals);
            // The difference is design less typed level, so a design of 102.5 over a point at 100
            // gives 2.5, a fill; a cut is negative. Without a typed level the cell stays blank.
            if (!point.m_strH.IsEmpty())
                SetCellDouble(row, 8, side.z - TakenNumber(point, &CDdChx::m_strH, whole_line_columns::kPointQueries), m_nElevationDecimals);
        }
        SetCellDouble(row, 9, foot.x, m_nCoordDecimals);
        SetCellDouble(row, 10, foot.y, m_nCoordDecimals);
        if (drawing) {
            drawing->AddLine("边桩连线", foot.x, foot.y, x, y);
            drawing->AddStationMark("查询中桩", foot.x, foot.y, "", station, 0, kHalfPi, 1, 0.0);
            drawing->AddStationMark("查询边桩", x, y, point.m_strName, "", 7, foot.azimuth, 1, 0.0);
        }
        // The centre level is written only when the evaluation got as far as the levels; the
        // coordinates and the azimuth don't wait for it.
        if (foot.doneFlags & CZh::DoneLevels)
            SetCellDouble(row, 11, foot.centreLevel, m_nElevationDecimals);
        SetCellAngle(row, 12, foot.azimuth, m_nAngleDecimals, FALSE);
    }
    return TRUE;
}
