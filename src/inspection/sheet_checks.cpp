/*
 * Judges measured deviations, writes them as text, reads tolerances, and finds the cross slopes of
 * a section. FormatDeviation puts both the value and its own text through PassesTolerance, so the
 * bounds are interpreted in one place. CSectionCheckPositions is filled point by point with Take
 * after a Reset; ComputeSlopes must follow the last Take, which does not refresh widths or slopes
 * itself.
 */
#include "inspection/sheet_checks.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/printf_number.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN keeps a missing slope apart from a level one of 0; it equals nothing, itself included, so
// test it with isnan.
constexpr double kNoSlope = std::numeric_limits<double>::quiet_NaN();
constexpr int kWidestDeviation = 5;

bool HoldsElevation(double z)
{
    return !std::isnan(z) && std::fabs(z) < 1e9;
}

} // namespace

bool PassesTolerance(double deviationMm, double low, double high)
{
    // Just the bound on the deviation's own side is tested. With -15 and 10, a value of
    // 10.000000001 passes within the slack and 10.1 fails.
    if (deviationMm >= 0.0)
        return deviationMm < high + kToleranceSlackMm;
    return deviationMm > low - kToleranceSlackMm;
}

CString FormatDeviation(double value, int decimals, bool withSign, double low, double high)
{
    const bool passed = PassesTolerance(value, low, high);
    decimals = std::max(decimals, 0);
    CString text;
    // The text read back lies within half a unit of its last decimal of the value, and its reading
    // within a rounding of the text: a value farther than a unit from zero and from both bounds
    // reads back on the same side of each, so its text needs no reading (sheets write thousands).
    const double reach = PowerOfTen(-decimals) + std::fabs(value) * 1e-15;
    // For 5.3 with no decimals and bounds -15 and 10, reach is about 1 and all three distances are
    // larger, so the text is written once. An infinite bound is always far enough away.
    if (std::fabs(value) > reach && std::fabs(value - (high + kToleranceSlackMm)) > reach &&
        std::fabs(value - (low - kToleranceSlackMm)) > reach) {
        FormatDoubleInto(text, value, decimals, withSign);
        return text;
    }
    // For 10.4 against a bound of 10 with no decimals, the text "10" would pass although the value
    // fails; the next round writes "10.4", which fails as well.
    for (;;) {
        FormatDoubleInto(text, value, decimals, withSign);
        // A rounded zero is written as a zero, whichever side it came from.
        const double shown = ReadOwnNumber(text);
        // Minus zero compares equal to 0.0, so a text such as "-0" from -0.3 is caught here.
        if (shown == 0.0)
            FormatDoubleInto(text, 0.0, decimals, withSign);
        // The limit ends the loop even where text and value still disagree.
        if (decimals >= kWidestDeviation || PassesTolerance(shown, low, high) == passed)
            return text;
        ++decimals;
    }
}

CString FormatPassRate(int passed, int measured)
{
    // The factor 100.0 makes the division a floating one: 2 of 3 gives 66.7.
    return FormatDouble(passed * 100.0 / measured, 1);
}

CSlopePair SlopePairOf(const CCheckPt& previous, const CCheckPt& current)
{
    // The pair points at the caller's two check points and must not outlive them.
    CSlopePair pair;
    pair.distance = current.m_offset - previous.m_offset;
    // The small margin lets a centre point end a left pair and begin a right one: -3 to 0 is left,
    // 0 to 3 is right. A pair from -2 to 3 meets neither test and keeps the side None.
    if (current.m_offset < 1e-5) {
        pair.side = CSlopePair::Left;
        pair.outer = &previous;
        pair.inner = &current;
    } else if (previous.m_offset > -1e-5) {
        pair.side = CSlopePair::Right;
        pair.inner = &previous;
        pair.outer = &current;
    }
    return pair;
}

void CSectionCheckPositions::Reset()
{
    for (CCheckPt& p : point) {
        p.Reset();
        // This lies beyond the 1e9 limits in HasDesign and ComputeSlopes and so marks a missing
        // design elevation.
        p.m_designZ = -1e10;
    }
    widthLeft = widthRight = 0.0;
    measuredLeft = measuredRight = designLeft = designRight = kNoSlope;
}

bool CSectionCheckPositions::Holds(int position) const
{
    return HoldsElevation(point[position].z);
}

void CSectionCheckPositions::Take(double station, double offset, double designZ, double measuredZ)
{
    CCheckPt taken;
    taken.m_station = station;
    taken.m_offset = offset;
    taken.m_designZ = designZ;
    taken.z = measuredZ;
    if (std::fabs(offset) < 1e-10) {
        // Set to exactly zero because CentrePosition compares with 0.0.
        taken.m_offset = 0.0;
        point[LeftInner] = point[RightInner] = taken;
    } else if (offset < 0.0) {
        // A side's first point takes both its positions. Offsets -8, -3 and -5, all measured,
        // leave -8 outer and -3 inner. An inner position held by a centre point stays, since no
        // side point lies nearer in.
        if (!Holds(LeftOuter) || point[LeftOuter].m_offset > offset)
            point[LeftOuter] = taken;
        if (!Holds(LeftInner) || point[LeftInner].m_offset < offset)
            point[LeftInner] = taken;
    } else {
        if (!Holds(RightInner) || point[RightInner].m_offset > offset)
            point[RightInner] = taken;
        if (!Holds(RightOuter) || point[RightOuter].m_offset < offset)
            point[RightOuter] = taken;
    }
}

