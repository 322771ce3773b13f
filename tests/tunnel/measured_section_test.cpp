// Measured points against a design outline: normal distances, feet and parameters checked
// against an outline traced independently, closed forms on circles and rectangles, and the
// analysis of a section's point list.

#include "geometry/random_in_range.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Outline = CSuiDao::CSdShjDmX;
using Point = CSuiDao::CSdClPt;

Outline BuildOutline(const char* text)
{
    CSuiDao::CSdShjDmK entry;
    entry.m_strName = "A";
    entry.m_strStage[2] = text;
    EXPECT_EQ(entry.BuildOutlines(), "") << text;
    return entry.m_Outline[2];
}

struct Projection {
    double parameter;
    double footOffset = 0.0;
    double footHeight = 0.0;
    double distance = 0.0;
    double direction = 0.0;
    int element = -2;
};

Projection Project(const Outline& outline, double offset, double height)
{
    Projection p{};
    p.parameter = outline.ProjectMeasuredPoint(offset, height, &p.footOffset, &p.footHeight, &p.distance,
                                               &p.direction, &p.element);
    return p;
}

// The sample 二衬 outline traced with plain plane geometry: from the crown (0, 8.15) four arcs
// turning clockwise, each tangent to the last, then mirrored for the left side. Points every
// 0.1 mm from the bottom up the left side, over the crown and down the right side, with the
// length walked to each.
struct TracedOutline {
    std::vector<double> x, y, length;
};

TracedOutline TraceLining()
{
    const double radii[] = {5.4, 7.72, 2.1, 13.5};
    const double degrees[] = {60.0, 40 + 36 / 60.0 + 32 / 3600.0, 61 + 26 / 60.0 + 1 / 3600.0,
                              17 + 57 / 60.0 + 27 / 3600.0};
    const double step = 0.0001;
    std::vector<double> rightX{0.0}, rightY{8.15};
    double heading = 0.0;   // counter-clockwise from +x
    for (int k = 0; k < 4; ++k) {
        const double r = radii[k];
        const double cx = rightX.back() + r * std::sin(heading);
        const double cy = rightY.back() - r * std::cos(heading);
        const double start = std::atan2(rightY.back() - cy, rightX.back() - cx);
        const double sweep = degrees[k] * std::numbers::pi / 180.0;
        const int n = static_cast<int>(std::ceil(r * sweep / step));
        for (int i = 1; i <= n; ++i) {
            const double a = start - sweep * i / n;
            rightX.push_back(cx + r * std::cos(a));
            rightY.push_back(cy + r * std::sin(a));
        }
        heading -= sweep;
    }
    TracedOutline traced;
    for (int i = static_cast<int>(rightX.size()) - 1; i > 0; --i) {
        traced.x.push_back(-rightX[i]);
        traced.y.push_back(rightY[i]);
    }
    traced.x.insert(traced.x.end(), rightX.begin(), rightX.end());
    traced.y.insert(traced.y.end(), rightY.begin(), rightY.end());
    traced.length.push_back(0.0);
    for (size_t i = 1; i < traced.x.size(); ++i)
        traced.length.push_back(traced.length.back() +
                                std::hypot(traced.x[i] - traced.x[i - 1], traced.y[i] - traced.y[i - 1]));
    return traced;
}

