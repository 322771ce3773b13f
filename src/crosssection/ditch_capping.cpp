// The ditches of a capped side and the slopes beyond them: each step starts at the side's current
// outer point and leaves it where it ends, reporting per side and appending its fault to the
// section's error text.

#include "crosssection/hdm.h"

#include "crosssection/section_lines.h"

#include <cmath>

namespace {

constexpr const char* kLining = "砌护线";
// Ditch walls and ditch ends are carried this many times their length to find the ground.
constexpr double kDitchReach = 100.0;

void AddLinePoint(CArray<CDataUnit>& line, double x, double y)
{
    line.Add(CDataUnit{x, y});
}

// A ditch on the outer ditch line from (x, y): its lining, then every step but the last, its
// outer wall, which the caller fits to the ground.
void PlaceDitchUpToItsWall(CHdm::CDDmSj& section, int side, const CHdm::CMbData& ditch, double& x, double& y)
{
    CArray<CDataUnit>& outer = section.Outer(side);
    section.AddExtraLine(kLining, ditch.m_arLiningPts, side, x, y);
    AddLinePoint(outer, x, y);
    const CArray<CDataUnit>& steps = ditch.m_arDesignPts;
    for (int k = 0; k + 1 < steps.GetSize(); ++k) {
        x += steps[k].x;
        y += steps[k].y;
        AddLinePoint(outer, x, y);
    }
}

} // namespace

void CHdm::CDDmSj::AddExtraLine(CString name, const CArray<CDataUnit>& steps, int kind, double x0, double y0)
{
    if (steps.IsEmpty())
        return;
    CHdmx line;
    line.m_nKind = kind;
    line.m_strName = name;
    AddLinePoint(line.m_arPts, x0, y0);
    for (const CDataUnit& step : steps) {
        x0 += step.x;
        y0 += step.y;
        AddLinePoint(line.m_arPts, x0, y0);
    }
    m_arExtraLine.Add(line);
}

int CHdm::IntersectGround(int i, int side, double x, double y, double run, double rise, double& outX, double& outY,
                          int extend)
{
    const double k = extend ? kDitchReach : 1.0;
    return IntersectPolylineSegment(m_arDDmSj[i].Clear(side), x, y, x + k * run, y + k * rise, outX, outY);
}

int CHdm::CapSideDitch(int i, int side, double& x, double& y)
{
    CDDmSj& section = m_arDDmSj[i];
    const int k = FindSideDitchRow(section.m_Zh.station, side);
    if (k < 0) {
        section.m_strCapReport[side] += "无边沟\r\n";
        return 1;
    }
    const CMbData& row = m_arMb[TemplateTableIndex(side ? "HDM_LBG" : "HDM_RBG")][k];
    section.AddExtraLine(kLining, row.m_arLiningPts, side, x, y);
    section.m_strCapReport[side] += "边沟戴帽\r\n";
    (side ? section.m_nSideDitchPtsL : section.m_nSideDitchPtsR) = row.m_arDesignPts.GetSize();
    // The side ditch is built as drawn, whatever the ground does.
    for (const CDataUnit& step : row.m_arDesignPts) {
        x += step.x;
        y += step.y;
        AddLinePoint(section.SideLine(side), x, y);
    }
    section.OuterPoint(side).x = x;
    section.OuterPoint(side).y = y;
    return 1;
}

int CHdm::CapDrain(int i, int side, int row, double& x, double& y)
{
    CDDmSj& section = m_arDDmSj[i];
    if (row < 0) {
        section.m_strCapReport[side] += "无排水沟\r\n";
    } else {
        section.m_strCapReport[side] += "排水沟戴帽\r\n";
        const CMbData& ditch = m_arMb[TemplateTableIndex(side ? "HDM_LPSG" : "HDM_RPSG")][row];
        const CArray<CDataUnit>& steps = ditch.m_arDesignPts;
        if (!steps.IsEmpty()) {
            CArray<CDataUnit>& outer = section.Outer(side);
            PlaceDitchUpToItsWall(section, side, ditch, x, y);
            const double run = steps[steps.GetSize() - 1].x;
            const double rise = steps[steps.GetSize() - 1].y;
            // A steep outer wall that meets the ground near its own height, or on its way down,
            // ends there, and no slope beyond the ditch is needed.
            if (m_dDrainOutsideDz > 0.001 && std::fabs(rise) > std::fabs(run) / 5.0) {
                double cx = 0.0;
                double cy = 0.0;
                if (IntersectGround(i, side, x, y, run, rise, cx, cy, 1) &&
                    (rise < 0.0 || std::fabs(std::fabs(cy - y) - rise) <= m_dDrainOutsideDz)) {
                    x = cx;
                    y = cy;
                    AddLinePoint(outer, x, y);
                    return 1;
                }
            }
            x += run;
            y += rise;
            AddLinePoint(outer, x, y);
        }
    }
    double ground = 0.0;
    if (!GetSideLineElevation(i, side, x, ground)) {
        section.m_strCapError += side ? "左地面线不足，排水沟戴帽失败。" : "右地面线不足，排水沟戴帽失败。";
        return 0;
    }
    if (std::fabs(y - ground) < 0.003)
        return 1;
    return CapSlopeBeyondDitch(i, side, y < ground ? 1 : 0, x, y);
}

int CHdm::CapInterceptingDitch(int i, int side, double& x, double& y)
{
    constexpr double kSlack = 1e-6;
    CDDmSj& section = m_arDDmSj[i];
    const CArray<CMbJsg>& rows = m_arJsg[side ? 0 : 1];
    const double chainage = section.m_Zh.station;
    // Rows may overlap: of those reached before one starting beyond the stake, the last covering it.
    int chosen = -1;
    for (int k = 0; k < rows.GetSize() && rows[k].m_dStation - kSlack <= chainage; ++k)
        if (rows[k].m_dEndStation + kSlack >= chainage)
            chosen = k;
    if (chosen < 0)
        return 1;
    section.m_strCapReport[side] += "截水沟戴帽\r\n";
    const CMbJsg& ditch = rows[chosen];
    const CArray<CDataUnit>& steps = ditch.m_arDesignPts;
    if (steps.IsEmpty())
        return 1;
    const double start = x + ditch.m_dSlopeTopDistance;
    double ground = 0.0;
    if (!GetSideLineElevation(i, side, start, ground)) {
        section.m_strCapError += side ? "左地面线不足，截水沟戴帽失败。" : "右地面线不足，截水沟戴帽失败。";
        return 0;
    }
    x = start;
    y = ground;
    PlaceDitchUpToItsWall(section, side, ditch, x, y);
    const CDataUnit& last = steps[steps.GetSize() - 1];
    if (!IntersectGround(i, side, x, y, last.x, last.y, x, y, 1)) {
        section.m_strCapError += side ? "左截水沟戴帽失败。" : "右截水沟戴帽失败。";
        return 0;
    }
    AddLinePoint(section.Outer(side), x, y);
    return 1;
}
