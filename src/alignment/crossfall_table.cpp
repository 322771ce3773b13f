/*
 * Checks the table of crossfall changes, which holds superelevation in metres on a track line, and
 * answers what applies at a station. The check parses each row, links each plate's entries across
 * rows and prepares a running reach for the circle improvements; only then is the done flag set.
 * The lookups depend on those links, so they run the check first or refuse to work without it. On
 * a track the interpolated value is finished with a correction that rounds the kink at a row.
 */
#include "alignment/pmzd_view.h"

#include "alignment/input_columns.h"
#include "alignment/station_search.h"
#include "alignment/width_crossfall_lookup.h"

#include <algorithm>
#include <cmath>
#include <limits>

int CPmZdView::CheckCrossfallChanges()
{
    m_bCrossfallsDone = 0;
    if (!m_bProfileDesignDone && !CheckProfileDesign())
        return 0;
    if (!m_bWidthsDone && !CheckWidthData())
        return 0;

    const int rowCount = m_arrHpData.GetSize();
    // An empty table is valid but leaves the done flag at 0; the getters test for it before they
    // look at the flag.
    if (rowCount == 0) {
        ActivateTable("HP", "");
        return 1;
    }
    const bool track = IsTrackLine() != 0;
    if (m_arrBpd.GetSize() == 0) {
        ActivateTable("HP", track ? "轨道超高变化数据需要先输入纵断面设计数据"
                                  : "横坡变化数据需要先输入纵断面设计数据");
        return 0;
    }

    const int leftCount = m_BzhHdm.m_arrLeft.GetSize();
    const int rightCount = m_BzhHdm.m_arrRight.GetSize();
    // For each plate, the row its entry is linked back to, carried from row to row.
    CArray<int> leftLast;
    CArray<int> rightLast;
    leftLast.SetSize(leftCount);
    rightLast.SetSize(rightCount);
    int transition = 0;

    CString message;
    for (int r = 0; r < rowCount; ++r) {
        CLkHpData& row = m_arrHpData[r];
        CString faults;
        if (row.m_strStation.IsEmpty())
            faults += "  桩号必须输入；\n";
        // A station that does not exist comes back below -1e9. Stations have to rise strictly, as
        // the circle correction later divides by their differences.
        row.m_dStation = ParseStation(row.m_strStation);
        if (row.m_dStation < -1e9) {
            faults += "  该桩号不存在，请与断链数据校核；\n";
        } else if (r > 0) {
            const double previous = m_arrHpData[r - 1].m_dStation;
            if (row.m_dStation == previous)
                faults += "  该桩所对应的里程不应与上一桩号相同，如果是分幅或分板块导入的数据，可以点"
                          "“辅助”，再选择合并分幅数据。\r\n";
            else if (row.m_dStation < previous)
                faults += "  该桩所对应的里程应大于上一桩号所对应的里程，如果只是里程混乱，可以点排序"
                          "功能；如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n";
        }

        if (!row.m_strTransition.IsEmpty()) {
            if (row.m_strTransition.Find("线性") >= 0)
                transition = 0;
            else if (row.m_strTransition.Find("三次") >= 0)
                transition = 1;
            else
                faults += "  不支持的过渡方式；\n";
        }
        // A blank text inherits the mode of the row above, and the first row starts linear: the
        // texts 三次, blank, 线性 give 1, 1, 0.
        row.m_nTransitionType = transition;
        // The circle improvement is read where the lookups need it, as a length in metres.
        row.m_dCircleImprovement = 0.0;
        if (!ReadKeptNumber(whole_line_columns::kCircleImprovement, row.m_strCircleImprovement,
                            row.m_dCircleImprovement))
            faults += "  " + KeptTextFault(whole_line_columns::kCircleImprovement, row.m_strCircleImprovement) + "；\n";
        // The improvement is centred on the row, so it ends half its length further on. A row
        // without one gets minus infinity and cannot raise the maximum below.
        const double reach = std::fabs(row.m_dCircleImprovement) < 1e-6
                                 ? -std::numeric_limits<double>::infinity()
                                 : row.m_dStation + row.m_dCircleImprovement / 2.0;
        // The running maximum never falls, which lets the correction search it by halves. Station
        // 100 with 40 m gives 120, station 200 with none keeps 120, station 300 with 20 m gives
        // 310.
        row.m_dCircleReach = r > 0 ? std::max(m_arrHpData[r - 1].m_dCircleReach, reach) : reach;

        row.m_arrLeft.SetSize(leftCount);
        row.m_arrRight.SetSize(rightCount);
        for (int side = 0; side < 2; ++side) {
            CArray<CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
            const CArray<CBzhHdm::CBk>& plates = side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
            CArray<int>& last = side == 0 ? leftLast : rightLast;
            for (int j = 0; j < entries.GetSize(); ++j) {
                CLkHpData::CBk& entry = entries[j];
                // Cleared before linking so that no link of an earlier check survives.
                entry.m_nNextRow = -1;
                if (!entry.m_strText.IsEmpty()) {
                    entry.m_dValue = 0.0;
                    if (!ReadKeptNumber(whole_line_columns::kPlateCrossfall, entry.m_strText, entry.m_dValue))
                        faults += "  " + KeptTextFault(whole_line_columns::kPlateCrossfall, entry.m_strText) + "；\n";
                    else if (track) {
                        if (std::fabs(entry.m_dValue) > 0.3)
                            faults += "  板块 " + plates[j].m_strName + " 超高值过大，单位为米；\n";
                    } else {
                        // Road entries are typed in percent, so 2 becomes 0.02; a track entry
                        // stays in metres as typed.
                        entry.m_dValue /= 100.0;
                    }
                    LinkTypedEntry(m_arrHpData, r, side, j, &last[j]);
                } else if (r == 0) {
                    // A blank in the first row counts as an entry with the plate's standard
                    // crossfall, so every plate has a row to start from.
                    last[j] = 0;
                    entry.m_dValue = plates[j].m_dCrossfall;
                } else {
                    entry.m_dValue = 0.0;
                }
                entry.m_nPrevRow = last[j];
            }
        }

        // Only the innermost plate of each side is tested. A blank first row can fail too, since
        // the standard crossfall has just been put into it.
        if (m_nSuperAxis == 3 &&
            ((leftCount > 0 && row.m_arrLeft[0].m_dValue != 0.0) ||
             (rightCount > 0 && row.m_arrRight[0].m_dValue != 0.0)))
            faults += "  在项目设置中设置的超高旋转轴位置在中分带两侧，此时中分带横坡度应为0，"
                      "否则超高旋转轴位置请选择道路中线；\n";

        if (!faults.IsEmpty()) {
            message.Format("横坡变化数据第%d变化点处发现错误：\n", r + 1);
            message += faults;
            break;
        }
    }

    ActivateTable("HP", message);
    if (!message.IsEmpty())
        return 0;
    m_bCrossfallsDone = 1;
    return 1;
}

