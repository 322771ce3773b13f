// All results of the whole line at once: every input table checked again in a fixed order, the
// station list evaluated in full or only in elevation.

#include "alignment/pm_element.h"
#include "alignment/profile_records.h"

namespace {

// What the data can give at a station: a position and widths where the plan reaches, an
// elevation where the grade points reach, levels where both do, each reach as the evaluation
// takes it. A station beyond the plan or the profile lacks those results by the data's extent,
// not by a failed evaluation.
int ExpectedDoneFlags(const CPmZdView& view, double station)
{
    const double tolerance = view.m_dStationTolerance;
    int flags = 0;
    const int elements = view.m_arrPmElement.GetSize();
    if (elements > 0 && station >= view.m_arrPmElement[0].m_dStartMileage - tolerance &&
        station < view.m_arrPmElement[elements - 1].m_dStartMileage + tolerance)
        flags |= CZh::DonePlan | CZh::DoneWidths;
    const int points = view.m_arrBpd.GetSize();
    if (points >= 2 && station >= view.m_arrBpd[0].m_dMileage - tolerance &&
        station <= view.m_arrBpd[points - 1].m_dMileage + tolerance)
        flags |= CZh::DoneElevation;
    if ((flags & CZh::DonePlan) && (flags & CZh::DoneElevation))
        flags |= CZh::DoneLevels;
    return flags;
}

// The first station that could not be evaluated, the result it lacks and the table to look at.
CString StationFailureText(CPmZdView& view, double station, int missing, int failed)
{
    const char* result = "路幅横坡";
    const char* table = "路幅横坡数据";
    if (missing & CZh::DonePlan) {
        result = "平面位置";
        table = "平面设计线数据";
    } else if (missing & CZh::DoneElevation) {
        result = "设计高程";
        table = "纵断面设计数据";
    } else if (missing & CZh::DoneWidths) {
        result = "路幅宽度";
        table = view.m_BzhHdm.m_nWidthType == 1 ? "道路边线数据" : "路幅宽度数据";
    }
    CString text;
    text.Format("全线逐桩计算失败：桩号%s的%s无法计算。\n共有%d个桩号未能完整计算，请检查%s。",
                view.FormatStation(station).GetString(), result, failed, table);
    return text;
}

} // namespace

int CPmZdView::CheckAllData()
{
    if (!m_bPlanDone && !ComputePlan())
        return 0;
    if (!m_bGroundLineDone && !CheckGroundLine())
        return 0;
    if (!m_bProfileDesignDone && !CheckProfileDesign())
        return 0;
    if (!m_bWidthsDone && !CheckWidthData())
        return 0;
    if (!m_bCrossfallsDone && !CheckCrossfallChanges())
        return 0;
    // The structure table keeps no done flag of its own.
    if (!CheckBridgeTunnelData())
        return 0;
    if (m_bJunctionsDone)
        return 1;
    return CheckIntersectionData() ? 1 : 0;
}

int CPmZdView::ComputeWholeLine()
{
    m_bWholeLineDone = 0;
    m_bProfileStationsDone = 0;
    if (!BuildStationList())
        return 0;

    const int count = m_arrZh.GetSize();
    int failed = 0;
    int first = -1;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        CZh& zh = m_arrZh[i];
        EvaluateStation(zh, false, false);
        const int expected = ExpectedDoneFlags(*this, zh.station);
        if ((zh.doneFlags & expected) != expected) {
            if (failed++ == 0) {
                first = i;
                missing = expected & ~zh.doneFlags;
            }
        }
    }
    if (failed > 0) {
        ActivateTable("", StationFailureText(*this, m_arrZh[first].station, missing, failed));
        return 0;
    }

    m_bWholeLineDone = 1;
    m_bProfileStationsDone = 1;
    return 1;
}

int CPmZdView::ComputeProfileElevations()
{
    m_bProfileStationsDone = 0;
    if (m_arrZdmShj.GetSize() < 2)
        return 0;
    if (m_bWholeLineDone) {
        m_bProfileStationsDone = 1;
        return 1;
    }
    if (!BuildStationList())
        return 0;

    const int count = m_arrZh.GetSize();
    int failed = 0;
    int first = -1;
    for (int i = 0; i < count; ++i) {
        CZh& zh = m_arrZh[i];
        const bool done = EvaluateElevation(zh, false) != 0;
        if (!done && (ExpectedDoneFlags(*this, zh.station) & CZh::DoneElevation)) {
            if (failed++ == 0)
                first = i;
        }
    }
    if (failed > 0) {
        ActivateTable(
            "", StationFailureText(*this, m_arrZh[first].station, CZh::DoneElevation, failed));
        return 0;
    }

    m_bProfileStationsDone = 1;
    return 1;
}
