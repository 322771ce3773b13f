/*
 * Walks the line's elements once in order and writes the width and crossfall rows of each widened
 * or superelevated curve. Run lays down the standard section as first rows, then hands spirals to
 * WalkSpiral and arcs to WalkArc; these choose where a transition lies, and Emit or LeaveArc write
 * it. The current widening, the outer crossfall and the end of the last transition carry over from
 * element to element, so the walk works only from start to end. The radius tables, transition
 * lengths and crossfall rows come from virtual methods of the derived class, for which
 * CTransitionRule supplies a length rule.
 */
#include "designaids/widening_walk.h"

#include "alignment/pm_element.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

// Changes below these are no change.
constexpr double kWideningStep = 0.01;
// A fraction, so 0.1 % of crossfall.
constexpr double kCrossfallStep = 0.001;
// An arc's exit shorter than this is not laid out.
constexpr double kShortestExit = 1.0;
// A spiral shorter than this carries no transition of its own length.
constexpr double kShortestSpiral = 5.0;
// The flattest runoff rate allowed, 1/330: a spiral needing no more keeps its transition.
constexpr double kFlattestRunoff = 330.0;

} // namespace

const char kCarriagewaysRequired[] =
    "项目设置的道路板块中左右车道必须设置并输入标准车道宽度与横坡，\n且其宽度、横坡都相等才能进行自动的加宽超高"
    "设计。\n否则请直接输入路幅宽度与横坡数据进行计算。";

// The CWideningWalk constructor indexes the left plates with no test of its own, so this must hold
// before a walk is made.
bool HasBothCarriageways(const CPmZdView::CBzhHdm& plates)
{
    const int left = plates.m_nLeftCarriageway;
    const int right = plates.m_nRightCarriageway;
    return left >= 0 && right >= 0 && left < plates.m_arrLeft.GetSize() &&
           right < plates.m_arrRight.GetSize();
}

// Asks only when there are rows to lose; every answer but No lets the caller go on.
bool MayReplaceWidthAndCrossfallRows(CPmZdView& view, const char* lineBreak)
{
    if (view.m_arrLkData.IsEmpty() && view.m_arrHpData.IsEmpty())
        return true;
    const CString question = CString("在路幅宽度及横坡数据中已输入部分数据，如继续进行自动加宽设计，") +
                             lineBreak + "将清空已输入的路幅宽度与横坡数据，是否继续？";
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDNO;
}

void MarkWidthAndCrossfallRowsReplaced(CPmZdView& view)
{
    view.m_bWidthsDone = 0;
    view.m_bCrossfallsDone = 0;
    view.m_bWholeLineDone = 0;
    model_host::SetModified();
}

// p is the denominator of the runoff rate 1/p. With a 7.5 m carriageway, p = 200 and a turn from
// -0.02 to 0.06, rotation about the centre gives 0.08 * 7.5 * 200 = 120 m, and about an edge 2 *
// 0.06 * 7.5 * 200 = 180 m.
double CTransitionRule::RunoffLength(double c0, double c1, double p) const
{
    if (centreRotation)
        return std::fabs(c1 - c0) * laneWidth * p;
    // Turning about an edge lifts the far edge by the whole width.
    if (c0 < 0.0 || c1 < 0.0)
        return 2.0 * std::max(c0, c1) * laneWidth * p;
    return 2.0 * std::fabs(c1 - c0) * laneWidth * p;
}

