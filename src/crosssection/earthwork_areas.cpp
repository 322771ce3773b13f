// The cut and fill areas of capped sections, measured between the clearing lines and the design
// line, with the over-fill and topsoil areas that go with them.

#include "crosssection/hdm.h"

#include "crosssection/section_lines.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Clearing and benching leave steps whose two points coincide.
void RemoveRepeatedPoints(CArray<CDataUnit>& line)
{
    // Walking from the end keeps the indexes still to be visited valid after a removal, and of two
    // equal neighbours the earlier one stays.
    for (int k = line.GetSize() - 1; k >= 1; --k)
        if (std::fabs(line[k].x - line[k - 1].x) < 0.001 && std::fabs(line[k].y - line[k - 1].y) < 0.001)
            line.RemoveAt(k);
}

// A region closed back along the ground: positive (counter-clockwise) where the design lies below.
void AddRegion(const CArray<double>& xs, const CArray<double>& ys, double& fill, double& cut)
{
    // With ground at 0 and design at -2 from x = 0 to 10, the ring (0,0), (0,-2), (10,-2), (10,0)
    // has area +20 and counts as cut; with the design at +2 it has -20, and subtracting that adds
    // 20 to fill.
    const double area = PolygonArea(xs, ys);
    if (area > 0.0)
        cut += area;
    else
        fill -= area;
}

} // namespace

// Walks the design line and closes a region at each crossing with the ground. Ground level at 0
// and a design from (0,-1) to (10,1) cross at (5,0), giving 2.5 cut and then 2.5 fill. Both
// results are reset here, so callers add them to their own totals. An empty line gives 1 with zero
// areas; 0 means no ground elevation was found at an end of the design, and regions closed before
// a failure at the far end remain in fill and cut.
int CHdm::ComputeCutFillArea(const CArray<CDataUnit>& ground, const CArray<CDataUnit>& design, double& fill,
                             double& cut)
{
    fill = 0.0;
    cut = 0.0;
    const int nGround = ground.GetSize();
    const int nDesign = design.GetSize();
    if (nGround == 0 || nDesign == 0)
        return 1;
    CArray<double> xs;
    CArray<double> ys;
    auto add = [&](double x, double y) {
        xs.Add(x);
        ys.Add(y);
    };
    double elevation = 0.0;
    // The ground segment on which the open region began. Closing a region adds the ground points
    // after it in reverse, which brings the ring back to its start.
    int last = -1;
    if (!GetPolylineElevation(ground, design[0].x, &elevation, &last, 0))
        return 0;
    // The region closed vertically below or above the design's first point.
    CDataUnit start{design[0].x, elevation};
    add(start.x, start.y);
    add(design[0].x, design[0].y);
    CCrossingScan scan(design, ground);
    for (int j = 1; j < nDesign; ++j) {
        const CDataUnit& a = design[j - 1];
        const CDataUnit& b = design[j];
        // Starting no earlier than last keeps the crossings advancing along the ground, as the
        // backward walks down to last require.
        for (int k = std::max({last, 0, scan.FirstSegment(j)}); k < nGround - 1; ++k) {
            double cx = 0.0;
            double cy = 0.0;
            // The search resumes on the segment of the previous crossing, so that same point can
            // be found again; it is ignored because it already opened the current region.
            if (IntersectSegments(a.x, a.y, b.x, b.y, ground[k].x, ground[k].y, ground[k + 1].x, ground[k + 1].y, &cx,
                                  &cy) &&
                !(std::fabs(cx - start.x) < 0.001 && std::fabs(cy - start.y) < 0.001)) {
                add(cx, cy);
                for (int m = k; m > last; --m)
                    add(ground[m].x, ground[m].y);
                AddRegion(xs, ys, fill, cut);
                xs.RemoveAll();
                ys.RemoveAll();
                start = CDataUnit{cx, cy};
                add(cx, cy);
                last = k;
            }
            // Tested after the intersection, so the first segment starting beyond b.x is still
            // tried before the search stops.
            if (ground[k].x > b.x)
                break;
        }
        // The design corner follows the crossings found before it, which keeps the ring's points
        // in order.
        add(b.x, b.y);
    }
    const CDataUnit& end = design[nDesign - 1];
    // A design line that ends on its last crossing leaves no region.
    if (std::fabs(end.x - start.x) < 0.01 && std::fabs(end.y - start.y) < 0.01)
        return 1;
    int index = -1;
    if (!GetPolylineElevation(ground, end.x, &elevation, &index, 0))
        return 0;
    add(end.x, elevation);
    for (int m = std::min(index, nGround - 1); m > last; --m)
        add(ground[m].x, ground[m].y);
    AddRegion(xs, ys, fill, cut);
    return 1;
}

