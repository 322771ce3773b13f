// The geodetic tools: space and geodetic coordinates, the Gauss projection both ways, the zone
// and projection-surface change and the reduction of directions and distances.

#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"

#include <cmath>

namespace {

constexpr double kGeodeticSecondsPerRadian = 206264.806247096;

// The projection surface's height as the notes write it.
CString SurfaceHeightText(double height)
{
    return "  投影面大地高：" + FormatDouble(height, -8, 0);
}

} // namespace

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
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3, 4}))
            continue;
        const double X = CellNumber(r, 2), Y = CellNumber(r, 3), Z = CellNumber(r, 4);
        double B = 0.0, L = 0.0, H = 0.0;
        if (AllFinite({X, Y, Z}))
            g.XyzToBlh(X, Y, Z, &B, &L, &H);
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

int CAuxModel::ComputeGaussInverse()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    const double L0 = DmsToRadian(m_set.dMeridianBefore);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {2, 3}))
            continue;
        const double x = CellNumber(r, 2), y = CellNumber(r, 3);
        double B = 0.0, L = 0.0;
        if (AllFinite({x, y}))
            g.GaussInverse(x, y, L0, &B, &L);
        if (!AllFinite({x, y, B, L}))
            continue;
        WriteLatLon(r, 4, B);
        WriteLatLon(r, 5, L);
        DrawPoint(PointName(r, 1), 1, x, y);
    }
    SetProjectionNotes();
    return 1;
}

int CAuxModel::ComputeZoneChange(bool withHeight)
{
    CGeodesy& before = m_run.geodesy;
    SetUpGeodesy(&before, m_set.dProjectionHeight);
    CGeodesy after;
    SetUpGeodesy(&after, m_set.dProjectionHeightAfter);
    const double L0b = DmsToRadian(m_set.dMeridianBefore);
    const double L0a = DmsToRadian(m_set.dMeridianAfter);
    const double da = after.semiMajorAxis - before.semiMajorAxis;
    const int out = withHeight ? 5 : 4;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (withHeight ? !CellsFilled(r, {2, 3, 4}) : !CellsFilled(r, {2, 3}))
            continue;
        const double x = CellNumber(r, 2), y = CellNumber(r, 3);
        double h = withHeight ? CellNumber(r, 4) : 0.0;
        double B = 0.0, L = 0.0, xa = 0.0, ya = 0.0;
        if (AllFinite({x, y, h})) {
            before.GaussInverse(x, y, L0b, &B, &L);
            // Only the height-carrying tool follows the ellipsoid's change of size.
            if (withHeight)
                before.AdjustForAxisChange(&B, &h, da);
            after.GaussForward(B, L, L0a, &xa, &ya);
        }
        if (!AllFinite({x, y, h, xa, ya}))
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

int CAuxModel::ComputeLineReduction()
{
    CGeodesy& g = m_run.geodesy;
    SetUpGeodesy(&g, m_set.dProjectionHeight);
    g.SetReferenceHeight(m_set.dReductionHeight);
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (!CellsFilled(r, {1, 2, 4, 5})) {
            AddRowMessage("第%d行起、终点坐标应输入完整\n", r);
            continue;
        }
        const double x1 = CellNumber(r, 1), y1 = CellNumber(r, 2), h1 = CellNumber(r, 3);
        const double x2 = CellNumber(r, 4), y2 = CellNumber(r, 5), h2 = CellNumber(r, 6);
        const bool observed = !CellText(r, 7).IsEmpty();
        double distance = CellNumber(r, 7);
        if (!AllFinite({x1, y1, h1, x2, y2, h2, distance}))
            continue;
        double delta12 = 0.0, delta21 = 0.0;
        if (observed) {
            if (!CellsFilled(r, {3, 6})) {
                AddRowMessage("第%d行输入了观测边长，要求边长改化时应该输入两点的高程", r);
                continue;
            }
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