bool InsidePolygon(const TracedOutline& polygon, double x, double y)
{
    bool inside = false;
    const size_t n = polygon.x.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = polygon.x[i], yi = polygon.y[i], xj = polygon.x[j], yj = polygon.y[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Where the horizontal and the vertical through a point cross the traced outline, nearest first:
// the offset of the crossing and the height of the crossing less the point's; 1e10 for none.
std::pair<double, double> NearestTracedCrossings(const TracedOutline& traced, double x, double y)
{
    double across = 1e10, upDown = 1e10;
    for (size_t i = 1; i < traced.x.size(); ++i) {
        const double x0 = traced.x[i - 1], y0 = traced.y[i - 1], x1 = traced.x[i], y1 = traced.y[i];
        if ((y0 > y) != (y1 > y)) {
            const double q = x0 + (y - y0) / (y1 - y0) * (x1 - x0);
            if (std::fabs(q - x) < std::fabs(across - x))
                across = q;
        }
        if ((x0 > x) != (x1 > x)) {
            const double q = y0 + (x - x0) / (x1 - x0) * (y1 - y0) - y;
            if (std::fabs(q) < std::fabs(upDown))
                upDown = q;
        }
    }
    return {across, upDown};
}

TEST(MeasuredSection, NormalDistancesMatchANearestPointSearchOnATracedOutline)
{
    CSuiDao tunnel;
    CSuiDao::CSdShjDmK& sample = tunnel.m_arShjDmK[0];
    ASSERT_EQ(sample.BuildOutlines(), "");
    const Outline& lining = sample.m_Outline[2];
    const TracedOutline traced = TraceLining();
    ASSERT_NEAR(traced.length.back(), lining.m_dPerimeter, 1e-6);

    SeedRandom(104);
    int inside = 0, outside = 0;
    const int samples = static_cast<int>(traced.x.size());
    // Each point scans the 0.1 mm trace three times: 600 points reach every element on both sides
    // many times over and keep the unoptimised sanitizer build's run short.
    while (inside + outside < 600) {
        // Off a random sample along the outline's normal there, up to a metre either way.
        const int at = 1 + static_cast<int>(RandomInRange(0, samples - 3));
        const double tx = traced.x[at + 1] - traced.x[at - 1], ty = traced.y[at + 1] - traced.y[at - 1];
        const double shift = RandomInRange(-1.0, 1.0) / std::hypot(tx, ty);
        const double x = traced.x[at] + ty * shift;
        const double y = traced.y[at] - tx * shift;
        size_t nearest = 0;
        double best = 1e300;
        for (size_t i = 0; i < traced.x.size(); ++i) {
            const double dx = traced.x[i] - x, dy = traced.y[i] - y;
            const double d2 = dx * dx + dy * dy;
            if (d2 < best) {
                best = d2;
                nearest = i;
            }
        }
        const double distance = std::sqrt(best);
        if (distance < 0.02 || distance > 1.0)
            continue;
        const bool isInside = InsidePolygon(traced, x, y);
        (isInside ? inside : outside)++;

        // Sampling every 0.1 mm puts the nearest sample within 0.05 mm of the nearest point.
        const Projection p = Project(lining, x, y);
        ASSERT_NEAR(std::fabs(p.distance), distance, 1e-4) << x << ", " << y;
        EXPECT_EQ(p.distance > 0, isInside) << x << ", " << y;
        EXPECT_NEAR(p.footOffset, traced.x[nearest], 1e-4) << x << ", " << y;
        EXPECT_NEAR(p.footHeight, traced.y[nearest], 1e-4) << x << ", " << y;
        EXPECT_NEAR(p.parameter, traced.length[nearest], 1e-3) << x << ", " << y;
        EXPECT_GE(p.element, 0);
        EXPECT_LT(p.element, lining.m_arElement.GetSize());

        // Along the axes: the horizontal distance is inward positive, the vertical one up.
        const auto [across, upDown] = NearestTracedCrossings(traced, x, y);
        double horizontal = 0, vertical = 0;
        lining.AxisDistances(x, y, &horizontal, &vertical);
        if (across == 1e10) {
            EXPECT_EQ(horizontal, 1e10) << x << ", " << y;
        } else {
            EXPECT_NEAR(std::fabs(horizontal), std::fabs(across - x), 1e-4) << x << ", " << y;
            EXPECT_EQ(horizontal > 0, isInside) << x << ", " << y;
        }
        if (upDown == 1e10)
            EXPECT_EQ(vertical, 1e10) << x << ", " << y;
        else
            EXPECT_NEAR(vertical, upDown, 1e-4) << x << ", " << y;
    }
    EXPECT_GT(inside, 150);
    EXPECT_GT(outside, 150);
}

TEST(MeasuredSection, ClosedFormsOnCirclesAndARectangle)
{
    // Radius 5 about the tunnel centre.
    const Outline circle = BuildOutline("0;5|;;5;180|;;5;180");
    EXPECT_NEAR(Project(circle, 0, 4).distance, 1.0, 1e-12);
    EXPECT_NEAR(Project(circle, 0, 6).distance, -1.0, 1e-12);
    const Projection side = Project(circle, 3, -2);
    EXPECT_NEAR(side.distance, 5 - std::hypot(3.0, 2.0), 1e-12);
    EXPECT_NEAR(side.direction, std::atan2(3.0, -2.0), 1e-12);

    // Radius 3.1 about (0, 2.1): the walls and roof through (1, 2.1).
    const Outline small = BuildOutline("0;5.2|;;3.1;180|;;3.1;180");
    double horizontal = 0, vertical = 0;
    EXPECT_EQ(small.AxisDistances(1.0, 2.1, &horizontal, &vertical), 0);
    EXPECT_NEAR(horizontal, 2.1, 1e-12);
    // Level with the centre roof and floor are equally far; the nearer one counts.
    EXPECT_NEAR(std::fabs(vertical), std::sqrt(3.1 * 3.1 - 1), 1e-12);
    small.AxisDistances(1.0, 2.5, &horizontal, &vertical);
    EXPECT_NEAR(horizontal, std::sqrt(3.1 * 3.1 - 0.16) - 1, 1e-12);
    EXPECT_NEAR(vertical, std::sqrt(3.1 * 3.1 - 1) - 0.4, 1e-12);
    // Left of the crown the distance counts to the left wall; outside the outline it is negative.
    small.AxisDistances(-2.0, 2.1, &horizontal, &vertical);
    EXPECT_NEAR(horizontal, 1.1, 1e-12);
    small.AxisDistances(4.0, 2.1, &horizontal, &vertical);
    EXPECT_NEAR(horizontal, -0.9, 1e-12);
    EXPECT_EQ(vertical, 1e10);

    // A 4 x 4 box: outside a corner the nearest point is the corner, the element ending there.
    const Outline box = BuildOutline("0;2|-2;0;;;0;-4;;;2;0;;|2;0;;;0;-4;;;-2;0;;");
    const Projection corner = Project(box, 3, 3);
    EXPECT_NEAR(corner.distance, -std::sqrt(2.0), 1e-12);
    EXPECT_EQ(corner.element, 3);
    EXPECT_DOUBLE_EQ(corner.parameter, 10.0);
    EXPECT_DOUBLE_EQ(corner.footOffset, 2.0);
    EXPECT_DOUBLE_EQ(corner.footHeight, 2.0);
    // On a straight away from its ends: distance 0, the foot where it lies.
    const Projection onWall = Project(box, -2, 0.5);
    EXPECT_NEAR(onWall.distance, 0.0, 1e-12);
    EXPECT_EQ(onWall.element, 1);
    EXPECT_DOUBLE_EQ(onWall.parameter, 4.5);
    EXPECT_NEAR(onWall.direction, 3 * std::numbers::pi / 2, 1e-12);   // outwards, to the left
    box.AxisDistances(1.0, 0.5, &horizontal, &vertical);
    EXPECT_DOUBLE_EQ(horizontal, 1.0);
    EXPECT_DOUBLE_EQ(vertical, 1.5);

    Outline none;
    int element = 7;
    double unused = 0;
    EXPECT_EQ(none.ProjectMeasuredPoint(0, 0, &unused, &unused, &unused, &unused, &element), -1e10);
    EXPECT_EQ(element, -1);
}

TEST(MeasuredSection, APointJustBeforeAnArcsStartCountsOnlyWithinAMillimetre)
{
    // A stadium: straights of 3 m each side of the crown, half circles of radius 5 at the ends.
    const Outline stadium = BuildOutline("0;5|-3;0;;;;;5;180;3;0;;|3;0;;;;;5;180;-3;0;;");
    ASSERT_EQ(stadium.m_arElement.GetSize(), 6);
    const CSuiDao::CSdElement& arc = stadium.m_arElement[4];
    ASSERT_TRUE(arc.IsArc());
    // 10 cm inside the right arc, an arc length before its start at the crown's end (3, 5).
    const auto before = [&](double arcLength) {
        const double a = -arcLength / 5.0;
        return Project(stadium, 3 + 4.9 * std::sin(a), 4.9 * std::cos(a));
    };
    const Projection near = before(0.0005);
    EXPECT_EQ(near.element, 4);
    EXPECT_DOUBLE_EQ(near.parameter, arc.m_dStartParameter);
    EXPECT_NEAR(near.distance, 0.1, 1e-12);
    const Projection far = before(0.005);
    EXPECT_EQ(far.element, 3);
    EXPECT_NEAR(far.parameter, arc.m_dStartParameter - 3 + (3 + 4.9 * std::sin(-0.001)), 1e-12);
}

// A section of points on the circle of radius 5 about the centre, its outline from the library.
class SectionAnalysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_outline = BuildOutline("0;5|;;5;180|;;5;180");
        m_section.m_pOutline = &m_outline;
        m_section.m_bOutlineValid = 1;
    }

    void AddPoint(const char* name, double offset, double height)
    {
        Point point;
        point.m_strName = name;
        point.m_dOffset = offset;
        point.m_dHeight = height;
        m_section.m_arPoint.Add(point);
    }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (const Point& point : m_section.m_arPoint)
            names.push_back(point.m_strName);
        return names;
    }

    Outline m_outline;
    CSuiDao::CSdDmFx m_section;
};