// First finds the length that widening and crossfall need, then weighs it against the spiral; a
// spiralLength of 0 means an arc and returns the needed length itself.
double CTransitionRule::Length(double dw, double c0, double c1, double spiralLength) const
{
    if (wholeSpiral && spiralLength > kShortestSpiral)
        return spiralLength;
    const double widening = std::fabs(dw);
    const double dc = std::fabs(c1 - c0);
    if (widening < 0.001 && dc < 0.001)
        return 0.0;
    // 15 m of run per metre of widening, at least 10 m.
    double length = widening > 0.001 ? std::max(15.0 * widening, 10.0) : 0.0;
    if (dc > 0.001)
        length = std::max(std::max(length, RunoffLength(c0, c1, runoff)), 20.0);
    // To whole 5 m, halves up; the hair above a half keeps 37.5 from falling to 35 in binary.
    length = 5.0 * std::trunc(length / 5.0 + 0.5000000001);
    if (spiralLength <= kShortestSpiral)
        return length;
    // A spiral slightly too short is still used whole, the allowance being 20 % of its length or 5
    // m, whichever is more: a 50 m spiral serves a needed 55 m, but a needed 65 m is returned as
    // 65 and the caller must find the rest outside the spiral.
    if (spiralLength <= length)
        return std::max(1.2 * spiralLength, spiralLength + 5.000001) > length ? spiralLength : length;
    if (dc <= 0.001)
        return spiralLength;
    // A longer spiral is used whole until the runoff would become flatter than 1/330. For 0.08 of
    // change about the centre of a 7.5 m carriageway that limit is 198 m: a 150 m spiral is kept,
    // while on a 250 m one the transition shrinks to the needed length, 120 m at 1/200.
    const double flattest = std::max(length, RunoffLength(c0, c1, kFlattestRunoff));
    return flattest >= spiralLength ? spiralLength : length;
}

// The left carriageway's width and crossfall stand for both sides throughout the walk.
CWideningWalk::CWideningWalk(CPmZdView& view, CArray<CLkHpData>& widths,
                             CArray<CLkHpData>& crossfalls)
    : m_view(view),
      m_widths(widths),
      m_crossfalls(crossfalls),
      m_dCrossfall(view.m_BzhHdm.m_arrLeft[view.m_BzhHdm.m_nLeftCarriageway].m_dCrossfall),
      m_dLaneWidth(view.m_BzhHdm.m_arrLeft[view.m_BzhHdm.m_nLeftCarriageway].m_dWidth),
      m_chain(view.m_arrPmElement),
      m_dOuterCrossfall(m_dCrossfall)
{
    m_strLaneWidth = Number(m_dLaneWidth);
}

// Keeps the texts of the first 16 different values, since the same few widths and crossfalls
// recur; later values are formatted at each call. The match is exact, so two nearly equal numbers
// never share a text.
CString CWideningWalk::Number(double value)
{
    constexpr size_t kMostSpelt = 16;
    for (const auto& [spelt, text] : m_spelt)
        if (spelt == value)
            return text;
    CString text = FormatDouble(value, -8);
    if (m_spelt.size() < kMostSpelt)
        m_spelt.emplace_back(value, text);
    return text;
}

CWideningWalk::CLkHpData CWideningWalk::NewRow(double station)
{
    CLkHpData row;
    row.m_strStation = m_view.FormatStation(station, 0, -100);
    row.m_arrLeft.SetSize(m_view.m_BzhHdm.m_arrLeft.GetSize());
    row.m_arrRight.SetSize(m_view.m_BzhHdm.m_arrRight.GetSize());
    return row;
}

// The last station is read back from its text, so the comparison is with the station as written. A
// start at or before the last row gets no row of its own, which keeps the stations from repeating
// or running backwards.
bool CWideningWalk::NeedsStartRow(const CArray<CLkHpData>& rows, double s)
{
    if (rows.IsEmpty())
        return true;
    const double last = m_view.ParseStation(rows[rows.GetSize() - 1].m_strStation);
    return s - last > m_view.m_dStationTolerance;
}

// A negative turn is to the left, so the inner lane of a left curve is the left carriageway and
// its outer lane the right one.
CWideningWalk::CLkHpData::CBk& CWideningWalk::Lane(CLkHpData& row, int turn, bool inner) const
{
    const bool left = (turn < 0) == inner;
    return left ? row.m_arrLeft[m_view.m_BzhHdm.m_nLeftCarriageway]
                : row.m_arrRight[m_view.m_BzhHdm.m_nRightCarriageway];
}

