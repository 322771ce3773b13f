#pragma once
// An intersection-point table typed into the whole-line model. Lines are laid out from a start
// point by leg azimuths and lengths, so every deflection is known exactly in the test; coordinates
// are typed with enough decimals to keep that.

#include "whole_line_model_fixture.h"

#include "alignment/jd_row.h"
#include "geometry/number_text.h"

#include <cmath>
#include <vector>

struct JdXY {
    double x;
    double y;
};

// The curve cells of a row: spiral lengths, radius (or special-curve text), outer radii.
struct JdCurveCells {
    const char* ls1 = "";
    const char* radius = "";
    const char* ls2 = "";
    const char* startRadius = "";
    const char* endRadius = "";
};

class JdTableTest : public WholeLineModelTest {
protected:
    static constexpr double kDegree = 3.14159265358979323846 / 180.0;

    using Point = JdXY;
    using Curve = JdCurveCells;

    // Points from a start point, each leg given by its azimuth in degrees and its length.
    static std::vector<Point> Traverse(Point start,
                                       const std::vector<std::pair<double, double>>& legs)
    {
        std::vector<Point> points{start};
        for (const auto& [azimuthDeg, length] : legs) {
            const Point& last = points.back();
            points.push_back({last.x + length * std::cos(azimuthDeg * kDegree),
                              last.y + length * std::sin(azimuthDeg * kDegree)});
        }
        return points;
    }

    CPmZdView::CJd& AddJd(const char* name, const char* station, Point p,
                          const Curve& curve = Curve())
    {
        CPmZdView::CJd row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strX = FormatDouble(p.x, 9);
        row.m_strY = FormatDouble(p.y, 9);
        row.m_strLs1 = curve.ls1;
        row.m_strRadius = curve.radius;
        row.m_strLs2 = curve.ls2;
        row.m_strStartRadius = curve.startRadius;
        row.m_strEndRadius = curve.endRadius;
        View().m_arrJd.Add(row);
        return View().m_arrJd[View().m_arrJd.GetSize() - 1];
    }

    CPmZdView::CJd& Jd(int i) { return View().m_arrJd[i]; }
};
