/*
 * Turns the dialog's settings into two radius-ordered rule lists, one for superelevation and one
 * for widening, and rewrites the line's width and crossfall rows from them. The build methods must
 * run first, because the lookups scan the lists as they stand and the transition length uses the
 * runoff rate that the superelevation build may have changed. A design call then creates a run
 * over the view, whose inherited walk reaches the lookups through overrides, while crossfall
 * changes are written here as start, middle and end rows.
 */
#include "designaids/road_widening_design.h"

#include "designaids/road_design_tables.h"
#include "geometry/number_text.h"

#include <cmath>

CRoadWideningDesign::CRoadWideningDesign()
{
    BuildWideningRules();
}

int CRoadWideningDesign::BuildSuperelevationRules(const CArray<CJkChgRQj>& customRows)
{
    m_arrSuperelevation.RemoveAll();
    // The speed and the superelevation are choices of the dialog's lists ("80", "8%", "不超高").
    const int V = ReadOwnInteger(m_strSpeed);
    const int emax = ReadOwnInteger(m_strMaxSuperelevation);
    double f = m_dFriction;
    double Rns = m_dNoSuperelevationRadius;
    CArray<double> tableRadii;
    // A standard grade overrides the typed friction and radius in local copies only, whereas
    // m_dRunoff itself is overwritten. The custom grade uses all three as set.
    if (m_nGrade >= 0 && m_nGrade < CustomGrade) {
        // The grade's own figures; the runoff rate stays in the settings to be shown next time.
        if (const CSpeedFigures* figures = FindSpeedFigures(V)) {
            m_dRunoff = figures->runoff;
            f = figures->friction;
            Rns = figures->NoSuperelevationRadius(m_dCrossfall);
            if (CSpeedFigures::IsFlatCrown(m_dCrossfall))
                tableRadii = StandardSuperelevationRadii(V, emax);
        }
        // Turning about an edge lifts the far edge twice as much, at a steeper rate.
        if (!m_bCentreRotation)
            m_dRunoff -= 50.0;
    }

    if (m_bCustomSuperelevation) {
        m_arrSuperelevation.SetSize(SuperelevationSteps);
        // Row 0 takes the plate's crossfall whatever was typed, and the later rows turn percent
        // into a fraction.
        for (int r = 0; r < SuperelevationSteps && r < customRows.GetSize(); ++r) {
            m_arrSuperelevation[r].m_dRadius = customRows[r].m_dRadius;
            m_arrSuperelevation[r].m_dValue = r == 0 ? m_dCrossfall : customRows[r].m_dValue / 100.0;
        }
        return 1;
    }

    m_arrSuperelevation.Add({Rns, m_dCrossfall});
    // Band 0 is the 2 % band, so for 80 km/h and 8 % a radius of 1410 gets 0.02 and the seventh
    // radius, 250, gets 0.08.
    if (!tableRadii.IsEmpty()) {
        for (int band = 0; band < tableRadii.GetSize(); ++band)
            m_arrSuperelevation.Add({tableRadii[band], (band + 2) / 100.0});
        return 1;
    }
    // The side friction grows from f0 with the running sum of the squares of the steps and
    // reaches f at the largest superelevation.
    const double f0 = 0.00015 * V;
    double total = 0.0;
    for (int i = 2; i <= emax; ++i)
        total += i * i;
    const double speedTerm = (V * V) / 127.0;
    double sum = 0.0;
    // With V = 80, emax = 6 and f = 0.13, f0 is 0.012 and total is 90. The 2 % step gives 50.39 /
    // (0.02 + 0.0172), cut to 1353, and the 6 % step gives 50.39 / 0.19, cut to 265. An emax below
    // 2 adds no step, so total never divides while it is zero.
    for (int i = 2; i <= emax; ++i) {
        sum += i * i;
        const double fi = f0 + (f - f0) * sum / total;
        const double e = i / 100.0;
        m_arrSuperelevation.Add({std::trunc(speedTerm / (e + fi)), e});
    }
    return 1;
}

int CRoadWideningDesign::BuildWideningRules()
{
    if (m_nWideningClass == kNoWidening) {
        m_arrWidening.RemoveAll();
        return 1;
    }
    const CArray<CWideningBand> bands = StandardWideningBands(m_nWideningClass);
    if (bands.IsEmpty())
        return 1;
    // The list is emptied only once built-in bands are known, so the custom class keeps the rules
    // typed by the user.
    m_arrWidening.RemoveAll();
    for (int k = 0; k < bands.GetSize(); ++k)
        m_arrWidening.Add({bands[k].radius, bands[k].widening});
    return 1;
}