// These rows give every plate a value, whereas the width rows that follow fill only the two
// carriageways.
void CWideningWalk::AddFirstRows(double station)
{
    const CPmZdView::CBzhHdm& plates = m_view.m_BzhHdm;
    CLkHpData widths = NewRow(station);
    CLkHpData crossfalls = NewRow(station);
    for (int j = 0; j < plates.m_arrLeft.GetSize(); ++j) {
        widths.m_arrLeft[j].m_strText = Number(plates.m_arrLeft[j].m_dWidth);
        crossfalls.m_arrLeft[j].m_strText = Number(plates.m_arrLeft[j].m_dCrossfall * 100.0);
    }
    for (int j = 0; j < plates.m_arrRight.GetSize(); ++j) {
        widths.m_arrRight[j].m_strText = Number(plates.m_arrRight[j].m_dWidth);
        crossfalls.m_arrRight[j].m_strText = Number(plates.m_arrRight[j].m_dCrossfall * 100.0);
    }
    m_widths.Add(std::move(widths));
    m_crossfalls.Add(std::move(crossfalls));
}

// The chain must not be empty, as its first element gives the start station.
void CWideningWalk::Run()
{
    m_widths.RemoveAll();
    m_crossfalls.RemoveAll();
    const double start = m_chain[0].m_dStartMileage;
    AddFirstRows(start);
    m_dWidening = 0.0;
    m_dOuterCrossfall = m_dCrossfall;
    m_dLastEnd = start;

    // The last element of the line is looked at only as the follower of the one before it; the
    // zero-length element that closes the chain is no element of the line.
    int count = m_chain.GetSize();
    if (count > 0 && m_chain[count - 1].m_cType == ' ')
        --count;
    // Stopping one short lets both walks read element i + 1 without a test.
    for (int i = 0; i + 1 < count; ++i) {
        if (m_chain[i].m_cType == 'H')
            WalkSpiral(i);
        else if (m_chain[i].m_cType == 'Y')
            WalkArc(i);
    }
}

void CWideningWalk::WalkSpiral(int i)
{
    const CPmElement& spiral = m_chain[i];
    const CPmElement& next = m_chain[i + 1];
    const double S = spiral.m_dStartMileage;
    const double L = spiral.m_dLength;
    const double nextStart = next.m_dStartMileage;

    // Both targets stay 0 where the two spirals of an S-curve meet: the section is flat and
    // unwidened there, and the second spiral starts from that state.
    double wT = 0.0;
    double cT = 0.0;
    if (!(m_bSCurve && next.m_cType == 'H' && next.m_nTurn != spiral.m_nTurn)) {
        // Into a curve the end radius is the curve's; out of it, the infinite radius gives the
        // standard section.
        wT = Widening(spiral.m_dEndRadius);
        cT = Superelevation(spiral.m_dEndRadius);
    }
    const double dw = std::fabs(wT - m_dWidening);
    if (dw < kWideningStep && std::fabs(cT - m_dOuterCrossfall) < kCrossfallStep)
        return;

    double s = S;
    double len = L;
    // Between two superelevated arcs the transition fills the whole spiral; only one that starts
    // or ends without superelevation may be shortened or moved.
    if (!(m_dOuterCrossfall > kCrossfallStep && cT > kCrossfallStep) && !m_bWholeSpiral) {
        const double L0 = TransitionLength(dw, m_dOuterCrossfall, cT, L);
        if (spiral.m_dStartRadius > spiral.m_dEndRadius) {
            // The curve follows: the transition ends where the arc begins.
            if (L0 <= L) {
                s = nextStart - L0;
                len = L0;
            } else {
                // Too short a spiral borrows first from the straight before it, then from the arc
                // up to its middle. With a 40 m spiral from 1000, a needed 60 m and a straight
                // starting at 990, the transition runs from 990 to 1050, 10 m into the arc.
                if (i > 0 && m_chain[i - 1].m_cType == 'Z')
                    s = std::max({nextStart - L0, m_dLastEnd, m_chain[i - 1].m_dStartMileage});
                double e = s + L0;
                if (e > nextStart)
                    e = next.m_cType == 'Y' ? std::min(e, nextStart + next.m_dLength / 2.0) : nextStart;
                len = e - s;
            }
        } else {
            // The curve lies behind: the transition starts where the arc ends.
            if (L0 <= L) {
                len = L0;
            } else {
                // The mirror case: the excess goes onto the straight behind first, and what does
                // not fit there moves the start back into the arc, no further than its middle.
                const double e = next.m_cType == 'Z' ? std::min(S + L0, nextStart + next.m_dLength)
                                                     : nextStart;
                s = e - L0;
                if (s < S) {
                    if (i > 0 && m_chain[i - 1].m_cType == 'Y') {
                        const CPmElement& prev = m_chain[i - 1];
                        s = std::max(s, prev.m_dStartMileage + prev.m_dLength / 2.0);
                    } else {
                        s = S;
                    }
                }
                len = e - s;
            }
        }
    }
    Emit(spiral.m_nTurn, s, len, wT, cT, false);
}

