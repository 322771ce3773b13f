/*
 * Works out the cross-section at one station: width, edge position, crossfall and level of the
 * plates on both sides of the centre line. EvaluatePlateWidths needs the plan done,
 * EvaluatePlateLevels needs elevation and widths done; doneFlags in the station record carries
 * this order, and a step that returns 0 does not set its flag. Values come from a table by station
 * or, without one, from the standard section, whose plates match the station's by index. A track
 * line gets its levels in the width step already. UpgradeWidthAndCrossfallRows adapts the tables
 * of older files to the same lookup.
 */
#include "alignment/pmzd_view.h"

#include "alignment/width_crossfall_lookup.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"

#include <cmath>

namespace {

bool IsSidewalk(const CPmZdView::CBzhHdm::CBk& plate)
{
    return plate.m_strKind == "人行道";
}

// Rise of the surface from the centre line out to distance D on one side, walking its plates;
// beyond the last plate its crossfall goes on.
double RiseAtAxis(const CArray<CPmZdView::CBzhHdm::CBk>& standard, const CArray<CZh::CBk>& plates,
                  double axis)
{
    // Here run is the inner edge of the current plate and rise the level there relative to the
    // centre line. Widths 3 and 4 with crossfalls -0.02 and -0.03 and axis 5 give -0.06 after the
    // first plate, then 2 * -0.03 more: -0.12. The plates' offsets must already be summed up by
    // the width step.
    double rise = 0.0;
    double run = 0.0;
    const int count = plates.GetSize();
    for (int i = 0; i < count; ++i) {
        const CZh::CBk& plate = plates[i];
        // A sidewalk of no width raises no kerb. The level loop in EvaluatePlateLevels uses the
        // same test; if the two differed, the axis would no longer come out at the station's
        // elevation.
        if (i < standard.GetSize() && IsSidewalk(standard[i]) && plate.width > 1e-10)
            rise += standard[i].m_dKerbHeight;
        if (axis <= plate.offset)
            return rise + (axis - run) * plate.crossfall;
        run += plate.width;
        rise += plate.width * plate.crossfall;
        if (i == count - 1)
            return rise + (axis - run) * plate.crossfall;
    }
    return 0.0;
}

// Fills the empty first-row cells of an old table from the standard plates and passes each
// value on to the row before the next one that gives a value, so that the stretch transition of
// today changes the value only where the old one did.
void UpgradeRows(CArray<CPmZdView::CLkHpData>& rows, const CPmZdView::CBzhHdm& standard,
                 bool crossfall)
{
    const int m = rows.GetSize();
    for (int side = 0; side < 2; ++side) {
        const CArray<CPmZdView::CBzhHdm::CBk>& plates =
            side == 0 ? standard.m_arrLeft : standard.m_arrRight;
        for (int j = 0; j < plates.GetSize(); ++j) {
            auto cell = [&](int r) -> CString& {
                CArray<CPmZdView::CLkHpData::CBk>& entries =
                    side == 0 ? rows[r].m_arrLeft : rows[r].m_arrRight;
                // A row may hold fewer entries than the standard has plates; it grows here before
                // it is indexed.
                if (entries.GetSize() <= j)
                    entries.SetSize(plates.GetSize());
                return entries[j].m_strText;
            };
            // The table keeps crossfalls as percent text while the standard section keeps ratios,
            // hence the factor: 0.02 is written as 2. Row 0 must exist, so callers pass no empty
            // table.
            if (cell(0).IsEmpty())
                cell(0) = FormatDouble(crossfall ? plates[j].m_dCrossfall * 100.0
                                                 : plates[j].m_dWidth,
                                       -8);
            CString last = cell(0);
            // Rows "3.5", "", "", "4.0", "" become "3.5", "", "3.5", "4.0", "": the change now
            // lies between the third and fourth rows alone. Rows after the last given value stay
            // empty.
            for (int r = 1; r < m; ++r) {
                if (cell(r).IsEmpty())
                    continue;
                if (cell(r - 1).IsEmpty())
                    cell(r - 1) = last;
                last = cell(r);
            }
        }
    }
}

// Each plate's width (or crossfall) at the station: from the table's rows when there are any,
// else the standard section's own; false when a row gives no value.
bool FillPlateValues(CZh& station, const CPmZdView::CBzhHdm& standard,
                     const CArray<CPmZdView::CLkHpData>* rows, bool crossfall)
{
    // One member pointer lets the same loop fill either widths or crossfalls.
    double CZh::CBk::*value = crossfall ? &CZh::CBk::crossfall : &CZh::CBk::width;
    const int row = rows ? PlateRowAt(*rows, station.station) : -1;
    for (int side = 0; side < 2; ++side) {
        const CArray<CPmZdView::CBzhHdm::CBk>& fixed =
            side == 0 ? standard.m_arrLeft : standard.m_arrRight;
        CArray<CZh::CBk>& plates = side == 0 ? station.leftPlates : station.rightPlates;
        for (int i = 0; i < plates.GetSize(); ++i) {
            // Indexing the standard plates by i relies on the caller having sized the station's
            // plates to match. On a false return the earlier plates are already overwritten, so
            // the record's values are not to be used.
            if (!rows)
                plates[i].*value = crossfall ? fixed[i].m_dCrossfall : fixed[i].m_dWidth;
            else if (!PlateValueAt(*rows, row, side, i, station.station, crossfall,
                                   &(plates[i].*value)))
                return false;
        }
    }
    return true;
}

}  // namespace

