#pragma once
// Where the lines and texts of a plan label go: the label's lines laid out about the end T of
// its leader, in one of three layouts, at a text height h and a text direction theta (radians,
// counter-clockwise from the drawing's x axis). Widths are counted in character cells: a GBK
// double-byte character takes two, any other one, each 0.715 h wide.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <vector>

enum { LABEL_ONE_LINE_EACH = 0, LABEL_SINGLE_LINE = 1, LABEL_TWO_ROWS = 2 };
enum { LABEL_AT_LEADER = 0, LABEL_RIGHT = 1, LABEL_LEFT = 2, LABEL_ABOVE = 3, LABEL_BELOW = 4 };

struct CPlanLabelStyle {
    double height = 2.0;
    int layout = LABEL_ONE_LINE_EACH;
    int position = LABEL_AT_LEADER;
    bool frame = true;
    bool separators = true;
};

struct CPlanLabelLine {
    double x1, y1, x2, y2;
};

struct CPlanLabelText {
    double x, y; // the left end of its baseline
    CString text;
    double rotation;
};

struct CPlanLabel {
    std::vector<CPlanLabelLine> lines;
    std::vector<CPlanLabelText> texts;
};

// The width of a character cell at text height h.
inline double LabelCellWidth(double height)
{
    return 0.715 * height;
}

// The leader of a fixed leader position when its length is not given.
double DefaultLeaderLength(int layout, int lines, double height);
// The leader from the point to T points against the text direction.
bool IsLeaderBackward(double x, double y, double tx, double ty, double theta);
// The two texts of the two-row layout: the first half of the lines above, the second below;
// the middle one of an odd number goes below when it is the station, else to the shorter side.
void SplitLabelRows(const CStringArray& lines, CString& upper, CString& lower);
// The label of the lines about T (backward: the leader points against theta).
CPlanLabel LayOutPlanLabel(const CStringArray& lines, double tx, double ty, double theta, bool backward,
                           const CPlanLabelStyle& style);