// Joins the two clearing lines into one line across the section, the first of them mirrored
// because sides are stored outward from the centre. A nonzero swapped exchanges the sides.
// Repeated points are removed from the stored section itself, not from a copy.
int CHdm::GetSectionGroundLine(int i, CArray<CDataUnit>& out, int swapped)
{
    CDDmSj& section = m_arDDmSj[i];
    if (m_nTopsoilMode > 0 || m_bBenching) {
        RemoveRepeatedPoints(section.m_arClearL);
        RemoveRepeatedPoints(section.m_arClearR);
    }
    MirrorPolyline(section.Clear(swapped ? 0 : 1), out);
    out.Append(section.Clear(swapped ? 1 : 0));
    return 1;
}

// Side 1, the left, comes first so that the joined line runs from left to right like the ground
// line it is measured against. A side without ground is left out.
int CHdm::GetSectionDesignLine(int i, CArray<CDataUnit>& out)
{
    CDDmSj& section = m_arDDmSj[i];
    out.RemoveAll();
    CArray<CDataUnit> part;
    for (int side : {1, 0}) {
        if (section.Ground(side).IsEmpty())
            continue;
        GetSideDesignLine(i, side, part);
        // A cut side's outer ditch is an intercepting ditch apart on the ground, counted alone.
        if (!section.IsCut(side))
            part.Append(section.Outer(side));
        if (side) {
            MirrorPolyline(part, out);
        } else {
            out.Append(part);
        }
    }
    return 1;
}

