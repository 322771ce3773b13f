// A continuous section, a run of measured rows of one station, prepared for its analysis: the
// tunnel centre and design outline at the station and the points in the section frame.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Measured points farther than this from the centre, across or up, are not of the section.
constexpr double kContinuousSectionReach = 100.0;

} // namespace

CString CSuiDao::FindTunnelName(double station) const
{
    const int n = m_arShjDmSet.GetSize();
    if (n == 0)
        return CString();
    const double tolerance = model_host::StationTolerance();
    const CSdShjDmSet& first = m_arShjDmSet[0];
    if (first.m_dStartStation >= station && station >= first.m_dStartStation - tolerance)
        return first.m_strTunnelName;
    const CSdShjDmSet& last = m_arShjDmSet[n - 1];
    if (last.m_dEndStation <= station && station <= last.m_dEndStation + tolerance)
        return last.m_strTunnelName;
    for (const CSdShjDmSet& row : m_arShjDmSet)
        if (row.m_dStartStation <= station && station <= row.m_dEndStation)
            return row.m_strTunnelName;
    return CString();
}

void CSuiDao::ClearContinuousSections(int stage)
{
    for (CSdDmFx& section : m_arLxDmFx[stage]) {
        section.m_arPoint.RemoveAll();
        m_spareSectionPoints.push_back(std::move(section.m_arPoint));
    }
    m_arLxDmFx[stage].RemoveAll();
}

CString CSuiDao::PrepareContinuousSection(double station, int stage, int firstRow, int lastRow)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount || firstRow < 0 || lastRow >= m_arLxClPt[stage].GetSize())
        return CString("该断面的实测数据行不存在。");
    // The texts naming the rows are made only for a refusal: a split prepares thousands of sections.
    const auto rows = [&] {
        return "第" + FormatInt(firstRow + 1) + "行至第" + FormatInt(lastRow + 1) + "行数据输入有误：";
    };
    const auto head = [&] { return rows() + "该断面对应中桩桩号为" + line->FormatStation(station); };

    double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
    const int found = EvaluateTunnelCentre(station, offset, x, y, h, azimuth, 1);
    if (!(found & CentrePlanFound))
        return head() + "，无法查询到其中桩坐标，请检查平面设计数据是否输入完整，或其桩号是否与平面数据匹配 。";
    if (!(found & CentreLevelFound))
        return head() + "，无法查询到其设计高程，请检查纵断面设计数据是否输入完整，或其桩号是否与平面数据匹配。"
                        "如果您设置的超高为绕边轴旋转，则需要输入路宽及横坡数据。";

    CArray<CSdDmFx>& results = m_arLxDmFx[stage];
    CSdDmFx& section = results[results.Add(CSdDmFx())];
    if (!m_spareSectionPoints.empty()) {
        section.m_arPoint = std::move(m_spareSectionPoints.back());
        m_spareSectionPoints.pop_back();
    }
    section.m_nOutlineKind = MatchDesignSection(station, CString(), stage, section.m_pOutline);
    if (section.m_nOutlineKind == CSdDmFx::NoOutline)
        return head() + "，无法查询到其对应的" + GetTunnelStageName(stage) + "设计断面，请检查隧道设计断面库及布置数据。";
    if (section.m_pOutline->m_arElement.IsEmpty())
        return rows() + "对应的隧道断面为：" + section.m_pOutline->m_strName + "，但其未输入 " +
                 GetTunnelStageName(stage) + " 断面数据。";

    section.m_bOutlineValid = 1;
    section.m_dStation = station;
    section.m_strTunnelName = FindTunnelName(station);
    section.m_dResult[CSdDmFx::CentreX] = x;
    section.m_dResult[CSdDmFx::CentreY] = y;
    section.m_dResult[CSdDmFx::CentreH] = h;
    section.m_dResult[CSdDmFx::Azimuth] = azimuth;
    section.m_dResult[CSdDmFx::TunnelOffset] = offset;

    const CArray<CSdLxClPt>& measured = m_arLxClPt[stage];
    section.m_arPoint.Reserve(lastRow - firstRow + 2);
    for (int r = firstRow; r <= lastRow; ++r) {
        const CSdLxClPt& row = measured[r];
        CSdClPt point;
        point.m_strName = row.m_strName;
        point.m_dX = row.m_dX;
        point.m_dY = row.m_dY;
        point.m_dH = row.m_dH;
        point.m_dStation = row.m_dStation;
        if (m_bEliminateChainageDiff) {
            point.m_dOffset = row.m_dOffset;
            point.m_dHeight = row.m_dHeight;
        } else {
            double direction = 0.0, distance = 0.0;
            InverseAzimuth(x, y, row.m_dX, row.m_dY, &direction, &distance);
            // Left of the forward direction the offset is negative.
            if (NormalizedAngle(direction - azimuth) > std::numbers::pi)
                distance = -distance;
            point.m_dOffset = distance;
            point.m_dHeight = row.m_dH - h;
        }
        const auto number = [r] { return "第" + FormatInt(r + 1); };
        if (std::fabs(point.m_dOffset) > kContinuousSectionReach)
            return m_nSplitMode == 0 ? number() + "行数据坐标输入有误。"
                                     : number() + "行数据坐标输入有误。也可能该点是下一断面的实测点，请在编码处输入正确数据"
                                                  "或在项目设置中选择按里程自动区分断面";
        if (std::fabs(point.m_dHeight) > kContinuousSectionReach)
            return number() + "行数据高程输入有误。";
        section.m_arPoint.Add(std::move(point));
    }
    return CString();
}
