// The over- and under-excavation areas of a measured section against the regions between its
// design outline and its measured line, measured here another way: the outline traced every 5 mm
// from each element's centre and polar angles (or its two ends), the measured line as the drawing
// shows it, and each region clipped by the traced outline (Sutherland-Hodgman over a fan of
// triangles; every outline here is convex, which the clipping asks). Tolerance max(1e-4 m², 0.1 %); the trace's own shortfall is
// below 3e-5 m².

#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Outline = CSuiDao::CSdShjDmX;

constexpr double kPi = std::numbers::pi;
constexpr double kTraceStep = 0.005;

const char* const kCircle = "0;5.45|;;5.45;180 00 00|;;5.45;180 00 00";
// A crown arc of R 5 over 60° each side, R 2 shoulders over 30°, walls 3 m down to a flat floor
// 1.5 m below the centre: corners at (±4.598076, -1.5).
const char* const kWalledArch = "0;5|;;5;60 00 00;;;2;30 00 00;0;-3;;;4.598076;0;;"
                                "|;;5;60 00 00;;;2;30 00 00;0;-3;;;-4.598076;0;;";
// The sample's 二衬: arcs all round, an inverted arch for its floor.
const char* const kInvertedArch = "0;8.15|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27"
                                  "|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27";

struct Pt {
    double o;
    double h;
};
using Polygon = std::vector<Pt>;

double Area(const Polygon& polygon)
{
    double sum = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Pt& a = polygon[i];
        const Pt& b = polygon[(i + 1) % polygon.size()];
        sum += a.o * b.h - a.h * b.o;
    }
    return std::fabs(sum) / 2.0;
}

// The outline's point at a parameter, round it again beyond its ends; an arc of turn +1 runs
// clockwise about its centre.
Pt OutlineAt(const Outline& outline, double along)
{
    along -= std::floor(along / outline.m_dPerimeter) * outline.m_dPerimeter;
    const CSuiDao::CSdElement* e = &outline.m_arElement[0];
    for (const CSuiDao::CSdElement& element : outline.m_arElement)
        if (element.m_dStartParameter <= along)
            e = &element;
    const double into = std::min(along - e->m_dStartParameter, e->m_dLength);
    if (!e->IsArc()) {
        const double f = e->m_dLength > 0.0 ? into / e->m_dLength : 0.0;
        return {e->m_dStartOffset + f * (e->m_dEndOffset - e->m_dStartOffset),
                e->m_dStartHeight + f * (e->m_dEndHeight - e->m_dStartHeight)};
    }
    const double start = std::atan2(e->m_dStartHeight - e->m_dCentreHeight, e->m_dStartOffset - e->m_dCentreOffset);
    const double angle = start - e->m_nTurn * into / e->m_dRadius;
    return {e->m_dCentreOffset + e->m_dRadius * std::cos(angle), e->m_dCentreHeight + e->m_dRadius * std::sin(angle)};
}

// The point a normal distance inside the outline (negative: outside) at a parameter; outside is
// left of the outline's clockwise travel.
Pt AtNormal(const Outline& outline, double along, double inside)
{
    const Pt p = OutlineAt(outline, along);
    const Pt a = OutlineAt(outline, along - 1e-6), b = OutlineAt(outline, along + 1e-6);
    const double length = std::hypot(b.o - a.o, b.h - a.h);
    const Pt out{-(b.h - a.h) / length, (b.o - a.o) / length};
    return {p.o - inside * out.o, p.h - inside * out.h};
}

// The outline from one parameter to another, either way, its last point included.
Polygon Trace(const Outline& outline, double from, double to)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kTraceStep)));
    Polygon points;
    for (int k = 0; k <= steps; ++k)
        points.push_back(OutlineAt(outline, from + (to - from) * k / steps));
    return points;
}