int CSectionCheckPositions::CentrePosition(bool design) const
{
    auto has = [&](int p) { return design ? HasDesign(p) : Holds(p); };
    if (has(LeftInner)) {
        if (point[LeftInner].m_offset == 0.0 || (!has(RightInner) && !has(RightOuter)))
            return LeftInner;
        return -1;
    }
    // The left inner position has no value here, but the left outer one may, and then the right
    // point cannot stand for the centre.
    if (has(RightInner) && (point[RightInner].m_offset == 0.0 || !has(LeftOuter)))
        return RightInner;
    return -1;
}

void CSectionCheckPositions::ComputeSlopes()
{
    measuredLeft = measuredRight = designLeft = designRight = kNoSlope;
    widthLeft = point[LeftInner].m_offset - point[LeftOuter].m_offset;
    widthRight = point[RightOuter].m_offset - point[RightInner].m_offset;
    auto designed = [&](int p) { return std::fabs(point[p].m_designZ) < 1e9; };
    // A single point in both positions gives width 0, and this test keeps it from being divided
    // by. Elevations 10.00 at -8 and 10.10 at -3 give -0.10 over 5, a slope of -2 percent.
    if (Holds(LeftOuter) && Holds(LeftInner) && widthLeft > 0.0) {
        measuredLeft = CrossSlope(point[LeftOuter].z, point[LeftInner].z, widthLeft);
        if (designed(LeftOuter) && designed(LeftInner))
            designLeft = CrossSlope(point[LeftOuter].m_designZ, point[LeftInner].m_designZ, widthLeft);
    }
    if (Holds(RightOuter) && Holds(RightInner) && widthRight > 0.0) {
        measuredRight = CrossSlope(point[RightOuter].z, point[RightInner].z, widthRight);
        if (designed(RightOuter) && designed(RightInner))
            designRight = CrossSlope(point[RightOuter].m_designZ, point[RightInner].m_designZ, widthRight);
    }
}

CPlanDeviation::CPlanDeviation(double designX, double designY, double x, double y)
    : measuredX(x), measuredY(y), dx((x - designX) * 1000.0), dy((y - designY) * 1000.0), offset(std::hypot(dx, dy))
{
}

CStakeoutTolerance::CStakeoutTolerance(const CString& text)
{
    CStringArray parts;
    SplitString(text, parts, ';');
    const auto given = [&](int i) { return i < parts.GetSize() && !parts[i].IsEmpty(); };
    const auto read = [&](int i) {
        double value = 0.0;
        // Just the first refusal is kept; since plan, low and high are read in that order, it
        // names the leftmost bad part.
        if (const CString refused = ReadTextNumber(parts[i], value); fault.IsEmpty())
            fault = refused;
        return value;
    };
    plan = given(0) ? read(0) : 0.0;
    low = given(1) ? read(1) : -15.0;
    // "20;-8" gives -8 and 8, "20;;6" gives -15 and 6, and "20" alone gives -15 and 10.
    high = given(2) ? read(2) : given(1) ? std::fabs(low) : 10.0;
}

CString ItemNumbersFault(const char* rowHead, int n, std::initializer_list<const CString*> values)
{
    for (const CString* value : values) {
        double number = 0.0;
        if (const CString fault = ReadTextNumber(*value, number); !fault.IsEmpty())
            return rowHead + FormatInt(n) + "行" + fault;
    }
    return CString();
}

CSheetDecimals::CSheetDecimals()
{
    // Without a whole-line model the defaults declared in the struct stand.
    if (const CPmZdView* line = model_host::WholeLineModel()) {
        distance = line->m_nDistanceDecimals;
        elevation = line->m_nElevationDecimals;
        slope = line->m_nSlopeDecimals;
        coordinate = line->m_nCoordDecimals;
        angle = line->m_nAngleDecimals;
        angleUnit = line->m_nAngleUnit;
    }
    // A millimetre is the third decimal of a metre, so four elevation decimals leave one for the
    // deviation, and three or fewer leave none.
    deviation = std::max(0, elevation - 3);
}

CString StationAndOffsetText(const CString& station, double offset, int decimals)
{
    if (offset > 1e-10)
        return station + "右" + FormatDouble(offset, -decimals) + "m";
    if (offset < -1e-10)
        return station + "左" + FormatDouble(-offset, -decimals) + "m";
    return station + "中";
}
