// Approximate coordinates of the unknown plane points of a network, from the typed angles and
// sides, for the linearisation of the rigorous adjustment. Consecutive rows are consecutive points
// of a leg.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"

namespace {

void ShowMissingSide(const CArray<CDxModel::CUnit>& rows, int row)
{
    CString text;
    text.Format("第%d点(%s)-第%d点(%s)缺少边长！", row + 1, rows[row].name.GetString(), row + 2,
                rows[row + 1].name.GetString());
    AfxMessageBox(text);
}

void ShowMissingAngle(const CArray<CDxModel::CUnit>& rows, int row)
{
    CString text;
    text.Format("第%d点(%s)处缺少角度！", row + 1, rows[row].name.GetString());
    AfxMessageBox(text);
}

} // namespace

int CDxModel::ComputeApproxCoordinates()
{
    if (!hasPlaneData)
        return 1;
    const int n = rows.GetSize();
    const int total = unknownPoints.GetSize();
    int found = 0;
    for (const CPd& point : unknownPoints)
        found += point.hasCoords ? 1 : 0;

    auto hasCoords = [&](int row) {
        double x = 0.0;
        double y = 0.0;
        return GetRowXY(row, &x, &y) != 0;
    };
    // An unknown point of the row without coordinates yet.
    auto isOpen = [&](int row) {
        const CUnit& unit = rows[row];
        return unit.planeIndex >= 0 && unit.planeKnown != 1 && !unknownPoints[unit.planeIndex].hasCoords;
    };
    auto fix = [&](int row, double x, double y) {
        CPd& point = unknownPoints[rows[row].planeIndex];
        point.x = x;
        point.y = y;
        point.hasCoords = 1;
        ++found;
    };

    // Chains: azimuths carried along the rows from an oriented side, or a first side oriented on
    // the next point met that has coordinates.
    for (int before = -1; found < total && found > before;) {
        before = found;
        for (int i = 0; i + 1 < n; ++i) {
            CUnit& unit = rows[i];
            if (unit.planeIndex < 0 || rows[i + 1].planeIndex < 0)
                continue;
            GetRowXY(i, &unit.x, &unit.y);
            if (!hasCoords(i) || !isOpen(i + 1))
                continue;
            if (i > 0 && hasCoords(i - 1)) {
                double xb = 0.0;
                double yb = 0.0;
                GetRowXY(i - 1, &xb, &yb);
                rows[i - 1].azimuth = AzimuthOf(xb, yb, unit.x, unit.y);
                int j = i;
                for (; j + 1 < n; ++j) {
                    CUnit& station = rows[j];
                    if (!isOpen(j + 1) || station.textAngle.IsEmpty() || station.textSide.IsEmpty())
                        break;
                    station.azimuth = NormalizedAngle(rows[j - 1].azimuth + station.angle - kPi);
                    CUnit& next = rows[j + 1];
                    PolarPoint(station.x, station.y, station.azimuth, station.side, &next.x, &next.y);
                    fix(j + 1, next.x, next.y);
                }
                // Going on from the row that ended the chain, which may start another.
                if (j - 1 > i)
                    i = j - 1;
                continue;
            }
            if (unit.textSide.IsEmpty()) {
                ShowMissingSide(rows, i);
                return 0;
            }
            // A trial leg with its first side along X, turned onto the first point met that
            // has coordinates; only the first new point is fixed, the oriented chain does the rest.
            rows[i + 1].x = unit.x + unit.side;
            rows[i + 1].y = unit.y;
            unit.azimuth = 0.0;
            for (int k = i + 1; k + 1 < n; ++k) {
                CUnit& station = rows[k];
                if (station.textAngle.IsEmpty()) {
                    ShowMissingAngle(rows, k);
                    return 0;
                }
                if (station.textSide.IsEmpty()) {
                    ShowMissingSide(rows, k);
                    return 0;
                }
                station.azimuth = NormalizedAngle(rows[k - 1].azimuth + station.angle - kPi);
                CUnit& next = rows[k + 1];
                PolarPoint(station.x, station.y, station.azimuth, station.side, &next.x, &next.y);
                double xt = 0.0;
                double yt = 0.0;
                if (GetRowXY(k + 1, &xt, &yt)) {
                    const double rotation =
                        NormalizedAngle(AzimuthOf(unit.x, unit.y, xt, yt) - AzimuthOf(unit.x, unit.y, next.x, next.y));
                    unit.azimuth = rotation;
                    CUnit& first = rows[i + 1];
                    PolarPoint(unit.x, unit.y, rotation, unit.side, &first.x, &first.y);
                    fix(i + 1, first.x, first.y);
                    break;
                }
            }
        }
    }

    // Single steps forward or backward at a station, from the typed texts.
    for (int before = -1; found < total && found > before;) {
        before = found;
        for (int j = 1; j + 1 < n && found < total; ++j) {
            const CUnit& station = rows[j];
            double x = 0.0;
            double y = 0.0;
            if (station.textAngle.IsEmpty() || !GetRowXY(j, &x, &y))
                continue;
            double angle = ParseAngleText(station.textAngle);
            NormalizeAngle(&angle);
            double xb = 0.0;
            double yb = 0.0;
            double xf = 0.0;
            double yf = 0.0;
            const bool back = GetRowXY(j - 1, &xb, &yb) != 0;
            const bool forward = GetRowXY(j + 1, &xf, &yf) != 0;
            // A neighbour row without a plane point has no record to take the new point.
            if (back && isOpen(j + 1) && !station.textSide.IsEmpty()) {
                const double azimuth = NormalizedAngle(AzimuthOf(x, y, xb, yb) + angle);
                PolarPoint(x, y, azimuth, TakenNumber(station.textSide), &xf, &yf);
                fix(j + 1, xf, yf);
            } else if (forward && isOpen(j - 1) && !rows[j - 1].textSide.IsEmpty()) {
                const double azimuth = NormalizedAngle(AzimuthOf(x, y, xf, yf) - angle);
                PolarPoint(x, y, azimuth, TakenNumber(rows[j - 1].textSide), &xb, &yb);
                fix(j - 1, xb, yb);
            }
        }
    }

    for (int i = 0; i < n; ++i)
        if (isOpen(i)) {
            CString text;
            text.Format("第%d点(%s)未能推算得近似坐标", i + 1, rows[i].name.GetString());
            AfxMessageBox(text);
            return 0;
        }
    return 1;
}