// The area of a polygon's part inside a convex one. The polygon is fanned into triangles from a
// point inside the convex one; each triangle is clipped (Sutherland-Hodgman) by the convex edges
// across its angle there, which are the only ones that can cut it, and its clipped area counts
// with its turn, so that a polygon of any shape sums to its own part.
class ConvexClip {
public:
    explicit ConvexClip(Polygon convex) : m_convex(std::move(convex))
    {
        double turn = 0.0;
        for (size_t i = 0; i < m_convex.size(); ++i) {
            const Pt& a = m_convex[i];
            const Pt& b = m_convex[(i + 1) % m_convex.size()];
            turn += a.o * b.h - a.h * b.o;
            m_centre.o += a.o / m_convex.size();
            m_centre.h += a.h / m_convex.size();
        }
        if (turn < 0.0)
            std::reverse(m_convex.begin(), m_convex.end());
        // Counter-clockwise from the vertex of the least angle, the angles rising.
        const auto angle = [&](const Pt& p) { return std::atan2(p.h - m_centre.h, p.o - m_centre.o); };
        std::rotate(m_convex.begin(),
                    std::min_element(m_convex.begin(), m_convex.end(),
                                     [&](const Pt& a, const Pt& b) { return angle(a) < angle(b); }),
                    m_convex.end());
        for (const Pt& p : m_convex)
            m_angle.push_back(angle(p));
    }

    double AreaInside(const Polygon& polygon) const
    {
        double sum = 0.0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Pt& p = polygon[i];
            const Pt& q = polygon[(i + 1) % polygon.size()];
            const double cross = (p.o - m_centre.o) * (q.h - m_centre.h) - (p.h - m_centre.h) * (q.o - m_centre.o);
            if (cross != 0.0)
                sum += (cross > 0.0 ? 1.0 : -1.0) * Area(Clipped(cross > 0.0 ? p : q, cross > 0.0 ? q : p));
        }
        return std::fabs(sum);
    }

private:
    // The triangle of the centre and two points counter-clockwise from it, clipped.
    Polygon Clipped(const Pt& from, const Pt& to) const
    {
        const double start = std::atan2(from.h - m_centre.h, from.o - m_centre.o);
        const double sweep = Turned(std::atan2(to.h - m_centre.h, to.o - m_centre.o), start);
        const size_t n = m_convex.size();
        const size_t first = std::lower_bound(m_angle.begin(), m_angle.end(), start) - m_angle.begin();
        Polygon subject{m_centre, from, to};
        // From the edge across the first side to the one across the second.
        for (size_t k = 0; k <= n && !subject.empty(); ++k) {
            const size_t e = (first + n - 1 + k) % n;
            const Pt a = m_convex[e], b = m_convex[(e + 1) % n];
            const auto side = [&](const Pt& p) { return (b.o - a.o) * (p.h - a.h) - (b.h - a.h) * (p.o - a.o); };
            Polygon kept;
            for (size_t j = 0; j < subject.size(); ++j) {
                const Pt p = subject[j], q = subject[(j + 1) % subject.size()];
                const double sp = side(p), sq = side(q);
                if (sp >= 0.0)
                    kept.push_back(p);
                if ((sp >= 0.0) != (sq >= 0.0)) {
                    const double f = sp / (sp - sq);
                    kept.push_back({p.o + f * (q.o - p.o), p.h + f * (q.h - p.h)});
                }
            }
            subject.swap(kept);
            if (k > 0 && Turned(m_angle[(e + 1) % n], start) >= sweep)
                break;
        }
        return subject;
    }

    // An angle counter-clockwise from another, in [0, 2π).
    static double Turned(double angle, double from)
    {
        const double turned = std::fmod(angle - from, 2.0 * kPi);
        return turned < 0.0 ? turned + 2.0 * kPi : turned;
    }

    Polygon m_convex;
    std::vector<double> m_angle;
    Pt m_centre{0.0, 0.0};
};

