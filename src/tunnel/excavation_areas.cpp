// The measured line of a section as its drawing shows it, and the over- and under-excavation
// areas between that line and the design outline. The line is cut where it crosses the outline;
// each piece and the outline between the feet of its ends bound one region, whose area Green's
// theorem gives from its boundary: straight segments and, along the outline, chords and the
// circular segments of its arcs. Section frame: offset to the right, height up.

#include "geometry/plane_geometry.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using AreaElement = CSuiDao::CSdElement;
using AreaPoint = CSuiDao::CSdClPt;

// The fitted line has a vertex at least every so much of the chord between two points, at most
// this many to a chord.
constexpr double kFittedStep = 0.02;
constexpr int kMostFittedSteps = 100;
// A crossing this close beyond the end of a segment or an element still counts, so that none
// falls between two; one found twice adds an empty region.
constexpr double kCrossingSlack = 1e-9;

struct PlanePoint {
    double o;
    double h;
};

PlanePoint operator+(PlanePoint a, PlanePoint b) { return {a.o + b.o, a.h + b.h}; }
PlanePoint operator-(PlanePoint a, PlanePoint b) { return {a.o - b.o, a.h - b.h}; }
PlanePoint operator*(double k, PlanePoint a) { return {k * a.o, k * a.h}; }
double Cross(PlanePoint a, PlanePoint b) { return a.o * b.h - a.h * b.o; }
double Length(PlanePoint a) { return std::hypot(a.o, a.h); }
PlanePoint SectionPointOf(const AreaPoint& point) { return {point.m_dOffset, point.m_dHeight}; }

// The vertices strictly between p1 and p2 of the centripetal Catmull-Rom curve through p0 .. p3,
// which neither overshoots between close points nor loops. A neighbour on its end is replaced by
// the end's mirror of the other end, so that the curve leaves the end along the chord.
void AddFittedVertices(PlanePoint p0, PlanePoint p1, PlanePoint p2, PlanePoint p3, CSuiDao::CMeasuredLine& line)
{
    const double chord = Length(p2 - p1);
    const int steps = static_cast<int>(std::min(std::ceil(chord / kFittedStep), double(kMostFittedSteps)));
    if (steps < 2)
        return;
    if (!(Length(p1 - p0) > 0.0))
        p0 = 2.0 * p1 - p2;
    if (!(Length(p3 - p2) > 0.0))
        p3 = 2.0 * p2 - p1;
    const double d1 = std::sqrt(Length(p1 - p0)), d2 = std::sqrt(chord), d3 = std::sqrt(Length(p3 - p2));
    // The tangents of the curve's Hermite form over the chord.
    const PlanePoint m1 = (p2 - p1) + d2 * ((1.0 / d1) * (p1 - p0) - (1.0 / (d1 + d2)) * (p2 - p0));
    const PlanePoint m2 = (p2 - p1) + d2 * ((1.0 / d3) * (p3 - p2) - (1.0 / (d2 + d3)) * (p3 - p1));
    for (int k = 1; k < steps; ++k) {
        const double u = double(k) / steps, u2 = u * u, u3 = u2 * u;
        const PlanePoint p = (2.0 * u3 - 3.0 * u2 + 1.0) * p1 + (u3 - 2.0 * u2 + u) * m1 +
                             (3.0 * u2 - 2.0 * u3) * p2 + (u3 - u2) * m2;
        line.offset.push_back(p.o);
        line.height.push_back(p.h);
    }
}

// The outline walked by its parameter, which runs on past the perimeter and below zero round
// the outline again: the point there and the integral of (o dh - h do) / 2 from parameter 0.
class OutlineWalk {
public:
    explicit OutlineWalk(const CSuiDao::CSdShjDmX& outline) : m_elements(outline.m_arElement), m_perimeter(outline.m_dPerimeter)
    {
        m_before.reserve(m_elements.GetSize() + 1);
        m_before.push_back(0.0);
        for (const AreaElement& element : m_elements)
            m_before.push_back(m_before.back() + Partial(element, element.m_dLength));
    }

    void At(double along, PlanePoint& point, double& integral) const
    {
        const double turns = std::floor(along / m_perimeter);
        const double into = std::clamp(along - turns * m_perimeter, 0.0, m_perimeter);
        int k = 0;
        while (k + 1 < m_elements.GetSize() && m_elements[k + 1].m_dStartParameter <= into)
            ++k;
        const AreaElement& element = m_elements[k];
        const double local = std::clamp(into - element.m_dStartParameter, 0.0, element.m_dLength);
        integral = turns * m_before.back() + m_before[k] + Partial(element, local, &point);
    }

private:
    // From the element's start to a length into it, and the point there.
    static double Partial(const AreaElement& element, double into, PlanePoint* point = nullptr)
    {
        PlanePoint end;
        double direction = 0.0;
        element.PointAt(into, end.o, end.h, direction);
        if (point)
            *point = end;
        const double chord = Cross({element.m_dStartOffset, element.m_dStartHeight}, end) / 2.0;
        if (!element.IsArc())
            return chord;
        // An arc turning clockwise (turn +1) leaves its circular segment on the right.
        const double r = element.m_dRadius, angle = into / r;
        return chord - element.m_nTurn * r * r * (angle - std::sin(angle)) / 2.0;
    }