// After a spiral the arc's values have normally been reached already, leaving only the exit to lay
// out.
void CWideningWalk::WalkArc(int i)
{
    const CPmElement& arc = m_chain[i];
    const CPmElement& next = m_chain[i + 1];
    // Between two spirals the spirals carry the transitions.
    if (i > 0 && m_chain[i - 1].m_cType == 'H' && next.m_cType == 'H')
        return;

    const double S = arc.m_dStartMileage;
    const double L = arc.m_dLength;
    const double wT = Widening(arc.m_dEndRadius);
    const double cT = Superelevation(arc.m_dEndRadius);
    const double dw = std::fabs(wT - m_dWidening);
    if (dw > kWideningStep || std::fabs(cT - m_dOuterCrossfall) > kCrossfallStep) {
        const double L0 = TransitionLength(dw, m_dOuterCrossfall, cT, 0.0);
        if (i == 0) {
            // The line starts on the arc: its first rows take the arc's values, and the walk goes
            // on from them, so that what follows the arc leads back to the standard section.
            if (wT > 0.001) {
                Lane(m_widths[0], arc.m_nTurn, true).m_strText = Number(m_dLaneWidth + wT);
                m_dWidening = wT;
            }
            if (cT > 0.001) {
                StartSuperelevated(arc.m_nTurn, cT);
                m_dOuterCrossfall = cT;
            }
        } else {
            const CPmElement& prev = m_chain[i - 1];
            const double prevStart = prev.m_dStartMileage;
            const double prevHalf = prev.m_dLength / 2.0;
            if (prev.m_cType == 'Z') {
                // On a long enough straight the transition ends exactly where the arc begins.
                // Otherwise it runs into the arc, and m_bShortArcEntry caps that part at half the
                // needed length: with 20 m of straight before an arc of 80 m and L0 = 60, it ends
                // 30 m into the arc instead of 40.
                const double s = std::max({prevStart, S - L0, m_dLastEnd});
                const double e = std::min(s + L0, S + (m_bShortArcEntry ? std::min(L0, L) : L) / 2.0);
                Emit(arc.m_nTurn, s, e - s, wT, cT, false);
            } else if (prev.m_cType == 'Y' && prev.m_nTurn != arc.m_nTurn) {
                // A reverse curve: the section is flat where the two arcs meet.
                const double s = std::max(S, m_dLastEnd);
                Emit(arc.m_nTurn, s, S + std::min(L / 2.0, L0) - s, wT, cT, true);
            } else if (prev.m_cType == 'Y' && prev.m_dStartRadius > arc.m_dStartRadius) {
                // In a compound curve the transition is placed on the flatter arc, so that the
                // tighter one has its full values: here before the joint, in the next branch after
                // it.
                const double s = std::max(S - std::min(L0, prevHalf), m_dLastEnd);
                const double e = std::min(s + L0, S + L / 2.0);
                Emit(arc.m_nTurn, s, e - s, wT, cT, false);
            } else if (prev.m_cType == 'Y') {
                const double e = S + std::min(L0, L / 2.0);
                const double s = std::max({e - L0, S - prevHalf, m_dLastEnd});
                Emit(arc.m_nTurn, s, e - s, wT, cT, false);
            }
        }
    }
    LeaveArc(i, wT, cT);
}

