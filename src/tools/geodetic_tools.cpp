// The geodetic tools: space and geodetic coordinates, the Gauss projection both ways, the zone
// and projection-surface change and the reduction of directions and distances.

#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Seconds of arc in one radian, 180 * 3600 / pi; the direction corrections of a line come back in
// radians and are shown in seconds.
constexpr double kGeodeticSecondsPerRadian = 206264.806247096;

// A zone reaches 3° from its meridian, some 334 km of easting at the equator; 400 km leaves room
// for the overlap with the neighbouring zones and stays below every y that carries a zone number
// in front (a million or more, less the false easting).
constexpr double kZoneEastingLimit = 400000.0;
// Taken off a y before its distance from the meridian is judged: 512345.678 with the false easting
// lies 12345.678 m east of the meridian.
constexpr double kFalseEasting = 500000.0;

// The projection surface's height as the notes write it.
CString SurfaceHeightText(double height)
{
    return "  投影面大地高：" + FormatDouble(height, -8, 0);
}

} // namespace

// True when no value is NaN or infinite, and so for an empty list as well. The row loops call it
// on the inputs before a computation and again on inputs and outputs together after it.
bool CAuxModel::AllFinite(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

int CAuxModel::ComputeSpaceToGeodetic()
{
    CGeodesy& g = m_run.geodesy;
    // The set-up has to come before the rows, because XyzToBlh computes with whatever constants
    // the ellipsoid holds and does not test them.
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3, 4}))
            continue;
        const double X = CellNumber(r, 2), Y = CellNumber(r, 3), Z = CellNumber(r, 4);
        double B = 0.0, L = 0.0, H = 0.0;
        if (AllFinite({X, Y, Z}))
            g.XyzToBlh(X, Y, Z, &B, &L, &H);
        // The inputs are tested a second time because a skipped conversion leaves B, L and H at
        // 0.0, which is finite; testing the outputs alone would write zeros for a garbled row.
        if (!AllFinite({X, Y, Z, B, L, H}))
            continue;
        WriteLatLon(r, 5, B);
        WriteLatLon(r, 6, L);
        WriteElevation(r, 7, H);
    }
    ToolTable().SetTitleNotes(1, "备注", m_run.strCoordSystem + SurfaceHeightText(m_set.dProjectionHeight), "");
    return 1;
}

int CAuxModel::ComputeGeodeticToSpace()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3, 4}))
            continue;
        const double B = CellAngle(r, 2), L = CellAngle(r, 3), H = CellNumber(r, 4);
        double X = 0.0, Y = 0.0, Z = 0.0;
        if (AllFinite({B, L, H}))
            g.BlhToXyz(B, L, H, &X, &Y, &Z);
        if (!AllFinite({B, L, H, X, Y, Z}))
            continue;
        WriteCoordinate(r, 5, X);
        WriteCoordinate(r, 6, Y);
        WriteCoordinate(r, 7, Z);
    }
    ToolTable().SetTitleNotes(1, "备注", m_run.strCoordSystem + SurfaceHeightText(m_set.dProjectionHeight), "");
    return 1;
}

void CAuxModel::SetProjectionNotes()
{
    ToolTable().SetTitleNotes(2, "备注", m_run.strCoordSystem + SurfaceHeightText(m_set.dProjectionHeight),
                              "中央子午线经度：" + m_run.strMeridian);
}

int CAuxModel::ComputeGaussForward()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    const double L0 = DmsToRadian(m_set.dMeridianBefore);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3}))
            continue;
        const double B = CellAngle(r, 2), L = CellAngle(r, 3);
        double x = 0.0, y = 0.0;
        if (AllFinite({B, L}))
            g.GaussForward(B, L, L0, &x, &y);
        if (!AllFinite({B, L, x, y}))
            continue;
        WriteCoordinate(r, 4, x);
        WriteCoordinate(r, 5, y);
        DrawPoint(PointName(r, 1), 1, x, y);
    }
    SetProjectionNotes();
    return 1;
}