int CPmZdView::EvaluatePlateWidths(CZh& station, int /*option*/)
{
    if (!(station.doneFlags & CZh::DonePlan))
        return 0;
    const int leftCount = m_BzhHdm.m_arrLeft.GetSize();
    const int rightCount = m_BzhHdm.m_arrRight.GetSize();
    station.leftPlates.SetSize(leftCount);
    station.rightPlates.SetSize(rightCount);

    if (m_BzhHdm.m_nWidthType == 1) {
        for (int side = 0; side < 2; ++side) {
            CArray<CDlBx>& lines = side == 0 ? m_arrDlBxLeft : m_arrDlBxRight;
            const int count = side == 0 ? leftCount : rightCount;
            for (int i = 0; i < count; ++i) {
                // A plate without its edge line has no width here.
                if (i >= lines.GetSize() || !lines[i].SetPlateEdge(station))
                    return 0;
            }
        }
        for (int side = 0; side < 2; ++side) {
            CArray<CZh::CBk>& plates = side == 0 ? station.leftPlates : station.rightPlates;
            // The edge lines give distances from the centre line, and a width is the gap to the
            // edge before: offsets 3.5 and 5.0 give widths 3.5 and 1.5.
            for (int i = 0; i < plates.GetSize(); ++i)
                plates[i].width = plates[i].offset - (i == 0 ? 0.0 : plates[i - 1].offset);
            const double total = plates.GetSize() > 0 ? plates[plates.GetSize() - 1].offset : 0.0;
            (side == 0 ? station.leftWidth : station.rightWidth) = total;
        }
        station.doneFlags |= CZh::DoneWidths;
        return 1;
    }

    // The rows' indexes are only sound after a passed check.
    const bool table = m_arrLkData.GetSize() > 0;
    if (table && !m_bWidthsDone && !CheckWidthData())
        return 0;
    if (!FillPlateValues(station, m_BzhHdm, table ? &m_arrLkData : nullptr, false))
        return 0;
    station.doneFlags |= CZh::DoneWidths;

    if (IsTrackLine() && leftCount > 0 && rightCount > 0) {
        double a = 0.0;
        double b = 0.0;
        GetTrackSuperelevation(station.station, &a, &b);
        // EvaluatePlateLevels computes nothing for a track line, so the levels set here count as
        // done only if the elevation was there first. Evaluate elevation before widths on such
        // lines.
        if (station.doneFlags & CZh::DoneElevation)
            station.doneFlags |= CZh::DoneLevels;
        CZh::CBk& left = station.leftPlates[0];
        CZh::CBk& right = station.rightPlates[0];
        left.level = station.elevation + a;
        right.level = station.elevation + b;
        const double d = b - a;
        if (std::fabs(d) < 1e-6) {
            station.centreLevel = left.level;
            left.crossfall = 0.0;
            right.crossfall = 0.0;
        } else {
            // The rails lie on a tilted plane: the plates shrink to their plan projections.
            const double w = left.width + right.width;
            // The summed width w is the slope length and d the height between the two outer edges,
            // so h is the plan width; d must stay smaller than w. Widths 2.5 and 2.5 with d = 3
            // give h = 4, plates of 2.0 and t = 0.75, and the centre lies 1.5 above the left edge.
            const double h = std::sqrt(w * w - d * d);
            left.width *= h / w;
            right.width *= h / w;
            const double t = d / h;
            station.centreLevel = t * left.width + left.level;
            left.crossfall = -t;
            right.crossfall = t;
        }
    }

    // Runs after the track correction so that edges and offsets add up from the shrunk widths.
    // Each plate starts at the outer edge of the one before it.
    for (int side = 0; side < 2; ++side) {
        CArray<CZh::CBk>& plates = side == 0 ? station.leftPlates : station.rightPlates;
        const double direction = station.azimuth + (side == 0 ? -kHalfPi : kHalfPi);
        double x = station.x;
        double y = station.y;
        double total = 0.0;
        for (int i = 0; i < plates.GetSize(); ++i) {
            PolarPoint(x, y, direction, plates[i].width, &x, &y);
            total += plates[i].width;
            plates[i].x = x;
            plates[i].y = y;
            plates[i].offset = total;
        }
        (side == 0 ? station.leftWidth : station.rightWidth) = total;
    }
    return 1;
}

