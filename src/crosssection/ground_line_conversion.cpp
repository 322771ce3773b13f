/*
 * Converts a row by way of distances from the centre stake and absolute elevations, from which the
 * target's values are derived. ConvertRow first settles what the two formats need of the stake:
 * its plan position and azimuth for coordinates, its centre elevation for relative heights.
 * ConvertSide then walks each side outward, carrying the previous point along, so the points must
 * stay in order. Both sides are converted in copies, and a non-empty message means that nothing
 * was changed.
 */
#include "crosssection/ground_line_conversion.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// The text goes in as an argument, not as the format, so a percent sign in it stays literal. Row 3
// with "桩号必须输入。" gives "第3行桩号必须输入。".
CString GroundLineRowMessage(int number, const char* text)
{
    CString message;
    message.Format("第%d行%s", number, text);
    return message;
}

using cross_section_columns::kGroundPoint;

// Field k of a point whose fields were found to read whole; an empty one counts as 0.
double PointField(std::string_view item, int k)
{
    return TakenNumber(kGroundPoint[k], CString(item));
}

} // namespace

// The plan may be null: both roundings are then 3 decimals, and a row that needs coordinates is
// refused in ConvertRow.
CGroundLineConverter::CGroundLineConverter(CPmZdView* plan, CGroundLineFormat source,
                                           CGroundLineFormat target)
    : m_plan(plan), m_source(source), m_target(target),
      m_distanceDecimals(plan ? plan->m_nDistanceDecimals : 3),
      m_coordDecimals(plan ? plan->m_nCoordDecimals : 3)
{
}

CString CGroundLineConverter::ConvertRow(int number, const CString& station,
                                         const CString& centreElevation, CString& left,
                                         CString& right) const
{
    // A row with no ground line passes before its station and centre elevation are asked for, so
    // an otherwise empty row raises no fault.
    if (left.IsEmpty() && right.IsEmpty())
        return CString();
    if (station.IsEmpty())
        return GroundLineRowMessage(number, "桩号必须输入。");
    // Type 1 needs the centre elevation as much as type 0, since the first point's height is
    // measured from the centre. With absolute heights on both sides of the conversion an empty
    // elevation is accepted.
    const auto relative = [](int heightType) { return heightType == 0 || heightType == 1; };
    const bool relativeHeights = relative(m_source.heightType) || relative(m_target.heightType);
    if (centreElevation.IsEmpty() && relativeHeights)
        return GroundLineRowMessage(number, "中桩高程必须输入。");

    Centre centre;
    if (m_source.offsetType == 2 || m_target.offsetType == 2) {
        const double mileage = m_plan ? m_plan->ParseStation(station) : NAN;
        // The comparison is negated so that NaN fails it too. A null plan gives NaN and leaves
        // here, which is why m_plan can be used unchecked below.
        if (!(mileage > -1e9))
            return GroundLineRowMessage(number, "桩号不存在。");
        CZh point;
        point.station = mileage;
        if (!m_plan->EvaluatePlan(point, true))
            return GroundLineRowMessage(number, "桩号超出平面设计线范围。");
        centre.x = point.x;
        centre.y = point.y;
        centre.azimuth = point.azimuth;
    }
    if (relativeHeights) {
        // The elevation, or the H of the centre point "X;Y;H".
        const CKeptColumn<CHdm::CStrDmx>& kept = cross_section_columns::kGroundLines[1];
        if (const CString fault = KeptTextFault(kept.column, kept.parts, centreElevation); !fault.IsEmpty())
            return GroundLineRowMessage(number, "中桩高程") + fault;
        std::string_view fields[3];
        const int count = SplitFields(centreElevation, ';', fields, 3);
        // The last field is the elevation in either spelling: "32.5" has one field and gives
        // fields[0], "500;600;32.5" has three and gives fields[2].
        centre.z = PointField(fields[std::min(count, 3) - 1], 2);
    }

    // The row's own texts are replaced only after both sides succeed; a fault on the right must
    // not leave the left already converted.
    CString newLeft = left;
    CString newRight = right;
    CString message;
    if (!ConvertSide(number, true, centre, newLeft, message) ||
        !ConvertSide(number, false, centre, newRight, message))
        return message;
    left = newLeft;
    right = newRight;
    return CString();
}