// Brings a typed y to the form CGeodesy works with: no zone number, and the false easting kept
// only when bY500km is set. False means the row was refused and its message added. A non-finite y
// returns true unchanged and without a message, so callers must test for it themselves.
bool CAuxModel::ReadZoneY(int row, int col, double meridian, double* y)
{
    const double typed = CellNumber(row, col);
    const double falseEasting = m_set.bY500km ? kFalseEasting : 0.0;
    *y = typed;
    // A y already close enough to the meridian is taken as typed, before any zone number is looked
    // for.
    if (!std::isfinite(typed) || std::fabs(typed - falseEasting) <= kZoneEastingLimit)
        return true;
    // The zone number stands before six digits that hold the false easting.
    const double zone = std::floor(typed / 1e6);
    // Zone meridians are whole multiples of degrees, so the comparison is made in degrees; the
    // 1e-6 tolerance absorbs the rounding of the conversion from radians.
    const double degrees = meridian * 180.0 / kPi;
    // A 6° zone n has its meridian at 6n - 3 and a 3° zone n at 3n, and either numbering is
    // accepted. For a meridian of 117°, zone 20 fits the first (120 - 3) and zone 39 the second (3
    // * 39).
    const bool meridianOfZone =
        zone >= 1.0 && (std::fabs(6.0 * zone - 3.0 - degrees) < 1e-6 || std::fabs(3.0 * zone - degrees) < 1e-6);
    // Behind a zone number the false easting is taken as present even when bY500km is off. With
    // meridian 117°, 20512345.678 gives zone 20 and an easting of 12345.678; y then becomes
    // 512345.678 with bY500km set and 12345.678 without it.
    const double easting = typed - zone * 1e6 - kFalseEasting;
    if (meridianOfZone && std::fabs(easting) <= kZoneEastingLimit) {
        *y = easting + falseEasting;
        return true;
    }
    // Reached by a zone number of another meridian, and also by a far y without one: with bY500km
    // off, 512345.678 exceeds the limit and its zone comes out as 0.
    AddRowMessage("第%d行y坐标不是中央子午线所在投影带的坐标，未计算\n", row);
    return false;
}

// Reads x and refuses it when it lies outside the meridian's quadrant. A non-finite x is refused
// without a message, so false does not imply that the user was told.
bool CAuxModel::ReadProjectionX(const CGeodesy& geodesy, int row, int col, double* x)
{
    *x = CellNumber(row, col);
    if (!std::isfinite(*x))
        return false;
    if (!geodesy.IsWithinProjection(*x)) {
        AddRowMessage("第%d行x坐标超出投影范围，未计算\n", row);
        return false;
    }
    return true;
}

// The inverse projection shared by the Gauss inverse and the zone change, with x in column 2 and y
// in column 3. B and L may be used only after true; on false the caller just goes on to the next
// row, as the messages have been added here.
bool CAuxModel::InverseOfRow(const CGeodesy& geodesy, int row, double meridian, double* B, double* L)
{
    double y = 0.0;
    // y is read first, so a row with both coordinates out of range reports only its y.
    if (!ReadZoneY(row, 3, meridian, &y))
        return false;
    double x = 0.0;
    if (!std::isfinite(y) || !ReadProjectionX(geodesy, row, 2, &x))
        return false;
    geodesy.GaussInverse(x, y, meridian, B, L);
    if (!AllFinite({*B, *L}))
        return false;
    // Beyond a quadrant of meridian the footpoint passes the pole.
    if (std::fabs(*B) > kHalfPi) {
        AddRowMessage("第%d行x坐标超出投影范围，未计算\n", row);
        return false;
    }
    return true;
}

int CAuxModel::ComputeGaussInverse()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    const double L0 = DmsToRadian(m_set.dMeridianBefore);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        double B = 0.0, L = 0.0;
        if (!CellsFilled(r, {2, 3}) || !InverseOfRow(g, r, L0, &B, &L))
            continue;
        WriteLatLon(r, 4, B);
        WriteLatLon(r, 5, L);
        DrawPoint(PointName(r, 1), 1, CellNumber(r, 2), CellNumber(r, 3));
    }
    SetProjectionNotes();
    return 1;
}