class ExcavationAreas : public ::testing::Test {
protected:
    // The stage outline of a design text, checked convex for the clipping.
    const Outline& Design(const char* text)
    {
        CSuiDao::CSdShjDmK& entry = m_tunnel.m_arShjDmK[0];
        entry.m_strStage[0] = text;
        EXPECT_EQ(entry.BuildOutlines(), "");
        m_traced = Trace(entry.m_Outline[0], 0.0, entry.m_Outline[0].m_dPerimeter);
        m_traced.pop_back();
        for (size_t i = 0; i < m_traced.size(); ++i) {
            const Pt& a = m_traced[i];
            const Pt& b = m_traced[(i + 1) % m_traced.size()];
            const Pt& c = m_traced[(i + 2) % m_traced.size()];
            EXPECT_LE((b.o - a.o) * (c.h - b.h) - (b.h - a.h) * (c.o - b.o), 1e-12) << "not convex at " << i;
        }
        return entry.m_Outline[0];
    }

    // A section of the points on the outline, analysed.
    void Analyse(const Outline& outline, const Polygon& points)
    {
        m_section.m_pOutline = const_cast<Outline*>(&outline);
        m_section.m_nOutlineKind = CSuiDao::CSdDmFx::LibraryOutline;
        m_section.m_bOutlineValid = 1;
        m_section.m_arPoint.RemoveAll();
        m_section.m_arPoint.SetSize(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            m_section.m_arPoint[static_cast<int>(i)].m_dOffset = points[i].o;
            m_section.m_arPoint[static_cast<int>(i)].m_dHeight = points[i].h;
        }
        ASSERT_EQ(m_section.Compute(m_tunnel.m_nPointOrdering), 1);
    }

    // The measured line as drawn, without the closing copy.
    Polygon DrawnLine() const
    {
        const CSuiDao::CMeasuredLine line = m_tunnel.GetMeasuredLine(m_section);
        Polygon drawn;
        for (size_t v = 0; v + 1 < line.offset.size(); ++v)
            drawn.push_back({line.offset[v], line.height[v]});
        return drawn;
    }

    // The closed line's regions: outside the outline and inside it.
    void ExpectAreasOfTheClosedLine(const char* what)
    {
        const Polygon drawn = DrawnLine();
        const double common = ConvexClip(m_traced).AreaInside(drawn);
        ExpectAreas(what, Area(drawn) - common, Area(m_traced) - common);
    }

    void ExpectAreas(const char* what, double over, double under)
    {
        double gotOver = -1.0, gotUnder = -1.0;
        m_tunnel.GetExcavationAreas(m_section, gotOver, gotUnder);
        EXPECT_NEAR(gotOver, over, std::max(1e-4, 1e-3 * over)) << what;
        EXPECT_NEAR(gotUnder, under, std::max(1e-4, 1e-3 * under)) << what;
    }

    CSuiDao m_tunnel;
    CSuiDao::CSdDmFx m_section;
    Polygon m_traced;
};

// Points every so much of the outline at a normal distance that may vary along it.
Polygon Around(const Outline& outline, int count, const std::function<double(double)>& inside)
{
    Polygon points;
    for (int k = 0; k < count; ++k) {
        const double along = outline.m_dPerimeter * (k + 0.3) / count;
        points.push_back(AtNormal(outline, along, inside(along)));
    }
    return points;
}

// Points on a radius r about a corner, between two directions (radians in the section plane).
void AddFan(Polygon& points, Pt corner, double r, double from, double to, int count)
{
    for (int k = 0; k <= count; ++k) {
        const double a = from + (to - from) * k / count;
        points.push_back({corner.o + r * std::cos(a), corner.h + r * std::sin(a)});
    }
}

