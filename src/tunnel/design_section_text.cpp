/*
 * Turns the section text into rows and back, walks a side's rows into positions and directions,
 * and derives rows from a CAD polyline or from the opposite side. Nothing is kept between calls;
 * rows pass from one function to the next as text fields. They share one sign rule: a positive R
 * turns the right side clockwise and the left side counter-clockwise.
 */
#include "tunnel/design_section_text.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>

namespace {

// The vertices from the higher end, each segment's bulge turning the other way when reversed.
CArray<CCadPt> FromCrown(const CArray<CCadPt>& vertices)
{
    const int n = vertices.GetSize();
    const bool reversed = n > 1 && vertices[0].y < vertices[n - 1].y;
    CArray<CCadPt> walk;
    for (int k = 0; k < n; ++k) {
        CCadPt vertex = vertices[reversed ? n - 1 - k : k];
        // A vertex's bulge belongs to the segment that leaves it, so reversing also shifts the
        // bulges by one vertex: b0, b1, b2 become -b1, -b0, 0, the last vertex having no segment
        // after it.
        vertex.bulge = !reversed ? vertices[k].bulge : k == n - 1 ? 0.0 : -vertices[n - 2 - k].bulge;
        walk.Add(vertex);
    }
    return walk;
}

} // namespace

CSdSectionText SplitDesignSectionText(const CString& text)
{
    CSdSectionText parts;
    CStringArray pieces;
    SplitString(text, pieces, '|');
    pieces.SetSize(3);
    CStringArray head;
    SplitString(pieces[0], head, ';');
    head.SetSize(2);
    parts.crownOffset = head[0].IsEmpty() ? CString("0") : head[0];
    parts.crownHeight = head[1];
    for (int s = 0; s < 2; ++s) {
        if (pieces[1 + s].IsEmpty())
            continue;
        CStringArray fields;
        SplitString(pieces[1 + s], fields, ';');
        CArray<CSdSegmentText>& rows = parts.side[s];
        for (int f = 0; f < fields.GetSize(); f += 4) {
            CSdSegmentText row;
            CString* cells[] = {&row.d, &row.h, &row.r, &row.a};
            for (int k = 0; k < 4 && f + k < fields.GetSize(); ++k)
                *cells[k] = fields[f + k];
            rows.Add(row);
        }
    }
    return parts;
}

CString JoinDesignSectionText(const CSdSectionText& parts)
{
    CString text = parts.crownOffset + ";" + parts.crownHeight;
    for (const CArray<CSdSegmentText>& rows : parts.side) {
        // The bar is written for an empty side too, so that the right side's rows are not taken
        // for the left's when the text is split again.
        text += "|";
        for (int i = 0; i < rows.GetSize(); ++i) {
            if (i > 0)
                text += ";";
            text += rows[i].d + ";" + rows[i].h + ";" + rows[i].r + ";" + rows[i].a;
        }
    }
    return text;
}

CString WalkDesignSide(const CArray<CSdSegmentText>& rows, bool left, CArray<CSdWalkStep>& steps)
{
    steps.RemoveAll();
    double x = 0.0, y = 0.0;
    // Both sides leave the crown level, the left towards -x and the right towards +x; a tangent
    // arc in the first row starts from this direction.
    double theta = left ? -kHalfPi : kHalfPi;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CSdSegmentText& row = rows[i];
        const bool d = !row.d.IsEmpty(), h = !row.h.IsEmpty(), r = !row.r.IsEmpty(), a = !row.a.IsEmpty();
        const char* fault = nullptr;
        if (!d && !h && !r && !a)
            fault = "行没有输入数据。";
        else if (d != h)
            fault = "行平距d与高差h应同时输入，或同时不输。";
        else if (d && a)
            fault = left ? "行输入了d、h，此时不应输入圆心角a，如为圆，可以输入半径R。"
                         : "行输入了d、h，此时不应输入圆心角a，\r\n如为圆，可以输入半径R。";
        else if (r && !d && !a)
            fault = "行输入了半径，需另外输入d、h或输入圆心角a。";
        else if (!r && a)
            fault = "行输入了圆心角a，需另外输入半径R。";

        // The numbers are read whole: one that does not read is named with its row.
        double dx = 0.0, dy = 0.0, radius = 0.0;
        CString unread;
        for (const auto& [text, value] : {std::pair{&row.d, &dx}, std::pair{&row.h, &dy}, std::pair{&row.r, &radius}})
            if (unread.IsEmpty())
                unread = ReadTextNumber(*text, *value);
        if (!fault && !unread.IsEmpty())
            return (left ? "左侧断面数据中，第" : "右侧断面数据中，第") + FormatInt(i + 1) + "行" + unread;

        CSdWalkStep step;
        step.x0 = x;
        step.y0 = y;
        step.theta0 = theta;
        if (!fault && d) {
            x += dx;
            y += dy;
            double length = 0.0;
            // Height goes in before offset, so that the direction counts from straight up towards
            // +x. For a straight, this chord direction is already the end direction.
            InverseAzimuth(step.y0, step.x0, y, x, &theta, &length);
            if (r) {
                // No arc of that radius has so long a chord.
                if (radius == 0.0 || length > 2.0 * std::fabs(radius)) {
                    fault = "行半径R太小，不能小于弦长的一半。";
                } else {
                    // The end tangent lies half the central angle past the chord, and a negative R
                    // turns it back through the sign of the arcsine. On the right, d 5, h -5, R 5
                    // give a chord towards 135° and a half angle of 45°, so the row ends straight
                    // down at 180°.
                    const double half = std::asin(std::clamp(length / (2.0 * radius), -1.0, 1.0));
                    theta = left ? theta - half : theta + half;
                }
            }
        } else if (!fault) {
            // The checks above leave R and a both filled here. On the right, R 5 and a 90° from
            // the level crown give a chord of 7.071 towards 135°, ending at (5, -5) with direction
            // 180°.
            const double alpha = ParseAngleText(row.a);
            const double sigma = radius < 0.0 ? -1.0 : 1.0;
            const double turn = left ? -sigma : sigma;
            const double chordDirection = step.theta0 + turn * alpha / 2.0;
            theta = step.theta0 + turn * alpha;
            const double chord = 2.0 * std::fabs(radius) * std::sin(alpha / 2.0);
            PolarPoint(step.y0, step.x0, chordDirection, chord, &y, &x);
        }
        if (fault)
            return (left ? "左侧断面数据中，第" : "右侧断面数据中，第") + FormatInt(i + 1) + fault;
        step.x = x;
        step.y = y;
        step.theta = theta;
        steps.Add(step);
    }
    return CString();
}

