// A stake's ground line cut out of a terrain model along the normal through the stake.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"

#include <cmath>

namespace {

constexpr double kCrossingRounding = 1e-9;

struct GroundPoint {
    double x;
    double y;
    double z;
};

// How the points of one side are written, and which of them are left out.
struct GroundLineFormat {
    int distanceType;
    int heightType;
    int distanceDecimals;
    int coordDecimals;
    BOOL filter;
    double filterDistance;
    double filterHeight;
};

// The crossings of the model from the near point out to the far end, each written as a group
// after the previous one kept, the first after the centre.
CString SideGroundLine(const CTin& tin, const GroundLineFormat& format, const GroundPoint& centre,
                       double nearX, double nearY, double farX, double farY, int triangle)
{
    CArray<CVertex> crossings;
    tin.TraceSection(nearX, nearY, farX, farY, triangle, crossings);
    // Every number is spelt into one buffer and appended: a line holds hundreds of them.
    CString text, number;
    const auto append = [&](double value, int decimals) {
        FormatDoubleInto(number, value, decimals);
        text += number;
    };
    GroundPoint previous = centre;
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const CVertex& p = crossings[i];
        const double step = PointDistance(previous.x, previous.y, p.x, p.y);
        // Crossings carry the walk's rounding: one lying at the spacing or the height itself is kept.
        if (format.filter && step < format.filterDistance - kCrossingRounding &&
            std::fabs(p.z - previous.z) < format.filterHeight - kCrossingRounding)
            continue;
        if (!text.IsEmpty())
            text += '|';
        if (format.distanceType == 0) {
            append(PointDistance(centre.x, centre.y, p.x, p.y), format.distanceDecimals);
        } else if (format.distanceType == 1) {
            append(step, format.distanceDecimals);
        } else {
            append(p.x, format.coordDecimals);
            text += ';';
            append(p.y, format.coordDecimals);
        }
        text += ';';
        if (format.heightType == 0)
            append(p.z - centre.z, format.distanceDecimals);
        else if (format.heightType == 1)
            append(p.z - previous.z, format.distanceDecimals);
        else
            append(p.z, format.distanceDecimals);
        previous = {p.x, p.y, p.z};
    }
    return text;
}

} // namespace

int CHdm::GroundLineFromTin(int model, int distanceType, int heightType, CZh* stake, CStrDmx* row)
{
    row->m_strCenterElev.Empty();
    row->m_strGroundL.Empty();
    row->m_strGroundR.Empty();
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || model < 0 || model > 1)
        return 0;
    if (!(stake->doneFlags & CZh::DonePlan) && !view->EvaluatePlan(stake, 1))
        return 0;

    const double left = stake->azimuth - M_PI / 2;
    const double right = stake->azimuth + M_PI / 2;
    double farLX = 0.0, farLY = 0.0, farRX = 0.0, farRY = 0.0;
    PolarPoint(stake->x, stake->y, left, m_dTinLineWidth, &farLX, &farLY);
    PolarPoint(stake->x, stake->y, right, m_dTinLineWidth, &farRX, &farRY);
    // Just off the centre on each side, so that a stake on a triangle edge starts the walk of each
    // side in the triangle on that side.
    double nearLX = 0.0, nearLY = 0.0, nearRX = 0.0, nearRY = 0.0;
    PolarPoint(stake->x, stake->y, left, 1e-6, &nearLX, &nearLY);
    PolarPoint(stake->x, stake->y, right, 1e-6, &nearRX, &nearRY);

    const CTin& tin = m_tin[model];
    double zL = 0.0, zR = 0.0;
    int triangleL = -1, triangleR = -1;
    tin.GetElevation(nearLX, nearLY, zL, triangleL);
    tin.GetElevation(nearRX, nearRY, zR, triangleR);
    GroundPoint centre{stake->x, stake->y, 0.0};
    if (triangleL >= 0 && triangleR >= 0)
        centre.z = (zL + zR) * 0.5;
    else if (triangleL >= 0)
        centre.z = zL;
    else if (triangleR >= 0)
        centre.z = zR;
    else
        return 0;
    row->m_strCenterElev = FormatDouble(centre.z, view->m_nElevationDecimals);

    const GroundLineFormat format{distanceType, heightType, view->m_nDistanceDecimals, view->m_nCoordDecimals,
                                  m_bTinLineFilter, m_dTinLineFilterDist, m_dTinLineFilterDz};
    if (triangleL >= 0)
        row->m_strGroundL = SideGroundLine(tin, format, centre, nearLX, nearLY, farLX, farLY, triangleL);
    if (triangleR >= 0)
        row->m_strGroundR = SideGroundLine(tin, format, centre, nearRX, nearRY, farRX, farRY, triangleR);
    return 1;
}