TEST_F(ExcavationAreas, ARingOfPointsOutsideACircleEnclosesTheRingBetweenTheLines)
{
    const Outline& circle = Design(kCircle);
    for (int count : {36, 72, 360}) {
        SCOPED_TRACE(count);
        m_tunnel.m_nAreaMode = 0;
        Analyse(circle, Around(circle, count, [](double) { return -0.1; }));
        // Closed form: the regular polygon of radius 5.55 less the circle of 5.45.
        ExpectAreas("折线", count / 2.0 * 5.55 * 5.55 * std::sin(2.0 * kPi / count) - kPi * 5.45 * 5.45, 0.0);
        ExpectAreasOfTheClosedLine("折线");
        // The curve through the points keeps to their circle: the ring between the circles.
        m_tunnel.m_nAreaMode = 1;
        ExpectAreasOfTheClosedLine("拟合");
        ExpectAreas("拟合", kPi * (5.55 * 5.55 - 5.45 * 5.45), 0.0);
    }
}

TEST_F(ExcavationAreas, ClosedLinesAgainstTheRegionsBetweenThem)
{
    const Pt corners[] = {{-4.598076, -1.5}, {4.598076, -1.5}};
    const struct {
        const char* what;
        const char* design;
        std::function<Polygon(const Outline&)> points;
    } cases[] = {
        {"walled arch, 10 cm over all round, the corners' wedges too", kWalledArch,
         [&](const Outline& o) {
             Polygon p = Around(o, 80, [](double) { return -0.1; });
             // Round the outside of each wall foot, from the wall's normal to the floor's.
             AddFan(p, corners[0], 0.1, -kPi / 2.0, -kPi, 6);
             AddFan(p, corners[1], 0.1, 0.0, -kPi / 2.0, 6);
             return p;
         }},
        {"walled arch, 4 cm under all round", kWalledArch, [](const Outline& o) { return Around(o, 60, [](double) { return 0.04; }); }},
        {"walled arch, across the wall feet", kWalledArch,
         [&](const Outline& o) {
             Polygon p = Around(o, 40, [](double s) { return 0.03 * std::sin(s); });
             for (const Pt& c : corners) {
                 p.push_back({c.o * 1.02, c.h - 0.05});   // in the wedge outside the corner
                 p.push_back({c.o * 0.99, c.h + 0.02});   // inside the corner
                 p.push_back({c.o * 1.01, c.h + 0.6});    // beside the wall, outside
                 p.push_back({c.o * 0.9, c.h - 0.04});    // under the floor
             }
             return p;
         }},
        {"inverted arch, over and under in turn", kInvertedArch,
         [](const Outline& o) { return Around(o, 90, [](double s) { return 0.05 * std::sin(1.3 * s); }); }},
        {"inverted arch, few points far apart", kInvertedArch,
         [](const Outline& o) { return Around(o, 7, [](double s) { return s < 10.0 ? -0.2 : 0.1; }); }},
    };
    for (const auto& c : cases) {
        const Outline& outline = Design(c.design);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(mode);
            m_tunnel.m_nAreaMode = mode;
            Analyse(outline, c.points(outline));
            ExpectAreasOfTheClosedLine(c.what);
        }
    }
}

// The same points measured the other way round, unordered, enclose the same regions.
TEST_F(ExcavationAreas, MeasuredOrderRoundEitherWay)
{
    const Outline& outline = Design(kInvertedArch);
    Polygon points = Around(outline, 50, [](double s) { return 0.04 * std::cos(0.7 * s); });
    Analyse(outline, points);
    double over = 0.0, under = 0.0;
    m_tunnel.GetExcavationAreas(m_section, over, under);
    ASSERT_GT(over, 0.01);
    ASSERT_GT(under, 0.01);
    m_tunnel.m_nPointOrdering = 0;
    // Counter-clockwise from the middle of the list.
    std::rotate(points.begin(), points.begin() + 20, points.end());
    std::reverse(points.begin(), points.end());
    Analyse(outline, points);
    ExpectAreas("reversed", over, under);
    ExpectAreasOfTheClosedLine("reversed");
}

