/*
 * Replaces the width and crossfall rows of a plan with rows for a rail track, worked out from the
 * radii at the two ends of each spiral. Design asks for leave to replace the old rows, clears
 * them, then walks the element chain and adds a pair of rows wherever the rail offset or the rail
 * height changes along a spiral. RailOffset and RailHeight turn a radius into these values from
 * the design's settings, and RailRow packs a value for each side into one row. A line whose offset
 * does not change may still get a single width row at its start.
 */
#include "designaids/rail_widening_design.h"

#include "alignment/pm_element.h"
#include "alignment/width_crossfall_row.h"
#include "designaids/widening_walk.h"
#include "geometry/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using CLkHpData = CPmZdView::CLkHpData;

// A row with one entry per side, each rail's value.
CLkHpData RailRow(CPmZdView& view, double station, const CString& left, const CString& right)
{
    CLkHpData row;
    row.m_dStation = station;
    row.m_strStation = view.FormatStation(station, 0, -100);
    // Each side needs its one entry before the texts below can be put at index 0.
    row.m_arrLeft.SetSize(1);
    row.m_arrRight.SetSize(1);
    row.m_arrLeft[0].m_strText = left;
    row.m_arrRight[0].m_strText = right;
    return row;
}

} // namespace

double CRailWideningDesign::RailOffset(double radius) const
{
    // The limits are strict: a radius of exactly 300 gets 0.0025 and one of exactly 350 gets
    // nothing extra. With an offset of 0.75, radius 280 gives 0.7575 and radius 320 gives 0.7525.
    if (radius < 300.0)
        return m_dRailOffset + 0.0075;
    if (radius < 350.0)
        return m_dRailOffset + 0.0025;
    return m_dRailOffset;
}

double CRailWideningDesign::RailHeight(double radius) const
{
    const double c = m_dSpeed * m_dCoefficient * m_dSpeed;
    // Adding half a step and then cutting down to a multiple rounds to the nearest step. With c =
    // 25000, radius 300 and step 5, 83.3 + 2.5 is cut to 85, a multiple of 5, so the height is
    // 0.085. The step must not be zero.
    int n = static_cast<int>(c / radius + m_nStep / 2.0);
    n -= n % m_nStep;
    // The cap comes after the rounding, so a capped height need not be a multiple of the step.
    return std::min(n, m_nMaxSuperelevation) / 1000.0;
}

int CRailWideningDesign::Design(CPmZdView& view) const
{
    const CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    if (chain.IsEmpty())
        return 1;
    // A refusal returns 0 while the old rows are still in place; they are removed only after this.
    if (!MayReplaceWidthAndCrossfallRows(view, "\r\n"))
        return 0;
    view.m_arrLkData.RemoveAll();
    view.m_arrHpData.RemoveAll();
    MarkWidthAndCrossfallRowsReplaced(view);

    // The last element of the line is never examined; the zero-length element closing the chain
    // is no element of the line.
    int count = chain.GetSize();
    if (chain[count - 1].m_cType == ' ')
        --count;
    // Stops one short so that chain[i + 1] exists: a spiral's end station is the start of the
    // element after it.
    for (int i = 0; i + 1 < count; ++i) {
        const CPmZdView::CPmElement& spiral = chain[i];
        if (spiral.m_cType != 'H')
            continue;
        const double start = spiral.m_dStartMileage;
        const double end = chain[i + 1].m_dStartMileage;
        const double w0 = RailOffset(spiral.m_dStartRadius);
        const double w1 = RailOffset(spiral.m_dEndRadius);
        // An exact comparison is enough, as both values come from the same three expressions. A
        // spiral whose ends fall in the same radius band adds no width rows.
        if (w0 != w1) {
            view.m_arrLkData.Add(RailRow(view, start, FormatDouble(w0, -8), FormatDouble(w0, -8)));
            view.m_arrLkData.Add(RailRow(view, end, FormatDouble(w1, -8), FormatDouble(w1, -8)));
        }
        const double h0 = RailHeight(spiral.m_dStartRadius);
        const double h1 = RailHeight(spiral.m_dEndRadius);
        if (std::fabs(h0 - h1) > 1e-6) {
            // The outer rail is raised: the left one on a right turn.
            for (const auto& [station, h] : {std::pair{start, h0}, std::pair{end, h1}}) {
                const CString height = FormatDouble(h, -8);
                view.m_arrHpData.Add(spiral.m_nTurn > 0 ? RailRow(view, station, height, "0")
                                                        : RailRow(view, station, "0", height));
            }
        }
    }
    // No spiral changed the offset, so one row at the start carries it for the line. An offset of
    // 0.75 gets no row, and the crossfall rows have no such fallback.
    if (view.m_arrLkData.IsEmpty() && m_dRailOffset != 0.75) {
        const CString offset = FormatDouble(m_dRailOffset, -8);
        view.m_arrLkData.Add(RailRow(view, chain[0].m_dStartMileage, offset, offset));
    }
    return 1;
}
