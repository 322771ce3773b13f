/*
 * Fills the section grid from the layered records and proposes control points for its batches.
 * Stations pass between the two steps as cell text: FillAllSections formats them, and
 * SetUpStations parses them again and evaluates them on the plan, so it follows the rows as they
 * stand in the grid. The first and last station of a batch then go to ProposeStationSetup, which
 * needs both already evaluated.
 */
#include "inspection/section_batches.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "inspection/jc_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

CString CSectionGridCells::FillAllSections(const CJcModel& records, CPmZdView* line)
{
    const int sections = records.m_sections.GetSize();
    if (!records.m_layeringReady || sections == 0)
        return "请先进行分层，查看分层图形无误后再进行资料制作";
    ResetRows(sections + 1);
    // The line may be null; elevations then get three decimals and stations are written as plain
    // numbers.
    const int decimals = line ? line->m_nElevationDecimals : 3;
    auto deepest = [&](const CArray<CJcModel::CFcx>& layers) {
        const int n = layers.GetSize();
        return n >= 1 ? records.LayerNameFromIndex(n - 1) + " (共" + FormatInt(n) + "层)" : CString();
    };
    for (int i = 0; i < sections; ++i) {
        const CJcModel::CFcDm& section = records.m_sections[i];
        const CHdm::CDDmSj& record = *section.m_section;
        const double station = record.m_Zh.station;
        SetCellText(i, Station, line ? line->FormatStation(station, 1, -100) : FormatDouble(station, 3));
        // Design above ground is fill: 12.5 over 10.0 gives 填 with 2.5, the reverse gives 挖 with
        // 2.5, never a minus.
        const double d = record.m_dDesignElev - record.m_dGroundElev;
        SetCellText(i, CentreFill, d >= 0.0 ? "填" + FormatDouble(d, decimals) : "挖" + FormatDouble(-d, decimals));
        SetCellText(i, LeftLayers, deepest(section.m_leftLayers));
        SetCellText(i, RightLayers, deepest(section.m_rightLayers));
    }
    RenumberAndCount();
    return CString();
}

CString CSectionGridCells::SetUpStations(CPmZdView& line)
{
    // The plan is computed just when its flag says it is not done; the stations below cannot be
    // evaluated without it.
    if (!line.m_bPlanDone && !line.ComputePlan())
        return "全线测设中平面设计线有误。";
    if ((!line.m_bControlPointsDone && !line.CheckControlPoints()) || line.m_arrKzd.GetSize() == 0)
        return "全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。";
    const int n = GetRowCount() - 1;
    if (n <= 0)
        return "无断面数据导出。请尝试点“全部断面”恢复断面数据";
    auto evaluate = [&](int row, CZh& station) {
        station.Reset();
        station.station = line.ParseStation(GetCellText(row, Station));
        return station.HasStation() && line.EvaluatePlan(station, true);
    };
    auto offPlan = [](int row) {
        return "第" + FormatInt(row + 1) + "行桩号超出平面设计线范围，请尝试点“全部断面”恢复断面数据";
    };
    int first = -1;
    // The loop includes the closing row, which ends the last batch. Set-ups are emptied as the
    // loop reaches them, so after a refusal the rows further down still hold their earlier texts.
    for (int i = 0; i <= n; ++i) {
        SetCellText(i, StationSetup, "");
        if (!IsBreakRow(i)) {
            if (first < 0)
                first = i;
            continue;
        }
        if (first < 0)
            continue;
        CZh start, end;
        if (!evaluate(first, start))
            return offPlan(first);
        // A batch of one row reuses its start, and the middle of the batch is then that point
        // itself.
        if (i - 1 == first)
            end = start;
        else if (!evaluate(i - 1, end))
            return offPlan(i - 1);
        int indices[4];
        SetCellText(first, StationSetup, ProposeStationSetup(line, start, end, indices));
        first = -1;
    }
    return CString();
}

CString ProposeStationSetup(CPmZdView& line, const CZh& first, const CZh& last, int out[4])
{
    std::fill(out, out + 4, -1);
    if (!(first.doneFlags & CZh::DonePlan) || !(last.doneFlags & CZh::DonePlan))
        return CString();
    // The middle is that of the straight line between the ends, not a point on the curve: (100,
    // 200) and (140, 260) give (120, 230).
    const double mx = (first.x + last.x) * 0.5, my = (first.y + last.y) * 0.5;
    out[0] = line.FindNearestControlPoint(mx, my, true, -1);
    out[1] = line.FindNearestControlPoint(mx, my, true, out[0]);
    // Neither end's search is told of the other's result, so a short batch may name the same point
    // twice.
    out[2] = line.FindNearestControlPoint(first.x, first.y, false, -1);
    out[3] = line.FindNearestControlPoint(last.x, last.y, false, -1);
    if (std::all_of(out, out + 4, [](int index) { return index < 0; }))
        return CString();
    CString text;
    for (int k = 0; k < 4; ++k)
        text += (k ? ";" : "") + (out[k] >= 0 ? line.m_arrKzd[out[k]].m_strName : CString());
    return text;
}
