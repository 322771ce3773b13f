#pragma once
// One section record to cap by hand: its lines laid point by point, the whole-line model
// registered for the offset texts of the topsoil rows, and the lines compared within 1e-9.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using SectionPoint = std::pair<double, double>;
using Points = std::vector<SectionPoint>;

// Where the line through a and b meets the line through c and d, neither of them vertical.
inline SectionPoint LineCrossing(SectionPoint a, SectionPoint b, SectionPoint c, SectionPoint d)
{
    const double m1 = (b.second - a.second) / (b.first - a.first);
    const double m2 = (d.second - c.second) / (d.first - c.first);
    const double x = (c.second - a.second + m1 * a.first - m2 * c.first) / (m1 - m2);
    return {x, a.second + m1 * (x - a.first)};
}

// Sides as the capping steps take them.
inline constexpr int kRight = 0;
inline constexpr int kLeft = 1;
// The right side's slope templates in the model's template tables.
inline constexpr int kRightFillSlope = 1;
inline constexpr int kRightCutSlope = 3;

class CappingTest : public ::testing::Test {
public:
    static void SetLine(CArray<CDataUnit>& line, const Points& points)
    {
        line.RemoveAll();
        for (const auto& [x, y] : points)
            line.Add(CDataUnit{x, y});
    }
    static CArray<CDataUnit> LineOf(const Points& points)
    {
        CArray<CDataUnit> line;
        SetLine(line, points);
        return line;
    }
    static Points PointsOf(const CArray<CDataUnit>& line)
    {
        Points points;
        for (const CDataUnit& p : line)
            points.emplace_back(p.x, p.y);
        return points;
    }
    static void ExpectLine(const CArray<CDataUnit>& line, const Points& expected, double tolerance = 1e-9)
    {
        ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size())) << ::testing::PrintToString(PointsOf(line));
        for (int k = 0; k < line.GetSize(); ++k) {
            EXPECT_NEAR(line[k].x, expected[k].first, tolerance) << "point " << k;
            EXPECT_NEAR(line[k].y, expected[k].second, tolerance) << "point " << k;
        }
    }

protected:
    void SetUp() override
    {
        g_pPmZdView = &m_line;
        m_model.m_arDDmSj.SetSize(1);
        Section().m_Zh.station = 500.0;
    }
    void TearDown() override { g_pPmZdView = nullptr; }

    CHdm::CDDmSj& Section() { return m_model.m_arDDmSj[0]; }
    // The section as before preparation, at its stake again.
    void ResetSection()
    {
        Section().Reset();
        Section().m_Zh.station = 500.0;
    }

    // Both clearing lines and ground lines of the section alike.
    void SetGround(int side, const Points& points)
    {
        SetLine(Section().Ground(side), points);
        SetLine(Section().Clear(side), points);
    }
    // A row of template table table, in place so that the steps keep their controls.
    CHdm::CMbData& AddTemplateRow(int table, double station, const std::vector<CDataUnit>& steps,
                                  const std::vector<CDataUnit>& lining = {})
    {
        CArray<CHdm::CMbData>& rows = m_model.m_arMb[table];
        rows.SetSize(rows.GetSize() + 1);
        CHdm::CMbData& row = rows[rows.GetSize() - 1];
        row.m_dStation = station;
        for (const CDataUnit& step : steps)
            row.m_arDesignPts.Add(step);
        for (const CDataUnit& step : lining)
            row.m_arLiningPts.Add(step);
        return row;
    }

    CPmZdView m_line;
    CHdm m_model;
};