double CRoadWideningDesign::GetWidening(double radius) const
{
    // With class 3 a radius of 300 gets 0, while 250 itself already falls into the next band and
    // gets 0.8.
    return WideningOfRadius(m_arrWidening.GetSize(), radius, [this](int r) {
        return CWideningBand{m_arrWidening[r].m_dRadius, m_arrWidening[r].m_dValue};
    });
}

double CRoadWideningDesign::GetSuperelevation(double radius) const
{
    if (m_arrSuperelevation.IsEmpty())
        return m_dCrossfall;
    // The first rule reached wins, so the radii must run downwards. With rules at 2500, 1410 and
    // 960, a radius of 1000 passes the first, misses the second's 1410 and gets that third rule
    // only from 960 down to its own limit.
    for (int r = 0; r < m_arrSuperelevation.GetSize(); ++r) {
        if (radius >= m_arrSuperelevation[r].m_dRadius)
            return m_arrSuperelevation[r].m_dValue;
    }
    // A curve tighter than the last rule gets the largest superelevation, converted from percent.
    return ReadOwnNumber(m_strMaxSuperelevation) / 100.0;
}

double CRoadWideningDesign::GetTransitionLength(double dw, double c0, double c1,
                                                double spiralLength) const
{
    CTransitionRule rule;
    rule.laneWidth = m_dLaneWidth;
    rule.runoff = m_dRunoff;
    rule.centreRotation = m_bCentreRotation;
    rule.wholeSpiral = m_bWholeSpiral;
    return rule.Length(dw, c0, c1, spiralLength);
}

int CRoadWideningDesign::DesignWidthsAndCrossfalls(CPmZdView& view)
{
    // The empty plan is tested before the question, so the user is not asked about a design that
    // cannot be made.
    if (view.m_arrPmElement.IsEmpty())
        return 0;
    if (!MayReplaceWidthAndCrossfallRows(view, "\n"))
        return 0;
    MarkWidthAndCrossfallRowsReplaced(view);
    CRoadWideningRun run(*this, view);
    run.Run();
    return 1;
}

CRoadWideningRun::CRoadWideningRun(const CRoadWideningDesign& design, CPmZdView& view)
    : CWideningWalk(view, view.m_arrLkData, view.m_arrHpData), m_design(design)
{
    m_bWholeSpiral = design.m_bWholeSpiral;
    m_bSCurve = design.m_bSCurve;
}

void CRoadWideningRun::AddCrossfallTransition(int turn, double s, double len, double c0, double c1)
{
    if (len < 0.1)
        return;
    // The start row repeats the last row's texts, which holds the old crossfall up to s. With no
    // earlier row its lanes stay without text.
    if (NeedsStartRow(m_crossfalls, s)) {
        CLkHpData start = NewRow(s);
        if (!m_crossfalls.IsEmpty()) {
            CLkHpData& last = m_crossfalls[m_crossfalls.GetSize() - 1];
            Lane(start, turn, true).m_strText = Lane(last, turn, true).m_strText;
            Lane(start, turn, false).m_strText = Lane(last, turn, false).m_strText;
        }
        m_crossfalls.Add(std::move(start));
    }
    // Where a linear outer crossfall reaches the inner side's normal slope rising outward.
    const double level = -m_dCrossfall;
    // Both strict comparisons need c0 and c1 to differ, so the division below cannot be by zero.
    // From -2 % to 6 % over 80 m the level is 2 %, half of the change, and the middle row lies at
    // s + 40.
    if (m_design.m_bTwoPhase && std::fabs(c0) >= 0.001 && std::fabs(c1) >= 0.001 &&
        ((c0 < level && level < c1) || (c1 < level && level < c0))) {
        CLkHpData middle = NewRow(s + len * std::fabs(level - c0) / std::fabs(c1 - c0));
        Lane(middle, turn, true).m_strText = Number(m_dCrossfall * 100.0);
        m_crossfalls.Add(std::move(middle));
    }
    CLkHpData end = NewRow(s + len);
    const CString t = Number(c1 * 100.0);
    Lane(end, turn, false).m_strText = t;
    // Up to zero both sides take the same crossfall. Above it the inner side mirrors the outer, so
    // 6 outside gives -6 inside.
    Lane(end, turn, true).m_strText = c1 <= 0.0 ? t : "-" + t;
    m_crossfalls.Add(std::move(end));
}
