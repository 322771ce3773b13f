#pragma once

// The long test line the benchmarks evaluate: curves of spiral, arc and spiral turning right
// and left in turn between straights, and a rolling profile of grade points.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/width_crossfall_row.h"
#include "support/kept_per_source.h"

#include <cstdlib>
#include <map>
#include <string>

namespace bench_line {

constexpr double kStart = 1000000.0;

// The line model of one benchmark source, by the name it passes.
inline CPmZdView& View(const char* source)
{
    static std::map<std::string, CPmZdView*> views;
    return KeptForSource(views, source);
}

inline void Append(CArray<CPmZdView::CPmElement>& chain, char type, int turn, double length,
                   double r1, double r2)
{
    double x = 3512345.678, y = 512345.678, azimuth = 0.7, station = kStart;
    if (chain.GetSize() > 0) {
        const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
        x = last.m_dEndX;
        y = last.m_dEndY;
        azimuth = last.m_dEndAzimuth;
        station = last.m_dStartMileage + last.m_dLength;
    }
    CPmZdView::CPmElement element;
    element.SetElement(type, turn, station, x, y, azimuth, length, r1, r2);
    chain.Add(element);
}

struct PlanShape {
    int curves;          // each after a straight of `straight` m
    double straight;
    double radius;       // of the 150 m arc between two 80 m spirals
    double lastStraight;
    double noRadius;     // the radius written for a straight end
};

inline void BuildPlan(CPmZdView& view, const PlanShape& shape)
{
    const double none = shape.noRadius;
    CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    chain.RemoveAll();
    for (int k = 0; k < shape.curves; ++k) {
        const int turn = k % 2 ? -1 : 1;
        Append(chain, 'Z', 1, shape.straight, none, none);
        Append(chain, 'H', turn, 80.0, none, shape.radius);
        Append(chain, 'Y', turn, 150.0, shape.radius, shape.radius);
        Append(chain, 'H', turn, 80.0, shape.radius, none);
    }
    Append(chain, 'Z', 1, shape.lastStraight, none, none);
    Append(chain, ' ', 1, 0.0, none, none);
    view.m_bPlanDone = 1;
}

// Grade points every 500 m, 4 m up and down in turn, R 15000 at the inner ones (T = 120 m).
inline void BuildProfile(CPmZdView& view, double length)
{
    const int n = static_cast<int>(length / 500.0) + 1;
    CArray<CPmZdView::CBpd>& points = view.m_arrBpd;
    points.SetSize(n);
    for (int k = 0; k < n; ++k) {
        points[k].m_dMileage = kStart + 500.0 * k;
        points[k].m_dElevation = 100.0 + (k % 2 ? 4.0 : 0.0);
        points[k].m_dRadius = (k > 0 && k < n - 1) ? 15000.0 : 0.0;
    }
    for (int k = 0; k < n; ++k) {
        CPmZdView::CBpd& point = points[k];
        point.m_dGradeIn = k > 0 ? points[k - 1].m_dGradeOut : 0.0;
        point.m_dGradeOut = k < n - 1 ? (points[k + 1].m_dElevation - point.m_dElevation) / 500.0
                                      : point.m_dGradeIn;
        if (k == 0)
            point.m_dGradeIn = point.m_dGradeOut;
        if (k > 0 && k < n - 1) {
            view.ComputeVerticalCurve(point);
        } else {
            point.m_dCenterMileage = point.m_dMileage;
            point.m_dCenterElevation = point.m_dElevation;
        }
    }
    view.m_bProfileDesignDone = 1;
}

// A line of `curves` pieces of 500 m, each a straight of 190 m and a curve of 80 + 150 + 80 m,
// with its rolling profile; the last straight runs past the end so that every station of the
// length lies on the line. The length.
inline double BuildCurveLine(CPmZdView& view, int curves)
{
    const double length = 500.0 * curves;
    BuildPlan(view, {curves, 190.0, 800.0, 10.0, 0.0});
    BuildProfile(view, length);
    return length;
}

// The standard section's plates and one chain of stations along a line built by BuildCurveLine,
// so that station texts read as their chainages; the whole-line tables the cross-section
// benchmarks leave empty count as checked.
inline void PrepareForSections(CPmZdView& view, double length)
{
    view.m_BzhHdm.SetDefaultsForType(1);
    view.m_BzhHdm.CheckPlates();
    view.m_arrDlQj.SetSize(1);
    view.m_arrDlQj[0].m_dStartStation = view.m_arrDlQj[0].m_dStartMileage = kStart;
    view.m_arrDlQj[0].m_dEndStation = view.m_arrDlQj[0].m_dEndMileage = kStart + length;
    view.m_bChainBreaksDone = view.m_bGroundLineDone = view.m_bWidthsDone = view.m_bCrossfallsDone = 1;
}

// The station list of a line built by BuildCurveLine, evaluated, with a ground point every 100 m.
inline void ComputeStations(CPmZdView& view, double length)
{
    // The grade points stand computed; the tables ask only whether rows were typed.
    view.m_arrZdmShj.SetSize(view.m_arrBpd.GetSize());
    view.m_arrZdmDmx.SetSize(static_cast<int>(length / 100.0) + 1);
    for (int i = 0; i < view.m_arrZdmDmx.GetSize(); ++i) {
        view.m_arrZdmDmx[i].m_dMileage = kStart + 100.0 * i;
        view.m_arrZdmDmx[i].m_dElevation = 98.0 + (i % 7) * 0.5;
    }
    view.m_bGroundLineDone = 1;
    if (!view.ComputeWholeLine())
        std::abort();
}

// Three plates a side and a station every 20 m, as the drawings of the line are benchmarked.
inline void SetDrawingLayout(CPmZdView& view)
{
    view.m_BzhHdm.SetDefaultsForType(1);
    view.m_BzhHdm.CheckPlates();
    view.m_dStationInterval = 20.0;
}

// The curve line of the length with three plates a side and its 20 m stations, computed; built
// again only when another length is asked for.
inline CPmZdView& PlanDrawingLine(const char* program, double length)
{
    static std::map<std::string, double> lengths;
    double& built = lengths[program];
    CPmZdView& view = View(program);
    if (built != length) {
        SetDrawingLayout(view);
        view.m_bAutoStep = 1;
        BuildCurveLine(view, static_cast<int>(length / 500.0));
        view.m_bWholeLineDone = 0;
        view.ComputeWholeLine();
        built = length;
    }
    return view;
}

// The curve line of the length computed with its ground points and 20 m stations, and a
// crossfall row every 200 m turning between -2 % and 4 %, for the profile drawings; built again
// only when another length is asked for.
inline CPmZdView& ProfileDrawingLine(const char* program, double length)
{
    static std::map<std::string, double> lengths;
    double& built = lengths[program];
    CPmZdView& view = View(program);
    if (built != length) {
        SetDrawingLayout(view);
        view.m_arrHpData.RemoveAll();
        for (int i = 0; 200.0 * i <= length; ++i) {
            CPmZdView::CLkHpData row;
            row.m_strStation = view.FormatStation(kStart + 200.0 * i, 1, -100);
            CPmZdView::CLkHpData::CBk lane;
            lane.m_strText = i % 2 ? "4" : "-2";
            row.m_arrLeft.Add(lane);
            row.m_arrRight.Add(lane);
            view.m_arrHpData.Add(row);
        }
        view.m_bCrossfallsDone = 0;
        ComputeStations(view, BuildCurveLine(view, static_cast<int>(length / 500.0)));
        built = length;
    }
    return view;
}

} // namespace bench_line
