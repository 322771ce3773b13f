#pragma once
// A line for the tables that lie along it (structures, control points, junctions): from K0+000 at
// (0, 0) due north for 1000 m to JD1, a plain 500 m curve turning 60 degrees right, and on to the
// end 1000 m from JD1. Main-point stations follow from the tangent length 500 * tan(30 deg).

#include "jd_table_fixture.h"

#include "alignment/bridge_tunnel_row.h"
#include "alignment/control_point_row.h"
#include "alignment/junction_records.h"
#include "alignment/pm_element.h"

#include <cmath>

class StructureLineTest : public JdTableTest {
protected:
    static constexpr double kOrigin = 1000000.0;  // continuous mileage of K0+000
    static constexpr double kRadius = 500.0;

    static double Tangent() { return kRadius * std::tan(30 * kDegree); }
    // Mileages of the curve's start and end and of the line's end.
    static double CurveStart() { return kOrigin + 1000.0 - Tangent(); }
    static double CurveEnd() { return CurveStart() + kRadius * 60 * kDegree; }
    static double LineEnd() { return CurveEnd() + 1000.0 - Tangent(); }

    // A row of the control-point table, as typed.
    CPmZdView::CKzd& AddControlPoint(const char* name, const char* x, const char* y, const char* h,
                                     const char* station = "", const char* remark = "")
    {
        CPmZdView::CKzd point;
        point.m_strName = name;
        point.m_strX = x;
        point.m_strY = y;
        point.m_strH = h;
        point.m_strStation = station;
        point.m_strRemark = remark;
        View().m_arrKzd.Add(point);
        View().m_bControlPointsDone = 0;
        return View().m_arrKzd[View().m_arrKzd.GetSize() - 1];
    }

    void AddStructure(const char* type, const char* name, const char* start, const char* end,
                      const char* spans)
    {
        CPmZdView::CQlSdData row;
        row.m_strType = type;
        row.m_strName = name;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strSpans = spans;
        View().m_arrQlSd.Add(row);
    }

    // A right-angled crossing with its corners on both sides.
    void AddJunction(const char* name, const char* station)
    {
        CPmZdView::CJchk row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strData = "1;90;50;15;-10;15;-10;3.5;5;3.5;5|0";
        View().m_arrJchk.Add(row);
    }

    void AddLine()
    {
        const auto points = Traverse({0, 0}, {{0, 1000}, {60, 1000}});
        AddJd("QD", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = "500"});
        AddJd("ZD", "", points[2]);
    }
};
