#pragma once
// Parsers of the one-line texts that the cross-section tables hold their geometry in. Each fills
// a list and returns the message of the first fault, empty on success; the list then keeps what
// was parsed before the fault.

#include "geometry/data_unit.h"
#include "geometry/input_text.h"
#include "platform/c_locale.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// The groups between "|" of a line text, once every blank is removed (a trail byte is never taken
// for one) and trailing "|" are dropped. An empty text has no group.
void SplitLineGroups(CString text, CStringArray& groups);

// One of those groups read in place: its first fields between ";" and how many it has, and the
// values of those that are plain numbers, read on the way.
struct CLineGroup {
    static constexpr int kFieldsRead = 3;
    std::string_view fields[kFieldsRead];
    int count = 0;
    double values[kFieldsRead] = {};
    unsigned plainFields = 0;   // bit f: field f is a plain number, its value in values[f]
    // The number field f (below count) starts with, 0 for none. A field ends at ";", "|" or the
    // text's end, none of which a number reads on into.
    double Number(int f) const { return (plainFields >> f & 1) ? values[f] : atof_c(fields[f].data()); }
    // The refusal of the first field that is no plain number and that its column, the one of its
    // place, does not take as typed: "“4OO”不是有效的数值"; empty when every one reads whole.
    CString Fault(std::span<const CInputColumn> columns) const
    {
        // Ground lines of thousands of stakes hold plain numbers only, with nothing to judge.
        const int judged = std::min(count, std::min(kFieldsRead, static_cast<int>(columns.size())));
        const unsigned judgedFields = (1u << judged) - 1;
        return (plainFields & judgedFields) == judgedFields ? CString() : JudgedFault(columns, judged);
    }

private:
    CString JudgedFault(std::span<const CInputColumn> columns, int judged) const;
};

// The groups of a line text one after the other, read in place unless the text has blanks to
// remove first.
class CLineGroupReader {
public:
    explicit CLineGroupReader(const CString& text);
    CLineGroupReader(const CLineGroupReader&) = delete;
    CLineGroupReader& operator=(const CLineGroupReader&) = delete;
    // The next group; false after the last.
    bool Next(CLineGroup& group);

private:
    std::string m_prepared;
    std::string_view m_text;
    size_t m_next = 0;
};

// Hands each group to onGroup in order, without copying it out; the first fault onGroup returns
// ends the reading and is returned, else the result is empty. A template, as ground lines of
// thousands of stakes are read group by group.
template <class OnGroup>
CString ReadLineGroups(const CString& text, OnGroup&& onGroup)
{
    CLineGroupReader reader(text);
    for (CLineGroup group; reader.Next(group);) {
        CString fault = onGroup(group);
        if (!fault.IsEmpty())
            return fault;
    }
    return CString();
}

// The points of a ground line (or a trough or clearing line) of one side, "平距;高差|..." or, with
// offset type 2, "X;Y;H|...": the centre point (0, centreElev) first, then one (offset,
// elevation) per group. Offsets are 0 from the centre, 1 from the previous point, 2 the plane
// distance from (centreX, centreY); heights 0 against the centre, 1 against the previous point,
// 2 as elevation. A point within 0.0001 of the one before is dropped. An empty text gives no
// point at all, not even the centre.
CString ParseGroundLinePoints(const CString& text, CArray<CDataUnit>& points, int offsetType, int heightType,
                              double centreElev, double centreX, double centreY);

// A chain of steps "坡度;高度或宽度|...", the slope as m of 1:m, into one (run, rise) step per
// group: |m| >= 1000 is horizontal and v its width, 1 < |m| < 1000 gives the width v and the
// rise |v| / m, |m| <= 1 gives the height v and the run |v| * m; a percentage p gives the width v
// and the rise |v| * p / 100, as every line's steps read it. An empty text is an empty chain; a
// slope or height that does not read whole is refused.
CString ParseSlopeSegments(CString text, CArray<CDataUnit>& units);
// The (run, rise) step of one group by those rules.
CDataUnit SlopeSegmentStep(double m, double v);
