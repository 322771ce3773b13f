// The tools that apply the transformation parameters of the settings: four parameters in the
// plane, forward and inverse, and seven parameters in space.

#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "tools/matrix.h"

#include <algorithm>
#include <cmath>

namespace {

// Arc seconds in one radian, 180 × 3600 / π. The rotations of the seven parameters are kept in
// seconds and divided by this before use.
constexpr double kTransformSecondsPerRadian = 206264.806247096;

// Blanks after the text until it is at least 30 bytes long, so the second value lines up.
CString PaddedTo30(CString text)
{
    while (text.GetLength() < 30)
        text += ' ';
    return text;
}

} // namespace

// Forward, the pair in columns 2 and 3 is rotated and scaled, then shifted; inverse, the shift
// comes off first and the same rotation and scale are undone. Both write columns 4 and 5. The
// angle is kept in degree-minute-second form, as SolveFourParameters leaves it.
int CAuxModel::ComputeFourParameters()
{
    const double* p = m_set.dFourParams;
    const double x0 = p[0], y0 = p[1], theta = p[2], k = p[3];
    // The negated test also refuses a scale that is not a number. Past it k is at least 0.1, so q,
    // which equals k squared, cannot be zero where the inverse divides by it.
    if (!(k >= 0.1)) {
        if (!m_run.quiet)
            OpenSettingsLacking("未在项目设置中正确输入平面坐标转换参数。\n也可以项目设置中由公共点解算。");
        return 0;
    }
    const bool inverse = m_strToolKey == "ZBZHH4CSHFSH";
    const double t = DmsToRadian(theta);
    // With k = 1 and a quarter turn, a is 1 and b nearly 0, so the forward formulas take (10, 0)
    // to (x0, y0 + 10).
    const double a = k * std::sin(t);
    const double b = k * std::cos(t);
    const double q = a * a + b * b;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3}))
            continue;
        const double u = CellNumber(r, 2), w = CellNumber(r, 3);
        double X = 0.0, Y = 0.0;
        if (!inverse) {
            X = x0 + b * u - a * w;
            Y = y0 + a * u + b * w;
        } else {
            const double e = u - x0, f = w - y0;
            Y = (b * f - a * e) / q;
            // Near a quarter turn b is small: divide by a instead.
            X = std::fabs(b) > 0.1 || std::fabs(b) > std::fabs(a) ? (a * Y + e) / b : (f - b * Y) / a;
        }
        if (!AllFinite({u, w, X, Y}))
            continue;
        WriteCoordinate(r, 4, X);
        WriteCoordinate(r, 5, Y);
        DrawPoint(PointName(r, 1), 1, X, Y);
    }
    const int d = GetToolDecimals(Decimals::Coordinate);
    CString shift, shiftY, scale;
    shift.Format("坐标平移 X0 = %.*fm", d + 2, x0);
    shiftY.Format("Y0 = %.*fm", d + 2, y0);
    CString rotation = FormatDmsValue(theta, 8);
    rotation.TrimLeft(' ');
    scale.Format("尺度 = %.12f", k);
    ToolTable().SetTitleNotes(2, "参数", PaddedTo30(shift) + shiftY,
                              PaddedTo30("旋转角度 = " + rotation) + scale);
    return 1;
}

int CAuxModel::ComputeSevenParameters()
{
    const double* p = m_set.dSevenParams;
    bool anySet = false;
    // One parameter away from zero is enough, so a plain shift is accepted; only seven values all
    // below 1e-10 in size count as unset.
    for (int i = 0; i < 7; ++i)
        anySet = anySet || std::fabs(p[i]) >= 1e-10;
    if (!anySet) {
        if (!m_run.quiet)
            OpenSettingsLacking("未在项目设置中正确输入坐标转换参数。\n也可以项目设置中由公共点解算。");
        return 0;
    }
    // The scale is a correction in parts per million: 5 gives s = 1.000005.
    const double s = 1.0 + p[3] / 1000000.0;
    const double rx = p[4] / kTransformSecondsPerRadian;
    const double ry = p[5] / kTransformSecondsPerRadian;
    const double rz = p[6] / kTransformSecondsPerRadian;
    // Small rotations, linearised; the scale stands on the diagonal only.
    CMatrix m(3, 3);
    // The signs have to agree with the equations in SolveSevenParameters, where the X row also
    // takes +Y for the Z rotation and -Z for the Y rotation. Changing one side alone would apply
    // solved rotations the wrong way round.
    const double rows[3][3] = {{s, rz, -ry}, {-rz, s, rx}, {ry, -rx, s}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.ElementAt(i, j) = rows[i][j];
    CMatrix point(3, 1);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3, 4}))
            continue;
        for (int i = 0; i < 3; ++i)
            point.ElementAt(i, 0) = CellNumber(r, 2 + i);
        const CMatrix moved = m * point;
        const double X = moved.ElementAt(0, 0) + p[0];
        const double Y = moved.ElementAt(1, 0) + p[1];
        const double Z = moved.ElementAt(2, 0) + p[2];
        if (!AllFinite({point.ElementAt(0, 0), point.ElementAt(1, 0), point.ElementAt(2, 0), X, Y, Z}))
            continue;
        WriteCoordinate(r, 5, X);
        WriteCoordinate(r, 6, Y);
        WriteCoordinate(r, 7, Z);
        DrawPoint(PointName(r, 1), 1, X, Y);
    }
    // At least six places: 3 coordinate decimals give 6, and 5 give 7.
    const int e = std::max(GetToolDecimals(Decimals::Coordinate) + 2, 6);
    CString shift;
    shift.Format("坐标平移 ΔX=%.*fm   ΔY=%.*fm   ΔZ=%.*fm", e, p[0], e, p[1], e, p[2]);
    const CString rotation = "旋转ωx=" + FormatDouble(p[4], 8, 0) + "\"   ωy=" + FormatDouble(p[5], 8, 0)
                             + "\"   ωz=" + FormatDouble(p[6], 8, 0) + "\"   尺度="
                             + FormatDouble(p[3], 8, 0) + "ppm";
    ToolTable().SetTitleNotes(2, "参数", shift, rotation);
    return 1;
}
