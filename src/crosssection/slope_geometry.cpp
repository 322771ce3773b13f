// What the capping steps ask of a section and its templates: the slope template in force at a
// stake, one side's whole design line, where its slope starts and how long it is, the working
// ground's elevation, and the fill slope past a toe wall.

#include "crosssection/hdm.h"

#include "geometry/plane_geometry.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

// Where no template applies, a face of 6 m straight down for fill or up for cut.
void SetDefaultStep(CArray<CDataUnit>& steps, BOOL cut)
{
    steps.RemoveAll();
    steps.Add(CDataUnit{0.0, cut ? 6.0 : -6.0});
}

// The row in force at a chainage past the first row's start, the rows in rising order: walking
// on while the next row starts before the chainage by the tolerance or more, then taking the next
// row when the chainage lies within the tolerance of its start.
int ChooseSlopeRow(const CArray<CHdm::CMbData>& rows, double chainage, double tolerance)
{
    const int last = rows.GetSize() - 1;
    const CHdm::CMbData* first = rows.GetData();
    const CHdm::CMbData* next = std::upper_bound(first + 1, first + last + 1, chainage - tolerance,
                                                 [](double c, const CHdm::CMbData& row) { return c < row.m_dStation; });
    int k = static_cast<int>(next - first) - 1;
    if (k < last && std::fabs(chainage - rows[k + 1].m_dStation) < tolerance)
        ++k;
    return k;
}

} // namespace

BOOL CHdm::GetSlopeSteps(double chainage, int side, BOOL cut, CArray<CDataUnit>& steps, BOOL beyondDitch)
{
    const int table = (beyondDitch ? 8 : 0) + (cut ? 2 : 0) + (side ? 0 : 1);
    const CArray<CMbData>& rows = m_arMb[table];
    if (rows.IsEmpty()) {
        SetDefaultStep(steps, cut);
        return TRUE;
    }
    if (rows[0].m_dStation >= chainage) {
        steps.Copy(rows[0].m_arDesignPts);
        return TRUE;
    }
    const double tolerance = model_host::StationTolerance();
    const int k = ChooseSlopeRow(rows, chainage, tolerance);
    const CMbData& row = rows[k];
    if (row.m_arDesignPts.IsEmpty()) {
        SetDefaultStep(steps, cut);
        return TRUE;
    }
    if (!row.m_bTransition || k == rows.GetSize() - 1 || std::fabs(chainage - row.m_dStation) < tolerance) {
        steps.Copy(row.m_arDesignPts);
        return TRUE;
    }
    const CMbData& next = rows[k + 1];
    const double t = (chainage - row.m_dStation) / (next.m_dStation - row.m_dStation);
    const int n = row.m_arDesignPts.GetSize();
    const int m = next.m_arDesignPts.GetSize();
    steps.SetSize(std::max(n, m));
    for (int u = 0; u < steps.GetSize(); ++u) {
        if (u < n && u < m) {
            const CDataUnit& a = row.m_arDesignPts[u];
            const CDataUnit& b = next.m_arDesignPts[u];
            steps[u] = CDataUnit{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.dHeight, a.nType};
        } else if (u < n) {
            steps[u] = row.m_arDesignPts[u];
        } else {
            // The next row's control belongs to its own stake, not to the blend.
            steps[u] = CDataUnit{next.m_arDesignPts[u].x, next.m_arDesignPts[u].y};
        }
    }
    return TRUE;
}

BOOL CHdm::GetSideDesignLine(int i, int side, CArray<CDataUnit>& line)
{
    CDDmSj& section = m_arDDmSj[i];
    line.RemoveAll();
    if (section.Riro(side).IsEmpty()) {
        line.Add(CDataUnit{0.0, section.m_Zh.elevation});
    } else {
        if (section.JoinIndex(side) < 0)
            CloseTroughLine(i, side);
        line.Append(section.Riro(side));
    }
    const CArray<CDataUnit>& sideLine = section.SideLine(side);
    for (int k = std::max(section.JoinIndex(side), 0); k < sideLine.GetSize(); ++k)
        line.Add(sideLine[k]);
    return TRUE;
}

BOOL CHdm::GetSlopeStartPoint(int i, int side, double& offset, double& elevation)
{
    if (i < 0 || i >= m_arDDmSj.GetSize())
        return FALSE;
    CDDmSj& section = m_arDDmSj[i];
    const int ditch = section.SideDitchPoints(side);
    const CArray<CDataUnit>& surface = section.Surface(side);
    if (ditch >= 1 && ditch <= section.SideLine(side).GetSize()) {
        offset = section.SideLine(side)[ditch - 1].x;
        elevation = section.SideLine(side)[ditch - 1].y;
    } else if (!surface.IsEmpty()) {
        offset = surface[surface.GetSize() - 1].x;
        elevation = surface[surface.GetSize() - 1].y;
    } else {
        offset = 0.0;
        elevation = section.m_dDesignElev;
    }
    return TRUE;
}

BOOL CHdm::GetSideLineElevation(int i, int side, double offset, double& elevation)
{
    int index = -1;
    return GetPolylineElevation(m_arDDmSj[i].Clear(side), offset, &elevation, &index, 0) ? TRUE : FALSE;
}

double CHdm::GetSlopeLength(int i, int side)
{
    double x = 0.0;
    double y = 0.0;
    if (!GetSlopeStartPoint(i, side, x, y))
        return 0.0;
    CDDmSj& section = m_arDDmSj[i];
    const bool faceWall = !section.FaceWall(side).IsEmpty();
    const CArray<CDataUnit>& line = faceWall ? section.FaceWall(side) : section.SideLine(side);
    const int start = faceWall ? 0 : section.SideDitchPoints(side);
    double length = 0.0;
    for (int k = start; k < line.GetSize(); ++k) {
        length += PointDistance(x, y, line[k].x, line[k].y);
        x = line[k].x;
        y = line[k].y;
    }
    return length;
}

BOOL CHdm::CapFillSlopeOverToeWall(int i, int side, CDqMb* wall, double& offset, double& elevation)
{
    CDDmSj& section = m_arDDmSj[i];
    section.m_strCapReport[side] += "填边坡戴帽至护脚墙\r\n";
    const double dx = wall->m_dExposedX;
    const double dy = wall->m_dExposedY;
    offset += dx;
    elevation += dy;
    if (!CapFillSlope(i, side, -1, offset, elevation)) {
        section.m_strCapError += "也可能该桩填土高度不足以设置指定的护脚墙";
        return FALSE;
    }
    // The slope keeps its shape but starts from the real point, passing the wall's key point.
    offset -= dx;
    elevation -= dy;
    for (CDataUnit& point : section.SideLine(side)) {
        point.x -= dx;
        point.y -= dy;
    }
    return TRUE;
}
