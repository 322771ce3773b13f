// Topsoil stripping of a capped side's clearing line, applied at the capping step that fixes
// where the stripping ends: over the whole width from its start to that limit, or in clearing
// mode 1 only where the embankment covers the ground.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "crosssection/design_stretches.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

// An offset text of the topsoil row, positive outward on both sides.
double SideOffset(CZh& station, const CString& text, int side)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0.0;
    return side ? -line->ParseOffsetText(station, text, 1) : line->ParseOffsetText(station, text, 0);
}

// Where stripping starts on a side.
double StripStart(CHdm::CDDmSj& section, const CHdm::CQchBt& row, int side)
{
    return SideOffset(section.m_Zh, side ? row.m_strClearStartL : row.m_strClearStartR, side);
}

// The elevation of a line at an offset on the segment ending at point k.
double ElevationOn(const CArray<CDataUnit>& line, int k, double x)
{
    if (k == 0)
        return line[0].y;
    const CDataUnit& a = line[k - 1];
    const CDataUnit& b = line[k];
    return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Mode 3 stripped the line outward of the start before capping: the foot of that step goes and
// the rest comes back up.
void UndoPreparedStripping(CArray<CDataUnit>& line, double start, double depth)
{
    bool footRemoved = false;
    for (int k = 0; k < line.GetSize(); ++k) {
        if (!footRemoved && std::fabs(line[k].x - start) < 0.001 && k + 1 < line.GetSize() &&
            std::fabs(line[k].y - line[k + 1].y - depth) < 0.001) {
            line.RemoveAt(k + 1);
            footRemoved = true;
        }
        if (line[k].x > start)
            line[k].y += depth;
    }
}

} // namespace

int CHdm::ApplyTopsoilClearing(int i, int side, double x, int kind)
{
    CDDmSj& section = m_arDDmSj[i];
    const CQchBt* row = GetTopsoilRow(section);
    const double depth = section.m_dTopsoilDepth;
    if (!row || depth < 0.001 || section.Ground(side).IsEmpty())
        return 1;
    const int rowKind = side ? row->m_nEndKindL : row->m_nEndKindR;
    const double width = side ? row->m_dEndValueL : row->m_dEndValueR;
    const CString& limitText = side ? row->m_strClearEndL : row->m_strClearEndR;
    double limit = 0.0;
    if (kind >= 0) {
        // Another capping step fixes this side's limit.
        if (rowKind != kind)
            return 1;
        limit = kind == 0 ? SideOffset(section.m_Zh, limitText, side) : x + width;
    } else if (rowKind == 0) {
        limit = SideOffset(section.m_Zh, limitText, side);
    } else if (rowKind == 2 && !section.Outer(side).IsEmpty()) {
        limit = section.Outer(side)[section.Outer(side).GetSize() - 1].x + width;
    } else if (rowKind == 3) {
        limit = (side ? section.m_dLandL : section.m_dLandR) + width;
    } else {
        limit = section.OuterPoint(side).x + width;
    }
    if (m_nTopsoilMode == 1)
        return ClearTopsoilUnderFill(i, side, limit);

    const double start = StripStart(section, *row, side);
    section.ClearWidth(side) = std::max(limit - start, 0.0);
    CArray<CDataUnit>& line = section.Clear(side);
    if (start + 1e-6 >= limit) {
        if (m_nTopsoilMode == 3)
            UndoPreparedStripping(line, start, depth);
        return 1;
    }

    // The point at the limit, made where the line runs through it. A limit beyond the line's end
    // strips to the end, with no step back up.
    int atLimit = -1;
    for (int k = 0; k < line.GetSize(); ++k) {
        if (std::fabs(line[k].x - limit) < 0.001) {
            atLimit = k;
            break;
        }
        if (line[k].x > limit) {
            line.InsertAt(k, CDataUnit{limit, ElevationOn(line, k, limit)});
            atLimit = k;
            break;
        }
    }
    if (m_nTopsoilMode == 3) {
        if (atLimit >= 0 && atLimit < line.GetSize() - 1) {
            line.InsertAt(atLimit + 1, CDataUnit{limit, line[atLimit].y + depth});
            for (int k = atLimit + 2; k < line.GetSize(); ++k)
                line[k].y += depth;
        }
        return 1;
    }

    // The copy keeps the upper end of the step back up at the limit.
    int lowerTo = line.GetSize() - 1;
    if (atLimit >= 0) {
        line.InsertAt(atLimit, line[atLimit]);
        lowerTo = atLimit;
    }
    // A start beyond the line's end leaves nothing to strip.
    int lowerFrom = start > 0.0 ? line.GetSize() : 0;
    if (start > 0.0) {
        for (int k = 1; k < line.GetSize(); ++k) {
            if (line[k].x >= start) {
                const double e = ElevationOn(line, k, start);
                line.InsertAt(k, CDataUnit{start, e});
                line.InsertAt(k + 1, CDataUnit{start, e - depth});
                lowerFrom = k + 2;
                if (lowerTo >= k)
                    lowerTo += 2;
                break;
            }
        }
    }
    for (int k = lowerFrom; k <= lowerTo; ++k)
        line[k].y -= depth;
    return 1;
}

