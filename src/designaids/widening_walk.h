#pragma once
// The walk along the computed plan that lays out, at every curve, one widening transition and one
// superelevation transition, and writes them as change-point rows of a width table and a
// crossfall table. A designer supplies its rules and how a transition becomes crossfall rows.
//
// The inner side of a curve is the left side when it turns left. Widths are written in metres,
// crossfalls in percent, both as FormatDouble(v, -8) writes them; an entry left empty gives no
// value for its plate at that row.

#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "platform/carray.h"
#include "platform/cstring.h"

#include <utility>
#include <vector>

// How long a transition must be for a change of widening and of outer crossfall.
struct CTransitionRule {
    double laneWidth = 12.0;    // b, the carriageway width
    double runoff = 200.0;      // p of the runoff rate 1/p
    int centreRotation = 1;     // 0 when the section turns about a carriageway edge
    int wholeSpiral = 1;        // a transition on a spiral runs over the whole spiral

    // dw the change of widening, c0 and c1 the outer crossfalls (fractions) at both ends,
    // spiralLength the spiral the transition lies on (0 on an arc).
    double Length(double dw, double c0, double c1, double spiralLength) const;
    // The run the crossfall change needs at the runoff rate 1/p.
    double RunoffLength(double c0, double c1, double p) const;
};

// Why a designer cannot run on the standard section's carriageway plates.
extern const char kCarriagewaysRequired[];
// Both sides have a carriageway plate.
bool HasBothCarriageways(const CPmZdView::CBzhHdm& plates);

// Asks, when the line holds width or crossfall rows, whether the designer may replace them; the
// question breaks its line with lineBreak. False when the user keeps them.
bool MayReplaceWidthAndCrossfallRows(CPmZdView& view, const char* lineBreak);
// After a designer replaced the rows: widths, crossfalls and the whole line are computed again
// on next use, and the document counts as modified.
void MarkWidthAndCrossfallRowsReplaced(CPmZdView& view);

class CWideningWalk {
public:
    using CLkHpData = CPmZdView::CLkHpData;

    // The rows go into widths and crossfalls, which may be the line's own tables or a designer's
    // own until it stores them. Both carriageway plates must exist.
    CWideningWalk(CPmZdView& view, CArray<CLkHpData>& widths, CArray<CLkHpData>& crossfalls);
    virtual ~CWideningWalk() = default;
    CWideningWalk(const CWideningWalk&) = delete;
    CWideningWalk& operator=(const CWideningWalk&) = delete;

    // Empties both tables and gives each its first row at the start of the line, holding every
    // plate's standard value, then appends the rows of every curve in chain order. The plan
    // must hold at least one element.
    void Run();

    // Rows of a change of widening of the inner carriageway from w0 to w1 over [s, s + len]: a
    // start row unless the table's last row lies within the station tolerance before s, and an
    // end row; both give only the two carriageway widths.
    void AddWidthTransition(int turn, double s, double len, double w0, double w1);
    // Rows of a change of the outer crossfall from c0 to c1 over [s, s + len].
    virtual void AddCrossfallTransition(int turn, double s, double len, double c0, double c1) = 0;
    // A line starting on a curve: its first crossfall row takes the curve's superelevation (a
    // fraction); here on the carriageways alone.
    virtual void StartSuperelevated(int turn, double crossfall);

    int m_bWholeSpiral = 1;
    // At the common point of two spirals turning opposite ways the section is flat and unwidened.
    int m_bSCurve = 1;
    // An arc entered from a straight reaches its values half the shorter of the transition and
    // the arc past its start, rather than at most half the arc past it.
    int m_bShortArcEntry = 0;

protected:
    virtual double Widening(double radius) const = 0;
    virtual double Superelevation(double radius) const = 0;
    virtual double TransitionLength(double dw, double c0, double c1, double spiralLength) const = 0;

    // A row at the station, with one empty entry per plate of either side.
    CLkHpData NewRow(double station);
    // A transition starting at s needs a start row unless the last row stands for it.
    bool NeedsStartRow(const CArray<CLkHpData>& rows, double s);
    // The carriageway entry of the inner (or outer) side of a curve turning this way.
    CLkHpData::CBk& Lane(CLkHpData& row, int turn, bool inner) const;
    // The value as the rows write it. A walk writes few distinct values, the widenings and
    // superelevations its rules give, in row after row: each is spelt once.
    CString Number(double value);

    CPmZdView& m_view;
    CArray<CLkHpData>& m_widths;
    CArray<CLkHpData>& m_crossfalls;
    double m_dCrossfall;    // k: the standard crossfall of the left carriageway
    double m_dLaneWidth;    // b: its standard width
    CString m_strLaneWidth; // b as the rows write it

private:
    using CPmElement = CPmZdView::CPmElement;

    void AddFirstRows(double station);
    void WalkSpiral(int i);
    void WalkArc(int i);
    void LeaveArc(int i, double wT, double cT);
    // Writes the transitions that still change something and moves the running state on;
    // fromFlat starts them from no widening and a flat section instead.
    void Emit(int turn, double s, double len, double wT, double cT, bool fromFlat);

    const CArray<CPmElement>& m_chain;
    double m_dWidening = 0.0;       // w, the widening reached so far
    double m_dOuterCrossfall;       // c, the outer crossfall reached so far
    double m_dLastEnd = 0.0;        // E, where the last transition ended
    std::vector<std::pair<double, CString>> m_spelt;   // values written so far, with their texts
};
