/*
 * Finds the design level and crossfall at an offset from the line, describes the plate there, and
 * reads typed offsets. Offsets are negative on the left and positive on the right, while plates
 * hold the distance of their outer edge as a positive number, the level at that edge, and a
 * crossfall that is positive when it rises outward. A station carries flags for what has been
 * evaluated, and each step looks at them before using its plates or levels. GetDesignLevelAtOffset
 * does the level work for both the point lookup and the plate description.
 */
#include "alignment/pmzd_view.h"

#include "alignment/side_point_records.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/cstringarray.h"

#include <cmath>
#include <limits>

namespace {

// The crossfall of a number mode for one side: "-3;3" gives -3 % on the left and 3 % on the right.
// The modes are the choices of the labelling dialog's own list.
double ModeCrossfall(const CString& mode, bool left)
{
    // Without a separator the one number serves both sides: "-2" gives -0.02 outward on the left
    // and on the right.
    const int separator = mode.Find(';');
    if (separator < 0)
        return ReadOwnNumber(mode) / 100.0;
    return ReadOwnNumber(left ? mode.Left(separator) : mode.Mid(separator + 1)) / 100.0;
}

}  // namespace

// Returns 0 with a level of -1e10 when the station has no levels or the mode finds no carriageway.
// The plate mode, also meant by an empty text, ignores the median argument.
int CPmZdView::GetDesignLevelAtOffset(CZh& station, double offset, double* level,
                                      double* crossfall, CString mode, int median)
{
    if (mode == "按各板块" || mode.IsEmpty()) {
        mode.Empty();
        median = 0;
    }
    *level = -1e10;
    *crossfall = 0.0;
    if (!(station.doneFlags & CZh::DoneLevels))
        return 0;

    const int laneLeft = m_BzhHdm.m_nLeftCarriageway;
    const int laneRight = m_BzhHdm.m_nRightCarriageway;
    // The plane of the left carriageway is extended over the whole section. With its edge at 10,
    // level 100 and crossfall -0.02, offset 5 lies 15 inside that edge and gives 100.3. Right of
    // the centre the crossfall changes sign, because outward is then the other way.
    if (mode == "按左车道") {
        if (laneLeft < 0 || laneLeft >= station.leftPlates.GetSize())
            return 0;
        const CZh::CBk& plate = station.leftPlates[laneLeft];
        *crossfall = offset < 0.0 ? plate.crossfall : -plate.crossfall;
        *level = plate.level - (offset + plate.offset) * plate.crossfall;
        return 1;
    }
    if (mode == "按右车道") {
        if (laneRight < 0 || laneRight >= station.rightPlates.GetSize())
            return 0;
        const CZh::CBk& plate = station.rightPlates[laneRight];
        *crossfall = offset > 0.0 ? plate.crossfall : -plate.crossfall;
        *level = plate.level + (offset - plate.offset) * plate.crossfall;
        return 1;
    }
    // Only an exact 0 is the centre line. The tiny offsets that ParseOffsetText gives for 中左 and
    // 中右 go on to the plates of their side.
    if (offset == 0.0 && median != 3) {
        *level = station.centreLevel;
        return 1;
    }

    const bool left = offset < 0.0;
    const double d = left ? -offset : offset;
    const CArray<CZh::CBk>& plates = left ? station.leftPlates : station.rightPlates;
    const CArray<CZh::CBk>& others = left ? station.rightPlates : station.leftPlates;
    const int lane = left ? laneLeft : laneRight;
    const int otherLane = left ? laneRight : laneLeft;
    const int medianIndex = left ? m_BzhHdm.m_nLeftMedian : m_BzhHdm.m_nRightMedian;
    const double sideWidth = left ? station.leftWidth : station.rightWidth;
    const int count = plates.GetSize();

    if (mode.IsEmpty()) {
        if (count == 0) {
            *level = station.centreLevel;
            return 1;
        }
        // The first plate whose outer edge reaches the distance holds the point, and the level is
        // worked back from that edge: edge 10, level 100, crossfall -0.02 and distance 6 give
        // 100.08.
        for (int i = 0; i < count; ++i) {
            if (plates[i].offset >= d) {
                *crossfall = plates[i].crossfall;
                *level = plates[i].level - (plates[i].offset - d) * plates[i].crossfall;
                return 1;
            }
        }
        // Beyond the last edge the outer plate's crossfall simply runs on.
        const CZh::CBk& outer = plates[count - 1];
        *crossfall = outer.crossfall;
        *level = outer.level + (d - sideWidth) * outer.crossfall;
        return 1;
    }

    double c = 0.0;
    // A side without its own carriageway continues the slope of the other side across the centre,
    // hence the sign change, but only if that carriageway is the other side's innermost plate.
    if (mode == "按车道") {
        if (lane >= 0 && lane < count)
            c = plates[lane].crossfall;
        else if (otherLane == 0 && others.GetSize() > 0)
            c = -others[0].crossfall;
        else
            return 0;
    } else {
        c = ModeCrossfall(mode, left);
    }
    *crossfall = c;

    // The plate whose outer edge starts the given crossfall: none for 2, the median plate for 0,
    // and the plate just inside the carriageway for other values. For 0 and those other values
    // each choice stands in when the other is not there.
    int base = -1;
    if (median == 2)
        base = -1;
    else if (median == 0)
        base = medianIndex >= 0 ? medianIndex : lane - 1;
    else
        base = lane >= 0 ? lane - 1 : medianIndex;

    if (base < 0 || base >= count) {
        // Without a plate to start from the given crossfall starts at the centre line.
        *level = station.centreLevel + d * c;
        return 1;
    }
    // Up to the starting edge this setting keeps the plates' own levels; the others run the given
    // crossfall inward through them as well. Beyond it, edge 1 at level 100 with -0.02 gives 99.9
    // at distance 6.
    if (median == 0) {
        for (int i = 0; i <= base; ++i) {
            if (plates[i].offset >= d) {
                *crossfall = plates[i].crossfall;
                *level = plates[i].level - (plates[i].offset - d) * plates[i].crossfall;
                return 1;
            }
        }
    }
    *level = plates[base].level + (d - plates[base].offset) * c;
    return 1;
}