int CHdm::ClearTopsoilUnderFill(int i, int side, double limit)
{
    CDDmSj& section = m_arDDmSj[i];
    if (m_nTopsoilMode != 1 || section.m_dTopsoilDepth < 1e-10)
        return 0;
    const CArray<CDataUnit>& ground = section.Ground(side);
    if (ground.IsEmpty())
        return 1;
    CArray<CDataUnit> design;
    GetSideDesignLine(i, side, design);
    if (!section.IsCut(side) && section.WallKind(side) == 0) {
        // Under a drain ditch and the slope beyond it the ground is covered too.
        const bool beyond = design.IsEmpty() ? (side ? limit > 0.0 : limit > 0.001)
                                             : limit > design[design.GetSize() - 1].x + 0.001;
        if (beyond)
            design.Append(section.Outer(side));
    }
    section.ClearWidth(side) = 0.0;
    const int nDesign = design.GetSize();
    if (nDesign == 0)
        return 1;

    auto take = [&](const CDataUnit& start, const CDataUnit& end, int, int, bool fill) {
        if (fill)
            ClearTopsoilStretch(i, side, limit, start.x, start.y, end.x, end.y);
    };
    CDesignStretches stretches(design, ground, section.Clear(side), design[0].y, 0.001);
    stretches.WalkCrossings(take);
    const CDataUnit& last = design[nDesign - 1];
    if (last.x > stretches.Last().x + 0.001) {
        CDataUnit end{last.x, 0.0};
        GetSideLineElevation(i, side, end.x, end.y);
        stretches.Close(end, 0, take);
    }
    return 1;
}

int CHdm::ClearTopsoilStretch(int i, int side, double limit, double x1, double y1, double x2, double y2)
{
    CDDmSj& section = m_arDDmSj[i];
    const CQchBt* row = GetTopsoilRow(section);
    const double depth = section.m_dTopsoilDepth;
    if (!row || depth < 0.001)
        return 1;
    const double start = StripStart(section, *row, side);
    if (x1 < start) {
        x1 = start;
        GetSideLineElevation(i, side, x1, y1);
    }
    if (limit < x2) {
        x2 = limit;
        GetSideLineElevation(i, side, x2, y2);
    }
    if (x1 + 0.001 >= x2)
        return 1;
    section.ClearWidth(side) += x2 - x1;

    CArray<CDataUnit>& line = section.Clear(side);
    int f = 0;
    while (f < line.GetSize() && line[f].x < x1)
        ++f;
    int lowerFrom = f;
    // From the centre the stripping starts without a step.
    if (x1 >= 0.001) {
        if (f + 1 < line.GetSize() && std::fabs(line[f].y - (y1 - depth)) < 0.001 && line[f + 1].x < x1 + 0.001 &&
            std::fabs(line[f + 1].y - y1) < 0.001) {
            // A stripped stretch ended here: the two join without stepping up and down.
            line.RemoveAt(f + 1);
            lowerFrom = f + 1;
        } else {
            const bool apart = f < line.GetSize() && line[f].x > x1 + 0.001;
            line.InsertAt(f, CDataUnit{x1, y1});
            if (apart)
                line.InsertAt(f + 1, CDataUnit{x1, y1 - depth});
            lowerFrom = f + (apart ? 2 : 1);
        }
    }
    int k = lowerFrom;
    for (; k < line.GetSize() && line[k].x < x2; ++k)
        line[k].y -= depth;
    line.InsertAt(k, CDataUnit{x2, y2 - depth});
    if (k + 1 < line.GetSize() && line[k + 1].x > x2 + 0.001)
        line.InsertAt(k + 1, CDataUnit{x2, y2});
    return 1;
}
