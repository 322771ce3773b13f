/*
 * Computes the lines and texts of a plan label as plain geometry and draws nothing itself.
 * LayOutPlanLabel picks one of three layout functions by the style, and each appends to the same
 * CPlanLabel through Line and Text. They work in the label's own axes: CLabelFrame turns distances
 * along and above the text into drawing offsets, so one set of formulas serves every text
 * direction. The leader helpers are for the caller, who must settle T and the backward flag before
 * asking for the layout.
 */
#include "graphics/cad/plan_label_layout.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A point of the label's own axes: along u (the text direction) and v (the text's up).
struct CLabelFrame {
    double ux, uy, vx, vy;

    // The up axis is the text direction turned a quarter turn counter-clockwise: theta 0 gives u =
    // (1, 0) and v = (0, 1).
    explicit CLabelFrame(double theta)
        : ux(std::cos(theta)), uy(std::sin(theta)), vx(-std::sin(theta)), vy(std::cos(theta))
    {
    }
    void Move(double& x, double& y, double along, double up) const
    {
        x += along * ux + up * vx;
        y += along * uy + up * vy;
    }
};

// Cells of a text: its GBK bytes, a double-byte character taking two.
int Cells(const CString& text)
{
    return text.GetLength();
}

void Text(CPlanLabel& label, double x, double y, const CString& text, double rotation)
{
    label.texts.push_back({x, y, text, rotation});
}

void Line(CPlanLabel& label, double x1, double y1, double x2, double y2)
{
    label.lines.push_back({x1, y1, x2, y2});
}

void LayOutLines(CPlanLabel& label, const CStringArray& lines, double tx, double ty, double theta, bool backward,
                 const CPlanLabelStyle& style)
{
    const double h = style.height;
    const double w = LabelCellWidth(h);
    const CLabelFrame f(theta);
    const int n = lines.GetSize();
    int longest = 0;
    for (int k = 0; k < n; ++k)
        longest = std::max(longest, Cells(lines[k]));
    // With separators a row is 2h high and the rows fill the block exactly. Without them the rows
    // are 1.5h apart and the block gets a further h of margin, so three lines need 6h or 5.5h.
    const double pitch = style.separators ? 2.0 * h : 1.5 * h;
    const double blockHeight = style.separators ? n * 2.0 * h : n * 1.5 * h + h;
    const double blockWidth = (longest + 2) * w;
    // (ax, ay) becomes the top left corner of the block in the label's axes, and everything below
    // is measured from it. At the leader, T ends up on the left edge, or on the right edge when
    // the leader runs backward.
    double ax = tx, ay = ty;
    switch (style.position) {
    case LABEL_AT_LEADER: f.Move(ax, ay, backward ? -blockWidth : 0.0, blockHeight / 2); break;
    case LABEL_RIGHT: f.Move(ax, ay, w, blockHeight / 2); break;
    case LABEL_LEFT: f.Move(ax, ay, -(blockWidth + w), blockHeight / 2); break;
    case LABEL_ABOVE: f.Move(ax, ay, -blockWidth / 2, blockHeight + h); break;
    default: f.Move(ax, ay, -blockWidth / 2, -(blockHeight + h)); break;
    }
    // An odd number of lines puts T on a separator line.
    if (style.separators && n % 2 == 1)
        f.Move(ax, ay, 0.0, pitch / 2);
    if (style.frame) {
        double bx = ax, by = ay, dx = ax, dy = ay;
        f.Move(bx, by, blockWidth, 0.0);
        f.Move(dx, dy, 0.0, -blockHeight);
        double cx = bx, cy = by;
        f.Move(cx, cy, 0.0, -blockHeight);
        Line(label, ax, ay, bx, by);
        Line(label, bx, by, cx, cy);
        Line(label, ax, ay, dx, dy);
        Line(label, dx, dy, cx, cy);
    }
    for (int k = 1; k <= n; ++k) {
        double x = ax, y = ay;
        if (style.separators) {
            // Separator k lies k rows below the top, so the last one falls on the bottom edge of
            // the block and closes it even without a frame.
            f.Move(x, y, 0.0, -k * pitch);
            double ex = x, ey = y;
            f.Move(ex, ey, blockWidth, 0.0);
            Line(label, x, y, ex, ey);
            f.Move(x, y, w, pitch / 4);
        } else {
            // The first baseline is 1.75h down, which leaves 0.75h above text of height h; the
            // last one leaves the same 0.75h below it.
            f.Move(x, y, w, -(1.75 * h + (k - 1) * 1.5 * h));
        }
        Text(label, x, y, lines[k - 1], theta);
    }
}