int CPmZdView::EvaluatePlateLevels(CZh& station)
{
    const int needed = CZh::DoneElevation | CZh::DoneWidths;
    if ((station.doneFlags & needed) != needed)
        return 0;
    if (IsTrackLine())
        return 1;
    station.leftPlates.SetSize(m_BzhHdm.m_arrLeft.GetSize());
    station.rightPlates.SetSize(m_BzhHdm.m_arrRight.GetSize());

    const bool table = m_arrHpData.GetSize() > 0;
    if (table && !m_bCrossfallsDone && !CheckCrossfallChanges())
        return 0;
    if (!FillPlateValues(station, m_BzhHdm, table ? &m_arrHpData : nullptr, true))
        return 0;
    station.doneFlags |= CZh::DoneLevels;

    auto laneCrossfall = [&](const CArray<CZh::CBk>& plates, int lane) {
        return lane >= 0 && lane < plates.GetSize() ? plates[lane].crossfall : 0.0;
    };
    switch (m_nSuperAxis) {
    case 0:
        station.centreLevel = station.elevation;
        break;
    case 3:
        station.centreLevel = station.elevation;
        // If the median is the innermost plate it is laid flat, so that its outer edge keeps the
        // station's elevation and the superelevation turns about that edge.
        if (m_BzhHdm.m_nLeftMedian == 0 && station.leftPlates.GetSize() > 0)
            station.leftPlates[0].crossfall = 0.0;
        if (m_BzhHdm.m_nRightMedian == 0 && station.rightPlates.GetSize() > 0)
            station.rightPlates[0].crossfall = 0.0;
        break;
    case 1:
    case 2:
    case 4:
    case 5: {
        bool left = m_nSuperAxis == 4;
        if (m_nSuperAxis == 1 || m_nSuperAxis == 2) {
            // Crossfall is positive when rising outward, so the smaller one marks the lower side.
            // Mode 1 takes the lower side and mode 2 the higher: left 0.04 and right -0.04 give
            // right for 1, left for 2. On a tie 1 takes right and 2 left. Mode 4 is always left, 5
            // always right.
            const bool rightLower =
                laneCrossfall(station.rightPlates, m_BzhHdm.m_nRightCarriageway) <=
                laneCrossfall(station.leftPlates, m_BzhHdm.m_nLeftCarriageway);
            left = m_nSuperAxis == 1 ? !rightLower : rightLower;
        }
        const double rise =
            left ? RiseAtAxis(m_BzhHdm.m_arrLeft, station.leftPlates, m_dSuperAxisOffset)
                 : RiseAtAxis(m_BzhHdm.m_arrRight, station.rightPlates, m_dSuperAxisOffset);
        // The elevation holds at the axis, not at the centre line: elevation 100 and a rise of
        // -0.12 put the centre at 100.12, and the walk outward comes back to 100 at the axis.
        station.centreLevel = station.elevation - rise;
        break;
    }
    default:
        break;
    }

    for (int side = 0; side < 2; ++side) {
        const CArray<CBzhHdm::CBk>& standard = side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
        CArray<CZh::CBk>& plates = side == 0 ? station.leftPlates : station.rightPlates;
        double level = station.centreLevel;
        for (int i = 0; i < plates.GetSize(); ++i) {
            // The kerb lifts the inner edge before the plate's own slope is added; the stored
            // level is that of the outer edge. Centre 10.00 and a 3.5 wide plate at -0.02 give
            // 9.93, and a sidewalk with a 0.15 kerb then starts at 10.08.
            if (IsSidewalk(standard[i]) && plates[i].width > 1e-10)
                level += standard[i].m_dKerbHeight;
            plates[i].level = level + plates[i].crossfall * plates[i].width;
            level = plates[i].level;
        }
    }
    return 1;
}

void CPmZdView::UpgradeWidthAndCrossfallRows(int widthTransition, int crossfallTransition)
{
    const int version = model_host::FileVersion();
    // Newer files state the transition in their rows, and going on would overwrite it in the first
    // one. The standard section must be loaded by now, since empty cells are filled from it.
    if (version > 730)
        return;
    if (m_arrLkData.GetSize() > 0) {
        m_arrLkData[0].m_strTransition = widthTransition == 1   ? "三次抛物线"
                                         : widthTransition == 2 ? "四次抛物线"
                                                                : "线性";
        UpgradeRows(m_arrLkData, m_BzhHdm, false);
    }
    if (m_arrHpData.GetSize() > 0) {
        // Crossfalls know no fourth-degree transition: any code but 1 becomes linear, 2 included.
        m_arrHpData[0].m_strTransition = crossfallTransition == 1 ? "三次抛物线" : "线性";
        UpgradeRows(m_arrHpData, m_BzhHdm, true);
    }
}