// Computes section i, or the range m_nCalcFirst to m_nCalcLast when i is negative. The result is
// always 1; failures are reported in m_strCapError, and a section holding such a text is skipped
// with zero areas until the text is cleared.
int CHdm::ComputeAreas(int i)
{
    const int first = i < 0 ? m_nCalcFirst : i;
    const int last = i < 0 ? m_nCalcLast : i;
    for (int n = first; n <= last && n >= 0; ++n) {
        CDDmSj& section = m_arDDmSj[n];
        section.m_dFillArea = section.m_dCutArea = section.m_dOverfillArea = section.m_dTopsoilArea = 0.0;
        m_dMaxSectionWidth = std::max(m_dMaxSectionWidth, section.m_dLandL + section.m_dLandR);
        if (section.m_nCapKind < 0 || !section.m_strCapError.IsEmpty())
            continue;
        // The height stays at 1e10 unless the clipping below finds the design elevation at that
        // old edge.
        section.m_OldEdgeL.dHeight = section.m_OldEdgeR.dHeight = 1e10;
        double fill = 0.0;
        double cut = 0.0;
        if (section.m_OldEdgeL.x > 0.0 || section.m_OldEdgeR.x > 0.0) {
            // Widening an old riro: each side counted from its old edge outward.
            for (int side : {1, 0}) {
                if (section.Clear(side).IsEmpty())
                    continue;
                CArray<CDataUnit> line;
                GetSideDesignLine(n, side, line);
                if (!section.IsCut(side))
                    line.Append(section.Outer(side));
                CArray<CDataUnit> clipped;
                const double edge = section.OldEdge(side).x;
                if (ClipPolylineFrom(line, clipped, edge) && edge > 0.0)
                    section.OldEdge(side).dHeight = clipped[0].y;
                if (!ComputeCutFillArea(section.Clear(side), clipped, fill, cut))
                    section.m_strCapError += side ? "方量计算失败，可能左侧地面线不足" : "方量计算失败，可能右侧地面线不足";
                section.m_dCutArea += cut;
                section.m_dFillArea += fill;
            }
        } else {
            CArray<CDataUnit> ground;
            CArray<CDataUnit> design;
            if (!GetSectionGroundLine(n, ground, 0) || !GetSectionDesignLine(n, design)) {
                section.m_strCapError += "方量计算失败";
            } else {
                if (!ComputeCutFillArea(ground, design, fill, cut))
                    section.m_strCapError += "方量计算失败，可能地面线不足";
                section.m_dCutArea += cut;
                section.m_dFillArea += fill;
            }
        }
        // The outer ditch of a cut side was left out of both design lines above, so adding it here
        // does not count it twice.
        for (int side : {1, 0}) {
            if (section.Ground(side).IsEmpty() || !section.IsCut(side) || section.Outer(side).IsEmpty())
                continue;
            if (!ComputeCutFillArea(section.Clear(side), section.Outer(side), fill, cut))
                section.m_strCapError += "方量计算失败，可能地面线不足";
            section.m_dCutArea += cut;
            section.m_dFillArea += fill;
        }
        for (int side : {1, 0}) {
            if (section.IsCut(side) || section.Ground(side).IsEmpty() || section.WallKind(side) != 0)
                continue;
            const double width = GetOverfillWidth(n, side);
            const CArray<CDataUnit>& sideLine = section.SideLine(side);
            if (width <= 0.001 || sideLine.IsEmpty())
                continue;
            // Without a riro part the side's design line starts at the centre's design elevation.
            const CArray<CDataUnit>& riro = section.Riro(side);
            const double top = riro.IsEmpty() ? section.m_Zh.elevation : riro[riro.GetSize() - 1].y;
            // Height times width: a side falling from 105 to 100 with a width of 0.5 adds 2.5.
            section.m_dOverfillArea += std::fabs(top - sideLine[sideLine.GetSize() - 1].y) * width;
        }
        // The fill area already contains the over-fill, so a total must not add m_dOverfillArea
        // again.
        section.m_dFillArea += section.m_dOverfillArea;

        const int edited = section.m_nEditSjx;
        if (edited >= 0 && edited < m_arEditSjx.GetSize() && !m_arEditSjx[edited].m_strClearL.IsEmpty()) {
            // Clearing lines given by hand: the topsoil is what lies between them and the ground.
            for (int side : {1, 0}) {
                const CArray<CDataUnit>& ground = section.Ground(side);
                const CArray<CDataUnit>& clear = section.Clear(side);
                if (ground.IsEmpty() || clear.IsEmpty())
                    continue;
                // The line reaching further out takes the ground's part, since ComputeCutFillArea
                // needs an elevation at both ends of the other line. Exchanging the lines turns
                // cut into fill: clearing 0.3 deep over 10 gives 3 as cut in the first case and 3
                // as fill in the second. A failure here adds no topsoil and no error text.
                if (ground[ground.GetSize() - 1].x >= clear[clear.GetSize() - 1].x) {
                    if (ComputeCutFillArea(ground, clear, fill, cut))
                        section.m_dTopsoilArea += cut;
                } else if (ComputeCutFillArea(clear, ground, fill, cut)) {
                    section.m_dTopsoilArea += fill;
                }
            }
        } else if (m_nTopsoilMode > 0) {
            // Clearing widths of 12 and 10 at a depth of 0.3 give 6.6.
            section.m_dTopsoilArea = (section.m_dClearWidthL + section.m_dClearWidthR) * section.m_dTopsoilDepth;
        }
    }
    return 1;
}