TEST_F(SectionAnalysis, PointsAreOrderedAlongTheOutlineAndClosedByACopy)
{
    AddPoint("right", 4, 0);      // on the right half
    AddPoint("crown", 0, 4.5);
    AddPoint("crown2", 0, 5.5);   // the same foot as "crown"
    AddPoint("left", -4, 0);
    ASSERT_EQ(m_section.Compute(1), 1);
    EXPECT_EQ(Names(), (std::vector<CString>{"left", "crown", "crown2", "right", "left"}));
    const Point& first = m_section.m_arPoint[0];
    const Point& closing = m_section.m_arPoint[4];
    EXPECT_DOUBLE_EQ(closing.m_dParameter, first.m_dParameter + m_outline.m_dPerimeter);
    EXPECT_EQ(closing.m_nElement, first.m_nElement + 2);
    EXPECT_DOUBLE_EQ(m_section.m_arPoint[1].m_dNormalDistance, 0.5);
    EXPECT_DOUBLE_EQ(m_section.m_arPoint[2].m_dNormalDistance, -0.5);
    EXPECT_EQ(m_section.m_strMessage, "");

    // A second run starts from the measured points again.
    const CArray<Point> once = m_section.m_arPoint;
    ASSERT_EQ(m_section.Compute(1), 1);
    ASSERT_EQ(m_section.m_arPoint.GetSize(), once.GetSize());
    for (int i = 0; i < once.GetSize(); ++i) {
        EXPECT_EQ(m_section.m_arPoint[i].m_strName, once[i].m_strName);
        EXPECT_EQ(m_section.m_arPoint[i].m_dParameter, once[i].m_dParameter);
    }

    // Unordered, the points keep their measured order.
    SetUp();
    m_section.m_arPoint.RemoveAll();
    AddPoint("right", 4, 0);
    AddPoint("left", -4, 0);
    ASSERT_EQ(m_section.Compute(0), 1);
    EXPECT_EQ(Names(), (std::vector<CString>{"right", "left", "right"}));
}

