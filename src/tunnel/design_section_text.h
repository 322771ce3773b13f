#pragma once
// The design section text of one lining stage as the section dialog edits it: the crown's offset
// and height, then each side's segments from the crown down, four fields d, h, R, a each, and the
// walk that finds where a side ends. Positions are relative to the crown: x to the right, y up;
// directions from straight up towards +x.

#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"

// One segment as typed: a straight (d, h), a chord arc (d, h, R) or an arc tangent to the segment
// before (R, a).
struct CSdSegmentText {
    CString d;
    CString h;
    CString r;
    CString a;

    bool IsEmpty() const { return d.IsEmpty() && h.IsEmpty() && r.IsEmpty() && a.IsEmpty(); }
};

struct CSdSectionText {
    CString crownOffset;
    CString crownHeight;
    CArray<CSdSegmentText> side[2];   // 0 left, 1 right
};

// The text split into its parts: a missing head gives the offset "0", a side's field count short
// of a multiple of four leaves the last row's remaining fields empty.
CSdSectionText SplitDesignSectionText(const CString& text);
// The parts joined as the text holds them, fields as they stand.
CString JoinDesignSectionText(const CSdSectionText& parts);

// Where each segment of a side starts and ends, and the direction at both.
struct CSdWalkStep {
    double x0 = 0.0;
    double y0 = 0.0;
    double theta0 = 0.0;
    double x = 0.0;
    double y = 0.0;
    double theta = 0.0;
};

// Checks each row of a side and walks it from the crown: "" and one step per row, or the first
// row's fault with its side prefix and row number (the steps before it kept).
CString WalkDesignSide(const CArray<CSdSegmentText>& rows, bool left, CArray<CSdWalkStep>& steps);

// The new central angle of a tangent arc of radius r whose chord is c long, as the angle cell
// holds it; false where no arc of that radius has such a chord.
bool ArcAngleForChord(double c, double r, CString& angle);

// The rows of a side drawn as a polyline in CAD (x east, y north, bulges of the segments), walked
// from its higher end, the crown: d and h of each segment and, for a bulged one, its radius,
// positive where the arc bulges away from the tunnel.
CArray<CSdSegmentText> SegmentsOfPolyline(const CArray<CCadPt>& vertices, bool left);
// The polyline runs to the left of its higher end.
bool PolylineRunsLeft(const CArray<CCadPt>& vertices);

// The segments of the other side: d negated as text, the rest as they stand.
CArray<CSdSegmentText> MirrorSegments(const CArray<CSdSegmentText>& rows);
// "5.48" -> "-5.48", "-5.48" and "+5.48" -> "5.48", "-0" -> "0"; a zero stays unsigned and an empty
// text empty.
CString NegateNumberText(const CString& text);