void LayOutSingleLine(CPlanLabel& label, const CStringArray& lines, double tx, double ty, double theta,
                      bool backward, const CPlanLabelStyle& style)
{
    const double h = style.height;
    const double w = LabelCellWidth(h);
    const CLabelFrame f(theta);
    CString joined;
    for (int k = 0; k < lines.GetSize(); ++k)
        joined += (k ? " " : "") + lines[k];
    const int cells = Cells(joined);
    // One cell of margin at each end: 10 cells of text at height 2 give 12 * 1.43 = 17.16.
    const double underline = (cells + 2) * w;
    double px = tx, py = ty;
    switch (style.position) {
    case LABEL_AT_LEADER: {
        double ex = tx, ey = ty;
        f.Move(ex, ey, backward ? -underline : underline, 0.0);
        Line(label, tx, ty, ex, ey);
        // A backward underline ends at T, so the text has to start from its far end to keep
        // reading along theta.
        if (backward) {
            px = ex;
            py = ey;
        }
        f.Move(px, py, w, h / 2);
        break;
    }
    // Half a height down centres the text on T, since a text is placed by its baseline.
    case LABEL_RIGHT: f.Move(px, py, w, -h / 2); break;
    case LABEL_LEFT: f.Move(px, py, -(cells + 1) * w, -h / 2); break;
    case LABEL_ABOVE: f.Move(px, py, -cells * w / 2, h); break;
    default: f.Move(px, py, -cells * w / 2, -2.0 * h); break;
    }
    Text(label, px, py, joined, theta);
}

void LayOutTwoRows(CPlanLabel& label, const CStringArray& lines, double tx, double ty, double theta, bool backward,
                   const CPlanLabelStyle& style)
{
    const double h = style.height;
    const double w = LabelCellWidth(h);
    CString upper, lower;
    SplitLabelRows(lines, upper, lower);
    const double divider = (std::max(Cells(upper), Cells(lower)) + 2) * w;
    // Above and below the divider stands upright, whatever the text direction.
    if (style.position == LABEL_ABOVE || style.position == LABEL_BELOW)
        theta = kHalfPi;
    // The axes must be built after theta may have been replaced above; otherwise the texts would
    // be shifted along the old direction.
    const CLabelFrame f(theta);
    double ex = tx, ey = ty;
    switch (style.position) {
    case LABEL_AT_LEADER: f.Move(ex, ey, backward ? -divider : divider, 0.0); break;
    case LABEL_RIGHT: f.Move(ex, ey, divider, 0.0); break;
    case LABEL_LEFT: f.Move(ex, ey, -divider, 0.0); break;
    case LABEL_ABOVE: ey += divider; break;
    default: ey -= divider; break;
    }
    Line(label, tx, ty, ex, ey);
    // Both rows are centred on the middle of the divider, which makes the offsets the same
    // whichever way the divider runs from T.
    const double mx = (tx + ex) / 2, my = (ty + ey) / 2;
    double x = mx, y = my;
    f.Move(x, y, -Cells(upper) * w / 2, h / 2);
    Text(label, x, y, upper, theta);
    if (!lower.IsEmpty()) {
        x = mx;
        y = my;
        // The baseline lies 1.5h down, so the top of the lower text keeps the same h/2 from the
        // divider as the upper baseline.
        f.Move(x, y, -Cells(lower) * w / 2, -1.5 * h);
        Text(label, x, y, lower, theta);
    }
}

} // namespace

double DefaultLeaderLength(int layout, int lines, double height)
{
    switch (layout) {
    case LABEL_SINGLE_LINE: return 5.0 * height;
    case LABEL_TWO_ROWS: return 7.0 * height;
    default: return (lines + 4) * height;
    }
}

bool IsLeaderBackward(double x, double y, double tx, double ty, double theta)
{
    // The limit is a hair under a quarter turn, so a difference of exactly a quarter turn counts
    // as backward.
    return std::fabs(AngleDifference(AzimuthOf(x, y, tx, ty), theta, 0)) > 1.570797326794895;
}

void SplitLabelRows(const CStringArray& lines, CString& upper, CString& lower)
{
    upper.Empty();
    lower.Empty();
    const int n = lines.GetSize();
    if (n <= 2) {
        if (n >= 1)
            upper = lines[0];
        if (n == 2)
            lower = lines[1];
        return;
    }
    const int half = n / 2;
    for (int k = 0; k < half; ++k)
        upper += lines[k] + " ";
    for (int k = half + 1; k < n; ++k)
        lower += lines[k] + " ";
    const CString& middle = lines[half];
    if (n % 2 == 0 || middle.Find("桩号:") == 0 || upper.GetLength() > lower.GetLength())
        lower = middle + " " + lower;
    else
        upper += middle;
    // The joining spaces at the ends must go, because the row's byte length sets the divider and
    // the centring.
    upper.TrimRight();
    lower.TrimRight();
}

CPlanLabel LayOutPlanLabel(const CStringArray& lines, double tx, double ty, double theta, bool backward,
                           const CPlanLabelStyle& style)
{
    CPlanLabel label;
    switch (style.layout) {
    case LABEL_SINGLE_LINE: LayOutSingleLine(label, lines, tx, ty, theta, backward, style); break;
    case LABEL_TWO_ROWS: LayOutTwoRows(label, lines, tx, ty, theta, backward, style); break;
    default: LayOutLines(label, lines, tx, ty, theta, backward, style); break;
    }
    return label;
}