// A side keeps -1e10 when it has no carriageway plate or the table fails its check. Without rows
// the plate's standard crossfall is the answer. The return value is 1 in those cases as well.
int CPmZdView::GetCarriagewayCrossfalls(double station, double* left, double* right)
{
    *left = -1e10;
    *right = -1e10;
    if (IsTrackLine())
        return GetTrackSuperelevation(station, left, right);

    const int lane[2] = {m_BzhHdm.m_nLeftCarriageway, m_BzhHdm.m_nRightCarriageway};
    double* out[2] = {left, right};
    const bool table = m_arrHpData.GetSize() > 0 && (m_bCrossfallsDone || CheckCrossfallChanges());
    for (int side = 0; side < 2; ++side) {
        const CArray<CBzhHdm::CBk>& plates = side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
        if (lane[side] < 0 || lane[side] >= plates.GetSize())
            continue;
        if (m_arrHpData.GetSize() == 0)
            *out[side] = plates[lane[side]].m_dCrossfall;
        else if (table)
            LookupPlateValue(m_arrHpData, side, lane[side], station, true, out[side]);
    }
    return 1;
}

// The result is 1 even when both values are 0 because the table is empty or faulty.
int CPmZdView::GetTrackSuperelevation(double station, double* left, double* right)
{
    *left = 0.0;
    *right = 0.0;
    if (m_arrHpData.GetSize() == 0)
        return 1;
    // Row indexes are only sound after a passed check.
    if (!m_bCrossfallsDone && !CheckCrossfallChanges())
        return 1;
    LookupPlateValue(m_arrHpData, 0, 0, station, true, left);
    LookupPlateValue(m_arrHpData, 1, 0, station, true, right);
    double leftCorrection = 0.0;
    double rightCorrection = 0.0;
    if (GetTrackCircleCorrection(station, &leftCorrection, &rightCorrection) == 1) {
        *left += leftCorrection;
        *right += rightCorrection;
    }
    return 1;
}