// A level of 1e10 means the point has no foot on the line; -1e10 means a foot was found but no
// complete station or level. A hint above -1e9 is passed on to the projection.
int CPmZdView::GetDesignLevelAtPoint(double x, double y, double hint, double* level, CString mode,
                                     int median)
{
    *level = 1e10;
    CZh station;
    const bool hinted = hint > -1e9;
    if (!ProjectPoint(x, y, &station, hinted ? hint : -1e10, hinted ? 1 : 0))
        return 0;
    if (EvaluateStation(station, true, true) != 1 || station.doneFlags != CZh::DoneAll) {
        *level = -1e10;
        return 0;
    }
    double crossfall = 0.0;
    return GetDesignLevelAtOffset(station, station.offset, level, &crossfall, mode, median);
}

// Returns 0 when the station is off the plan or has no widths, 1 for a position without a level,
// and 2 for both. The rule may be null.
int CPmZdView::DescribePlateAt(CZh& station, double offset, CSidePoint* out, CLevelRule* rule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    out->x = nan;
    out->y = nan;
    out->z = nan;
    out->plateText.Empty();
    if (!(station.doneFlags & CZh::DonePlan)) {
        out->plateText = "不在线路范围";
        return 0;
    }
    out->offset = offset;

    // The shift moves only the position; the level is taken at the unshifted offset. With slope
    // 0.02, offset -2 and shift 0.5 the point sits at -1.5, while its level is 0.04 below the
    // centre.
    if (IsTrackLine() && rule) {
        out->crossfall = offset < 0.0 ? -rule->m_dSlope : rule->m_dSlope;
        out->offset = offset + rule->m_dShift;
        PolarPoint(station.x, station.y, station.azimuth + kHalfPi, out->offset, &out->x, &out->y);
        if (!(station.doneFlags & CZh::DoneElevation))
            return 1;
        const double level = rule->m_bRotate == 0 ? station.elevation
                                                  : offset * rule->m_dSlope + station.centreLevel;
        out->z = level - rule->m_dDrop;
        return 2;
    }

    PolarPoint(station.x, station.y, station.azimuth + kHalfPi, offset, &out->x, &out->y);
    out->crossfall = 0.0;
    if (!(station.doneFlags & CZh::DoneWidths)) {
        out->plateText = "无板块宽度";
        return 0;
    }

    double level = -1e10;
    double crossfall = 0.0;
    const int found = rule ? GetDesignLevelAtOffset(station, offset, &level, &crossfall,
                                                    rule->m_strCrossfallMode, rule->m_nMedian)
                           : GetDesignLevelAtOffset(station, offset, &level, &crossfall, "", 0);
    out->crossfall = crossfall;

    const bool levels = (station.doneFlags & CZh::DoneLevels) != 0;
    if (offset == 0.0) {
        out->plateText = "中桩";
    } else {
        const bool left = offset < 0.0;
        const double d = std::fabs(offset);
        const int lane = left ? m_BzhHdm.m_nLeftCarriageway : m_BzhHdm.m_nRightCarriageway;
        const CArray<CZh::CBk>& plates = left ? station.leftPlates : station.rightPlates;
        const CArray<CBzhHdm::CBk>& standard = left ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
        // Tested first, as a side without a carriageway would otherwise be named after whichever
        // plate lies at this distance.
        if (!found && levels && lane == -1) {
            out->plateText = left ? "无左车道" : "无右车道";
        } else if (d < 1e-10) {
            // Catches the offsets of 1e-15 that stand for 中左 and 中右, before the plate search would
            // name the first plate.
            out->plateText = left ? "中左" : "中右";
        } else if (d > (left ? station.leftWidth : station.rightWidth)) {
            out->plateText = left ? "左板块外" : "右板块外";
        } else {
            // Distances come from the station and names from the standard section, matched by
            // index, so the loop stops at the shorter list.
            for (int i = 0; i < plates.GetSize() && i < standard.GetSize(); ++i) {
                if (plates[i].offset >= d) {
                    out->plateText = standard[i].m_strName;
                    break;
                }
            }
        }
    }

    if (levels && level > -1e9) {
        out->z = level - (rule ? rule->m_dDrop : 0.0);
        return 2;
    }
    return 1;
}

