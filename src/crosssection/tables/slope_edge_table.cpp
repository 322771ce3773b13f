// The slope top of a cut or the slope toe of a fill on each side of every stake, as capping
// found it: the stake-out list that can go to a total station.

#include "crosssection/tables/section_tables.h"

#include "model/model_host.h"
#include "platform/wait_cursor.h"

using namespace section_tables;

namespace {

const CResultColumn kSlopeEdgeColumns[] = {
    {"序号", "", 1, 4},       {"桩号", "", 1, 4},        {"位置", "", 1, 4},     {"距离", "( m )", 1, 4},
    {"坐标", "X( m )", 2, 4}, {"", "Y( m )", 1, 4}, {"高程", "( m )", 1, 4}, {"备注", "", 1, 4},
};

} // namespace

void CHdm::ShowSlopeEdgeTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, kCappingFailed))
        return;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return;
    StartTable(*view, 2 * n, "坡口坡脚计算表", kSlopeEdgeColumns, TRUE);
    view->SetPointColumns(2, 3, 5, 6, 7, 0, 0, 0, 0);

    CRowCursor rows(*view);
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        const CAcrossStake across(section.m_Zh);
        for (int side : {1, 0}) {
            const int r = rows.Next(0);
            if (side) {
                view->SetCellInt(r, 1, i + 1, 0);
                view->SetCellText(r, 2, view->FormatStation(section.m_Zh.station, 1, -100));
            } else {
                view->SetCellJoined(r, 1, TRUE);
                view->SetCellJoined(r, 2, TRUE);
            }
            view->SetCellText(r, 3, side ? "左" : "右");
            // A side without ground line has no slope edge.
            if ((side ? section.m_arGroundL : section.m_arGroundR).IsEmpty())
                continue;
            const CDataUnit& edge = side ? section.m_OuterL : section.m_OuterR;
            double x = 0.0;
            double y = 0.0;
            across.PointAt(side ? -edge.x : edge.x, x, y);
            view->SetCellDouble(r, 4, edge.x, view->m_nDistanceDecimals);
            view->SetCellDouble(r, 5, x, view->m_nCoordDecimals);
            view->SetCellDouble(r, 6, y, view->m_nCoordDecimals);
            view->SetCellDouble(r, 7, edge.y, view->m_nElevationDecimals);
        }
    }
    rows.Finish();
}