// Points round the outside of a wall foot share the corner's outline parameter; ordered along
// the outline they follow its turn there whichever way round they were measured, so both orders
// draw one line and enclose the regions of the points taken clockwise.
TEST_F(ExcavationAreas, PointsRoundACornerInEitherMeasuringOrder)
{
    const Outline& outline = Design(kWalledArch);
    const Pt foot{4.598076, -1.5};
    double cornerAlong = -1.0;
    for (const CSuiDao::CSdElement& element : outline.m_arElement)
        if (std::hypot(element.m_dEndOffset - foot.o, element.m_dEndHeight - foot.h) < 1e-5)
            cornerAlong = element.m_dStartParameter + element.m_dLength;
    ASSERT_GT(cornerAlong, 0.0);
    // Clockwise: down the right wall, round the foot from the wall's normal to the floor's, on
    // along the floor.
    Polygon clockwise;
    bool rounded = false;
    for (int k = 0; k < 10; ++k) {
        const double along = outline.m_dPerimeter * (k + 0.3) / 10;
        if (along > cornerAlong && !rounded) {
            AddFan(clockwise, foot, 0.1, -kPi / 6.0, -kPi / 3.0, 1);
            rounded = true;
        }
        clockwise.push_back(AtNormal(outline, along, -0.1));
    }
    ASSERT_EQ(clockwise.size(), 12u);
    Polygon counterClockwise(clockwise.rbegin(), clockwise.rend());
    std::rotate(counterClockwise.begin(), counterClockwise.begin() + 4, counterClockwise.end());

    const double common = ConvexClip(m_traced).AreaInside(clockwise);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        m_tunnel.m_nAreaMode = mode;
        Analyse(outline, clockwise);
        const Polygon drawn = DrawnLine();
        if (mode == 0)
            ExpectAreas("clockwise", Area(clockwise) - common, Area(m_traced) - common);
        ExpectAreasOfTheClosedLine("clockwise");
        Analyse(outline, counterClockwise);
        const Polygon reversed = DrawnLine();
        ASSERT_EQ(reversed.size(), drawn.size());
        // The same line, started at another point.
        const auto start = std::find_if(reversed.begin(), reversed.end(), [&](const Pt& p) {
            return std::hypot(p.o - drawn[0].o, p.h - drawn[0].h) < 1e-12;
        });
        ASSERT_NE(start, reversed.end());
        for (size_t v = 0; v < drawn.size(); ++v) {
            const Pt& p = reversed[(start - reversed.begin() + v) % reversed.size()];
            EXPECT_NEAR(p.o, drawn[v].o, 1e-9) << v;
            EXPECT_NEAR(p.h, drawn[v].h, 1e-9) << v;
        }
        if (mode == 0)
            ExpectAreas("counter-clockwise", Area(clockwise) - common, Area(m_traced) - common);
        ExpectAreasOfTheClosedLine("counter-clockwise");
    }
}

// The centripetal Catmull-Rom curve from p1 to p2, by Barry and Goldman's pyramid of
// interpolations over the knots, p2 left out.
void AddCurve(Polygon& curve, Pt p0, Pt p1, Pt p2, Pt p3)
{
    const auto knot = [](Pt a, Pt b) { return std::sqrt(std::hypot(b.o - a.o, b.h - a.h)); };
    const double t0 = 0.0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const auto lerp = [](Pt a, Pt b, double ta, double tb, double t) {
        const double f = (t - ta) / (tb - ta);
        return Pt{a.o + f * (b.o - a.o), a.h + f * (b.h - a.h)};
    };
    constexpr int kSteps = 400;
    for (int k = 0; k < kSteps; ++k) {
        const double t = t1 + (t2 - t1) * k / kSteps;
        const Pt a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t), a3 = lerp(p2, p3, t2, t3, t);
        curve.push_back(lerp(lerp(a1, a2, t0, t2, t), lerp(a2, a3, t1, t3, t), t1, t2, t));
    }
}

// A point's mirror through another.
Pt Mirror(Pt p, Pt through) { return {2.0 * through.o - p.o, 2.0 * through.h - p.h}; }