TEST_F(SectionAnalysis, OnePointGivesItselfAndItsClosingCopy)
{
    AddPoint("P", 3, 0);
    ASSERT_EQ(m_section.Compute(1), 1);
    ASSERT_EQ(m_section.m_arPoint.GetSize(), 2);
    EXPECT_EQ(m_section.m_arPoint[1].m_strName, "P");
    EXPECT_DOUBLE_EQ(m_section.m_arPoint[1].m_dParameter,
                     m_section.m_arPoint[0].m_dParameter + m_outline.m_dPerimeter);
    EXPECT_NEAR(m_section.m_arPoint[0].m_dHorizontal, 2.0, 1e-12);
    EXPECT_NEAR(m_section.m_arPoint[0].m_dVertical, 4.0, 1e-12);
}

TEST_F(SectionAnalysis, WithoutAnOutlineOrPointsTheSectionSaysSo)
{
    AddPoint("P", 3, 0);
    m_section.m_bOutlineValid = 0;
    EXPECT_EQ(m_section.Compute(1), 0);
    EXPECT_EQ(m_section.m_strMessage, "本断面设计断面或实测断面有误");
    ASSERT_EQ(m_section.m_arPoint.GetSize(), 1);
    EXPECT_EQ(m_section.m_arPoint[0].m_dParameter, -1.0);

    m_section.m_bOutlineValid = 1;
    m_section.m_arPoint.RemoveAll();
    EXPECT_EQ(m_section.Compute(1), 0);
    EXPECT_EQ(m_section.m_strMessage, "本断面设计断面或实测断面有误");
}

TEST(SectionRecord, AnOwnedOutlineHasOneOwnerThroughCopiesMovesAndGrowth)
{
    CArray<CSuiDao::CSdDmFx> sections;
    for (int i = 0; i < 40; ++i) {
        CSuiDao::CSdDmFx section;
        section.m_nOutlineKind = CSuiDao::CSdDmFx::OwnedOutline;
        section.m_pOutline = new Outline(BuildOutline("0;5|;;5;180|;;5;180"));
        section.m_bOutlineValid = 1;
        sections.Add(section);   // a copy: its own outline
        EXPECT_NE(sections[i].m_pOutline, section.m_pOutline);
    }
    CArray<CSuiDao::CSdDmFx> copy = sections;
    EXPECT_NE(copy[0].m_pOutline, sections[0].m_pOutline);
    EXPECT_EQ(copy[39].m_pOutline->m_arElement.GetSize(), 2);
    CSuiDao::CSdDmFx moved = std::move(copy[1]);
    EXPECT_EQ(copy[1].m_pOutline, nullptr);
    EXPECT_EQ(moved.m_nOutlineKind, CSuiDao::CSdDmFx::OwnedOutline);
    copy[2] = moved;
    EXPECT_NE(copy[2].m_pOutline, moved.m_pOutline);
    const CSuiDao::CSdDmFx& same = copy[3];
    copy[3] = same;
    EXPECT_EQ(copy[3].m_pOutline->m_arElement.GetSize(), 2);
    copy.RemoveAt(0, 10);
    sections.RemoveAll();

    // A library outline is only referred to.
    Outline library = BuildOutline("0;5|;;5;180|;;5;180");
    CSuiDao::CSdDmFx referring;
    referring.m_pOutline = &library;
    const CSuiDao::CSdDmFx second = referring;
    EXPECT_EQ(second.m_pOutline, &library);
}

} // namespace