// Does not run the check itself; the caller has to. Outside every improvement both corrections are
// 0, whether the result is 0 or 1.
int CPmZdView::GetTrackCircleCorrection(double station, double* left, double* right)
{
    *left = 0.0;
    *right = 0.0;
    if (!IsTrackLine() || !m_bCrossfallsDone)
        return 0;
    const int m = m_arrHpData.GetSize();
    if (m == 0)
        return 1;

    // A row whose improvement and every earlier one end before the station never stops the scan.
    const double from = station - StationSlack(station);
    // The slack only makes the skipping cautious; the exact test is the one in the loop.
    int i = FirstReached(0, m, [&](int r) { return m_arrHpData[r].m_dCircleReach >= from; });
    double d = 0.0;
    for (; i < m; ++i) {
        const double length = m_arrHpData[i].m_dCircleImprovement;
        if (std::fabs(length) < 1e-6)
            continue;
        // Distance from the start of the improvement: a row at 200 with 40 m covers 180 to 220, so
        // station 190 gives 10.
        d = station - m_arrHpData[i].m_dStation + length / 2.0;
        if (d <= length)
            break;
    }
    if (i == m)
        return 1;
    // The station lies before the start of the next improvement, in the plain stretch between two
    // of them.
    if (d < 0.0)
        return 0;

    const double length = m_arrHpData[i].m_dCircleImprovement;
    double* out[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        auto rail = [&](int row) -> double {
            const CArray<CLkHpData::CBk>& entries =
                side == 0 ? m_arrHpData[row].m_arrLeft : m_arrHpData[row].m_arrRight;
            return entries.GetSize() > 0 ? entries[0].m_dValue : 0.0;
        };
        // Slopes of the rail value before and after the row. At the first and last row the side
        // without a neighbour counts as level.
        double g1 = 0.0;
        double g2 = 0.0;
        if (i > 0)
            g1 = (rail(i) - rail(i - 1)) /
                 (m_arrHpData[i].m_dStation - m_arrHpData[i - 1].m_dStation);
        if (i < m - 1)
            g2 = (rail(i + 1) - rail(i)) /
                 (m_arrHpData[i + 1].m_dStation - m_arrHpData[i].m_dStation);
        const double dg = g2 - g1;
        // Without a real kink there is nothing to round, and the division below would blow up.
        if (std::fabs(dg) <= 1e-6)
            continue;
        // A parabola over the kink, 0 at both ends and largest in the middle. With length 40 and a
        // slope change of 0.001 the radius is 40000, and at d = 20 the correction is 400 / 80000 =
        // 0.005.
        const double radius = length / std::fabs(dg);
        double correction = d <= length / 2.0 ? d * d / (2.0 * radius)
                                              : (length - d) * (length - d) / (2.0 * radius);
        // A slope that falls off after the row is rounded from below, so the correction lowers the
        // value.
        if (dg < -1e-6)
            correction = -correction;
        *out[side] = correction;
    }
    return 1;
}