    const CArray<AreaElement>& m_elements;
    double m_perimeter;
    std::vector<double> m_before;
};

struct LineCrossing {
    double t;        // along the segment, 0 at its start and 1 at its end
    double along;    // the outline parameter, on the outline's first round
};

// Where the segment from a to b crosses an element, a tangent touch left out.
void AddCrossings(const AreaElement& element, PlanePoint a, PlanePoint b, std::vector<LineCrossing>& crossings)
{
    const PlanePoint d = b - a;
    const auto onSegment = [](double t) { return t >= -kCrossingSlack && t <= 1.0 + kCrossingSlack; };
    if (!element.IsArc()) {
        const PlanePoint s{element.m_dStartOffset, element.m_dStartHeight};
        const PlanePoint f = PlanePoint{element.m_dEndOffset, element.m_dEndHeight} - s;
        const double denominator = Cross(d, f);
        if (!(std::fabs(denominator) > 1e-14 * Length(d) * Length(f)))
            return;
        const double t = Cross(s - a, f) / denominator, v = Cross(s - a, d) / denominator;
        if (onSegment(t) && onSegment(v))
            crossings.push_back({std::clamp(t, 0.0, 1.0),
                                 element.m_dStartParameter + std::clamp(v, 0.0, 1.0) * element.m_dLength});
        return;
    }
    const PlanePoint c{element.m_dCentreOffset, element.m_dCentreHeight};
    const double r = element.m_dRadius;
    const PlanePoint w = a - c;
    const double qa = d.o * d.o + d.h * d.h, qb = 2.0 * (d.o * w.o + d.h * w.h), qc = w.o * w.o + w.h * w.h - r * r;
    const double discriminant = qb * qb - 4.0 * qa * qc;
    if (!(qa > 0.0) || !(discriminant > 0.0))
        return;
    // The roots without the cancellation of the textbook form.
    const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
    for (const double t : {q / qa, qc / q}) {
        if (!onSegment(t))
            continue;
        const PlanePoint x = a + t * d;
        const double radial = std::atan2(x.o - c.o, x.h - c.h);
        const double swept = NormalizedAngle(element.m_nTurn * (radial - element.m_dStartDirection) + kHalfPi);
        const double into = swept * r;
        if (into <= element.m_dLength + kCrossingSlack)
            crossings.push_back({std::clamp(t, 0.0, 1.0), element.m_dStartParameter + std::min(into, element.m_dLength)});
        else if ((2.0 * std::numbers::pi - swept) * r <= kCrossingSlack)
            crossings.push_back({std::clamp(t, 0.0, 1.0), element.m_dStartParameter});
    }
}

// The over and under areas of the runs of a section's measured line.
class ExcavationAreaSum {
public:
    ExcavationAreaSum(const CSuiDao::CSdShjDmX& outline, const CArray<AreaPoint>& points,
                      const CSuiDao::CMeasuredLine& line, const std::vector<double>& along)
        : m_outline(outline), m_walk(outline), m_points(points), m_line(line), m_along(along)
    {
    }

    // The run of the line from point a to point b.
    void AddRun(int a, int b)
    {
        const int firstVertex = m_line.pointVertex[a], lastVertex = m_line.pointVertex[b];
        double length = 0.0;
        for (int j = firstVertex; j < lastVertex; ++j)
            length += Length(Vertex(j + 1) - Vertex(j));
        if (!(length > 0.0))
            return;
        StartPiece(SectionPointOf(m_points[a]), m_along[a], m_points[a].m_dNormalDistance);
        PlanePoint previous = m_start;
        for (int i = a; i < b; ++i) {
            const int spanStart = m_line.pointVertex[i], spanEnd = m_line.pointVertex[i + 1];
            for (int j = spanStart; j < spanEnd; ++j) {
                const PlanePoint p = Vertex(j), q = Vertex(j + 1);
                m_crossings.clear();
                for (const AreaElement& element : m_outline.m_arElement)
                    AddCrossings(element, p, q, m_crossings);
                std::sort(m_crossings.begin(), m_crossings.end(),
                          [](const LineCrossing& x, const LineCrossing& y) { return x.t < y.t; });
                for (const LineCrossing& crossing : m_crossings) {
                    const PlanePoint x = p + crossing.t * (q - p);
                    m_sum += Cross(previous, x);
                    previous = x;
                    // Of the crossing's rounds of the outline, the one its place between the
                    // span's two points says.
                    const double share = (j - spanStart + crossing.t) / (spanEnd - spanStart);
                    const double expected = m_along[i] + share * (m_along[i + 1] - m_along[i]);
                    const double perimeter = m_outline.m_dPerimeter;
                    const double along = crossing.along + std::round((expected - crossing.along) / perimeter) * perimeter;
                    ClosePiece(x, along);
                    StartPiece(x, along, 0.0);
                }
                m_sum += Cross(previous, q);
                previous = q;
            }
            const double normal = m_points[i + 1].m_dNormalDistance;
            if (std::fabs(normal) > std::fabs(m_side))
                m_side = normal;
        }
        ClosePiece(SectionPointOf(m_points[b]), m_along[b]);
    }