// Goes through latitude and longitude: inverse projection on the old ellipsoid and meridian, then
// forward projection on the new ones. With withHeight the latitude and height are carried over to
// the new semi-major axis in between.
int CAuxModel::ComputeZoneChange(bool withHeight)
{
    CGeodesy& before = m_run.geodesy;
    SetUpGeodesy(&before, m_set.dProjectionHeight);
    // A local second ellipsoid, since both set-ups are needed at once for each row; the run's own
    // ellipsoid keeps the state before the change.
    CGeodesy after;
    SetUpGeodesy(&after, m_set.dProjectionHeightAfter);
    const double L0b = DmsToRadian(m_set.dMeridianBefore);
    const double L0a = DmsToRadian(m_set.dMeridianAfter);
    // New axis less old axis. It is zero when both projection surfaces leave the same semi-major
    // axis.
    const double da = after.semiMajorAxis - before.semiMajorAxis;
    // With a height, column 4 is an input, so the results move one column on: x and y in 5 and 6,
    // the height in 7. Without it they stand in 4 and 5.
    const int out = withHeight ? 5 : 4;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (withHeight ? !CellsFilled(r, {2, 3, 4}) : !CellsFilled(r, {2, 3}))
            continue;
        double h = withHeight ? CellNumber(r, 4) : 0.0;
        double B = 0.0, L = 0.0, xa = 0.0, ya = 0.0;
        if (!AllFinite({h}) || !InverseOfRow(before, r, L0b, &B, &L))
            continue;
        // Only the height-carrying tool follows the ellipsoid's change of size.
        if (withHeight)
            before.AdjustForAxisChange(&B, &h, da);
        // Has to follow the axis change, which alters B in place; projecting earlier would use the
        // latitude of the old ellipsoid.
        after.GaussForward(B, L, L0a, &xa, &ya);
        if (!AllFinite({h, xa, ya}))
            continue;
        WriteCoordinate(r, out, xa);
        WriteCoordinate(r, out + 1, ya);
        if (withHeight)
            WriteElevation(r, 7, h);
        DrawPoint(PointName(r, 1), 1, xa, ya);
    }
    ToolTable().SetTitleNotes(
        2, "备注", "换带前：中央子午线经度：" + m_run.strMeridian + SurfaceHeightText(m_set.dProjectionHeight),
        "换带后：中央子午线经度：" + MeridianText(m_set.dMeridianAfter)
            + SurfaceHeightText(m_set.dProjectionHeightAfter));
    return 1;
}

int CAuxModel::ComputeZoneChangePlane()
{
    return ComputeZoneChange(false);
}

int CAuxModel::ComputeZoneChangeWithHeight()
{
    return ComputeZoneChange(true);
}

// Each row is a line from columns 1-3 to columns 4-6, with an optional measured length in column
// 7. The direction corrections are computed for every accepted row, the reduced length only where
// one was measured.
int CAuxModel::ComputeLineReduction()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    // The surface the lengths are reduced to has its own height, separate from the projection
    // height that shaped the ellipsoid.
    g.SetReferenceHeight(m_set.dReductionHeight);
    const double L0 = DmsToRadian(m_set.dMeridianBefore);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 4, 5})) {
            AddRowMessage("第%d行起、终点坐标应输入完整\n", r);
            continue;
        }
        double y1 = 0.0, y2 = 0.0;
        if (!ReadZoneY(r, 2, L0, &y1) || !ReadZoneY(r, 5, L0, &y2))
            continue;
        double x1 = 0.0, x2 = 0.0;
        if (!ReadProjectionX(g, r, 1, &x1) || !ReadProjectionX(g, r, 4, &x2))
            continue;
        const double h1 = CellNumber(r, 3);
        const double h2 = CellNumber(r, 6);
        // An empty cell, not a zero length, is what marks the line as unmeasured.
        const bool observed = !CellText(r, 7).IsEmpty();
        double distance = CellNumber(r, 7);
        // This also catches a non-finite y, which ReadZoneY lets through.
        if (!AllFinite({x1, y1, h1, x2, y2, h2, distance}))
            continue;
        double delta12 = 0.0, delta21 = 0.0;
        if (observed) {
            // Heights become compulsory only here, because the direction corrections do without
            // them but the length reduction takes both.
            if (!CellsFilled(r, {3, 6})) {
                AddRowMessage("第%d行输入了观测边长，要求边长改化时应该输入两点的高程", r);
                continue;
            }
            // distance goes in as the measured length and comes back reduced, in the same
            // variable.
            g.ReduceLine(x1, y1, h1, x2, y2, h2, &delta12, &delta21, &distance);
        } else {
            g.DirectionCorrections(x1, y1, x2, y2, &delta12, &delta21);
        }
        if (!AllFinite({delta12, delta21, distance}))
            continue;
        if (observed)
            WriteDistance(r, 8, distance);
        ToolTable().SetCellDouble(r, 9, delta12 * kGeodeticSecondsPerRadian, 4);
        ToolTable().SetCellDouble(r, 10, delta21 * kGeodeticSecondsPerRadian, 4);
    }
    ToolTable().SetTitleNotes(1, "备注",
                              m_run.strCoordSystem + SurfaceHeightText(m_set.dProjectionHeight)
                                  + "  归算高程面：" + FormatDouble(m_set.dReductionHeight, -8, 0),
                              "");
    return 1;
}
