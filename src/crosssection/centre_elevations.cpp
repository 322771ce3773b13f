/*
 * Fills the empty centre cells of one table row by row, after checks that refuse the whole request
 * before a cell is touched. For the ground-line table each stake is first looked up in the
 * profile, with a cursor that moves forward as the rows go by. A stake without a profile match,
 * like any construction-line stake, is interpolated between the first points of its left and right
 * lines. A row that yields nothing is counted as missed and the run goes on.
 */
#include "crosssection/centre_elevations.h"

#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/user_interaction.h"

#include <cmath>
#include <string_view>

namespace {

// The first point of a side's line: its distance from the centre and its elevation. With
// coordinates the distance is measured in plan from the stake. False when the line has no
// complete first point.
bool FirstPointOfSide(const CString& text, bool byCoordinates, const CZh& stake, double& distance,
                      double& elevation)
{
    if (text.IsEmpty())
        return false;
    // Only the group before the first bar counts: 3.5;102.4|8;101 gives distance 3.5 and elevation
    // 102.4.
    const int bar = text.Find('|');
    const CString group = bar < 0 ? text : text.Left(bar);
    std::string_view fields[3];
    const int needed = byCoordinates ? 3 : 2;
    if (SplitFields(group, ';', fields, needed) < needed)
        return false;
    // A point that does not read whole gives the stake no elevation.
    double values[3] = {};
    for (int k = 0; k < needed; ++k)
        if (fields[k].empty() || !ReadKeptNumber(cross_section_columns::kGroundPoint[k], CString(fields[k]), values[k]))
            return false;
    if (byCoordinates) {
        distance = PointDistance(stake.x, stake.y, values[0], values[1]);
        elevation = values[2];
    } else {
        distance = values[0];
        elevation = values[1];
    }
    return true;
}

} // namespace

CCentreElevationResult FillCentreElevations(CHdm& sections, CPmZdView& line, const CString& key,
                                            CCentreElevationRows& rows)
{
    CCentreElevationResult result;
    auto refuse = [&result](const char* message) {
        AfxMessageBox(message);
        result.refused = true;
        return result;
    };

    const bool groundLine = key == "HDM_DMX";
    int offsetType = 0;
    int heightType = 0;
    if (groundLine) {
        offsetType = sections.m_nGroundOffsetType;
        heightType = sections.m_nGroundHeightType;
        if (!line.m_bGroundLineDone && !line.CheckGroundLine())
            return refuse("全线测设纵断面地面线数据有误，请更正后使用本功能。");
    } else if (key.Left(10) == "HDM_FQSHGX") {
        // What follows the ten-character prefix is a zero-based index, so HDM_FQSHGX2 means the
        // third construction line.
        const int n = ReadOwnInteger(key.Mid(10));
        if (n < 0 || n >= sections.m_arShgX.GetSize())
            return refuse("施工线不存在。");
        offsetType = sections.m_arShgX[n].m_nOffsetType;
        heightType = sections.m_arShgX[n].m_nHeightType;
    } else {
        return refuse("数据类型错误。");
    }
    if (rows.GetRowCount() == 0)
        return refuse("请先输入地面线或施工线。");
    if (heightType != 2) {
        // The returned copy is dropped: refuse shows the message and sets the flag, and error is
        // added to result afterwards.
        refuse(groundLine ? "项目设置中地面线高差类型不是“绝对高程”，不能从横断面地面线中获取中桩高程。"
                          : "该施工线的高差类型不是“绝对高程”，不能从施工线中获取中桩高程。");
        result.error = "错误:高差类型不是“绝对高程”，不能获取中桩高程。";
        return result;
    }

    const CArray<CPmZdView::CZdmDmx>& profile = line.m_arrZdmDmx;
    const bool byCoordinates = offsetType == 2;
    int cursor = 0;
    CZh stake;
    for (int r = 0; r < rows.GetRowCount(); ++r) {
        if (!rows.GetCellText(r, CCentreElevationRows::ColCentre).IsEmpty())
            continue;
        const CString& station = rows.GetCellText(r, CCentreElevationRows::ColStation);
        if (station.IsEmpty()) {
            ++result.missed;
            continue;
        }
        stake.station = line.ParseStation(station);
        // The plan position comes before both sources: a stake that cannot be placed is missed
        // even if the profile holds it.
        if (!line.EvaluatePlan(stake, true)) {
            ++result.missed;
            continue;
        }
        if (groundLine) {
            const double tolerance = line.m_dStationTolerance;
            int k = cursor;
            int match = -1;
            // Tolerance is tested before order, so a profile row slightly above the stake still
            // matches instead of ending the search. The early stop relies on mileages rising
            // through the profile.
            for (; k < profile.GetSize(); ++k) {
                if (std::fabs(profile[k].m_dMileage - stake.station) < tolerance) {
                    match = k;
                    break;
                }
                if (profile[k].m_dMileage > stake.station)
                    break;
            }
            if (match >= 0) {
                rows.SetCellText(r, CCentreElevationRows::ColCentre, profile[match].m_strElevation);
                ++result.filled;
                // The profile rows passed lie below this stake by the tolerance or more, so no
                // later stake of the ordered table can match them.
                cursor = match;
                continue;
            }
            // Resumes one row before the stop, so the first row above this stake is still ahead
            // for the next one. Earlier rows are not visited again, which is why stakes have to
            // rise down the table.
            cursor = k > 0 ? k - 1 : 0;
        }
        double dL = 0.0, hL = 0.0, dR = 0.0, hR = 0.0;
        if (!FirstPointOfSide(rows.GetCellText(r, CCentreElevationRows::ColLeft), byCoordinates, stake, dL, hL) ||
            !FirstPointOfSide(rows.GetCellText(r, CCentreElevationRows::ColRight), byCoordinates, stake, dR, hR)) {
            ++result.missed;
            continue;
        }
        // Linear between the two points: left 2 out at 10 and right 6 out at 14 give 10 + 4 * 2 /
        // 8 = 11. When both points lie at the centre the divisor vanishes, so the mean is taken.
        const double h = dL + dR < 1e-5 ? (hL + hR) * 0.5 : hL + (hR - hL) * dL / (dL + dR);
        rows.SetCellText(r, CCentreElevationRows::ColCentre, FormatDouble(h, line.m_nElevationDecimals));
        ++result.filled;
    }
    return result;
}

CString CentreElevationReport(int filled, int missed)
{
    CString report;
    if (filled > 0)
        report.Format("已获取到%d个桩号的中桩高程", filled);
    if (missed > 0) {
        CString tail;
        tail.Format("\n\n尚存在有%d个桩号未获取高程，可能的原因有：\n1、该桩已输入中桩高程，软件不再计算获取\n"
                    "2、桩号输入不正确\n3、左右侧数据未正确输入",
                    missed);
        return report + tail;
    }
    // After a run that was not refused, two zero counts mean no centre cell was empty.
    return filled > 0 ? report : CString("未计算获取到中桩高程，已输入中桩高程的，软件不再重新计算");
}
