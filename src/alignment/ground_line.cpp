#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"

#include "alignment/station_search.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <cmath>

int CPmZdView::CheckGroundLine()
{
    m_bGroundLineDone = 0;
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;

    const int n = m_arrZdmDmx.GetSize();
    if (n == 0) {
        // A table emptied after a faulty state must not keep showing the old fault.
        ActivateTable("ZDMDMX", "");
        m_bGroundLineDone = 1;
        return 1;
    }
    if (n == 1) {
        ActivateTable("ZDMDMX", "纵断面地面线数据应至少两个桩号！请继续输入");
        return 0;
    }

    CString error;
    for (int i = 0; i < n; ++i) {
        CZdmDmx& point = m_arrZdmDmx[i];
        point.m_dMileage = ParseStation(point.m_strStation);
        if (point.m_dMileage < -1e9) {
            error.AppendFormat("第%d号桩的桩号（%s)不存在，请与断链数据校核。\n", i + 1,
                               point.m_strStation.GetString());
        } else if (i > 0 && m_arrZdmDmx[i - 1].m_dMileage > point.m_dMileage) {
            error.AppendFormat("桩号应按顺序输入，第%d号桩的桩号（%s)对应的实际里程应比上一桩对应的"
                               "里程大，如为长链重复桩号的后一个，请前加*号。\n",
                               i + 1, point.m_strStation.GetString());
        }
        if (point.m_strElevation.IsEmpty())
            error.AppendFormat("第%d号桩（%s）的的高程尚未输入。\n", i + 1,
                               point.m_strStation.GetString());
        // A text that typing cannot give is named, not read as the digits before it.
        if (const CString untaken = UntakenTextFaults<CZdmDmx>(point, whole_line_columns::kGroundProfile);
            !untaken.IsEmpty())
            error += RowFaultHead("纵断面地面线数据", i + 1, "桩号", point.m_strStation) + "\n" + untaken;
        else
            ReadKeptNumber(whole_line_columns::kGroundProfile[1].column, point.m_strElevation, point.m_dElevation);
    }
    if (!error.IsEmpty())
        error = "纵断面地面线数据有误:" + error;

    ActivateTable("ZDMDMX", error);
    if (!error.IsEmpty())
        return 0;
    m_bGroundLineDone = 1;
    return 1;
}

int CPmZdView::GetGroundElevation(double mileage, double& elevation)
{
    if (!m_bGroundLineDone && !CheckGroundLine())
        return 0;
    const int n = m_arrZdmDmx.GetSize();
    // The check keeps the points in station order: the scan stops no earlier than the point
    // before the first one that may lie within the tolerance of the mileage or past it.
    const double near = mileage - std::max(m_dStationTolerance, 0.0);
    const int first = FirstReached(0, n, [&](int i) {
        return m_arrZdmDmx[i].m_dMileage > near - StationSlack(near);
    });
    for (int i = std::max(first - 1, 0); i < n; ++i) {
        const CZdmDmx& point = m_arrZdmDmx[i];
        if (std::fabs(mileage - point.m_dMileage) < m_dStationTolerance) {
            elevation = point.m_dElevation;
            return 1;
        }
        if (point.m_dMileage > mileage || i == n - 1)
            return 0;
        const CZdmDmx& next = m_arrZdmDmx[i + 1];
        if (next.m_dMileage > mileage) {
            elevation = point.m_dElevation + (next.m_dElevation - point.m_dElevation) *
                                                 (mileage - point.m_dMileage) /
                                                 (next.m_dMileage - point.m_dMileage);
            return 1;
        }
    }
    return 0;
}