// With local areas, a line's stretch between points farther apart than the interval is left
// out: each run's region is bounded by the run, the normals at its ends and the outline between
// their feet. A fitted run ends at its own end points, leaving each along the chord to the next
// point (the neighbour it lacks being that point's mirror through the end).
TEST_F(ExcavationAreas, LocalAreasLeaveOutTheWideGaps)
{
    const Outline& outline = Design(kWalledArch);
    const double perimeter = outline.m_dPerimeter;
    Polygon points;
    // The crown 10 cm over, the floor from 3 cm under to 2 cm over; the walls not measured.
    for (double s = 10.0; s <= 20.0; s += 0.5)
        points.push_back(AtNormal(outline, s, -0.1));
    for (double s = perimeter - 3.5; s < perimeter + 3.5; s += 0.7)
        points.push_back(AtNormal(outline, s, 0.03 - 0.05 * (s - perimeter + 3.5) / 7.0));
    m_tunnel.m_bPartialAreas = 1;
    m_tunnel.m_dAreaInterval = 2.0;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        m_tunnel.m_nAreaMode = mode;
        Analyse(outline, points);
        const CArray<CSuiDao::CSdClPt>& analysed = m_section.m_arPoint;
        const int n = analysed.GetSize() - 1;
        const auto at = [&](int i) { return Pt{analysed[(i + n) % n].m_dOffset, analysed[(i + n) % n].m_dHeight}; };
        const auto wide = [&](int i) { return std::hypot(at(i + 1).o - at(i).o, at(i + 1).h - at(i).h) > 2.0; };
        double over = 0.0, under = 0.0;
        const auto addRun = [&](int a, int b) {
            Polygon region;
            for (int i = a; i < b; ++i) {
                if (mode == 0)
                    region.push_back(at(i));
                else
                    AddCurve(region, wide(i - 1) ? Mirror(at(i + 1), at(i)) : at(i - 1), at(i), at(i + 1),
                             wide(i + 1) ? Mirror(at(i), at(i + 1)) : at(i + 2));
            }
            region.push_back(at(b));
            const Polygon back = Trace(outline, analysed[b].m_dParameter, analysed[a].m_dParameter);
            region.insert(region.end(), back.begin(), back.end());
            const double inside = ConvexClip(m_traced).AreaInside(region);
            under += inside;
            over += Area(region) - inside;
        };
        int first = 0, runs = 0;
        for (int i = 0; i < n; ++i)
            if (wide(i)) {
                addRun(first, i);
                ++runs;
                first = i + 1;
            }
        addRun(first, n);
        ASSERT_EQ(runs + 1, 3);  // the floor's run is cut by the closing copy
        ExpectAreas("local", over, under);
        // The left-out spans are drawn straight.
        const CSuiDao::CMeasuredLine line = m_tunnel.GetMeasuredLine(m_section);
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(!wide(i) || line.pointVertex[i + 1] == line.pointVertex[i] + 1) << i;

        // Without local areas the closing line's regions count too: the walls' spans cut the tunnel.
        m_tunnel.m_bPartialAreas = 0;
        ExpectAreasOfTheClosedLine("whole");
        m_tunnel.m_bPartialAreas = 1;
    }
}

// A line of no length bounds nothing; a line that goes out and back encloses nothing, so all
// within the outline lies between them, under.
TEST_F(ExcavationAreas, LinesThatEncloseNothing)
{
    const Outline& circle = Design(kCircle);
    Analyse(circle, {{0.0, 5.5}});
    ExpectAreas("one point", 0.0, 0.0);
    Analyse(circle, {{0.0, 5.5}, {0.0, 5.5}});
    ExpectAreas("one place", 0.0, 0.0);
    Analyse(circle, {{-0.5, 5.5}, {0.5, 5.5}});
    ExpectAreas("out and back", 0.0, kPi * 5.45 * 5.45);
}

} // namespace