bool ArcAngleForChord(double c, double r, CString& angle)
{
    const double ratio = c / (2.0 * std::fabs(r));
    // Written as a negation, the test also refuses the NaN of a zero chord over a zero radius. The
    // arcsine gives the arc of at most half a circle: chord 10 on radius 5 is 180°.
    if (!(ratio <= 1.0))
        return false;
    angle = FormatAngle(2.0 * std::asin(ratio), AngleStyleBlanks, 2, 0);
    return true;
}

bool PolylineRunsLeft(const CArray<CCadPt>& vertices)
{
    const CArray<CCadPt> walk = FromCrown(vertices);
    double across = 0.0;
    // The whole course of the side decides, not its end alone: x of 0, -5, -6 and 1 sum to -10,
    // which is left.
    for (int k = 1; k < walk.GetSize(); ++k)
        across += walk[k].x - walk[0].x;
    return across < 0.0;
}

CArray<CSdSegmentText> SegmentsOfPolyline(const CArray<CCadPt>& vertices, bool left)
{
    const CArray<CCadPt> walk = FromCrown(vertices);
    CArray<CSdSegmentText> rows;
    for (int k = 0; k + 1 < walk.GetSize(); ++k) {
        const CCadPt& from = walk[k];
        const CCadPt& to = walk[k + 1];
        CSdSegmentText row;
        row.d = FormatDouble(to.x - from.x, -4);
        row.h = FormatDouble(to.y - from.y, -4);
        if (from.bulge != 0.0) {
            const double chord = std::hypot(to.x - from.x, to.y - from.y);
            // A bulge is the tangent of a quarter of the included angle: bulge 1 is a half circle,
            // and the radius comes out as half the chord.
            const double included = 4.0 * std::atan(std::fabs(from.bulge));
            const double radius = chord / (2.0 * std::sin(included / 2.0));
            // Counter-clockwise bulges away from the tunnel on the left side, clockwise on the right.
            const bool outward = left ? from.bulge > 0.0 : from.bulge < 0.0;
            row.r = FormatDouble(outward ? radius : -radius, -4);
        }
        // The angle stays empty, since WalkDesignSide refuses a row with both d and a.
        rows.Add(row);
    }
    return rows;
}

CString NegateNumberText(const CString& text)
{
    if (text.IsEmpty())
        return text;
    const CString magnitude = text[0] == '-' || text[0] == '+' ? text.Mid(1) : text;
    // A zero has no sign to turn.
    if (text[0] == '-' || (IsNumericText(magnitude) && TakenNumber(magnitude) == 0.0))
        return magnitude;
    return "-" + magnitude;
}

CArray<CSdSegmentText> MirrorSegments(const CArray<CSdSegmentText>& rows)
{
    CArray<CSdSegmentText> mirrored;
    for (int i = 0; i < rows.GetSize(); ++i) {
        CSdSegmentText row = rows[i];
        // R and a carry over unchanged because the walk already turns the opposite way on the
        // other side for the same signs.
        row.d = NegateNumberText(row.d);
        mirrored.Add(row);
    }
    return mirrored;
}