// Lays out the exit only towards a straight or a reverse arc. Before a spiral or an arc of the
// same turn it does nothing, because the walk of that element starts from the values left here.
void CWideningWalk::LeaveArc(int i, double wT, double cT)
{
    const CPmElement& arc = m_chain[i];
    const CPmElement& next = m_chain[i + 1];
    // Entries end at the middle of an arc at the latest and exits start there at the earliest,
    // which keeps the two apart on a short arc.
    const double middle = arc.m_dStartMileage + arc.m_dLength / 2.0;
    double target = 0.0;
    double s = 0.0;
    double e = 0.0;
    if (next.m_cType == 'Z') {
        target = m_dCrossfall;
        const double L0 = TransitionLength(wT, cT, target, 0.0);
        if (L0 <= kShortestExit)
            return;
        e = next.m_dStartMileage + std::min(next.m_dLength, L0);
        s = std::max({e - L0, middle, m_dLastEnd});
    } else if (next.m_cType == 'Y' && next.m_nTurn != arc.m_nTurn) {
        const double L0 = TransitionLength(wT, cT, target, 0.0);
        if (L0 <= kShortestExit)
            return;
        e = next.m_dStartMileage;
        s = std::max({middle, e - L0, m_dLastEnd});
    } else {
        return;
    }
    // From the arc's own values: an arc keeping the normal crossfall but widened gets crossfall
    // rows holding the normal crossfall too.
    if (wT > kWideningStep) {
        AddWidthTransition(arc.m_nTurn, s, e - s, wT, 0.0);
        m_dWidening = 0.0;
    }
    if (std::fabs(cT) > kCrossfallStep) {
        AddCrossfallTransition(arc.m_nTurn, s, e - s, cT, target);
        m_dOuterCrossfall = target;
    }
    m_dLastEnd = e;
}

// Writes rows only for the quantity that changes, but moves m_dLastEnd in any case. With fromFlat
// the rows start at 0 whatever the current state.
void CWideningWalk::Emit(int turn, double s, double len, double wT, double cT, bool fromFlat)
{
    if (std::fabs(wT - m_dWidening) > kWideningStep) {
        AddWidthTransition(turn, s, len, fromFlat ? 0.0 : m_dWidening, wT);
        m_dWidening = wT;
    }
    if (std::fabs(cT - m_dOuterCrossfall) > kCrossfallStep) {
        AddCrossfallTransition(turn, s, len, fromFlat ? 0.0 : m_dOuterCrossfall, cT);
        m_dOuterCrossfall = cT;
    }
    m_dLastEnd = s + len;
}

// The crossfall must be positive, since the inner side's text is made by putting a minus sign
// before it.
void CWideningWalk::StartSuperelevated(int turn, double crossfall)
{
    const CString t = Number(crossfall * 100.0);
    Lane(m_crossfalls[0], turn, false).m_strText = t;
    Lane(m_crossfalls[0], turn, true).m_strText = "-" + t;
}

// The whole widening goes to the inner lane: 0 to 0.8 m on a 7.5 m lane gives 7.5 at s and 8.3 at
// s + len, with the outer lane at 7.5 in both. Without a start row w0 goes unused and the last
// row's width is the starting value.
void CWideningWalk::AddWidthTransition(int turn, double s, double len, double w0, double w1)
{
    if (NeedsStartRow(m_widths, s)) {
        CLkHpData start = NewRow(s);
        Lane(start, turn, true).m_strText = Number(m_dLaneWidth + w0);
        Lane(start, turn, false).m_strText = m_strLaneWidth;
        m_widths.Add(std::move(start));
    }
    CLkHpData end = NewRow(s + len);
    Lane(end, turn, true).m_strText = Number(m_dLaneWidth + w1);
    Lane(end, turn, false).m_strText = m_strLaneWidth;
    m_widths.Add(std::move(end));
}