// Returns false with message set, and text is then unchanged. centre holds only what the formats
// called for; its other members are still 0.
bool CGroundLineConverter::ConvertSide(int number, bool leftSide, const Centre& centre,
                                       CString& text, CString& message) const
{
    CString side = text;
    // Bars at the end would otherwise make empty points, which fail the field count. A side of
    // nothing but bars counts as empty and keeps its text.
    side.TrimRight('|');
    if (side.IsEmpty())
        return true;
    const char* sideName = leftSide ? "左侧" : "右侧";
    // No point is converted from the digits before a bad character: a field its column does not
    // take, anywhere in the side, is named before any other fault. Each field is judged as it is
    // read; the side is looked at whole only to word a refusal.
    const auto refusedField = [&] {
        const CString fault = KeptTextFault(cross_section_columns::kGroundLines[2].column, kGroundPoint, side);
        if (fault.IsEmpty())
            return false;
        message = GroundLineRowMessage(number, sideName);
        message += "数据有误：" + fault;
        return true;
    };
    // Field k of a point, an empty one counting as 0; false when the side is refused.
    const auto readField = [&](std::string_view item, int k, double& value) {
        if (ReadKeptNumber(kGroundPoint[k], CString(item), value))
            return true;
        value = 0.0;
        return !refusedField();
    };
    CStringArray points;
    SplitString(side, points, '|');

    // The direction in which offsets are laid out: square to the line at the stake, a quarter turn
    // either way from its azimuth.
    const double across = centre.azimuth + (leftSide ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    std::string converted;
    converted.reserve(side.GetLength() * 2);
    // Distance and elevation of the previous point. They start at the centre stake, so the first
    // point's relative values are measured from there.
    double p = 0.0;
    double q = centre.z;
    std::string_view items[4];
    // Each number is spelt in the room of the one before and written straight after the point
    // before it.
    CString spelt;
    for (int k = 0; k < points.GetSize(); ++k) {
        const int count = SplitFields(points[k], ';', items, 4);
        if (k > 0)
            converted += '|';
        std::string_view heightItem;
        int heightField = 0;
        if (m_source.offsetType == 2) {
            if (count != 3) {
                if (refusedField())
                    return false;
                message = GroundLineRowMessage(number, sideName);
                message += "数据有误。您选择的原数据格式中平距为“由坐标反算”，但实际数据不是坐标格式。";
                return false;
            }
            double px = 0.0;
            double py = 0.0;
            if (!readField(items[0], 0, px) || !readField(items[1], 1, py))
                return false;
            // Coordinates wanted as coordinates are copied as typed, without new rounding. They
            // have still been read above, so a bad number is refused.
            if (m_target.offsetType == 2) {
                converted += items[0];
                converted += ';';
                converted += items[1];
            } else {
                // With the centre at (100, 200), the points (103, 204) and (106, 208) lie at 5 and
                // 10: type 0 writes 5 and 10, type 1 writes 5 and 5.
                const double d = std::hypot(px - centre.x, py - centre.y);
                FormatDoubleInto(spelt, m_target.offsetType == 0 ? d : d - p, m_distanceDecimals);
                converted += spelt.view();
                p = d;
            }
            heightItem = items[2];
            heightField = 2;
        } else {
            if (count != 2) {
                if (refusedField())
                    return false;
                message = GroundLineRowMessage(number, sideName);
                message += "数据有误。您选择的原数据格式与实际数据格式不同。";
                return false;
            }
            double offset = 0.0;
            if (!readField(items[0], 0, offset))
                return false;
            if (m_target.offsetType == m_source.offsetType) {
                converted += items[0];
            } else {
                // Offsets from the previous point are summed up: 3 then 5 give distances 3 and 8.
                // In the other direction, 3 and 8 are written as 3 and 5.
                const double d = offset + (m_source.offsetType == 1 ? p : 0.0);
                if (m_target.offsetType == 2) {
                    double x = 0.0;
                    double y = 0.0;
                    PolarPoint(centre.x, centre.y, across, d, &x, &y);
                    FormatDoubleInto(spelt, x, m_coordDecimals);
                    converted += spelt.view();
                    converted += ';';
                    FormatDoubleInto(spelt, y, m_coordDecimals);
                    converted += spelt.view();
                } else {
                    FormatDoubleInto(spelt, m_target.offsetType == 0 ? d : d - p, m_distanceDecimals);
                    converted += spelt.view();
                }
                // Moved on only after the offset is written, which still needs the previous
                // distance. The unrounded value is kept, so rounding does not creep into later
                // points.
                p = d;
            }
            heightItem = items[1];
            heightField = 1;
        }

        // Unlike an offset, a height is spelt anew even when both formats share its type, so it
        // takes the distance rounding.
        double value = 0.0;
        if (!readField(heightItem, heightField, value))
            return false;
        // Every height passes through the elevation h. With the centre at 100, heights 1.5 and
        // -0.5 against the centre are 101.5 and 99.5, written against the previous point as 1.5
        // and -2. q must change only after that.
        const double h = m_source.heightType == 0 ? value + centre.z : m_source.heightType == 1 ? value + q : value;
        const double written = m_target.heightType == 0 ? h - centre.z : m_target.heightType == 1 ? h - q : h;
        q = h;

        converted += ';';
        FormatDoubleInto(spelt, written, m_distanceDecimals);
        converted += spelt.view();
    }
    text = CString(converted);
    return true;
}