    double m_over = 0.0;
    double m_under = 0.0;

private:
    PlanePoint Vertex(int j) const { return {m_line.offset[j], m_line.height[j]}; }

    void StartPiece(PlanePoint start, double along, double normal)
    {
        m_start = start;
        m_startAlong = along;
        m_sum = 0.0;
        m_side = normal;
    }

    // The region between the piece of the line from its start to the end and the outline back
    // from the end's foot to the start's. Traversed so, with the piece running the outline's way,
    // a region outside the outline turns clockwise as the outline does and one inside the other
    // way; a region on no length of the outline, round the outside of a corner, lies where its
    // points do.
    void ClosePiece(PlanePoint end, double endAlong)
    {
        PlanePoint startFoot, endFoot;
        double startIntegral = 0.0, endIntegral = 0.0;
        m_walk.At(m_startAlong, startFoot, startIntegral);
        m_walk.At(endAlong, endFoot, endIntegral);
        const double area =
            (m_sum + Cross(end, endFoot) + Cross(startFoot, m_start)) / 2.0 + startIntegral - endIntegral;
        const double onOutline = endAlong - m_startAlong;
        const bool over = std::fabs(onOutline) > 1e-9 ? area * onOutline < 0.0 : m_side < 0.0;
        (over ? m_over : m_under) += std::fabs(area);
    }

    const CSuiDao::CSdShjDmX& m_outline;
    OutlineWalk m_walk;
    const CArray<AreaPoint>& m_points;
    const CSuiDao::CMeasuredLine& m_line;
    const std::vector<double>& m_along;
    std::vector<LineCrossing> m_crossings;
    PlanePoint m_start{};
    double m_startAlong = 0.0;
    double m_sum = 0.0;
    double m_side = 0.0;   // the normal distance of the piece's measured point farthest out or in
};

} // namespace

CSuiDao::CMeasuredLine CSuiDao::GetMeasuredLine(const CSdDmFx& section) const
{
    CMeasuredLine line;
    const CArray<CSdClPt>& points = section.m_arPoint;
    const int count = points.GetSize();
    // The last point is the closing copy of the first: the fitted curve runs round through it.
    const int n = count - 1;
    line.pointVertex.resize(std::max(count, 0));
    line.spanLeftOut.resize(std::max(n, 0));
    for (int i = 0; i < n; ++i)
        line.spanLeftOut[i] =
            m_bPartialAreas && Length(SectionPointOf(points[i + 1]) - SectionPointOf(points[i])) > m_dAreaInterval;
    for (int i = 0; i < count; ++i) {
        // A run's curve ends at its own end points: across a left-out span it has no neighbour.
        if (i > 0 && m_nAreaMode == 1 && n >= 2 && !line.spanLeftOut[i - 1]) {
            const PlanePoint from = SectionPointOf(points[i - 1]), to = SectionPointOf(points[i]);
            AddFittedVertices(line.spanLeftOut[(i - 2 + n) % n] ? from : SectionPointOf(points[(i - 2 + n) % n]), from, to,
                              line.spanLeftOut[i % n] ? to : SectionPointOf(points[(i + 1) % n]), line);
        }
        line.pointVertex[i] = static_cast<int>(line.offset.size());
        line.offset.push_back(points[i].m_dOffset);
        line.height.push_back(points[i].m_dHeight);
    }
    return line;
}

void CSuiDao::GetExcavationAreas(const CSdDmFx& section, double& over, double& under) const
{
    over = under = 0.0;
    const CArray<CSdClPt>& points = section.m_arPoint;
    const int n = points.GetSize() - 1;
    if (!section.m_pOutline || section.m_pOutline->m_arElement.IsEmpty() || !(section.m_pOutline->m_dPerimeter > 0.0) ||
        n < 1)
        return;
    const double perimeter = section.m_pOutline->m_dPerimeter;
    // The points' outline parameters round the outline as the line runs: ordered, they rise and
    // the closing copy lies a perimeter on; in measured order each step is the shorter way, and
    // the line closes by going round once in the way it ran.
    std::vector<double> along(n + 1);
    for (int i = 0; i <= n; ++i)
        along[i] = points[i].m_dParameter;
    if (!m_nPointOrdering) {
        for (int i = 1; i < n; ++i)
            along[i] = along[i - 1] + std::remainder(points[i].m_dParameter - points[i - 1].m_dParameter, perimeter);
        along[n] = along[0] + (along[n - 1] < along[0] ? -perimeter : perimeter);
    }
    const CMeasuredLine line = GetMeasuredLine(section);
    ExcavationAreaSum sum(*section.m_pOutline, points, line, along);
    int first = 0;
    for (int i = 0; i < n; ++i)
        if (line.spanLeftOut[i]) {
            if (i > first)
                sum.AddRun(first, i);
            first = i + 1;
        }
    if (n > first)
        sum.AddRun(first, n);
    over = sum.m_over;
    under = sum.m_under;
}