namespace {

bool IsCentreOffsetText(const CString& text)
{
    return text == "中桩" || text == "中左" || text == "中右";
}

} // namespace

// A plate name at the front is cut off and the rest read as a number. The side is negative for
// left, positive for right and 0 for no plate; the index counts only when the side is not 0.
CString CPmZdView::ReadOffsetText(CString text, int& side, int& index, double& number) const
{
    side = m_BzhHdm.FindPlateByPrefix(text, &index);
    if (side != 0) {
        const CString& name = side < 0 ? m_BzhHdm.m_arrLeft[index].m_strName : m_BzhHdm.m_arrRight[index].m_strName;
        text = text.Mid(name.GetLength());
    }
    text.Replace("－", "-");
    return ReadTextNumber(text, number);
}

// The centre words hold no number and are passed before reading. ParseOffsetText drops the fault
// text, so this is where it can be had.
CString CPmZdView::OffsetTextFault(const CString& text) const
{
    int side = 0, index = 0;
    double number = 0.0;
    return IsCentreOffsetText(text) ? CString() : ReadOffsetText(text, side, index, number);
}

double CPmZdView::ParseOffsetText(CZh& station, CString text, int negate, CLevelRule* rule)
{
    if (text == "中桩")
        return 0.0;
    // A hair off centre keeps the side without moving the point; a track line uses plain 0.
    if (text == "中左")
        return IsTrackLine() ? 0.0 : -1e-15;
    if (text == "中右")
        return IsTrackLine() ? 0.0 : 1e-15;

    const double divisor = rule ? rule->m_dOffsetDivisor : 1.0;
    int index = -10000;
    int side = 0;
    double rest = 0.0;
    ReadOffsetText(text, side, index, rest);
    // Negation applies to plain numbers only, since a plate name already fixes the side.
    if (side == 0)
        return negate ? -rest / divisor : rest / divisor;

    // Plate edges need the station's widths, which are evaluated here on demand; without them the
    // offset falls back to 0.
    if (!(station.doneFlags & CZh::DoneWidths) && !EvaluateStation(station, true, false))
        return 0.0;
    const CArray<CZh::CBk>& plates = side < 0 ? station.leftPlates : station.rightPlates;
    if (index >= plates.GetSize())
        return 0.0;
    // The number counts outward from the plate's edge, and only it is divided: edge 10 with 0.5
    // gives -10.5 on the left and 10.5 on the right.
    if (side < 0)
        return -plates[index].offset - rest / divisor;
    return plates[index].offset + rest / divisor;
}

// Mirrors plain numbers and leaves texts that begin with a side or centre word: "1.5;-2;左车道"
// becomes "-1.5;2;左车道;". Each item is followed by a semicolon, the last one included.
CString CPmZdView::NegateOffsetList(CString list)
{
    CStringArray items;
    SplitString(list, items, ';');
    CString result;
    for (int i = 0; i < items.GetSize(); ++i) {
        const CString& item = items[i];
        // The empty test has to come first, as the next branch reads the first character.
        if (item.IsEmpty() || item.Find("中") == 0 || item.Find("左") == 0 || item.Find("右") == 0)
            result += item;
        else if (item[0] == '-')
            result += item.Mid(1);
        else
            result += "-" + item;
        result += ";";
    }
    return result;
}
